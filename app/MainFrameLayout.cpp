// The look and arrangement of the main frame: the light or dark appearance,
// the pane and toolbar toggles of the View menu and the view options, each
// of which is written to the settings at once.
#include "app/MainFrame.h"

#include "app/FlatToolBarArt.h"
#include "app/TessaraApp.h"
#include "core/DarkAppearance.h"
#include "core/SettingsStore.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "editor/controls/wxToolBox.h"

#include <wx/aui/auibar.h>
#include <wx/aui/dockart.h>
#include <wx/menu.h>
#include <wx/propgrid/manager.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace
{

struct CViewOption
{
    int id;
    bool CAppSettings::*flag;
    const char* key;
    bool repaints;
};

const CViewOption ViewOptions[] = {
    {12323, &CAppSettings::ShowBreakPointsToolbar, "ShowBreakPointsToolbar", false},
    {12152, &CAppSettings::ShowGrid, "ShowGrid", true},
    {12222, &CAppSettings::SnapToGrid, "SnapToGrid", false},
    {12209, &CAppSettings::ShowRulers, "ShowRulers", false},
    {12126, &CAppSettings::ShowRulerGuides, "ShowRulerGuides", true},
    {12456, &CAppSettings::SmartGuides, "SmartGuides", false},
    {12176, &CAppSettings::ShowOutlines, "ShowOutlines", true},
    {11195, &CAppSettings::HighlightNonResponsive, "HighlightNonResponsive", true},
    {11196, &CAppSettings::RenderInvisible, "RenderInvisible", true},
    {11198, &CAppSettings::RenderBackgroundImage, "RenderBackgroundImage", true},
};

const CViewOption* FindViewOption(int id)
{
    for (const CViewOption& option : ViewOptions)
        if (option.id == id)
            return &option;
    return nullptr;
}

// Inverts the option's flag and writes it to the settings file at once.
bool ToggleViewOption(const CViewOption& option)
{
    CAppSettings& settings = GetViewOptionSettings();
    const bool value = !(settings.*option.flag);
    settings.*option.flag = value;
    const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
    config->Write(wxS("/") + wxString::FromAscii(option.key), value);
    return value;
}

const char* PaneOfCommand(int id)
{
    switch (id)
    {
    case 12478:
        return "ToolbarArrange";
    case 12220:
        return "ToolBox";
    case 12217:
        return "SiteManager";
    case 12112:
        return "ObjectManager";
    case 12130:
        return "BlocksManager";
    case 18317:
        return "Margin";
    case 18318:
        return "Padding";
    case 12120:
        return "Properties";
    default:
        return nullptr;
    }
}

const char* ContextPaneOfCode(int code)
{
    return code == 2 ? "ToolbarLayoutGrid" : code == 1 ? "ToolbarImage" : "ToolbarFormat";
}

} // namespace

CAppSettings& GetViewOptionSettings()
{
    if (auto* app = dynamic_cast<CTessaraApp*>(wxTheApp))
        return *app;
    static CAppSettings settings;
    return settings;
}

void CMainFrame::ApplyAppearance()
{
    for (wxAuiToolBar* bar : {m_mainToolBar, m_formatToolBar, m_imageToolBar, m_layoutGridToolBar, m_arrangeToolBar})
        if (bar)
            bar->SetArtProvider(new wxAuiFlatToolBarArt());

    struct CDockColour
    {
        int id;
        wxColour colour;
    };
    const CDockColour darkColours[] = {{wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, wxColour(255, 255, 255)},
                                       {wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, wxColour(255, 255, 255)},
                                       {wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, wxColour(41, 46, 54)},
                                       {wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, wxColour(41, 46, 54)},
                                       {wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, wxColour(41, 41, 41)},
                                       {wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, wxColour(41, 41, 41)}};
    const CDockColour lightColours[] = {{wxAUI_DOCKART_BORDER_COLOUR, wxColour(175, 175, 175)},
                                        {wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, wxColour(80, 80, 80)},
                                        {wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, wxColour(80, 80, 80)},
                                        {wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, wxColour(214, 214, 214)},
                                        {wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, wxColour(214, 214, 214)},
                                        {wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, wxColour(232, 232, 232)},
                                        {wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, wxColour(232, 232, 232)},
                                        {wxAUI_DOCKART_BACKGROUND_COLOUR, wxColour(222, 223, 225)}};

    const bool dark = IsDarkMode();
    wxAuiDockArt* art = m_auiManager.GetArtProvider();
    if (dark)
        for (const CDockColour& entry : darkColours)
            art->SetColour(entry.id, entry.colour);
    else
        for (const CDockColour& entry : lightColours)
            art->SetColour(entry.id, entry.colour);
    if (m_toolBox)
        m_toolBox->SetDarkMode(dark);
    if (dark && m_propertyGrid)
        m_propertyGrid->GetGrid()->ResetColours();
    else if (m_propertyGrid)
    {
        m_propertyGrid->Freeze();
        wxPropertyGrid* grid = m_propertyGrid->GetGrid();
        grid->SetMarginColour(wxColour(239, 239, 239));
        grid->SetCaptionBackgroundColour(wxColour(239, 239, 239));
        grid->SetCaptionTextColour(wxColour(70, 70, 70));
        grid->SetLineColour(wxColour(239, 239, 239));
        grid->SetSelectionTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        grid->SetSelectionBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
        m_propertyGrid->Thaw();
    }
    art->SetMetric(wxAUI_DOCKART_CAPTION_SIZE, 26);
    if (GetAppSettings().SmallFont && m_mainToolBar)
        m_mainToolBar->SetFont(*wxSMALL_FONT);
}

