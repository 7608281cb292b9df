#include "output/publish/PublishWorkers.h"

#include "output/PublishServices.h"
#include "output/publish/FtpPublishThread.h"
#include "output/publish/FtpsPublishThread.h"
#include "output/publish/SftpPublishThread.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString GetKnownHostsFile()
{
    return wxFileName(wxStandardPaths::Get().GetUserDataDir(), "known_hosts").GetFullPath();
}

PublishTransferSettings MakeTransferSettings(const CPublishLocation& location, long connectionTimeout)
{
    PublishTransferSettings settings;
    settings.host = location.Host;
    settings.port = location.Port < 0 ? 0u : static_cast<unsigned>(location.Port);
    settings.passive = location.Passive;
    settings.user = location.UserName;
    settings.password = location.Password;
    settings.remoteFolder = location.Folder;
    settings.mode = location.Type == 2 || location.Type == 3 ? location.Type : 1;
    settings.clearControlChannel = location.ClearControlChannel;
    settings.logLevel = location.LogLevel;
    settings.connectionTimeout = static_cast<int>(connectionTimeout);
    settings.knownHostsFile = GetKnownHostsFile();
    settings.trustedCertFingerprint = location.TrustedCertFingerprint;
    settings.confirmTrust = CPublishServices::Get().confirmPeerTrust;
    return settings;
}

std::unique_ptr<wxPublishThread> CreatePublishThread(const PublishWorkerInput& input, wxEvtHandler* target)
{
    const CPublishLocation& location = input.location;
    const PublishTransferSettings settings = MakeTransferSettings(location, input.connectionTimeout);
    std::unique_ptr<wxPublishThread> worker;
    if (location.Type == 2 || location.Type == 3 || (location.Type == 1 && location.Port != 0))
        worker = std::make_unique<wxPublishThreadFTPS>(settings, input.workFolder, input.folders, input.files,
                                                       input.filter, target);
    else if (location.Type == 1)
        worker = std::make_unique<wxPublishThreadFTP>(settings, input.workFolder, input.folders, input.files,
                                                      input.filter, target);
    else if (location.Type == 4)
        worker = std::make_unique<wxPublishThreadSecureFTP>(settings, input.workFolder, input.folders, input.files,
                                                            input.filter, target);
    if (worker)
        worker->SetTotalByteCount(input.totalBytes.GetValue());
    return worker;
}

std::unique_ptr<CPublishTransfer> CreatePublishTransfer(const PublishWorkerInput& input, wxEvtHandler* target)
{
    std::unique_ptr<wxPublishThread> worker = CreatePublishThread(input, target);
    if (!worker)
        return nullptr;
    return std::make_unique<CPublishWorkerTransfer>(std::move(worker));
}
