#include "output/publish/PublishThread.h"

#include "core/FileHelpers.h"
#include "core/WorkFolders.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

wxPublishThread::wxPublishThread(const PublishTransferSettings& settings, const wxString& workFolder,
                                 const wxArrayString& folders, const wxArrayString& files, const wxString& filter,
                                 wxEvtHandler* handler)
    : wxThread(wxTHREAD_JOINABLE), m_settings(settings), m_workFolder(workFolder), m_folders(folders), m_files(files),
      m_filter(filter), m_handler(handler)
{
    if (m_settings.port == 0)
        m_settings.port = 21;
    for (wxString& folder : m_folders)
        folder.Replace("\\", "/");
}

wxPublishThread::~wxPublishThread()
{
    // The password lives no longer than the worker.
    m_settings.password.assign(m_settings.password.length(), ' ');
}

wxThread::ExitCode wxPublishThread::Entry()
{
    wxString error;
    m_sentFiles.clear();
    m_acceptedCertificate.clear();
    m_knownFolders.clear();
    m_bytesDone = 0;
    m_lastPercent = 0;
    try
    {
        Transfer(error);
    }
    catch (...)
    {
        // The client went with the unwound stack, which closed the connection.
        if (error.empty())
            error = _("General exception!");
        PostLogLine(error);
    }
    m_errorText = error;
    CleanUp();
    PostProgress(-1, error);
    return nullptr;
}

bool wxPublishThread::IsFileTypeSelected(const wxString& path) const
{
    return m_filter.Matches(path);
}

void wxPublishThread::PostEvent(int id, long value, const wxString& text)
{
    if (!m_handler)
        return;
    auto* event = new wxCommandEvent(wxEVT_MENU, id);
    event->SetString(wxString(text.wc_str())); // a copy that shares no storage
    event->SetExtraLong(value);
    m_handler->QueueEvent(event);
    if (wxTheApp)
        wxTheApp->Yield(true);
}

void wxPublishThread::PostLogLine(const wxString& text)
{
    PostEvent(PublishEventLog, -1, text);
}

void wxPublishThread::PostProgress(long value, const wxString& text)
{
    PostEvent(PublishEventProgress, value, text);
}

void wxPublishThread::LogProgress(const wxString& text)
{
    if (LogLevel() >= 1)
        PostLogLine(text);
}

void wxPublishThread::PostTranscript(const wxString& transcript)
{
    wxStringTokenizer lines(transcript, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens())
    {
        wxString line = lines.GetNextToken();
        line.Trim(true).Trim(false);
        if (line.length() >= 2)
            PostLogLine(line);
    }
}

wxString wxPublishThread::RelativePath(const wxString& localPath) const
{
    wxFileName name(localPath);
    name.MakeRelativeTo(m_workFolder);
    return name.GetFullPath(wxPATH_UNIX);
}

uint64_t wxPublishThread::FileSize(const wxString& localPath)
{
    const wxULongLong size = wxFileName::GetSize(localPath);
    return size == wxInvalidSize ? 0 : size.GetValue();
}

wxArrayString wxPublishThread::FolderLevels(const wxString& folderPath)
{
    wxArrayString levels;
    // Split by hand: folder names keep their quotes and blanks.
    wxStringTokenizer items(folderPath, "/", wxTOKEN_STRTOK);
    wxString path = folderPath.StartsWith("/") ? "/" : "";
    while (items.HasMoreTokens())
    {
        path += items.GetNextToken();
        levels.Add(path);
        path += "/";
    }
    return levels;
}

void wxPublishThread::PostPartial(uint64_t bytesOfFile)
{
    if (m_totalBytes == 0)
    {
        PostProgress(0, wxString());
        return;
    }
    const long percent =
        static_cast<long>(static_cast<double>(m_bytesDone + bytesOfFile) / static_cast<double>(m_totalBytes) * 100.0);
    if (percent != m_lastPercent)
    {
        m_lastPercent = percent;
        PostProgress(percent, wxString());
    }
}

void wxPublishThread::AddDone(uint64_t bytes)
{
    m_bytesDone += bytes;
    PostPartial(0);
}

void wxPublishThread::CleanUp()
{
    LogProgress(_("Removing temporary files..."));
    wxLogNull quiet; // removal failures are not reported
    for (const wxString& file : m_files)
        wxRemoveFile(file);
    auto removeFolder = [](const wxString& path)
    {
        if (!wxFileName::DirExists(path))
            return;
        if (path.Contains("~publish"))
            ClearWorkFolder(path); // never follows a link
        else
            wxFileName::Rmdir(path);
    };
    for (const wxString& folder : m_folders)
    {
        wxFileName path = wxFileName::DirName(m_workFolder);
        wxStringTokenizer parts(folder, "/", wxTOKEN_STRTOK);
        while (parts.HasMoreTokens())
            path.AppendDir(parts.GetNextToken());
        removeFolder(path.GetPath());
    }
    removeFolder(m_workFolder);
}
