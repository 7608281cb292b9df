#include "app/MainFrame.h"

#include "app/ContextToolbars.h" // added by SHELL1
#include "app/FlatToolBarArt.h"  // added by SHELL1
#include "app/PersistenceManagerEx.h"
#include "app/TessaraApp.h"
#include "app/menus/MenuBar.h"
#include "core/AppContext.h"
#include "core/DarkAppearance.h"
#include "core/SettingsStore.h"
#include "core/SiteVariables.h"
#include "core/TextHelpers.h"
#include "core/records/Theme.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "editor/controls/wxToolBox.h"
#include "objects/properties/PropertyServices.h"
#include "output/PublishServices.h"
#include "site/manager/SiteManagerDlg.h"

#include <wx/aui/auibar.h>
#include <wx/choice.h> // added by SHELL1
#include <wx/dcclient.h>
#include <wx/fileconf.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/propgrid/manager.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace
{

constexpr int FirstBrowserId = 12156;
constexpr int MaxBrowsers = 9;
constexpr int FirstThemeId = 12600;
constexpr size_t MaxThemes = 99;
constexpr int FirstPromptId = 16290;
constexpr size_t MaxPrompts = 25;
constexpr size_t PromptCaptionLength = 50;
constexpr int FirstSiteVariableId = 18250;
constexpr int SiteVariableCount = 30;
constexpr int DateTimeVariableId = 18289;

// The panes whose arrangement is kept in "/State", in storing order.
const char* const StoredPanes[] = {"ToolbarFormat", "ToolbarImage",  "ToolbarLayoutGrid", "ToolbarArrange", "ToolBox",
                                   "SiteManager",   "ObjectManager", "Properties",        "BlocksManager",  "Padding",
                                   "Margin"};
// The docked panes whose Floatable option follows EnableDocking.
const char* const DockedPanes[] = {"ToolBox", "SiteManager", "ObjectManager", "Properties", "BlocksManager"};

// Deletes the items first, first + 1, ... up to last, stopping at the first
// one that the menu does not hold.
void DeleteItemRun(wxMenu* menu, int first, int last)
{
    for (int id = first; id <= last; ++id)
    {
        wxMenuItem* item = menu->FindChildItem(id);
        if (!item)
            break;
        menu->Destroy(item);
    }
}

// The pictures of the breakpoints bar (16 x 16, transparent): a monitor with
// a plus sign, a monitor with a gear, a monitor beside a phone.
enum class MonitorBadge
{
    Plus,
    Gear,
    Phone
};

wxBitmap MonitorPicture(MonitorBadge badge, bool dark)
{
    wxImage image(16, 16);
    image.InitAlpha();
    unsigned char* alpha = image.GetAlpha();
    std::fill(alpha, alpha + 16 * 16, 0);
    const unsigned char level = dark ? 225 : 64;
    auto dot = [&](int x, int y)
    {
        if (x < 0 || y < 0 || x > 15 || y > 15)
            return;
        image.SetRGB(x, y, level, level, level);
        alpha[y * 16 + x] = 255;
    };
    auto frame = [&](int left, int top, int right, int bottom)
    {
        for (int x = left; x <= right; ++x)
            dot(x, top), dot(x, bottom);
        for (int y = top; y <= bottom; ++y)
            dot(left, y), dot(right, y);
    };
    const int monitorRight = badge == MonitorBadge::Phone ? 10 : 13;
    frame(0, 2, monitorRight, 10);
    for (int x = monitorRight / 2 - 1; x <= monitorRight / 2 + 1; ++x)
        dot(x, 11);
    for (int x = 2; x <= monitorRight - 2; ++x)
        dot(x, 12);
    switch (badge)
    {
    case MonitorBadge::Plus:
        for (int n = 9; n <= 15; ++n)
            dot(n, 12), dot(12, n);
        break;
    case MonitorBadge::Gear:
        frame(10, 10, 14, 14);
        dot(12, 9), dot(12, 15), dot(9, 12), dot(15, 12);
        break;
    case MonitorBadge::Phone:
        frame(12, 6, 15, 14);
        dot(13, 13), dot(14, 13);
        break;
    }
    return wxBitmap(image);
}

} // namespace

