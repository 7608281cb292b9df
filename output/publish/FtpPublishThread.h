// Publishes the work folder to a plain FTP server. The FTP client is the
// program's own (the one FTPS uses, without TLS), so that every stored file
// is checked against the server's final reply and its stored size.
#pragma once

#include "output/publish/PublishThread.h"
#include "platform/FtpsClient.h"

#include <memory>

class wxPublishThreadFTP : public wxPublishThread
{
public:
    using wxPublishThread::wxPublishThread;

protected:
    void Transfer(wxString& error) override;

    // A client set up from the settings for the given security, not yet
    // connected.
    std::unique_ptr<FtpsClient> MakeClient(FtpsClient::Security security) const;
    // Logs "Connecting to ..." and "Using ... mode." at level 1.
    void LogConnecting();
    // Connects; a certificate that fails verification is shown to the user,
    // and once trusted the client connects again accepting exactly that
    // certificate. False, with the client's error, otherwise.
    bool ConnectTrusting(FtpsClient& client);
    // Creates a folder relative to the current remote folder unless it is
    // known to exist. A refused creation is fine when the folder is there
    // already; otherwise false with the reason in failure.
    bool EnsureFtpFolder(FtpsClient& client, const wxString& path, bool& created, wxString& failure);
};
