// Icon libraries and the drawing of their glyphs on the design canvas.
//
// A library is named exactly (case and blanks matter): "Font Awesome" (also
// accepted as "FontAwesome" where noted), the four Material Icons styles, or
// a user library, which is the sub-folder of that name in the folder
// "iconlibraries" of the user data folder and holds a TrueType font, maybe an
// SVG font, and mapping files (".json" or ".ijmap") that list its icons.
//
// An icon list entry is the icon's name, "|" and its code in hexadecimal
// ("3d rotation|e84d"). A glyph text is one character whose value is the
// icon's code point, or empty when the icon is not found.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>

class wxDC;

// True for "Font Awesome" and "FontAwesome".
bool IsFontAwesome(const wxString& library);
// True for exactly "Material Icons" (not its Outlined, Round or Sharp styles).
bool IsMaterialIcons(const wxString& library);

// Appends the library's icons as icon list entries; the list is not cleared.
// Font Awesome lists the built-in table of the version code (1: Font
// Awesome 7, any other value: Font Awesome 4.7); the four Material styles
// list the built-in Material Icons table; a user library lists the entries of
// its mapping files, in folder order and then in file order.
void GetIconLibraryIcons(const wxString& library, wxArrayString& list, int fontAwesomeVersion);

// The full path of the library's font file whose name contains the extension
// (".ttf" or ".svg"), or an empty text. "Font Awesome" always gives its SVG
// font; "FontAwesome" is looked for as a user library.
wxString GetIconFontFile(const wxString& library, const wxString& extension);

// The font face that draws the library's glyphs; for an unknown user library
// the name stored in its TrueType file, empty when it has none.
wxString GetIconFontFaceName(const wxString& library);

// Draws the glyph of one code point centred in the rectangle, in the device
// context's text colour. A positive size is a pixel height, a negative one a
// point size (for a 96 ppi screen). The Material flag selects the "Material
// Icons" face; otherwise the Font Awesome version code selects the face.
void DrawIconGlyph(wxDC& dc, uint32_t code, int size, const wxRect& rect, bool material, int fontAwesomeVersion);

// Draws a named icon of a library in the colour, aligned in the rectangle
// with wxDC::DrawLabel alignment flags. A negative size is a pixel height, a
// positive one a point size (for a 96 ppi screen). The text colour stays set.
void DrawIcon(wxDC& dc, const wxString& library, const wxString& icon, int size, const wxColour& colour,
              const wxRect& rect, int fontAwesomeVersion, int alignment);

// The glyph that DrawIcon resolved before for an icon of a user library:
// true, with the glyph (empty for an icon the library does not list), when it
// is cached.
bool FindCachedIconGlyph(const wxString& library, const wxString& icon, wxString& glyph);

// Releases the process-wide glyph cache; runs at exit.
void DestroyIconGlyphCache();
