// The document of the document/view framework that holds one site: the pages
// tree, the named styles and hyperlink styles, the site settings that page
// objects read, the recent colours and the state of the project file; and
// the bookkeeping of objects on pages.
#pragma once

#include "core/records/HyperLinkStyle.h"
#include "core/records/Style.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/docview.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/treebase.h>

#include <unordered_set> // added by SITEFILES
#include <wx/hashmap.h>   // added by SITEFILES
#include <vector>

class wxChoice;
class wxColourData;
class wxDC;
class wxRichTextStyleSheet;
class wxTreeCtrl;
class CTessaraObject;
class CTessaraPage;
class CTessaraPageItem;
class CHtmlGenerator;    // added by GEN
class CTessaraViewBase;  // added by GEN
class CBreakPointArray; // added by GEN
class wxBitmap;         // added by SITEFILES
class wxSerialize;      // added by SITEFILES
class CXmlDocument;     // added by SITEFILES
class CXmlElement;      // added by SITEFILES
class wxSerialize;       // added by FILE

class CTessaraDoc : public wxDocument
{
public:
    enum
    {
        CurrentFileVersion = 1310,
        RecentColorCount = 16,
        // Command id of the style menu's "(None)"; style n has this plus n.
        StyleMenuBaseId = 12500,
        // Styles that reach the style sheet, the selector and the menu.
        MaxMenuStyles = 99,
        // Added to the ids of master page objects while a master frame is
        // written.
        MasterFrameIdOffset = 25000
    };

    // The defaults below, with the built-in named styles "Heading 1" to
    // "Heading 6" and "CustomStyle".
    CTessaraDoc();
    ~CTessaraDoc() override;

    CTessaraDoc(const CTessaraDoc&) = delete;
    CTessaraDoc& operator=(const CTessaraDoc&) = delete;

    // Deletes the pages tree; styles and settings stay.
    bool DeleteContents() override;

    // -----------------------------------------------------------------------
    // Pages tree.

    // The smallest id of 0 or more that no item of the tree uses.
    int GetFreePageId() const;
    // "page1", "page2", ... (translated base word): the first that no item
    // of the tree carries, letter case ignored.
    wxString MakeUniquePageName() const;
    wxString MakeUniqueFolderName() const;
    // The first item of that name (letter case ignored), depth first below
    // the node (not the node itself), or in the whole tree without one.
    CTessaraPageItem* FindPageByName(const wxString& name, CTessaraPageItem* node = nullptr) const;
    // The page id that a text with "smartlink://page" names: the leading
    // digits of the five characters after it (0 without digits); -1 when the
    // text holds no page link.
    static int GetPageIdOfLink(const wxString& link);
    // "smartlink://page%05d".
    static wxString MakePageLink(int pageId);
    // The item that a "smartlink://page%05d" text names; null without one.
    CTessaraPageItem* FindPageByLink(const wxString& link) const;
    // The item with that page id, depth first below the start item (an item
    // before its sub-items), or in the whole tree without one.
    CTessaraPageItem* FindPageById(int pageId, CTessaraPageItem* start = nullptr) const;
    // The item whose sub-items hold the item, searched below the node or
    // from the top level; a top-level item is its own parent; null when the
    // item is not in the tree.
    CTessaraPageItem* FindParentItem(CTessaraPageItem* item, CTessaraPageItem* node = nullptr) const;
    // Create an item (a page, a folder, an external file named after the
    // file) at the end of the top level (parent id -1) or of the item with
    // the parent id; return its page id. An empty name takes the default.
    int AddPage(const wxString& name, int parentId = -1);
    int AddFolder(const wxString& name, int parentId = -1);
    int AddExternalFile(const wxString& path, int parentId = -1);
    // Takes the item with the page id out of the tree (searched below the
    // node, or in the whole tree), destroying it with its sub-items when
    // asked. False, changing nothing, when no item has the id.
    bool DeletePage(int pageId, CTessaraPageItem* node = nullptr, bool destroy = true);
    // Asks every object of the item's page and of its sub-items (of the whole
    // tree without an item) to rebuild its site-derived items: kind 0 pages,
    // 1 menu data, 2 bookmarks.
    void UpdateSiteNavigation(int kind = 0, CTessaraPageItem* item = nullptr, bool flag = false);
    // The item's file name without extension.
    wxString GetPageFileName(CTessaraPageItem* item) const;
    // True when page B is built on page A: B's master frame or one of B's
    // embedded-page objects names A.
    bool PageUsesPage(CTessaraPageItem* a, CTessaraPageItem* b) const;
    // Refills the Site Manager's tree from the pages tree (nothing for a
    // detached document or when the application registered no Site Manager).
    void UpdateSiteManager();
    // Appends the sub-items of the item below its entry, recursively; items
    // that the Site Manager's search text filters out pass their sub-items up.
    void AddSiteManagerItems(wxTreeCtrl* tree, CTessaraPageItem* item, const wxTreeItemId& entry);
    // The Site Manager icon of an item: 1 page, 2 folder, 3 and 5 the same
    // left out of publishing, 4 external file.
    static int GetSiteManagerIcon(const CTessaraPageItem* item);

