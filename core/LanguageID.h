// The languages a page can declare: a display name for choice lists and the
// language code that is stored and written into the generated document. The
// order is fixed (choice lists store positions in it); the codes are kept as
// they have always been, non-standard ones included, and "mk" stands twice.
#pragma once

#include <wx/string.h>

class CLanguageID
{
public:
    virtual ~CLanguageID() = default;

    int GetCount() const;
    // Index 0 to GetCount() - 1; an empty text outside.
    wxString GetName(int index) const;
    wxString GetCode(int index) const;
};
