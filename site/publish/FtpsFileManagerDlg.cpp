#include "site/publish/FtpsFileManagerDlg.h"

#include "core/FileHelpers.h"

#include <wx/filename.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFtpsManagerDlg, CFtpManagerDlg);

CFtpsManagerDlg::CFtpsManagerDlg() = default;

CFtpsManagerDlg::CFtpsManagerDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
    : CFtpManagerDlg(parent, id, caption, pos, size, style)
{
}

CFtpsManagerDlg::~CFtpsManagerDlg() = default;

bool CFtpsManagerDlg::IsServerConnected() const
{
    return m_Ftps.IsConnected();
}

bool CFtpsManagerDlg::OpenServerConnection()
{
    m_Ftps.SetHostname(m_Host);
    m_Ftps.SetUsername(m_UserName);
    m_Ftps.SetPassword(m_Password);
    m_Ftps.SetPort(m_Port & 0xFFFF);
    m_Ftps.SetPassive(m_Passive);
    m_Ftps.SetTypeBinary();
    if (m_SecurityMode == 1)
        m_Ftps.SetSecurity(FtpsClient::Security::Implicit);
    else if (m_SecurityMode == 2)
        m_Ftps.SetSecurity(FtpsClient::Security::Explicit);
    m_Ftps.SetTrustedCertFingerprint(m_TrustedCertFingerprint);
    if (m_Ftps.Connect())
        return true;
    LogErrorText(m_Ftps.GetLastErrorText());
    if (m_Ftps.GetLastError() != RemoteError::UntrustedCertificate)
        return false;
    const wxString fingerprint = m_Ftps.GetServerCertFingerprint();
    if (!AskTrustPeer(fingerprint, false))
        return false;
    m_TrustedCertFingerprint = fingerprint;
    m_Ftps.SetTrustedCertFingerprint(fingerprint);
    if (m_Ftps.Connect())
        return true;
    LogErrorText(m_Ftps.GetLastErrorText());
    return false;
}

void CFtpsManagerDlg::AfterConnect()
{
    if (m_ClearControlChannel)
        m_Ftps.ClearControlChannel();
    wxString folder;
    if (!m_Ftps.GetCurrentRemoteDir(folder))
    {
        LogErrorText(m_Ftps.GetLastErrorText());
        return;
    }
    Log(wxString::Format(wxGetTranslation("Server login directory is '%s'."), folder));
    ListFolder(folder);
}

void CFtpsManagerDlg::CloseServerConnection()
{
    m_Ftps.Disconnect();
}

bool CFtpsManagerDlg::ListFolder(const wxString& folder)
{
    Log(wxString::Format(wxGetTranslation("Getting files for '%s'..."), folder));
    // Uploads, downloads and new folders use bare names in the client's
    // current folder, so a folder the server refuses is not shown as current.
    if (!m_Ftps.ChangeRemoteDir(NormaliseFolder(folder)))
    {
        LogErrorText(m_Ftps.GetLastErrorText());
        return false;
    }
    ResetRows(folder);
    const wxDateTime now = wxDateTime::Now();
    AddListItem(wxS(".."), 0, now, true, 0);
    const int count = m_Ftps.GetDirCount();
    if (count < 0)
    {
        LogErrorText(m_Ftps.GetLastErrorText());
        return false;
    }
    for (int index = 0; index < count; ++index)
    {
        const wxDateTime modified = m_Ftps.GetLastModDt(index);
        AddListedEntry(m_Ftps.GetFilename(index), m_Ftps.GetSize(index), modified.IsValid() ? modified : now,
                       m_Ftps.GetIsDirectory(index), 0);
    }
    FinishListing(true);
    return true;
}

void CFtpsManagerDlg::StartDownload(const CFtpListItem& item, const wxString& localPath)
{
    if (m_Ftps.GetFile(item.Name, localPath))
        Log(wxS("Succesfully downloaded: ") + item.Name);
    else
    {
        Log(wxS("Failed to download: ") + item.Name);
        LogErrorText(m_Ftps.GetLastErrorText());
    }
}

void CFtpsManagerDlg::StartUpload(const wxString& localPath)
{
    const wxString name = GetFileName(localPath);
    if (m_Ftps.PutFile(localPath, name))
    {
        Log(wxGetTranslation("Succesfully uploaded: ") + name);
        const wxULongLong size = wxFileName::GetSize(localPath);
        PostUploaded(name, size == wxInvalidSize ? 0 : static_cast<int64_t>(size.GetValue()));
    }
    else
    {
        Log(wxGetTranslation("Failed to upload: ") + name);
        LogErrorText(m_Ftps.GetLastErrorText());
    }
}

bool CFtpsManagerDlg::RemoveServerEntry(const wxString& name, bool folder)
{
    const wxString path = JoinedPath(name);
    return folder ? m_Ftps.RemoveRemoteDir(path) : m_Ftps.DeleteRemoteFile(path);
}

bool CFtpsManagerDlg::MakeServerFolder(const wxString& name)
{
    return m_Ftps.CreateRemoteDir(name);
}

wxString CFtpsManagerDlg::ServerHomeFolder()
{
    return m_CurrentFolder;
}
