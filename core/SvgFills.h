// Fill definitions for the inline SVG that shapes, polygons and curves write
// into generated pages: two-colour and named gradients, hatch patterns and
// image tiles, each as one element of the SVG's definitions block.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class CTessaraObject;

// Fill kinds understood by WriteSvgFillDefs.
enum
{
    kSvgFillImage = 2,
    kSvgFillGradient = 3,
    kSvgFillNamedGradient = 4,
    kSvgFillHatch = 5,
    kSvgFillImageTenth = 6
};

// The bits of the 48 hatch patterns as the SVG output draws them: 8 rows, top
// row first; bit x set means column x is drawn in the pattern colour.
extern const unsigned char HatchPatternBits[48][8];

// "   <stop offset="N%" stop-color="colour" />" with N the offset x 100
// (single precision) truncated.
wxString WriteSvgGradientStop(const wxString& colour, float offset);

// One entry of a drawing script's colour-stop list: the offset with two
// decimals, the colour in double quotes, a comma after each.
wxString WriteColorStopEntry(const wxString& colour, float offset);

// The definition for the fill kind (empty for a kind it does not know).
// Named gradients (kind 4) overwrite first and second with their first and
// last stop colours. The object only serves to find the image's publish
// folder.
wxString WriteSvgFillDefs(const CTessaraObject* object, int fillKind, wxColour& first, wxColour& second,
                          int gradientType, int hatchPattern, const wxString& imagePath, int imageMode,
                          const wxString& gradientName, const wxString& id, bool userSpace, bool mirrorHorizontal,
                          bool mirrorVertical);