    // -----------------------------------------------------------------------
    // Smartlinks and page-relative paths.

    // Folder path from the from-item's folder (the site root without one) to
    // the target's folder, ending in "/"; empty for the same item.
    wxString GetRelativeFolder(CTessaraPageItem* target, CTessaraPageItem* from = nullptr) const;
    // The link with a page link replaced by the target page's URL relative
    // to the from item (from the site root without one); other links, and
    // page links that name no page, unchanged.
    wxString ResolveSmartLink(const wxString& link, CTessaraPageItem* from = nullptr) const;

    // -----------------------------------------------------------------------
    // Objects on pages. Each page item keeps an index of its objects' ids,
    // names and group numbers, checked on every lookup and rebuilt when the
    // page's list changed behind the document's back. Code that changes ids,
    // names or group numbers of objects directly marks the page through
    // SetPageModified (as every edit does) or
    // CTessaraPageItem::InvalidateObjectIndex.

    // Appends the object to the item's page (which owns it from then on),
    // gives it the document, the page item, the smallest free id and a unique
    // name, and marks document and page modified. Returns the new id.
    int AddObjectToPage(CTessaraPageItem* pageItem, CTessaraObject* object, bool refresh);
    // Takes the object out of its page without destroying it.
    void RemoveObjectFromPage(CTessaraPageItem* pageItem, CTessaraObject* object);
    // The first object of the item's page with that id; null without one.
    CTessaraObject* FindObjectById(CTessaraPageItem* pageItem, int id) const;
    // The topmost visible object under the point: badges first, then inside
    // the topmost container hit, then any object.
    CTessaraObject* FindObjectAt(CTessaraPageItem* pageItem, const wxPoint& point) const;
    // The topmost visible direct child of the container under the point,
    // searched further inside when it is a container itself.
    CTessaraObject* FindObjectInContainer(CTessaraPageItem* pageItem, CTessaraObject* container,
                                          const wxPoint& point) const;
    // The smallest non-negative id that no object of the page uses.
    int GetFreeObjectId(CTessaraPageItem* pageItem) const;
    // The smallest non-negative group number that no object of the page uses.
    int GetFreeGroupId(CTessaraPageItem* pageItem) const;
    // Type name and counter ("Text1", with IncludePageNameInID "indexText1"),
    // unused (letter case counts) on the page, on the pages its embedded-page
    // objects show and on its master frame page.
    wxString MakeUniqueObjectName(CTessaraPageItem* pageItem, const wxString& typeName) const;
    // Flags the document and, with an item, its page as modified, and passes
    // the change on to the pages that show it.
    void SetPageModified(CTessaraPageItem* pageItem);
    // Refits, or stores the size of, the embedded-page objects that show the
    // changed item, below the start item (the whole tree without one).
    void PropagatePageChange(CTessaraPageItem* changed, CTessaraPageItem* start = nullptr);

