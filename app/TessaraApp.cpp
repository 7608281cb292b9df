#include "app/TessaraApp.h"

#include "app/ArtProvider.h"
#include "app/MainFrame.h"
#include "app/FormatToolbar.h"
#include "core/AppContext.h"
#include "core/DarkAppearance.h"
#include "core/SettingsStore.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraView.h"
#include "editor/controls/HtmlRichTextCtrl.h"
#include "editor/controls/wxColourPickerPopup.h"
#include "output/EmbeddedPageOutput.h"
#include "platform/imagwebp.h"
#include "site/PageMetaDialogs.h"
#include "site/SiteDialogs.h"
#include "site/code/ObjectHtmlDlg.h"
#include "site/publish/FilePublisherItemsDlg.h"
#include "site/publish/PublishDlg.h"
#include "site/publish/PublishProgressDlg.h"
#include "site/publish/TrustPeerDlg.h"

#include <wx/cmdline.h>
#include <wx/dcscreen.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fs_inet.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtexthtml.h>
#include <wx/richtext/richtextxml.h>
#include <wx/socket.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cmath>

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

// The user data folder in the XDG layout ($XDG_DATA_HOME, else
// ~/.local/share, then the application name), without a trailing separator.
wxString UserDataFolder()
{
    wxString base;
    if (!wxGetEnv(wxS("XDG_DATA_HOME"), &base) || !wxIsAbsolutePath(base))
        base = wxFileName::GetHomeDir() + wxS("/.local/share");
    wxFileName folder = wxFileName::DirName(base);
    folder.AppendDir(wxTheApp->GetAppName());
    return folder.GetPath(wxPATH_GET_VOLUME);
}
} // namespace

