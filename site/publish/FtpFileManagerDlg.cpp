#include "site/publish/FtpFileManagerDlg.h"

#include "core/DialogHelpers.h"
#include "core/FileHelpers.h"
#include "objects/properties/PropertyServices.h"
#include "output/publish/FtpTransferThread.h"
#include "platform/RemoteFiles.h"
#include "site/publish/FtpPermissionsDlg.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include <climits>
#include <string>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CFtpManagerDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CFtpManagerDlg, wxDialog)
    EVT_BUTTON(CFtpManagerDlg::ID_CONNECT, CFtpManagerDlg::OnConnect)
    EVT_BUTTON(CFtpManagerDlg::ID_DISCONNECT, CFtpManagerDlg::OnDisconnect)
    EVT_BUTTON(CFtpManagerDlg::ID_DOWNLOAD, CFtpManagerDlg::OnDownloadButton)
    EVT_BUTTON(CFtpManagerDlg::ID_UPLOAD, CFtpManagerDlg::OnUpload)
    EVT_BUTTON(CFtpManagerDlg::ID_DELETE, CFtpManagerDlg::OnDelete)
    EVT_BUTTON(CFtpManagerDlg::ID_NEW_FOLDER, CFtpManagerDlg::OnNewFolder)
    EVT_BUTTON(CFtpManagerDlg::ID_PERMISSIONS, CFtpManagerDlg::OnPermissions)
    EVT_BUTTON(CFtpManagerDlg::ID_MAKE_HOME, CFtpManagerDlg::OnMakeHome)
    EVT_LIST_COL_CLICK(CFtpManagerDlg::ID_FILE_LIST, CFtpManagerDlg::OnColumnClick)
    EVT_LIST_ITEM_ACTIVATED(CFtpManagerDlg::ID_FILE_LIST, CFtpManagerDlg::OnListActivated)
    EVT_MENU(FtpTransferMessageId, CFtpManagerDlg::OnTransferMessage)
    EVT_MENU(FtpTransferFinishedId, CFtpManagerDlg::OnTransferFinished)
    EVT_CLOSE(CFtpManagerDlg::OnClose)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{
    const char* const kAllFiles = "All Files (*.*)|*.*";

    // The 16 x 16 list icons: a folder (index 0) and a file (index 1).
    wxBitmap MakeListIcon(bool folder)
    {
        wxBitmap bitmap(16, 16, 32);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(96, 96, 96)));
        if (folder)
        {
            dc.SetBrush(wxBrush(wxColour(240, 200, 80)));
            dc.DrawRectangle(1, 3, 7, 3);
            dc.DrawRectangle(1, 5, 14, 9);
        }
        else
        {
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(3, 1, 10, 14);
            dc.DrawLine(5, 5, 11, 5);
            dc.DrawLine(5, 8, 11, 8);
            dc.DrawLine(5, 11, 11, 11);
        }
        dc.SelectObject(wxNullBitmap);
        return bitmap;
    }

    int wxCALLBACK CompareRows(wxIntPtr first, wxIntPtr second, wxIntPtr column)
    {
        return CFtpManagerDlg::CompareListItems(reinterpret_cast<const CFtpListItem*>(first),
                                                reinterpret_cast<const CFtpListItem*>(second),
                                                static_cast<int>(column));
    }

    // A name for the log with control characters shown as "?".
    wxString Printable(const wxString& name)
    {
        wxString text;
        for (const wxUniChar c : name)
            text += c < 32 || c == 127 ? wxUniChar('?') : c;
        return text;
    }
} // namespace

CFtpManagerDlg::CFtpManagerDlg()
{
    Init();
}

CFtpManagerDlg::CFtpManagerDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Init();
    CreateCodeBuiltDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

CFtpManagerDlg::~CFtpManagerDlg()
{
    DeleteAllRows();
}

void CFtpManagerDlg::Init()
{
    m_RunningTransfers = 0;
    m_ChmodSupported = false;
}

