// Web fonts and icon fonts of the running program: the user's web-font list
// "googlefonts.dat" with the local files of its variants, the fonts of the
// icon libraries, and the font names that font choices offer.
#pragma once

#include "core/records/GoogleFont.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

// Replaces the list by the families of the web-font file: each variant whose
// file (by the last component of its "file") lies in the user's fonts folder
// is kept as "variant|local path" and registered for the process; the others
// are dropped. Then every file of the fonts folder that no kept variant
// names is deleted, but only when the file was read whole: a missing file,
// or one that ends before its top element is closed, leaves the folder
// alone. False when the file could not be read.
bool LoadGoogleFontList(const wxString& path, CGoogleFontArray& list);

// The font names to offer for web pages, sorted: every face name that the
// web-font test accepts (it may shorten the name), followed for a family of
// the web-font list by the family with the weight word of each variant
// ("300" gives " Light", "italic" gives " italic"; "regular", "400" and "700"
// give none).
wxArrayString BuildWebFontNames(const wxArrayString& faceNames, const std::function<bool(wxString&)>& isWebFont,
                                const CGoogleFontArray& fonts);

// Copies the shipped "materialicons" folder to "iconlibraries/Material Icons"
// of the user data folder unless that folder exists, then registers the
// TrueType font of every icon library there. Returns the registered files.
wxArrayString InstallIconLibraries();
