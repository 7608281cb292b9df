#include "output/GoogleFontLookup.h"

namespace
{
const CGoogleFontArray* s_list = nullptr;
}

void SetGoogleFontList(const CGoogleFontArray* list)
{
    s_list = list;
}

const CGoogleFont* FindGoogleFont(const wxString& name)
{
    if (!s_list)
        return nullptr;
    for (const CGoogleFont& font : *s_list)
        if (font.MatchesName(name))
            return &font;
    return nullptr;
}