TrustPeerPrompt& CFtpManagerDlg::TrustPeerHook()
{
    static TrustPeerPrompt prompt;
    return prompt;
}

void CFtpManagerDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 1, wxEXPAND, 5);
    auto* right = new wxBoxSizer(wxVERTICAL);
    row->Add(right, 0, wxEXPAND, 5);

    m_FileList = new wxListCtrl(this, ID_FILE_LIST, wxDefaultPosition, wxSize(310, 180),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME, wxDefaultValidator, wxS("listCtrl"));
    m_FileList->InsertColumn(0, wxGetTranslation("Name"));
    m_FileList->InsertColumn(1, wxGetTranslation("Size"));
    m_FileList->InsertColumn(2, wxGetTranslation("Date"));
    for (int column = 0; column < 3; ++column)
        m_FileList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    auto* images = new wxImageList(16, 16, true, 2);
    images->Add(MakeListIcon(true));
    images->Add(MakeListIcon(false));
    m_FileList->AssignImageList(images, wxIMAGE_LIST_SMALL);
    left->Add(m_FileList, 1, wxEXPAND | wxALL, 5);

    m_LogList = new wxListBox(this, ID_LOG_LIST, wxDefaultPosition, wxSize(310, 50), 0, nullptr, wxLB_SINGLE,
                              wxDefaultValidator, wxS("listBox"));
    left->Add(m_LogList, 0, wxEXPAND | wxALL, 5);

    const auto addButton = [this, right](int id, const char* label)
    {
        auto* button = new wxButton(this, id, wxGetTranslation(label), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, wxS("button"));
        right->Add(button, 0, wxEXPAND | wxALL, 5);
        return button;
    };
    m_ConnectButton = addButton(ID_CONNECT, "&Connect");
    m_DisconnectButton = addButton(ID_DISCONNECT, "Disconnec&t");
    m_DownloadButton = addButton(ID_DOWNLOAD, "&Download...");
    m_UploadButton = addButton(ID_UPLOAD, "&Upload...");
    m_DeleteButton = addButton(ID_DELETE, "De&lete");
    m_NewFolderButton = addButton(ID_NEW_FOLDER, "New &Folder...");
    m_PermissionsButton = addButton(ID_PERMISSIONS, "&Permissions...");
    m_MakeHomeButton = addButton(ID_MAKE_HOME, "&Make Home");
    right->Add(7, 8, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    addButton(wxID_OK, "Close");

    UpdateControls();
}

void CFtpManagerDlg::UpdateControls()
{
    if (!m_ConnectButton)
        return;
    const bool connected = IsServerConnected();
    m_ConnectButton->Enable(!connected);
    for (wxWindow* window : {static_cast<wxWindow*>(m_DisconnectButton), static_cast<wxWindow*>(m_DownloadButton),
                             static_cast<wxWindow*>(m_UploadButton), static_cast<wxWindow*>(m_DeleteButton),
                             static_cast<wxWindow*>(m_NewFolderButton), static_cast<wxWindow*>(m_PermissionsButton),
                             static_cast<wxWindow*>(m_MakeHomeButton), static_cast<wxWindow*>(m_FileList)})
        window->Enable(connected);
}

int CFtpManagerDlg::Log(const wxString& text)
{
    wxString line = text;
    if (!m_Password.empty())
        line.Replace(m_Password, wxS("****"));
    const int index = m_LogList->Append(line);
    m_LogList->SetSelection(index);
    return index;
}

void CFtpManagerDlg::LogErrorText(const wxString& text)
{
    wxArrayString lines = wxSplit(text, '\n', '\0');
    bool any = false;
    for (wxString& line : lines)
    {
        line.Trim();
        if (!line.empty())
        {
            Log(line);
            any = true;
        }
    }
    if (!any)
        Log(wxGetTranslation("The server did not say why."));
}

