// Publishes the work folder over FTP with TLS (implicit or explicit, with an
// optional clear control channel), or over plain FTP on a chosen port.
#pragma once

#include "output/publish/FtpPublishThread.h"

class wxPublishThreadFTPS : public wxPublishThreadFTP
{
public:
    using wxPublishThreadFTP::wxPublishThreadFTP;

protected:
    void Transfer(wxString& error) override;

private:
    // Creates the file's remote folders and stores it; logs the reason and
    // returns false with the reason when the server does not take it.
    bool PublishFile(FtpsClient& client, const wxString& localPath, const wxString& remotePath, wxString& failure);
};
