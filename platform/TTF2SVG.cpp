#include "platform/TTF2SVG.h"

#include <wx/file.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

uint16_t Read16(const unsigned char* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

uint32_t Read32(const unsigned char* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

bool ReadExactly(wxFile& file, void* buffer, size_t size)
{
    return file.Read(buffer, size) == static_cast<ssize_t>(size);
}

// The text of the first record with the name ID that decodes to something.
wxString FindName(wxFile& file, const std::vector<unsigned char>& records, size_t count, wxFileOffset storage,
                  uint16_t nameId)
{
    std::vector<char> text;
    for (size_t i = 0; i < count; ++i)
    {
        const unsigned char* record = &records[i * 12];
        if (Read16(record + 6) != nameId)
            continue;
        const uint16_t length = Read16(record + 8);
        const uint16_t offset = Read16(record + 10);
        text.resize(length);
        if (file.Seek(storage + offset) == wxInvalidOffset || !ReadExactly(file, text.data(), length))
            continue;
        const size_t end = std::find(text.begin(), text.end(), '\0') - text.begin();
        // An invalid UTF-8 sequence gives an empty text.
        const wxString name = wxString::FromUTF8(text.data(), end);
        if (!name.empty())
            return name;
    }
    return wxString();
}

} // namespace

wxString CTTF2SVG::GetFontName(const wxString& path)
{
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return wxString();

    unsigned char offsetTable[12];
    if (!ReadExactly(file, offsetTable, sizeof(offsetTable)))
        return wxString();
    if (Read16(offsetTable) != 1 || Read16(offsetTable + 2) != 0)
        return wxString(); // CFF OpenType ("OTTO") and collections ("ttcf") are not read
    const uint16_t tableCount = Read16(offsetTable + 4);

    std::vector<unsigned char> tables(static_cast<size_t>(tableCount) * 16);
    if (!ReadExactly(file, tables.data(), tables.size()))
        return wxString();
    wxFileOffset nameOffset = wxInvalidOffset;
    for (uint16_t i = 0; i < tableCount; ++i)
    {
        const unsigned char* record = &tables[i * 16];
        // The tag, read as up to four characters ending at the first zero byte.
        const size_t tagLength = strnlen(reinterpret_cast<const char*>(record), 4);
        if (tagLength == 4 && std::memcmp(record, "name", 4) == 0)
        {
            nameOffset = Read32(record + 8);
            break;
        }
    }
    if (nameOffset == wxInvalidOffset)
        return wxString();

    unsigned char header[6];
    if (file.Seek(nameOffset) == wxInvalidOffset || !ReadExactly(file, header, sizeof(header)))
        return wxString();
    const uint16_t recordCount = Read16(header + 2);
    const wxFileOffset storage = nameOffset + Read16(header + 4);
    std::vector<unsigned char> records(static_cast<size_t>(recordCount) * 12);
    if (!ReadExactly(file, records.data(), records.size()))
        return wxString();

    const wxString fullName = FindName(file, records, recordCount, storage, 4);
    if (!fullName.empty())
        return fullName;
    return FindName(file, records, recordCount, storage, 1);
}
