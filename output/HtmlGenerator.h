// The page generator: a short-lived record of the settings of one page (filled
// by the document before use), the lists that the set-up prepares and the
// texts that collect HTML while one page is written.
//
// GeneratePage writes the sections of a page in one fixed order: the object
// pass (HtmlGeneratorObjects.cpp), the PHP prologue, the document head, the
// page style block, the style-sheet links with the page's object CSS, the
// reduced-motion and dark-theme CSS, the script section, the body
// (HtmlGeneratorBody.cpp) and the finishing. The wrapper of the recorded
// objects and the move of inline styles into rules live in
// HtmlGeneratorWrapper.cpp; each further section lives in a file of its own.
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
#include <wx/hashmap.h>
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
    // The object's name; its element identifier is "ts_" followed by it.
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

    // The complete text of one page, its sections in their fixed order. The
    // object list is the page's objects in output order; a master page's
    // footer may be appended for the pass and is taken out again before it
    // ends. With an output folder the objects write their files there
    // (unless m_writeCompanionFiles is off); a file that cannot be written
    // is noted in m_errors.
    wxString GeneratePage(CTessaraPageItem* pageItem, wxList& objects, const wxString& outputFolder);

    // Generates the page and writes it to `path` (folders created) with its
    // companion files. With `inContainer` the text between the content
    // placeholder's start and end tokens moves to its insert point. No
    // placeholder token stays in the written page. False, with the reason in
    // m_errors and the log, when the page or one of its files could not be
    // written; an existing page file is replaced only by a complete new one.
    bool WritePage(CTessaraPageItem* pageItem, wxList& objects, const wxString& path, int fileScope, bool inContainer);

    // Records one object to be wrapped. A badge of the object is appended to
    // a wrapped object's HTML. An object whose record cannot be built gets
    // none; the generation goes on.
    void AddHtmlObject(CTessaraObject* object, const wxString& html, const wxRect& rect, bool wrap, bool visible,
                       const wxString& wrapperStyle, const wxString& wrapperAttributes, const wxString& wrapperClass);
    // Wraps every record in list order, appends it to m_objectsHtml and
    // returns the whole of m_objectsHtml. Each record draws one number from
    // the z-index counter.
    wxString GetObjectsHtml();

    // The wrapped HTML of a container's children, each placed at its
    // rectangle moved by `offset`. In children mode every child that is not
    // linked to a sibling is recorded; otherwise (the objects of another
    // page) only objects outside containers and without a linked object.
    // Without `includeFooters` page footers are left out.
    wxString GetChildObjectsHtml(CTessaraPageItem* pageItem, wxList& children, const wxPoint& offset, bool childrenMode,
                                 bool includeFooters);

    // Element identifier -> the declarations of its former style attribute.
    using InlineStyleMap = wxStringToStringHashMap;
    // Moves the style attributes of the tags of `html` into `styles`: a tag
    // with an id attribute (not data-id or the like) gives its own id, when
    // it can stand in a "#id" rule; with m_optimizeInlineStyles a
    // tag without one gets "ts_uid" + `number` (which then advances). The
    // contents of script and style elements, comments and PHP code inside
    // tags are left as they are. Returns the rewritten HTML.
    wxString ExtractInlineStyles(const wxString& html, InlineStyleMap& styles, int& number);
    // The rules of a style map: "#id" and one declaration per line. A value
    // keeps every colon after the property's own (addresses, times).
    static wxString GetInlineStyleRules(const InlineStyleMap& styles);

    // The process-wide z-index counter: reset to 0 for every page.
    static void ResetZIndex();
    // The counter's value, then the counter advances by one.
    static unsigned int TakeZIndex();
    // Every "$Z_INDEX$" of the text replaced by its own number from the
    // counter, in text order.
    static void NumberZIndexPlaceholders(wxString& text);

    // The page text with the body appended: from "</head>" to the end of
    // the document (HtmlGeneratorBody.cpp).
    void AppendBody(wxString& page);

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
    // Collections of the object pass, emptied when a page generation starts,
    // and the texts the later sections share.

    // The page the generator writes and the output folder of the running
    // generation (empty when no files are written).
    CTessaraPageItem* m_pageItem = nullptr;
    wxString m_outputFolder;
    // Publish sub-folders of style sheets and scripts (empty: the output
    // folder itself).
    wxString m_cssFolder;
    wxString m_jsFolder;
    wxString m_headHtml;
    wxString m_phpHeader;
    bool m_usesProtectedContent = false;
    bool m_usesGradientRotate = false;
    bool m_usesGradientPulse = false;
    bool m_usesGradientFlash = false;
    bool m_usesGradientHeartbeat = false;
    bool m_usesGradientVanish = false;
    wxString m_eventHandlers;
    wxString m_pageScriptList;
    wxString m_headExtraHtml;
    wxString m_readyScript;
    wxString m_pageScript;
    wxString m_responsiveVideoScript;
    wxArrayString m_fixedBackgroundSelectors;
    bool m_usesUniversalParallax = false;
    bool m_skrollrWritten = false;
    wxArrayString m_youTubePlayerIds;
    wxString m_youTubeFunctions;
    wxString m_youTubePlayers;
    wxString m_objectCss;
    bool m_masterFooterBorrowed = false;
    // The page's breakpoint media queries, built after the object pass.
    wxString m_breakpointCss;
    // The script element of the page's own script file, set by the body when
    // the page's inline scripts go to that file; empty otherwise.
    wxString m_externalScriptTag;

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
    void ClearHtmlObjects();
    // Empties the collections of the object pass.
    void ResetPassCollections();
    // The object pass over the page's objects (HtmlGeneratorObjects.cpp).
    void RunObjectPass(CTessaraPageItem* pageItem, wxList& objects, const wxString& outputFolder);
    // One object's rectangle as the page writer places it.
    static wxRect GetOutputRect(CTessaraObject* object);
    // The object's HTML; a container is handed the list its children are in.
    wxString GetObjectHtml(CTessaraObject* object, const wxList& objects);
    void AppendSkrollrStartup(CTessaraPageItem* pageItem);
    bool PlaceSpecialObject(CTessaraObject* object, wxString& html, wxList& objects);
    void AppendYouTubePlayer(CTessaraObject* object);
    void CollectScrollRevealIds(CTessaraObject* object);
    void CopyLightboxLibrary(const wxString& outputFolder);
    void CopyStylePictures(const wxString& outputFolder);
    // Wraps one record (absolute or flow layout) with its protection.
    wxString WrapHtmlObject(CHtmlObject* record, unsigned int zIndex);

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

    // --- added by GEN2: the generator's CSS (named styles, page backgrounds,
    // page style block, breakpoint media queries, reduced-motion and
    // dark-theme rules, the global style block)