    // -----------------------------------------------------------------------
    // Styles and colours.

    // Rebuilds the rich-text style sheet from the named styles and, when
    // asked, the main frame's style selector and style menu.
    void RebuildStyleSheet(bool updateSelectors);
    wxRichTextStyleSheet* GetStyleSheet() const { return m_styleSheet; }
    // The named style of that name (letter case ignored), or its responsive
    // variant for the page's active breakpoint; null when none has the name.
    // With useTheme and a page item: the page theme's values for the state,
    // in a scratch style valid until the next call.
    CStyle* FindStyle(const wxString& name, CTessaraPageItem* pageItem, int state, bool useTheme);
    // Moves or inserts a colour at the front of the recent colours.
    void AddRecentColor(const wxColour& colour);
    // The recent colours as the custom colours of the colour dialog.
    void GetRecentColors(wxColourData& data) const;
    // Fills the main menu's Style submenu from the named styles.
    void RefreshStyleMenu();
    // --- added by TEXTE: style labels for menus built elsewhere
    // The labels of the Style menu after "(None)", in menu order: the first
    // 99 named styles without state styles, each with " <tag>" when it has
    // an element tag.
    wxArrayString GetStyleMenuLabels() const;
    // --- end TEXTE

    // -----------------------------------------------------------------------
    // Site-wide walks.

    // Pages using the old theme name take the new one and re-apply it.
    void RenameTheme(const wxString& oldName, const wxString& newName);
    // Every object forgets the names of the output files it generated.
    void ResetOutputNames();
    // Every object shows its child objects (projects before version 290).
    void ShowAllChildObjects();
    // Rebuilds the pages tree from the Site Manager's tree after the user
    // moved or sorted pages.
    void SyncPagesFromSiteManager();
    // Drops every object's cached shadow drawing, below the item or in the
    // whole tree.
    void ClearShadowCaches(CTessaraPageItem* item = nullptr);

    // -----------------------------------------------------------------------
    // Output file names.

    // "img%04d.<extension>" with the next number that no object of the site
    // uses for its output picture.
    wxString MakeUniqueImageName(CTessaraPageItem* pageItem, const wxString& extension);
    // True when an object of the item's page or of its sub-items (of the
    // whole site without an item) writes a picture of that name.
    bool IsImageNameUsed(const wxString& name, CTessaraPageItem* pageItem = nullptr) const;
    // Names equal without their extensions, letter case ignored.
    static bool IsSameImageName(const wxString& first, const wxString& second);
    // The file name an output picture is published under: "img" replaced by
    // the page name (UsePageName) or the user's prefix.
    wxString ApplyImagePrefix(CTessaraPageItem* pageItem, CTessaraObject* object, const wxString& name) const;
    // The members' avatar folder as seen from the page (from the first page
    // of the site with fromRoot); "avatars" without an administration object.
    wxString GetAvatarFolderPath(CTessaraPageItem* pageItem, bool fromRoot) const;
    // "https://" when the last publish location's URL uses https, else
    // "http://".
    wxString GetSiteUrlScheme() const;
    // Every item of the tree, depth first, an item before its sub-items.
    std::vector<CTessaraPageItem*> GetAllPageItems() const;

    // -----------------------------------------------------------------------
    // Members.

    // Owned top-level items of the pages tree, in site order.
    std::vector<CTessaraPageItem*> m_pageItems;
    CStyleArray m_styles;
    CHyperLinkStyleArray m_hyperlinkStyles;

