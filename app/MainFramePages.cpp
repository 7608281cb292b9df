// The page commands of the main frame and the operations that keep the
// document's entries, the Site Manager's tree and the current page in step.
#include "app/MainFrame.h"

#include "app/ApplicationCommands.h"

#include "app/TessaraApp.h"
#include "core/AppContext.h"
#include "core/records/BreakPoint.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "objects/TessaraObject.h"
#include "site/manager/SiteManagerDlg.h"

#include <wx/aui/auibar.h>
#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/manager.h>

#include <memory>
#include <unordered_set>

namespace
{
constexpr int FirstBreakpointId = 12403;
constexpr int LastBreakpointId = 12452;

void CollectEntries(CTessaraPageItem* item, std::unordered_set<const CTessaraPageItem*>& entries)
{
    entries.insert(item);
    for (CTessaraPageItem* child : item->m_children)
        CollectEntries(child, entries);
}

void CollectPages(const std::vector<CTessaraPageItem*>& items, std::vector<CTessaraPageItem*>& pages)
{
    for (CTessaraPageItem* item : items)
    {
        if (item->IsPage())
            pages.push_back(item);
        CollectPages(item->m_children, pages);
    }
}

// Copies the source entry's page into the new entry and gives the copy's
// objects new output names.
void CopyPageInto(CTessaraDoc* document, CTessaraPageItem* source, CTessaraPageItem* copy)
{
    copy->m_page.m_document = document;
    copy->m_page.m_pageItem = copy;
    copy->m_page.CopyFrom(source->m_page);
    copy->m_page.m_document = document;
    copy->m_page.m_pageItem = copy;
    copy->m_page.ResetOutputNames();
}
} // namespace

// ---------------------------------------------------------------------------
// Current page

void CMainFrame::SetCurrentPage(CTessaraPageItem* item)
{
    CTessaraView* view = GetView();
    if (!m_canvas || !view)
        return;
    CTessaraDoc* document = view->GetTessaraDoc();
    if (document && item)
        document->LastPageName = item->m_name;
    CTessaraPageItem* previous = view->GetPageItem();
    if (item == previous)
        return;
    if (m_propertyGrid)
        m_propertyGrid->CommitChangesFromEditor();
    view->SetPageItem(item);
    if (!GetAppSettings().UseGlobalZoom)
        view->SetZoom(100);
    view->ClearSelection();
    view->LoadPageBackgroundImage(true);
    m_canvas->EndTextEdit();
    m_canvas->Scroll(0, 0);
    if (item)
    {
        item->m_page.m_document = document;
        item->m_page.m_pageItem = item;
        view->SetCanvasSize(item->m_page.m_width, item->m_page.m_height, true);
    }
    view->OnUpdate(nullptr, nullptr);
    CAppContext::Get().RefreshObjectManager(true);
    m_inspectedObject = nullptr;
    UpdatePropertyInspector();
    if (previous)
        previous->m_page.InvalidateObjects();
    RebuildBreakpointList();
}

void CMainFrame::SelectCurrentPageInSiteManager()
{
    CTessaraView* view = GetView();
    if (!m_canvas)
        return;
    if (view && view->GetPageItem())
    {
        const wxTreeItemId item = FindSiteTreeItem(view->GetPageItem()->m_pageId);
        wxTreeCtrl* tree = m_siteManager->GetTree();
        if (item.IsOk() && item != tree->GetSelection())
            tree->SelectItem(item);
    }
    CAppContext::Get().RefreshObjectManager(true);
}

void CMainFrame::GetAllPages(std::vector<CTessaraPageItem*>& pages)
{
    m_pageList.clear();
    if (CTessaraDoc* document = GetViewDocument())
        CollectPages(document->m_pageItems, m_pageList);
    pages.insert(pages.end(), m_pageList.begin(), m_pageList.end());
}

bool CMainFrame::IsCurrentPage(const CTessaraPageItem* item) const
{
    const CTessaraView* view = GetView();
    return m_canvas && view && view->GetPageItem() && item && view->GetPageItem()->m_pageId == item->m_pageId;
}

wxTreeItemId CMainFrame::FindSiteTreeItem(int pageId) const
{
    const wxTreeCtrl* tree = m_siteManager->GetTree();
    const wxTreeItemId root = tree->GetRootItem();
    if (!root.IsOk())
        return {};
    // Pre-order walk with an explicit stack of items still to visit.
    std::vector<wxTreeItemId> pending{root};
    while (!pending.empty())
    {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        const CTessaraPageItem* entry = m_siteManager->GetPageItem(item);
        if (entry && entry->m_pageId == pageId)
            return item;
        std::vector<wxTreeItemId> children;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie))
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return {};
}

