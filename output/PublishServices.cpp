#include "output/PublishServices.h"

#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "platform/BrowserLauncher.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

CPublishServices::CPublishServices() : openDefaultBrowser(OpenInDefaultBrowser), startBrowser(StartBrowserCommand) {}

std::unique_ptr<wxConfigBase> CPublishServices::OpenSettings()
{
    return OpenSettingsStore();
}

PublishPreferences ReadPublishPreferences()
{
    PublishPreferences preferences;
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    settings->SetPath(wxS("/Publish"));
    preferences.enableLogging = settings->ReadBool(wxS("EnableLogging"), true);
    preferences.connectionTimeout = settings->ReadLong(wxS("ConnectionTimeout"), 30);
    return preferences;
}

void WritePublishPreferences(const PublishPreferences& preferences)
{
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    settings->SetPath(wxS("/Publish"));
    settings->Write(wxS("EnableLogging"), preferences.enableLogging);
    settings->Write(wxS("ConnectionTimeout"), preferences.connectionTimeout);
}

wxString GetPublishLogFile()
{
    wxString folder = CAppContext::Get().GetUserDataFolder();
    if (folder.empty())
        folder = wxStandardPaths::Get().GetUserDataDir();
    while (folder.length() > 1 && (folder.EndsWith(wxS("/")) || folder.EndsWith(wxS("\\"))))
        folder.RemoveLast();
    return folder + wxS("/publish.txt");
}
