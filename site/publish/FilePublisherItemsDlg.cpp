#include "site/publish/FilePublisherItemsDlg.h"

#include "core/DialogHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "objects/properties/PropertyServices.h"
#include "objects/publish/FilePublisherProperty.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace
{

// 16 x 16 RGBA: a folder outline and a page with a folded corner, grey on
// transparent ground.
const unsigned char kFolderPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0xf3, 0xff, 0x61, 0x00, 0x00, 0x00,
    0x2f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0x18, 0x1e, 0x20, 0x2f, 0x2f, 0xef, 0x3f, 0x36, 0x4c,
    0x92, 0x01, 0xc4, 0x88, 0x91, 0x64, 0x00, 0x3e, 0x97, 0x61, 0xb8, 0x90, 0x90, 0x42, 0xa2, 0x0c, 0x20, 0x27,
    0xdc, 0x46, 0x0d, 0xa0, 0xb6, 0x01, 0x14, 0x45, 0xe3, 0x80, 0x02, 0x00, 0x58, 0x56, 0x82, 0x42, 0x38, 0x99,
    0x39, 0xa1, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const unsigned char kFilePng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0xf3, 0xff, 0x61, 0x00, 0x00, 0x00,
    0x2f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0xa0, 0x26, 0xc8, 0xcb, 0xcb, 0xfb, 0x8f, 0x0b, 0x13,
    0x6d, 0x00, 0x3e, 0x83, 0x29, 0x32, 0x00, 0x9f, 0x3c, 0xd1, 0x2e, 0x20, 0xe8, 0x12, 0x62, 0x9c, 0x39, 0x6a,
    0xc0, 0xa8, 0x01, 0x44, 0x19, 0x40, 0x0c, 0xa6, 0x6a, 0x0e, 0x06, 0x00, 0x1e, 0x6a, 0x69, 0x1f, 0x3b, 0xee,
    0xab, 0xfd, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The last folder component of a path; "Folder" for the root of the file
// system.
wxString FolderNameOf(const wxString& path)
{
    const wxArrayString dirs = wxFileName::DirName(path).GetDirs();
    return dirs.IsEmpty() ? _("Folder") : dirs.Last();
}

wxString FileNameOf(const wxString& path)
{
    return wxFileName(path).GetFullName();
}

// The real path with every link resolved; empty when it does not exist.
wxString RealPath(const wxString& path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.fn_str(), resolved))
        return wxString();
    return wxString(resolved, wxConvFile);
}

bool LiesInside(const wxString& path, const wxString& folder)
{
    if (path.empty() || folder.empty())
        return false;
    const wxString prefix = folder.EndsWith(wxS("/")) ? folder : folder + wxS("/");
    return path.StartsWith(prefix);
}

void RefuseFolderName(wxWindow* parent, const wxString& name)
{
    wxMessageBox(wxString::Format(_("'%s' cannot be used as a folder name."), name), _("File Publisher"),
                 wxOK | wxICON_WARNING, parent);
}

} // namespace

// ---------------------------------------------------------------------------
// Drop target

bool CFilePublisherItemsDropTarget::OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& paths)
{
    bool added = false;
    for (const wxString& path : paths)
        if (m_dialog->AddPath(path))
            added = true;
    return added;
}

// ---------------------------------------------------------------------------
// Construction