bool CFtpManagerDlg::AskTrustPeer(const wxString& fingerprint, bool sshHostKey)
{
    const TrustPeerPrompt& prompt = TrustPeerHook();
    return !fingerprint.empty() && prompt && prompt(this, m_Host, fingerprint, sshHostKey);
}

// ---------------------------------------------------------------------------
// Rows

CFtpListItem* CFtpManagerDlg::GetRowItem(long row) const
{
    if (row < 0 || row >= m_FileList->GetItemCount())
        return nullptr;
    return reinterpret_cast<CFtpListItem*>(m_FileList->GetItemData(row));
}

long CFtpManagerDlg::FindRow(const wxString& name) const
{
    for (long row = 0; row < m_FileList->GetItemCount(); ++row)
        if (m_FileList->GetItemText(row).CmpNoCase(name) == 0)
            return row;
    return -1;
}

long CFtpManagerDlg::GetSelectedRow() const
{
    return m_FileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

long CFtpManagerDlg::AddListItem(const wxString& name, int64_t size, const wxDateTime& modified, bool folder,
                                 int64_t mode)
{
    if (name == "..")
    {
        const long existing = FindRow(name);
        if (existing >= 0)
            return existing;
    }
    auto* item = new CFtpListItem;
    item->Name = name;
    item->Size = size;
    item->Modified = modified;
    item->Folder = folder;
    item->ImageIndex = folder ? 0 : 1;
    item->Mode = mode;
    const long row = m_FileList->InsertItem(m_FileList->GetItemCount(), name, item->ImageIndex);
    wxString sizeText;
    if (folder)
        sizeText = name == ".." ? wxS("[UP-DIR]") : wxS("[SUB-DIR]");
    else
        sizeText = wxString::Format("%lld", static_cast<long long>(size));
    m_FileList->SetItem(row, 1, sizeText);
    m_FileList->SetItem(row, 2, modified.IsValid() ? modified.Format("%Y-%m-%d %H:%M:%S") : wxString());
    m_FileList->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(item));
    return row;
}

void CFtpManagerDlg::DeleteAllRows()
{
    if (!m_FileList)
        return;
    for (long row = 0; row < m_FileList->GetItemCount(); ++row)
        delete GetRowItem(row);
    m_FileList->DeleteAllItems();
}

int CFtpManagerDlg::CompareListItems(const CFtpListItem* first, const CFtpListItem* second, int column)
{
    if (first->Name == "..")
        return -1;
    if (second->Name == "..")
        return 1;
    if (column < 0 || column > 2)
        return 0;
    if (first->Folder != second->Folder)
        return first->Folder ? -1 : 1;
    if (column == 0)
        return first->Name.Lower().compare(second->Name.Lower());
    if (column == 1)
        return first->Size < second->Size ? -1 : (first->Size > second->Size ? 1 : 0);
    if (!first->Modified.IsValid() || !second->Modified.IsValid())
        return first->Modified.IsValid() - second->Modified.IsValid();
    return first->Modified < second->Modified ? -1 : (first->Modified > second->Modified ? 1 : 0);
}

void CFtpManagerDlg::SortRows(int column)
{
    m_FileList->SortItems(CompareRows, column);
}

wxString CFtpManagerDlg::NormaliseFolder(const wxString& folder)
{
    wxString result = folder;
    result.Replace("\\", "/");
    while (result.Replace("//", "/") > 0)
    {
    }
    if (result.EndsWith("/"))
        result.RemoveLast();
    if (result.empty())
        result = "/";
    return result;
}

wxString CFtpManagerDlg::JoinedPath(const wxString& name) const
{
    return m_CurrentFolder + (m_CurrentFolder.EndsWith("/") ? wxString() : wxString("/")) + name;
}

void CFtpManagerDlg::ResetRows(const wxString& folder)
{
    m_CurrentFolder = NormaliseFolder(folder);
    DeleteAllRows();
}

