// The application object: start-up, settings and the main frame.
#pragma once

#include "core/records/GoogleFont.h"

#include <wx/app.h>
#include <wx/arrstr.h>

class CMainFrame;
class wxDocManager;

class CTessaraApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;

    CMainFrame* GetMainFrame() const { return m_mainFrame; }

    // Loads the message catalogue of m_language from the resources folder
    // (a sub-folder per language holding "corvela.mo"); with "English", or
    // without such a folder, every text stays English. Needs no system
    // locale.
    void SelectLanguageCatalog();
    // After a change of m_language: selects its catalogue and relabels the
    // menu bar, the main toolbar, the toolbox, the pane captions, the Style
    // submenu and the Property Inspector. Called once the command that
    // changed the language has returned.
    void RetranslateUserInterface();

    // Whether a font family may be offered for web pages: with the web-safe
    // setting on, the families of m_googleFonts (a name matching one loses
    // " Regular") and the built-in web-safe families only.
    bool IsWebFont(wxString& name) const;

    // The interface language, as an English language name.
    wxString m_language = wxS("English");
    bool m_webSafeFonts = true;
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