    // The data version that records are read with: the version of a project
    // while it is being loaded (100 to 32000), the current one otherwise.
    int m_fileVersion = CurrentFileVersion;
    int m_loadedFileVersion = CurrentFileVersion;
    wxString m_projectPath;
    // A text kept with the project and stored in the project file as it is.
    wxString m_projectText;
    // A document that a tool built itself, outside the document manager:
    // it stays away from the Site Manager, the Object Manager and the timers.
    bool m_detached = false;
    // Set by SaveAs while it runs.
    bool m_saveAs = false;
    // The number of the last generated output picture name; never stored.
    int m_imageCounter = 0;
    // While a master frame is assembled (and while output of another page
    // item is written within the current page), that item; null otherwise.
    // Objects that look master objects up by id search it.
    CTessaraPageItem* m_currentPageItem = nullptr;
    // While the page generator writes a page: that page's name (element
    // names made then carry it with IncludePageNameInID); empty otherwise.
    wxString m_generatingPageName;
    // While an embedded page draws its page: the width objects outside any
    // container take; -1 otherwise.
    int m_availableWidthOverride = -1;
    // Set after an object's rectangle changed; the canvas records an undo
    // snapshot when it finds it set and clears it.
    bool m_pendingSnapshot = false;

    wxColour RecentColors[RecentColorCount];

    // Site settings.
    wxString SiteUrl;
    bool GenerateSitemap = false;
    bool GenerateRobotsTxt = false;
    // 0 "Allow all", 1 "Disallow all".
    int RobotsRule = 0;
    // Fields separated by "|": 0 Ecwid store id, 1 Paddle vendor id, 2 PayPal
    // e-mail, 3 Snipcart API key, 4 Stripe publish key, 5 VibraCart Pro path,
    // 6 PayPal client id.
    wxString EcommerceSettings;
    bool GenerateSearchIndex = false;
    wxString SearchIndexFile = wxS("searchindex.js");
    // 0 meta tags, 1 page content, 2 text only.
    int SearchIndexSource = 1;
    bool SearchIndexOption = false;
    bool SearchIndexAllText = false;
    bool SearchIndexAbsoluteLinks = false;
    wxString WebsiteAddress;
    // 0 entire site, 1 selected page, 2 page and sub-pages.
    int PublishScope = 0;
    wxString LastPublishLocation;
    wxString LastPageName;
    bool IncludePageNameInID = false;
    bool ExternalStyleSheet = false;
    bool ExternalGlobalStyleSheet = false;
    bool ExternalJavaScript = false;
    bool UseCSS3Gradients = true;
    bool UseUnobtrusiveJavaScript = false;
    bool LoadJavaScriptAsynchronously = false;
    bool SvgIcons = false;
    bool HTML5SemanticTags = false;
    bool UseUnobtrusiveCSS = false;
    bool CacheBusting = false;
    bool ImageSizeAttributes = false;
    bool StructuredData = false;
    bool CustomHtmlComments = true;
    bool OptimizeInlineStyles = false;
    bool KeepInlineStylesResponsive = false;
    bool IncludeVisibilityDefault = true;
    // Hidden elements are written "display:none;" instead of
    // "visibility:hidden;".
    bool VisibilityDisplayNone = false;
    // 0 default, 1 beautify, 2 minify.
    int HtmlFormatting = 0;
    // 0 default, 1 beautify, 2 compact, 3 minify.
    int CssFormatting = 0;
    // 0 default, 1 minify.
    int JavaScriptFormatting = 0;
    // 0 manual, 1 prefers-color-scheme.
    int DarkColorScheme = 0;
    // 0 no @font-face, 1 the FontFaceFonts list, 2 Google Fonts.
    int FontFaceMode = 0;
    // 0 Font Awesome 4, 1 Font Awesome 7.
    int FontAwesomeVersion = 1;
    int MobileViewWidth = 600;
    bool SyncMySqlSettings = true;

