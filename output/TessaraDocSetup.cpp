// Filling a fresh page generator for one page: the page's settings, the
// site's output settings and the site records (named styles, hyperlink
// styles, keyframe animations, fonts, icon libraries, scripts, events and
// breakpoints) that the page uses, in one fixed order.
#include "document/TessaraDoc.h"

#include "core/AppContext.h"
#include "core/TextHelpers.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"
#include "objects/forms/WebForm.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayoutGrid.h"
#include "output/GeneratorSetupHelpers.h"
#include "output/HtmlGenerator.h"
#include "output/SiteGenerationScope.h"

#include <unordered_set>

namespace
{

// The page's code of each place, in the generator's order, with the raw
// HTML object position that joins it.
struct CodePlace
{
    wxString CTessaraPage::*text;
    int position;
};
const CodePlace CodePlaces[CHtmlGenerator::CodePlaceCount] = {
    {&CTessaraPage::m_htmlAfterBody, 5},   {&CTessaraPage::m_htmlHead, 3},
    {&CTessaraPage::m_htmlInsideBody, 4},  {&CTessaraPage::m_htmlBeforeBodyEnd, 6},
    {&CTessaraPage::m_htmlStartOfPage, 2}, {&CTessaraPage::m_htmlEndOfPage, 7},
    {&CTessaraPage::m_htmlInsideHtml, 8}};

} // namespace

// ---------------------------------------------------------------------------
// Site-wide answers kept while a generation scope is open

namespace
{
CTessaraDoc* s_scopeDocument = nullptr;
CSiteGenerationScope::Answers* s_scopeAnswers = nullptr;

// Whether any of the pages answers the question for the name; with a scope
// open (the pages are then the whole site) the answer is kept.
template <typename Question>
bool AnyPage(CTessaraDoc* document, const std::vector<CTessaraPage*>& pages, const wxString& name,
             std::unordered_map<wxString, bool, wxStringHash, wxStringEqual> CSiteGenerationScope::Answers::*cache,
             Question question)
{
    CSiteGenerationScope::Answers* answers =
        document->ExternalGlobalStyleSheet ? CSiteGenerationScope::Find(document) : nullptr;
    if (answers)
    {
        auto found = (answers->*cache).find(name);
        if (found != (answers->*cache).end())
            return found->second;
    }
    bool used = false;
    for (size_t i = 0; !used && i < pages.size(); ++i)
        used = question(pages[i], name);
    if (answers)
        (answers->*cache)[name] = used;
    return used;
}
} // namespace

CSiteGenerationScope::CSiteGenerationScope(CTessaraDoc* document)
{
    if (s_scopeAnswers)
        return;
    m_owner = true;
    s_scopeDocument = document;
    s_scopeAnswers = new Answers();
}

CSiteGenerationScope::~CSiteGenerationScope()
{
    if (!m_owner)
        return;
    delete s_scopeAnswers;
    s_scopeAnswers = nullptr;
    s_scopeDocument = nullptr;
}

CSiteGenerationScope::Answers* CSiteGenerationScope::Find(CTessaraDoc* document)
{
    return document && document == s_scopeDocument ? s_scopeAnswers : nullptr;
}

// ---------------------------------------------------------------------------
// Helpers shared with the master-frame merge (GeneratorSetupHelpers.h)

void AppendPageCustomCode(CTessaraPage* page, CHtmlGenerator* generator, bool withObjectCode)
{
    for (int place = 0; place < CHtmlGenerator::CodePlaceCount; ++place)
    {
        generator->m_customCode[place] << page->*CodePlaces[place].text;
        if (withObjectCode)
            generator->m_customCode[place] << page->GetObjectCode(CodePlaces[place].position);
    }
}