wxTreeItemId CMainFrame::GetSelectedSiteEntry() const
{
    if (!m_canvas || !GetView() || !GetViewDocument())
        return {};
    const wxTreeCtrl* tree = m_siteManager->GetTree();
    const wxTreeItemId item = tree->GetSelection();
    if (!item.IsOk() || item == tree->GetRootItem())
        return {};
    return item;
}

bool CMainFrame::CanRemoveSelectedEntry() const
{
    const wxTreeItemId item = GetSelectedSiteEntry();
    if (!item.IsOk())
        return false;
    const wxTreeCtrl* tree = m_siteManager->GetTree();
    if (tree->GetItemParent(item) == tree->GetRootItem())
        return GetViewDocument()->m_pageItems.size() > 1;
    return true;
}

bool CMainFrame::IsRootOrFileEntry(const wxTreeItemId& item) const
{
    const CTessaraPageItem* entry = m_siteManager->GetPageItem(item);
    return !entry || entry->IsExternalFile();
}

bool CMainFrame::IsRootOrFolderEntry(const wxTreeItemId& item) const
{
    const CTessaraPageItem* entry = m_siteManager->GetPageItem(item);
    return !entry || entry->IsFolder();
}

wxTreeItemId CMainFrame::AppendTreeItem(const wxTreeItemId& parent, CTessaraPageItem* item)
{
    wxTreeCtrl* tree = m_siteManager->GetTree();
    const int icon = CTessaraDoc::GetSiteManagerIcon(item);
    const wxTreeItemId added = tree->AppendItem(parent, item->m_name, icon, icon, new CTessaraTreeItemData(item));
    tree->Expand(parent);
    return added;
}

wxTreeItemId CMainFrame::GetTargetEntry()
{
    wxTreeCtrl* tree = m_siteManager->GetTree();
    CTessaraView* view = GetView();
    if (m_canvas && view && view->GetDocument())
    {
        const wxTreeItemId selected = tree->GetSelection();
        if (selected.IsOk() && selected != tree->GetRootItem())
            return selected;
    }
    if (!m_canvas)
        return {};
    if (view && view->GetPageItem())
    {
        const wxTreeItemId current = FindSiteTreeItem(view->GetPageItem()->m_pageId);
        if (current.IsOk() && current != tree->GetSelection())
            tree->SelectItem(current);
    }
    CAppContext::Get().RefreshObjectManager(true);
    const wxTreeItemId selected = tree->GetSelection();
    if (selected.IsOk() && selected != tree->GetRootItem())
        return selected;
    return {};
}

// ---------------------------------------------------------------------------
// Commands

void CMainFrame::NewPage()
{
    CTessaraDoc* document = GetViewDocument();
    wxTreeCtrl* tree = m_siteManager->GetTree();
    if (!document || !tree->GetRootItem().IsOk())
        return;
    wxTreeItemId parent = tree->GetSelection();
    const CTessaraPageItem* parentEntry = m_siteManager->GetPageItem(parent);
    if (!parentEntry || parentEntry->IsExternalFile())
    {
        parent = tree->GetRootItem();
        parentEntry = nullptr;
    }
    const int id = document->AddPage(wxString(), parentEntry ? parentEntry->m_pageId : -1);
    CTessaraPageItem* item = document->FindPageById(id);
    if (!item)
        return;
    const wxTreeItemId added = AppendTreeItem(parent, item);
    SetCurrentPage(item);
    tree->SelectItem(added);
}

bool CMainFrame::AddPageFromTemplate(const wxString& templatePath, int pageId)
{
    CTessaraDoc* document = GetViewDocument();
    wxTreeCtrl* tree = m_siteManager->GetTree();
    if (!document || templatePath.empty() || !wxFileName::FileExists(templatePath))
        return false;
    auto source = std::make_unique<CTessaraDoc>();
    source->m_detached = true;
    source->DeleteContents();
    source->SetTitle(wxFileName(templatePath).GetFullName());
    source->SetFilename(templatePath, false);
    if (!source->LoadFromTemplate(templatePath))
        return false;
    CTessaraPageItem* templatePage = source->FindPageById(pageId);
    if (!templatePage)
        return false;

    auto* item = new CTessaraPageItem();
    item->m_name =
        document->FindPageByName(templatePage->m_name) ? document->MakeUniquePageName() : templatePage->m_name;
    item->m_pageId = document->GetFreePageId();
    item->m_page.m_menuName = item->m_name;
    CopyPageInto(document, templatePage, item);
    item->m_page.m_menuName = item->m_name;
    document->m_pageItems.push_back(item);
    document->SetPageModified(item);

    if (tree->GetRootItem().IsOk())
    {
        const wxTreeItemId added = AppendTreeItem(tree->GetRootItem(), item);
        SetCurrentPage(item);
        tree->SelectItem(added);
    }
    else
        SetCurrentPage(item);
    return true;
}

