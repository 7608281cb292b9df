#include "output/PublishServices.h"

#include "platform/BrowserLauncher.h"

#include <wx/fileconf.h>
#include <wx/filename.h>

CPublishServices::CPublishServices() : openDefaultBrowser(OpenInDefaultBrowser), startBrowser(StartBrowserCommand) {}

std::unique_ptr<wxConfigBase> CPublishServices::OpenSettings()
{
    // The store writes its file into its own folder, which must exist.
    const wxFileName file =
        wxFileConfig::GetLocalFile(wxS("Corvela 13"), wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_SUBDIR);
    if (!file.DirExists())
        wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return std::make_unique<wxFileConfig>(wxS("Corvela 13"), wxS("Tenvik"), wxEmptyString, wxEmptyString,
                                          wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_SUBDIR);
}
