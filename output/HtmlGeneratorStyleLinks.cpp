// The style-sheet links of a page and its web fonts: the jQuery UI theme,
// the objects' style sheets, Font Awesome, the Google fonts (linked, or
// hosted with the site), the global style block (inline or as its own file),
// the page's own style sheet and the shop style sheets. Then the body texts
// are numbered and wrapped, and inline styles become rules of the object
// CSS.
#include "output/GoogleFontLookup.h"
#include "output/HtmlGenerator.h"
#include "output/PublishServices.h"
#include "output/SiteTextFile.h"

#include "core/AppContext.h"
#include "core/CssParser.h"
#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"

#include <wx/config.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <unordered_map>
#include <vector>

namespace
{

const wxString Eol = wxS("\r\n");
const wxString SnipcartCdn = wxS("https://cdn.snipcart.com");
// What the lightgallery gallery writes where its licence key belongs.
const wxString LightGalleryLicensePlaceholder = wxS("$LIGHTGALLERY_LICENSE_KEY$");

wxString StyleSheetLink(const wxString& address)
{
    return wxS("<link href=\"") + CHtmlGenerator::QuoteAttribute(address) +
           wxS("\" rel=\"stylesheet\" type=\"text/css\">") + Eol;
}

bool IsWebSafeFont(const wxString& name)
{
    static const wxChar* const Fonts[] = {wxS("Arial"),         wxS("Arial Black"),    wxS("Bookman Old Style"),
                                          wxS("Comic Sans MS"), wxS("Courier New"),    wxS("Georgia"),
                                          wxS("Impact"),        wxS("Lucida Console"), wxS("Lucida Sans Unicode"),
                                          wxS("MS Sans Serif"), wxS("MS Serif"),       wxS("Palatino Linotype"),
                                          wxS("Symbol"),        wxS("Tahoma"),         wxS("Times New Roman"),
                                          wxS("Trebuchet MS"),  wxS("Verdana"),        wxS("Webdings"),
                                          wxS("Wingdings")};
    for (const wxChar* font : Fonts)
        if (name.IsSameAs(font, false))
            return true;
    return false;
}

bool ReadBoolSetting(const wxString& key)
{
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    return settings && settings->ReadBool(key, false);
}

} // namespace

// ---------------------------------------------------------------------------
// Font weights and site variables

void CHtmlGenerator::GetFontWeight(wxString& name, wxString& weight)
{
    static const struct
    {
        const wxChar* word;
        const wxChar* weight;
    } Rows[] = {{wxS(" Thin"), wxS("100")},      {wxS(" ExtraLight"), wxS("200")}, {wxS(" Extralight"), wxS("200")},
                {wxS(" Light"), wxS("300")},     {wxS(" Medium"), wxS("500")},     {wxS(" SemiBold"), wxS("600")},
                {wxS(" Semibold"), wxS("600")},  {wxS(" Bold"), wxS("700")},       {wxS(" ExtraBold"), wxS("800")},
                {wxS(" Extrabold"), wxS("800")}, {wxS(" Heavy"), wxS("900")},      {wxS(" Black"), wxS("900")}};
    name.Replace(wxS(" Italic"), wxEmptyString);
    for (const auto& row : Rows)
        if (name.Replace(row.word, wxEmptyString) > 0)
            weight = row.weight;
    if (weight.empty())
        weight = wxS("400");
}

wxString CHtmlGenerator::GetFontWeightWord(const wxString& weight)
{
    static const struct
    {
        const char* weight;
        const char* word;
    } Words[] = {{"100", "Thin"},     {"200", "ExtraLight"}, {"300", "Light"},     {"500", "Medium"},
                 {"600", "SemiBold"}, {"700", "Bold"},       {"800", "ExtraBold"}, {"900", "Heavy"}};
    for (const auto& row : Words)
        if (weight == row.weight)
            return row.word;
    return wxString();
}