CMainFrame::CMainFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                       const wxPoint& position, const wxSize& size, long style)
    : wxDocParentFrame(manager, parent, id, title, position, size, style, wxS("frame"))
{
    const CAppSettings& settings = GetAppSettings();
    const bool restored = settings.PersistenceManager && RegisterMainFrameGeometry(this);

    m_auiManager.SetManagedWindow(this);
    m_auiManager.SetFlags(wxAUI_MGR_DEFAULT | wxAUI_MGR_ALLOW_ACTIVE_PANE);
    CreateMenuBar(this);

    wxStatusBar* status = CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY, wxS("status_line"));
    SetStatusText(_("Ready"), 0);
    {
        wxClientDC dc(status);
        dc.SetFont(status->GetFont());
        const int widths[7] = {-1,
                               200,
                               100,
                               dc.GetTextExtent(wxS("x:0000, y:0000")).GetWidth(),
                               dc.GetTextExtent(wxS("w:0000, h:0000")).GetWidth(),
                               dc.GetTextExtent(wxS("NUM")).GetWidth(),
                               dc.GetTextExtent(wxS("CAP")).GetWidth()};
        status->SetFieldsCount(7, widths);
    }

    // The toolbox is filled by the toolbox builder; the extensions join it.
    m_toolBox = new wxToolBox(this, wxID_ANY);
    m_siteManager =
        new CSiteManagerDlg(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    // --- added by SHELL1: panes whose own panels come with their editors.
    m_objectManager = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    m_blocksManager = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    // The floating panes float at the size of their panel.
    m_marginPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(220, 160), wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    m_paddingPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(220, 160), wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    // --- end SHELL1

    m_propertyGrid =
        new wxPropertyGridManager(this, ID_PROPERTY_GRID, wxDefaultPosition, wxSize(300, 150),
                                  wxPG_SPLITTER_AUTO_CENTER | wxPG_DESCRIPTION, wxS("wxPropertyGridManager"));
    if (!settings.SmallFont)
        m_propertyGrid->SetFont(*wxNORMAL_FONT);
    wxPropertyGrid::SetBoolChoices(_("true"), wxS("false"));
    m_propertyGrid->AddPage(_("Properties"));

    auto docked = [](const char* name, const wxString& caption, int direction, int position)
    {
        return wxAuiPaneInfo()
            .Name(wxString::FromAscii(name))
            .Caption(caption)
            .Direction(direction)
            .Layer(1)
            .Position(position)
            .Floatable(false)
            .CloseButton(false);
    };
    m_auiManager.AddPane(m_siteManager, docked("SiteManager", _("Site Manager"), wxAUI_DOCK_RIGHT, 0));
    m_auiManager.AddPane(m_toolBox, docked("ToolBox", _("Toolbox"), wxAUI_DOCK_LEFT, 0));
    m_auiManager.AddPane(m_propertyGrid, docked("Properties", _("Property Inspector"), wxAUI_DOCK_RIGHT, 1));
    // --- added by SHELL1: the hidden Object Manager and Blocks panes and the
    // floating Margin and Padding panes.
    m_auiManager.AddPane(m_objectManager, docked("ObjectManager", _("Object Manager"), wxAUI_DOCK_LEFT, 1).Hide());
    m_auiManager.AddPane(m_blocksManager, docked("BlocksManager", _("Blocks"), wxAUI_DOCK_LEFT, 1).Hide());
    m_auiManager.AddPane(m_marginPanel, wxAuiPaneInfo().Name(wxS("Margin")).Caption(_("Margin")).Float().Show());
    m_auiManager.AddPane(m_paddingPanel, wxAuiPaneInfo().Name(wxS("Padding")).Caption(_("Padding")).Float().Show());
    // --- end SHELL1

    // The design panel: ruler row, canvas row, breakpoints row. Hidden
    // while its children are made, so the sizers lay out once.
    auto* panel = new wxPanel(this, ID_DESIGN_PANEL, wxDefaultPosition, wxSize(994, 768), wxBORDER_NONE, wxS("panel"));
    panel->Hide();
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_rulerRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(m_rulerRow, 0, wxEXPAND);
    // --- added by SHELL1: the rulers' places (the rulers draw themselves
    // once their windows exist).
    m_rulerRow->Add(18, 18, 0, wxALIGN_CENTER_VERTICAL);
    m_horizontalRuler = new wxWindow(panel, 9998, wxDefaultPosition, wxSize(-1, 18), wxBORDER_NONE, wxS("panel"));
    m_rulerRow->Add(m_horizontalRuler, 1, wxALIGN_CENTER_VERTICAL);
    auto* canvasRow = new wxBoxSizer(wxHORIZONTAL);
    m_verticalRuler = new wxWindow(panel, 9997, wxDefaultPosition, wxSize(18, -1), wxBORDER_NONE, wxS("panel"));
    canvasRow->Add(m_verticalRuler, 0, wxEXPAND);
    // --- end SHELL1
    canvasRow->Add(CreateCanvas(panel), 1, wxEXPAND);
    column->Add(canvasRow, 1, wxEXPAND);
    m_breakpointsRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(m_breakpointsRow, 0, wxEXPAND, 0);
    panel->SetSizer(column);
    CreateBreakpointsBar(panel);
    if (!settings.ShowBreakPointsToolbar)
        m_breakpointsRow->ShowItems(false);
    m_auiManager.AddPane(panel, wxAuiPaneInfo().CenterPane().PaneBorder(true).Resizable(true));
    panel->Show();
    // --- added by SHELL1: the toolbars (made after the panes, so that the
    // frame's first focusable child stays a pane and not a toolbar choice,
    // which would swallow the frame's accelerators), the rulers and the
    // appearance.
    CreateToolBars(this);
    if (!settings.ShowRulers)
    {
        m_rulerRow->ShowItems(false);
        m_verticalRuler->Hide();
    }
    ApplyAppearance();
    // --- end SHELL1

    if (!restored)
    {
        SetSize(FromDIP(wxSize(1280, 800)));
        Maximize(true);
    }

    LoadPaneLayout();
    for (const char* name : DockedPanes)
    {
        wxAuiPaneInfo& pane = m_auiManager.GetPane(wxString::FromAscii(name));
        if (pane.IsOk())
            pane.Floatable(settings.EnableDocking);
    }
    m_auiManager.Update();

    RegisterServices();
}

