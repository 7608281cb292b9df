// Command routing of the main frame: object tools, the toolbox, the Site
// Manager's selection, the page commands, preview and publish.
#include "app/MainFrame.h"

#include "app/TessaraApp.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "editor/controls/wxToolBox.h"
#include "objects/TessaraObject.h"
#include "site/manager/SiteManagerDlg.h"

#include <wx/fileconf.h>
#include <wx/propgrid/manager.h>

void CMainFrame::OnToolCommand(wxCommandEvent& event)
{
    CAppContext::Get().SetCurrentTool(event.GetId());
    if (CTessaraView* view = GetView())
        view->OnUpdate(nullptr, nullptr);
    SyncToolboxSelection();
}

void CMainFrame::OnUpdateToolCommand(wxUpdateUIEvent& event)
{
    event.Check(event.GetId() == CAppContext::Get().GetCurrentTool());
}

void CMainFrame::OnToolboxSelected(wxCommandEvent& event)
{
    if (!m_toolBox || event.GetEventObject() != m_toolBox)
    {
        event.Skip();
        return;
    }
    const int id = m_toolBox->GetSelectedTool();
    if (id == -1)
        return;
    CAppContext::Get().SetCurrentTool(id);
    if (CTessaraView* view = GetView())
        view->OnUpdate(nullptr, nullptr);
}

void CMainFrame::OnSiteManagerSelChanged(wxTreeEvent& event)
{
    wxTreeCtrl* tree = m_siteManager ? m_siteManager->GetTree() : nullptr;
    if (!tree || event.GetEventObject() != tree)
    {
        event.Skip();
        return;
    }
    const wxTreeItemId item = tree->GetSelection();
    if (!item.IsOk() || item == tree->GetRootItem())
        return;
    CTessaraPageItem* entry = m_siteManager->GetPageItem(item);
    if (!entry || entry->IsFolder() || entry->IsExternalFile())
        return;
    SetCurrentPage(entry);
    tree->SetFocus();
}

void CMainFrame::OnPageCommand(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case 12015:
        NewPage();
        break;
    case 12017:
        DeletePage();
        break;
    case 12018:
        RenamePage();
        break;
    case 12020:
        ClonePage();
        break;
    case 12128:
        NewPageFromTemplate();
        break;
    case CSiteManagerDlg::ID_NEW_FOLDER:
        AddFolderEntry();
        break;
    case CSiteManagerDlg::ID_ADD_FILES:
        AddFileEntries();
        break;
    default:
        event.Skip();
    }
}

void CMainFrame::OnUpdateSiteCommand(wxUpdateUIEvent& event)
{
    const wxTreeCtrl* tree = m_siteManager->GetTree();
    const wxTreeItemId selected = tree->GetSelection();
    switch (event.GetId())
    {
    case 12017:
        event.Enable(CanRemoveSelectedEntry());
        break;
    case 12020:
        event.Enable(GetView() != nullptr && !IsRootOrFileEntry(selected));
        break;
    case CSiteManagerDlg::ID_NEW_FOLDER:
        event.Enable(GetViewDocument() != nullptr && (!selected.IsOk() || IsRootOrFolderEntry(selected)));
        break;
    default:
        break;
    }
}

void CMainFrame::OnPreview(wxCommandEvent& event)
{
    if (CTessaraDoc* document = GetViewDocument())
        document->Preview(event.GetId());
}

void CMainFrame::OnPreviewScope(wxCommandEvent& event)
{
    CTessaraApp* app = dynamic_cast<CTessaraApp*>(wxTheApp);
    const int scope = event.GetId() == 12110 ? 1 : 0;
    if (app)
        app->PreviewScope = scope;
    const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
    config->Write(wxS("/PreviewScope"), long(scope));
}

void CMainFrame::OnUpdatePreviewScope(wxUpdateUIEvent& event)
{
    event.Check((event.GetId() == 12110 ? 1 : 0) == GetAppSettings().PreviewScope);
}

void CMainFrame::OnPublish(wxCommandEvent&)
{
    if (CTessaraDoc* document = GetViewDocument())
        document->Publish();
}

void CMainFrame::OnUpdateNeedsDocument(wxUpdateUIEvent& event)
{
    event.Enable(GetViewDocument() != nullptr);
}
