// The remote file manager of an FTP publish location: one remote folder at a
// time in a report list (name, size, date), with moving into folders and up,
// single-file upload and download, delete, new folder, permissions and "Make
// Home" (the folder on display becomes the location's publish folder); every
// step is a line in the log list under the file list.
//
// CFtpManagerDlg talks plain FTP through its own wxFTP connection and moves
// files on threads of their own (wxUploadThread, wxDownloadThread). It is
// also the base of the SFTP and FTPS managers, which keep its window, rows,
// sorting, log, prompts and closing rules and replace the operations that
// talk to the server (the virtual members under "Server operations").
//
// Names that a server lists are used only when they are plain names (not
// ".", "..", empty, or holding "/" or NUL); others are left out with a log
// line. A download is written only to the local path the user chose.
#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/dialog.h>
#include <wx/protocol/ftp.h>
#include <wx/string.h>
#include <wx/translation.h>

#include <cstdint>
#include <functional>

class wxButton;
class wxListBox;
class wxListCtrl;
class wxListEvent;

// The manager's own FTP connection. ReadListing replaces wxFTP::GetList,
// whose line reader never sees the end of the data on a blocking socket:
// it reads the whole LIST answer until the server closes the data
// connection and then checks the final reply.
class CManagerFtp : public wxFTP
{
public:
    // The lines of a detailed listing (LIST) of the current folder; false
    // when the server refused it or the transfer failed.
    bool ReadListing(wxArrayString& lines);
};

// The record behind one row of the file list.
class CFtpListItem
{
public:
    wxString Name;
    int64_t Size = 0;
    wxDateTime Modified;
    bool Folder = false;
    int ImageIndex = 1;
    // Permission bits, one hexadecimal digit per class (rwxr-xr-x is 0x755).
    int64_t Mode = 0;
};

// Asks the user whether to trust a server whose SSH host key is not recorded
// yet (sshHostKey) or whose TLS certificate could not be verified, showing
// its fingerprint; true to connect again accepting exactly that key or
// certificate. While no prompt is installed nothing unknown is trusted.
using TrustPeerPrompt =
    std::function<bool(wxWindow* parent, const wxString& host, const wxString& fingerprint, bool sshHostKey)>;

class CFtpManagerDlg : public wxDialog
{
public:
    enum
    {
        ID_FTP_MANAGER = 10023,
        ID_FILE_LIST = 11085,
        ID_LOG_LIST = 11093,
        ID_CONNECT = 11159,
        ID_DISCONNECT = 11160,
        ID_DOWNLOAD = 11161,
        ID_UPLOAD = 11162,
        ID_DELETE = 11045,
        ID_NEW_FOLDER = 11163,
        ID_PERMISSIONS = 11037,
        ID_MAKE_HOME = 11164,
    };

    CFtpManagerDlg();
    CFtpManagerDlg(wxWindow* parent, wxWindowID id = ID_FTP_MANAGER,
                   const wxString& caption = wxGetTranslation(wxS("Explore ")), const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxTAB_TRAVERSAL);
    ~CFtpManagerDlg() override;

    // Opens the selected row: a folder is listed, ".." goes up, a file is
    // downloaded to a path the user chooses.
    virtual void OnDownload(wxCommandEvent& event);
    // Makes the folder current and fills the list from it; true when the
    // server accepted the folder.
    virtual bool ListFolder(const wxString& folder);
    // False while a transfer runs, so the dialog cannot be closed then.
    bool Validate() override;

    // Adds a row at the end (a second ".." row is never added) and returns
    // its index.
    long AddListItem(const wxString& name, int64_t size, const wxDateTime& modified, bool folder, int64_t mode);
    // Sort order of the file list: ".." first, folders before files, then by
    // name ignoring case (0), size (1) or date (2).
    static int CompareListItems(const CFtpListItem* first, const CFtpListItem* second, int column);
    // Backslashes become "/", repeated "/" one, one trailing "/" goes, and an
    // empty result is "/".
    static wxString NormaliseFolder(const wxString& folder);

    // The steps after the user's answer, also used by the button handlers.
    // Downloads the selected file row to the chosen local path.
    void DownloadSelectedTo(const wxString& localPath);
    void UploadFile(const wxString& localPath);
    // Deletes the selected rows on the server, in row order, stopping at the
    // first refusal.
    void DeleteSelected();
    void CreateFolder(const wxString& name);

    // Appends a line to the log and selects it; the password is masked.
    int Log(const wxString& text);

