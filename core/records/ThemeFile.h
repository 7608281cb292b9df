// The theme data file "themes-v2.dat": an XML document whose root holds one
// "theme" element per theme (attributes "name" and "radius") with one "item"
// element per stored state (CTheme::ReadXml reads those).
#pragma once

#include "core/records/Theme.h"

#include <wx/string.h>

// Appends the themes of the file to the list, in file order: for every child
// of the root named "theme" (letter case ignored) a default theme named by
// its "name" attribute and filled by CTheme::ReadXml. Other elements are
// skipped. False, with the list unchanged, when the file cannot be read.
bool ReadThemeFile(const wxString& path, CThemeArray& themes);

// Appends the two built-in themes: "bootstrap" with the light palette and
// "bootstrap-dark" with the dark one.
void AddBuiltInThemes(CThemeArray& themes);
