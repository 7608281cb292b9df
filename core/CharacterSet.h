// The character sets a page (or a feed) can declare: a display name for
// choice lists, such as "Arabic (ISO-8859-6)", and the charset name that is
// stored and written into the generated document, the text inside the
// parentheses ("ISO-8859-6"). The order is fixed: choice lists store
// positions in it.
#pragma once

#include <wx/string.h>

class CCharacterSet
{
public:
    virtual ~CCharacterSet() = default;

    int GetCount() const;
    // Index 0 to GetCount() - 1; an empty text outside.
    wxString GetName(int index) const;
    wxString GetCharset(int index) const;
    // The entry whose charset equals the text, ignoring letter case (the last
    // one when several match); -1 when none does.
    int FindCharset(const wxString& charset) const;
};
