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
class wxChoice;    // added by SHELL1
class wxIdleEvent; // added by SHELL1
class wxBoxSizer;
class wxMenu;
class wxMenuEvent;
class wxPropertyGridEvent;
class wxPropertyGridManager;
class wxToolBox;
class wxTreeEvent;
class wxUpdateUIEvent;
class wxSysColourChangedEvent; // added by SHELL2
class wxAuiToolBarEvent;    // added by SHELL3
class wxRichTextCtrl;       // added by SHELL3
class wxSymbolPickerDialog; // added by SHELL3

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
    // --- added by SHELL3: text insertion (Symbols.cpp), tool drop-down menus
    // (MainFrameMenus.cpp) and application commands (MainFrameApp.cpp).
public:
    // The canvas's in-place text editor while it is shown; null otherwise.
    wxRichTextCtrl* GetTextEditor() const;
    // Placeholder text into the in-place editor (replacing its selection),
    // else into the editable text of each selected object, with one undo
    // step of the page.
    void InsertLoremIpsum(const wxString& text);
    void OnLoremIpsumParagraphs(wxCommandEvent& event);
    void OnLoremIpsumWords(wxCommandEvent& event);
    // Writes the character at the in-place editor's caret; nothing without
    // an editor.
    void InsertCharacter(wxUniChar character);
    // The symbol picker, then the chosen symbol at the caret.
    void OnSymbols(wxCommandEvent& event);
    // Shows the symbol picker when set (tests), else ShowModal.
    std::function<int(wxSymbolPickerDialog& picker)> showSymbolPicker;

    void OnAIImageDropDown(wxAuiToolBarEvent& event);
    void OnAITextDropDown(wxAuiToolBarEvent& event);
    void OnChangeCaseDropDown(wxAuiToolBarEvent& event);
    // Shows a tool's drop-down menu when set (tests), else PopupMenu.
    std::function<void(wxMenu& menu, const wxPoint& anchor)> popupToolMenu;

    void OnNewWorkspace(wxCommandEvent& event);
    void OnNewWebsiteWizard(wxCommandEvent& event);
    void OnNewAIWebsite(wxCommandEvent& event);

    // Page HTML: the selected entry, else the current page; null for a
    // folder or when there is none (MainFramePages.cpp).
    CTessaraPageItem* GetPageHtmlEntry() const;
    void ShowPageHtml(wxCommandEvent& event);

private:
    // Pops the menu up below the tool that sent the event, the tool drawn
    // pressed meanwhile; deletes the menu.
    void PopupToolMenu(wxAuiToolBarEvent& event, wxMenu* menu);
    struct Shell3Binding
    {
        explicit Shell3Binding(CMainFrame* frame);
    } m_shell3Binding{this};
    // --- end SHELL3
    // --- added by SHELL1: toolbars, context toolbars, appearance, pane
    // toggles and view options (MainFrameLayout.cpp), the Format toolbar's
    // choices (MainFrameFormat.cpp) and the idle update (MainFrameIdle.cpp).
public:
    enum
    {
        ID_HEADING_CHOICE = 12147,
        ID_FONT_SIZE_CHOICE = 12149,
        ID_FONT_CHOICE = 12150
    };
    // Shows the context toolbar of the code (0 Format, 1 image, 2 layout
    // grid) and hides the other two, unless all three are hidden; the code is
    // remembered either way.
    void ShowContextToolbar(int code);

    // The Format toolbar's choices.
    void OnHeadingChoice(wxCommandEvent& event);
    void OnFontChoice(wxCommandEvent& event);
    void OnFontSizeChoice(wxCommandEvent& event);
    // Applies the text style of a heading entry ("Heading 1 <h1>") to the
    // text being edited.
    void ApplyTextStyleToEditor(const wxString& entry);
    // Grow Font and Shrink Font: the next size of the size choice, applied.
    void StepFontSize(bool grow);
    // Refills the font choice from the web-font names, keeping the choice.
    void FillFontCombo();
    // The font choice's last entry while only web-safe fonts are offered.
    static wxString MoreFontsEntry();

    // The idle update: the Format toolbar's choices follow the selection or
    // the caret, and the status bar's fields 1 to 6 are written.
    void UpdateFormatChoices();
    void UpdateStatusFields();

    wxAuiToolBar* m_formatToolBar = nullptr;
    wxAuiToolBar* m_imageToolBar = nullptr;
    wxAuiToolBar* m_layoutGridToolBar = nullptr;
    wxAuiToolBar* m_arrangeToolBar = nullptr;
    wxChoice* m_headingChoice = nullptr;
    wxChoice* m_fontChoice = nullptr;
    wxChoice* m_fontSizeChoice = nullptr;
    // 0 Format, 1 image, 2 layout-grid toolbar.
    int m_contextToolbar = 0;
    // The panes whose own windows come with their editors; until then each
    // is a plain panel that keeps the pane's place in the layout.
    wxWindow* m_objectManager = nullptr;
    wxWindow* m_blocksManager = nullptr;
    wxWindow* m_marginPanel = nullptr;
    wxWindow* m_paddingPanel = nullptr;
    wxWindow* m_horizontalRuler = nullptr;
    wxWindow* m_verticalRuler = nullptr;

