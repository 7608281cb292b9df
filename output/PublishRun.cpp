#include "output/PublishRun.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/SafeFileWriter.h"
#include "core/WorkFolders.h"
#include "output/PublishServices.h"

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <unordered_set>

namespace
{
const wxChar kPasswordMask[] = wxS("********");

wxString WithoutTrailingSlash(wxString path)
{
    while (path.length() > 1 && (path.EndsWith(wxS("/")) || path.EndsWith(wxS("\\"))))
        path.RemoveLast();
    return path;
}

// Removes a folder of the work folder: with everything in it inside the
// publish work folder, otherwise only when it is empty.
void RemoveWorkFolder(const wxString& path)
{
    if (!wxDirExists(path))
        return;
    if (path.Contains(wxS("~publish")))
        ClearWorkFolder(path);
    else
        wxFileName::Rmdir(path);
}
} // namespace

bool IsWebSafeFileName(const wxString& name)
{
    for (wxUniChar ch : name)
    {
        const wxUint32 code = ch.GetValue();
        if ((code >= 32 && code <= 41) || code == 43 || code == 58 || (code >= 60 && code <= 64) || code == 91 ||
            code == 93 || (code >= 123 && code <= 125))
            return false;
    }
    return true;
}

CPublishRun::CPublishRun(const CPublishLocation& location, const wxString& workFolder, const wxString& filter)
    : m_location(location), m_workFolder(WithoutTrailingSlash(workFolder)), m_filter(filter), m_fileFilter(filter)
{
}

CPublishRun::~CPublishRun()
{
    CloseLog();
}

void CPublishRun::ReadSettings()
{
    const PublishPreferences preferences = ReadPublishPreferences();
    m_enableLogging = preferences.enableLogging;
    m_connectionTimeout = preferences.connectionTimeout;
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    m_checkFilenames = settings->ReadBool(wxS("CheckFilenames"), false);
}

wxString CPublishRun::GetLogFilePath() const
{
    if (m_logFolder.empty())
        return GetPublishLogFile();
    return WithoutTrailingSlash(m_logFolder) + wxS("/publish.txt");
}

void CPublishRun::OpenLog()
{
    if (!m_enableLogging)
        return;
    wxLogNull quiet;
    const wxString path = GetLogFilePath();
    if (!MakeDirectory(wxFileName(path).GetPath()) || !m_logFile.Open(path, wxFile::write_append, wxS_DEFAULT))
    {
        // The run goes on; its lines are only shown.
        m_enableLogging = false;
        return;
    }
    m_logFile.SeekEnd();
}

void CPublishRun::CloseLog()
{
    if (m_logFile.IsOpened())
        m_logFile.Close();
}

void CPublishRun::AddLog(const wxString& text)
{
    wxString line = text;
    // A worker's transcript or a server's message may echo the password.
    if (!m_location.Password.empty())
        line.Replace(m_location.Password, kPasswordMask);
    if (m_callbacks.log)
        m_callbacks.log(line);
    if (!m_enableLogging || !m_logFile.IsOpened())
        return;
    const wxDateTime now = wxDateTime::UNow();
    const wxString date =
        wxString::Format(wxS("%02d/%02d/%02d"), now.GetDay(), static_cast<int>(now.GetMonth()) + 1, now.GetYear());
    const wxString time = wxString::Format(wxS("%02d:%02d:%02d.%03d"), now.GetHour(), now.GetMinute(), now.GetSecond(),
                                           now.GetMillisecond());
    const wxString entry = wxString::Format(wxS("%s %s %s\r\n"), date, time, line);
    wxCharBuffer bytes = entry.mb_str(wxConvLibc);
    if (!bytes.data() || (bytes.length() == 0 && !entry.empty()))
        bytes = entry.utf8_str();
    m_logFile.Write(bytes.data(), bytes.length());
}

bool PublishFilterAccepts(const wxString& filter, const wxString& fileName)
{
    return CPublishFileFilter(filter).Matches(fileName);
}

bool CPublishRun::MatchFilter(const wxString& fileName) const
{
    return m_fileFilter.Matches(fileName);
}

wxString CPublishRun::RelativePath(const wxString& file) const
{
    wxString relative = file.Mid(m_workFolder.length());
    while (relative.StartsWith(wxS("/")))
        relative.Remove(0, 1);
    return relative;
}

wxArrayString CPublishRun::GetAttemptedFiles() const
{
    wxArrayString attempted;
    for (const wxString& file : m_files)
        if (MatchFilter(wxFileName(file).GetFullName()))
        {
            wxString relative = RelativePath(file);
            relative.Replace(wxS("\\"), wxS("/"));
            attempted.Add(relative);
        }
    return attempted;
}

