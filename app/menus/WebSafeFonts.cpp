// The test that decides which font families the font lists offer.
#include "app/menus/WebSafeFonts.h"

#include "app/TessaraApp.h"

bool CTessaraApp::IsWebFont(wxString& name) const
{
    return IsWebFontName(name, WebSafeFonts, m_googleFonts);
}

bool IsWebFontName(wxString& name, bool webSafeOnly, const CGoogleFontArray& googleFonts)
{
    if (!webSafeOnly)
        return true;
    for (const CGoogleFont& font : googleFonts)
    {
        if (font.MatchesName(name))
        {
            name.Replace(wxS(" Regular"), wxString());
            return true;
        }
    }
    static const char* const webSafeFamilies[] = {
        "Arial",    "Arial Black",    "Bookman Old Style",   "Comic Sans MS", "Courier New", "Georgia",
        "Impact",   "Lucida Console", "Lucida Sans Unicode", "MS Sans Serif", "MS Serif",    "Palatino Linotype",
        "Symbol",   "Tahoma",         "Times New Roman",     "Trebuchet MS",  "Verdana",     "Webdings",
        "Wingdings"};
    for (const char* family : webSafeFamilies)
        if (name.IsSameAs(family, false))
            return true;
    return false;
}
