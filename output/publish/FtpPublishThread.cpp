#include "output/publish/FtpPublishThread.h"

#include "output/publish/PublishTrust.h"

#include <wx/filename.h>
#include <wx/intl.h>

std::unique_ptr<FtpsClient> wxPublishThreadFTP::MakeClient(FtpsClient::Security security) const
{
    auto client = std::make_unique<FtpsClient>();
    client->SetKeepSessionLog(true);
    client->SetHostname(m_settings.host);
    client->SetUsername(m_settings.user);
    client->SetPassword(m_settings.password);
    client->SetSecurity(security);
    client->SetPort(static_cast<int>(m_settings.port));
    client->SetPassive(m_settings.passive);
    client->SetConnectTimeout(m_settings.connectionTimeout);
    client->SetIdleTimeout(m_settings.connectionTimeout);
    client->SetTypeBinary();
    if (security != FtpsClient::Security::None)
        client->SetTrustedCertFingerprint(m_settings.trustedCertFingerprint);
    return client;
}

void wxPublishThreadFTP::LogConnecting()
{
    LogProgress(wxString::Format(_("Connecting to %s..."), m_settings.host));
    LogProgress(wxString::Format(_("Using %s mode."), m_settings.passive ? "PASV" : "PORT"));
}

bool wxPublishThreadFTP::ConnectTrusting(FtpsClient& client)
{
    wxString accepted;
    if (!ConnectFtpsTrusting(client, m_settings.host, static_cast<int>(m_settings.port), m_settings.confirmTrust,
                             &accepted))
        return false;
    if (!accepted.empty())
    {
        SetAcceptedCertificate(accepted);
        LogProgress(wxString::Format(_("The certificate %s was trusted for this location."), accepted));
    }
    return true;
}

bool wxPublishThreadFTP::EnsureFtpFolder(FtpsClient& client, const wxString& path, bool& created, wxString& failure)
{
    created = false;
    if (IsFolderKnown(path))
        return true;
    if (client.CreateRemoteDir(path))
    {
        created = true;
        AddKnownFolder(path);
        return true;
    }
    failure = client.GetLastErrorText();
    // Most refusals are folders that exist already: look before reporting.
    wxString current;
    client.GetCurrentRemoteDir(current);
    if (client.ChangeRemoteDir(path))
    {
        client.ChangeRemoteDir(current);
        AddKnownFolder(path);
        return true;
    }
    return false;
}

void wxPublishThreadFTP::Transfer(wxString& error)
{
    LogProgress(_("Initializing FTP connection..."));
    std::unique_ptr<FtpsClient> client = MakeClient(FtpsClient::Security::None);
    LogConnecting();
    if (!client->Connect())
    {
        PostLogLine(wxString::Format(_("FTP connection error: %s"), client->GetLastErrorText()));
        throw Abort();
    }
    LogProgress(_("Succesfully connected."));

    wxString current;
    client->GetCurrentRemoteDir(current);
    LogProgress(wxString::Format(_("Current directory is '%s'"), current));

    if (!m_settings.remoteFolder.empty())
    {
        LogProgress(wxString::Format(_("Setting remote folder to %s..."), m_settings.remoteFolder));
        if (!client->ChangeRemoteDir(m_settings.remoteFolder))
        {
            error = wxString::Format(_("FTP Connection Error: %s"), client->GetLastErrorText());
            throw Abort();
        }
    }

    for (const wxString& folder : m_folders)
    {
        bool created = false;
        wxString failure;
        if (EnsureFtpFolder(*client, folder, created, failure))
        {
            if (created)
                LogProgress(wxString::Format(_("Succesfully created folder '%s'..."), folder));
            else
                LogProgress(wxString::Format(_("Response from server: %s"), failure));
        }
        else
            PostLogLine(wxString::Format(_("Unable to create folder '%s': %s"), folder, failure));
    }

    for (const wxString& file : m_files)
    {
        if (IsFileTypeSelected(file))
        {
            LogProgress(wxString::Format(_("Uploading '%s'..."), wxFileName(file).GetFullName()));
            if (!wxFileName::IsFileReadable(file))
            {
                error = wxString::Format(_("Unable to open file: %s"), file);
                throw Abort();
            }
            if (!client->PutFile(file, RelativePath(file)))
            {
                error = wxString::Format(_("Unable to upload file: %s"), client->GetLastErrorText());
                throw Abort();
            }
            MarkSent(file);
        }
        const uint64_t size = FileSize(file);
        if (TestDestroy())
        {
            error = _("Canceled by user.");
            break;
        }
        AddDone(size);
    }
    client->Disconnect();
}