wxString CHtmlGenerator::GetSiteVariable(const wxString& name, const wxString& defaultValue) const
{
    if (m_document)
        for (const wxString& entry : m_siteVariables)
            if (GetToken(entry, 0, '|').IsSameAs(name, false))
                return GetToken(entry, 1, '|');
    return defaultValue;
}

void CHtmlGenerator::RewriteFontFamily(wxString& pageText, wxString& sheetText, const wxString& name,
                                       const wxString& family, const wxString& weight)
{
    for (int pass = 0; pass < 2; ++pass)
    {
        wxString from = wxString::Format(wxS("font-family: \"%s\";\r\n   font-weight: normal;"), name);
        wxString to = wxString::Format(wxS("font-family: \"%s\";\r\n   font-weight: %s;"), family, weight);
        if (pass == 1)
            from.Replace(wxS("\r\n   font-weight: normal;"), wxEmptyString);
        pageText.Replace(from, to);
        from.Replace(wxS(": normal"), wxS(": bold"));
        sheetText.Replace(from, to);
        from.Replace(wxS("\""), wxEmptyString);
        to.Replace(wxS("\""), wxEmptyString);
        sheetText.Replace(from, to);

        from = wxString::Format(wxS("font-family:'%s';font-weight:normal;"), name);
        to = wxString::Format(wxS("font-family:'%s';font-weight:%s;"), family, weight);
        if (pass == 1)
            from.Replace(wxS("font-weight:normal;"), wxEmptyString);
        sheetText.Replace(from, to);
        from.Replace(wxS(":normal"), wxS(":bold"));
        pageText.Replace(from, to);
        from.Replace(wxS("'"), wxEmptyString);
        to.Replace(wxS("'"), wxEmptyString);
        sheetText.Replace(from, to);
    }
}

// ---------------------------------------------------------------------------
// The links

void CHtmlGenerator::AppendGoogleFontLinks(wxString& page)
{
    m_fontRenameList.clear();

    // The family of each name, found once; the names of one family are
    // handled together, at the first of them.
    std::vector<const CGoogleFont*> families(m_fontNames.size(), nullptr);
    std::unordered_map<const CGoogleFont*, std::vector<size_t>> namesOfFamily;
    for (size_t i = 0; i < m_fontNames.size(); ++i)
    {
        families[i] = FindGoogleFont(m_fontNames[i]);
        if (families[i])
            namesOfFamily[families[i]].push_back(i);
    }
    // The settings file is read only by pages that use a font of the service.
    if (namesOfFamily.empty())
        return;
    const bool hostLocally = ReadBoolSetting(wxS("LocalGoogleFonts"));
    std::vector<bool> handled(m_fontNames.size(), false);
    for (size_t i = 0; i < m_fontNames.size(); ++i)
    {
        const CGoogleFont* font = families[i];
        if (handled[i] || !font)
            continue;
        wxString family = m_fontNames[i];
        family.Trim(true);
        if (family.empty())
            continue;
        wxString weights;
        GetFontWeight(family, weights);
        if (m_fontNames[i] != family && weights != wxS("400"))
            m_fontRenameList.push_back(m_fontNames[i] + wxS("|") + family + wxS("|") + weights);
        for (size_t j : namesOfFamily[font])
        {
            if (j <= i)
                continue;
            if (!weights.empty())
                weights << wxS(",");
            wxString other = m_fontNames[j];
            wxString weight;
            GetFontWeight(other, weight);
            weights << weight;
            handled[j] = true;
            if (m_fontNames[j] != other)
                m_fontRenameList.push_back(m_fontNames[j] + wxS("|") + other + wxS("|") + weight);
        }
        wxString subsets;
        for (const wxString& subset : font->m_subsets)
            if (subset != wxS("latin"))
                subsets << subset << wxS(",");
        while (subsets.EndsWith(wxS(",")))
            subsets.RemoveLast();
        if (!subsets.empty())
            weights << wxS("&subset=") << subsets;
        family.Replace(wxS(" "), wxS("+"));

        wxString address = GetGoogleFontsCssAddress() + wxS("?family=") + family;
        if (!weights.empty() && weights != wxS("400"))
            address << (weights.StartsWith(wxS("&")) ? wxS("") : wxS(":")) << weights;
        if (hostLocally)
        {
            DownloadGoogleFont(family, address, false);
            DownloadGoogleFont(family, address, true);
        }
        else
            page << StyleSheetLink(address + wxS("&display=swap"));
    }
}

