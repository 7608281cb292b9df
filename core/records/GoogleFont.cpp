#include "core/records/GoogleFont.h"

bool CGoogleFont::MatchesName(const wxString& name) const
{
    if (m_family.IsSameAs(name, false))
        return true;
    static const char* const weightWords[] = {" Thin",     " ExtraLight", " Light",     " Regular", " Medium",
                                              " SemiBold", " Bold",       " ExtraBold", " Heavy",   " Black"};
    wxString stripped = name;
    for (const char* word : weightWords)
        stripped.Replace(word, wxString());
    return m_family.IsSameAs(stripped, false);
}
