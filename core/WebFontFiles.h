// Where the program keeps the font files of the web fonts the user added:
// the folder "fonts" of the user data folder, one file per variant under the
// last component of its download address.
#pragma once

#include <wx/string.h>

// The user data folder's "fonts" folder (not created).
wxString GetWebFontFolder();

// The local path of a font file: the fonts folder (created with missing
// parents when absent) and the last component of the address or path.
// Empty when that component names no file of the folder ("..", "~x", empty).
wxString GetWebFontFilePath(const wxString& address);
