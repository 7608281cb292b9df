#include "output/publish/SftpPublishThread.h"

#include "output/publish/PublishTrust.h"
#include "platform/SftpClient.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <memory>

void wxPublishThreadSecureFTP::PostClientTranscript(SftpClient& client)
{
    PostTranscript(client.GetSessionLog());
    client.ClearSessionLog();
}

void wxPublishThreadSecureFTP::Transfer(wxString& error)
{
    LogProgress(_("Initializing Secure FTP connection..."));
    auto client = std::make_unique<SftpClient>();
    client->SetKeepSessionLog(true);
    client->SetConnectTimeoutMs(m_settings.connectionTimeout * 1000);
    client->SetIdleTimeoutMs(m_settings.connectionTimeout * 1000);
    client->SetKnownHostsFile(m_settings.knownHostsFile);
    client->SetAcceptedHostKeyFingerprint(m_settings.acceptedHostKeyFingerprint);
    LogProgress(wxString::Format(_("Connecting to %s..."), m_settings.host));
    if (!ConnectTrusting(*client))
    {
        if (LogLevel() >= 2)
            PostClientTranscript(*client);
        PostLogLine(client->GetLastErrorText());
        throw Abort();
    }
    if (LogLevel() >= 2)
        PostClientTranscript(*client);
    if (!client->AuthenticatePw(m_settings.user, m_settings.password))
    {
        PostLogLine(client->GetLastErrorText());
        throw Abort();
    }
    if (!client->InitializeSftp())
    {
        PostLogLine(client->GetLastErrorText());
        throw Abort();
    }
    LogProgress(_("Succesfully connected."));

    const bool absolute = m_settings.remoteFolder.StartsWith("/");
    for (const wxString& folder : m_folders)
    {
        wxString path = m_settings.remoteFolder + "/" + folder;
        path.Replace("\\", "/");
        while (path.Replace("//", "/"))
        {
        }
        if (!absolute && path.StartsWith("/"))
            path.Remove(0, 1);
        EnsureFolder(*client, path, folder, true);
    }

    for (const wxString& file : m_files)
    {
        if (IsFileTypeSelected(file))
        {
            wxString failure;
            if (!PublishFile(*client, file, RemotePathOf(file), failure))
            {
                error = failure;
                break;
            }
            MarkSent(file);
            if (LogLevel() >= 2)
                PostClientTranscript(*client);
        }
        AddDone(FileSize(file));
        if (TestDestroy())
        {
            error = _("Canceled by user.");
            break;
        }
    }
    client->Disconnect();
    if (LogLevel() >= 2)
        PostClientTranscript(*client);
}

bool wxPublishThreadSecureFTP::ConnectTrusting(SftpClient& client)
{
    wxString accepted;
    if (!ConnectSftpTrusting(client, m_settings.host, static_cast<int>(m_settings.port), m_settings.confirmTrust,
                             &accepted))
        return false;
    if (!accepted.empty())
        LogProgress(wxString::Format(_("The host key %s was added to the known hosts."), accepted));
    return true;
}

wxString wxPublishThreadSecureFTP::RemotePathOf(const wxString& localPath) const
{
    wxString path;
    wxStringTokenizer parts(m_settings.remoteFolder, "\\/", wxTOKEN_STRTOK);
    while (parts.HasMoreTokens())
        path += parts.GetNextToken() + "/";
    path += RelativePath(localPath);
    if (m_settings.remoteFolder.StartsWith("/") && !path.StartsWith("/"))
        path.Prepend("/");
    return path;
}

void wxPublishThreadSecureFTP::EnsureFolder(SftpClient& client, const wxString& path, const wxString& logName, bool log)
{
    for (const wxString& level : FolderLevels(path))
    {
        if (IsFolderKnown(level))
            continue;
        const int exists = client.FileExists(level, false);
        if (exists == 0)
        {
            if (client.CreateDir(level))
            {
                AddKnownFolder(level);
                if (log)
                    LogProgress(wxString::Format(_("Succesfully created folder '%s'..."), logName));
            }
            else if (log)
                PostLogLine(client.GetLastErrorText());
        }
        else if (exists == 2 || exists == 3)
            AddKnownFolder(level);
        else if (exists > 0 && log)
            PostLogLine(wxString::Format(_("Unable to create folder '%s': a file of that name is in the way."), level));
    }
}

bool wxPublishThreadSecureFTP::PublishFile(SftpClient& client, const wxString& localPath, const wxString& remotePath,
                                           wxString& failure)
{
    const int slash = remotePath.Find('/', true);
    const wxString folderPart = slash == wxNOT_FOUND ? wxString() : remotePath.Left(slash + 1);
    const wxString name = slash == wxNOT_FOUND ? remotePath : remotePath.Mid(slash + 1);
    if (!folderPart.empty())
        EnsureFolder(client, folderPart, wxString(), false);
    const int localSlash = localPath.Find('/', true);
    const wxString localFolder = localSlash == wxNOT_FOUND ? wxString() : localPath.Left(localSlash + 1);
    LogProgress(wxString::Format("Uploading '%s' from '%s' to '%s'", name, localFolder,
                                 folderPart.empty() ? wxString("/") : folderPart));

    const wxString handle = client.OpenFile(remotePath, "writeOnly", "createTruncate");
    if (handle.empty())
    {
        failure = client.GetLastErrorText();
        PostLogLine(failure);
        return false;
    }
    const bool written = client.UploadFile(handle, localPath);
    if (!written)
        failure = client.GetLastErrorText();
    // The handle is closed also after a failed write, so that it is not left open.
    const bool closed = client.CloseHandle(handle);
    if (written && !closed)
        failure = client.GetLastErrorText();
    if (!written || !closed)
    {
        PostLogLine(failure);
        return false;
    }
    return true;
}
