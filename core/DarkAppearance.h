// The system's dark appearance and the recolouring of tool icons for it.
#pragma once

#include <wx/image.h>

// True when the system shows a dark appearance: the luminance
// (0.299 R + 0.587 G + 0.114 B, on 0..1) of the window-text colour exceeds
// that of the window colour by more than 0.2.
bool IsDarkMode();

// A copy of a tool icon recoloured for a dark background. With
// `invertLuminance` (the setting InvertLuminance) every visible pixel that is
// not near-white (a channel below 241) gets its lightness inverted with hue
// and saturation kept; without it the icon becomes a white silhouette:
// pixels of lightness 0.87 or more turn fully transparent, all others white
// with their own alpha. An image without alpha is given one first.
wxImage MakeDarkToolImage(const wxImage& image, bool invertLuminance);