public:
    // What GetMediaQueriesCss writes per breakpoint: the container, page
    // background and objects' rules, or the named styles' responsive variants.
    enum MediaQueriesMode
    {
        MediaQueriesPage = 0,
        MediaQueriesNamedStyles = 1
    };

    // What the object pass found that the page style block writes.
    struct PageStyleFacts
    {
        // The objects' head-extra HTML, written right after the block.
        wxString headExtraHtml;
        // "#id" of every object whose background is fixed, parallax or cover.
        wxArrayString fixedBackgroundSelectors;
        // Kinds of animated gradient shadows on the page.
        bool usesGradientRotate = false;
        bool usesGradientPulse = false;
        bool usesGradientFlash = false;
        bool usesGradientHeartbeat = false;
        bool usesGradientVanish = false;
    };

    // Appends the whole rule of one named style (or responsive variant) to
    // `output`, every selector of its list preceded by `prefix` ("" or
    // ".darktheme "). Only this rule's own lengths are shortened (" 0px" to
    // " 0" where it is a whole value); text written before is not touched.
    void AppendStyleCss(const CStyle& style, wxString& output, const wxString& prefix);
    // The background declarations of the page's body rule (or a
    // breakpoint's) for the layout size `width` x `height`. With an output
    // folder the background picture is copied and a gradient picture drawn
    // there; a file that cannot be written is added to m_errors by name and
    // the CSS stays the same.
    wxString GetPageBackgroundCss(const CTessaraStyle& style, const wxString& outputFolder, int width, int height);

    // Appends the page style block (one style element, then the head-extra
    // HTML) to `page`. The page item gives the page's own settings
    // (scrollbars, background fix); it may be null.
    void AppendPageStyleBlock(wxString& page, CTessaraPageItem* pageItem, const wxString& outputFolder,
                              const PageStyleFacts& facts);
    // The @media blocks of the page's breakpoints, widest first; empty
    // without breakpoints. The named-style mode ignores the objects and the
    // output folder.
    wxString GetMediaQueriesCss(int mode, CTessaraPageItem* pageItem, wxList& objects, const wxString& outputFolder);

    // Closes the page's object CSS: appends the reduced-motion queries and
    // the page's dark-theme rules to `objectCss`, writes "style =" as
    // "style=" in m_objectsHtml and appends `objectCss`, when not empty, to
    // `page` as a style element of its own.
    void AppendObjectStyleBlock(wxString& page, CTessaraPageItem* pageItem, wxString& objectCss);
    // The reduced-motion queries and dark-theme rules alone (the first part
    // of AppendObjectStyleBlock).
    wxString GetMotionAndDarkThemeCss(CTessaraPageItem* pageItem) const;
    // The rules of m_styles with their dark-theme copies and, unless media
    // queries are disabled, their responsive variants per breakpoint.
    wxString GetNamedStylesCss(CTessaraPageItem* pageItem);

    // The site-wide style block: @font-face rules of m_fontFaceEntries,
    // m_keyFrames, the hyperlink styles and the named styles; from
    // the opening style tag to "</style>", never empty.
    wxString GetGlobalStyleBlock(CTessaraPageItem* pageItem);
    // --- end GEN2

    // --- added by GEN4: PHP prologue, page finishing, page writing, web
    // assets, the site script, the lightbox function and the shop handlers