void SetUsageFlags(CTessaraPage* page, CHtmlGenerator* generator, bool onlyMissing)
{
    // Each switch is asked only while it is still off when merging.
    auto ask = [onlyMissing](bool& flag, auto question)
    {
        if (!onlyMissing || !flag)
            flag = question();
    };
    ask(generator->m_usesPopupWindow, [&] { return page->HasLinkContaining(wxS("javascript:popupwnd(")); });
    ask(generator->m_usesLightbox, [&] { return page->HasLinkContaining(wxS("javascript:displaylightbox(")); });
    ask(generator->m_usesScrollReveal, [&] { return page->UsesFeature(wxS("onscrollreveal")); });
    ask(generator->m_usesEcwid, [&] { return page->UsesFeature(wxS("ecommerce-ewcid")); });
    ask(generator->m_usesGumroad, [&] { return page->UsesFeature(wxS("ecommerce-gumroad")); });
    ask(generator->m_usesPaddle, [&] { return page->UsesFeature(wxS("ecommerce-paddle")); });
    ask(generator->m_usesSnipcart, [&] { return page->UsesFeature(wxS("ecommerce-snipcart")); });
    ask(generator->m_usesStripe, [&] { return page->UsesFeature(wxS("ecommerce-stripe")); });
    ask(generator->m_usesVibracartPro, [&] { return page->UsesFeature(wxS("ecommerce-vibracartpro")); });
    if (generator->m_usesVibracartPro)
        ask(generator->m_usesVibracartProMini, [&] { return page->UsesFeature(wxS("ecommerce-vibracartpro-mini")); });
    ask(generator->m_usesWebMoney, [&] { return page->UsesFeature(wxS("ecommerce-webmoney")); });
    ask(generator->m_usesPayPal, [&] { return page->UsesFeature(wxS("ecommerce-paypal")); });
    ask(generator->m_hasPayPalCart,
        [&] { return page->HasObjectOfClass(FindObjectKind(wxS("CWebPayPalShoppingCart"))); });
    ask(generator->m_usesPayPalSdk, [&] { return page->UsesFeature(wxS("ecommerce-paypal-sdk")); });
    ask(generator->m_hasCartButtons, [&] { return page->HasCartButtons(); });
    ask(generator->m_usesVideoBackground, [&] { return page->UsesFeature(wxS("video-background")); });
    ask(generator->m_usesMouseTracking, [&] { return page->UsesMouseEffect(0); });
    ask(generator->m_usesTilt, [&] { return page->UsesMouseEffect(1); });
    if (!onlyMissing || generator->m_fontAwesomeVersion == -1)
        generator->m_fontAwesomeVersion =
            page->UsesFontAwesome() && page->m_document ? page->m_document->FontAwesomeVersion : -1;

    ask(generator->m_usesShowHideActions,
        [&]
        {
            return page->UsesEventAction(0) || page->UsesEventAction(1) || page->UsesEventAction(19) ||
                   page->UsesEventAction(20) || page->UsesEventAction(22);
        });
    ask(generator->m_usesMoveAction, [&] { return page->UsesEventAction(2); });
    ask(generator->m_usesSetImageAction, [&] { return page->UsesEventAction(3); });
    ask(generator->m_usesMediaPlayAction, [&] { return page->UsesEventAction(5); });
    ask(generator->m_usesMediaPauseAction, [&] { return page->UsesEventAction(6); });
    ask(generator->m_usesMediaStopAction, [&] { return page->UsesEventAction(7); });
    ask(generator->m_usesSetClassAction, [&] { return page->UsesEventAction(10); });
    ask(generator->m_usesEffectActions, [&] { return page->UsesEventAction(11) || page->UsesEventAction(12); });
    ask(generator->m_usesAnimateAction, [&] { return page->UsesEventAction(13); });
    ask(generator->m_usesRotateAction, [&] { return page->UsesEventAction(14); });
    ask(generator->m_usesToggleAction, [&] { return page->UsesEventAction(17); });
    ask(generator->m_usesToggleClassAction, [&] { return page->UsesEventAction(18); });
    ask(generator->m_usesDarkSchemeToggle, [&] { return page->UsesEventAction(29); });
}

void SetOutputSettings(CTessaraDoc* document, CTessaraPage* page, CHtmlGenerator* generator)
{
    generator->m_externalStyleSheet = document->ExternalStyleSheet;
    generator->m_externalGlobalStyleSheet = document->ExternalGlobalStyleSheet;
    generator->m_externalJavaScript = document->ExternalJavaScript;
    generator->m_optimizeInlineStyles = document->OptimizeInlineStyles;
    generator->m_keepInlineStylesResponsive = document->KeepInlineStylesResponsive;
    generator->m_useCss3Gradients = document->UseCSS3Gradients;
    generator->m_html5SemanticTags = document->HTML5SemanticTags;
    generator->m_loadScriptsAsync = document->LoadJavaScriptAsynchronously;
    generator->m_darkSchemeMode = document->DarkColorScheme;
    if (page->m_disableFormatting)
    {
        generator->m_htmlFormatting = 0;
        generator->m_cssFormatting = 0;
        generator->m_jsFormatting = 0;
    }
    else
    {
        generator->m_htmlFormatting = document->HtmlFormatting;
        generator->m_cssFormatting = document->CssFormatting;
        generator->m_jsFormatting = document->JavaScriptFormatting;
        generator->m_scriptsAtEnd = document->UseUnobtrusiveJavaScript;
        generator->m_styleSheetsAtEnd = document->UseUnobtrusiveCSS;
    }
    if (document->CacheBusting)
        generator->m_cacheBustValue = page->m_styleSheetVersion;
}