wxIMPLEMENT_DYNAMIC_CLASS(CFilePublisherItemsDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CFilePublisherItemsDlg, wxDialog)
    EVT_BUTTON(CFilePublisherItemsDlg::ID_ADD_FILES, CFilePublisherItemsDlg::OnAddFiles)
    EVT_MENU(CFilePublisherItemsDlg::ID_ADD_FILES, CFilePublisherItemsDlg::OnAddFiles)
    EVT_BUTTON(CFilePublisherItemsDlg::ID_ADD_FOLDER, CFilePublisherItemsDlg::OnAddFolder)
    EVT_MENU(CFilePublisherItemsDlg::ID_ADD_FOLDER, CFilePublisherItemsDlg::OnAddFolder)
    EVT_BUTTON(CFilePublisherItemsDlg::ID_NEW_FOLDER, CFilePublisherItemsDlg::OnNewFolder)
    EVT_MENU(CFilePublisherItemsDlg::ID_NEW_FOLDER, CFilePublisherItemsDlg::OnNewFolder)
    EVT_BUTTON(CFilePublisherItemsDlg::ID_PROPERTIES, CFilePublisherItemsDlg::OnProperties)
    EVT_MENU(CFilePublisherItemsDlg::ID_PROPERTIES, CFilePublisherItemsDlg::OnProperties)
    EVT_BUTTON(CFilePublisherItemsDlg::ID_REMOVE, CFilePublisherItemsDlg::OnRemove)
    EVT_MENU(CFilePublisherItemsDlg::ID_REMOVE, CFilePublisherItemsDlg::OnRemove)
    EVT_BUTTON(CFilePublisherItemsDlg::ID_REMOVE_ALL, CFilePublisherItemsDlg::OnRemoveAll)
    EVT_MENU(CFilePublisherItemsDlg::ID_REMOVE_ALL, CFilePublisherItemsDlg::OnRemoveAll)
    EVT_BUTTON(wxID_PASTE, CFilePublisherItemsDlg::OnPaste)
    EVT_MENU(wxID_PASTE, CFilePublisherItemsDlg::OnPaste)
    EVT_TREE_BEGIN_DRAG(CFilePublisherItemsDlg::ID_TREE, CFilePublisherItemsDlg::OnBeginDrag)
    EVT_TREE_END_DRAG(CFilePublisherItemsDlg::ID_TREE, CFilePublisherItemsDlg::OnEndDrag)
    EVT_TREE_ITEM_MENU(CFilePublisherItemsDlg::ID_TREE, CFilePublisherItemsDlg::OnItemMenu)
wxEND_EVENT_TABLE()
    // clang-format on

    CFilePublisherItemsDlg::CFilePublisherItemsDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                   const wxPoint& pos, const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

CFilePublisherItemsDlg::~CFilePublisherItemsDlg()
{
    DeleteFileItems(m_Items);
}

void CFilePublisherItemsDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* body = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* textRow = new wxBoxSizer(wxHORIZONTAL);
    body->Add(textRow, 0, wxEXPAND | wxALL, 5);
    wxStaticText* text = new wxStaticText(
        this, wxID_STATIC,
        _("This component automatically uploads the specified files to your web site once you publish this "
          "page.\nThis can be helpful if you want to include extra files which are part of the page (like scripts "
          "or multimedia files)."),
        wxDefaultPosition, wxDefaultSize, 0, wxS("staticText"));
    textRow->Add(text, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);

    wxBoxSizer* treeRow = new wxBoxSizer(wxHORIZONTAL);
    body->Add(treeRow, 1, wxEXPAND | wxALL, 0);
    m_tree = new wxTreeCtrl(this, ID_TREE, wxDefaultPosition, FromDIP(wxSize(250, 200)),
                            wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_THEME,
                            wxDefaultValidator, wxS("treeCtrl"));
    treeRow->Add(m_tree, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    m_tree->SetDropTarget(new CFilePublisherItemsDropTarget(this));
    m_tree->Bind(wxEVT_RIGHT_DOWN, &CFilePublisherItemsDlg::OnRightDown, this);
    wxImageList* images = new wxImageList(16, 16, true, 2);
    images->Add(BitmapFromPngData(kFolderPng, sizeof(kFolderPng)));
    images->Add(BitmapFromPngData(kFilePng, sizeof(kFilePng)));
    m_tree->AssignImageList(images);

    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    treeRow->Add(buttons, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    const struct
    {
        int id;
        wxString label;
    } entries[] = {{ID_ADD_FILES, _("Add File(s)...")},
                   {ID_ADD_FOLDER, _("Add Folder...")},
                   {ID_NEW_FOLDER, _("New Folder...")},
                   {ID_PROPERTIES, _("Properties...")},
                   {ID_REMOVE, _("Remove")},
                   {ID_REMOVE_ALL, _("Remove All")},
                   {wxID_PASTE, _("Paste")}};
    bool first = true;
    for (const auto& entry : entries)
    {
        wxButton* button = new wxButton(this, entry.id, entry.label, wxDefaultPosition, wxDefaultSize, 0,
                                        wxDefaultValidator, wxS("button"));
        buttons->Add(button, 0, first ? (wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM) : (wxEXPAND | wxALL), 5);
        first = false;
    }
    buttons->Add(5, 50, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    CreateOkCancelSizer(this, body, 0);
}

// ---------------------------------------------------------------------------
// The tree and the list

CFilePublisherItemData* CFilePublisherItemsDlg::GetItemData(const wxTreeItemId& item) const
{
    if (!m_tree || !item.IsOk())
        return nullptr;
    return static_cast<CFilePublisherItemData*>(m_tree->GetItemData(item));
}

wxTreeItemId CFilePublisherItemsDlg::InsertRoot()
{
    return m_tree->AddRoot(_("Files"), ImageFolder, ImageFolder,
                           new CFilePublisherItemData(wxString(), wxString(), true));
}

wxTreeItemId CFilePublisherItemsDlg::AppendEntry(const wxTreeItemId& parent, const wxString& name,
                                                 const wxString& localPath, bool isFolder)
{
    const int image = isFolder ? ImageFolder : ImageFile;
    return m_tree->AppendItem(parent, name, image, image, new CFilePublisherItemData(name, localPath, isFolder));
}

void CFilePublisherItemsDlg::FillTree()
{
    const wxTreeItemId root = InsertRoot();
    AddChildItems(root, m_Items);
    m_tree->Expand(root);
}

void CFilePublisherItemsDlg::AddChildItems(const wxTreeItemId& parent, const CFileItemList& items)
{
    for (const CFileItem* item : items)
    {
        const wxTreeItemId entry = AppendEntry(parent, item->Name, item->LocalPath, item->IsFolder);
        AddChildItems(entry, item->Children);
    }
}

void CFilePublisherItemsDlg::CollectItems()
{
    DeleteFileItems(m_Items);
    const wxTreeItemId root = m_tree->GetRootItem();
    if (root.IsOk())
        CollectChildItems(root, m_Items);
}

void CFilePublisherItemsDlg::CollectChildItems(const wxTreeItemId& parent, CFileItemList& items) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_tree->GetFirstChild(parent, cookie); child.IsOk();
         child = m_tree->GetNextChild(parent, cookie))
    {
        CFileItem* item = new CFileItem();
        if (const CFilePublisherItemData* data = GetItemData(child))
        {
            item->IsFolder = data->IsFolder;
            item->Name = data->Name;
            item->LocalPath = data->LocalPath;
        }
        CollectChildItems(child, item->Children);
        items.push_back(item);
    }
}

wxTreeItemId CFilePublisherItemsDlg::FindTargetFolder(bool folderParentOnly) const
{
    wxTreeItemId item = m_tree->GetSelection();
    if (!item.IsOk())
        item = m_tree->GetRootItem();
    if (!item.IsOk())
        return wxTreeItemId();
    const CFilePublisherItemData* data = GetItemData(item);
    if (data && data->IsFolder)
        return item;
    const wxTreeItemId parent = m_tree->GetItemParent(item);
    if (folderParentOnly)
    {
        const CFilePublisherItemData* parentData = GetItemData(parent);
        if (!parentData || !parentData->IsFolder)
            return wxTreeItemId();
    }
    return parent;
}

// ---------------------------------------------------------------------------
// Adding entries

void CFilePublisherItemsDlg::AddFiles(const wxArrayString& paths)
{
    const wxTreeItemId target = FindTargetFolder(false);
    if (!target.IsOk())
        return;
    for (const wxString& path : paths)
        AppendEntry(target, FileNameOf(path), path, false);
    m_tree->Expand(target);
}

wxTreeItemId CFilePublisherItemsDlg::AddFolder(const wxString& path)
{
    const wxTreeItemId target = FindTargetFolder(false);
    if (!target.IsOk())
        return wxTreeItemId();
    const wxTreeItemId folder = AppendEntry(target, FolderNameOf(path), wxString(), true);
    AddFolderContents(folder, path);
    m_tree->Expand(folder);
    m_tree->SelectItem(folder);
    return folder;
}

