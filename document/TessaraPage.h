// One page of a site: its settings, its page objects in drawing order, its
// ruler guides, its page events and its responsive breakpoints. The page is
// held by a page item of the document's pages tree; the page and its objects
// know their item and document. Every page keeps its own snapshot undo
// history (CUndo) and always shows one layout: the default layout or one of
// its breakpoints.
#pragma once

#include "core/records/BreakPoint.h"
#include "core/records/EventEx.h"
#include "core/records/GuideLine.h"
#include "core/records/TessaraStyle.h"
#include "document/Undo.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/list.h>
#include <wx/object.h>
#include <wx/string.h>

class CCssParser;
class CTheme; // added by GEN
class CTessaraDoc;
class CTessaraObject;
class CTessaraPageItem;
class wxSerialize;
class wxPGProperty;             // added by PAGEPROPS
class wxPropertyGridInterface; // added by PAGEPROPS
class CTessaraViewBase;        // added by PAGEPROPS

class CTessaraPage : public wxObject, public CUndo
{
public:
    enum
    {
        // The version of the page record this program writes.
        RecordVersion = 1310,
        // Width and height never exceed this after a record was read.
        MaxPageSize = 32767
    };

    CTessaraPage();
    ~CTessaraPage() override;

    CTessaraPage(const CTessaraPage&) = delete;
    CTessaraPage& operator=(const CTessaraPage&) = delete;

    // Stamps the modification time and records an undo snapshot; every edit
    // of the page ends with it. Without an archive document the page's
    // document becomes it first.
    virtual void SaveUndoState();

    // The page's own files, in this order: the background image and the
    // Open Graph image (each when set), the favicon files, the Apple touch
    // icons. GetFile gives "" out of range; SetFile rebuilds the "|" list
    // that the entry came from.
    virtual int GetFileCount();
    virtual wxString GetFile(int index);
    virtual void SetFile(int index, const wxString& path);

    // Reads or writes the page record; reading appends to the page, so the
    // caller empties it first. True while the archive stays sound. Reading
    // fails (false) on an object class that the program does not know.
    bool Serialize(wxSerialize& archive) override;
    // The page's file pass of a template archive: the background image,
    // then each object's files, in the archive's direction.
    void SerializeFiles(wxSerialize& archive);

    // Deletes the objects, guides, events and breakpoints; settings, the
    // default-layout record, the active breakpoint and the undo lists stay.
    void DeleteContents() override;
    virtual void EmptyHook() {}
    // Does what SaveUndoState does.
    void Checkpoint() override;

    // Copies another page's settings, objects (except "built with" badges),
    // guides, events and breakpoints into this page; see the .cpp for what
    // is left out. A page copied onto itself is unchanged.
    CTessaraPage& CopyFrom(const CTessaraPage& other);

    // The width at which the page is laid out: the document's mobile-view
    // width while Mobile View is on, else the page's width.
    int GetLayoutWidth() const;

    // The colour behind the page's objects: the master page's (type 1, when
    // its background mode is not 0), else the Class style's, else the page's
    // own (inverted while the dark scheme shows and the page asks for it).
    // Master pages that refer to each other in a circle stop at the first
    // page met twice.
    wxColour GetBackgroundColour() const;

    // The page's modified-since-publish flag.
    void SetModified(bool modified) { m_pagePublishFlag = modified; }
    bool IsModified() const { return m_pagePublishFlag; }

    // Carries an object's new ID into the page's events that target it and
    // into every object of the page. IDs are compared exactly.
    void RenameReferences(const wxString& oldName, const wxString& newName);

    size_t GetObjectCount() const { return m_objects.GetCount(); }
    // Object i in drawing order; walks the list, so loops over all objects
    // use m_objects' nodes instead.
    CTessaraObject* GetObject(size_t index) const;

    // -----------------------------------------------------------------------
    // Breakpoint switching.