std::vector<CTessaraPage*> GetStylePages(CTessaraDoc* document, CTessaraPage* page)
{
    if (!document->ExternalGlobalStyleSheet)
        return {page};
    CSiteGenerationScope::Answers* answers = CSiteGenerationScope::Find(document);
    if (answers && answers->pagesReady)
        return answers->pages;
    std::vector<CTessaraPage*> pages;
    for (CTessaraPageItem* item : document->GetAllPageItems())
        if (!item->m_folder && !item->m_externalFile)
            pages.push_back(&item->m_page);
    if (answers)
    {
        answers->pages = pages;
        answers->pagesReady = true;
    }
    return pages;
}

void ChooseLinkStyles(CTessaraDoc* document, const std::vector<CTessaraPage*>& namePages, CHtmlGenerator* generator)
{
    generator->m_linkStyles.Clear();
    StringSet names;
    if (!document->ExternalGlobalStyleSheet)
        for (CTessaraPage* page : namePages)
        {
            wxArrayString pageNames;
            page->GetHyperlinkStyleNames(pageNames);
            names.insert(pageNames.begin(), pageNames.end());
        }
    for (size_t i = 0; i < document->m_hyperlinkStyles.GetCount(); ++i)
        if (document->ExternalGlobalStyleSheet || names.count(document->m_hyperlinkStyles[i].Name))
            generator->m_linkStyles.Add(document->m_hyperlinkStyles[i]);
}

void ChooseNamedStyles(CTessaraDoc* document, const std::vector<CTessaraPage*>& namePages, CHtmlGenerator* generator,
                       bool baseNames, bool setUsed)
{
    generator->m_styles.Clear();
    StringSet names, lowerNames;
    if (!document->ExternalGlobalStyleSheet)
        for (CTessaraPage* page : namePages)
        {
            wxArrayString pageNames;
            page->GetStyleNames(pageNames);
            for (const wxString& name : pageNames)
            {
                names.insert(name);
                lowerNames.insert(name.Lower());
            }
        }
    for (size_t i = 0; i < document->m_styles.GetCount(); ++i)
    {
        const CStyle& style = document->m_styles[i];
        const bool chosen = document->ExternalGlobalStyleSheet || names.count(style.Name) ||
                            (!style.Element.empty() && lowerNames.count(style.Element.Lower())) ||
                            (baseNames && style.Name.Contains(wxS(":")) && names.count(style.Name.BeforeFirst(':')));
        if (chosen)
            generator->m_styles.Add(style);
    }
    if (!setUsed)
        return;
    const std::vector<CTessaraPage*> pages = GetStylePages(document, namePages.front());
    auto usesStyle = [](CTessaraPage* page, const wxString& name) { return page->UsesStyle(name); };
    for (size_t i = 0; i < generator->m_styles.GetCount(); ++i)
    {
        CStyle& style = generator->m_styles[i];
        style.Used = AnyPage(document, pages, style.Name, &CSiteGenerationScope::Answers::usesStyle, usesStyle) ||
                     (style.Name.Contains(wxS(":")) && AnyPage(document, pages, style.Name.BeforeFirst(':'),
                                                               &CSiteGenerationScope::Answers::usesStyle, usesStyle));
    }
}

void CollectIconLibraries(CTessaraDoc* document, const std::vector<CTessaraPage*>& pages, CHtmlGenerator* generator)
{
    for (CTessaraPage* page : pages)
        page->GetIconLibraries(generator->m_iconLibraries);
    if (document->ExternalGlobalStyleSheet)
    {
        CSiteGenerationScope::Answers* answers = CSiteGenerationScope::Find(document);
        if (answers && answers->iconLibrariesReady)
        {
            UniqueNames names(generator->m_iconLibraries);
            names.AddAll(answers->iconLibraries);
        }
        else
        {
            wxArrayString site;
            for (CTessaraPage* page : GetStylePages(document, pages.front()))
                page->GetIconLibraries(site);
            UniqueNames names(generator->m_iconLibraries);
            names.AddAll(site);
            if (answers)
            {
                answers->iconLibraries = site;
                answers->iconLibrariesReady = true;
            }
        }
    }
    generator->ResolveIconLibraries();
}

