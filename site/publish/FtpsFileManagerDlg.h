// The remote file manager of an FTP location reached through the program's
// own FTP client: plain FTP, FTP with implicit TLS or with explicit TLS (AUTH
// TLS), optionally clearing the control channel after login. Every server
// command runs synchronously on the main thread. Certificates are verified;
// one that fails is offered to the user through
// CFtpManagerDlg::TrustPeerHook.
#pragma once

#include "platform/FtpsClient.h"
#include "site/publish/FtpFileManagerDlg.h"

class CFtpsManagerDlg : public CFtpManagerDlg
{
public:
    CFtpsManagerDlg();
    CFtpsManagerDlg(wxWindow* parent, wxWindowID id = ID_FTP_MANAGER,
                    const wxString& caption = wxGetTranslation(wxS("Explore ")), const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxTAB_TRAVERSAL);
    ~CFtpsManagerDlg() override;

    bool ListFolder(const wxString& folder) override;

    FtpsClient& GetClient() { return m_Ftps; }

    // Return the control connection to plain text after login (CCC).
    bool m_ClearControlChannel = false;
    // SHA-256 fingerprint of a certificate the user has accepted for this
    // server; empty to accept only verified certificates.
    wxString m_TrustedCertFingerprint;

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
    FtpsClient m_Ftps;

    wxDECLARE_DYNAMIC_CLASS(CFtpsManagerDlg);
};