void CPublishRun::Scan()
{
    m_files.clear();
    m_folders.clear();
    m_sizes.clear();
    m_totalBytes = 0;
    if (wxDirExists(m_workFolder))
    {
        wxLogNull quiet;
        wxDir::GetAllFiles(m_workFolder, &m_files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
    }
    std::unordered_set<std::wstring> seen;
    for (const wxString& file : m_files)
    {
        wxULongLong size = wxFileName::GetSize(file);
        if (size == wxInvalidSize)
            size = 0;
        m_sizes.push_back(size);
        m_totalBytes += size;
        const wxString folder = wxFileName(RelativePath(file)).GetPath(wxPATH_GET_VOLUME, wxPATH_UNIX);
        if (folder.empty())
            continue;
        wxString leading;
        for (const wxString& part : wxSplit(folder, '/', 0))
        {
            if (part.empty())
                continue;
            leading = leading.empty() ? part : leading + wxS("/") + part;
            if (seen.insert(leading.ToStdWstring()).second)
                m_folders.Add(leading);
        }
    }
}

bool CPublishRun::CheckFileNames()
{
    if (!m_checkFilenames || m_files.empty())
        return true;
    bool warned = false;
    for (const wxString& file : m_files)
    {
        const wxString name = wxFileName(file).GetFullName();
        if (!IsWebSafeFileName(name) && !name.Contains(wxS(".cvl")))
        {
            AddLog(wxString::Format(wxS("WARNING: '%s' is not a web-safe filename!"), name));
            warned = true;
        }
    }
    if (!warned)
        return true;
    return m_callbacks.confirmInvalidNames && m_callbacks.confirmInvalidNames();
}

bool CPublishRun::Start()
{
    OpenLog();
    AddLog(wxS("*** START OF PUBLISH ***"));
    AddLog(_("Scanning publish folder..."));
    Scan();
    AddLog(wxString::Format(_("Found %d file(s)."), static_cast<int>(m_files.size())));
    return CheckFileNames();
}

bool CPublishRun::CopyLocal()
{
    wxLogNull quiet;
    const wxString destination = WithoutTrailingSlash(m_location.Folder);
    if (destination.empty())
    {
        AddLog(_("ERROR: No destination folder is set for this location."));
        return false;
    }
    if (!MakeDirectory(destination))
    {
        AddLog(wxString::Format(_("ERROR: The folder '%s' could not be created."), destination));
        return false;
    }
    for (const wxString& folder : m_folders)
    {
        const wxString path = destination + wxS("/") + folder;
        if (!MakeDirectory(path))
        {
            AddLog(wxString::Format(_("ERROR: The folder '%s' could not be created."), path));
            return false;
        }
    }
    m_copied.clear();
    wxULongLong sum = 0;
    for (size_t i = 0; i < m_files.size(); ++i)
    {
        const wxString& file = m_files[i];
        const wxString name = wxFileName(file).GetFullName();
        if (MatchFilter(name))
        {
            const wxString copying = wxString::Format(_("Copying '%s'..."), name);
            AddLog(copying);
            if (m_callbacks.status)
                m_callbacks.status(copying);
            const wxString relative = RelativePath(file);
            const wxString target = destination + wxS("/") + relative;
            wxString reason;
            if (!CSafeFileWriter::CopyFile(file, target, &reason, CSafeFileWriter::Durability::Replaceable))
            {
                AddLog(wxString::Format(_("ERROR: '%s' could not be copied to '%s': %s"), name, target, reason));
                return false;
            }
            m_copied.Add(relative);
        }
        sum += m_sizes[i];
        if (m_callbacks.progress)
        {
            const int percent = m_totalBytes == 0 ? 0 : static_cast<int>((sum * 100 / m_totalBytes).GetLo());
            m_callbacks.progress(percent);
        }
    }
    return true;
}

void CPublishRun::RemoveTemporaryFiles()
{
    wxLogNull quiet;
    AddLog(_("Removing temporary files..."));
    for (const wxString& file : m_files)
        wxRemoveFile(file);
    // The deepest folders first, so that an emptied folder can go.
    for (size_t i = m_folders.size(); i-- > 0;)
        RemoveWorkFolder(m_workFolder + wxS("/") + m_folders[i]);
    RemoveWorkFolder(m_workFolder);
}

void CPublishRun::Finish(bool success)
{
    AddLog(success ? _("Successfully published!") : _("Publish failed!"));
    AddLog(wxS("*** END OF PUBLISH ***"));
    CloseLog();
}

bool CPublishRun::RunLocal()
{
    const bool go = Start();
    const bool success = go && CopyLocal();
    RemoveTemporaryFiles();
    Finish(success);
    return success;
}

PublishWorkerInput CPublishRun::MakeWorkerInput() const
{
    PublishWorkerInput input;
    input.location = m_location;
    input.workFolder = m_workFolder;
    input.folders = m_folders;
    input.files = m_files;
    input.filter = m_filter;
    input.totalBytes = m_totalBytes;
    input.connectionTimeout = m_connectionTimeout;
    return input;
}