void CFilePublisherItemsDlg::AddFolderContents(const wxTreeItemId& item, const wxString& path, const wxString& root)
{
    wxDir dir;
    {
        wxLogNull quiet;
        if (!dir.Open(path))
            return;
    }
    // Links are judged against the folder the user chose, with its own
    // links resolved.
    const wxString chosen = root.empty() ? path : root;
    const wxString realRoot = RealPath(chosen);

    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
    {
        const wxString full = AddTrailingSlash(path) + name;
        struct stat status;
        if (::lstat(full.fn_str(), &status) != 0)
            continue;
        if (S_ISLNK(status.st_mode))
        {
            // A link never leads out of the chosen folder and never into a
            // folder (which could lead back up).
            struct stat target;
            if (::stat(full.fn_str(), &target) != 0 || !S_ISREG(target.st_mode) ||
                !LiesInside(RealPath(full), realRoot))
                continue;
            AppendEntry(item, name, full, false);
        }
        else if (S_ISDIR(status.st_mode))
        {
            const wxTreeItemId folder = AppendEntry(item, name, wxString(), true);
            AddFolderContents(folder, full, chosen);
        }
        else
            AppendEntry(item, name, full, false);
    }
}

bool CFilePublisherItemsDlg::AddNewFolder(const wxString& name)
{
    if (name.empty())
        return false;
    if (!IsPlainFolderName(name))
    {
        RefuseFolderName(this, name);
        return false;
    }
    const wxTreeItemId target = FindTargetFolder(false);
    if (!target.IsOk())
        return false;
    m_tree->SelectItem(AppendEntry(target, name, wxString(), true));
    return true;
}

bool CFilePublisherItemsDlg::AddPath(const wxString& path)
{
    const wxTreeItemId target = FindTargetFolder(true);
    if (!target.IsOk())
        return false;
    if (wxFileName::DirExists(path))
    {
        const wxTreeItemId folder = AppendEntry(target, FolderNameOf(path), wxString(), true);
        AddFolderContents(folder, path);
        m_tree->Expand(folder);
        return true;
    }
    if (wxFileName::FileExists(path))
    {
        AppendEntry(target, FileNameOf(path), path, false);
        m_tree->Expand(target);
        return true;
    }
    return false;
}

int CFilePublisherItemsDlg::AddPaths(const wxArrayString& paths)
{
    int added = 0;
    for (const wxString& path : paths)
        if ((wxFileName::DirExists(path) || wxFileName::FileExists(path)) && AddPath(path))
            ++added;
    return added;
}

wxArrayString CFilePublisherItemsDlg::SplitPastedText(const wxString& text)
{
    wxArrayString paths;
    wxStringTokenizer lines(text, wxS("\r\n"), wxTOKEN_STRTOK);
    while (lines.HasMoreTokens())
    {
        wxString line = lines.GetNextToken();
        line.Trim(true).Trim(false);
        if (line.length() >= 2 && line.StartsWith(wxS("\"")) && line.EndsWith(wxS("\"")))
            line = line.Mid(1, line.length() - 2);
        if (!line.empty())
            paths.Add(line);
    }
    return paths;
}

// ---------------------------------------------------------------------------
// Editing entries

bool CFilePublisherItemsDlg::RenameFolder(const wxTreeItemId& item, const wxString& name)
{
    CFilePublisherItemData* data = GetItemData(item);
    if (!data || !data->IsFolder || item == m_tree->GetRootItem() || name.empty())
        return false;
    if (!IsPlainFolderName(name))
    {
        RefuseFolderName(this, name);
        return false;
    }
    data->Name = name;
    m_tree->SetItemText(item, name);
    return true;
}

void CFilePublisherItemsDlg::SetEntryFile(const wxTreeItemId& item, const wxString& path)
{
    CFilePublisherItemData* data = GetItemData(item);
    if (!data || data->IsFolder)
        return;
    data->LocalPath = path;
    data->Name = FileNameOf(path);
    m_tree->SetItemText(item, data->Name);
}

