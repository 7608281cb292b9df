// The font family names that font choices offer for web pages, sorted. The
// application registers its own list (installed families that pass its
// web-font test, with the weight variants of its web fonts); until it does,
// the installed font families are offered.
#pragma once

#include <wx/arrstr.h>

#include <functional>

wxArrayString GetWebFontNames();

using WebFontNamesProvider = std::function<wxArrayString()>;
// An empty provider restores the installed families.
void SetWebFontNamesProvider(WebFontNamesProvider provider);