void CMainFrame::NewPageFromTemplate()
{
    if (!GetViewDocument())
        return;
    wxString path;
    int pageId = -1;
    if (chooseTemplatePage)
    {
        if (!chooseTemplatePage(path, pageId))
            return;
    }
    else
    {
        wxFileDialog files(this, _("New Page from Template"), wxString(), wxString(),
                           _("Templates (*.cvlt)|*.cvlt|All Files (*.*)|*.*"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (files.ShowModal() != wxID_OK)
            return;
        path = files.GetPath();
        CTessaraDoc preview;
        preview.m_detached = true;
        preview.DeleteContents();
        preview.SetTitle(wxFileName(path).GetFullName());
        preview.SetFilename(path, false);
        if (!preview.LoadFromTemplate(path))
            return;
        std::vector<CTessaraPageItem*> pages;
        CollectPages(preview.m_pageItems, pages);
        if (pages.empty())
            return;
        wxArrayString names;
        for (const CTessaraPageItem* page : pages)
            names.Add(page->m_name);
        const int choice = wxGetSingleChoiceIndex(_("Page:"), _("New Page from Template"), names, 0, this);
        if (choice < 0)
            return;
        pageId = pages[size_t(choice)]->m_pageId;
    }
    AddPageFromTemplate(path, pageId);
}

void CMainFrame::ClonePage()
{
    CTessaraView* view = GetView();
    CTessaraDoc* document = GetViewDocument();
    if (!m_canvas || !view || !document)
        return;
    const wxTreeItemId target = GetTargetEntry();
    CTessaraPageItem* entry = m_siteManager->GetPageItem(target);
    if (!entry || entry->IsExternalFile())
        return;
    wxTreeCtrl* tree = m_siteManager->GetTree();
    const wxTreeItemId parent = tree->GetItemParent(target);
    const CTessaraPageItem* parentEntry = m_siteManager->GetPageItem(parent);
    const int parentId = parentEntry ? parentEntry->m_pageId : -1;

    const int id =
        entry->IsFolder() ? document->AddFolder(wxString(), parentId) : document->AddPage(wxString(), parentId);
    CTessaraPageItem* clone = document->FindPageById(id);
    if (!clone)
        return;
    CTessaraPage& page = entry->m_page;
    const int breakpoint = page.m_activeBreakpoint;
    page.SelectBreakpoint(-1, false, true, false);
    CopyPageInto(document, entry, clone);

    // contact7 becomes contact8, or the next number that no item shows.
    const wxString name = entry->m_name;
    size_t digits = name.length();
    while (digits > 0 && wxIsdigit(name[digits - 1]))
        --digits;
    const wxString base = name.Left(digits);
    long start = 0;
    // A number too long to read counts as past the last one tried.
    if (digits < name.length() && !name.Mid(digits).ToLong(&start))
        start = 99;
    if (!base.empty() && start < 99)
    {
        for (long number = start + 1; number <= 99; ++number)
        {
            const wxString candidate = base + wxString::Format(wxS("%ld"), number);
            if (m_siteManager->IsNameUnused(candidate, tree->GetRootItem()))
            {
                clone->m_name = candidate;
                break;
            }
        }
    }
    clone->m_page.m_menuName = clone->m_name;
    page.SelectBreakpoint(breakpoint, false, true, false);
    document->SetPageModified(clone);

    const wxTreeItemId added = AppendTreeItem(parent, clone);
    if (entry->IsFolder())
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(target, cookie); child.IsOk();
             child = tree->GetNextChild(target, cookie))
            CloneEntryTree(document, child, added);
    }
    else
        SetCurrentPage(clone);
    tree->SelectItem(added);
}

