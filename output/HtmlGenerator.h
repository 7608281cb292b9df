// The page generator: a short-lived record of the settings of one page (filled
// by the document before use), the lists that the set-up prepares and the
// texts that collect HTML while one page is written.
//
// This is a first version. It keeps every setting that the document hands
// over, with its default, and writes a complete, valid page from the page's
// settings and each object's HTML, CSS, scripts and head HTML, in drawing
// order; objects that stand directly on the page are wrapped in positioned
// elements. The full page assembly (named-style CSS, breakpoint media
// queries, web fonts, the built-in site script, formatting, e-commerce
// handlers and the rest) is still to be written on top of these members.
#pragma once

#include "core/records/AnimationKeyFrames.h"
#include "core/records/BreakPoint.h"
#include "core/records/EventEx.h"
#include "core/records/HyperLinkStyle.h"
#include "core/records/Style.h"
#include "core/records/TessaraStyle.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/list.h>
#include <wx/object.h>
#include <wx/string.h>

class CTessaraDoc;
class CTessaraObject;
class CTessaraPageItem;
class CTessaraViewBase;
class CTheme;

// One object to be wrapped in a positioned element of the page.
class CHtmlObject : public wxObject
{
public:
    wxString m_html;
    wxRect m_rect;
    int m_textAlign = -1;
    int m_verticalAlign = -1;
    int m_widthMode = 0;
    bool m_hasWrapper = true;
    bool m_hasZIndex = true;
    bool m_hasBadge = false;
    int m_opacity = 100;
    bool m_visible = true;
    wxString m_id = wxS("ts_");
    wxString m_wrapperStyle;
    wxString m_wrapperAttributes;
    int m_marginTop = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    int m_marginLeft = 0;
    wxString m_tagName = wxS("div");
    wxString m_wrapperClass;
    int m_protection = 0;
    wxString m_protectionGroups;
    bool m_isSticky = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CHtmlObject);
};

// Tokens of the content placeholder of master frames inside grids.
extern const wxString ContentPlaceholderStart;       // "$CONTENTPLACEHOLDER_START$"
extern const wxString ContentPlaceholderEnd;         // "$CONTENTPLACEHOLDER_END$"
extern const wxString ContentPlaceholderInsertPoint; // "$CONTENTPLACEHOLDER_INSERTPOINT$"

class CHtmlGenerator : public wxObject
{
public:
    // The seven places of the page that custom code goes to, in the order in
    // which the document hands the texts over.
    enum CodePlace
    {
        CodeAfterBody = 0,
        CodeHead,
        CodeInsideBody,
        CodeBeforeBodyEnd,
        CodeStartOfPage,
        CodeEndOfPage,
        CodeInsideHtml,
        CodePlaceCount
    };

    CHtmlGenerator();
    ~CHtmlGenerator() override;

    CHtmlGenerator(const CHtmlGenerator&) = delete;
    CHtmlGenerator& operator=(const CHtmlGenerator&) = delete;

    // The complete text of one page: the objects of the list in list order,
    // the page settings of the generator. With an output folder the objects
    // write their files there (unless m_writeCompanionFiles is off); a file
    // that cannot be written is noted in m_errors.
    wxString GeneratePage(CTessaraPageItem* pageItem, wxList& objects, const wxString& outputFolder);

    // Generates the page and writes it to `path` (folders created) with its
    // companion files. With `inContainer` the text between the content
    // placeholder's start and end tokens moves to its insert point. No
    // placeholder token stays in the written page. False, with the reason in
    // m_errors and the log, when the page or one of its files could not be
    // written; an existing page file is replaced only by a complete new one.
    bool WritePage(CTessaraPageItem* pageItem, wxList& objects, const wxString& path, int fileScope, bool inContainer);

    // Records one object to be wrapped.
    void AddHtmlObject(CTessaraObject* object, const wxString& html, const wxRect& rect, bool wrap, bool visible,
                       const wxString& wrapperStyle, const wxString& wrapperAttributes, const wxString& wrapperClass);
    // Wraps every record in list order, appends it to m_objectsHtml and
    // returns the whole of m_objectsHtml.
    wxString GetObjectsHtml();

    // The process-wide z-index counter: reset to 0 for every page.
    static void ResetZIndex();

    // Every "<?php" ... "?>" block removed.
    static wxString RemovePhpCode(const wxString& text);
    // Moves the text between the first start and end tokens to the first
    // insert point (when all three are there and start comes before end),
    // then removes every remaining token.
    static wxString MoveContentPlaceholder(const wxString& text);
    // Removes every content placeholder token.
    static wxString RemoveContentPlaceholderTokens(const wxString& text);

