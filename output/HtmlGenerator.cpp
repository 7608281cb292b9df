// The page generator's first version: the page's document head, style block,
// scripts and body from its settings and its objects' output, the wrapped
// objects, and the writing of the page file with its objects' files.
#include "output/HtmlGenerator.h"

#include "core/CssWriters.h"
#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/textfile.h>

#include <unordered_set>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CHtmlObject, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(CHtmlGenerator, wxObject);

const wxString ContentPlaceholderStart = wxS("$CONTENTPLACEHOLDER_START$");
const wxString ContentPlaceholderEnd = wxS("$CONTENTPLACEHOLDER_END$");
const wxString ContentPlaceholderInsertPoint = wxS("$CONTENTPLACEHOLDER_INSERTPOINT$");

namespace
{

const wxString Eol = wxS("\r\n");

// One counter for the whole process: the numbers of one page rise across the
// page's own wrappers and those of its containers' generators.
unsigned int s_zIndex = 1;

const char* const JQueryFiles[] = {"jquery-1.7.2.min.js", "jquery-1.12.4.min.js", "jquery-4.0.0.min.js",
                                   "jquery-3.7.1.min.js", "jquery-3.7.1.slim.min.js"};

// Attribute values are written as typed, except that a double quote would end
// the attribute early.
wxString QuoteSafe(const wxString& text)
{
    wxString result = text;
    result.Replace(wxS("\""), wxS("&quot;"));
    return result;
}

void AppendMeta(wxString& html, const wxString& name, const wxString& content)
{
    if (!content.empty())
        html << wxS("<meta name=\"") << name << wxS("\" content=\"") << QuoteSafe(content) << wxS("\">") << Eol;
}

wxString LinkRule(const wxString& selector, const wxColour& colour, bool underline)
{
    wxString css;
    css << selector << Eol << wxS("{") << Eol;
    if (colour.IsOk())
        css << wxS("   color: ") << ColorToHex(colour) << wxS(";") << Eol;
    css << wxS("   text-decoration: ") << (underline ? wxS("underline") : wxS("none")) << wxS(";") << Eol;
    css << wxS("}") << Eol;
    return css;
}

bool IsStyleSheet(const wxString& file)
{
    return file.Lower().EndsWith(wxS(".css"));
}

} // namespace

CHtmlGenerator::CHtmlGenerator() = default;

CHtmlGenerator::~CHtmlGenerator()
{
    ClearHtmlObjects();
}

void CHtmlGenerator::ClearHtmlObjects()
{
    for (wxList::compatibility_iterator node = m_htmlObjects.GetFirst(); node; node = node->GetNext())
        delete static_cast<CHtmlObject*>(node->GetData());
    m_htmlObjects.Clear();
}

void CHtmlGenerator::ResetZIndex()
{
    s_zIndex = 0;
}

wxString CHtmlGenerator::GetSiteVariable(const wxString& name) const
{
    for (const wxString& entry : m_siteVariables)
        if (GetToken(entry, 0, wxT('|')) == name)
            return GetToken(entry, 1, wxT('|'));
    return wxString();
}

void CHtmlGenerator::ResolveIconLibraries()
{
    wxArrayString unique;
    std::unordered_set<wxString, wxStringHash, wxStringEqual> seen;
    for (const wxString& library : m_iconLibraries)
        if (!library.empty() && seen.insert(library).second)
            unique.push_back(library);
    m_iconLibraries = unique;
}

void CHtmlGenerator::FinalizeScriptFiles()
{
    if (m_usesDarkSchemeToggle && m_scriptFiles.Index(wxS("ts.cookie.min.js")) == wxNOT_FOUND)
        m_scriptFiles.push_back(wxS("ts.cookie.min.js"));
}

// ---------------------------------------------------------------------------
// Wrapped objects