void SetScriptFiles(const std::vector<CTessaraPage*>& pages, CHtmlGenerator* generator)
{
    for (CTessaraPage* page : pages)
        page->GetScriptFiles(generator->m_scriptFiles);
    for (const wxString& file : generator->m_scriptFiles)
        if (file.Contains(wxS("scrollspy")))
            generator->m_usesScrollSpy = true;
    // --- changed by GEN3: the script list's tidying lives with the script section
    CHtmlGenerator::FinalizeScriptFiles(generator->m_scriptFiles, generator->m_usesDarkSchemeToggle);
    // --- end GEN3
}

void SortFonts(CTessaraDoc* document, const wxArrayString& fonts, CHtmlGenerator* generator)
{
    // Without the application's Google font list only the Google Fonts
    // choice sends names there.
    if (document->FontFaceMode == 2)
    {
        UniqueNames google(generator->m_googleFonts);
        for (const wxString& font : fonts)
            google.Add(font);
    }
    else if (document->FontFaceMode == 1)
    {
        UniqueNames fontFace(generator->m_fontFaceFonts);
        for (const wxString& font : document->FontFaceFonts)
            fontFace.Add(font);
    }
    UniqueNames names(generator->m_fontNames);
    for (const wxString& font : fonts)
        names.Add(font);
}

// ---------------------------------------------------------------------------