void CMainFrame::CloneEntryTree(CTessaraDoc* document, const wxTreeItemId& source, const wxTreeItemId& parent)
{
    CTessaraPageItem* entry = m_siteManager->GetPageItem(source);
    if (!document || !entry || entry->IsExternalFile())
        return;
    const CTessaraPageItem* parentEntry = m_siteManager->GetPageItem(parent);
    const int parentId = parentEntry ? parentEntry->m_pageId : -1;
    const int id =
        entry->IsFolder() ? document->AddFolder(wxString(), parentId) : document->AddPage(wxString(), parentId);
    CTessaraPageItem* clone = document->FindPageById(id);
    if (!clone)
        return;
    clone->m_name = entry->m_name;
    CopyPageInto(document, entry, clone);
    clone->m_page.m_menuName = clone->m_name;
    document->SetPageModified(clone);
    const wxTreeItemId added = AppendTreeItem(parent, clone);
    wxTreeCtrl* tree = m_siteManager->GetTree();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(source, cookie); child.IsOk();
         child = tree->GetNextChild(source, cookie))
        CloneEntryTree(document, child, added);
}

void CMainFrame::DeletePage()
{
    CTessaraView* view = GetView();
    CTessaraDoc* document = GetViewDocument();
    if (!m_canvas || !view || !document)
        return;
    const wxTreeItemId target = GetTargetEntry();
    CTessaraPageItem* entry = m_siteManager->GetPageItem(target);
    wxTreeCtrl* tree = m_siteManager->GetTree();
    if (!entry)
        return;
    if (tree->GetItemParent(target) == tree->GetRootItem() && document->m_pageItems.size() < 2)
        return;

    const wxString text = entry->IsFolder() ? _("Are you sure you want to remove the folder '%s'?\nWarning: this "
                                                "cannot be undone!")
                          : entry->IsExternalFile() ? _("Are you sure you want to remove the file '%s'?\nWarning: "
                                                        "this cannot be undone!")
                                                    : _("Are you sure you want to remove the page '%s'?\nWarning: "
                                                        "this cannot be undone!");
    const wxString message = wxString::Format(text, entry->m_name);
    const bool yes = confirm ? confirm(message)
                             : wxMessageBox(message, _("Remove Item"), wxYES_NO | wxICON_QUESTION, nullptr) == wxYES;
    if (!yes)
        return;

    view->ClearSelection();
    if (!document->FindPageById(entry->m_pageId))
        return;
    // Nothing may point at the entries that go: the Property Inspector lets
    // go of their objects before they are destroyed, and the tree of their
    // items.
    std::unordered_set<const CTessaraPageItem*> removed;
    CollectEntries(entry, removed);
    m_inspectedObject = nullptr;
    if (m_propertyGrid)
    {
        m_propertyGrid->CommitChangesFromEditor();
        m_propertyGrid->GetPage(0)->Clear();
    }
    // Deleting the tree item may select another entry, which becomes the
    // current page; the view never keeps an entry that goes.
    if (removed.count(view->GetPageItem()))
        view->SetPageItem(nullptr);
    tree->Delete(target);
    if (removed.count(view->GetPageItem()))
        view->SetPageItem(nullptr);
    const int pageId = entry->m_pageId;
    if (!document->DeletePage(pageId, nullptr, true))
        return;
    // The first page of the site becomes the current page, with every step
    // of a page change.
    view->SetPageItem(nullptr);
    SetCurrentPage(view->GetFirstPage());
    view->OnUpdate(nullptr, nullptr);
    CAppContext::Get().RefreshObjectManager(true);
}

void CMainFrame::RenamePage()
{
    if (!m_canvas)
        return;
    wxTreeCtrl* tree = m_siteManager->GetTree();
    wxTreeItemId item;
    const wxWindow* focus = wxWindow::FindFocus();
    const bool managerFocused =
        focus && (focus == m_siteManager || focus == tree || m_siteManager->IsDescendant(const_cast<wxWindow*>(focus)));
    if (managerFocused)
        item = tree->GetSelection();
    if (!item.IsOk())
    {
        CTessaraView* view = GetView();
        if (view && view->GetPageItem())
            item = FindSiteTreeItem(view->GetPageItem()->m_pageId);
    }
    if (item.IsOk())
        m_siteManager->RenameItem(item);
}

CTessaraPageItem* CMainFrame::GetPageHtmlEntry() const
{
    const wxTreeCtrl* tree = m_siteManager->GetTree();
    const wxTreeItemId selected = tree->GetSelection();
    CTessaraPageItem* entry = nullptr;
    if (GetViewDocument() && selected.IsOk() && selected != tree->GetRootItem())
        entry = m_siteManager->GetPageItem(selected);
    else if (const CTessaraView* view = GetView())
        entry = view->GetPageItem();
    return entry && !entry->IsFolder() ? entry : nullptr;
}