    // Makes layout `index` the active one (-1 the default layout). Nothing
    // happens when it is the active one or not below the number of
    // breakpoints. refreshBackground: the current view reloads the page
    // background image afterwards. allowScaling false: ScaleNewObjects
    // counts as off for this call. skipStoreDefault: leaving the default
    // layout does not store it again.
    void SelectBreakpoint(int index, bool refreshBackground, bool allowScaling, bool skipStoreDefault);
    // The active breakpoint's device width (its orientation written out), or
    // -1 in the default layout (orientation untouched).
    int GetActiveBreakpointWidth(int& orientation) const;
    // The first breakpoint with that device width and orientation, or -1.
    int FindBreakpoint(int deviceWidth, int orientation) const;
    // Places an object that has no stored rectangle in the layout of page
    // width `width` by scaling it from the nearest layout that has one;
    // true when it changed the object.
    bool ScaleNewObject(CTessaraObject* object, int width, bool useDefault);
    // The layout to scale the object from: the narrowest wider breakpoint
    // with a stored rectangle for it, else the widest narrower one, else
    // (with useDefault) the default layout when it has one; null otherwise.
    CBreakPoint* FindScaleSource(int objectId, int width, bool useDefault);

    // -----------------------------------------------------------------------
    // Members. Links to the rest of the system (not owned, not stored).
    CTessaraPageItem* m_pageItem = nullptr;
    CTessaraDoc* m_document = nullptr;
    // The parsed jQuery UI style sheet of the theme (owned), made on first
    // use; dropped when the theme changes and after a record was read.
    CCssParser* m_themeCache = nullptr;

    // General settings.
    wxString m_title;
    wxString m_menuName;
    wxString m_fileExtension = wxS("html");
    wxString m_characterSet = wxS("UTF-8");
    wxString m_pageLanguage;
    // 0 left-to-right, 1 right-to-left.
    int m_direction = 0;
    // 0 none, 1 HTML 4.01 Transitional, 2 XHTML 1.0 Transitional, 3 HTML 5.
    int m_documentType = 3;
    bool m_centerInBrowser = false;
    bool m_use100Percent = false;
    // Follows m_use100Percent whenever that property changes; stored.
    bool m_fullSizeCompanion = false;
    bool m_includeBom = false;

    // Size.
    int m_width = 994;
    int m_height = 768;
    bool m_autoPageSize = false;

    // Background (state 0 of the style: colour, image, mode 0 solid 1 image
    // 2 gradient 3 transparent, repeat, alignments, size, gradient colour
    // and style), class and theme.
    CTessaraStyle m_style;
    wxString m_class;
    wxString m_theme = wxS("bootstrap");
    bool m_useTheme = false;
    bool m_invertBackgroundInDark = false;

    // Hyperlink colours; underline 0 never, 1 always, 2 hover only.
    wxColour m_linkColor = wxColour(0, 0, 255);
    wxColour m_linkColorVisited = wxColour(128, 0, 128);
    wxColour m_linkColorActive = wxColour(255, 0, 0);
    wxColour m_linkColorHover = wxColour(0, 0, 255);
    int m_underlineMode = 1;

    // Defaults for new objects.
    wxString m_fontFamily = wxS("Arial");
    int m_fontSize = 10;
    wxString m_lineHeight = wxS("1.1875");
    wxColour m_textColor = wxColour(0, 0, 0);

    // Meta data and search engines.
    wxString m_author;
    wxString m_description;
    wxString m_keywords;
    wxString m_generator;
    wxString m_categories;
    wxString m_userDefinedMeta;
    wxString m_canonicalUrl;
    int m_robots = 0;
    int m_revisitAfter = 0;
    wxString m_expiresAfter;
    wxArrayString m_hreflang;
    bool m_excludeFromPublish = false;
    bool m_excludeFromSearchIndex = false;
    bool m_excludeFromSitemap = false;
    // Index into "1.0" ... "0.1", "0" (5 gives "0.5").
    int m_sitemapPriority = 5;
    // Index into "always" ... "never" (4 gives "monthly").
    int m_sitemapChangeFrequency = 4;
    // Up to three paths joined by "|": 16x16, 32x32 and 64x64 icons.
    wxString m_favoritesIcon;
    // Paths joined by "|".
    wxString m_appleTouchIcons;

