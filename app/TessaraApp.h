// The application object: start-up, settings and the main frame.
#pragma once

#include "app/AppSettings.h"
#include "core/records/GoogleFont.h"

#include <wx/app.h>
#include <wx/arrstr.h>

class CMainFrame;
class wxDocManager;

class CTessaraApp : public wxApp, public CAppSettings
{
public:
    bool OnInit() override;
    int OnExit() override;

    CMainFrame* GetMainFrame() const { return m_mainFrame; }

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
};

wxDECLARE_APP(CTessaraApp);

// The main frame of the running program, or null before it exists.
CMainFrame* GetMainFrame();
