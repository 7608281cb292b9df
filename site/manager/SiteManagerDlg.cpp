#include "site/manager/SiteManagerDlg.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"

#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

namespace
{
constexpr int NewPageId = 12015;
constexpr int DeletePageId = 12017;
constexpr int RenamePageId = 12018;
constexpr int ClonePageId = 12020;

wxBitmap ArtBitmap(const wxArtID& id, bool greyed)
{
    wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_MENU, wxSize(16, 16));
    if (!bitmap.IsOk())
        bitmap = wxBitmap(16, 16);
    return greyed ? bitmap.ConvertToDisabled() : bitmap;
}

// A following sibling (or the item itself) or a descendant shows the text.
bool NameShownFrom(const wxTreeCtrl* tree, wxTreeItemId item, const wxString& name)
{
    for (; item.IsOk(); item = tree->GetNextSibling(item))
    {
        if (tree->GetItemText(item) == name)
            return true;
        wxTreeItemIdValue cookie;
        const wxTreeItemId child = tree->GetFirstChild(item, cookie);
        if (child.IsOk() && NameShownFrom(tree, child, name))
            return true;
    }
    return false;
}
} // namespace

CSiteManagerDlg::CSiteManagerDlg(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style)
    : wxPanel(parent, id, position, size, style)
{
    m_toolBar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND);
    m_toolBar->AddTool(NewPageId, wxString(), ArtBitmap(wxART_NEW, false), _("New Page"));
    m_toolBar->AddTool(ID_NEW_FOLDER, wxString(), ArtBitmap(wxART_NEW_DIR, false), _("New Folder"));
    m_toolBar->AddTool(ID_ADD_FILES, wxString(), ArtBitmap(wxART_FILE_OPEN, false), _("Add Files"));
    m_toolBar->AddTool(ClonePageId, wxString(), ArtBitmap(wxART_COPY, false), _("Clone Page"));
    m_toolBar->AddTool(RenamePageId, wxString(), ArtBitmap(wxART_EDIT, false), _("Rename Page"));
    m_toolBar->AddTool(DeletePageId, wxString(), ArtBitmap(wxART_DELETE, false), _("Delete Page"));
    m_toolBar->Realize();

    m_treeCtrl = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(200, 250),
                                wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_NONE);
    // 0 the site, 1 page, 2 folder, 3 page left out of publishing, 4
    // external file, 5 folder left out of publishing.
    auto* images = new wxImageList(16, 16, true, 6);
    images->Add(ArtBitmap(wxART_GO_HOME, false));
    images->Add(ArtBitmap(wxART_NORMAL_FILE, false));
    images->Add(ArtBitmap(wxART_FOLDER, false));
    images->Add(ArtBitmap(wxART_NORMAL_FILE, true));
    images->Add(ArtBitmap(wxART_EXECUTABLE_FILE, false));
    images->Add(ArtBitmap(wxART_FOLDER, true));
    m_treeCtrl->AssignImageList(images);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_toolBar, 0, wxEXPAND);
    sizer->Add(m_treeCtrl, 1, wxEXPAND);
    SetSizer(sizer);
}

CTessaraPageItem* CSiteManagerDlg::GetPageItem(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return nullptr;
    auto* data = dynamic_cast<CTessaraTreeItemData*>(m_treeCtrl->GetItemData(item));
    return data ? data->GetPageItem() : nullptr;
}

bool CSiteManagerDlg::IsNameUnused(const wxString& name, const wxTreeItemId& item) const
{
    return !NameShownFrom(m_treeCtrl, item, name);
}

bool CSiteManagerDlg::RenameItem(const wxTreeItemId& item)
{
    CTessaraPageItem* entry = GetPageItem(item);
    if (!entry)
        return false;
    const wxString title = entry->IsFolder()         ? _("Rename folder")
                           : entry->IsExternalFile() ? _("Rename external file")
                                                     : _("Rename page");
    wxString name = entry->m_name;
    if (askName)
    {
        if (!askName(title, name))
            return false;
    }
    else
    {
        wxTextEntryDialog dialog(wxGetTopLevelParent(this), _("Name:"), title, name);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        name = dialog.GetValue();
    }
    return ApplyName(item, name);
}

bool CSiteManagerDlg::ApplyName(const wxTreeItemId& item, const wxString& name)
{
    CTessaraPageItem* entry = GetPageItem(item);
    const wxString trimmed = wxString(name).Trim(true).Trim(false);
    if (!entry || trimmed.empty())
        return false;
    if (trimmed == entry->m_name)
        return true;
    entry->m_name = trimmed;
    entry->m_page.m_menuName = trimmed;
    m_treeCtrl->SetItemText(item, trimmed);
    if (m_document)
    {
        m_document->SetPageModified(entry);
        m_document->UpdateSiteNavigation(0, nullptr, false);
    }
    return true;
}

void CSiteManagerDlg::Clear()
{
    m_document = nullptr;
    m_treeCtrl->DeleteAllItems();
}
