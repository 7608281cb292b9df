// Test helpers for stored records: the bytes of archive items written by
// hand (to state a layout exactly, or to build the layout of an older
// project), writing a record into an archive and reading one back.
#pragma once

#include "core/wxSerialize.h"

#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/mstream.h>

#include <initializer_list>
#include <vector>

namespace recordbytes
{
using Bytes = std::vector<unsigned char>;

inline void Append(Bytes& to, const Bytes& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

inline Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        Append(all, part);
    return all;
}

inline Bytes Be32(wxUint32 v)
{
    return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}

inline Bytes Int(int v)
{
    return Join({{'i', 4}, Be32(wxUint32(v))});
}

inline Bytes StrBody(const wxString& s)
{
    Bytes b = Be32(wxUint32(s.length()));
    for (wxUniChar c : s)
    {
        const wxUint32 u = c.GetValue(); // the tests use characters of the basic plane
        b.push_back(static_cast<unsigned char>(u >> 8));
        b.push_back(static_cast<unsigned char>(u));
    }
    return b;
}

inline Bytes Str(const wxString& s)
{
    return Join({{'s'}, StrBody(s)});
}

inline Bytes Bool(bool v)
{
    return {'b', static_cast<unsigned char>(v ? 1 : 0)};
}

// A colour item: the valid flag, then red, green and blue bytes.
inline Bytes Color(const wxColour& c)
{
    if (!c.IsOk())
        return {'b', 0, 'c', 0, 'c', 0, 'c', 0};
    return {'b', 1, 'c', c.Red(), 'c', c.Green(), 'c', c.Blue()};
}

inline Bytes StrArray(std::initializer_list<wxString> items)
{
    Bytes b = Join({{'a'}, Be32(wxUint32(items.size()))});
    for (const wxString& s : items)
        Append(b, StrBody(s));
    return b;
}

// A date-time item as the archive writes it (local broken-down time).
inline Bytes Date(int day, int month0, int year, int hour, int minute, int second, int ms)
{
    return {'t',
            static_cast<unsigned char>(day),
            static_cast<unsigned char>(month0),
            static_cast<unsigned char>(year >> 8),
            static_cast<unsigned char>(year),
            static_cast<unsigned char>(hour),
            static_cast<unsigned char>(minute),
            static_cast<unsigned char>(second),
            static_cast<unsigned char>(ms >> 8),
            static_cast<unsigned char>(ms)};
}

// The archive header written by a writing archive: an empty header text and
// version 1.
inline Bytes Header()
{
    return {0, 0, 0, 0, 0, 0, 0, 1};
}

// The item bytes that a record's Serialize writes, without the header.
template <typename Record> Bytes Write(Record& record)
{
    wxMemoryOutputStream out;
    {
        wxSerialize archive(out);
        record.Serialize(archive);
    }
    Bytes all(out.GetLength());
    out.CopyTo(all.data(), all.size());
    return Bytes(all.begin() + Header().size(), all.end());
}

// A reading archive over header plus the given items, as a project of the
// given format version.
struct Reader
{
    explicit Reader(const Bytes& items, int fileVersion = wxSerialize::CurrentFileVersion)
        : data(Join({Header(), items})), in(data.data(), data.size()), archive(in)
    {
        archive.SetFileVersion(fileVersion);
    }
    Bytes data; // the stream reads from here, so it lives as long as the reader
    wxMemoryInputStream in;
    wxSerialize archive;
};
} // namespace recordbytes