public:
    // Appends the PHP prologue to `page` (which is empty then): the captcha
    // check when m_captchaCheck is set, the start-of-page custom code, the
    // objects' PHP (m_phpHeader) with the shared form functions filled in
    // once each, and the session start. Adjacent PHP blocks of the
    // start-of-page code and of m_phpHeader are joined (both are changed).
    void AppendPhpPrologue(wxString& page);
    // m_phpHeader-style object PHP with each shared-function placeholder
    // ("$PHPMAILER$", "$VALIDATE_EMAIL$", "$REPLACE_VARIABLES$",
    // "$ADDCOLUMN_IFNOTEXISTS$") replaced by its code at its first place and
    // removed elsewhere. A function whose code cannot be read is noted in
    // m_errors.
    wxString ResolvePhpPlaceholders(const wxString& phpHeader);
    // The page text parsed and written back as XHTML, with the parser's
    // "<php>" / "</php>" turned back into "<?php" / "?>".
    static wxString ConvertToXhtml(const wxString& text);

    // The finishing steps of a page text, in place: re-formatting by
    // m_htmlFormatting, type attributes and adjacent style blocks by
    // m_documentType, the renaming of weight-variant font families
    // (`fontRenameList`: "name|family|weight"), the site variables and, with
    // a page item, the page and date variables. `externalScriptTag` is the
    // script element of the page's own script file (empty without one).
    void FinishPage(wxString& page, CTessaraPageItem* pageItem, const wxString& externalScriptTag,
                    const wxArrayString& fontRenameList);
    // The text without its style elements; the elements, tags included, are
    // appended to `blocks` in their order. An unclosed "<style" stays.
    static wxString ExtractStyleBlocks(const wxString& text, wxString& blocks);

    // Moves the master page to the front, the page header to the front, the
    // background slide show and the page footer (or footer grid) to the end.
    static void ReorderObjects(wxList& objects);
    // The full path of the shipped file of a built-in web asset (by its
    // written name, e.g. "jquery-3.7.1.min.js"); empty when the name is no
    // built-in asset. The file itself may be missing from an incomplete
    // installation.
    static wxString GetBuiltInAssetPath(const wxString& name);
    // The name a "jquery-1.12.4.min.js" entry is written under for
    // m_jQueryVersion; other names unchanged.
    wxString GetAssetOutputName(const wxString& name) const;
    // The folder of the program's own minified scripts ("cvl13.min.js",
    // "ts.*.min.js"): beside the executable in the build tree, in the
    // resources folder when installed. Tests and tools may set it.
    static wxString GetOwnScriptsFolder();
    static void SetOwnScriptsFolder(const wxString& folder);

    // The text of the site script "cvl13.min.js"; empty (with the reason in
    // m_errors and the log) when it cannot be read.
    wxString GetSiteScript();
    // The body of `displaylightbox(url, options)` for m_lightboxKind, which
    // is turned to lower case first.
    wxString GetLightboxFunctionBody();
    // The e-commerce click handlers of the document-ready block, for the
    // platforms the page uses (empty when it uses none). The e-commerce
    // settings text is read from the document.
    wxString GetEcommerceClickHandlers() const;
    // The same for a given settings text ("|"-separated fields).
    wxString GetEcommerceClickHandlers(const wxString& ecommerceSettings) const;
    // The hosts of the payment endpoints that pages and the checkout script
    // call.
    static wxString GetPayPalHost();
    static wxString GetWebMoneyHost();
    static wxString GetStripeApiHost();
    // --- end GEN4

    // --- added by GEN3: document head, style-sheet links and web fonts, script section
public:
    // Appends the document type, the html and head elements and the head's
    // meta, social-card, canonical, alternate-language and icon tags to
    // `page`. With an output folder (m_outputFolder) the icons, the social
    // images and the preloader picture are copied there; a file that cannot
    // be written is added to m_errors with its name.
    void AppendDocumentHead(wxString& page);
    // A text as an attribute value in double quotes, written as typed except
    // that a double quote becomes "&quot;".
    static wxString QuoteAttribute(const wxString& text);
    // The file of the page's preloader picture: its name with ".gif" (a name
    // that already ends in ".gif" keeps it as it is).
    wxString GetPreloaderFileName() const;

