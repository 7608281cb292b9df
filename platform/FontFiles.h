// Font files brought along or downloaded by the program: registration for the
// running process (through fontconfig, refreshing Pango so that wxFont sees
// them) and lookup of installed faces by family or full name.
#pragma once

#include <wx/string.h>

// Makes the font file usable by this process only, until it ends. Every face
// of the file can then be asked for by its family name and, when that
// differs, by its full name (for example "Font Awesome 7 Free Solid"). A file
// that is not a font returns false and the reason is printed to standard
// error. Registering a file that is already registered changes nothing and
// returns true.
bool RegisterFontFile(const wxString& path);

// Withdraws a font file registered by RegisterFontFile. False, with the
// reason printed to standard error, when the file was not registered.
bool UnregisterFontFile(const wxString& path);

// The start-up hook of the font services; nothing needs preparing here.
void InitFontSupport();

// An installed face as fontconfig describes it.
struct FontFaceInfo
{
    wxString family;   // the family name to ask for the face
    wxString style;    // "Regular", "Bold", "Solid", ...
    wxString fullName; // the full name, empty when the file gives none
    wxString file;     // the font file
    int weight = 400;  // CSS weight, 100..900
    bool italic = false;
};

// Finds an installed or registered face whose family name or full name is
// the given name (case-insensitive). A font that is not installed is
// reported missing (false); fontconfig's substitute is never accepted.
bool FindFontFace(const wxString& name, FontFaceInfo* info = nullptr);

// Shorthand for FindFontFace without details.
inline bool IsFontFaceInstalled(const wxString& name)
{
    return FindFontFace(name);
}
