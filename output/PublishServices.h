// What preview and publishing need of the editor and application layers
// above them: the main frame's question which page the canvas shows, the
// canvas's end of in-place text editing, the publish dialog, the
// publishing-progress dialog and the browsers. The application registers
// the dialogs and the canvas at start-up; until then (and in tests) no text
// edit is ended, no page counts as shown, and Publish ends before it writes
// anything because there is no dialog to ask.
#pragma once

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
    // the main frame; true when the publish succeeded.
    std::function<bool(const PublishRun& run)> publishProgress;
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