    // Open Graph and social card.
    wxString m_ogTitle;
    wxString m_appId;
    wxString m_ogImage;
    wxString m_ogDescription;
    wxString m_ogType;
    wxString m_ogUrl;
    // Stored and copied; the generator writes nothing from it.
    wxString m_ogReserved;
    // 0 none, 1 summary, 2 summary with large image, 3 player.
    int m_twitterCardType = 0;
    wxString m_twitterTitle;
    wxString m_twitterDescription;
    wxString m_twitterCreator;
    wxString m_twitterSite;
    wxString m_twitterImageAlt;
    wxString m_twitterPlayerWidth;
    wxString m_twitterPlayerHeight;
    wxString m_twitterPlayer;
    wxString m_twitterImage;

    // Redirect and master page.
    bool m_enableRedirect = false;
    int m_redirectDelay = 0;
    wxString m_redirectUrl;
    bool m_enableMasterPage = false;
    // A "smartlink://page%05d" reference.
    wxString m_masterPage;
    // 0 master frame (needs a content placeholder), 1 master page.
    int m_masterPageType = 0;

    // Scripts and output.
    int m_jQueryVersion = 3;
    wxString m_lightboxScript = wxS("magnificpopup");
    bool m_viewportMeta = true;
    int m_styleSheetVersion = 0;
    // Breakpoints apply when the window is larger than the device width.
    bool m_activateWhenLarger = false;
    bool m_disableMediaQueries = false;
    bool m_disableCustomCode = false;
    bool m_disableFormatting = false;
    int m_overflowX = 0;
    int m_overflowY = 0;
    bool m_safariBackgroundFix = false;
    // A preloader name (file name without ".gif"); "" for none.
    wxString m_preloaderImage;
    wxColour m_preloaderOverlay = wxColour(255, 255, 255);
    int m_preloaderAlpha = 255;
    bool m_disableScrollEventsSmall = false;
    bool m_disableScrollTransitionsSmall = false;
    bool m_disableAnimationsSmall = false;
    bool m_disableAnimationsReducedMotion = false;
    wxString m_excludeBrowsers;
    wxString m_minimumWidth = wxS("768");

    // Scrollbars; the colours are null until set.
    wxColour m_thumbColor;
    wxColour m_thumbBorderColor;
    wxColour m_thumbColorHover;
    wxColour m_thumbBorderColorHover;
    wxColour m_trackColor;
    int m_scrollbarWidth = 16;
    int m_scrollbarBorderRadius = 0;
    int m_scrollbarBorderWidth = 0;

    // Custom code, by its place in the generated page.
    wxString m_htmlStartOfPage;
    wxString m_htmlHead;
    wxString m_htmlInsideHtml;
    wxString m_htmlInsideBody;
    wxString m_htmlAfterBody;
    wxString m_htmlBeforeBodyEnd;
    wxString m_htmlEndOfPage;

    // Contents, owned: the objects in drawing order (the first is drawn
    // first), the ruler guides of the active layout, the page's events and
    // its breakpoints.
    wxList m_objects;
    CGuideLineArray m_guideLines;
    CEventExArray m_events;
    CBreakPointArray m_breakpoints;
    // The breakpoint shown; -1 the default layout.
    int m_activeBreakpoint = -1;
    // The default layout, kept while a breakpoint is shown.
    CBreakPoint m_defaultLayout;