void CHtmlGenerator::AddHtmlObject(CTessaraObject* object, const wxString& html, const wxRect& rect, bool wrap,
                                   bool visible, const wxString& wrapperStyle, const wxString& wrapperAttributes,
                                   const wxString& wrapperClass)
{
    CHtmlObject* record = new CHtmlObject();
    record->m_html = html;
    record->m_rect = rect;
    record->m_hasWrapper = wrap;
    record->m_visible = visible;
    record->m_wrapperStyle = wrapperStyle;
    record->m_wrapperAttributes = wrapperAttributes;
    record->m_wrapperClass = wrapperClass;
    record->m_textAlign = object->GetTextAlign();
    record->m_verticalAlign = object->GetVerticalAlign();
    record->m_hasZIndex = object->HasZIndex();
    record->m_widthMode = object->GetWidthMode();
    record->m_id = wxS("ts_") + object->m_name;
    record->m_opacity = object->GetOpacity();
    record->m_tagName = object->GetTagName();
    if (record->m_tagName.empty())
        record->m_tagName = wxS("div");
    record->m_protection = object->m_protectedMode;
    record->m_protectionGroups = object->m_protectedGroups;
    record->m_isSticky = object->IsSticky();
    m_htmlObjects.Append(record);
}

wxString CHtmlGenerator::GetObjectsHtml()
{
    for (wxList::compatibility_iterator node = m_htmlObjects.GetFirst(); node; node = node->GetNext())
    {
        CHtmlObject* record = static_cast<CHtmlObject*>(node->GetData());
        const unsigned int zIndex = s_zIndex++;
        wxString html = record->m_html;
        html.Replace(wxS("$LEFT$"), wxString::Format(wxS("%d"), record->m_rect.x));
        html.Replace(wxS("$TOP$"), wxString::Format(wxS("%d"), record->m_rect.y));
        html.Replace(wxS("$WIDTH$"), wxString::Format(wxS("%d"), record->m_rect.width));
        html.Replace(wxS("$HEIGHT$"), wxString::Format(wxS("%d"), record->m_rect.height));
        html.Replace(wxS("$Z_INDEX$"), wxString::Format(wxS("%u"), zIndex));
        record->m_html = html;
        if (!record->m_hasWrapper)
        {
            m_objectsHtml << html;
            if (!html.empty() && !html.EndsWith(Eol))
                m_objectsHtml << Eol;
            continue;
        }
        wxString style =
            wxString::Format(wxS("position:absolute;left:%dpx;top:%dpx;width:%dpx;height:%dpx;"), record->m_rect.x,
                             record->m_rect.y, record->m_rect.width, record->m_rect.height);
        if (m_numberZIndex && record->m_hasZIndex)
            style << wxString::Format(wxS("z-index:%u;"), zIndex);
        if (!record->m_visible)
            style << (m_hideWithDisplayNone ? wxS("display:none;") : wxS("visibility:hidden;"));
        style << record->m_wrapperStyle;
        m_objectsHtml << wxS("<") << record->m_tagName << wxS(" id=\"") << record->m_id << wxS("\"");
        if (!record->m_wrapperClass.empty())
            m_objectsHtml << wxS(" class=\"") << record->m_wrapperClass << wxS("\"");
        m_objectsHtml << wxS(" style=\"") << QuoteSafe(style) << wxS("\"");
        if (!record->m_wrapperAttributes.empty())
            m_objectsHtml << wxS(" ") << record->m_wrapperAttributes;
        m_objectsHtml << wxS(">") << Eol << html;
        if (!html.empty() && !html.EndsWith(Eol))
            m_objectsHtml << Eol;
        m_objectsHtml << wxS("</") << record->m_tagName << wxS(">") << Eol;
    }
    return m_objectsHtml;
}

// ---------------------------------------------------------------------------
// Page sections

