// One publish run without a window: scanning the generated site in the work
// folder, the publish log "publish.txt", the check for names that are not
// web-safe, the copy into a local folder and the removal of the work folder.
// The progress dialog drives it and shows what it reports through the
// callbacks; a transfer to a server is handed to a worker that reports
// through events (PublishEventLog, PublishEventProgress) to the dialog.
#pragma once

#include "output/publish/PublishFileTypes.h"

#include "output/PublishLocation.h"

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/file.h>
#include <wx/longlong.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

// Event ids of a transfer worker's reports (wxEVT_MENU command events). The
// number travels in the event's extra long (GetExtraLong) and nowhere else:
// -1 with a log line in the string; a percentage 0..100; or -1 for the end
// of the run with an empty string on success and the reason on failure.
enum
{
    PublishEventLog = 999,
    PublishEventProgress = 998,
};

// What a transfer worker is given.
struct PublishWorkerInput
{
    CPublishLocation location;
    wxString workFolder;
    // Folders that hold files, relative to the work folder, joined with "/",
    // a folder before the folders below it.
    wxArrayString folders;
    // Full paths of every file to send, in scan order.
    wxArrayString files;
    wxString filter;
    wxULongLong totalBytes;
    // Seconds.
    long connectionTimeout = 30;
};

// A transfer to a server. Run works on the calling thread until the
// transfer ended and has sent its end event; Stop, called from an event
// handler while Run is on the stack, asks it to end early.
class CPublishTransfer
{
public:
    virtual ~CPublishTransfer() = default;
    virtual void Run() = 0;
    virtual void Stop() = 0;
    // The files that arrived, relative to the work folder with "/"
    // separators; none unless the transfer can tell.
    virtual wxArrayString GetSentFiles() const { return wxArrayString(); }
    // The fingerprint of a certificate the user accepted during the run, to
    // be remembered with the location; empty when none.
    virtual wxString GetAcceptedCertificate() const { return wxString(); }
};

using PublishTransferFactory =
    std::function<std::unique_ptr<CPublishTransfer>(const PublishWorkerInput& input, wxEvtHandler* target)>;

// Whether a file name can be used on a web server as it is: none of the
// space, '"', '@', '!', '#', '$', '%', '&', '\'', '(', ')', '+', ':', '<',
// '=', '>', '?', '[', ']', '{', '|', '}'.
bool IsWebSafeFileName(const wxString& name);

// Whether a file of this name is sent under the file-type filter (extensions
// joined by ", "): an empty filter passes every file; otherwise the name's
// whole extension must be one of the filter's.
bool PublishFilterAccepts(const wxString& filter, const wxString& fileName);

class CPublishRun
{
public:
    struct Callbacks
    {
        // Every log line, as written to the log (passwords masked).
        std::function<void(const wxString& line)> log;
        // The file the local copy is at ("Copying '...'...").
        std::function<void(const wxString& text)> status;
        // The local copy's percentage.
        std::function<void(int percent)> progress;
        // Asked when names are not web-safe; true goes on. Without it the
        // run is refused.
        std::function<bool()> confirmInvalidNames;
    };

    CPublishRun(const CPublishLocation& location, const wxString& workFolder, const wxString& filter);
    ~CPublishRun();
    CPublishRun(const CPublishRun&) = delete;
    CPublishRun& operator=(const CPublishRun&) = delete;

    void SetCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }

    // Reads the publish preferences (ReadPublishPreferences) and the root's
    // "CheckFilenames" (default false) from the settings store.
    void ReadSettings();
    // The folder of "publish.txt"; the user data folder unless set.
    void SetLogFolder(const wxString& folder) { m_logFolder = folder; }
    wxString GetLogFilePath() const;

    // Opens the log (when logging is on), writes the start lines, scans the
    // work folder and checks the names. False when the run was refused.
    bool Start();
    // Copies every file that passes the filter into the location's folder.
    // False, after a log line saying what failed, when a folder could not be
    // made or a file not be copied; the copy stops there.
    bool CopyLocal();
    // Deletes the scanned files and the work folder.
    void RemoveTemporaryFiles();
    // Writes the outcome and the end line and closes the log.
    void Finish(bool success);
    // The whole local run: Start, CopyLocal, RemoveTemporaryFiles, Finish.
    bool RunLocal();

    void AddLog(const wxString& text);
    bool MatchFilter(const wxString& fileName) const;
    PublishWorkerInput MakeWorkerInput() const;

    const wxArrayString& GetFiles() const { return m_files; }
    const wxArrayString& GetFolders() const { return m_folders; }
    const wxArrayString& GetCopiedFiles() const { return m_copied; }
    // The scanned files that the filter passes, relative to the work folder
    // with "/" separators.
    wxArrayString GetAttemptedFiles() const;
    wxULongLong GetTotalBytes() const { return m_totalBytes; }
    const CPublishLocation& GetLocation() const { return m_location; }
    bool IsLogging() const { return m_enableLogging; }

    bool m_enableLogging = true;
    long m_connectionTimeout = 30;
    bool m_checkFilenames = false;

private:
    void OpenLog();
    void CloseLog();
    void Scan();
    bool CheckFileNames();
    wxString RelativePath(const wxString& file) const;

    CPublishLocation m_location;
    wxString m_workFolder;
    wxString m_filter;
    CPublishFileFilter m_fileFilter;
    wxString m_logFolder;
    Callbacks m_callbacks;
    wxFile m_logFile;
    wxArrayString m_files;
    wxArrayString m_folders;
    // The size of each scanned file, in the order of m_files.
    std::vector<wxULongLong> m_sizes;
    // Paths relative to the work folder of the files the local copy wrote.
    wxArrayString m_copied;
    wxULongLong m_totalBytes = 0;
};
