#include "site/publish/SftpFileManagerDlg.h"

#include "core/FileHelpers.h"
#include "output/publish/PublishWorkers.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CSecureFtpManagerDlg, CFtpManagerDlg);

CSecureFtpManagerDlg::CSecureFtpManagerDlg() : m_KnownHostsFile(GetKnownHostsFile()) {}

CSecureFtpManagerDlg::CSecureFtpManagerDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                           const wxSize& size, long style)
    : CFtpManagerDlg(parent, id, caption, pos, size, style), m_KnownHostsFile(GetKnownHostsFile())
{
}

CSecureFtpManagerDlg::~CSecureFtpManagerDlg() = default;

bool CSecureFtpManagerDlg::IsServerConnected() const
{
    return m_Sftp.IsConnected();
}

bool CSecureFtpManagerDlg::ConnectChecked(int port)
{
    m_Sftp.SetKnownHostsFile(m_KnownHostsFile);
    if (m_Sftp.Connect(m_Host, port))
        return true;
    LogErrorText(m_Sftp.GetLastErrorText());
    // A key that is not recorded yet may be accepted by the user; a key that
    // differs from the recorded one never is.
    if (m_Sftp.GetLastError() != RemoteError::UnknownHostKey)
        return false;
    const wxString fingerprint = m_Sftp.GetHostKeyFingerprint();
    if (!AskTrustPeer(fingerprint, true))
        return false;
    m_Sftp.SetAcceptedHostKeyFingerprint(fingerprint);
    if (m_Sftp.Connect(m_Host, port))
        return true;
    LogErrorText(m_Sftp.GetLastErrorText());
    return false;
}

bool CSecureFtpManagerDlg::OpenServerConnection()
{
    const int port = m_Port == 0 ? 22 : (m_Port & 0xFFFF);
    if (!ConnectChecked(port))
        return false;
    if (!m_Sftp.AuthenticatePw(m_UserName, m_Password) || !m_Sftp.InitializeSftp())
    {
        LogErrorText(m_Sftp.GetLastErrorText());
        m_Sftp.Disconnect();
        return false;
    }
    return true;
}

void CSecureFtpManagerDlg::AfterConnect()
{
    ListFolder(wxS("."));
}

void CSecureFtpManagerDlg::CloseServerConnection()
{
    m_Sftp.Disconnect();
}

bool CSecureFtpManagerDlg::ListFolder(const wxString& folder)
{
    Log(wxString::Format(wxGetTranslation("Getting files for '%s'..."), folder));
    ResetRows(folder);
    const wxDateTime now = wxDateTime::Now();
    if (m_CurrentFolder != "." && m_CurrentFolder != "/")
        AddListItem(wxS(".."), 0, now, true, 0);
    const wxString handle = m_Sftp.OpenDir(m_CurrentFolder);
    if (handle.empty())
    {
        LogErrorText(m_Sftp.GetLastErrorText());
        return false;
    }
    std::vector<RemoteEntry> entries;
    if (!m_Sftp.ReadDir(handle, entries))
    {
        LogErrorText(m_Sftp.GetLastErrorText());
        m_Sftp.CloseHandle(handle);
        return false;
    }
    if (entries.empty())
        Log(wxS("No entries found in this directory."));
    for (const RemoteEntry& entry : entries)
        AddListedEntry(entry.name, entry.size < 0 ? 0 : entry.size, entry.modified.IsValid() ? entry.modified : now,
                       entry.isFolder, 0);
    m_Sftp.CloseHandle(handle);
    FinishListing(true);
    return true;
}

void CSecureFtpManagerDlg::StartDownload(const CFtpListItem& item, const wxString& localPath)
{
    if (m_Sftp.DownloadFileByName(JoinedPath(item.Name), localPath))
        Log(wxS("Succesfully downloaded: ") + item.Name);
    else
    {
        Log(wxS("Failed to download: ") + item.Name);
        LogErrorText(m_Sftp.GetLastErrorText());
    }
}

void CSecureFtpManagerDlg::StartUpload(const wxString& localPath)
{
    const wxString name = GetFileName(localPath);
    if (m_Sftp.UploadFileByName(JoinedPath(name), localPath))
    {
        Log(wxGetTranslation("Succesfully uploaded: ") + name);
        const wxULongLong size = wxFileName::GetSize(localPath);
        PostUploaded(name, size == wxInvalidSize ? 0 : static_cast<int64_t>(size.GetValue()));
    }
    else
    {
        Log(wxGetTranslation("Failed to upload: ") + name);
        LogErrorText(m_Sftp.GetLastErrorText());
    }
}

bool CSecureFtpManagerDlg::RemoveServerEntry(const wxString& name, bool folder)
{
    const wxString path = JoinedPath(name);
    return folder ? m_Sftp.RemoveDir(path) : m_Sftp.RemoveFile(path);
}

bool CSecureFtpManagerDlg::MakeServerFolder(const wxString& name)
{
    return m_Sftp.CreateDir(JoinedPath(name));
}

wxString CSecureFtpManagerDlg::ServerHomeFolder()
{
    return m_CurrentFolder;
}
