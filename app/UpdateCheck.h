// The update check: asks the maker's version endpoint (an empty form POST
// over https to "/version.php" on the host of the setting "UpdateHost") for
// the latest version, compares it number by number with the program's own
// and shows the update notice or the up-to-date message.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxStaticText;
class wxWindow;

// The program's own version.
extern const char* const ProgramVersion;

// The setting "UpdateHost" ("host" or "host:port"), default the maker's site.
wxString GetUpdateHost();
// "https://" + host + "/version.php".
wxString GetUpdateEndpoint();
// "https://" + host + "/download.html".
wxString GetDownloadPage();

// The version number at the start of a reply (blanks before it skipped):
// digits and the dots between them ("13.2.2" of "13.2.2\n", "9.5.3" of
// "9.5.3 beta"); empty when the reply starts with no digit.
wxString ParseLatestVersion(const wxString& reply);
// Whether `latest` is newer, comparing the numbers between the dots one by
// one (a missing number counts as 0): "13.3" is newer than "13.2.10".
bool IsNewerVersion(const wxString& installed, const wxString& latest);

struct UpdateCheckOutcome
{
    enum Result
    {
        Failed, // no answer, an error status, or no version in the answer
        UpToDate,
        Newer
    } result = Failed;
    wxString latestVersion;
};

// Sends the request and judges the answer. caFile: trusted authorities (PEM)
// instead of the system's; the transfer has a 20 s connection and 60 s
// overall limit.
UpdateCheckOutcome QueryLatestVersion(const wxString& endpoint, const wxString& caFile = wxString());

// The menu command: checks and shows the outcome. A failure always shows
// "Unable to query latest version!"; "up to date" only when interactive.
void CheckForUpdates(wxWindow* parent, bool interactive);

// The update notice: both versions and a link to the download page.
class CUpdateAvailableDlg : public wxDialog
{
public:
    CUpdateAvailableDlg() = default;
    CUpdateAvailableDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    void CreateControls();
    void SetCurrentVersion(const wxString& version);
    void SetNewVersion(const wxString& version);
    wxString GetCurrentVersion() const;
    wxString GetNewVersion() const;

private:
    wxStaticText* m_currentVersion = nullptr;
    wxStaticText* m_newVersion = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CUpdateAvailableDlg);
    wxDECLARE_EVENT_TABLE();
};
