// The numbered gradient types (0..33) and hatch patterns (0..47) that fill
// settings store and that the canvas, the CSS writers and the SVG writer all
// interpret the same way.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/colour.h>

class wxPGChoices;

constexpr int kGradientTypeCount = 34;
constexpr unsigned kHatchPatternCount = 48;

// Appends the 34 translated gradient type names in type order, each without
// an explicit value so that its value is its position. Entries already in the
// list stay.
void FillGradientTypeChoices(wxPGChoices& choices);

// The untranslated names of the 48 hatch patterns, in index order ("5%" ...
// "Solid diamond"). Built before main() runs; read-only afterwards.
extern const wxArrayString HatchPatternNames;

// The 8 x 8 XPM images of the hatch patterns: "0" pixels are pattern pixels,
// "1" pixels background.
extern const char* const* const HatchPatternBitmaps[kHatchPatternCount];

// Makes the canvas tile of a hatch pattern: for an index 0..47 the bitmap is
// replaced by the pattern's tile; then every black pixel takes the pattern
// colour and every other pixel the background colour (alpha kept). A larger
// index recolours the bitmap that was passed in.
void GetPatternBitmap(wxBitmap& bitmap, unsigned index, const wxColour& background, const wxColour& pattern);