    // Drops repeated icon libraries, keeping the first of each.
    void ResolveIconLibraries();
    // Completes the site script list from the page usage flags.
    void FinalizeScriptFiles();
    // The value of a site variable ("name|value"); empty without it.
    wxString GetSiteVariable(const wxString& name) const;

    // -----------------------------------------------------------------------
    // Work lists of one generation.

    wxList m_htmlObjects; // CHtmlObject, owned
    wxString m_objectsHtml;
    wxString m_extraHtml;
    wxString m_outsideHtml;
    // 0 all files, 1 HTML files only, 2 files of modified objects only, 4
    // filtered files.
    int m_outputMode = 0;

    // -----------------------------------------------------------------------
    // Page and site settings.

    wxString m_title;
    CTessaraStyle m_pageStyle;
    wxString m_favIcons;
    wxString m_appleTouchIcons;
    wxString m_preloaderImage;
    wxColour m_preloaderOverlay = *wxWHITE;
    int m_preloaderAlpha = 255;
    bool m_writeBom = false;
    // Preview with "Remove PHP code during preview.": PHP blocks removed.
    bool m_previewAsHtml = false;
    bool m_externalStyleSheet = false;
    int m_jQueryVersion = 1;
    bool m_flowLayout = false;
    wxString m_globalStyleSheetName;
    bool m_externalGlobalStyleSheet = false;
    bool m_externalJavaScript = false;
    bool m_optimizeInlineStyles = false;
    bool m_useCss3Gradients = false;
    bool m_keepInlineStylesResponsive = false;
    bool m_scriptsAtEnd = false;
    bool m_styleSheetsAtEnd = false;
    bool m_html5SemanticTags = false;
    bool m_loadScriptsAsync = false;
    bool m_disableMediaQueries = false;
    bool m_disableCustomCode = false;
    int m_darkSchemeMode = 0;
    int m_cacheBustValue = -1;
    bool m_hideWithDisplayNone = false;
    int m_htmlFormatting = 0;
    int m_cssFormatting = 0;
    int m_jsFormatting = 0;
    int m_documentType = 0;
    int m_direction = 0;
    bool m_numberZIndex = true;
    wxString m_bodyClass;
    wxColour m_linkColorVisited = wxColour(128, 0, 128);
    wxColour m_linkColorActive = wxColour(255, 0, 0);
    wxColour m_linkColor = wxColour(0, 0, 255);
    wxColour m_linkColorHover = wxColour(0, 0, 255);
    wxColour m_textColor = *wxBLACK;
    int m_underlineMode = 1;
    wxString m_fontName = wxS("Arial");
    int m_fontSize = 10;
    wxString m_lineHeight;

    // Meta texts.
    wxString m_author;
    wxString m_description;
    wxString m_keywords;
    wxString m_generator;
    wxString m_categories;
    wxString m_userDefinedMeta;

    // Social texts.
    wxString m_ogTitle;
    wxString m_ogDescription;
    wxString m_ogImage;
    wxString m_ogType;
    wxString m_ogUrl;
    wxString m_appId;
    wxString m_ogReserved;
    int m_twitterCardType = 0;
    wxString m_twitterTitle;
    wxString m_twitterDescription;
    wxString m_twitterSite;
    wxString m_twitterCreator;
    wxString m_twitterImage;
    wxString m_twitterImageAlt;
    wxString m_twitterPlayer;
    wxString m_twitterPlayerWidth;
    wxString m_twitterPlayerHeight;

    // Custom code, indexed by CodePlace.
    wxString m_customCode[CodePlaceCount];

    bool m_centerInBrowser = false;
    bool m_fullHeight = false;
    bool m_fullPageSize = false;
    int m_pageWidth = 994;
    int m_pageHeight = 768;
    wxString m_charset;
    wxString m_language;
    int m_robots = 0;
    int m_revisitAfter = 0;
    wxString m_expiresAfter;
    wxString m_canonicalUrl;
    wxArrayString m_hreflangs;
    int m_overflowX = 0;
    int m_overflowY = 0;

    // Owned copies of the site records the page uses.
    CStyleArray m_styles;
    CHyperLinkStyleArray m_linkStyles;
    CEventExArray m_pageEvents;
    CAnimationKeyFramesArray m_keyFrames;

    wxArrayString m_scriptFiles;
    wxString m_jQueryUiTheme;
    // The page's theme record (owned by the application); null without one.
    CTheme* m_theme = nullptr;
    wxArrayString m_fontFaceEntries;
    wxArrayString m_fontNames;
    wxArrayString m_googleFonts;
    wxArrayString m_fontFaceFonts;
    wxArrayString m_fontExtraNames;
    wxArrayString m_iconLibraries;
    wxArrayString m_siteVariables;
    wxArrayString m_scrollRevealIds;
    wxArrayString m_invertedIds;

