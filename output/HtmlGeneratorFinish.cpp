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

// One pass of the font renaming for one declaration form: the old text, then
// its bold variant, then both without their quote characters.
void RenameFontDeclaration(wxString& page, wxString oldText, wxString newText, const wxString& normal,
                           const wxString& bold, const wxString& quote)
{
    ReplaceAll(page, oldText, newText);
    oldText.Replace(normal, bold);
    ReplaceAll(page, oldText, newText);
    oldText.Replace(quote, wxString());
    newText.Replace(quote, wxString());
    ReplaceAll(page, oldText, newText);
}

void RenameWeightVariantFont(wxString& page, const wxString& name, const wxString& family, const wxString& weight)
{
    wxString oldSpaced = wxString::Format(wxS("font-family: \"%s\";\r\n   font-weight: normal;"), name);
    const wxString newSpaced = wxString::Format(wxS("font-family: \"%s\";\r\n   font-weight: %s;"), family, weight);
    wxString oldCompact = wxString::Format(wxS("font-family:'%s';font-weight:normal;"), name);
    const wxString newCompact = wxString::Format(wxS("font-family:'%s';font-weight:%s;"), family, weight);
    for (int pass = 0; pass < 2; ++pass)
    {
        if (pass == 1)
        {
            // The family declaration alone.
            oldSpaced.Replace(wxS("\r\n   font-weight: normal;"), wxString());
            oldCompact.Replace(wxS("font-weight:normal;"), wxString());
        }
        RenameFontDeclaration(page, oldSpaced, newSpaced, wxS(": normal"), wxS(": bold"), wxS("\""));
        RenameFontDeclaration(page, oldCompact, newCompact, wxS(":normal"), wxS(":bold"), wxS("'"));
    }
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

    for (const wxString& entry : fontRenameList)
        RenameWeightVariantFont(page, GetToken(entry, 0, wxT('|')), GetToken(entry, 1, wxT('|')),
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
