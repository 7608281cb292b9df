// The main frame's arrange commands, which the canvas carries out, the
// theme menu, the main toolbar toggle, the reaction to changed system
// colours, and keeping the toolbox and the Site Manager in step.
#include "app/MainFrame.h"

#include "core/AppContext.h"
#include "core/CssParser.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "editor/controls/wxToolBox.h"
#include "objects/TessaraObject.h"
#include "site/manager/SiteManagerDlg.h"

#include <wx/aui/auibar.h>
#include <wx/menu.h>

namespace
{
constexpr int FirstThemeId = 12600;
}

void CMainFrame::OnArrangeCommand(wxCommandEvent& event)
{
    if (!m_canvas)
        return;
    const int id = event.GetId();
    switch (id)
    {
    case 12009:
        m_canvas->CenterVertically();
        break;
    case 12010:
        m_canvas->CenterHorizontally();
        break;
    case 12011:
    case 12012:
        m_canvas->SpaceEvenly(id);
        break;
    case 12198:
        m_canvas->MoveToFront();
        break;
    case 12199:
        m_canvas->MoveToBack();
        break;
    case 12200:
        m_canvas->MoveForward();
        break;
    case 12201:
        m_canvas->MoveBack();
        break;
    case 12238:
        m_canvas->GroupObjects();
        break;
    case 12239:
        m_canvas->UngroupObjects();
        break;
    case 12468:
        m_canvas->MakeWidthSameAsPage();
        break;
    case 12469:
        m_canvas->CenterInPage();
        break;
    default:
        if (id >= 12000 && id <= 12008)
            m_canvas->AlignObjects(id);
        break;
    }
}

void CMainFrame::OnApplyTheme(wxCommandEvent& event)
{
    CTessaraView* view = GetView();
    CTessaraPageItem* item = view ? view->GetPageItem() : nullptr;
    if (!m_canvas || !item || !m_themeMenu)
        return;
    const size_t position = size_t(event.GetId() - FirstThemeId);
    if (position >= m_themeMenu->GetMenuItemCount())
        return;
    CTessaraPage& page = item->m_page;
    page.m_theme = m_themeMenu->FindItemByPosition(position)->GetItemLabelText();
    delete page.m_themeCache;
    page.m_themeCache = nullptr;
    for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
        static_cast<CTessaraObject*>(node->GetData())->ApplyTheme();
    page.SaveUndoState();
    if (CTessaraDoc* document = view->GetTessaraDoc())
    {
        document->SetPageModified(item);
        document->UpdateAllViews();
    }
    else
        view->OnUpdate(nullptr, nullptr);
}

void CMainFrame::OnUpdateApplyTheme(wxUpdateUIEvent& event)
{
    CTessaraView* view = GetView();
    CTessaraPageItem* item = view ? view->GetPageItem() : nullptr;
    if (!m_canvas || !item || !m_themeMenu)
        return;
    const size_t position = size_t(event.GetId() - FirstThemeId);
    if (position < m_themeMenu->GetMenuItemCount())
        event.Check(m_themeMenu->FindItemByPosition(position)->GetItemLabelText() == item->m_page.m_theme);
}

void CMainFrame::OnToggleMainToolbar(wxCommandEvent&)
{
    wxAuiPaneInfo& pane = m_auiManager.GetPane(wxS("ToolbarMain"));
    if (!pane.IsOk())
        return;
    pane.Show(!pane.IsShown());
    m_auiManager.Update();
}

void CMainFrame::OnUpdateMainToolbar(wxUpdateUIEvent& event)
{
    const wxAuiPaneInfo& pane = m_auiManager.GetPane(wxS("ToolbarMain"));
    event.Check(pane.IsOk() && pane.IsShown());
}

void CMainFrame::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    ApplyAppearance();
    event.Skip();
}

void CMainFrame::SyncToolboxSelection()
{
    const int tool = CAppContext::Get().GetCurrentTool();
    if (m_toolBox && m_toolBox->GetSelectedTool() != tool)
        m_toolBox->SelectTool(tool);
}

CTessaraPageItem* CMainFrame::GetSiteManagerPageItem(const wxTreeItemId& item) const
{
    return m_siteManager && item.IsOk() ? m_siteManager->GetPageItem(item) : nullptr;
}