void CFtpManagerDlg::AddListedEntry(const wxString& name, int64_t size, const wxDateTime& modified, bool folder,
                                    int64_t mode)
{
    if (name == ".")
        return;
    if (name != ".." && (!IsAcceptableRemoteName(name) || !IsSafeRemotePath(name)))
    {
        Log(wxString::Format(wxGetTranslation("Left out a listed entry whose name cannot be used: %s"),
                             Printable(name)));
        return;
    }
    AddListItem(name, size, modified, folder, mode);
}

void CFtpManagerDlg::FinishListing(bool sort)
{
    if (sort)
        SortRows(0);
    if (m_FileList->GetItemCount() > 0)
        m_FileList->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    for (int column = 0; column < 3; ++column)
        m_FileList->SetColumnWidth(column, wxLIST_AUTOSIZE);
}

// ---------------------------------------------------------------------------
// Commands

void CFtpManagerDlg::OnConnect(wxCommandEvent&)
{
    Log(wxString::Format(wxGetTranslation("Connecting to %s..."), m_Host));
    wxBusyCursor busy;
    if (!OpenServerConnection())
        return;
    Log(wxGetTranslation("Succesfully connected."));
    UpdateControls();
    m_ChmodSupported = false;
    AfterConnect();
}

void CFtpManagerDlg::OnDisconnect(wxCommandEvent&)
{
    Log(wxGetTranslation("Closing FTP connection..."));
    if (IsServerConnected())
        CloseServerConnection();
    UpdateControls();
}

