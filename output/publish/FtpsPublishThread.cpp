#include "output/publish/FtpsPublishThread.h"

#include <wx/intl.h>

namespace
{

FtpsClient::Security SecurityForMode(int mode)
{
    switch (mode)
    {
    case 2:
        return FtpsClient::Security::Implicit;
    case 3:
        return FtpsClient::Security::Explicit;
    default:
        return FtpsClient::Security::None;
    }
}

} // namespace

void wxPublishThreadFTPS::Transfer(wxString& error)
{
    LogProgress(_("Initializing FTPS connection..."));
    std::unique_ptr<FtpsClient> client = MakeClient(SecurityForMode(m_settings.mode));
    LogConnecting();
    if (!ConnectTrusting(*client))
    {
        if (LogLevel() >= 2)
            PostTranscript(client->GetSessionLog());
        PostLogLine(client->GetLastErrorText());
        throw Abort();
    }
    if (LogLevel() >= 2)
    {
        PostTranscript(client->GetSessionLog());
        client->ClearSessionLog();
    }
    LogProgress(_("Succesfully connected."));
    if (m_settings.clearControlChannel)
        client->ClearControlChannel();

    wxString current;
    client->GetCurrentRemoteDir(current);
    LogProgress(wxString::Format(_("Current directory is '%s'"), current));

    if (!m_settings.remoteFolder.empty())
    {
        LogProgress(wxString::Format(_("Setting remote folder to %s..."), m_settings.remoteFolder));
        if (!client->ChangeRemoteDir(m_settings.remoteFolder))
        {
            error = client->GetLastErrorText();
            throw Abort();
        }
    }

    for (const wxString& file : m_files)
    {
        if (IsFileTypeSelected(file))
        {
            wxString failure;
            const bool sent = PublishFile(*client, file, RelativePath(file), failure);
            if (LogLevel() >= 2)
            {
                PostTranscript(client->GetSessionLog());
                client->ClearSessionLog();
            }
            if (!sent)
            {
                // A file the server did not take fails the run; the files
                // after it are not sent.
                error = failure;
                break;
            }
            MarkSent(file);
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
        PostTranscript(client->GetSessionLog());
}

bool wxPublishThreadFTPS::PublishFile(FtpsClient& client, const wxString& localPath, const wxString& remotePath,
                                      wxString& failure)
{
    const int slash = remotePath.Find('/', true);
    const wxString folderPart = slash == wxNOT_FOUND ? wxString() : remotePath.Left(slash + 1);
    const wxString name = slash == wxNOT_FOUND ? remotePath : remotePath.Mid(slash + 1);
    wxString remoteFolder = "/";
    if (!folderPart.empty())
    {
        for (const wxString& level : FolderLevels(folderPart))
        {
            bool created = false;
            wxString reason;
            if (!EnsureFtpFolder(client, level, created, reason))
            {
                failure = wxString::Format(_("Unable to create folder '%s': %s"), level, reason);
                PostLogLine(failure);
                return false;
            }
        }
        remoteFolder = folderPart;
    }
    const int localSlash = localPath.Find('/', true);
    const wxString localFolder = localSlash == wxNOT_FOUND ? wxString() : localPath.Left(localSlash + 1);
    LogProgress(wxString::Format("Uploading '%s' from '%s' to '%s'", name, localFolder, remoteFolder));
    if (!client.PutFile(localPath, remotePath))
    {
        failure = client.GetLastErrorText();
        PostLogLine(failure);
        return false;
    }
    LogProgress("Successfully uploaded file.");
    return true;
}