    // Further values that the project file keeps in their places.
    wxString FurtherText1;
    wxString FurtherText2;
    wxString FurtherText3;
    bool FurtherBool1 = false;
    bool FurtherBool2 = false;
    int FurtherInt1 = 5;
    int FurtherInt2 = 4;
    int FurtherInt3 = 1;

    // "Administrator", "Member", "Guest" for a new site.
    wxArrayString UserRoles;
    // Entries "name|value".
    wxArrayString SiteVariables;
    // The publish folders of file types, as the application's FileTypes
    // setting gives them ("extensions|folder|...").
    wxArrayString FileTypeFolders;
    wxArrayString FontFaceFonts;

private:
    // Filled from the page theme by FindStyle; valid until the next call.
    CStyle m_themeStyle;
    // Owned; rebuilt by RebuildStyleSheet.
    wxRichTextStyleSheet* m_styleSheet = nullptr;
    // While a change is passed on: refitting an embedded page marks its page
    // modified without passing that change on again.
    int m_propagationDepth = 0;

    void CreateDefaultStyles();
    // Document and page modified, without marking the page's object index.
    void MarkPageModified(CTessaraPageItem* pageItem);
    CTessaraPageItem* InsertItem(CTessaraPageItem* item, int parentId);

public:
    // --- added by GEN: site generation. Declared here, defined in output/
    // (TessaraDocSetup.cpp, TessaraDocMasterPage.cpp, TessaraDocGenerate.cpp)
    // because they need the page generator; nothing in document/ or objects/
    // calls them.

    // One file that a generation run handled: a page written, or an external
    // file copied, with its full path and whether it was written.
    struct GeneratedFile
    {
        CTessaraPageItem* item = nullptr;
        wxString path;
        bool ok = false;
    };

    // Fills a fresh generator with the page's and the site's settings and
    // with the site records that the page uses.
    void SetupPageGenerator(CTessaraPage* page, CHtmlGenerator* generator);
    void PrepareGenerator(CTessaraPage* page, CHtmlGenerator* generator) { SetupPageGenerator(page, generator); }
    // The page's form-processor settings; true when a form with the built-in
    // processor was found.
    bool SetupFormSettings(CTessaraPage* page, CHtmlGenerator* generator);
    // Merges the page's master page into the generator (type "Master Page")
    // or writes the page into its master frame. True when it wrote the page;
    // `written` then tells whether the write succeeded.
    bool ApplyMasterPage(CTessaraPageItem* item, CHtmlGenerator* generator, const wxString& outputPath,
                         int fileScope, bool* written = nullptr);
    // Repeats the frame's geometry rule in each breakpoint of the list.
    void AdjustBreakpointsForPlaceholder(CTessaraObject* placeholder, CBreakPointArray& breakpoints);
    // Writes the item (and, with `recurse`, every item below it) into the
    // output folder. False when a page, folder or file could not be written;
    // every handled file is listed in `files` when given.
    bool GeneratePages(CTessaraViewBase* view, CTessaraPageItem* item, bool recurse, int fileScope,
                       const wxString& outputFolder, bool preview, std::vector<GeneratedFile>* files = nullptr);
    // --- end GEN

    // --- added by SITEFILES: templates, page previews, preview, publishing
    // and the site-wide files. The template operations are defined in
    // document/TessaraDocTemplates.cpp; Preview, Publish and the site-wide
    // files in output/ (TessaraDocPreview.cpp, TessaraDocPublish.cpp,
    // TessaraDocSearchIndex.cpp, TessaraDocSitemap.cpp).

