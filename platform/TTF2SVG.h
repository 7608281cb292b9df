// Reads the name that a TrueType file stores for its font, so that an icon
// library or a downloaded font can be referred to by its face name.
#pragma once

#include <wx/string.h>

class CTTF2SVG
{
public:
    CTTF2SVG() = default;
    virtual ~CTTF2SVG() = default;

    // The full font name (name ID 4) of the file, else its family name (name
    // ID 1), from the first record of that ID whose text decodes as UTF-8
    // (cut at the first zero byte), which in practice means the Macintosh
    // records. Empty for a file that cannot be read, that is not a TrueType
    // 1.0 file (CFF OpenType and collections included) or that has no such
    // record.
    wxString GetFontName(const wxString& path);
};
