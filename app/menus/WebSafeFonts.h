// The test that decides which font families the font lists offer.
#pragma once

#include "core/records/GoogleFont.h"

#include <wx/string.h>

// With `webSafeOnly` off every name passes. Otherwise the families of the
// font service list pass (a name that matches one loses every " Regular"),
// then the built-in web-safe families, compared whole and ignoring case.
bool IsWebFontName(wxString& name, bool webSafeOnly, const CGoogleFontArray& googleFonts);