CMainFrame::~CMainFrame()
{
    UnregisterServices();
    SavePaneLayout();
    // The recent-files list forgets the File menu before the menu bar goes.
    if (wxMenuBar* bar = GetMenuBar())
        ReleaseFileHistoryMenus(this, bar);
    m_auiManager.UnInit();
    // --- added by SHELL1
    if (auto* app = dynamic_cast<CTessaraApp*>(wxTheApp))
        app->ForgetMainFrame(this);
    // --- end SHELL1
    if (CTessaraView* view = GetView())
        view->ForgetCanvas();
    if (m_canvas)
        m_canvas->SetView(nullptr);
}

CTessaraCanvas* CMainFrame::CreateCanvas(wxWindow* parent)
{
    m_canvas = new CTessaraCanvas(nullptr, parent, wxPoint(0, 0), wxSize(2770, 2600), 0);
    m_canvas->SetScrollbars(20, 20, 50, 50, 0, 0);
    m_canvas->SetBackgroundColour(*wxWHITE);
    m_canvas->ClearBackground();
    return m_canvas;
}

void CMainFrame::CreateBreakpointsBar(wxWindow* panel)
{
    const CAppSettings& settings = GetAppSettings();
    m_breakpointsBar =
        new wxAuiToolBar(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                         wxAUI_TB_TEXT | wxAUI_TB_NO_AUTORESIZE | wxAUI_TB_HORZ_LAYOUT | wxAUI_TB_HORIZONTAL);
    m_breakpointsBar->SetArtProvider(new wxAuiFlatToolBarArt());
    if (settings.SmallFont)
        m_breakpointsBar->SetFont(*wxSMALL_FONT);
    const bool dark = IsDarkMode();
    m_breakpointsBar->AddTool(12400, wxString(), MonitorPicture(MonitorBadge::Plus, dark), _("Add Breakpoint"));
    m_breakpointsBar->AddTool(12401, wxString(), MonitorPicture(MonitorBadge::Gear, dark), _("Manage Breakpoints"));
    m_breakpointsBar->AddSeparator();
    m_breakpointsBar->AddTool(12402, _("Default"), MonitorPicture(MonitorBadge::Phone, dark), _("Default"),
                              wxITEM_CHECK);
    m_breakpointsBar->Realize();
    m_breakpointsRow->Add(m_breakpointsBar, 1, wxEXPAND | wxTOP | wxBOTTOM, 2);
}

