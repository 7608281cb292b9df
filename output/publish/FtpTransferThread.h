// The upload and download threads of the FTP file manager: each moves one
// file between the local disk and an FTP server over a wxFTP connection of its
// own and reports to the manager only through queued command events:
//
//   id FtpTransferMessageId (999): a log text; the integer is -1 for a new
//       line, otherwise the index of the log line to rewrite (progress);
//   id FtpTransferFinishedId (998): the transfer has ended, always the last
//       event of a thread. Upload: the file's name and the size sent, or -1
//       when it failed. Download: an empty text and -1.
//
// The threads are detached and delete themselves when Entry returns. A
// transfer counts as done only when the server's final reply confirms it; a
// download replaces the local file only then (and, when the expected size is
// known, only when at least that many bytes arrived).
#pragma once

#include <wx/event.h>
#include <wx/protocol/ftp.h>
#include <wx/string.h>
#include <wx/thread.h>

#include <cstdint>

enum
{
    FtpTransferMessageId = 999,
    FtpTransferFinishedId = 998,
};

class wxUploadThread : public wxThread
{
public:
    // port 0 lets wxFTP use port 21. remoteFolder is changed to before the
    // transfer; the remote file has the local file's name. Events go to
    // `dialog` (not owned; it must outlive the finished event).
    wxUploadThread(const wxString& host, unsigned short port, bool passive, const wxString& user,
                   const wxString& password, const wxString& remoteFolder, const wxString& localPath,
                   wxEvtHandler* dialog, int lineIndex);
    ~wxUploadThread() override;

    void PostLogMessage(const wxString& text, int index);
    void PostTransferFinished(const wxString& text, int64_t value);

protected:
    ExitCode Entry() override;

    // Logs in and changes to the remote folder; false (reported) otherwise.
    bool ConnectAndChangeFolder();
    // The file's name with extension, without folders.
    wxString TransferName() const;

    wxString m_localPath;
    wxEvtHandler* m_dialog;
    int m_lineIndex;
    wxString m_host;
    unsigned short m_port;
    bool m_passive;
    wxString m_user;
    wxString m_password; // never put into a message
    wxString m_remoteFolder;
    wxFTP m_ftp;

private:
    // True when the whole file was sent and the server confirmed it.
    bool Upload(const wxString& name, int64_t& size);
};

class wxDownloadThread : public wxUploadThread
{
public:
    using wxUploadThread::wxUploadThread;

    // The size the manager's row shows; 0 or less: no percentages and no
    // size check.
    void SetExpectedSize(int64_t size) { m_expectedSize = size; }

protected:
    ExitCode Entry() override;

private:
    bool Download(const wxString& name);

    int64_t m_expectedSize = -1;
};
