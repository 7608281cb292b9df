#include "site/SelectPageDlg.h"

#include "core/DialogHelpers.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/properties/PropertyServices.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

namespace
{

// The page item that a tree item stands for.
class PageItemData : public wxTreeItemData
{
public:
    explicit PageItemData(CTessaraPageItem* item) : m_item(item) {}
    CTessaraPageItem* m_item;
};

} // namespace

CSelectPageDlg::CSelectPageDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                               const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, caption, position, size, style, [this] { CreateControls(); });
}

CSelectPageDlg::~CSelectPageDlg() = default;

void CSelectPageDlg::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_tree = new wxTreeCtrl(this, TreeId, wxDefaultPosition, wxSize(300, 300),
                            wxTR_HAS_BUTTONS | wxTR_SINGLE | wxTR_LINES_AT_ROOT);
    top->Add(m_tree, 1, wxEXPAND | wxALL, 5);
    CreateOkCancelSizer(this, top, wxALL);
    Bind(wxEVT_BUTTON, &CSelectPageDlg::OnOk, this, wxID_OK);
}

void CSelectPageDlg::AddItems(const wxTreeItemId& parent, CTessaraPageItem* item)
{
    const wxTreeItemId id = m_tree->AppendItem(parent, item->m_name, -1, -1, new PageItemData(item));
    for (CTessaraPageItem* child : item->m_children)
        AddItems(id, child);
}

void CSelectPageDlg::FillPageTree()
{
    m_tree->DeleteAllItems();
    const wxTreeItemId root = m_tree->AddRoot(_("Web Site"));
    if (m_document)
        for (CTessaraPageItem* item : m_document->m_pageItems)
            AddItems(root, item);
    m_tree->Expand(root);
    if (m_presetName.empty() || m_presetName == _("Select a page"))
        return;
    // The first item named like the preset, depth first.
    std::vector<wxTreeItemId> pending{root};
    while (!pending.empty())
    {
        const wxTreeItemId id = pending.back();
        pending.pop_back();
        if (id != root && m_tree->GetItemText(id).IsSameAs(m_presetName, false))
        {
            m_tree->SelectItem(id);
            m_tree->EnsureVisible(id);
            return;
        }
        std::vector<wxTreeItemId> children;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_tree->GetFirstChild(id, cookie); child.IsOk();
             child = m_tree->GetNextChild(id, cookie))
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

wxTreeItemId CSelectPageDlg::FindTreeItem(CTessaraPageItem* item) const
{
    std::vector<wxTreeItemId> pending{m_tree->GetRootItem()};
    while (!pending.empty())
    {
        const wxTreeItemId id = pending.back();
        pending.pop_back();
        if (!id.IsOk())
            continue;
        const PageItemData* data = static_cast<const PageItemData*>(m_tree->GetItemData(id));
        if (data && data->m_item == item)
            return id;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_tree->GetFirstChild(id, cookie); child.IsOk();
             child = m_tree->GetNextChild(id, cookie))
            pending.push_back(child);
    }
    return wxTreeItemId();
}

void CSelectPageDlg::OnOk(wxCommandEvent& event)
{
    const wxTreeItemId selection = m_tree->GetSelection();
    const PageItemData* data =
        selection.IsOk() ? static_cast<const PageItemData*>(m_tree->GetItemData(selection)) : nullptr;
    // Nothing, the root or a folder that may not be picked keeps the dialog
    // open.
    if (!data || (data->m_item->IsFolder() && !m_allowFolders))
    {
        if (data)
            wxMessageBox(_("This page can not be selected!"), GetTitle(), wxOK | wxICON_WARNING, this);
        return;
    }
    m_pickedItem = data->m_item;
    event.Skip();
}

bool PickPageInDialog(CTessaraDoc* document, CTessaraPageItem* hostItem, int preselectId, int& chosenId)
{
    chosenId = -1;
    CSelectPageDlg dialog(CPropertyServices::Get().GetMainFrame(), wxID_ANY, _("Select Page"));
    dialog.m_document = document;
    dialog.m_pageItem = hostItem;
    if (CTessaraPageItem* preset = preselectId >= 0 && document ? document->FindPageById(preselectId) : nullptr)
    {
        dialog.m_presetName = preset->m_name;
        dialog.m_pickedItem = preset;
    }
    dialog.FillPageTree();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    if (dialog.m_pickedItem)
        chosenId = dialog.m_pickedItem->m_pageId;
    return true;
}