void CMainFrame::LoadPaneLayout()
{
    const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
    config->SetPath(wxS("/State"));
    for (const char* name : StoredPanes)
    {
        const wxString value = config->Read(wxString::FromAscii(name), wxString());
        wxAuiPaneInfo& pane = m_auiManager.GetPane(wxString::FromAscii(name));
        if (value.empty() || !pane.IsOk())
            continue;
        // The stored text names its pane; only that pane may take it.
        if (value.BeforeFirst(wxS(';')) != wxS("name=") + wxString::FromAscii(name))
            continue;
        m_auiManager.LoadPaneInfo(value, pane);
    }
}

void CMainFrame::SavePaneLayout()
{
    const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
    config->SetPath(wxS("/State"));
    for (const char* name : StoredPanes)
    {
        wxAuiPaneInfo& pane = m_auiManager.GetPane(wxString::FromAscii(name));
        if (pane.IsOk())
            config->Write(wxString::FromAscii(name), m_auiManager.SavePaneInfo(pane));
    }
}

CTessaraView* CMainFrame::GetView() const
{
    return m_canvas ? m_canvas->GetView() : nullptr;
}

CTessaraDoc* CMainFrame::GetViewDocument() const
{
    CTessaraView* view = GetView();
    return view ? view->GetTessaraDoc() : nullptr;
}

void CMainFrame::RegisterServices()
{
    CDocumentServices& documents = CDocumentServices::Get();
    documents.SetSiteManagerTreeProvider([this]() -> wxTreeCtrl* { return m_siteManager->GetTree(); });
    documents.SetSiteManagerSearchProvider([this] { return m_siteManager->GetSearchText(); });
    documents.SetSiteManagerDocumentSetter([this](CTessaraDoc* document) { m_siteManager->SetDocument(document); });
    documents.SetStyleMenuProvider([this]() -> wxMenu* { return m_styleMenu; });
    // --- added by SHELL1: the heading choice lists the text styles.
    documents.SetStyleSelectorProvider([this]() -> wxControlWithItems* { return m_headingChoice; });
    // --- end SHELL1
    documents.SetDeselector(
        [](wxView* view, CTessaraObject* object)
        {
            if (auto* tessaraView = wxDynamicCast(view, CTessaraView))
                tessaraView->Deselect(object);
        });
    documents.ShowPage = [this](CTessaraDoc* document)
    {
        CTessaraView* view = GetView();
        if (view && view->GetDocument() == document)
            view->ShowStartPage();
        SelectCurrentPageInSiteManager();
    };
    documents.SetViewLoading = [this](CTessaraDoc* document, bool loading)
    {
        if (CTessaraView* view = GetView())
            view->SetLoading(loading);
    };
    documents.RefreshPropertyInspector = [this](CTessaraDoc*)
    {
        m_inspectedObject = nullptr;
        UpdatePropertyInspector();
    };
    documents.EndTextEdit = [this](CTessaraDoc*)
    {
        if (m_canvas)
            m_canvas->EndTextEdit();
    };
    documents.ClearObjectManager = [this](CTessaraDoc* document)
    {
        // The closed document's entries are about to go: nothing may point
        // at them any more.
        m_inspectedObject = nullptr;
        if (m_propertyGrid)
            m_propertyGrid->GetPage(0)->Clear();
        if (m_siteManager->GetDocument() == document || !m_siteManager->GetDocument())
            m_siteManager->Clear();
    };

    CTessaraView::SetCanvasProvider([this] { return m_canvas; });
    CTessaraView::SetPageShownHook(
        [this](CTessaraView*)
        {
            m_inspectedObject = nullptr;
            UpdatePropertyInspector();
            RebuildBreakpointList();
        });

    CPropertyServices& properties = CPropertyServices::Get();
    properties.SetMainFrameProvider([this]() -> wxWindow* { return this; });
    properties.SetViewProvider([this]() -> CTessaraViewBase* { return GetView(); });
    properties.SetDocumentProvider([this] { return GetViewDocument(); });
    properties.SetSmallFontProvider([] { return GetAppSettings().SmallFont; });

    CPublishServices& publish = CPublishServices::Get();
    publish.isActivePage = [this](CTessaraPageItem* item) { return item && IsCurrentPage(item); };
    publish.endTextEdit = [this](CTessaraDoc*)
    {
        if (m_canvas)
            m_canvas->EndTextEdit();
    };
}