void CMainFrame::OnTogglePane(wxCommandEvent& event)
{
    const char* name = PaneOfCommand(event.GetId());
    if (!name)
        return;
    wxAuiPaneInfo& pane = m_auiManager.GetPane(wxString::FromAscii(name));
    if (!pane.IsOk())
        return;
    const bool show = !pane.IsShown();
    pane.Show(show);
    if (event.GetId() == 12217 && show)
    {
        // The Site Manager comes back first in its dock, the Property
        // Inspector below it.
        pane.Layer(1).Position(0);
        wxAuiPaneInfo& properties = m_auiManager.GetPane(wxS("Properties"));
        if (properties.IsOk())
            properties.Layer(1).Position(1);
    }
    m_auiManager.Update();
    if (event.GetId() == 12112 && show && m_objectManager)
        m_objectManager->Refresh();
}

void CMainFrame::OnUpdateTogglePane(wxUpdateUIEvent& event)
{
    const char* name = PaneOfCommand(event.GetId());
    if (!name)
        return;
    const wxAuiPaneInfo& pane = m_auiManager.GetPane(wxString::FromAscii(name));
    event.Check(pane.IsOk() && pane.IsShown());
}

void CMainFrame::OnToggleContextToolbar(wxCommandEvent&)
{
    const int code = m_contextToolbar == 1 || m_contextToolbar == 2 ? m_contextToolbar : 0;
    for (int other = 0; other < 3; ++other)
    {
        wxAuiPaneInfo& pane = m_auiManager.GetPane(wxString::FromAscii(ContextPaneOfCode(other)));
        if (!pane.IsOk())
            continue;
        if (other == code)
            pane.Show(!pane.IsShown());
        else
            pane.Hide();
    }
    m_auiManager.Update();
}

void CMainFrame::OnUpdateContextToolbar(wxUpdateUIEvent& event)
{
    const wxAuiPaneInfo& pane = m_auiManager.GetPane(wxString::FromAscii(ContextPaneOfCode(m_contextToolbar)));
    event.Check(pane.IsOk() && pane.IsShown());
}

void CMainFrame::OnToggleViewOption(wxCommandEvent& event)
{
    const CViewOption* option = FindViewOption(event.GetId());
    if (!option)
        return;
    ToggleViewOption(*option);
    if (option->repaints && m_canvas)
        if (CTessaraView* view = m_canvas->GetView())
            view->OnUpdate(nullptr, nullptr);
}

void CMainFrame::OnUpdateViewOption(wxUpdateUIEvent& event)
{
    if (const CViewOption* option = FindViewOption(event.GetId()))
        event.Check(GetViewOptionSettings().*option->flag);
}

void CMainFrame::OnToggleRulers(wxCommandEvent& event)
{
    const CViewOption* option = FindViewOption(event.GetId());
    if (!option)
        return;
    const bool show = ToggleViewOption(*option);
    if (m_rulerRow)
        m_rulerRow->ShowItems(show);
    if (m_verticalRuler)
        m_verticalRuler->Show(show);
    if (m_canvas)
        m_canvas->GetParent()->Layout();
    m_auiManager.Update();
}

void CMainFrame::OnToggleBreakpointsBar(wxCommandEvent& event)
{
    const CViewOption* option = FindViewOption(event.GetId());
    if (!option)
        return;
    const bool show = ToggleViewOption(*option);
    if (m_breakpointsRow)
        m_breakpointsRow->ShowItems(show);
    if (m_canvas)
        m_canvas->GetParent()->Layout();
    m_auiManager.Update();
}