void CHtmlGenerator::CopyFontAwesomeFiles()
{
    const wxString source = CAppContext::Get().GetResourcesFolder() +
                            (m_fontAwesomeVersion != 0 ? wxS("/fontawesome7") : wxS("/fontawesome"));
    wxDir dir;
    if (!wxDirExists(source) || !dir.Open(source))
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = dir.GetNext(&name))
        CopyOutputFile(source + wxS("/") + name, wxS("fontawesome"), name);
}

void CHtmlGenerator::PlaceGlobalStyleBlock(wxString& page, const wxString& cssPrefix)
{
    wxString block = GetGlobalStyleBlock(m_pageItem);
    if (!m_externalGlobalStyleSheet)
    {
        page << block;
        return;
    }
    m_globalStyleSheetName.Replace(wxS(" "), wxS("_"));
    if (m_globalStyleSheetName.Contains(wxS(".")))
    {
        m_globalStyleSheetName = ChangeFileExtension(m_globalStyleSheetName, wxString());
        if (m_globalStyleSheetName.EndsWith(wxS(".")))
            m_globalStyleSheetName.RemoveLast();
    }
    page << wxS("<link href=\"") << QuoteAttribute(cssPrefix + m_globalStyleSheetName) << wxS(".css");
    if (m_cacheBustValue != -1)
        page << wxS("?v=") << IntToString(m_cacheBustValue);
    page << wxS("\" rel=\"stylesheet\" type=\"text/css\">") << Eol;
    if (m_outputFolder.empty())
        return;

    static const wxChar* const Tags[] = {wxS("<style type=\"text/css\">\r\n"),
                                         wxS("<style type=\"text/css\">"),
                                         wxS("<style>\r\n"),
                                         wxS("<style>"),
                                         wxS("</style>\r\n"),
                                         wxS("</style>")};
    for (const wxChar* tag : Tags)
        block.Replace(tag, wxEmptyString);

    // Weight variants of one family become the family with a weight.
    wxArrayString names = m_fontNames;
    for (size_t i = 0; i < m_styles.GetCount(); ++i)
        if (!m_styles[i].FontFamily.empty() && FindGoogleFont(m_styles[i].FontFamily))
            AddUnique(names, m_styles[i].FontFamily);
    for (const wxString& name : names)
    {
        if (!FindGoogleFont(name) && IsWebSafeFont(name))
            continue;
        wxString family = name, weight;
        GetFontWeight(family, weight);
        if (weight.empty() || weight == wxS("400"))
            continue;
        RewriteFontFamily(page, block, name, family, weight);
    }

    if (m_cssFormatting != 0)
    {
        block.Replace(wxS("content: ''"), wxS("content: \"\""));
        block.Replace(wxS("content: ' '"), wxS("content: \" \""));
        CCssParser parser;
        parser.m_recording = true;
        if (parser.Parse(block))
        {
            const wxString formatted = parser.GetFormattedCss(m_cssFormatting - 1);
            if (!formatted.empty() || block.Strip(wxString::both).empty())
                block = formatted;
        }
    }

    const wxString sub = PrepareOutputSubfolder(m_outputFolder, wxS("x.css"));
    const wxString fileName = GetFileName(m_globalStyleSheetName) + wxS(".css");
    wxString path;
    if (!ResolvePathInFolder(m_outputFolder, sub.empty() ? fileName : sub + wxS("/") + fileName, path) ||
        !WriteTextFile(path, block, false))
        m_errors.push_back(wxString::Format(_("The file %s could not be written to %s."), fileName, m_outputFolder));
}

