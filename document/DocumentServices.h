// What the site document needs of the application and editor layers above it:
// the Site Manager and Object Manager panes, the main frame's style selector
// and Style menu, the view's selection, the publish locations and a few
// application settings. The application registers them at start-up; until
// then (and in tests) the document finds no pane, no selector and the
// settings' defaults, and the operations that need them do nothing.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

class wxControlWithItems;
class wxMenu;
class wxTreeCtrl;
class wxView;
class CTessaraDoc;
class CTessaraObject;

class CDocumentServices
{
public:
    static CDocumentServices& Get();

    // ----------------------------------------------------------------------
    // Site Manager and Object Manager panes.

    // The Site Manager's tree control; null without a Site Manager.
    using TreeProvider = std::function<wxTreeCtrl*()>;
    // The Site Manager's search text, already in lower case.
    using TextProvider = std::function<wxString()>;
    // Records the document that a pane shows.
    using DocumentSetter = std::function<void(CTessaraDoc* document)>;

    wxTreeCtrl* GetSiteManagerTree() const { return m_siteManagerTree ? m_siteManagerTree() : nullptr; }
    wxString GetSiteManagerSearchText() const { return m_siteManagerSearch ? m_siteManagerSearch() : wxString(); }
    void SetSiteManagerDocument(CTessaraDoc* document) const
    {
        if (m_siteManagerDocument)
            m_siteManagerDocument(document);
    }
    void SetObjectManagerDocument(CTessaraDoc* document) const
    {
        if (m_objectManagerDocument)
            m_objectManagerDocument(document);
    }

    void SetSiteManagerTreeProvider(TreeProvider provider) { m_siteManagerTree = std::move(provider); }
    void SetSiteManagerSearchProvider(TextProvider provider) { m_siteManagerSearch = std::move(provider); }
    void SetSiteManagerDocumentSetter(DocumentSetter setter) { m_siteManagerDocument = std::move(setter); }
    void SetObjectManagerDocumentSetter(DocumentSetter setter) { m_objectManagerDocument = std::move(setter); }

    // ----------------------------------------------------------------------
    // Main frame.

    // The toolbar's style selector; null when the main frame has none.
    using SelectorProvider = std::function<wxControlWithItems*()>;
    // The main menu's Style submenu; null without one.
    using MenuProvider = std::function<wxMenu*()>;

    wxControlWithItems* GetStyleSelector() const { return m_styleSelector ? m_styleSelector() : nullptr; }
    wxMenu* GetStyleMenu() const { return m_styleMenu ? m_styleMenu() : nullptr; }
    void SetStyleSelectorProvider(SelectorProvider provider) { m_styleSelector = std::move(provider); }
    void SetStyleMenuProvider(MenuProvider provider) { m_styleMenu = std::move(provider); }

    // ----------------------------------------------------------------------
    // The view.

    // Takes an object out of the view's selection.
    using Deselector = std::function<void(wxView* view, CTessaraObject* object)>;
    void Deselect(wxView* view, CTessaraObject* object) const
    {
        if (m_deselect && view)
            m_deselect(view, object);
    }
    void SetDeselector(Deselector deselect) { m_deselect = std::move(deselect); }

    // ----------------------------------------------------------------------
    // Publishing.

    // The URL of the publish location of that name; empty when none has it.
    using LocationUrlProvider = std::function<wxString(const wxString& name)>;
    wxString GetPublishLocationUrl(const wxString& name) const
    {
        return m_locationUrl ? m_locationUrl(name) : wxString();
    }
    void SetPublishLocationUrlProvider(LocationUrlProvider provider) { m_locationUrl = std::move(provider); }

    // ----------------------------------------------------------------------
    // Object kinds that register what the document reads of them.

    // The "Avatar Folder" of a members administration object.
    using ObjectTextReader = std::function<wxString(CTessaraObject* object)>;
    wxString GetAvatarFolder(CTessaraObject* object) const
    {
        return m_avatarFolder ? m_avatarFolder(object) : wxString();
    }
    void SetAvatarFolderReader(ObjectTextReader reader) { m_avatarFolder = std::move(reader); }
    // The picture names of a navigation bar's items (the fourth "|" field of
    // each item entry).
    using ObjectNamesReader = std::function<wxArrayString(CTessaraObject* object)>;
    wxArrayString GetNavigationBarImages(CTessaraObject* object) const
    {
        return m_navigationImages ? m_navigationImages(object) : wxArrayString();
    }
    void SetNavigationBarImagesReader(ObjectNamesReader reader) { m_navigationImages = std::move(reader); }

    // ----------------------------------------------------------------------
    // Application settings that the document reads (the application keeps
    // them in step with its preferences).

    // "UsePageName": output pictures are named after their page.
    bool UsePageName = false;
    // "ImagesPrefix": the prefix that replaces "img" in picture names.
    wxString ImagesPrefix = wxS("img");
    // "DisplayAllAnchors": link dialogs offer every object as an anchor.
    bool DisplayAllAnchors = false;
    // "FileTypes": the file-type publish list a new site starts with.
    wxArrayString FileTypes;

    // --- added by FILE: what saving and opening projects need of the
    // application (its settings and the main frame's panes and timers).
    // "MaxBackups": numbered backups kept per project; 0 makes none.
    int MaxBackups = 5;
    // "BackupFolder"; empty means the folder "backups" in the user data
    // folder.
    wxString BackupFolder;
    // "EnableAssetManagement": saving gathers the site's files into the
    // project's asset folder.
    bool EnableAssetManagement = true;
    // "OptimizedStorage": projects are read and written through memory.
    bool OptimizedStorage = false;
    // The application's values of the settings that projects older than
    // file version 188 do not hold.
    bool DefaultIncludePageNameInID = false;
    bool DefaultExternalStyleSheet = false;
    bool DefaultExternalGlobalStyleSheet = false;
    bool DefaultUseCSS3Gradients = true;
    // Images not found while a project is read: 0 or more while counting,
    // -1 while not counting. Opening a project resets it to 0.
    int MissingImageCount = -1;
    // Hooks of the main frame and the view; each may be empty.
    using DocumentAction = std::function<void(CTessaraDoc* document)>;
    // Restarts the auto-backup and auto-save timers.
    DocumentAction RestartTimers;
    // The document's view shows its page (after new and open).
    DocumentAction ShowPage;
    // Sets or clears the view's loading flag around reading a project.
    std::function<void(CTessaraDoc* document, bool loading)> SetViewLoading;
    // Forgets the object shown in the Property Inspector and refills it.
    DocumentAction RefreshPropertyInspector;
    // Ends in-place text editing on the canvas, keeping the text.
    DocumentAction EndTextEdit;
    // Clears the Object Manager's tree.
    DocumentAction ClearObjectManager;
    // Shows a message box (wxMessageBox's arguments without parent); the
    // toolkit's message box when empty. Tests record the messages instead.
    std::function<int(const wxString& message, const wxString& caption, long style)> ShowMessage;
    int MessageBox(const wxString& message, const wxString& caption, long style) const;
    // --- end FILE

private:
    CDocumentServices() = default;

    TreeProvider m_siteManagerTree;
    TextProvider m_siteManagerSearch;
    DocumentSetter m_siteManagerDocument;
    DocumentSetter m_objectManagerDocument;
    SelectorProvider m_styleSelector;
    MenuProvider m_styleMenu;
    Deselector m_deselect;
    LocationUrlProvider m_locationUrl;
    ObjectTextReader m_avatarFolder;
    ObjectNamesReader m_navigationImages;
};