bool CTessaraApp::OnInit()
{
    SetAppName("Corvela 13");
    SetVendorName("Tenvik");
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    // On GTK the program ends when its main window closes.
    SetExitOnFrameDelete(true);

    const wxString userData = UserDataFolder();
    LoadSettings(*this, userData, IsDarkMode());

    CAppContext& context = CAppContext::Get();
    {
        wxScreenDC screen;
        m_screenPPI = screen.GetPPI().x > 0 ? screen.GetPPI().x : 96;
    }
    context.SetScreenPPI(m_screenPPI);
    context.SetInvertLuminance(InvertLuminance);
    context.SetSimplifiedIcons(SimplifiedIcons);
    wxSocketBase::Initialize();

    wxImage::AddHandler(new wxWEBPHandler());
    wxInitAllImageHandlers();
    wxArtProvider::Push(new wxTessaraArtProvider());
    if (!wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML))
        wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler(wxS("XML"), wxS("xml"), wxRICHTEXT_TYPE_XML));
    if (!wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_HTML))
        wxRichTextBuffer::AddHandler(new wxRichTextHTMLHandler(wxS("HTML"), wxS("html"), wxRICHTEXT_TYPE_HTML));
    wxFileSystem::AddHandler(new wxArchiveFSHandler());
    wxFileSystem::AddHandler(new wxInternetFSHandler());

    context.SetResourcesFolder(FindResourcesFolder());
    SelectLanguageCatalog();

    wxFileName::Mkdir(userData, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(userData + wxS("/templates"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(userData + wxS("/extensions"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    context.SetUserDataFolder(userData);
    LoadProgramLists();

    RegisterSiteDialogs();
    RegisterObjectHtmlDlg();
    RegisterEmbeddedPageOutput();
    RegisterPageMetaDialogs();
    RegisterPublishDialog();
    RegisterPublishProgressDialog();
    RegisterTrustPeerDialog();
    RegisterFilePublisherItemsDlg();
    wxColourPickerPopup::RegisterPropertyPopup();

    CDocumentServices& documents = CDocumentServices::Get();
    documents.UsePageName = UsePageName;
    documents.ImagesPrefix = ImagesPrefix;
    documents.DisplayAllAnchors = DisplayAllAnchors;
    documents.MaxBackups = MaxBackups;
    documents.BackupFolder = BackupFolder;
    documents.EnableAssetManagement = EnableAssetManagement;
    documents.OptimizedStorage = OptimizedStorage;
    documents.DefaultIncludePageNameInID = IncludePageNameInID;
    documents.DefaultExternalStyleSheet = ExternalStyleSheet;
    documents.DefaultExternalGlobalStyleSheet = ExternalGlobalStyleSheet;
    documents.DefaultUseCSS3Gradients = UseCSS3Gradients;
    documents.FileTypes = m_fileTypes;
    documents.RestartTimers = [this](CTessaraDoc* document)
    {
        if (m_mainFrame && !document->m_detached)
        {
            m_mainFrame->StartAutoBackupTimer();
            m_mainFrame->StartAutoSaveTimer();
        }
    };

    m_docManager = new wxDocManager();
    RegisterDocumentTemplate(m_docManager);

    m_mainFrame = new CMainFrame(m_docManager, nullptr, wxID_ANY, wxS("Corvela"), wxPoint(0, 0), wxDefaultSize,
                                 wxDEFAULT_FRAME_STYLE);
    m_mainFrame->Bind(wxEVT_DESTROY,
                      [this](wxWindowDestroyEvent& event)
                      {
                          if (event.GetEventObject() == m_mainFrame)
                              m_mainFrame = nullptr;
                          event.Skip();
                      });
    context.SetContentScaleProvider([this] { return m_mainFrame ? m_mainFrame->GetContentScaleFactor() : 1.0; });

    m_docManager->FileHistoryLoad(*OpenSettingsStore());
    // Double-clicked texts open the in-place editor; Escape stays with the
    // format toolbar's colour drop-down while it is open.
    CHtmlRichTextCtrl::Install();
    CHtmlRichTextCtrl::SetColourPopupQuery(
        []
        {
            const CMainFrame* frame = ::GetMainFrame();
            const auto* toolbar = frame ? dynamic_cast<const wxAuiTessaraToolBar*>(frame->m_formatToolBar) : nullptr;
            return toolbar && toolbar->IsColourPopupShown();
        });
    m_mainFrame->Show();
    SetTopWindow(m_mainFrame);
    m_docManager->CreateDocument(wxString(), wxDOC_NEW);

    Bind(wxEVT_MENU, &CTessaraApp::OnQuit, this, wxID_EXIT);
    m_mainFrame->Bind(wxEVT_MENU, &CTessaraApp::OnMainFrameQuit, this, wxID_EXIT);

    // Parses the command line; its project files replace the empty site.
    wxApp::OnInit();
    return true;
}

void CTessaraApp::RegisterDocumentTemplate(wxDocManager* manager)
{
    const wxString description = wxS("Corvela");
    new wxDocTemplate(manager, description, wxS("*.cvl"), wxString(), wxS("cvl"), description + wxS(" Doc"),
                      description + wxS(" View"), CLASSINFO(CTessaraDoc), CLASSINFO(CTessaraView), wxTEMPLATE_VISIBLE);
    manager->SetMaxDocsOpen(1);
}

void CTessaraApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    static const wxCmdLineEntryDesc entries[] = {{wxCMD_LINE_PARAM, nullptr, nullptr, "cvl file", wxCMD_LINE_VAL_STRING,
                                                  wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
                                                 {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0}};
    parser.SetDesc(entries);
}

bool CTessaraApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    wxArrayString paths;
    for (size_t n = 0; n < parser.GetParamCount(); ++n)
        paths.Add(parser.GetParam(n));
    OpenProjectFiles(m_docManager, paths);
    return true;
}

int OpenProjectFiles(wxDocManager* manager, const wxArrayString& paths)
{
    int opened = 0;
    for (const wxString& parameter : paths)
    {
        wxFileName name(parameter);
        if (name.GetExt().Lower() != wxS("cvl"))
            continue;
        name.MakeAbsolute();
        const wxString path = name.GetFullPath();
        if (manager && wxFileName::FileExists(path) && manager->CreateDocument(path, wxDOC_SILENT))
            ++opened;
    }
    return opened;
}

bool CreateWebsiteFromTemplate(wxDocManager* manager, const wxString& templatePath, const wxString& target)
{
    if (!wxFileName::FileExists(templatePath))
        return false;
    if (target.empty())
        return true;
    if (!manager)
        return false;
    auto* document = wxDynamicCast(manager->CreateDocument(wxString(), wxDOC_NEW), CTessaraDoc);
    if (!document)
        return false;
    const wxString title = wxFileName(target).GetFullName();
    document->SetTitle(title);
    document->SetFilename(target, true);
    if (!document->LoadFromTemplate(templatePath))
    {
        // Nothing was written: the new site stays unbound to the target, so
        // no later save can pass an empty site off as the new project.
        document->SetFilename(wxString(), true);
        document->Modify(false);
        return false;
    }
    for (CTessaraPageItem* item : document->GetAllPageItems())
        item->m_page.ResetOutputNames();
    return document->OnSaveDocument(target);
}

void CTessaraApp::OnQuit(wxCommandEvent&)
{
    SetExitOnFrameDelete(true);
    // The frame may refuse to close, for instance when saving is cancelled.
    if (m_mainFrame)
        m_mainFrame->Close(false);
    else
        ExitMainLoop();
}

void CTessaraApp::OnMainFrameQuit(wxCommandEvent& event)
{
    SetExitOnFrameDelete(true);
    // The frame's own Quit handling closes it.
    event.Skip();
}

namespace
{
CWebsiteGenerator& WebsiteGenerator()
{
    static CWebsiteGenerator generator;
    return generator;
}
} // namespace

void SetWebsiteGenerator(CWebsiteGenerator generator)
{
    WebsiteGenerator() = std::move(generator);
}

bool CreateWebsiteWithAI(wxDocManager* manager, const wxString& description, const wxString& imagePath,
                         wxString& message)
{
    message.clear();
    if (!manager)
        return false;
    auto* document = wxDynamicCast(manager->CreateDocument(wxString(), wxDOC_NEW), CTessaraDoc);
    if (!document)
        return false;
    const CWebsiteGenerator& generator = WebsiteGenerator();
    if (!generator)
    {
        message = _("No AI service is available to generate a website.");
        return false;
    }
    // A failed request leaves the new site empty and unsaved.
    return generator(*document, description, imagePath, message);
}

bool CTessaraApp::CreateWebsite(wxWindow* parent, const wxString& source, const wxString& second, bool ai)
{
    if (!ai)
        return CreateWebsiteFromTemplate(m_docManager, source, second);
    wxString message;
    bool created = false;
    {
        wxProgressDialog progress(_("Generating website"),
                                  wxS("Creating your website. Please wait, this may take a few moments..."), 100,
                                  parent, wxPD_APP_MODAL);
        progress.Pulse();
        created = CreateWebsiteWithAI(m_docManager, source, second, message);
    }
    if (!created && !message.empty())
        wxMessageBox(message, wxS("Corvela"), wxOK | wxICON_ERROR, parent);
    return created;
}

int CTessaraApp::ScaleFontSize(int size) const
{
    return ScaleFontSize(size, m_screenPPI);
}

int CTessaraApp::ScaleFontSize(int size, int screenPPI)
{
    if (screenPPI == 96 || screenPPI <= 0)
        return size;
    return int(std::lround(double(size) * 96.0 / double(screenPPI)));
}

int CTessaraApp::OnExit()
{
    CAppContext::Get().SetContentScaleProvider({});
    CDocumentServices::Get().RestartTimers = nullptr;
    m_mainFrame = nullptr;
    if (m_docManager)
        m_docManager->FileHistorySave(*OpenSettingsStore());
    delete m_docManager;
    m_docManager = nullptr;
    ReleaseProgramLists();
    return wxApp::OnExit();
}

CMainFrame* GetMainFrame()
{
    const auto* app = dynamic_cast<const CTessaraApp*>(wxTheApp);
    return app ? app->GetMainFrame() : nullptr;
}

const CAppSettings& GetAppSettings()
{
    if (const auto* app = dynamic_cast<const CTessaraApp*>(wxTheApp))
        return *app;
    static const CAppSettings defaults;
    return defaults;
}
