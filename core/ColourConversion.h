// Colour conversion between red-green-blue and hue-saturation-lightness on
// the 0..1 scale, and the recolouring of toolbar, menu and toolbox pictures
// for a dark appearance or simplified icons.
#pragma once

#include <wx/colour.h>

class wxBitmap;
class wxImage;

struct HslValue
{
    double hue = 0;        // 0..1 around the colour circle
    double saturation = 0; // 0..1
    double lightness = 0;  // 0..1
};

HslValue RgbToHsl(const wxColour& colour);
// An opaque colour; the channels are truncated, not rounded. Note the order:
// lightness before saturation.
wxColour HslToRgb(double hue, double lightness, double saturation);
// The same hue and saturation with the lightness 1 - L.
wxColour InvertLightness(const wxColour& colour);
// Lightness (and, unless keepSaturation, saturation) times 1 - amount (not
// below 0); the colour is replaced by the result, which is also returned.
wxColour ScaleLightness(wxColour& colour, bool keepSaturation, double amount);

// Not dark: a grey copy (weights 0.299, 0.587, 0.114). Dark with
// invertLuminance: in place, near-white pixels (every channel 241 or more)
// become transparent, greys are darkened to 0.6 of their lightness, and every
// visible pixel gets its lightness inverted. Dark without invertLuminance: a
// white silhouette whose brightness and opacity follow the picture's opacity;
// light parts (lightness 0.87 or more) vanish. A picture without alpha is
// given an opaque one.
wxImage RecolourImage(wxImage& image, bool dark, bool invertLuminance);
// The same with the "InvertLuminance" setting of the application.
wxImage RecolourImage(wxImage& image, bool dark);
// Replaces the bitmap by its recoloured picture (default depth, scale 1).
void AdaptBitmapToTheme(wxBitmap& bitmap, bool dark);
