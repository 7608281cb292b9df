// What preview and publishing need of the editor and application layers
// above them: the main frame's question which page the canvas shows, the
// canvas's end of in-place text editing, the publish dialog, the
// publishing-progress dialog and the browsers. The application registers
// the dialogs and the canvas at start-up; until then (and in tests) no text
// edit is ended, no page counts as shown, and Publish ends before it writes
// anything because there is no dialog to ask.
#pragma once

#include <wx/arrstr.h>
#include <wx/config.h>
#include <wx/string.h>

#include <any>
#include <functional>
#include <memory>

class CTessaraDoc;
class CTessaraPageItem;

// What the publish dialog is given and gives back.
struct PublishChoices
{
    // Given.
    CTessaraDoc* document = nullptr;
    // The page shown in the canvas; after OK, the page the user chose.
    CTessaraPageItem* pageItem = nullptr;
    // 0 "Entire website", 1 "Selected page only", 2 "Selected page and sub
    // pages".
    int scope = 0;
    // The name of the location to preselect; after OK, the chosen one's.
    wxString locationName;
    // "Files:": 0 all, 1 HTML only, 2 modified objects only, 3 all but
    // sitemap.xml and robots.txt, 4 filter.
    int files = 0;

    // Given back after OK.
    // The chosen publish location record, kept for the progress dialog.
    std::any location;
    wxString filter;
    // "Backup:": 0 none, 1 project file, 2 ZIP.
    int backup = 0;
};

// What the publishing-progress dialog is given.
struct PublishRun
{
    std::any location;
    // Full path of the work folder to publish.
    wxString folder;
    // The filter text for "Files:" choice 4, else empty.
    wxString filter;
    // "/", the page's folder within the site, its name, "." and extension;
    // empty when no page was chosen.
    wxString pagePath;
};

// What a publish run hands back to the document.
struct PublishOutcome
{
    bool success = false;
    // Files the run meant to send (those the filter passed), relative to the
    // work folder with "/" separators.
    wxArrayString attempted;
    // Files that arrived (copied, or confirmed by the server), the same way.
    wxArrayString sent;
};

// A server whose identity could not be verified: an SSH host key that is not
// in the known-hosts file, or a TLS certificate that failed verification.
struct PeerTrustRequest
{
    enum class Kind
    {
        HostKey,
        Certificate,
    };
    Kind kind = Kind::HostKey;
    wxString host;
    int port = 0;
    // "SHA256:..." for a host key; colon-separated hex for a certificate.
    wxString fingerprint;
    // Certificate only; empty when not known.
    wxString subject;
    wxString issuer;
};

// The publish settings of the Preferences page "Publish" ("/Publish"
// "EnableLogging" and "ConnectionTimeout"). Publishing and the Preferences
// read and write them only through these two functions.
struct PublishPreferences
{
    bool enableLogging = true;
    // Seconds.
    long connectionTimeout = 30;
};
PublishPreferences ReadPublishPreferences();
void WritePublishPreferences(const PublishPreferences& preferences);
// "publish.txt" in the user data folder.
wxString GetPublishLogFile();

class CPublishServices
{
public:
    static CPublishServices& Get()
    {
        static CPublishServices services;
        return services;
    }

    // True when the item is the page shown in the canvas.
    std::function<bool(CTessaraPageItem* item)> isActivePage;
    // Ends in-place text editing on the canvas of the document's view.
    std::function<void(CTessaraDoc* document)> endTextEdit;
    // Shows the publish dialog ("Publish Website") modally over the main
    // frame; true on OK.
    std::function<bool(PublishChoices& choices)> publishDialog;
    // Shows the publishing-progress dialog ("Publishing...") modally over
    // the main frame and tells what was published.
    std::function<PublishOutcome(const PublishRun& run)> publishProgress;
    // Asks the user whether to trust a server once; true to go on. Without
    // it nothing unverified is trusted.
    std::function<bool(const PeerTrustRequest& request)> confirmPeerTrust;
    // Open a page in the default browser and start a configured browser
    // command; the platform's BrowserLauncher unless replaced.
    std::function<bool(const wxString& path)> openDefaultBrowser;
    std::function<bool(const wxString& command, const wxString& path)> startBrowser;

    // A fresh handle on the application's settings store ("Corvela 13",
    // "Tenvik", a local file in its own folder); it writes back when it goes.
    static std::unique_ptr<wxConfigBase> OpenSettings();

private:
    CPublishServices();
};