private:
    void CreateDesignPanel();
    void OnTogglePane(wxCommandEvent& event);
    void OnUpdateTogglePane(wxUpdateUIEvent& event);
    void OnToggleContextToolbar(wxCommandEvent& event);
    void OnUpdateContextToolbar(wxUpdateUIEvent& event);
    void OnToggleViewOption(wxCommandEvent& event);
    void OnUpdateViewOption(wxUpdateUIEvent& event);
    void OnToggleRulers(wxCommandEvent& event);
    void OnToggleBreakpointsBar(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    // --- end SHELL1
    // --- added by SHELL2: command routing (MainFrameForward.cpp), text
    // command rules (MainFrameText.cpp), arrange and other frame handlers
    // (MainFrameArrange.cpp), Property Inspector changes and navigation
    // (PropertyInspectorChanges.cpp, PropertyInspectorNavigation.cpp).
public:
    // Shows the view's (null: the canvas's view) first selected object, or
    // the current page without a selection, in the Property Inspector; the
    // page is rebuilt only when the shown object changed.
    void UpdatePropertyInspector(CTessaraView* view);
    // Rebuilds the Property Inspector for the object and makes it the
    // inspected object.
    void RefreshObjectProperties(CTessaraObject* object);
    // Selects the shown object's "Events" property and opens its editor.
    void ShowObjectEvents();
    // Cheap refreshes of single values after the canvas moved or resized.
    void UpdatePageSizeProperties(CTessaraPageItem* item);
    void UpdateObjectGeometryProperties(CTessaraObject* object);
    void UpdateMarginProperties(CTessaraObject* object);
    // Reload the Margin or Padding panel when its pane is shown.
    void UpdateMarginPane();
    void UpdatePaddingPane();
    // Loads the panel of the "Margin" or "Padding" pane from the inspected
    // object (null: zeros); set by the panel when it is made.
    std::function<void(CTessaraObject* object)> loadMarginPanel;
    std::function<void(CTessaraObject* object)> loadPaddingPanel;
    void SyncObjectManagerSelection(CTessaraView* view);
    // The canvas's notice that the selection or the page changed.
    void OnSelectionChanged() {}
    // Selects the current object tool in the toolbox when it differs.
    void SyncToolboxSelection();
    // The page item stored with a Site Manager tree entry; null without.
    CTessaraPageItem* GetSiteManagerPageItem(const wxTreeItemId& item) const;

    // A changed property of the Property Inspector applied to the inspected
    // object or the current page, with one undo snapshot.
    void OnPropertyChanged(wxPropertyGridEvent& event);
    // Copy or paste of a property's value as text through the clipboard.
    void OnPropertyDoubleClick(wxPropertyGridEvent& event);
    // Offers "Copy" and "Paste" for a double-clicked property and returns
    // the chosen id (wxID_NONE when closed) when set (tests); a popup menu
    // at the mouse without it.
    std::function<int(wxMenu& menu)> choosePropertyAction;

    void OnApplyStyle(wxCommandEvent& event);
    void OnUpdateApplyStyle(wxUpdateUIEvent& event);
    void OnApplyTheme(wxCommandEvent& event);
    void OnUpdateApplyTheme(wxUpdateUIEvent& event);
    void OnToggleMainToolbar(wxCommandEvent& event);
    void OnUpdateMainToolbar(wxUpdateUIEvent& event);
    void OnArrangeCommand(wxCommandEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    // Text command rules: "editing" needs the in-place editor, "text
    // object" the editor or one selected object with editable text.
    void OnUpdateEditingRule(wxUpdateUIEvent& event);
    void OnUpdateTextObjectRule(wxUpdateUIEvent& event);
    void OnSpecialCharacter(wxCommandEvent& event);
    void OnChangeCase(wxCommandEvent& event);

private:
    // The routing of the forwarded commands: the first entry of the table
    // whose id range holds the event's id serves it; other ids go on to the
    // frame's event table.
    void OnRoutedCommand(wxCommandEvent& event);
    void OnRoutedUpdate(wxUpdateUIEvent& event);
    struct Shell2Routing
    {
        explicit Shell2Routing(CMainFrame* frame);
    } m_shell2Routing{this};
    // --- end SHELL2
};

// --- added by SHELL1: the settings that the view options change: the
// running program's, or (without one, in tests) a copy of the defaults.
class CAppSettings;
CAppSettings& GetViewOptionSettings();
// --- end SHELL1

// Replaces the prompt items (16290 upward) at the top of the AI text submenu
// by the first 25 prompts, each cut to 50 characters and "..." when longer.
void RebuildPromptItems(wxMenu* menu, const wxArrayString& prompts);

// Removes the site's own variables (identifiers 18250-18279) from `menu` and
// its submenus and inserts the user variables of `variables` ("name|value",
// reserved names left out) after the separator below "Date - Time", followed
// by a separator when any was inserted. Entries beyond the identifier range
// are left out.
void RebuildSiteVariableItems(wxMenu* menu, const wxArrayString& variables);