void CTessaraDoc::SetupPageGenerator(CTessaraPage* page, CHtmlGenerator* generator)
{
    CHtmlGenerator::ResetZIndex();
    generator->m_title = page->m_title;
    generator->m_pageStyle = page->m_style;
    if (generator->m_pageStyle.BackgroundMode[0] != 1)
        generator->m_pageStyle.BackgroundImage[0].clear();
    generator->m_textColor = page->m_textColor;
    generator->m_fontName = page->m_fontFamily;
    generator->m_fontSize = page->m_fontSize;
    generator->m_lineHeight = page->m_lineHeight;
    generator->m_documentType = page->m_documentType;
    generator->m_linkColor = page->m_linkColor;
    generator->m_linkColorVisited = page->m_linkColorVisited;
    generator->m_linkColorActive = page->m_linkColorActive;
    generator->m_linkColorHover = page->m_linkColorHover;
    generator->m_underlineMode = page->m_underlineMode;
    generator->m_bodyClass = page->m_useTheme ? wxString(wxS("ts-theme-content")) : page->m_class;
    generator->m_centerInBrowser = page->m_centerInBrowser;
    generator->m_fullHeight = page->m_fullSizeCompanion;
    generator->m_fullPageSize = page->m_use100Percent;
    const wxSize size = page->m_autoPageSize ? page->GetWorkspaceSize() : wxSize(page->m_width, page->m_height);
    generator->m_pageWidth = size.x;
    generator->m_pageHeight = size.y;
    generator->m_charset = page->m_characterSet;
    generator->m_language = page->m_pageLanguage;
    generator->m_direction = page->m_direction;
    generator->m_favIcons = page->m_favoritesIcon;
    generator->m_appleTouchIcons = page->m_appleTouchIcons;
    generator->m_writeBom = page->m_includeBom;
    generator->m_preloaderImage = page->m_preloaderImage;
    generator->m_preloaderOverlay = page->m_preloaderOverlay;
    generator->m_preloaderAlpha = page->m_preloaderAlpha;
    generator->m_disableMediaQueries = page->m_disableMediaQueries;
    generator->m_disableCustomCode = page->m_disableCustomCode;
    if (!page->m_disableCustomCode)
        AppendPageCustomCode(page, generator, true);
    generator->m_author = page->m_author;
    generator->m_description = page->m_description;
    generator->m_keywords = page->m_keywords;
    generator->m_generator = page->m_generator;
    generator->m_categories = page->m_categories;
    if (!page->m_disableCustomCode)
        generator->m_userDefinedMeta = page->m_userDefinedMeta;
    generator->m_ogTitle = page->m_ogTitle;
    generator->m_appId = page->m_appId;
    generator->m_ogImage = page->m_ogImage;
    generator->m_ogDescription = page->m_ogDescription;
    generator->m_ogType = page->m_ogType;
    generator->m_ogUrl = page->m_ogUrl;
    generator->m_ogReserved = page->m_ogReserved;
    generator->m_twitterCardType = page->m_twitterCardType;
    generator->m_twitterTitle = page->m_twitterTitle;
    generator->m_twitterDescription = page->m_twitterDescription;
    generator->m_twitterImage = page->m_twitterImage;
    generator->m_twitterImageAlt = page->m_twitterImageAlt;
    generator->m_twitterSite = page->m_twitterSite;
    generator->m_twitterCreator = page->m_twitterCreator;
    generator->m_twitterPlayer = page->m_twitterPlayer;
    generator->m_twitterPlayerWidth = page->m_twitterPlayerWidth;
    generator->m_twitterPlayerHeight = page->m_twitterPlayerHeight;
    if (page->m_viewportMeta)
        generator->m_writeViewport = page->m_breakpoints.GetCount() > 0 ||
                                     page->HasObjectOfClass(wxCLASSINFO(CWebLayoutGrid)) ||
                                     page->HasObjectOfClass(wxCLASSINFO(CWebFlexBoxContainer)) ||
                                     page->HasObjectOfClass(wxCLASSINFO(CWebFlexGrid));
    generator->m_extraPageFlag = page->m_auxFlag1;
    SetUsageFlags(page, generator, false);
    generator->m_robots = page->m_robots;
    generator->m_revisitAfter = page->m_revisitAfter;
    generator->m_expiresAfter = page->m_expiresAfter;
    generator->m_canonicalUrl = page->m_canonicalUrl;
    generator->m_hreflangs = page->m_hreflang;
    generator->m_overflowX = page->m_overflowX;
    generator->m_overflowY = page->m_overflowY;
    generator->m_hideWithDisplayNone = VisibilityDisplayNone;

    generator->m_globalStyleSheetName = GetTitle();
    for (const wxString& entry : SiteVariables)
        if (GetToken(entry, 0, wxT('|')) == wxS("$PROJECT_CSS$"))
        {
            generator->m_globalStyleSheetName = GetToken(entry, 1, wxT('|'));
            break;
        }
    generator->m_siteVariables = SiteVariables;
    generator->m_jQueryUiTheme = page->GetjQueryUITheme();
    generator->m_theme = page->GetUsedTheme();
    if (page->m_enableRedirect)
    {
        CTessaraObject resolver;
        resolver.m_document = this;
        resolver.m_pageItem = page->m_pageItem;
        generator->m_redirectUrl = resolver.ResolveSmartLinks(page->m_redirectUrl);
        generator->m_redirectDelay = page->m_redirectDelay;
    }
    generator->m_pageEvents = page->m_events;
    SetupFormSettings(page, generator);
    SetOutputSettings(this, page, generator);

    const std::vector<CTessaraPage*> thisPage{page};
    const std::vector<CTessaraPage*> stylePages = GetStylePages(this, page);
    ChooseLinkStyles(this, thisPage, generator);
    ChooseNamedStyles(this, thisPage, generator, true, true);
    // Keyframe animations named by the pages or by the chosen styles, in the
    // application's order.
    StringSet styleAnimations;
    for (size_t i = 0; i < generator->m_styles.GetCount(); ++i)
        if (!generator->m_styles[i].AnimationName.empty())
            styleAnimations.insert(generator->m_styles[i].AnimationName);
    const CAnimationKeyFramesArray& animations = CAppContext::Get().GetAnimations();
    auto usesFeature = [](CTessaraPage* page, const wxString& name) { return page->UsesFeature(name); };
    for (size_t i = 0; i < animations.GetCount(); ++i)
        if (styleAnimations.count(animations[i].name) ||
            AnyPage(this, stylePages, animations[i].name, &CSiteGenerationScope::Answers::usesFeature, usesFeature))
            generator->m_keyFrames.Add(animations[i]);
    CollectIconLibraries(this, thisPage, generator);
    generator->m_breakpoints.Clear();
    for (size_t i = 0; i < page->m_breakpoints.GetCount(); ++i)
        generator->m_breakpoints.Add(page->m_breakpoints[i]);
    generator->m_breakpointsWhenLarger = page->m_activateWhenLarger;
    generator->m_jQueryVersion = page->m_jQueryVersion;
    generator->m_lightboxKind = page->m_lightboxScript;
    SetScriptFiles(thisPage, generator);
    wxArrayString fonts;
    page->GetFontNames(fonts);
    SortFonts(this, fonts, generator);
}

bool CTessaraDoc::SetupFormSettings(CTessaraPage* page, CHtmlGenerator* generator)
{
    // The form object does not carry its processor settings ("Web Storage",
    // "Enable Form Processor", "Error Page") yet; until it does no form has
    // the built-in processor.
    (void)page;
    (void)generator;
    return false;
}
