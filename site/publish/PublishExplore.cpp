#include "site/publish/PublishExplore.h"

#include "site/publish/FtpFileManagerDlg.h"
#include "site/publish/FtpsFileManagerDlg.h"
#include "site/publish/SftpFileManagerDlg.h"

#include <wx/intl.h>

namespace
{
const long kManagerStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxTAB_TRAVERSAL;

bool ShowManager(CFtpManagerDlg& manager, const ExploreRequest& request, wxString& homeFolder)
{
    manager.m_Host = request.host;
    manager.m_UserName = request.userName;
    manager.m_Password = request.password;
    manager.m_Passive = request.passive;
    manager.m_Port = request.port;
    manager.m_HomeFolder = request.folder;
    if (manager.ShowModal() != wxID_OK)
        return false;
    homeFolder = manager.m_HomeFolder;
    return true;
}
} // namespace

bool OpenFileManager(wxWindow* parent, const ExploreRequest& request, wxString& homeFolder)
{
    switch (request.manager)
    {
    case ExploreRequest::Manager::Ftp:
    {
        CFtpManagerDlg manager(parent, CFtpManagerDlg::ID_FTP_MANAGER, _("Explore "), wxDefaultPosition, wxDefaultSize,
                               kManagerStyle);
        return ShowManager(manager, request, homeFolder);
    }
    case ExploreRequest::Manager::Ftps:
    {
        CFtpsManagerDlg manager(parent, CFtpManagerDlg::ID_FTP_MANAGER, _("Explore "), wxDefaultPosition, wxDefaultSize,
                                kManagerStyle);
        manager.m_ClearControlChannel = request.clearControlChannel;
        manager.m_SecurityMode = request.mode;
        manager.m_TrustedCertFingerprint = request.trustedCertFingerprint;
        return ShowManager(manager, request, homeFolder);
    }
    case ExploreRequest::Manager::Sftp:
    {
        CSecureFtpManagerDlg manager(parent, CFtpManagerDlg::ID_FTP_MANAGER, _("Explore "), wxDefaultPosition,
                                     wxDefaultSize, kManagerStyle);
        return ShowManager(manager, request, homeFolder);
    }
    }
    return false;
}

ExploreServerHook& PublishExploreServerHook()
{
    static ExploreServerHook hook = OpenFileManager;
    return hook;
}

bool ExploreServer(wxWindow* parent, const ExploreRequest& request, wxString& homeFolder)
{
    const ExploreServerHook& hook = PublishExploreServerHook();
    return hook && hook(parent, request, homeFolder);
}
