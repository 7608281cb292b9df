// The built-in icon tables: Font Awesome 7 (version code 1), the older
// Font Awesome 4.7 set (every other version code) and Material Icons. Each is
// a constant array in a fixed order, searched from the first row; the first
// row with a name or code point wins. The rows come from the metadata of the
// icon packages (scripts/gen-icon-tables.mjs).
#pragma once

#include <wx/string.h>

#include <cstdint>

// Styles of the Font Awesome 7 rows: the font that draws the glyph.
enum
{
    FA_STYLE_SOLID = 0,
    FA_STYLE_REGULAR = 1,
    FA_STYLE_BRANDS = 2
};

struct FontAwesome7Icon
{
    const char* name;        // without the "fa-" prefix
    uint32_t code;           // code point in the Font Awesome 7 fonts
    const char* currentName; // the class that style sheets know the icon by, or nullptr
    int style;               // FA_STYLE_*
};

struct FontAwesomeIcon
{
    const char* name;
    uint32_t code;
};

struct MaterialIcon
{
    const char* name; // words separated by blanks ("3d rotation")
    uint32_t code;
};

extern const FontAwesome7Icon FontAwesome7IconTable[];
extern const FontAwesomeIcon FontAwesomeIconTable[];
extern const MaterialIcon MaterialIconTable[];

// The number of rows of FontAwesome7IconTable for version code 1, else of
// FontAwesomeIconTable.
int GetFontAwesomeIconCount(int versionCode);
// The number of MaterialIconTable rows in use.
int GetMaterialIconCount();

// The row of the first entry with exactly that name (case-sensitive) in the
// table of the version code; -1 when there is none.
int FindFontAwesomeIcon(const wxString& name, int versionCode);
// The code point of that row as a one-character text; empty when the name is
// not in the table.
wxString FontAwesomeIconGlyph(const wxString& name, int versionCode);
// The one-character text of the first Material Icons row with exactly that
// name; empty when there is none.
wxString MaterialIconGlyph(const wxString& name);

// The first FontAwesome7IconTable row with that code point; -1 when there is
// none. Several rows share a code point (a solid and a regular icon, an old
// and a new name): the first one decides the font that draws it.
int FindFontAwesome7IconByCode(uint32_t code);
