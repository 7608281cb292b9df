// The main window of the designer: the document frame with its menu bar, its
// docking manager with the panes, the design panel with the canvas, the
// status bar, and the page commands that keep the document, the Site
// Manager and the canvas in step.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/docview.h>
#include <wx/treebase.h>

#include "app/AutoBackup.h" // added by SHELLC
#include "app/Extensions.h" // added by SHELLC

#include <functional>
#include <memory> // added by SHELLC
#include <vector>

class CSiteManagerDlg;
class CTessaraCanvas;
class CTessaraDoc;
class CTessaraObject;
class CTessaraPageItem;
class CTessaraView;
class wxAuiToolBar;
class wxBoxSizer;
class wxMenu;
class wxMenuEvent;
class wxPropertyGridEvent;
class wxPropertyGridManager;
class wxToolBox;
class wxTreeEvent;
class wxUpdateUIEvent;

class CMainFrame : public wxDocParentFrame
{
public:
    enum
    {
        ID_PROPERTY_GRID = 11150,
        ID_DESIGN_PANEL = 9999,
        SelectionToolId = 16000,
        FirstToolId = 16000,
        LastToolId = 16172
    };

    CMainFrame(wxDocManager* manager, wxFrame* parent = nullptr, wxWindowID id = wxID_ANY,
               const wxString& title = wxS("Corvela"), const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE);
    ~CMainFrame() override;

    // The view bound to the canvas; null without a canvas or a view.
    CTessaraView* GetView() const;
    // The view's site document; null without one.
    CTessaraDoc* GetViewDocument() const;
    // The design canvas, scrolled 20 pixels per unit, white.
    CTessaraCanvas* CreateCanvas(wxWindow* parent);
    // Fits the frame's colours and bars to the light or dark appearance.
    void ApplyAppearance();

    // Replaces the numbered browser items of the Preview in Browser submenu
    // by the browsers of the configuration (at most nine).
    void BuildPreviewBrowserMenu();
    // Replaces the Theme submenu by the application's themes, sorted, the
    // dark variants left out (at most 99 looked at).
    void BuildThemesMenu();
    // Puts the stored AI text prompts (at most 25) at the top of the AI text
    // submenu.
    void BuildPromptsMenu();

    // ------------------------------------------------------------------
    // Pages (MainFramePages.cpp).

    // Makes the entry the view's current page: zoom, selection, canvas
    // size, Object Manager and Property Inspector follow.
    void SetCurrentPage(CTessaraPageItem* item);
    void SelectCurrentPageInSiteManager();
    // Appends every page entry (no folder, no external file) of the
    // document, depth first.
    void GetAllPages(std::vector<CTessaraPageItem*>& pages);
    bool IsCurrentPage(const CTessaraPageItem* item) const;
    wxTreeItemId FindSiteTreeItem(int pageId) const;
    wxTreeItemId GetSelectedSiteEntry() const;
    bool CanRemoveSelectedEntry() const;
    bool IsRootOrFileEntry(const wxTreeItemId& item) const;
    bool IsRootOrFolderEntry(const wxTreeItemId& item) const;
    void AddFolderEntry();
    // Asks for files and adds them as external-file entries.
    void AddFileEntries();
    void AddFileEntries(const wxArrayString& paths);
    void CloneEntryTree(CTessaraDoc* document, const wxTreeItemId& source, const wxTreeItemId& parent);
    // The page commands.
    void NewPage();
    void ClonePage();
    void DeletePage();
    void RenamePage();
    // Adds a copy of the page with that id of the template file as a new
    // top-level page; false when the template cannot be read or lacks it.
    bool AddPageFromTemplate(const wxString& templatePath, int pageId);
    void NewPageFromTemplate();
    // Delete Page asks through it when set (tests), else a message box.
    std::function<bool(const wxString& message)> confirm;
    // New Page from Template asks through it for a template file and the
    // id of one of its pages; false when the user cancelled. Without it the
    // frame asks with a file dialog and a list of the template's pages.
    std::function<bool(wxString& templatePath, int& pageId)> chooseTemplatePage;

    // The Property Inspector shows the inspected object's properties, or the
    // current page's without one.
    void UpdatePropertyInspector();
    // Refills the breakpoint tools of the bar below the canvas from the
    // current page.
    void RebuildBreakpointList();