bool CFilePublisherItemsDlg::IsInSubtree(const wxTreeItemId& item, const wxTreeItemId& root) const
{
    for (wxTreeItemId walk = item; walk.IsOk(); walk = m_tree->GetItemParent(walk))
        if (walk == root)
            return true;
    return false;
}

wxTreeItemId CFilePublisherItemsDlg::MoveItem(const wxTreeItemId& item, const wxTreeItemId& newParent)
{
    if (!item.IsOk() || !newParent.IsOk())
        return wxTreeItemId();
    if (item == newParent)
        return item;
    if (IsInSubtree(newParent, item))
        return wxTreeItemId();

    const CFilePublisherItemData* data = GetItemData(item);
    const int image = m_tree->GetItemImage(item, wxTreeItemIcon_Normal);
    const wxTreeItemId moved =
        m_tree->AppendItem(newParent, m_tree->GetItemText(item), image, image,
                           data ? new CFilePublisherItemData(data->Name, data->LocalPath, data->IsFolder) : nullptr);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_tree->GetFirstChild(item, cookie); child.IsOk();
         child = m_tree->GetFirstChild(item, cookie))
        MoveItem(child, moved);
    m_tree->Delete(item);
    return moved;
}

// ---------------------------------------------------------------------------
// Context menu

wxMenu* CFilePublisherItemsDlg::CreateContextMenu(const wxTreeItemId& item) const
{
    wxMenu* menu = new wxMenu();
    menu->Append(ID_ADD_FILES, _("Add File(s)..."));
    menu->Append(ID_ADD_FOLDER, _("Add Folder..."));
    menu->Append(ID_NEW_FOLDER, _("New Folder..."));
    menu->AppendSeparator();
    menu->Append(wxID_PASTE, _("Paste"));
    menu->AppendSeparator();
    menu->Append(ID_PROPERTIES, _("Properties..."));
    menu->Append(ID_REMOVE, _("Remove"));
    menu->Append(ID_REMOVE_ALL, _("Remove All"));

    const bool entry = item.IsOk() && item != m_tree->GetRootItem();
    menu->Enable(ID_PROPERTIES, entry);
    menu->Enable(ID_REMOVE, entry);
    const CFilePublisherItemData* data = GetItemData(item);
    menu->Enable(ID_NEW_FOLDER, !(data && !data->IsFolder));
    return menu;
}

void CFilePublisherItemsDlg::ShowContextMenu(const wxPoint& position, const wxTreeItemId& item)
{
    wxMenu* menu = CreateContextMenu(item);
    m_tree->PopupMenu(menu, position == wxDefaultPosition ? wxDefaultPosition : m_tree->ScreenToClient(position));
    delete menu;
}

void CFilePublisherItemsDlg::OnRightDown(wxMouseEvent& event)
{
    int flags = 0;
    const wxTreeItemId item = m_tree->HitTest(event.GetPosition(), flags);
    if (item.IsOk())
        m_tree->SelectItem(item);
    ShowContextMenu(m_tree->ClientToScreen(event.GetPosition()), item);
}

void CFilePublisherItemsDlg::OnItemMenu(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (item.IsOk())
        m_tree->SelectItem(item);
    ShowContextMenu(wxGetMousePosition(), item);
}

// ---------------------------------------------------------------------------
// Commands

