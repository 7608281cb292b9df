// The page picker: a tree of the site's pages under the root "Web Site".
// Callers set the document, the edited page's item and, to preselect a
// page, its name and item; after a modal run that ended with OK the picked
// item is the chosen page (null when none).
#pragma once

#include <wx/dialog.h>

class CTessaraDoc;
class CTessaraPageItem;
class wxTreeCtrl;
class wxTreeItemId;

class CSelectPageDlg : public wxDialog
{
public:
    enum
    {
        TreeId = 11340
    };

    CSelectPageDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    ~CSelectPageDlg() override;

    // Fills the tree from the document's pages and selects the first item
    // named like the preset name (letter case ignored).
    void FillPageTree();
    // The tree item of the page item; invalid when it is not in the tree.
    wxTreeItemId FindTreeItem(CTessaraPageItem* item) const;
    wxTreeCtrl* GetTree() const { return m_tree; }

    CTessaraDoc* m_document = nullptr;
    CTessaraPageItem* m_pageItem = nullptr;
    wxString m_presetName;
    // Folders may be picked.
    bool m_allowFolders = false;
    CTessaraPageItem* m_pickedItem = nullptr;

private:
    void CreateControls();
    void OnOk(wxCommandEvent& event);
    void AddItems(const wxTreeItemId& parent, CTessaraPageItem* item);

    wxTreeCtrl* m_tree = nullptr;
};

// The picker titled "Select Page" for the document and host item, with the
// page of preselectId preselected (-1 none); true on OK, with the picked
// page's id (-1 when none).
bool PickPageInDialog(CTessaraDoc* document, CTessaraPageItem* hostItem, int preselectId, int& chosenId);