void CMainFrame::UnregisterServices()
{
    CDocumentServices& documents = CDocumentServices::Get();
    documents.SetSiteManagerTreeProvider({});
    documents.SetSiteManagerSearchProvider({});
    documents.SetSiteManagerDocumentSetter({});
    documents.SetStyleMenuProvider({});
    documents.SetStyleSelectorProvider({}); // added by SHELL1
    documents.SetDeselector({});
    documents.ShowPage = nullptr;
    documents.SetViewLoading = nullptr;
    documents.RefreshPropertyInspector = nullptr;
    documents.EndTextEdit = nullptr;
    documents.ClearObjectManager = nullptr;
    CTessaraView::SetCanvasProvider({});
    CTessaraView::SetPageShownHook({});
    CPropertyServices& properties = CPropertyServices::Get();
    properties.SetMainFrameProvider({});
    properties.SetViewProvider({});
    properties.SetDocumentProvider({});
    properties.SetSmallFontProvider({});
    CPublishServices& publish = CPublishServices::Get();
    publish.isActivePage = nullptr;
    publish.endTextEdit = nullptr;
}

void CMainFrame::BuildPreviewBrowserMenu()
{
    if (!m_previewMenu)
        return;
    DeleteItemRun(m_previewMenu, FirstBrowserId, FirstBrowserId + MaxBrowsers - 1);
    const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
    const long count = config->ReadLong(wxS("/Preview/Count"), 0);
    for (long n = 1; n <= std::min<long>(count, MaxBrowsers); ++n)
    {
        const wxString name = config->Read(wxString::Format(wxS("/Preview/Browser%ld/Name"), n - 1), wxString());
        if (name.empty())
            break;
        m_previewMenu->Insert(size_t(n), new wxMenuItem(m_previewMenu, FirstBrowserId + int(n) - 1, name, wxString()));
    }
}

void CMainFrame::BuildThemesMenu()
{
    if (!m_themeMenu)
        return;
    while (m_themeMenu->GetMenuItemCount() > 0)
        m_themeMenu->Destroy(m_themeMenu->FindItemByPosition(0));
    wxArrayString names;
    const CThemeArray& themes = CAppContext::Get().GetThemes();
    for (size_t n = 0; n < themes.size() && n < MaxThemes; ++n)
        if (!themes[n].m_name.Contains(wxS("-dark")))
            names.Add(themes[n].m_name);
    names.Sort();
    for (size_t n = 0; n < names.size(); ++n)
        m_themeMenu->Append(new wxMenuItem(m_themeMenu, FirstThemeId + int(n), names[n], wxString(), wxITEM_CHECK));
}

void CMainFrame::BuildPromptsMenu()
{
    const auto* app = dynamic_cast<const CTessaraApp*>(wxTheApp);
    if (m_aiTextMenu)
        RebuildPromptItems(m_aiTextMenu, app ? app->m_aiTextPrompts : wxArrayString());
}

