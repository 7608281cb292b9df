// The JavaScript lightbox libraries that ship with the program, one folder
// each under "lightbox" in the resources folder (the user's own copy of
// fancybox under "lightbox" in the user data folder takes its place), and
// the include lines that a page's head needs for one of them.
#pragma once

#include <wx/string.h>

class CTessaraObject;

// The path of "lightbox.ini" in the library's built-in folder (the user's
// fancybox copy is not consulted); the file need not exist. Empty for a name
// that is not a plain folder name.
wxString GetLightboxIniPath(const wxString& library);

// False only when the library's "lightbox.ini" says jquery=false in its
// group "init".
bool LightboxUsesJQuery(const wxString& library);

// Whether the user's fancybox copy exists and holds "jquery.fancybox.min.js".
bool IsFancyboxInstalled();

// The style-sheet lines, then the main scripts, then the other scripts of the
// library's folder; empty when the library has no folder.
wxString GetLightboxIncludes(const wxString& library, const CTessaraObject* object);
