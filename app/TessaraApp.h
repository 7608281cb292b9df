// The application object: start-up, settings and the main frame.
#pragma once

#include "app/AppSettings.h"
#include "core/records/GoogleFont.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <vector> // added by SHELLC

class CMainFrame;
class wxCmdLineParser;
class wxDocManager;
class wxWindow;
class CTessaraObject; // added by SHELLC
class CGradientColor; // added by SHELLC
class CTheme;         // added by SHELLC
class CTessaraDoc;

class CTessaraApp : public wxApp, public CAppSettings
{
public:
    bool OnInit() override;
    int OnExit() override;
    // The command line: zero or more project files ("cvl file").
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    // Opens each parameter whose extension is "cvl" (any letter case) and
    // whose file exists, in turn; others are skipped without a message.
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    // Quit (wxID_EXIT) on the application object: closes the main frame
    // without forcing it, or ends the program when there is none.
    void OnQuit(wxCommandEvent& event);
    // Quit on the main frame: the frame's own handling closes it and the
    // program ends with it.
    void OnMainFrameQuit(wxCommandEvent& event);

    // A new site in one step. From a template (ai false): `source` is the
    // template file and `second` the project file to create. From a
    // description (ai true): `source` describes the site and `second` names a
    // reference image (may be empty); a failure is shown to the user. False
    // whenever no site was made.
    bool CreateWebsite(wxWindow* parent, const wxString& source, const wxString& second, bool ai);

    CMainFrame* GetMainFrame() const { return m_mainFrame; }
    // --- added by SHELL1: the frame's destructor clears the pointer, so that
    // nothing reaches a destroyed frame through GetMainFrame.
    void ForgetMainFrame(const CMainFrame* frame)
    {
        if (m_mainFrame == frame)
            m_mainFrame = nullptr;
    }
    // --- end SHELL1
    wxDocManager* GetDocManager() const { return m_docManager; }

    // Registers the one document template for project files with the
    // manager and admits one open document.
    static void RegisterDocumentTemplate(wxDocManager* manager);

    // A font size meant for a 96 pixels-per-inch screen, for the measured
    // screen (rounded, halves away from zero).
    int ScaleFontSize(int size) const;
    static int ScaleFontSize(int size, int screenPPI);
    int m_screenPPI = 96;

    // Loads the message catalogue of Language from the resources folder
    // (a sub-folder per language holding "corvela.mo"); with "English", or
    // without such a folder, every text stays English. Needs no system
    // locale.
    void SelectLanguageCatalog();
    // After a change of Language: selects its catalogue and relabels the
    // menu bar, the main toolbar, the toolbox, the pane captions, the Style
    // submenu and the Property Inspector. Called once the command that
    // changed the language has returned.
    void RetranslateUserInterface();

    // Whether a font family may be offered for web pages: with WebSafeFonts on, the families of m_googleFonts (a name
    // matching one loses " Regular") and the built-in web-safe families only.
    bool IsWebFont(wxString& name) const;

    CGoogleFontArray m_googleFonts;
    // The stored AI prompts of the text category.
    wxArrayString m_aiTextPrompts;

private:
    CMainFrame* m_mainFrame = nullptr;
    wxDocManager* m_docManager = nullptr;
    // --- added by SHELLC: program data files and lists, installed data, web
    // fonts, publish file types and theme look-up.
public:
    // Start-up: installs the shipped templates, themes and blocks, registers
    // the icon-library fonts, then loads gradients, mesh gradients, file
    // types, animations, themes, prompts and web fonts, in that order. Needs
    // the settings and both folders of CAppContext.
    void LoadProgramLists();
    // At exit: withdraws the look-ups that LoadProgramLists handed to the
    // engine (web-font names, web-font list, publish folders, theme files).
    void ReleaseProgramLists();
    // Copy what the user data folder lacks of the shipped templates, themes
    // and blocks (each switched by its Copy... setting); nothing is replaced.
    void InstallTemplates();
    void InstallThemes();
    void InstallBlocks();
    // Installs Material Icons into the user's icon libraries when missing and
    // registers every library's TrueType font for the process.
    void LoadIconLibraries();
    // The list from "gradients.dat", or "gradients-mesh.dat" when mesh.
    void LoadGradients(std::vector<CGradientColor>& list, bool mesh);
    CGradientColor* FindGradient(const wxString& name);
    void LoadAnimations();
    // Also called by the prompt manager after it wrote "prompts.dat".
    void LoadPrompts();
    // The themes of "themes-v2.dat"; themes without a preview get their files.
    void LoadThemes();
    // The theme of exactly that name, created when missing (see CAppContext).
    CTheme* GetTheme(const wxString& name);
    // The web fonts of "googlefonts.dat" with their local variant files, which
    // are registered; unreferenced files of the fonts folder are removed.
    void LoadGoogleFonts();
    const CGoogleFont* FindGoogleFont(const wxString& name) const;
    static wxString GetFontAwesomeFontFile();
    static wxString GetMaterialIconsFontFile();
    // The publish file-type rules ("ext|folder") from and to "/FileTypes".
    void LoadFileTypes();
    void SaveFileTypes();
    // The output sub-folder of a support file: the object's asset folder, else
    // the folder of the first matching file-type rule; empty for the root.
    wxString GetPublishFolder(const wxString& name, const CTessaraObject* object) const;