    // The Save as Template command: asks for a category and a name and
    // writes the template into the templates folder.
    void OnFileSaveAsTemplate();
    // Writes the site with every file it uses as a template; false, with
    // the error logged, when the file could not be written (an existing
    // template then stays as it was).
    bool WriteTemplate(const wxString& path);
    // Reads a template into the document (prepared and titled by the
    // caller); its files are extracted into GetTemplateDataFolder(). False,
    // with the error logged, when the file cannot be read or is damaged.
    bool LoadFromTemplate(const wxString& path);
    // The file records of the item's sub-items (of the whole tree without
    // an item), in the archive's direction.
    void SerializeTemplateFiles(wxSerialize& archive, CTessaraPageItem* item);
    // One file record: written once per page, later uses of the same path
    // on the page carry no data.
    void WriteTemplateFile(wxSerialize& archive, const wxString& path);
    // Reads one file record and returns the path to use from now on: the
    // extracted file inside GetTemplateDataFolder(), or the stored name when
    // it names no file. A name that would lead outside that folder is
    // returned empty and nothing is written.
    wxString ReadTemplateFile(wxSerialize& archive);
    // Empties the list of paths written for the current page; the page's
    // file pass calls it first.
    void ClearTemplateWrittenPaths() { m_templateWrittenPaths.clear(); }
    // "templatedata/<title without extension>" in the user data folder.
    wxString GetTemplateDataFolder() const;
    // Draws the item's page (the first top-level item without one) at most
    // maxWidth x maxHeight, never enlarged; the null colour as background
    // gives white. False when the site has no pages.
    bool RenderPagePreview(wxBitmap& bitmap, int maxWidth, int maxHeight, CTessaraPageItem* item,
                           const wxColour& background);
    static wxBitmap ScalePreview(const wxBitmap& source, int width, int height, const wxColour& colour);

    // Preview of the current page or the site (by the PreviewScope setting)
    // in the browser of the Preview menu entry.
    void Preview(int commandId);
    // The Publish command.
    void Publish();
    // Clears the modified-since-publish and publish-pending flags of the
    // item (not of folders and excluded pages) and, with recurse, below it.
    // Items listed in `failed` keep theirs.
    void ClearPublishFlags(CTessaraPageItem* item, bool recurse, bool clearModified, bool clearPending,
                           const std::vector<CTessaraPageItem*>* failed = nullptr);
    // The site-wide files (named Write... since the settings that switch
    // them on carry the Generate... names); each writes nothing while its
    // setting is off and returns false (with the error logged) when its file
    // could not be written.
    bool WriteSearchIndex(const wxString& outputFolder);
    void AddSearchIndexEntries(wxString& text, CTessaraPageItem* item, size_t& capacity);
    void CollectPageText(CTessaraPageItem* item, wxString& text, size_t& capacity);
    bool WriteSitemap(const wxString& outputFolder);
    void AddSitemapEntries(CXmlDocument& xml, CXmlElement* root, CTessaraPageItem* item);
    bool HasLanguageAlternates(CTessaraPageItem* item) const;
    bool WriteRobotsTxt(const wxString& outputFolder);
    void AddRobotsFolderRules(wxString& text, CTessaraPageItem* item);

private:
    // Paths whose data went into the template for the current page.
    std::unordered_set<wxString, wxStringHash, wxStringEqual> m_templateWrittenPaths;

public:
    // --- end SITEFILES

public:
    // --- added by FILE: the project file, the document's lifecycle, numbered
    // backups, the asset folder and ZIP export (TessaraDocRecord.cpp,
    // TessaraDocLifecycle.cpp, TessaraDocZip.cpp).

    // Read or write the project archive (framing, then Serialize). The
    // toolkit's own forms take standard streams; the document's file
    // operations (DoSaveDocument, DoOpenDocument) call these.
    using wxDocument::LoadObject;
    using wxDocument::SaveObject;
    virtual wxOutputStream& SaveObject(wxOutputStream& stream);
    virtual wxInputStream& LoadObject(wxInputStream& stream);
    // Reads or writes the document record. False when the archive or its
    // stream failed, or the project needs a newer program.
    bool Serialize(wxSerialize& archive);
    // One file path item: relative to the project file in the archive,
    // absolute in memory. A stored path that names no place inside the
    // project folder (absolute, or leading out with "..") is not taken.
    bool SerializeFilePath(wxSerialize& archive, wxString& path);
    wxString MakeRelativePath(const wxString& path) const;
    wxString MakeAbsolutePath(const wxString& path) const;
    // The folder beside the project file named like it without extension;
    // empty while the project has no path.
    wxString GetAssetFolder() const;