    // The submenus of the installed menu bar that are refilled at run time;
    // not owned.
    wxMenu* m_previewMenu = nullptr;
    wxMenu* m_aiTextMenu = nullptr;
    wxMenu* m_breakpointMenu = nullptr;
    wxMenu* m_themeMenu = nullptr;
    wxMenu* m_styleMenu = nullptr;

    bool m_inspectorBusy = false;
    // While set, the Object Manager is not refreshed.
    bool m_objectManagerSuspended = false;
    // The object whose properties the Property Inspector shows.
    CTessaraObject* m_inspectedObject = nullptr;
    wxAuiManager m_auiManager;
    wxAuiToolBar* m_breakpointsBar = nullptr;
    wxAuiToolBar* m_mainToolBar = nullptr;
    wxToolBox* m_toolBox = nullptr;
    wxPropertyGridManager* m_propertyGrid = nullptr;
    CSiteManagerDlg* m_siteManager = nullptr;
    CTessaraCanvas* m_canvas = nullptr;
    wxBoxSizer* m_rulerRow = nullptr;
    wxBoxSizer* m_breakpointsRow = nullptr;
    std::vector<CTessaraPageItem*> m_pageList;

private:
    void RegisterServices();
    void UnregisterServices();
    void CreateBreakpointsBar(wxWindow* panel);
    void LoadPaneLayout();
    void SavePaneLayout();
    // The target of Clone and Delete: the selected entry, else the current
    // page's; null item when none.
    wxTreeItemId GetTargetEntry();
    wxTreeItemId AppendTreeItem(const wxTreeItemId& parent, CTessaraPageItem* item);

    // Command routing (MainFrameCommands.cpp).
    void OnMenuOpen(wxMenuEvent& event);
    void OnToolCommand(wxCommandEvent& event);
    void OnUpdateToolCommand(wxUpdateUIEvent& event);
    void OnToolboxSelected(wxCommandEvent& event);
    void OnSiteManagerSelChanged(wxTreeEvent& event);
    void OnPageCommand(wxCommandEvent& event);
    void OnUpdateSiteCommand(wxUpdateUIEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnPreviewScope(wxCommandEvent& event);
    void OnUpdatePreviewScope(wxUpdateUIEvent& event);
    void OnPublish(wxCommandEvent& event);
    void OnUpdateNeedsDocument(wxUpdateUIEvent& event);
    void OnPropertyGridChanged(wxPropertyGridEvent& event);

    wxDECLARE_EVENT_TABLE();

    // --- added by SHELLC: auto-backup and auto-save timers (AutoBackup.cpp)
    // and the installed extensions of the toolbox (Extensions.cpp).
public:
    // Restart the timers with their counts at 0 (none while the setting is
    // 0); called after a site was opened or saved and after Preferences.
    void StartAutoBackupTimer();
    void StartAutoSaveTimer();
    // Reads the package and adds its tool to the "Extensions" group.
    void AddExtension(const wxString& path);
    // Adds every "*.xmz" package of the user data folder's "extensions"
    // folder, in listing order; for the toolbox's construction.
    void AddInstalledExtensions();
    // Removes the tool of that package (letter case ignored), if any.
    void RemoveExtension(const wxString& path);
    // The package of a tool identifier; empty when none.
    wxString GetExtensionPath(int id) const;
    // The timers; created by the first start.
    CAutoBackup* GetAutoBackup() const { return m_autoBackup.get(); }

private:
    std::unique_ptr<CAutoBackup> m_autoBackup;
    CExtensionList m_extensions;
    // --- end SHELLC
};

// Replaces the prompt items (16290 upward) at the top of the AI text submenu
// by the first 25 prompts, each cut to 50 characters and "..." when longer.
void RebuildPromptItems(wxMenu* menu, const wxArrayString& prompts);

// Removes the site's own variables (identifiers 18250-18279) from `menu` and
// its submenus and inserts the user variables of `variables` ("name|value",
// reserved names left out) after the separator below "Date - Time", followed
// by a separator when any was inserted. Entries beyond the identifier range
// are left out.
void RebuildSiteVariableItems(wxMenu* menu, const wxArrayString& variables);
