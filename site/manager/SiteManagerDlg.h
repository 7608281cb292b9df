// The Site Manager pane: the tree of the site's pages, folders and external
// files, with a small toolbar of page commands. Its commands are menu
// commands that reach the main frame through the window tree; the frame
// keeps the document, the tree and the current page in step.
#pragma once

#include <wx/panel.h>
#include <wx/treectrl.h>

#include <functional>

class CTessaraDoc;
class CTessaraPageItem;
class wxAuiToolBar;

class CSiteManagerDlg : public wxPanel
{
public:
    // Command ids of the pane's own commands (the others are the menu
    // commands New Page, Clone Page, Delete Page and Rename Page).
    enum
    {
        ID_NEW_FOLDER = 11960,
        ID_ADD_FILES = 11961
    };

    CSiteManagerDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxRESIZE_BORDER);

    wxTreeCtrl* GetTree() const { return m_treeCtrl; }
    // The document the tree shows; null when none.
    CTessaraDoc* GetDocument() const { return m_document; }
    void SetDocument(CTessaraDoc* document) { m_document = document; }
    // The search text, in lower case (no search field yet: always empty).
    const wxString& GetSearchText() const { return m_searchText; }

    // The entry a tree item stands for; null for the root and no item.
    CTessaraPageItem* GetPageItem(const wxTreeItemId& item) const;

    // False when the item, one of its following siblings or any of their
    // descendants shows exactly the text (letter case counts); true
    // otherwise, also for no item.
    bool IsNameUnused(const wxString& name, const wxTreeItemId& item) const;
    // Asks for a new name ("Rename page", "Rename folder" or "Rename external
    // file", prompt "Name:") and applies an accepted one to the entry, its
    // page and the tree item. The name is asked through `askName` when set
    // (tests), else through a text-entry dialog. True when renamed.
    bool RenameItem(const wxTreeItemId& item);
    // Gives an entry a new name (surrounding blanks removed); an empty name
    // is refused. The document and the page are marked modified.
    bool ApplyName(const wxTreeItemId& item, const wxString& name);
    // Forgets the document and empties the tree.
    void Clear();

    std::function<bool(const wxString& title, wxString& name)> askName;

    wxTreeCtrl* m_treeCtrl = nullptr;

private:
    wxAuiToolBar* m_toolBar = nullptr;
    CTessaraDoc* m_document = nullptr;
    wxString m_searchText;
};
