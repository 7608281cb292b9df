// The transfer workers of a publish run: they send the site that generation
// wrote into the work folder to an FTP, FTPS or SFTP server. A worker is a
// wxThread by kind, but the run calls Entry directly on the user-interface
// thread; the worker keeps the progress dialog responsive by letting the
// event loop run after every event it queues.
//
// Events (wxCommandEvent of type wxEVT_MENU, queued on the handler given to
// the constructor; ids from output/PublishRun.h):
// - PublishEventLog: one log line in GetString(); GetExtraLong() is -1.
// - PublishEventProgress: GetExtraLong() is a percentage 0..100 with an empty
//   text, or -1 exactly once as the last event of a run, with the run's error
//   text in GetString() (empty on success).
//
// What this base does for all three protocols: the settings and lists, the
// log and progress events, the file-type test, cancelling, the list of files
// actually sent and the end-of-run clean-up of the work folder.
#pragma once

#include "output/publish/PublishFileTypes.h"

#include "output/PublishRun.h"
#include "output/PublishServices.h"

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/string.h>
#include <wx/thread.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <set>

// Where and how a worker connects; filled by the publish run from the chosen
// publish location.
struct PublishTransferSettings
{
    wxString host;
    unsigned port = 0; // 0 stands for 21
    bool passive = true;
    wxString user;
    wxString password; // held for the run only, never logged
    // The location's folder on the server; empty for the login folder.
    wxString remoteFolder;
    // FTP kind for the FTPS worker: 1 plain FTP, 2 implicit TLS, 3 explicit
    // TLS (AUTH TLS).
    int mode = 1;
    bool clearControlChannel = false;
    // 0 errors only, 1 progress messages too, 2 also the protocol transcript.
    int logLevel = 0;
    // Seconds.
    int connectionTimeout = 30;
    // SHA-256 fingerprint of a server certificate the user has confirmed for
    // this location (FTPS); empty to accept only verified certificates.
    wxString trustedCertFingerprint;
    // The program's known-hosts file (SFTP) and a host key fingerprint the
    // user has accepted for a server whose key is not recorded yet.
    wxString knownHostsFile;
    wxString acceptedHostKeyFingerprint;
    // Asked, on the calling thread, whether to trust a host key that is not
    // recorded or a certificate that failed verification; without it
    // neither is trusted.
    std::function<bool(const PeerTrustRequest& request)> confirmTrust;
};

class wxPublishThread : public wxThread
{
public:
    // folders: the site's folders relative to the work folder, "/"-joined,
    // parents first; files: full local paths of every file below the work
    // folder. handler receives every event of the run (not owned).
    wxPublishThread(const PublishTransferSettings& settings, const wxString& workFolder, const wxArrayString& folders,
                    const wxArrayString& files, const wxString& filter, wxEvtHandler* handler);
    ~wxPublishThread() override;

    void SetConnectionTimeout(int seconds) { m_settings.connectionTimeout = seconds; }
    void SetTotalByteCount(uint64_t total) { m_totalBytes = total; }

    // Asks the running transfer to stop; it stops after the current pass or
    // file and ends with "Canceled by user.". Safe to call from an event
    // handler while Entry runs.
    void RequestCancel() { m_cancel = true; }
    bool TestDestroy() override { return m_cancel; }

    // Runs the whole transfer and the clean-up; the outcome reaches the
    // handler through events. Always returns 0.
    ExitCode Entry() override;

    // The files the server confirmed, relative to the work folder with "/"
    // separators, in the order sent. Only these may lose their
    // changed-since-publish flags.
    const wxArrayString& GetSentFiles() const { return m_sentFiles; }
    // The error text of the last run (empty on success).
    const wxString& GetErrorText() const { return m_errorText; }
    // The fingerprint of a certificate the user accepted during the last
    // run; empty when none was asked about or it was refused.
    const wxString& GetAcceptedCertificate() const { return m_acceptedCertificate; }

    // Exposed for tests and the run: true when the file's extension occurs
    // in the filter (an empty filter takes every file).
    bool IsFileTypeSelected(const wxString& path) const;

protected:
    // Thrown to leave the protocol steps at once; the error text set before
    // (if any) is the run's reason, otherwise "General exception!".
    struct Abort
    {
    };

    // The protocol part of the run. Sets error to a non-empty text when the
    // run failed or was cancelled; throws Abort to end it at once.
    virtual void Transfer(wxString& error) = 0;

    void PostLogLine(const wxString& text);
    void PostProgress(long value, const wxString& text);
    // Logs only at log level 1 and above.
    void LogProgress(const wxString& text);
    // Posts each transcript line (trimmed, two characters or more).
    void PostTranscript(const wxString& transcript);

    // The path of a local file relative to the work folder, "/"-separated.
    wxString RelativePath(const wxString& localPath) const;
    static uint64_t FileSize(const wxString& localPath);
    // The cumulative levels of a "/"-separated folder path: "a/b" gives "a",
    // "a/b"; "/a/b" gives "/a", "/a/b".
    static wxArrayString FolderLevels(const wxString& folderPath);

    // Counts a handled file (sent, skipped or failed) towards the progress
    // and posts the percentage when it changed.
    void AddDone(uint64_t bytes);
    // Posts the progress of a file in the middle of its transfer.
    void PostPartial(uint64_t bytesOfFile);

    void MarkSent(const wxString& localPath) { m_sentFiles.Add(RelativePath(localPath)); }

    // Remote folders known to exist in this run (created or found).
    bool IsFolderKnown(const wxString& path) const { return m_knownFolders.count(path) != 0; }
    void AddKnownFolder(const wxString& path) { m_knownFolders.insert(path); }

    int LogLevel() const { return m_settings.logLevel < 0 ? 0 : m_settings.logLevel; }

    void SetAcceptedCertificate(const wxString& fingerprint) { m_acceptedCertificate = fingerprint; }

    PublishTransferSettings m_settings;
    wxString m_workFolder;
    wxArrayString m_folders;
    wxArrayString m_files;
    CPublishFileFilter m_filter;

private:
    void CleanUp();
    void PostEvent(int id, long value, const wxString& text);

    wxEvtHandler* m_handler;
    uint64_t m_totalBytes = 0;
    uint64_t m_bytesDone = 0;
    long m_lastPercent = 0;
    std::atomic<bool> m_cancel{false};
    wxArrayString m_sentFiles;
    wxString m_errorText;
    wxString m_acceptedCertificate;
    std::set<wxString> m_knownFolders;
};