void CMainFrame::OnMenuOpen(wxMenuEvent& event)
{
    event.Skip();
    wxMenu* menu = event.GetMenu();
    if (!menu)
        return;
    wxArrayString variables;
    if (wxDocManager* manager = GetDocumentManager())
        if (auto* document = wxDynamicCast(manager->GetCurrentDocument(), CTessaraDoc))
            variables = document->SiteVariables;
    RebuildSiteVariableItems(menu, variables);
}

void RebuildPromptItems(wxMenu* menu, const wxArrayString& prompts)
{
    DeleteItemRun(menu, FirstPromptId, FirstPromptId + int(MaxPrompts) - 1);
    for (size_t n = 0; n < prompts.size() && n < MaxPrompts; ++n)
    {
        wxString caption = prompts[n];
        if (caption.length() > PromptCaptionLength)
            caption = caption.Left(PromptCaptionLength) + wxS("...");
        menu->Insert(n, new wxMenuItem(menu, FirstPromptId + int(n), caption, wxString()));
    }
}

void RebuildSiteVariableItems(wxMenu* menu, const wxArrayString& variables)
{
    for (int id = FirstSiteVariableId; id < FirstSiteVariableId + SiteVariableCount; ++id)
    {
        wxMenu* holder = nullptr;
        if (wxMenuItem* item = menu->FindItem(id, &holder))
            holder->Destroy(item);
    }

    wxMenu* holder = nullptr;
    wxMenuItem* anchor = menu->FindItem(DateTimeVariableId, &holder);
    if (!anchor || !holder || holder->GetMenuItemCount() == 0)
        return;
    const wxMenuItemList& items = holder->GetMenuItems();
    const size_t anchorPosition = size_t(items.IndexOf(anchor));
    size_t position = anchorPosition + 2;
    // The separator that an earlier rebuild put after the variables.
    if (position < holder->GetMenuItemCount() && holder->FindItemByPosition(position)->IsSeparator())
        holder->Destroy(holder->FindItemByPosition(position));

    bool inserted = false;
    for (size_t n = 0; n < variables.size() && n < size_t(SiteVariableCount); ++n)
    {
        const wxString name = GetToken(variables[n], 0, wxS('|'));
        if (!IsUserVariable(name))
            continue;
        holder->Insert(position++, new wxMenuItem(holder, FirstSiteVariableId + int(n), name, wxString()));
        inserted = true;
    }
    if (inserted)
        holder->InsertSeparator(position);
}

