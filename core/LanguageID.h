// The languages a page can declare: a display name for choice lists and the
// language code that is stored and written into the generated document. The
// order is fixed (choice lists store positions in it); the codes are kept as
// they have always been, non-standard ones included, and "mk" stands twice.
//
// Also the short list of languages that texts can be translated to.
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
    // The entry whose code equals the text, ignoring letter case (the last
    // one when several match: "mk" finds "Macedonian (FYROM)"); -1 when none
    // does.
    int FindCode(const wxString& code) const;
};

// The target languages of translations. The codes are the ones the
// translation services take ("jp", "kr", "gr" and "cz", unlike the page
// language codes). An index beyond the list gives English.
unsigned int GetTranslationLanguageCount();
wxString GetTranslationLanguageName(unsigned int index);
wxString GetTranslationLanguageCode(unsigned int index);
