#include "output/publish/FtpTransferThread.h"

#include "platform/RemoteFiles.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stream.h>

#include <climits>
#include <memory>

namespace
{
const size_t kPieceSize = 4096;

// A reply of the 2xx class: the server confirmed the transfer.
bool IsPositiveCompletion(const wxString& reply)
{
    return reply.StartsWith("2");
}

wxString ReplyText(const wxFTP& ftp)
{
    wxString reply = ftp.GetLastResult();
    reply.Replace("\r", wxEmptyString);
    reply.Replace("\n", wxS(" "));
    return reply.Trim();
}
} // namespace

wxUploadThread::wxUploadThread(const wxString& host, unsigned short port, bool passive, const wxString& user,
                               const wxString& password, const wxString& remoteFolder, const wxString& localPath,
                               wxEvtHandler* dialog, int lineIndex)
    : wxThread(wxTHREAD_DETACHED), m_localPath(localPath.Clone()), m_dialog(dialog), m_lineIndex(lineIndex),
      m_host(host.Clone()), m_port(port), m_passive(passive), m_user(user.Clone()), m_password(password.Clone()),
      m_remoteFolder(remoteFolder.Clone())
{
}

wxUploadThread::~wxUploadThread() = default;

void wxUploadThread::PostLogMessage(const wxString& text, int index)
{
    wxCommandEvent event(wxEVT_MENU, FtpTransferMessageId);
    event.SetString(text.Clone());
    event.SetInt(index);
    m_dialog->AddPendingEvent(event);
}

void wxUploadThread::PostTransferFinished(const wxString& text, int64_t value)
{
    wxCommandEvent event(wxEVT_MENU, FtpTransferFinishedId);
    event.SetString(text.Clone());
    event.SetInt(value > INT_MAX ? INT_MAX : static_cast<int>(value));
    event.SetExtraLong(static_cast<long>(value));
    m_dialog->AddPendingEvent(event);
}

wxString wxUploadThread::TransferName() const
{
    return wxFileName(m_localPath).GetFullName();
}

bool wxUploadThread::ConnectAndChangeFolder()
{
    m_ftp.SetUser(m_user);
    m_ftp.SetPassword(m_password);
    m_ftp.SetPassive(m_passive);
    // A line break in the login or the folder would end the command early
    // and start another one.
    if (!IsSafeRemotePath(m_user) || !IsSafeRemotePath(m_password) || !IsSafeRemotePath(m_remoteFolder))
    {
        PostLogMessage(wxString::Format(wxGetTranslation("FTP connection error: %s"),
                                        wxGetTranslation("the login or folder holds a line break")),
                       -1);
        return false;
    }
    if (!m_ftp.Connect(m_host, m_port))
    {
        PostLogMessage(wxString::Format(wxGetTranslation("FTP connection error: %s"), ReplyText(m_ftp)), -1);
        return false;
    }
    if (!m_ftp.ChDir(m_remoteFolder))
    {
        PostLogMessage(wxString::Format(wxGetTranslation("ERROR: %s"), ReplyText(m_ftp)), -1);
        return false;
    }
    return true;
}

wxThread::ExitCode wxUploadThread::Entry()
{
    const wxString name = TransferName();
    int64_t size = -1;
    if (ConnectAndChangeFolder() && !Upload(name, size))
        size = -1;
    PostTransferFinished(name, size);
    m_ftp.Close();
    return nullptr;
}