void CHtmlGenerator::AppendStyleSheetLinks(wxString& page)
{
    const wxString cssPrefix = m_cssFolder.empty() ? wxString() : m_cssFolder + wxS("/");

    if (!m_jQueryUiTheme.empty())
        page << StyleSheetLink(cssPrefix + m_jQueryUiTheme + wxS("/jquery-ui.min.css"));
    for (const wxString& file : m_scriptFiles)
        if (file.Contains(wxS(".css")))
            page << StyleSheetLink(cssPrefix + file);
    if (m_fontAwesomeVersion != -1)
    {
        page << StyleSheetLink(m_fontAwesomeVersion != 0 ? wxS("fontawesome/fontawesome7.min.css")
                                                         : wxS("fontawesome/font-awesome.min.css"));
        if (!m_outputFolder.empty())
            CopyFontAwesomeFiles();
    }
    // The icon libraries of the page (and of its master page, which is merged
    // in by now) become web-font entries once, before the downloaded Google
    // fonts join them and the global style block writes them.
    AddIconLibraryFonts();
    AppendGoogleFontLinks(page);
    PlaceGlobalStyleBlock(page, cssPrefix);
    if (m_externalStyleSheet)
    {
        page << wxS("<link href=\"") << QuoteAttribute(cssPrefix + m_pageBaseName) << wxS(".css");
        if (m_cacheBustValue != -1)
            page << wxS("?v=") << IntToString(m_cacheBustValue);
        page << wxS("\" rel=\"stylesheet\" type=\"text/css\">") << Eol;
    }
    if (m_usesVibracartPro)
    {
        wxString path = m_document ? GetToken(m_document->EcommerceSettings, 5, '|') : wxString();
        if (path.EndsWith(wxS("/")))
            path.RemoveLast();
        page << StyleSheetLink(path + wxS("/vcpopup.css"));
    }
    if (m_usesSnipcart)
        page << StyleSheetLink(SnipcartCdn + wxS("/themes/v3.0.27/default/snipcart.css"));

    PrepareBodyTexts();
}

void CHtmlGenerator::PrepareBodyTexts()
{
    // The numbers rise from the outside HTML through the wrapped objects to
    // the extra HTML.
    NumberZIndexPlaceholders(m_outsideHtml);
    m_objectsHtml = GetObjectsHtml();
    NumberZIndexPlaceholders(m_extraHtml);
    m_objectsHtml.Replace(wxS("z-index:7777"), wxS("z-index:") + wxString::Format(wxS("%u"), TakeZIndex()));

    if (m_usesLightbox && m_lightboxKind == wxS("lightgallery"))
    {
        const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
        const wxString key = settings ? settings->Read(wxS("LightGalleryLicense"), wxString()) : wxString();
        if (!key.empty())
            m_objectsHtml.Replace(LightGalleryLicensePlaceholder, key);
    }

    if (m_optimizeInlineStyles || (m_breakpoints.GetCount() > 0 && !m_keepInlineStylesResponsive))
    {
        InlineStyleMap styles(100);
        int number = 0;
        m_objectsHtml = ExtractInlineStyles(m_objectsHtml, styles, number);
        m_extraHtml = ExtractInlineStyles(m_extraHtml, styles, number);
        m_outsideHtml = ExtractInlineStyles(m_outsideHtml, styles, number);
        m_customCode[CodeAfterBody] = ExtractInlineStyles(m_customCode[CodeAfterBody], styles, number);
        m_customCode[CodeBeforeBodyEnd] = ExtractInlineStyles(m_customCode[CodeBeforeBodyEnd], styles, number);
        m_objectCss << GetInlineStyleRules(styles);
    }
    if (!m_breakpointCss.empty())
        m_objectCss << m_breakpointCss;
}
