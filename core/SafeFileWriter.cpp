#include "core/SafeFileWriter.h"

#include "platform/FileCreationMask.h"

#include <wx/filename.h>
#include <wx/translation.h>
#include <wx/wfstream.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::atomic<long long> g_failAfter{-1};
std::atomic<long long> g_diskSyncs{0};

int SyncToDisk(int fd)
{
    ++g_diskSyncs;
    return ::fsync(fd);
}

wxString SystemReason(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

// Writes all bytes, retrying after interruptions and short writes.
bool WriteFully(int fd, const char* data, size_t size, int& error)
{
    while (size > 0)
    {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

mode_t NewFileMode(const wxString& target)
{
    struct stat info;
    if (::stat(target.fn_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    return 0666 & ~CurrentUmask();
}

void SyncFolder(const wxString& folder)
{
    const int fd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    SyncToDisk(fd);
    ::close(fd);
}
} // namespace

// A buffered stream on the temporary file's descriptor. The first failed
// write puts the stream into the write-error state for good.
class CSafeFileWriter::Stream : public wxOutputStream
{
public:
    explicit Stream(int fd) : m_fd(fd) { m_buffer.reserve(BufferSize); }

    bool IsOk() const override { return m_systemError == 0 && wxOutputStream::IsOk(); }
    bool IsSeekable() const override { return false; }

    // Writes the buffer out; false once a write failed.
    bool FlushBuffer()
    {
        if (m_systemError != 0)
            return false;
        if (m_buffer.empty())
            return true;
        size_t size = m_buffer.size();
        bool injected = false;
        const long long limit = g_failAfter.load();
        if (limit >= 0 && m_written + static_cast<long long>(size) > limit)
        {
            size = limit > m_written ? static_cast<size_t>(limit - m_written) : 0;
            injected = true;
        }
        int error = 0;
        if (!WriteFully(m_fd, m_buffer.data(), size, error) || injected)
        {
            m_systemError = injected ? ENOSPC : error;
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return false;
        }
        m_written += static_cast<long long>(size);
        m_buffer.clear();
        return true;
    }

    int GetSystemError() const { return m_systemError; }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (m_systemError != 0)
        {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        const char* data = static_cast<const char*>(buffer);
        if (m_buffer.size() + size > BufferSize && !FlushBuffer())
            return 0;
        if (size >= BufferSize)
        {
            int error = 0;
            const long long limit = g_failAfter.load();
            if (limit >= 0 && m_written + static_cast<long long>(size) > limit)
            {
                m_systemError = ENOSPC;
                m_lasterror = wxSTREAM_WRITE_ERROR;
                return 0;
            }
            if (!WriteFully(m_fd, data, size, error))
            {
                m_systemError = error;
                m_lasterror = wxSTREAM_WRITE_ERROR;
                return 0;
            }
            m_written += static_cast<long long>(size);
            return size;
        }
        m_buffer.insert(m_buffer.end(), data, data + size);
        return size;
    }
    wxFileOffset OnSysTell() const override { return m_written + static_cast<wxFileOffset>(m_buffer.size()); }

private:
    static constexpr size_t BufferSize = 256 * 1024;
    int m_fd;
    std::vector<char> m_buffer;
    long long m_written = 0;
    int m_systemError = 0;
};

CSafeFileWriter::CSafeFileWriter(const wxString& targetPath, Durability durability)
    : m_target(targetPath), m_durability(durability)
{
}

CSafeFileWriter::~CSafeFileWriter()
{
    if (!m_committed)
        Discard();
}

bool CSafeFileWriter::Fail(const wxString& message, int error)
{
    m_error = message;
    if (error != 0)
        m_error += wxS(" (") + SystemReason(error) + wxS(")");
    return false;
}

bool CSafeFileWriter::Open()
{
    Discard();
    m_committed = false;
    m_error.clear();
    if (m_target.empty())
        return Fail(_("No file name was given."), 0);
    const wxFileName target(m_target);
    wxString folder = target.GetPath();
    if (folder.empty())
        folder = wxS(".");
    // Hidden and in the same folder, so that the rename stays on one file
    // system and a folder listing does not show it.
    wxString pattern = folder + wxS("/.") + target.GetFullName() + wxS(".XXXXXX");
    std::vector<char> name(pattern.fn_str().data(), pattern.fn_str().data() + std::strlen(pattern.fn_str()) + 1);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(wxString::Format(_("The file \"%s\" could not be created."), m_target), errno);
    m_fd = fd;
    m_tempPath = wxString(name.data(), wxConvFile);
    ::fchmod(m_fd, NewFileMode(m_target));
    m_stream = std::make_unique<Stream>(m_fd);
    return true;
}

wxOutputStream& CSafeFileWriter::GetStream()
{
    wxASSERT_MSG(m_stream, "CSafeFileWriter::GetStream before Open");
    return *m_stream;
}

bool CSafeFileWriter::Commit()
{
    if (!m_stream || m_fd < 0)
        return Fail(wxString::Format(_("The file \"%s\" was not opened for writing."), m_target), 0);
    const wxString cannotWrite = wxString::Format(_("The file \"%s\" could not be written."), m_target);
    if (!m_stream->FlushBuffer() || !m_stream->IsOk())
    {
        const int error = m_stream->GetSystemError();
        Discard();
        return Fail(cannotWrite, error);
    }
    if (m_durability == Durability::Durable && SyncToDisk(m_fd) != 0)
    {
        const int error = errno;
        Discard();
        return Fail(cannotWrite, error);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
    {
        const int error = errno;
        Discard();
        return Fail(cannotWrite, error);
    }
    if (::rename(m_tempPath.fn_str(), m_target.fn_str()) != 0)
    {
        const int error = errno;
        Discard();
        return Fail(wxString::Format(_("The file \"%s\" could not be replaced."), m_target), error);
    }
    m_committed = true;
    m_tempPath.clear();
    m_stream.reset();
    if (m_durability == Durability::Durable)
    {
        const wxString folder = wxFileName(m_target).GetPath();
        SyncFolder(folder.empty() ? wxString(wxS(".")) : folder);
    }
    return true;
}

void CSafeFileWriter::Discard()
{
    m_stream.reset();
    if (m_fd >= 0)
    {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty())
    {
        ::unlink(m_tempPath.fn_str());
        m_tempPath.clear();
    }
}

bool CSafeFileWriter::Write(const wxString& targetPath, const std::function<bool(wxOutputStream&)>& writeContent,
                            wxString* error, Durability durability)
{
    CSafeFileWriter writer(targetPath, durability);
    bool ok = writer.Open();
    if (ok && !writeContent(writer.GetStream()))
    {
        // A writer that stopped on a stream error gets the system's reason
        // from Commit, which fails on such a stream.
        if (writer.m_stream->IsOk())
            writer.Fail(wxString::Format(_("The file \"%s\" was not written."), targetPath), 0);
        else
            writer.Commit();
        writer.Discard();
        ok = false;
    }
    else if (ok)
        ok = writer.Commit();
    if (!ok && error != nullptr)
        *error = writer.GetError();
    return ok;
}

bool CSafeFileWriter::CopyFile(const wxString& sourcePath, const wxString& targetPath, wxString* error,
                               Durability durability)
{
    wxFileInputStream source(sourcePath);
    if (!source.IsOk())
    {
        if (error != nullptr)
            *error = wxString::Format(_("The file \"%s\" could not be read."), sourcePath);
        return false;
    }
    return Write(
        targetPath,
        [&source](wxOutputStream& target)
        {
            source.Read(target);
            return source.GetLastError() == wxSTREAM_EOF && target.IsOk();
        },
        error, durability);
}

void CSafeFileWriter::SetWriteFailureAfterForTesting(long long bytes)
{
    g_failAfter.store(bytes);
}

long long CSafeFileWriter::GetDiskSyncCountForTesting()
{
    return g_diskSyncs.load();
}