void CFtpManagerDlg::OnDownload(wxCommandEvent&)
{
    if (!IsServerConnected())
        return;
    const long row = GetSelectedRow();
    const CFtpListItem* item = GetRowItem(row);
    if (!item)
        return;
    const wxString name = item->Name;
    if (item->Folder && name != "..")
    {
        wxString path = m_CurrentFolder;
        if (path.EndsWith("/"))
            path.RemoveLast();
        ListFolder(path + "/" + name + "/");
        return;
    }
    if (name == "..")
    {
        const int slash = m_CurrentFolder.Find('/', true);
        wxString parent = "/";
        wxString left = m_CurrentFolder;
        if (slash != wxNOT_FOUND)
        {
            left = m_CurrentFolder.Mid(static_cast<size_t>(slash) + 1);
            parent = m_CurrentFolder.Left(static_cast<size_t>(slash));
            if (parent.empty())
                parent = "/";
        }
        ListFolder(parent);
        const long found = FindRow(left);
        if (found >= 0)
        {
            m_FileList->SetItemState(0, 0, wxLIST_STATE_SELECTED);
            m_FileList->SetItemState(found, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        }
        return;
    }
    wxFileDialog dialog(this, wxGetTranslation("Download to"), wxEmptyString, name, wxGetTranslation(kAllFiles),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return;
    DownloadSelectedTo(dialog.GetPath());
}

void CFtpManagerDlg::DownloadSelectedTo(const wxString& localPath)
{
    if (!IsServerConnected())
        return;
    const CFtpListItem* item = GetRowItem(GetSelectedRow());
    if (!item || item->Folder)
        return;
    // The file goes only into the folder the user chose, under the name
    // chosen there.
    const wxFileName chosen(localPath);
    wxString target;
    if (!ResolvePathInFolder(chosen.GetPath(), chosen.GetFullName(), target))
    {
        Log(wxString("Failed to download: ") + item->Name);
        return;
    }
    StartDownload(*item, target);
}

void CFtpManagerDlg::OnUpload(wxCommandEvent&)
{
    if (!IsServerConnected())
        return;
    wxFileDialog dialog(this, wxGetTranslation("Upload"), wxEmptyString, wxEmptyString, wxGetTranslation(kAllFiles),
                        wxFD_OPEN, wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return;
    UploadFile(dialog.GetPath());
}

void CFtpManagerDlg::UploadFile(const wxString& localPath)
{
    if (!IsServerConnected())
        return;
    StartUpload(localPath);
}

void CFtpManagerDlg::OnDelete(wxCommandEvent&)
{
    if (wxMessageBox(wxGetTranslation("Are you sure you want to delete the selected file(s)?"),
                     wxGetTranslation("Confirm File Delete"), wxYES_NO | wxICON_QUESTION) != wxYES)
        return;
    DeleteSelected();
}

void CFtpManagerDlg::DeleteSelected()
{
    std::vector<CFtpListItem*> selected;
    for (long row = m_FileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_FileList->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        selected.push_back(GetRowItem(row));
    for (CFtpListItem* item : selected)
    {
        const wxString name = item->Name;
        // The ".." row stands for the parent and is never sent to the server.
        const bool usable = IsAcceptableRemoteName(name) && IsSafeRemotePath(name);
        if (!usable || !RemoveServerEntry(name, item->Folder))
        {
            Log(wxString("Failed to remove: ") + name);
            return;
        }
        Log((item->Folder ? wxString("Succesfully removed directory: ") : wxString("Succesfully removed: ")) + name);
        const long row = m_FileList->FindItem(-1, reinterpret_cast<wxUIntPtr>(item));
        if (row >= 0)
            m_FileList->DeleteItem(row);
        delete item;
    }
}

void CFtpManagerDlg::OnNewFolder(wxCommandEvent&)
{
    const wxString name = wxGetTextFromUser(wxGetTranslation("New Folder"), wxGetTranslation("Folder"), wxEmptyString,
                                            this, wxDefaultCoord, wxDefaultCoord, true);
    if (name.empty())
        return;
    CreateFolder(name);
}

void CFtpManagerDlg::CreateFolder(const wxString& name)
{
    if (name.empty())
        return;
    if (IsSafeRemotePath(name) && MakeServerFolder(name))
    {
        AddListItem(name, 0, wxDateTime::Now(), true, 0);
        Log(wxGetTranslation("Succesfully created directory: ") + name);
    }
    else
        Log(wxGetTranslation("Failed to create directory: ") + name);
}

void CFtpManagerDlg::OnPermissions(wxCommandEvent&)
{
    if (!m_ChmodSupported)
    {
        wxMessageBox(wxGetTranslation("This server does not support changing file permissions."),
                     wxGetTranslation("Permissions"), wxOK | wxICON_INFORMATION);
        return;
    }
    CFtpListItem* item = GetRowItem(GetSelectedRow());
    if (!item || !IsAcceptableRemoteName(item->Name))
        return;
    CFtpPermissionsDlg dialog(this, 10038, wxGetTranslation("Permissions"), wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.SetPermissionNumber(static_cast<long>(item->Mode));
    dialog.UpdatePermissions();
    if (dialog.ShowModal() != wxID_OK)
        return;
    const long mode = dialog.GetPermissionNumber();
    const wxString command = wxString::Format("SITE CHMOD %lx %s", mode, item->Name);
    Log(wxGetTranslation("Sending ") + command + "...");
    m_Ftp.SendCommand(command);
    wxString reply = m_Ftp.GetLastResult();
    if (reply.empty())
    {
        Log(wxGetTranslation("Did not received any response!"));
        return;
    }
    // The row shows the new permissions only when the server accepted them.
    if (reply.StartsWith("2"))
        item->Mode = mode;
    reply.Replace("\n", wxEmptyString);
    reply.Replace("\r", wxEmptyString);
    Log(reply);
}

void CFtpManagerDlg::OnMakeHome(wxCommandEvent&)
{
    if (!IsServerConnected())
        return;
    const wxString home = ServerHomeFolder();
    if (!home.empty())
        m_HomeFolder = home;
}

void CFtpManagerDlg::OnColumnClick(wxListEvent& event)
{
    SortRows(event.GetColumn());
    event.Skip();
}

void CFtpManagerDlg::OnListActivated(wxListEvent& event)
{
    wxCommandEvent command;
    OnDownload(command);
    event.Skip();
}

void CFtpManagerDlg::OnTransferMessage(wxCommandEvent& event)
{
    const int index = event.GetInt();
    if (index == -1)
        Log(event.GetString());
    else if (index >= 0 && static_cast<unsigned>(index) < m_LogList->GetCount())
    {
        wxString line = event.GetString();
        if (!m_Password.empty())
            line.Replace(m_Password, wxS("****"));
        m_LogList->SetString(static_cast<unsigned>(index), line);
    }
}

void CFtpManagerDlg::OnTransferFinished(wxCommandEvent& event)
{
    if (event.GetInt() != -1 && FindRow(event.GetString()) < 0)
        AddListItem(event.GetString(), event.GetExtraLong(), wxDateTime::Now(), false, 0);
    --m_RunningTransfers;
}

bool CFtpManagerDlg::Validate()
{
    if (m_RunningTransfers > 0)
        return false;
    return wxDialog::Validate();
}

void CFtpManagerDlg::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && m_RunningTransfers > 0)
    {
        event.Veto();
        return;
    }
    event.Skip();
}

void CFtpManagerDlg::PostUploaded(const wxString& name, int64_t size)
{
    // Counted like a transfer thread until its finished event arrives.
    ++m_RunningTransfers;
    wxCommandEvent event(wxEVT_MENU, FtpTransferFinishedId);
    event.SetString(name);
    event.SetInt(size > INT_MAX ? INT_MAX : static_cast<int>(size));
    event.SetExtraLong(static_cast<long>(size));
    AddPendingEvent(event);
}

// ---------------------------------------------------------------------------
// Server operations over wxFTP

bool CManagerFtp::ReadListing(wxArrayString& lines)
{
    lines.clear();
    if ((m_currentTransfermode == NONE && !SetTransferMode(ASCII)))
        return false;
    wxSocketBase* socket = GetPort();
    if (!socket)
        return false;
    if (!CheckCommand(wxS("LIST"), '1'))
    {
        delete socket;
        return false;
    }
    socket = AcceptIfActive(socket);
    if (!socket)
        return false;
    socket->SetFlags(wxSOCKET_WAITALL | wxSOCKET_BLOCK);
    std::string data;
    char buffer[16384];
    for (;;)
    {
        socket->Read(buffer, sizeof(buffer));
        const size_t count = socket->LastCount();
        if (count == 0)
            break;
        data.append(buffer, count);
    }
    delete socket;
    if (!CheckResult('2'))
        return false;
    size_t start = 0;
    while (start < data.size())
    {
        size_t end = data.find('\n', start);
        if (end == std::string::npos)
            end = data.size();
        std::string line = data.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
        {
            wxString text = wxString::FromUTF8(line.data(), line.size());
            if (text.empty())
                text = wxString(line.data(), wxConvISO8859_1, line.size());
            lines.Add(text);
        }
        start = end + 1;
    }
    return true;
}

bool CFtpManagerDlg::IsServerConnected() const
{
    return m_Ftp.IsConnected();
}

bool CFtpManagerDlg::OpenServerConnection()
{
    m_Ftp.SetUser(m_UserName);
    m_Ftp.SetPassword(m_Password);
    m_Ftp.SetPassive(m_Passive);
    if (!IsSafeRemotePath(m_UserName) || !IsSafeRemotePath(m_Password))
    {
        Log(wxString::Format(wxGetTranslation("FTP connection error: %s"),
                             wxGetTranslation("the user name or password holds a line break")));
        return false;
    }
    m_Ftp.SetFlags(wxSOCKET_WAITALL | wxSOCKET_BLOCK);
    if (!m_Ftp.Connect(m_Host, static_cast<unsigned short>(m_Port & 0xFFFF)))
    {
        wxString reply = m_Ftp.GetLastResult();
        reply.Replace("\r", wxEmptyString);
        reply.Replace("\n", wxS(" "));
        Log(wxString::Format(wxGetTranslation("FTP connection error: %s"), reply.Trim()));
        return false;
    }
    return true;
}

void CFtpManagerDlg::AfterConnect()
{
    m_Ftp.SendCommand(wxS("SITE HELP"));
    if (m_Ftp.GetLastResult().Upper().Contains("CHMOD"))
        m_ChmodSupported = true;
    const wxString folder = m_Ftp.Pwd();
    Log(wxString::Format(wxGetTranslation("Current directory is '%s'"), folder));
    ListFolder(folder);
}

void CFtpManagerDlg::CloseServerConnection()
{
    m_Ftp.Close();
}

bool CFtpManagerDlg::ListFolder(const wxString& folder)
{
    Log(wxString::Format(wxGetTranslation("Setting remote folder to %s..."), folder));
    if (!IsSafeRemotePath(folder) || !m_Ftp.ChDir(folder))
    {
        wxString reply = m_Ftp.GetLastResult();
        reply.Replace("\r", wxEmptyString);
        reply.Replace("\n", wxS(" "));
        Log(wxString::Format(wxGetTranslation("ERROR: %s"), reply.Trim()));
        return false;
    }
    ResetRows(folder);
    wxArrayString lines;
    if (!m_Ftp.ReadListing(lines) || lines.empty())
        m_Ftp.ReadListing(lines);
    // Many servers list no ".." entry: the row to go up is there below the
    // root all the same (AddListItem never adds a second one).
    if (m_CurrentFolder != "/")
        AddListItem(wxS(".."), 0, wxDateTime::Now(), true, 0);
    if (lines.empty())
    {
        FinishListing(false);
        return true;
    }
    for (const wxString& line : lines)
    {
        wxString name;
        bool isFolder = false;
        unsigned int mode = 0;
        long long size = 0;
        wxDateTime modified;
        ParseFtpListLine(line, name, isFolder, mode, size, modified);
        AddListedEntry(name, size, modified, isFolder, mode);
    }
    FinishListing(true);
    return true;
}

void CFtpManagerDlg::StartDownload(const CFtpListItem& item, const wxString& localPath)
{
    const int line =
        Log(wxString::Format(wxGetTranslation("Downloading '%s' (0%%)..."), wxFileName(localPath).GetFullName()));
    auto* thread = new wxDownloadThread(m_Host, static_cast<unsigned short>(m_Port & 0xFFFF), m_Passive, m_UserName,
                                        m_Password, m_CurrentFolder, localPath, this, line);
    thread->SetExpectedSize(item.Size);
    if (thread->Create() != wxTHREAD_NO_ERROR)
    {
        Log(wxGetTranslation("Failed to create download thread!"));
        delete thread;
        return;
    }
    ++m_RunningTransfers;
    thread->Run();
}

void CFtpManagerDlg::StartUpload(const wxString& localPath)
{
    const int line =
        Log(wxString::Format(wxGetTranslation("Uploading '%s' (0%%)..."), wxFileName(localPath).GetFullName()));
    auto* thread = new wxUploadThread(m_Host, static_cast<unsigned short>(m_Port & 0xFFFF), m_Passive, m_UserName,
                                      m_Password, m_CurrentFolder, localPath, this, line);
    if (thread->Create() != wxTHREAD_NO_ERROR)
    {
        Log(wxGetTranslation("Failed to create upload thread!"));
        delete thread;
        return;
    }
    ++m_RunningTransfers;
    thread->Run();
}

bool CFtpManagerDlg::RemoveServerEntry(const wxString& name, bool folder)
{
    return folder ? m_Ftp.RmDir(name) : m_Ftp.RmFile(name);
}

bool CFtpManagerDlg::MakeServerFolder(const wxString& name)
{
    return m_Ftp.MkDir(name);
}

wxString CFtpManagerDlg::ServerHomeFolder()
{
    return m_Ftp.Pwd();
}
