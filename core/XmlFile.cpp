#include "core/XmlFile.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <vector>

namespace
{
constexpr size_t BlockSize = 4096;
} // namespace

wxXmlFile::wxXmlFile(const wxString& fileName) : wxTextFile(fileName) {}

wxXmlFile::~wxXmlFile() = default;

bool wxXmlFile::OnExists() const
{
    return wxFile::Exists(GetName());
}

bool wxXmlFile::OnOpen(const wxString& fileName, wxTextBufferOpenMode openMode)
{
    const wxFile::OpenMode mode = openMode == WriteAccess ? wxFile::write : wxFile::read;
    return m_file.Open(fileName, mode, wxS_DEFAULT);
}

bool wxXmlFile::OnClose()
{
    return m_file.Close();
}

bool wxXmlFile::OnRead(const wxMBConv& conv)
{
    m_text.clear();

    std::vector<char> bytes;
    const wxFileOffset reported = m_file.Length();
    if (reported > 0)
    {
        // Fill a buffer of the reported size; a file that turns out shorter
        // keeps what was read.
        bytes.resize(static_cast<size_t>(reported));
        size_t filled = 0;
        while (filled < bytes.size())
        {
            const size_t want = std::min(BlockSize, bytes.size() - filled);
            const ssize_t got = m_file.Read(bytes.data() + filled, want);
            if (got == wxInvalidOffset)
                return false;
            if (got == 0)
                break;
            filled += static_cast<size_t>(got);
        }
        bytes.resize(filled);
    }
    else
    {
        // Files that report no length (pipes, special files): read to the end.
        char block[BlockSize];
        for (;;)
        {
            const ssize_t got = m_file.Read(block, BlockSize);
            if (got == wxInvalidOffset)
                return false;
            if (got == 0)
                break;
            bytes.insert(bytes.end(), block, block + got);
        }
    }

    if (bytes.empty())
        return true;

    size_t length = 0;
    const wxWCharBuffer converted = conv.cMB2WC(bytes.data(), bytes.size(), &length);
    if (converted.data() != nullptr && length > 0)
        m_text.assign(converted.data(), length);

    if (bytes.size() > 4 && m_text.empty())
    {
        wxLogError(_("Failed to convert file \"%s\" to Unicode."), GetName());
        return false;
    }
    return true;
}

bool wxXmlFile::OnWrite(wxTextFileType typeNew, const wxMBConv& conv)
{
    wxFileName name(GetName());
    if (name.IsRelative())
        name.MakeAbsolute();

    wxTempFile file(name.GetFullPath());
    if (!file.IsOpened())
    {
        wxLogError(_("can't write buffer '%s' to disk."), GetName());
        return false;
    }

    wxString all;
    for (size_t n = 0; n < GetLineCount(); ++n)
    {
        all += GetLine(n);
        all += GetEOL(typeNew == wxTextFileType_None ? GetLineType(n) : typeNew);
    }
    return file.Write(all, conv) && file.Commit();
}