    // Page usage flags.
    bool m_usesPopupWindow = false;
    bool m_usesLightbox = false;
    bool m_usesScrollReveal = false;
    bool m_usesScrollSpy = false;
    bool m_usesMouseTracking = false;
    bool m_usesTilt = false;
    bool m_usesShowHideActions = false;
    bool m_usesMoveAction = false;
    bool m_usesSetImageAction = false;
    bool m_usesMediaPlayAction = false;
    bool m_usesMediaPauseAction = false;
    bool m_usesMediaStopAction = false;
    bool m_usesSetClassAction = false;
    bool m_usesEffectActions = false;
    bool m_usesAnimateAction = false;
    bool m_usesRotateAction = false;
    bool m_usesToggleAction = false;
    bool m_usesToggleClassAction = false;
    bool m_usesDarkSchemeToggle = false;
    bool m_usesVideoBackground = false;
    bool m_usesEcwid = false;
    bool m_usesGumroad = false;
    bool m_usesPaddle = false;
    bool m_usesSnipcart = false;
    bool m_usesStripe = false;
    bool m_usesVibracartPro = false;
    bool m_usesVibracartProMini = false;
    bool m_usesWebMoney = false;
    bool m_usesPayPal = false;
    bool m_hasPayPalCart = false;
    bool m_hasCartButtons = false;
    bool m_usesPayPalSdk = false;
    bool m_usesWebStorage = false;
    // A page flag handed over as is.
    bool m_extraPageFlag = false;

    int m_fontAwesomeVersion = -1;
    bool m_captchaCheck = false;
    wxString m_captchaErrorPage;
    wxString m_formErrorPage;
    wxString m_redirectUrl;
    int m_redirectDelay = 0;
    wxString m_pageBaseName;
    bool m_breakpointsWhenLarger = false;
    bool m_writeViewport = false;
    CBreakPointArray m_breakpoints;
    wxString m_lightboxKind = wxS("magnificpopup");

    // Off: neither the page's own companion files nor the objects' files are
    // written.
    bool m_writeCompanionFiles = true;

    CTessaraDoc* m_document = nullptr;
    CTessaraViewBase* m_view = nullptr;

    // What went wrong during the last generation or write.
    wxArrayString m_errors;

private:
    wxString GetDocumentStart() const;
    wxString GetHeadHtml(const wxString& headHtml) const;
    wxString GetPageStyleBlock() const;
    void ClearHtmlObjects();

    wxDECLARE_DYNAMIC_CLASS(CHtmlGenerator);

    // --- added by LEAF2: Google fonts hosted with the site, icon-library web fonts
public:
    // Fetches the font service's CSS at `address` (https only) for the family
    // ("+" for blanks), keeps it in the cache folder "downloads" of the user
    // data folder, saves the WOFF (or, with woff2, the WOFF2) fonts it names
    // there under names made from the family, weight and style, and adds or
    // updates the family's web-font entries. Failures leave fewer entries.
    void DownloadGoogleFont(const wxString& family, const wxString& address, bool woff2);
    // Appends one web-font entry per library of m_iconLibraries other than
    // "Font Awesome", with the font files found in the library's folder.
    void AddIconLibraryFonts();
    // The font service host: setting "GoogleFontsHost" ("host" or
    // "host:port"), "fonts.googleapis.com" when unset or malformed.
    static wxString GetGoogleFontsHost();
    // "https://" + GetGoogleFontsHost() + "/css".
    static wxString GetGoogleFontsCssAddress();
    // PEM file of the authorities trusted for font downloads; empty: the
    // system's.
    wxString m_googleFontsCaFile;
    // --- end LEAF2

    // --- added by LEAF1: page bytes that always match the declared charset
public:
    // The page text as bytes of `charset` (UTF-8 when empty). When the
    // charset is unknown or cannot hold every character of the text, the
    // bytes are UTF-8 instead and the head's declarations of that charset
    // ("charset=...") are changed to say UTF-8, so the bytes never contradict
    // the declaration. `usedCharset` receives the charset of the bytes.
    static wxCharBuffer EncodePageText(const wxString& text, const wxString& charset, wxString& usedCharset);
    // --- end LEAF1
};

// --- added by LEAF1: output sub-folders and generated text files
// The sub-folder of the output folder that a file goes into by its type
// (the publish-folder setting of its extension; "x.css", "x.js" and "x.ttf"
// stand for style sheets, scripts and fonts), possibly empty. A setting that
// would lead outside the output folder gives an empty sub-folder. With a
// non-empty output folder the folder output/sub is created when missing;
// with an empty one nothing is created and the result is the same.
wxString PrepareOutputSubfolder(const wxString& outputFolder, const wxString& fileName);
// --- end LEAF1