    wxArrayString m_aiImagePrompts;
    wxArrayString m_aiCodePrompts;
    wxArrayString m_aiVisionPrompts;
    wxArrayString m_aiWebsitePrompts;
    wxArrayString m_fileTypes;
    // --- end SHELLC
    // --- added by SHELLD: the Preferences command (Preferences.cpp).
public:
    // Shows the Preferences dialog on the page that the event's extra long
    // value asks for (2 to 6; anything else opens the first page).
    void OnPreferences(wxCommandEvent& event);
    // The Guide Settings command (12165; GuideSettingsDlg.cpp): edits the
    // canvas's guide and grid settings, stores them and redraws the view.
    void OnGuideSettings(wxCommandEvent& event);
    // Import HTML from Computer (12191; nothing while Shift is held) and from
    // the Internet (12125): ask for the source, then ImportHtml
    // (ImportHtml.cpp).
    void OnImportHtmlFile(wxCommandEvent& event);
    void OnImportHtmlUrl(wxCommandEvent& event);

private:
    // Binds the Preferences command (wxID_PREFERENCES), the Guide Settings
    // and the two HTML import commands to their handlers as the application
    // object is built.
    struct PreferencesBinding
    {
        explicit PreferencesBinding(CTessaraApp* app);
    } m_preferencesBinding{this};
    // --- end SHELLD
    // --- added by SHELL3: application commands (MainFrameApp.cpp).
public:
    void OnAbout(wxCommandEvent& event);
    // Opens the manual of the interface language.
    void OnHelp(wxCommandEvent& event);
    // The maker's forum, web site, social page and new-features page.
    void OnWebLink(wxCommandEvent& event);
    void OnExamples(wxCommandEvent& event);
    void OnCheckForUpdates(wxCommandEvent& event);
    void OnExtensionsManager(wxCommandEvent& event);

private:
    struct AppCommandsBinding
    {
        explicit AppCommandsBinding(CTessaraApp* app);
    } m_appCommandsBinding{this};
    // --- end SHELL3
};

wxDECLARE_APP(CTessaraApp);

// The main frame of the running program, or null before it exists.
CMainFrame* GetMainFrame();

// The settings of the running application; the defaults when the running
// application is not the designer (tests).
const CAppSettings& GetAppSettings();

// Opens each project file of the list whose extension is "cvl" (any letter
// case) and which exists, through the manager, in turn; returns how many
// were opened.
int OpenProjectFiles(wxDocManager* manager, const wxArrayString& paths);

// A new site from a template file saved as the target project file. False
// when the template does not exist, when the current site stayed open, or
// when the template could not be read or the project not saved (then the
// half-made project is not left behind as if it were the site). An empty
// target does nothing and reports success.
bool CreateWebsiteFromTemplate(wxDocManager* manager, const wxString& templatePath, const wxString& target);

// Builds the pages of a site from a description with an AI service: true
// when the site has its pages, else false with the service's message.
using CWebsiteGenerator =
    std::function<bool(CTessaraDoc& site, const wxString& description, const wxString& imagePath, wxString& message)>;
// The AI component registers its generator at start-up.
void SetWebsiteGenerator(CWebsiteGenerator generator);

// A new, empty site (the current one is closed first) whose pages the
// registered generator builds from the description. False, with the message
// to show, when no site was made or the generation failed; the new site then
// stays empty and unsaved.
bool CreateWebsiteWithAI(wxDocManager* manager, const wxString& description, const wxString& imagePath,
                         wxString& message);