    // The prompt for unknown host keys and unverified certificates (see
    // TrustPeerPrompt); empty until the program installs one.
    static TrustPeerPrompt& TrustPeerHook();

    wxListCtrl* GetFileList() const { return m_FileList; }
    wxListBox* GetLogList() const { return m_LogList; }
    const wxString& GetCurrentFolder() const { return m_CurrentFolder; }
    int GetRunningTransfers() const { return m_RunningTransfers; }
    bool IsChmodSupported() const { return m_ChmodSupported; }
    CFtpListItem* GetRowItem(long row) const;
    // The row of that name, -1 when there is none.
    long FindRow(const wxString& name) const;

    // Set by the opener before ShowModal.
    wxString m_Host;
    wxString m_Password; // never logged
    bool m_Passive = true;
    wxString m_UserName;
    int m_Port = 21; // 0 stands for 21
    // The location's publish folder; replaced by "Make Home" and read back by
    // the opener after wxID_OK.
    wxString m_HomeFolder;
    // FTPS manager only: 0 plain FTP, 1 implicit TLS, 2 explicit TLS.
    int m_SecurityMode = 0;

protected:
    void CreateControls();
    // Connect enabled while not connected; the other actions and the file
    // list while connected.
    void UpdateControls();

    // --- Server operations, replaced by the SFTP and FTPS managers.
    virtual bool IsServerConnected() const;
    // Sets up and opens the connection, logging any failure; the caller has
    // logged "Connecting to ..." and shows the busy cursor.
    virtual bool OpenServerConnection();
    // What follows a successful connect: the first listing.
    virtual void AfterConnect();
    virtual void CloseServerConnection();
    // Starts or performs the transfer of a file row / a local file.
    virtual void StartDownload(const CFtpListItem& item, const wxString& localPath);
    virtual void StartUpload(const wxString& localPath);
    virtual bool RemoveServerEntry(const wxString& name, bool folder);
    virtual bool MakeServerFolder(const wxString& name);
    // The folder that "Make Home" stores; empty when unknown.
    virtual wxString ServerHomeFolder();

    // Listing helpers for ListFolder: ResetRows stores the normalised
    // folder and empties the list; AddListedEntry adds one entry that a
    // server listed (skipping "." and refusing names that are not plain);
    // FinishListing sorts, selects row 0 and fits the columns.
    void ResetRows(const wxString& folder);
    void AddListedEntry(const wxString& name, int64_t size, const wxDateTime& modified, bool folder, int64_t mode);
    void FinishListing(bool sort);
    // The current folder, "/" unless it ends with one, then the name.
    wxString JoinedPath(const wxString& name) const;
    // Logs a client's error text, one log line per line of it.
    void LogErrorText(const wxString& text);
    // Asks through TrustPeerHook whether to trust the server's key or
    // certificate with this fingerprint; false while no prompt is installed.
    bool AskTrustPeer(const wxString& fingerprint, bool sshHostKey);
    // Queues the transfer-finished event for a file sent synchronously.
    void PostUploaded(const wxString& name, int64_t size);

    void DeleteAllRows();
    long GetSelectedRow() const;

    wxListCtrl* m_FileList = nullptr;
    wxListBox* m_LogList = nullptr;
    wxButton* m_ConnectButton = nullptr;
    wxButton* m_DisconnectButton = nullptr;
    wxButton* m_DownloadButton = nullptr;
    wxButton* m_UploadButton = nullptr;
    wxButton* m_DeleteButton = nullptr;
    wxButton* m_NewFolderButton = nullptr;
    wxButton* m_PermissionsButton = nullptr;
    wxButton* m_MakeHomeButton = nullptr;
    int m_RunningTransfers = 0;
    CManagerFtp m_Ftp;
    wxString m_CurrentFolder;
    bool m_ChmodSupported = false;

private:
    void Init();
    void OnConnect(wxCommandEvent& event);
    void OnDisconnect(wxCommandEvent& event);
    void OnDownloadButton(wxCommandEvent& event) { OnDownload(event); }
    void OnUpload(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnNewFolder(wxCommandEvent& event);
    void OnPermissions(wxCommandEvent& event);
    void OnMakeHome(wxCommandEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnTransferMessage(wxCommandEvent& event);
    void OnTransferFinished(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // A double click or Return on a row.
    void OnListActivated(wxListEvent& event);
    void SortRows(int column);

    wxDECLARE_DYNAMIC_CLASS(CFtpManagerDlg);
    wxDECLARE_EVENT_TABLE();
};