void CFilePublisherItemsDlg::OnAddFiles(wxCommandEvent& event)
{
    wxFileDialog dialog(this, _("Select one or more files"), wxString(), wxString(), _("All Files (*.*)|*.*"),
                        wxFD_OPEN | wxFD_MULTIPLE, wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxArrayString paths;
    dialog.GetPaths(paths);
    AddFiles(paths);
}

void CFilePublisherItemsDlg::OnAddFolder(wxCommandEvent& event)
{
    wxDirDialog dialog(nullptr, _("Select a folder"), wxString(), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST,
                       wxDefaultPosition, wxDefaultSize, wxS("wxDirCtrl"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    AddFolder(dialog.GetPath());
}

void CFilePublisherItemsDlg::OnNewFolder(wxCommandEvent& event)
{
    AddNewFolder(
        wxGetTextFromUser(_("New Folder"), _("Folder"), wxString(), this, wxDefaultCoord, wxDefaultCoord, true));
}

void CFilePublisherItemsDlg::OnProperties(wxCommandEvent& event)
{
    const wxTreeItemId item = m_tree->GetSelection();
    const CFilePublisherItemData* data = GetItemData(item);
    if (!data || item == m_tree->GetRootItem())
        return;
    if (data->IsFolder)
    {
        const wxString name =
            wxGetTextFromUser(_("Edit Folder"), _("Folder"), data->Name, this, wxDefaultCoord, wxDefaultCoord, true);
        if (!name.empty())
            RenameFolder(item, name);
        return;
    }
    wxFileDialog dialog(this, _("Select a file"), wxString(), wxString(), _("All Files (*.*)|*.*"), wxFD_OPEN,
                        wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() == wxID_OK)
        SetEntryFile(item, dialog.GetPath());
}

void CFilePublisherItemsDlg::OnRemove(wxCommandEvent& event)
{
    const wxTreeItemId item = m_tree->GetSelection();
    if (!item.IsOk() || item == m_tree->GetRootItem())
        return;
    const CFilePublisherItemData* data = GetItemData(item);
    const wxString label = m_tree->GetItemText(item);
    const wxString question =
        data && data->IsFolder
            ? wxString::Format(_("Are you sure you want to remove the folder '%s' and all its contents?"), label)
            : wxString::Format(_("Are you sure you want to remove '%s'?"), label);
    if (wxMessageBox(question, _("File Publisher"), wxYES_NO | wxICON_QUESTION, nullptr) == wxYES)
        m_tree->Delete(item);
}

void CFilePublisherItemsDlg::OnRemoveAll(wxCommandEvent& event)
{
    if (wxMessageBox(_("Are you sure you want to remove all files?"), _("File Publisher"), wxYES_NO | wxICON_QUESTION,
                     nullptr) != wxYES)
        return;
    m_tree->DeleteAllItems();
    InsertRoot();
}

void CFilePublisherItemsDlg::OnPaste(wxCommandEvent& event)
{
    if (!wxTheClipboard->Open())
        return;
    wxFileDataObject* files = new wxFileDataObject();
    wxTextDataObject* text = new wxTextDataObject();
    wxDataObjectComposite data;
    data.Add(files, true);
    data.Add(text);
    const bool received = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    if (!received)
    {
        wxMessageBox(_("The clipboard does not contain files, folders, or text paths."), _("File Publisher"),
                     wxOK | wxICON_INFORMATION, this);
        return;
    }
    const wxArrayString& names = files->GetFilenames();
    AddPaths(!names.IsEmpty() ? names : SplitPastedText(text->GetText()));
}

// ---------------------------------------------------------------------------
// Moving entries inside the tree

void CFilePublisherItemsDlg::OnBeginDrag(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk() || item == m_tree->GetRootItem())
        return;
    m_dragItem = item;
    m_dropItem = wxTreeItemId();
    m_dragging = true;
    event.Allow();
}

void CFilePublisherItemsDlg::OnEndDrag(wxTreeEvent& event)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_dropItem = event.GetItem();
    if (!m_dropItem.IsOk() || m_dropItem == m_dragItem)
        return;
    const wxTreeItemId moved = MoveItem(m_dragItem, m_dropItem);
    if (moved.IsOk())
        m_tree->SelectItem(moved);
}

// ---------------------------------------------------------------------------
// Registration

void RegisterFilePublisherItemsDlg()
{
    wxFilePublisherProperty::SetItemsEditor(
        [](wxWindow* parent, CFileItemList& items)
        {
            CFilePublisherItemsDlg dialog(parent, CFilePublisherItemsDlg::ID_DIALOG, _("File Publisher"),
                                          wxDefaultPosition, wxDefaultSize,
                                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
            CopyFileItems(items, dialog.m_Items);
            dialog.Centre(wxBOTH);
            dialog.FillTree();
            if (dialog.ShowModal() != wxID_OK)
                return false;
            dialog.CollectItems();
            ReplaceFileItems(items, dialog.m_Items);
            return true;
        });
}
