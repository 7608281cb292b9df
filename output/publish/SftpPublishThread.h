// Publishes the work folder over SFTP (SSH2, password authentication). The
// server's host key is checked against the known-hosts file before the
// password is sent.
#pragma once

#include "output/publish/PublishThread.h"

class SftpClient;

class wxPublishThreadSecureFTP : public wxPublishThread
{
public:
    using wxPublishThread::wxPublishThread;

protected:
    void Transfer(wxString& error) override;

private:
    // Connects; an unknown host key is shown to the user, and once accepted
    // the client connects again and records it. A changed key fails.
    bool ConnectTrusting(SftpClient& client);
    // Creates the missing levels of a remote folder path; logs failures and
    // creations only when log is set.
    void EnsureFolder(SftpClient& client, const wxString& path, const wxString& logName, bool log);
    // Writes one file; logs the reason and returns false when the server
    // does not take it.
    bool PublishFile(SftpClient& client, const wxString& localPath, const wxString& remotePath, wxString& failure);
    void PostClientTranscript(SftpClient& client);
    wxString RemotePathOf(const wxString& localPath) const;
};
