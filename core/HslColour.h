// Colour conversion to and from hue, saturation and lightness on the 0..255
// scale of one byte each, as the image filters and the "Invert Luminance"
// colour command use it. The hue runs over the full circle in 0..255 (255 is
// one step short of 360 degrees); greys have hue 170 and saturation 0.
#pragma once

#include <wx/colour.h>

// The colour's hue, saturation and lightness, carried in the red, green and
// blue of the result (alpha 255). Integer arithmetic; a negative hue wraps
// modulo 256.
wxColour ColourToHslBytes(const wxColour& colour);

// The opaque colour of a hue, saturation and lightness carried in the red,
// green and blue of `hsl` (single-precision arithmetic, channels truncated).
// A round trip may change a channel by one or two units.
wxColour HslBytesToColour(const wxColour& hsl);
