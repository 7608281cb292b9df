// The application commands: the handlers of the application object and the
// main frame's New Workspace, wizard and AI website commands.
#include "app/ApplicationCommands.h"

#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "app/UpdateCheck.h"
#include "app/WebLinks.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "editor/TessaraCanvas.h"

#include <wx/intl.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <vector>

namespace
{
// The name the manual and the message catalogues are stored under.
const wxString ManualName = wxS("corvela");
const wxString ExamplesCategory = wxS("(online examples)");
const int NewFromTemplateId = 12192;
} // namespace

CApplicationDialogs& CApplicationDialogs::Get()
{
    static CApplicationDialogs dialogs;
    return dialogs;
}

wxAboutDialogInfo MakeAboutInfo()
{
    wxAboutDialogInfo info;
    info.SetName(wxS("Corvela"));
    info.SetVersion(wxS("13.2.1"));
    info.AddDeveloper(wxS("Tenvik"));
    info.SetWebSite(GetMakerSiteUrl(), wxString());
    return info;
}

long StartNewWorkspace(const wxString& executable)
{
    // An argument vector: the path reaches the new process as it is, whatever
    // characters it holds.
    const wxScopedCharBuffer path = executable.utf8_str();
    std::vector<const char*> arguments{path.data(), nullptr};
    return wxExecute(const_cast<char**>(arguments.data()), wxEXEC_ASYNC);
}

wxString FindHelpFile(const wxString& extensionFile)
{
    const CAppContext& context = CAppContext::Get();
    const wxString manual = FindManualFile(context.GetResourcesFolder(), GetAppSettings().Language, ManualName);
    if (extensionFile.empty())
        return manual;
    return FindExtensionManual(context.GetUserDataFolder(), extensionFile, manual);
}

void RunExamples(wxWindow* frame)
{
    wxString category;
    {
        const std::unique_ptr<wxFileConfig> store = OpenSettingsStore();
        category = store->Read(wxS("/Category"), wxS("cvl13"));
        store->Write(wxS("/Category"), ExamplesCategory);
        store->Flush();
    }
    if (frame)
    {
        wxCommandEvent command(wxEVT_MENU, NewFromTemplateId);
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
    }
    OpenSettingsStore()->Write(wxS("/Category"), category);
}

// ---------------------------------------------------------------------------
// Handlers of the application object

void CTessaraApp::OnAbout(wxCommandEvent&)
{
    wxAboutBox(MakeAboutInfo(), nullptr);
}

void CTessaraApp::OnHelp(wxCommandEvent&)
{
    // Extension objects do not exist yet; every selection opens the manual.
    wxLaunchDefaultApplication(FindHelpFile(wxString()));
}

void CTessaraApp::OnWebLink(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case 12196:
        wxLaunchDefaultBrowser(GetForumUrl());
        break;
    case 12154:
        wxLaunchDefaultBrowser(GetMakerSiteUrl());
        break;
    case 12470:
        wxLaunchDefaultBrowser(GetSocialPageUrl());
        break;
    case 12471:
        wxLaunchDefaultBrowser(GetWhatsNewUrl());
        break;
    default:
        event.Skip();
        break;
    }
}

void CTessaraApp::OnExamples(wxCommandEvent&)
{
    RunExamples(GetMainFrame());
}

void CTessaraApp::OnCheckForUpdates(wxCommandEvent&)
{
    CheckForUpdates(GetMainFrame(), true);
}

void CTessaraApp::OnExtensionsManager(wxCommandEvent&)
{
    CMainFrame* frame = GetMainFrame();
    if (frame && frame->m_canvas)
        frame->m_canvas->EndTextEdit();
    if (const auto& open = CApplicationDialogs::Get().extensionsManager)
        open(frame);
}

CTessaraApp::AppCommandsBinding::AppCommandsBinding(CTessaraApp* app)
{
    app->Bind(wxEVT_MENU, &CTessaraApp::OnAbout, app, wxID_ABOUT);
    app->Bind(wxEVT_MENU, &CTessaraApp::OnHelp, app, wxID_HELP);
    for (int id : {12196, 12154, 12470, 12471})
        app->Bind(wxEVT_MENU, &CTessaraApp::OnWebLink, app, id);
    app->Bind(wxEVT_MENU, &CTessaraApp::OnExamples, app, 16482);
    app->Bind(wxEVT_MENU, &CTessaraApp::OnCheckForUpdates, app, 12129);
    app->Bind(wxEVT_MENU, &CTessaraApp::OnExtensionsManager, app, 12279);
}

// ---------------------------------------------------------------------------
// Handlers of the main frame

void CMainFrame::OnNewWorkspace(wxCommandEvent&)
{
    StartNewWorkspace(wxStandardPaths::Get().GetExecutablePath());
}

void CMainFrame::OnNewWebsiteWizard(wxCommandEvent&)
{
    if (const auto& run = CApplicationDialogs::Get().websiteWizard)
        run(this);
}

void CMainFrame::OnNewAIWebsite(wxCommandEvent&)
{
    if (const auto& run = CApplicationDialogs::Get().aiWebsite)
        run(this);
}