void CMainFrame::ShowPageHtml(wxCommandEvent&)
{
    CTessaraPageItem* entry = GetPageHtmlEntry();
    const auto& show = CApplicationDialogs::Get().pageHtml;
    if (!entry || !show)
        return;
    entry->m_page.m_document = GetViewDocument();
    show(this, entry->m_page);
}

void CMainFrame::AddFolderEntry()
{
    wxTreeCtrl* tree = m_siteManager->GetTree();
    wxTreeItemId target = tree->GetSelection();
    if (!target.IsOk())
        target = tree->GetRootItem();
    if (!target.IsOk())
        return;
    const CTessaraPageItem* entry = m_siteManager->GetPageItem(target);
    if (target != tree->GetRootItem() && (!entry || !entry->IsFolder()))
        return;
    CTessaraDoc* document = GetViewDocument();
    if (!document)
        return;
    const int id = document->AddFolder(wxString(), entry ? entry->m_pageId : -1);
    CTessaraPageItem* folder = document->FindPageById(id);
    if (!folder)
        return;
    tree->SelectItem(AppendTreeItem(target, folder));
}

void CMainFrame::AddFileEntries()
{
    wxFileDialog dialog(this, _("Select one or more files"), wxString(), wxString(),
                        _("HTML files (*.html,*.htm)|*.html;*.htm|All Files (*.*)|*.*"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    dialog.CentreOnParent();
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxArrayString paths;
    dialog.GetPaths(paths);
    AddFileEntries(paths);
}

void CMainFrame::AddFileEntries(const wxArrayString& paths)
{
    wxTreeCtrl* tree = m_siteManager->GetTree();
    wxTreeItemId parent = tree->GetSelection();
    const CTessaraPageItem* parentEntry = m_siteManager->GetPageItem(parent);
    if (!parentEntry || parentEntry->IsExternalFile())
    {
        parent = tree->GetRootItem();
        parentEntry = nullptr;
    }
    CTessaraDoc* document = GetViewDocument();
    if (!parent.IsOk() || !document)
        return;
    // Files go into the project's asset folder when the project has a file.
    const wxString assets = GetAppSettings().EnableAssetManagement ? document->GetAssetFolder() : wxString();
    for (wxString path : paths)
    {
        if (!assets.empty() && wxFileName::Mkdir(assets, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        {
            wxString copy = path;
            if (document->CollectFile(assets, copy))
                path = copy;
        }
        const int id = document->AddExternalFile(path, parentEntry ? parentEntry->m_pageId : -1);
        if (CTessaraPageItem* item = document->FindPageById(id))
        {
            const int icon = CTessaraDoc::GetSiteManagerIcon(item);
            tree->AppendItem(parent, document->GetPageFileName(item), icon, icon, new CTessaraTreeItemData(item));
        }
    }
}

// ---------------------------------------------------------------------------
// Property Inspector and breakpoints (the inspector itself:
// PropertyInspectorNavigation.cpp)

void CMainFrame::RebuildBreakpointList()
{
    for (int id = FirstBreakpointId; id <= LastBreakpointId && m_breakpointMenu; ++id)
    {
        wxMenuItem* item = m_breakpointMenu->FindChildItem(id);
        if (!item)
            break;
        m_breakpointMenu->Destroy(item);
    }
    if (!m_breakpointsBar)
        return;
    for (int id = FirstBreakpointId; id <= LastBreakpointId; ++id)
        if (!m_breakpointsBar->DeleteTool(id))
            break;
    CTessaraView* view = GetView();
    if (m_canvas && view && view->GetPageItem())
    {
        const CBreakPointArray& breakpoints = view->GetPageItem()->m_page.m_breakpoints;
        const wxAuiToolBarItem* defaultTool = m_breakpointsBar->FindTool(12402);
        const wxBitmapBundle picture = defaultTool ? defaultTool->GetBitmapBundle() : wxBitmapBundle();
        for (size_t i = 0; i < breakpoints.size() && FirstBreakpointId + int(i) <= LastBreakpointId; ++i)
        {
            const CBreakPoint& breakpoint = breakpoints[i];
            wxString label = wxString::Format(wxS("%dpx"), breakpoint.m_deviceWidth);
            if (breakpoint.m_orientation != 0)
                label +=
                    wxS(" (") + wxString(breakpoint.m_orientation == 1 ? wxS("landscape") : wxS("portrait")) + wxS(")");
            const int id = FirstBreakpointId + int(i);
            if (m_breakpointMenu)
                m_breakpointMenu->AppendCheckItem(id, label, wxString());
            m_breakpointsBar->AddTool(id, label, picture, label, wxITEM_CHECK);
        }
    }
    m_breakpointsBar->Realize();
}