bool wxUploadThread::Upload(const wxString& name, int64_t& size)
{
    wxFile file;
    if (!wxFileName::FileExists(m_localPath) || !file.Open(m_localPath, wxFile::read))
    {
        PostLogMessage(wxGetTranslation("Unable to open file: ") + m_localPath, -1);
        return false;
    }
    const wxULongLong total = wxFileName::GetSize(m_localPath);
    const uint64_t fileSize = total == wxInvalidSize ? 0 : total.GetValue();
    if (!IsSafeRemotePath(name))
    {
        PostLogMessage(wxGetTranslation("Failed to upload: ") + name, -1);
        return false;
    }
    std::unique_ptr<wxOutputStream> remote(m_ftp.GetOutputStream(name));
    if (!remote)
    {
        PostLogMessage(wxGetTranslation("Failed to upload: ") + name, -1);
        return false;
    }

    char buffer[kPieceSize];
    uint64_t sent = 0;
    int lastPercent = 0;
    bool complete = false;
    for (;;)
    {
        if (file.Seek(static_cast<wxFileOffset>(sent)) == wxInvalidOffset)
            break;
        const ssize_t count = file.Read(buffer, sizeof(buffer));
        if (count < 0)
            break; // the local file cannot be read any more
        int percent = lastPercent;
        if (fileSize > 0)
        {
            percent = static_cast<int>(sent * 100 / fileSize);
            if (percent != lastPercent)
                PostLogMessage(wxString::Format(wxGetTranslation("Uploading '%s' (%d%%)..."), name, percent),
                               m_lineIndex);
        }
        if (count == 0)
        {
            complete = true;
            break;
        }
        remote->Write(buffer, static_cast<size_t>(count));
        const size_t written = remote->LastWrite();
        if (written == 0)
            break; // the data connection accepts nothing more
        sent += written;
        lastPercent = percent;
    }
    // Closing the stream ends the data connection and reads the server's
    // final reply, which decides whether the file arrived.
    remote.reset();
    if (!complete || !IsPositiveCompletion(m_ftp.GetLastResult()))
    {
        const wxString reply = ReplyText(m_ftp);
        PostLogMessage(
            wxGetTranslation("Failed to upload: ") + name + (reply.empty() ? wxString() : " (" + reply + ")"), -1);
        return false;
    }
    const wxULongLong after = wxFileName::GetSize(m_localPath);
    size = after == wxInvalidSize ? static_cast<int64_t>(sent) : static_cast<int64_t>(after.GetValue());
    PostLogMessage(wxString::Format(wxGetTranslation("Uploading '%s' (100%%)..."), name), m_lineIndex);
    PostLogMessage(wxGetTranslation("Succesfully uploaded: ") + name, -1);
    return true;
}

wxThread::ExitCode wxDownloadThread::Entry()
{
    if (ConnectAndChangeFolder())
        Download(TransferName());
    PostTransferFinished(wxEmptyString, -1);
    m_ftp.Close();
    return nullptr;
}

bool wxDownloadThread::Download(const wxString& name)
{
    std::unique_ptr<wxInputStream> remote;
    if (IsSafeRemotePath(name))
        remote.reset(m_ftp.GetInputStream(name));
    if (!remote)
    {
        PostLogMessage(wxGetTranslation("Failed to download: ") + name, -1);
        return false;
    }
    // The data goes into a file beside the target, which replaces the target
    // only once the server has confirmed the whole file.
    PartialDownloadFile local(m_localPath);
    if (!local.IsOk())
    {
        PostLogMessage(wxGetTranslation("Unable to create file: ") + m_localPath, -1);
        return false;
    }

    char buffer[kPieceSize];
    int64_t received = 0;
    int lastPercent = 0;
    bool writeFailed = false;
    for (;;)
    {
        remote->Read(buffer, sizeof(buffer));
        const size_t count = remote->LastRead();
        received += static_cast<int64_t>(count);
        if (m_expectedSize > 0)
        {
            const int percent = static_cast<int>(received * 100 / m_expectedSize);
            if (percent != lastPercent)
            {
                PostLogMessage(wxString::Format(wxGetTranslation("Downloading '%s' (%d%%)..."), name, percent),
                               m_lineIndex);
                lastPercent = percent;
            }
        }
        if (count == 0)
            break;
        if (fwrite(buffer, 1, count, local.Stream()) != count)
        {
            writeFailed = true;
            break;
        }
    }
    // Closing the stream reads the server's final reply.
    remote.reset();
    if (writeFailed)
    {
        PostLogMessage(wxGetTranslation("Unable to create file: ") + m_localPath, -1);
        return false;
    }
    const bool confirmed = IsPositiveCompletion(m_ftp.GetLastResult());
    const bool whole = m_expectedSize <= 0 || received >= m_expectedSize;
    if (!confirmed || !whole || !local.Commit())
    {
        const wxString reply = confirmed ? wxString() : ReplyText(m_ftp);
        PostLogMessage(
            wxGetTranslation("Failed to download: ") + name + (reply.empty() ? wxString() : " (" + reply + ")"), -1);
        return false;
    }
    PostLogMessage(wxString::Format(wxGetTranslation("Downloading '%s' (100%%)..."), name), m_lineIndex);
    PostLogMessage(wxGetTranslation("Succesfully downloaded: ") + name, -1);
    return true;
}