    // Bookkeeping.
    int m_version = RecordVersion;
    int m_fileVersion = RecordVersion;
    wxDateTime m_dateModified;
    // Index (0 to 27) into the short list of translation languages.
    int m_translationLanguage = 0;
    wxString m_wizardData = wxS("Design");
    // Changed since the last publish.
    bool m_pagePublishFlag = false;
    bool m_publishPending1 = false;
    bool m_publishPending2 = false;
    bool m_publishPending3 = false;
    // Not stored: the tab the page HTML dialog opens on.
    int m_pageHtmlStartTab = 0;
    // Not stored: lay out at the document's mobile-view width.
    bool m_mobileView = false;

    // Values that no property of the page shows; kept, stored and copied.
    bool m_auxFlag1 = false;
    bool m_auxFlag2 = false;
    // 0 to 2.
    int m_auxMode = 1;
    wxString m_auxText1;
    int m_auxInt1 = 320;
    int m_auxInt2 = -1;
    int m_auxInt3 = 0;
    int m_auxInt4 = 0;
    int m_auxInt5 = 0;
    int m_auxInt6 = 2;

private:
    // Writes the fields up to the Twitter card, shown in the default layout.
    void WriteDefaultLayoutFields(wxSerialize& archive);
    bool ReadRecord(wxSerialize& archive);
    bool ReadObjects(wxSerialize& archive);
    // Drops names read from a record that name no loaded theme or shipped
    // file.
    void CheckNamedResources();

    void StoreDefaultLayout();
    void RestoreDefaultLayout(bool refreshBackground);
    // Stores the page and its objects into the record of a layout being left.
    void StoreLayout(CBreakPoint& record);
    // Applies a layout record to one object by its kind; entering is the
    // breakpoint index entered (-1 the default layout).
    void ApplyLayoutToObject(CTessaraObject* object, CBreakPoint& record, int entering);

public:
    // --- added by GEN: page-wide queries of site generation
    // (TessaraPageQueries.cpp). Questions walk the objects in drawing order
    // and stop at the first that answers true; collectors add to the
    // caller's list, each name at most once.
    bool HasCartButtons();
    // Objects first; without one, the page's own events.
    bool HasEvent(int action);
    bool UsesFeature(const wxString& name);
    bool HasLinkContaining(const wxString& text);
    bool UsesFontAwesome();
    // 0 mouse tracking, 1 3D tilt.
    bool UsesMouseEffect(int effect);
    bool UsesStyle(const wxString& name);
    void GetFonts(wxArrayString& fonts);
    void GetStyleNames(wxArrayString& names);
    void GetIconLibraries(wxArrayString& libraries);
    void GetScriptFiles(wxArrayString& files);
    void GetLinkStyleNames(wxArrayString& names);
    // Menu kinds derived from the menu bar and bookmarks without events do
    // not count; embedded and master pages are looked into (each page once).
    bool HasObjectOfClass(const wxClassInfo* classInfo);
    // The application's theme of the page, when the page or an object uses
    // a theme; null otherwise.
    CTheme* GetTheme();
    // The theme name when an object needs the jQuery UI theme (an empty name
    // becomes "bootstrap"); empty otherwise.
    wxString GetjQueryUITheme();
    // HTML that objects place at a fixed place of the document (positions of
    // the raw HTML object's "Type").
    wxString GetInsertedHTML(int position);
    // The page size; with "Automatic Page Size", from the objects' extent.
    wxSize GetPageSize();
    void ResetOutputNames();
    void InvalidateObjects();
    void SetPublishPending(bool pending);
    bool IsChangedSincePublish() const { return m_pagePublishFlag; }
    void SetChangedSincePublish(bool changed) { m_pagePublishFlag = changed; }
    // The names that the generator set-up uses for the same questions.
    bool UsesEventAction(int action) { return HasEvent(action); }
    void GetFontNames(wxArrayString& fonts) { GetFonts(fonts); }
    void GetHyperlinkStyleNames(wxArrayString& names) { GetLinkStyleNames(names); }
    CTheme* GetUsedTheme() { return GetTheme(); }
    wxString GetObjectCode(int position) { return GetInsertedHTML(position); }
    wxSize GetWorkspaceSize() { return GetPageSize(); }
    // --- end GEN

