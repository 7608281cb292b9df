// The remote file manager of an SFTP publish location: the FTP file
// manager's window and rules over one SFTP connection, every server command
// run synchronously on the main thread. The server's host key is checked
// against the program's known-hosts file before the password is sent; an
// unknown key is offered to the user through CFtpManagerDlg::TrustPeerHook.
#pragma once

#include "platform/SftpClient.h"
#include "site/publish/FtpFileManagerDlg.h"

class CSecureFtpManagerDlg : public CFtpManagerDlg
{
public:
    CSecureFtpManagerDlg();
    CSecureFtpManagerDlg(wxWindow* parent, wxWindowID id = ID_FTP_MANAGER,
                         const wxString& caption = wxGetTranslation(wxS("Explore ")),
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxTAB_TRAVERSAL);
    ~CSecureFtpManagerDlg() override;

    bool ListFolder(const wxString& folder) override;

    SftpClient& GetClient() { return m_Sftp; }

    // The known-hosts file; the program's own unless the opener sets another.
    wxString m_KnownHostsFile;

protected:
    bool IsServerConnected() const override;
    bool OpenServerConnection() override;
    void AfterConnect() override;
    void CloseServerConnection() override;
    void StartDownload(const CFtpListItem& item, const wxString& localPath) override;
    void StartUpload(const wxString& localPath) override;
    bool RemoveServerEntry(const wxString& name, bool folder) override;
    bool MakeServerFolder(const wxString& name) override;
    wxString ServerHomeFolder() override;

private:
    bool ConnectChecked(int port);

    SftpClient m_Sftp;

    wxDECLARE_DYNAMIC_CLASS(CSecureFtpManagerDlg);
};