    // The path with ".cvl" added when its file name has no extension.
    static wxString AddProjectExtension(const wxString& path);
    bool Save() override;
    bool SaveAs() override;
    bool OnSaveDocument(const wxString& path) override;
    bool OnOpenDocument(const wxString& path) override;
    bool OnNewDocument() override;
    bool OnCloseDocument() override;
    // Copies the project file about to be replaced into the backup folder
    // as "<name>_NN.cvl", rotating the oldest out past MaxBackups.
    bool MakeNumberedBackup(const wxString& path);
    // Copies the files the site (or one item and its sub-items) uses into
    // the asset folder and points the site at the copies.
    bool CollectSiteFiles(CTessaraPageItem* item);
    // Copies one file into the folder and changes the path to the copy. A
    // file of the same name from another folder gets a distinct name.
    bool CollectFile(const wxString& folder, wxString& path);
    // Writes the project as saving does to another path, through the safe
    // writer; the document's file name, title and modified state stay.
    bool WriteProjectCopy(const wxString& path, wxString* error = nullptr);
    // A ZIP archive of the project and its asset folder; true when the
    // project entry was written.
    bool ExportZip(const wxString& zipPath);
    // A copy of the project file named after the document's title.
    void BackupProjectFile(const wxString& outputFolder);

protected:
    bool DoSaveDocument(const wxString& path) override;
    bool DoOpenDocument(const wxString& path) override;

private:
    // The path when it names a place inside the project folder; otherwise
    // empty, with a warning.
    wxString RefuseOutsidePath(const wxString& path) const;
    // Collection of one item's files into the folder.
    void CollectItemFiles(CTessaraPageItem* item, const wxString& folder);
    // The copies made during one collection run, by copy path.
    struct CollectedNames;
    CollectedNames* m_collectedNames = nullptr;
    // --- end FILE

public:
    // --- added by PERF: whole-site navigation refreshes gathered while many
    // items are added, so that building or importing a site stays linear.
    // While a batch lives (batches nest), a refresh of the whole tree is
    // noted instead of run; when the outermost batch ends, each noted kind
    // and flag is run once, in the order first asked. Refreshes of a single
    // item run at once. Page ids must not be changed by hand during a batch.
    class NavigationBatch
    {
    public:
        explicit NavigationBatch(CTessaraDoc& document);
        ~NavigationBatch();
        NavigationBatch(const NavigationBatch&) = delete;
        NavigationBatch& operator=(const NavigationBatch&) = delete;

    private:
        CTessaraDoc& m_document;
    };

private:
    struct NavigationBatchState;
    NavigationBatchState* m_navigationBatch = nullptr;
    // --- end PERF

private:
    wxDECLARE_DYNAMIC_CLASS(CTessaraDoc);
};

// Paints into the target what lies under the object on its page: the page
// background and the page's top-level objects before it (all but it without
// onlyBelow), the area of the given size at the object's top-left corner.
void DrawPageUnderObject(wxDC& target, CTessaraPageItem* pageItem, CTessaraObject* object, int width, int height,
                         bool onlyBelow);
// Appends the Name of every inline frame of the page to the choice.
void AddInlineFrameTargets(wxChoice* choice, CTessaraPageItem* pageItem);
// Fills the anchor list of a link dialog: " ", the page's anchors and those
// of its master frame page.
void FillAnchorChoice(bool enabled, wxChoice* choice, CTessaraPageItem* pageItem);
// Appends the anchors of one page (and of the pages it embeds).
void AddPageAnchors(wxChoice* choice, CTessaraPageItem* pageItem);