// clang-format off
wxBEGIN_EVENT_TABLE(CMainFrame, wxDocParentFrame)
    EVT_MENU_OPEN(CMainFrame::OnMenuOpen)
    EVT_MENU_RANGE(CMainFrame::FirstToolId, CMainFrame::LastToolId, CMainFrame::OnToolCommand)
    EVT_UPDATE_UI_RANGE(CMainFrame::FirstToolId, CMainFrame::LastToolId, CMainFrame::OnUpdateToolCommand)
    EVT_LISTBOX(wxID_ANY, CMainFrame::OnToolboxSelected)
    EVT_TREE_SEL_CHANGED(wxID_ANY, CMainFrame::OnSiteManagerSelChanged)
    EVT_MENU(12015, CMainFrame::OnPageCommand)
    EVT_MENU(12017, CMainFrame::OnPageCommand)
    EVT_MENU(12018, CMainFrame::OnPageCommand)
    EVT_MENU(12020, CMainFrame::OnPageCommand)
    EVT_MENU(12128, CMainFrame::OnPageCommand)
    EVT_MENU(CSiteManagerDlg::ID_NEW_FOLDER, CMainFrame::OnPageCommand)
    EVT_MENU(CSiteManagerDlg::ID_ADD_FILES, CMainFrame::OnPageCommand)
    EVT_UPDATE_UI(12017, CMainFrame::OnUpdateSiteCommand)
    EVT_UPDATE_UI(12020, CMainFrame::OnUpdateSiteCommand)
    EVT_UPDATE_UI(CSiteManagerDlg::ID_NEW_FOLDER, CMainFrame::OnUpdateSiteCommand)
    EVT_MENU_RANGE(12155, 12164, CMainFrame::OnPreview)
    EVT_MENU_RANGE(12109, 12110, CMainFrame::OnPreviewScope)
    EVT_UPDATE_UI_RANGE(12109, 12110, CMainFrame::OnUpdatePreviewScope)
    EVT_MENU(12177, CMainFrame::OnPublish)
    EVT_UPDATE_UI(12177, CMainFrame::OnUpdateNeedsDocument)
    // --- added by SHELL1: pane toggles, view options, the Format toolbar's
    // choices and the idle update.
    EVT_MENU(12174, CMainFrame::OnToggleContextToolbar)
    EVT_UPDATE_UI(12174, CMainFrame::OnUpdateContextToolbar)
    EVT_MENU(12478, CMainFrame::OnTogglePane)
    EVT_MENU(12220, CMainFrame::OnTogglePane)
    EVT_MENU(12217, CMainFrame::OnTogglePane)
    EVT_MENU(12112, CMainFrame::OnTogglePane)
    EVT_MENU(12130, CMainFrame::OnTogglePane)
    EVT_MENU(18317, CMainFrame::OnTogglePane)
    EVT_MENU(18318, CMainFrame::OnTogglePane)
    EVT_MENU(12120, CMainFrame::OnTogglePane)
    EVT_UPDATE_UI(12478, CMainFrame::OnUpdateTogglePane)
    EVT_UPDATE_UI(12220, CMainFrame::OnUpdateTogglePane)
    EVT_UPDATE_UI(12217, CMainFrame::OnUpdateTogglePane)
    EVT_UPDATE_UI(12112, CMainFrame::OnUpdateTogglePane)
    EVT_UPDATE_UI(12130, CMainFrame::OnUpdateTogglePane)
    EVT_UPDATE_UI(18317, CMainFrame::OnUpdateTogglePane)
    EVT_UPDATE_UI(18318, CMainFrame::OnUpdateTogglePane)
    EVT_UPDATE_UI(12120, CMainFrame::OnUpdateTogglePane)
    EVT_MENU(12323, CMainFrame::OnToggleBreakpointsBar)
    EVT_UPDATE_UI(12323, CMainFrame::OnUpdateViewOption)
    EVT_MENU(12209, CMainFrame::OnToggleRulers)
    EVT_UPDATE_UI(12209, CMainFrame::OnUpdateViewOption)
    EVT_MENU(12152, CMainFrame::OnToggleViewOption)
    EVT_MENU(12222, CMainFrame::OnToggleViewOption)
    EVT_MENU(12126, CMainFrame::OnToggleViewOption)
    EVT_MENU(12456, CMainFrame::OnToggleViewOption)
    EVT_MENU(12176, CMainFrame::OnToggleViewOption)
    EVT_MENU(11195, CMainFrame::OnToggleViewOption)
    EVT_MENU(11196, CMainFrame::OnToggleViewOption)
    EVT_MENU(11198, CMainFrame::OnToggleViewOption)
    EVT_UPDATE_UI(12152, CMainFrame::OnUpdateViewOption)
    EVT_UPDATE_UI(12222, CMainFrame::OnUpdateViewOption)
    EVT_UPDATE_UI(12126, CMainFrame::OnUpdateViewOption)
    EVT_UPDATE_UI(12456, CMainFrame::OnUpdateViewOption)
    EVT_UPDATE_UI(12176, CMainFrame::OnUpdateViewOption)
    EVT_UPDATE_UI(11195, CMainFrame::OnUpdateViewOption)
    EVT_UPDATE_UI(11196, CMainFrame::OnUpdateViewOption)
    EVT_UPDATE_UI(11198, CMainFrame::OnUpdateViewOption)
    EVT_CHOICE(CMainFrame::ID_HEADING_CHOICE, CMainFrame::OnHeadingChoice)
    EVT_CHOICE(CMainFrame::ID_FONT_CHOICE, CMainFrame::OnFontChoice)
    EVT_CHOICE(CMainFrame::ID_FONT_SIZE_CHOICE, CMainFrame::OnFontSizeChoice)
    EVT_IDLE(CMainFrame::OnIdle)
    // --- end SHELL1
wxEND_EVENT_TABLE()
    // clang-format on