private:
    // Copies a file into the output folder's sub-folder (empty: the output
    // folder itself), replacing an older copy. False, with an entry in
    // m_errors when the copy could not be written, or without one when there
    // is no output folder or no source file.
    bool CopyOutputFile(const wxString& source, const wxString& subFolder, const wxString& fileName);
    // The address of a social image (copied to the output folder when it is
    // a local file): an http(s) address unchanged, else the site address of
    // the Open Graph URL, the page's folder, the image sub-folder and the
    // file name.
    wxString GetSharedImageUrl(const wxString& image);

public:
    // Appends the style-sheet links and web fonts to `page`: the jQuery UI
    // theme, the style sheets of m_scriptFiles, Font Awesome (its files
    // copied to "fontawesome"), the icon libraries of m_iconLibraries as
    // web-font entries, the Google fonts of m_fontNames (linked, or
    // downloaded with the setting LocalGoogleFonts), the global style block
    // (inline, or linked and written as a file with
    // m_externalGlobalStyleSheet), the page's own style sheet and the shop
    // style sheets. Then prepares the body texts: z-index placeholders of
    // m_outsideHtml, m_objectsHtml (the wrapped objects) and m_extraHtml are
    // numbered, inline styles become rules of m_objectCss when asked, and
    // m_breakpointCss is appended to m_objectCss. Fills m_fontRenameList.
    void AppendStyleSheetLinks(wxString& page);
    // Appends the script section that ends the head: the script files (with
    // jQuery and the libraries the page's features need added to
    // m_scriptFiles), the YouTube player code, m_headHtml, the site script
    // (written to the output folder), the lightbox function, the
    // DOMContentLoaded and document-ready blocks and the head custom code.
    void AppendScriptSection(wxString& page);
    // Tidies a page's script list: the cookie script for the dark-scheme
    // toggle, the Bootstrap bundle for scroll spy, no separate jQuery UI
    // effects beside jQuery UI.
    static void FinalizeScriptFiles(wxArrayString& scriptFiles, bool usesDarkSchemeToggle);
    // The family of a font name (" Italic" and the weight words removed, in
    // place) and the weight its words imply ("400" without one) in `weight`,
    // which the caller passes empty.
    static void GetFontWeight(wxString& name, wxString& weight);
    // The word of a numeric weight ("700" gives "Bold"); empty for 400 and
    // for a weight that has no word.
    static wxString GetFontWeightWord(const wxString& weight);
    // The value of the site variable of that name (letter case ignored);
    // `defaultValue` without a document or without such a variable.
    wxString GetSiteVariable(const wxString& name, const wxString& defaultValue) const;
    // Rewrites the font-family declarations of the weight variant `name` to
    // `family` with `weight`, in the spaced ("font-family: ...;" lines) and
    // the compact form, with and without a "font-weight: normal"; some forms
    // are rewritten in `pageText`, the others in `sheetText`. Passing the same
    // text twice rewrites every form in it.
    static void RewriteFontFamily(wxString& pageText, wxString& sheetText, const wxString& name, const wxString& family,
                                  const wxString& weight);
    // "name|family|weight" for every weight-variant font name linked from
    // the font service, for the finishing of the page.
    wxArrayString m_fontRenameList;

private:
    void AppendGoogleFontLinks(wxString& page);
    void CopyFontAwesomeFiles();
    void PlaceGlobalStyleBlock(wxString& page, const wxString& cssPrefix);
    void PrepareBodyTexts();
    // Whether a page feature needs the site script (and jQuery).
    bool NeedsSiteScript() const;
    void WriteSiteScriptFile();
    // --- end GEN3
};

// --- added by GEN3: lifting script elements out of generated HTML
// The text without its script elements, which are appended to `moved` in
// their order, each with the line end after its closing tag. Elements with
// "application/ld+json" stay; without `allScripts` so do elements with a
// source and no body. An element runs to the first "</script>" after it, so
// no HTML between two elements is ever moved. An unclosed "<script" and the
// rest after it stay.
wxString ExtractScriptBlocks(const wxString& text, wxString& moved, bool allScripts);
// --- end GEN3

// --- added by LEAF1: output sub-folders and generated text files
// The sub-folder of the output folder that a file goes into by its type
// (the publish-folder setting of its extension; "x.css", "x.js" and "x.ttf"
// stand for style sheets, scripts and fonts), possibly empty. A setting that
// would lead outside the output folder gives an empty sub-folder. With a
// non-empty output folder the folder output/sub is created when missing;
// with an empty one nothing is created and the result is the same.
wxString PrepareOutputSubfolder(const wxString& outputFolder, const wxString& fileName);
// --- end LEAF1
