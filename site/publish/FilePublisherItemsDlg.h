// The File Publisher's items dialog: the object's files and folders as a
// tree below a root "Files". Folder entries become folders of the site,
// file entries name local files copied into the folder that holds them.
// Files, whole local folders and new empty folders are added below the
// selected folder (or next to a selected file); entries are renamed,
// re-pointed, removed, pasted from the clipboard, dropped from outside and
// dragged inside the tree.
//
// The owner fills m_Items with copies of the object's entries, calls
// FillTree, shows the dialog modally and, after OK, calls CollectItems and
// copies m_Items back.
#pragma once

#include "objects/publish/FileItem.h"

#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/treectrl.h>

class wxMenu;
class CFilePublisherItemsDlg;

// The entry behind one tree item; the tree owns it.
class CFilePublisherItemData : public wxTreeItemData
{
public:
    CFilePublisherItemData(const wxString& name, const wxString& localPath, bool isFolder)
        : Name(name), LocalPath(localPath), IsFolder(isFolder)
    {
    }

    wxString Name;
    wxString LocalPath;
    bool IsFolder;
};

// Files and folders dropped onto the tree from outside.
class CFilePublisherItemsDropTarget : public wxFileDropTarget
{
public:
    explicit CFilePublisherItemsDropTarget(CFilePublisherItemsDlg* dialog) : m_dialog(dialog) {}
    // Adds each path to the folder of the current selection (the drop point
    // is not used); true when at least one was added.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& paths) override;

private:
    CFilePublisherItemsDlg* m_dialog;
};

class CFilePublisherItemsDlg : public wxDialog
{
public:
    enum
    {
        ID_DIALOG = 10126,
        ID_TREE = 11085,
        ID_ADD_FILES = 11188,
        ID_ADD_FOLDER = 11189,
        ID_NEW_FOLDER = 11190,
        ID_PROPERTIES = 11037,
        ID_REMOVE = 11152,
        ID_REMOVE_ALL = 11053
    };
    // Tree images.
    enum
    {
        ImageFolder = 0,
        ImageFile = 1
    };

    CFilePublisherItemsDlg() = default;
    CFilePublisherItemsDlg(wxWindow* parent, wxWindowID id = ID_DIALOG,
                           const wxString& caption = wxGetTranslation(wxS("File Publisher")),
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~CFilePublisherItemsDlg() override;

    // Builds the tree from m_Items below a new root and expands the root.
    void FillTree();
    // Replaces m_Items with entries rebuilt from the tree.
    void CollectItems();

    // The folder that new entries go into: the selected item (the root
    // without a selection) when it is a folder, else its parent. With
    // `folderParentOnly` a file's parent must itself be a folder. Invalid
    // when there is none.
    wxTreeItemId FindTargetFolder(bool folderParentOnly) const;
    // Appends an entry below the parent and returns it.
    wxTreeItemId AppendEntry(const wxTreeItemId& parent, const wxString& name, const wxString& localPath,
                             bool isFolder);
    // File entries for the paths below the target folder, which is then
    // expanded.
    void AddFiles(const wxArrayString& paths);
    // A folder entry for the local folder with a copy of its contents below
    // the target folder; the entry is expanded and selected.
    wxTreeItemId AddFolder(const wxString& path);
    // Below the item: an entry for everything in the local folder, hidden
    // entries included, sub-folders recursively. Symbolic links to folders
    // are not followed; a link to a file is taken only when the file lies
    // inside `root` (the folder the user chose; the folder itself when
    // empty).
    void AddFolderContents(const wxTreeItemId& item, const wxString& path, const wxString& root = wxString());
    // An empty folder entry below the target folder, selected. A name that
    // cannot name a folder is refused with a message; an empty name adds
    // nothing. True when added.
    bool AddNewFolder(const wxString& name);
    // A pasted or dropped path: an existing folder with its contents or an
    // existing file, below the target folder of paste and drop. True when
    // an entry was added.
    bool AddPath(const wxString& path);
    // Adds every path that names an existing file or folder; the number
    // added.
    int AddPaths(const wxArrayString& paths);
    // The paths in pasted text: one per line, trimmed, without enclosing
    // double quotes, empty lines dropped.
    static wxArrayString SplitPastedText(const wxString& text);
    // Renames a folder entry (label and name); a name that cannot name a
    // folder is refused with a message. True when renamed.
    bool RenameFolder(const wxTreeItemId& item, const wxString& name);
    // Points a file entry at another local file; its name and label follow.
    void SetEntryFile(const wxTreeItemId& item, const wxString& path);
    // Moves the item with its subtree to the end of the new parent's
    // children; the new item, the item itself when both are the same, or
    // an invalid id when the new parent lies inside the item's subtree.
    wxTreeItemId MoveItem(const wxTreeItemId& item, const wxTreeItemId& newParent);
    // The context menu for the clicked item (invalid: none), enabled as the
    // item allows. The caller owns it.
    wxMenu* CreateContextMenu(const wxTreeItemId& item) const;
    // Shows the context menu on the tree at the screen position
    // (wxDefaultPosition: where the toolkit puts it).
    void ShowContextMenu(const wxPoint& position, const wxTreeItemId& item);

    CFilePublisherItemData* GetItemData(const wxTreeItemId& item) const;
    wxTreeCtrl* GetTree() const { return m_tree; }

    // The working list, owned.
    CFileItemList m_Items;

private:
    void CreateControls();
    void AddChildItems(const wxTreeItemId& parent, const CFileItemList& items);
    void CollectChildItems(const wxTreeItemId& parent, CFileItemList& items) const;
    wxTreeItemId InsertRoot();
    bool IsInSubtree(const wxTreeItemId& item, const wxTreeItemId& root) const;

    void OnAddFiles(wxCommandEvent& event);
    void OnAddFolder(wxCommandEvent& event);
    void OnNewFolder(wxCommandEvent& event);
    void OnProperties(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnRemoveAll(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnEndDrag(wxTreeEvent& event);
    void OnItemMenu(wxTreeEvent& event);
    void OnRightDown(wxMouseEvent& event);

    bool m_dragging = false;
    wxTreeItemId m_dragItem;
    wxTreeItemId m_dropItem;
    wxTreeCtrl* m_tree = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CFilePublisherItemsDlg);
    wxDECLARE_EVENT_TABLE();
};

// Lets the File Publisher object and its "Files" property open this dialog.
void RegisterFilePublisherItemsDlg();