    // --- added by EMBED: find and replace over the page's objects and
    // settings (TessaraPageReplace.cpp). `scope` is a "|" list of flags: token
    // i, when exactly "1", selects object category i (0 drawing tools, 1
    // forms, 2 images, 3 jQuery UI, 4 login tools, 5 navigation, 6 text, 7
    // other) and token 8 the page's own settings.
    static bool ScopeIncludesPageSettings(const wxString& scope);
    static bool IsObjectInScope(CTessaraObject* object, const wxString& scope);
    void FindAndReplace(const wxString& find, const wxString& replace, const wxString& scope, bool matchCase,
                        bool wholeWord);
    // Renames the IDs of the objects in scope ("*" prefixes every ID with
    // the replacement); a new ID that is not a valid element id or that
    // another object already carries is refused and the object keeps its ID.
    void RenameObjects(const wxString& find, const wxString& replace, const wxString& scope, bool matchCase,
                       bool wholeWord);
    // kind: 0 all, 1 background, 2 border, 3 shadow, 4 text.
    void ReplaceColors(const wxColour& oldColour, const wxColour& newColour, int kind, const wxString& scope,
                       bool allBreakpoints);
    void RenameFont(const wxString& oldName, const wxString& newName, const wxString& scope, bool allBreakpoints);
    void ReplaceFontSize(int oldSize, int newSize, const wxString& scope, bool allBreakpoints);
    void ReplaceFile(const wxString& oldPath, const wxString& newPath, const wxString& scope);
    void ReplaceInLinks(const wxString& oldText, const wxString& newText, const wxString& scope);
    void RenameStyle(const wxString& oldName, const wxString& newName, const wxString& scope);
    // --- end EMBED

    // --- added by PAGEPROPS: the page's property sheet and its change
    // handling (TessaraPageProperties.cpp, TessaraPagePropertyChanges.cpp).
    // Appends the whole sheet to the grid (or grid page) that the caller
    // emptied; every property is named by its translated label.
    void CreateProperties(wxPropertyGridInterface* grid);
    // Hides the properties that the background mode, the redirect switch
    // and the master page switch leave unused; reads the page's values.
    void UpdatePropertyVisibility(wxPropertyGridInterface* grid);
    // Stores a changed property of the sheet in the page, with its side
    // effects on the sheet, the view and the master page object. True in
    // every case; the caller redraws, takes the undo snapshot and sets the
    // page modified.
    bool OnPropertyChanged(wxPGProperty* property);
    // Creates, re-points or removes the page's master page object after the
    // master page type and reference.
    void UpdateMasterPageObject();
    // The page branch of the property inspector's change handling, for the
    // main frame: gives the page the view's page item when it has none,
    // applies the change, redraws the view, carries a change of the page
    // style into the breakpoints' page styles while the default layout is
    // shown, then takes the undo snapshot and sets the page modified (when
    // the view has a document).
    void ApplyPropertyChange(wxPGProperty* property, CTessaraViewBase* view);
    // --- end PAGEPROPS

private:
    wxDECLARE_DYNAMIC_CLASS(CTessaraPage);
};

// Appends a copy of every guide of the source to the destination.
void CopyGuideLines(CGuideLineArray& destination, const CGuideLineArray& source);

// The font-size ladder used when objects are scaled between layouts:
// ladder-down gives the largest ladder size not above the value (values
// below 6 stay, 160 and above give 160); ladder-up the smallest not below
// it (6 up to 6, values above 160 stay).
int FontSizeLadderDown(int size);
int FontSizeLadderUp(int size);

// True for the names of the optional lightbox scripts that may have a folder
// under "lightbox" in the resources folder.
bool IsLightboxScriptFolder(const wxString& name);
