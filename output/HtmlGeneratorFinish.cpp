// The finishing of a page text: re-formatting through the HTML parser, type
// attributes and adjacent style blocks, weight-variant font families, site
// variables and the page and date variables; and the lifting of style
// elements out of a page for its external style sheet.
#include "output/HtmlGenerator.h"

#include "core/HtmlParser.h"
#include "core/TextHelpers.h"
#include "document/TessaraPageItem.h"

#include <wx/datetime.h>

#include <memory>

namespace
{

// Replaces every `from` by `to` unless `from` is empty.
void ReplaceAll(wxString& text, const wxString& from, const wxString& to)
{
    if (!from.empty())
        text.Replace(from, to);
}

} // namespace

void CHtmlGenerator::FinishPage(wxString& page, CTessaraPageItem* pageItem, const wxString& externalScriptTag,
                                const wxArrayString& fontRenameList)
{
    if (m_htmlFormatting != 0)
    {
        CHtmlParser parser;
        std::unique_ptr<CHtmlParser::CHtmlDocument> document(parser.Parse(page));
        if (document)
        {
            wxString written;
            int level = m_htmlFormatting == 1 ? 0 : -999;
            document->GetNodes().WriteFormatted(written, level);
            written.Replace(wxS("<php>"), wxS("<?php"));
            written.Replace(wxS("</php>"), wxS("?>"));
            written.Replace(wxS("<prg>"), wxS("<?prg"));
            written.Replace(wxS("</prg>"), wxS("?>"));
            written.Replace(wxS("\r\n\r\n"), wxS("\r\n"));
            page = written;
        }
        if (m_htmlFormatting == 1 && !externalScriptTag.empty())
            page.Replace(wxS("   ") + externalScriptTag, externalScriptTag);
    }

    if (m_documentType == 3)
    {
        page.Replace(wxS(" type=\"text/css\""), wxString());
        page.Replace(wxS(" type=\"text/javascript\""), wxString());
        page.Replace(wxS("</style>\r\n<style>\r\n"), wxString());
    }
    else
        page.Replace(wxS("</style>\r\n<style type=\"text/css\">\r\n"), wxString());

    // The page alone holds every form here.
    for (const wxString& entry : fontRenameList)
        RewriteFontFamily(page, page, GetToken(entry, 0, wxT('|')), GetToken(entry, 1, wxT('|')),
                          GetToken(entry, 2, wxT('|')));

    for (const wxString& entry : m_siteVariables)
        ReplaceAll(page, GetToken(entry, 0, wxT('|')), GetToken(entry, 1, wxT('|')));

    if (!pageItem)
        return;
    wxString format = GetSiteVariable(wxS("$DATE_FORMAT$"), wxString());
    if (format.empty())
        format = wxS("%Y-%m-%d");
    const wxDateTime now = wxDateTime::Now();
    const wxDateTime& modified = pageItem->m_page.m_dateModified;
    wxString extension = pageItem->m_page.m_fileExtension;
    if (extension.empty())
        extension = wxS("html");
    page.Replace(wxS("$PAGE_NAME$"), pageItem->m_name);
    page.Replace(wxS("$PAGE_TITLE$"), m_title);
    page.Replace(wxS("$PAGE_FILENAME$"), pageItem->m_name + wxS(".") + extension);
    page.Replace(wxS("$PAGE_DATE_MODIFIED$"), modified.IsValid() ? modified.Format(format) : wxString());
    page.Replace(wxS("$PAGE_DATE_PUBLISHED$"), now.Format(format));
    page.Replace(wxS("$DATE_YEAR$"), wxString::Format(wxS("%d"), now.GetYear()));
    page.Replace(wxS("$DATE_MONTH$"), wxString::Format(wxS("%d"), int(now.GetMonth()) + 1));
    page.Replace(wxS("$DATE_DAY$"), wxString::Format(wxS("%d"), int(now.GetDay())));
    page.Replace(wxS("$DATE_TIME$"), now.Format(wxS("%H:%M:%S")));
}

wxString CHtmlGenerator::ExtractStyleBlocks(const wxString& text, wxString& blocks)
{
    wxString page = text;
    page.Replace(wxS("</style>\r\n"), wxS("</style>"));
    const wxString endTag = wxS("</style>");
    wxString result;
    result.reserve(page.length());
    size_t at = 0;
    for (;;)
    {
        const size_t start = page.find(wxS("<style"), at);
        const size_t end = start == wxString::npos ? wxString::npos : page.find(endTag, start);
        if (end == wxString::npos)
        {
            result.append(page, at, wxString::npos);
            break;
        }
        result.append(page, at, start - at);
        blocks.append(page, start, end + endTag.length() - start);
        at = end + endTag.length();
    }
    return result;
}