wxString CHtmlGenerator::GetDocumentStart() const
{
    wxString html;
    switch (m_documentType)
    {
    case 1:
        html << wxS("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                    "\"http://www.w3.org/TR/html4/loose.dtd\">")
             << Eol;
        break;
    case 2:
        html << wxS("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">")
             << Eol;
        break;
    case 3:
        html << wxS("<!doctype html>") << Eol;
        break;
    default:
        break;
    }
    html << wxS("<html");
    if (m_documentType == 2)
        html << wxS(" xmlns=\"http://www.w3.org/1999/xhtml\"");
    if (!m_language.empty())
        html << wxS(" lang=\"") << QuoteSafe(m_language) << wxS("\"");
    if (m_direction == 1)
        html << wxS(" dir=\"rtl\"");
    if (!m_customCode[CodeInsideHtml].empty())
        html << wxS(" ") << m_customCode[CodeInsideHtml];
    html << wxS(">") << Eol;
    return html;
}

wxString CHtmlGenerator::GetHeadHtml(const wxString& headHtml) const
{
    const wxString charset = m_charset.empty() ? wxString(wxS("UTF-8")) : m_charset;
    wxString html;
    html << wxS("<head>") << Eol;
    if (m_documentType == 3)
        html << wxS("<meta charset=\"") << QuoteSafe(charset) << wxS("\">") << Eol;
    else
        html << wxS("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") << QuoteSafe(charset)
             << wxS("\">") << Eol;
    html << wxS("<title>") << m_title << wxS("</title>") << Eol;
    AppendMeta(html, wxS("description"), m_description);
    AppendMeta(html, wxS("keywords"), m_keywords);
    AppendMeta(html, wxS("author"), m_author);
    AppendMeta(html, wxS("categories"), m_categories);
    AppendMeta(html, wxS("generator"), m_generator);
    if (m_writeViewport)
        html << wxS("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">") << Eol;
    if (!m_redirectUrl.empty())
        html << wxString::Format(wxS("<meta http-equiv=\"refresh\" content=\"%d;url="), m_redirectDelay)
             << QuoteSafe(m_redirectUrl) << wxS("\">") << Eol;
    if (!m_userDefinedMeta.empty())
        html << m_userDefinedMeta << Eol;
    if (!m_canonicalUrl.empty())
        html << wxS("<link rel=\"canonical\" href=\"") << QuoteSafe(m_canonicalUrl) << wxS("\">") << Eol;
    html << GetPageStyleBlock();
    for (const wxString& file : m_scriptFiles)
        if (IsStyleSheet(file))
            html << wxS("<link href=\"") << QuoteSafe(file) << wxS("\" rel=\"stylesheet\">") << Eol;
    html << headHtml;
    return html;
}

wxString CHtmlGenerator::GetPageStyleBlock() const
{
    wxString css;
    css << wxS("body") << Eol << wxS("{") << Eol;
    if (m_pageStyle.BackgroundMode[0] != 3 && m_pageStyle.BackgroundColor[0].IsOk())
        css << wxS("   background-color: ") << ColorToHex(m_pageStyle.BackgroundColor[0]) << wxS(";") << Eol;
    if (m_textColor.IsOk())
        css << wxS("   color: ") << ColorToHex(m_textColor) << wxS(";") << Eol;
    css << WriteCssFontFamily(m_fontName);
    if (m_fontSize > 0)
        css << WriteCssFontSize(m_fontSize);
    if (!m_lineHeight.empty())
        css << wxS("   line-height: ") << m_lineHeight << wxS(";") << Eol;
    css << wxS("   margin: 0;") << Eol << wxS("   padding: 0;") << Eol << wxS("}") << Eol;
    css << wxS("#container") << Eol << wxS("{") << Eol;
    css << (m_fullPageSize ? wxString(wxS("   width: 100%;")) : wxString::Format(wxS("   width: %dpx;"), m_pageWidth))
        << Eol;
    css << wxString::Format(wxS("   height: %dpx;"), m_pageHeight) << Eol;
    css << wxS("   position: relative;") << Eol;
    if (m_centerInBrowser)
        css << wxS("   margin-left: auto;") << Eol << wxS("   margin-right: auto;") << Eol;
    css << wxS("}") << Eol;
    css << LinkRule(wxS("a"), m_linkColor, m_underlineMode == 1);
    css << LinkRule(wxS("a:visited"), m_linkColorVisited, m_underlineMode == 1);
    css << LinkRule(wxS("a:active"), m_linkColorActive, m_underlineMode == 1);
    css << LinkRule(wxS("a:hover"), m_linkColorHover, m_underlineMode != 0);
    return wxS("<style>") + Eol + css + wxS("</style>") + Eol;
}

// ---------------------------------------------------------------------------
// The page

wxString CHtmlGenerator::GeneratePage(CTessaraPageItem* pageItem, wxList& objects, const wxString& outputFolder)
{
    m_scrollRevealIds.clear();
    m_invertedIds.clear();
    ClearHtmlObjects();
    m_objectsHtml.clear();

    wxString phpHeader, headHtml, headExtraHtml, css, readyScript, pageScript, extraHtml;
    const bool writeFiles = !outputFolder.empty() && m_writeCompanionFiles;

    // Every object finds the others written with it while the page is
    // generated; what it found before is given back at the end.
    std::vector<const wxList*> previousScopes;
    previousScopes.reserve(objects.GetCount());
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        previousScopes.push_back(object->m_outputObjects);
        object->m_outputObjects = &objects;
    }

    // Object pass, in list order.
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        if (writeFiles && !object->m_skipFiles && !object->WriteFiles(outputFolder, m_outputMode == 2))
            m_errors.push_back(
                wxString::Format(_("The files of '%s' could not be written to %s."), object->m_name, outputFolder));
        phpHeader << object->GetPHPHeader();
        headHtml << object->GetHeadHTML();
        headExtraHtml << object->GetHeadExtraHTML();
        css << object->GetCSS();
        readyScript << object->GetScript();
        pageScript << object->GetPageScript();
        extraHtml << object->GetExtraHTML();
        if (object->m_containerId != -1)
            continue;
        const wxString html = object->GetHTML(m_disableCustomCode, m_flowLayout);
        if (html.empty() && !object->HasWrapper())
            continue;
        AddHtmlObject(object, html, object->m_rect, object->HasWrapper(), object->IsVisible(),
                      object->GetWrapperStyle(m_flowLayout), object->GetWrapperAttributes(), object->GetWrapperClass());
    }

    wxString page;
    page << m_customCode[CodeStartOfPage] << phpHeader;
    page << GetDocumentStart();
    page << GetHeadHtml(headExtraHtml);
    if (!css.empty())
        page << wxS("<style>") << Eol << css << (css.EndsWith(Eol) ? wxS("") : Eol) << wxS("</style>") << Eol;
    for (const wxString& file : m_scriptFiles)
        if (!IsStyleSheet(file))
            page << wxS("<script src=\"") << QuoteSafe(file) << wxS("\"></script>") << Eol;
    if (!readyScript.empty())
    {
        const size_t version = m_jQueryVersion >= 0 && m_jQueryVersion < 5 ? size_t(m_jQueryVersion) : 1;
        if (m_scriptFiles.Index(JQueryFiles[version]) == wxNOT_FOUND)
            page << wxS("<script src=\"") << JQueryFiles[version] << wxS("\"></script>") << Eol;
    }
    page << headHtml;
    if (!pageScript.empty())
        page << wxS("<script>") << Eol << wxS("document.addEventListener('DOMContentLoaded', function()") << Eol
             << wxS("{") << Eol << pageScript << Eol << wxS("});") << Eol << wxS("</script>") << Eol;
    if (!readyScript.empty())
        page << wxS("<script>") << Eol << wxS("$(document).ready(function()") << Eol << wxS("{") << Eol << readyScript
             << Eol << wxS("});") << Eol << wxS("</script>") << Eol;
    page << m_customCode[CodeHead];
    page << wxS("</head>") << Eol;

    page << wxS("<body");
    if (!m_bodyClass.empty())
        page << wxS(" class=\"") << QuoteSafe(m_bodyClass) << wxS("\"");
    if (!m_customCode[CodeInsideBody].empty())
        page << wxS(" ") << m_customCode[CodeInsideBody];
    page << wxS(">") << Eol;
    page << m_customCode[CodeAfterBody];
    page << m_outsideHtml;
    page << wxS("<div id=\"container\">") << Eol << GetObjectsHtml() << wxS("</div>") << Eol;
    page << m_extraHtml << extraHtml;
    page << m_customCode[CodeBeforeBodyEnd];
    page << wxS("</body>") << Eol << wxS("</html>") << Eol;
    page << m_customCode[CodeEndOfPage];

    size_t scope = 0;
    for (wxList::compatibility_iterator node = objects.GetFirst(); node && scope < previousScopes.size();
         node = node->GetNext())
        static_cast<CTessaraObject*>(node->GetData())->m_outputObjects = previousScopes[scope++];

    // Site variables.
    for (const wxString& entry : m_siteVariables)
    {
        const wxString name = GetToken(entry, 0, wxT('|'));
        if (!name.empty())
            page.Replace(name, GetToken(entry, 1, wxT('|')));
    }
    if (pageItem)
        page.Replace(wxS("$PAGE_NAME$"), pageItem->m_name);
    page.Replace(wxS("$PAGE_TITLE$"), m_title);
    return page;
}
