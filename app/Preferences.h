// The Preferences dialog: seven pages filled from the program settings and
// the open site, and on OK everything taken back, applied and stored.
#pragma once

#include <wx/arrstr.h>
#include <wx/propdlg.h>

#include <functional>

class CAppSettings;
class CTessaraDoc;
class COptionsPage1;
class COptionsPage2;
class COptionsPage4;
class COptionsPage5;
class COptionsPage6;
class COptionsPage10;
class COptionsPage11;
class wxAuiManager;

class CPreferencesDlg : public wxPropertySheetDialog
{
public:
    // Page indexes; the Fonts page cannot be requested.
    enum
    {
        HtmlPage,
        FontsPage,
        PublishPage,
        MiscellaneousPage,
        BackupsPage,
        EcommercePage,
        AIPage
    };

    CPreferencesDlg(wxWindow* parent, bool smallFont);

    // The page a request opens on: 2 to 6 as asked, anything else 0.
    static int RequestedPage(long request);

    // The pages' values from the program settings, the program's file types
    // and, when not null, the open site's own settings.
    void Fill(const CAppSettings& settings, const wxArrayString& fileTypes, const CTessaraDoc* site);

    // After OK: every page back into the settings, the program's file types
    // and the open site. True when the interface language changed.
    bool TakeBack(CAppSettings& settings, wxArrayString& fileTypes, CTessaraDoc* site);

    // Every page moves its own values; the pages keep their controls' events
    // to themselves, so the dialog drives each one.
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    bool Validate() override;

    COptionsPage1* m_html = nullptr;
    COptionsPage2* m_fonts = nullptr;
    COptionsPage4* m_publish = nullptr;
    COptionsPage5* m_miscellaneous = nullptr;
    COptionsPage6* m_backups = nullptr;
    COptionsPage10* m_ecommerce = nullptr;
    COptionsPage11* m_ai = nullptr;
};

// What the dialog acts on besides the settings.
struct CPreferencesHost
{
    CAppSettings* settings = nullptr;
    // The program's publish file types ("/FileTypes").
    wxArrayString* fileTypes = nullptr;
    // The open site, or null.
    CTessaraDoc* site = nullptr;
    wxWindow* parent = nullptr;
    // The main frame's panes, or null without a main frame.
    wxAuiManager* panes = nullptr;
    // Runs when OK changed the interface language.
    std::function<void()> languageChanged;
    // Runs after every OK (the auto-backup and auto-save timers).
    std::function<void()> restartTimers;
    // Tells the user that a secret setting was not kept; a message box when
    // empty.
    std::function<void(const wxString& message)> reportError;
    // Runs once the dialog is shown, inside its modal loop (tests).
    std::function<void(CPreferencesDlg& dialog)> whileShown;
};

// Shows the dialog on the requested page. On OK takes every page back,
// marks the open site modified when one of its settings changed, applies the
// docking flag to the panes, writes the program settings it edits (the API
// keys to the credential store), keeps the document services in step and
// restarts the timers. Cancel changes nothing. True on OK.
bool ShowPreferences(const CPreferencesHost& host, long request);
