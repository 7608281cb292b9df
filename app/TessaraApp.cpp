#include "app/TessaraApp.h"

#include "app/MainFrame.h"
#include "core/AppContext.h"
#include "core/DarkAppearance.h"
#include "core/SettingsStore.h"
#include "document/DocumentServices.h"
#include "editor/controls/wxColourPickerPopup.h"
#include "objects/properties/PropertyServices.h"
#include "output/EmbeddedPageOutput.h"
#include "platform/FontFiles.h"
#include "platform/imagwebp.h"
#include "site/PageMetaDialogs.h"
#include "site/SiteDialogs.h"
#include "site/code/ObjectHtmlDlg.h"
#include "site/publish/PublishProgressDlg.h"

#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

wxIMPLEMENT_APP_NO_MAIN(CTessaraApp);

namespace
{
// Resources lie beside the executable in the build tree, and under
// share/corvela of the install prefix otherwise.
wxString FindResourcesFolder()
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    const wxString beside = exe.GetPath() + wxFILE_SEP_PATH + "resources";
    if (wxFileName::DirExists(beside))
        return beside;
    wxFileName installed = wxFileName::DirName(exe.GetPath());
    installed.RemoveLastDir();
    installed.AppendDir("share");
    installed.AppendDir("corvela");
    return installed.GetPath();
}

// The icon fonts that the canvas draws glyphs with.
void RegisterIconFonts(const wxString& resources)
{
    static const char* const fonts[] = {"fontawesome/fontawesome-webfont.ttf", "fontawesome7/fa-solid-900.ttf",
                                        "fontawesome7/fa-regular-400.ttf", "fontawesome7/fa-brands-400.ttf",
                                        "materialicons/MaterialIcons-Regular.ttf"};
    for (const char* font : fonts)
    {
        const wxString path = resources + wxFILE_SEP_PATH + font;
        if (wxFileName::FileExists(path))
            RegisterFontFile(path);
    }
}
} // namespace

bool CTessaraApp::OnInit()
{
    SetAppName("Corvela 13");
    SetVendorName("Tenvik");
    if (!wxApp::OnInit())
        return false;

    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);

    CAppContext& context = CAppContext::Get();
    context.SetScreenPPI(wxGetDisplayPPI().y);

    wxInitAllImageHandlers();
    wxImage::AddHandler(new wxWEBPHandler());

    const wxString userData = paths.GetUserDataDir();
    LoadSettings(*this, userData, IsDarkMode());
    wxFileName::Mkdir(userData, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    context.SetUserDataFolder(userData);
    context.SetResourcesFolder(FindResourcesFolder());
    context.LoadThemes();
    RegisterIconFonts(context.GetResourcesFolder());

    RegisterSiteDialogs();
    RegisterObjectHtmlDlg();
    RegisterEmbeddedPageOutput();
    RegisterPageMetaDialogs();
    RegisterPublishProgressDialog();
    wxColourPickerPopup::RegisterPropertyPopup();

    SelectLanguageCatalog();

    m_docManager = new wxDocManager();
    m_mainFrame = new CMainFrame(m_docManager);
    CDocumentServices::Get().SetStyleMenuProvider([this]() -> wxMenu*
                                                  { return m_mainFrame ? m_mainFrame->m_styleMenu : nullptr; });
    context.SetContentScaleProvider([this] { return m_mainFrame ? m_mainFrame->GetContentScaleFactor() : 1.0; });
    CPropertyServices::Get().SetMainFrameProvider([this]() -> wxWindow* { return m_mainFrame; });

    m_docManager->FileHistoryLoad(*OpenSettingsStore());
    m_mainFrame->Show();
    SetTopWindow(m_mainFrame);
    return true;
}

int CTessaraApp::OnExit()
{
    CAppContext::Get().SetContentScaleProvider({});
    CPropertyServices::Get().SetMainFrameProvider({});
    CDocumentServices::Get().SetStyleMenuProvider({});
    m_mainFrame = nullptr;
    if (m_docManager)
        m_docManager->FileHistorySave(*OpenSettingsStore());
    delete m_docManager;
    m_docManager = nullptr;
    return wxApp::OnExit();
}

CMainFrame* GetMainFrame()
{
    return wxTheApp ? wxGetApp().GetMainFrame() : nullptr;
}
