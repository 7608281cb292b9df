// The shared painter of backgrounds on the design canvas: a solid colour, a
// two-colour or named gradient, a hatch pattern, or an image scaled, aligned
// and tiled like a CSS background, inside a rectangle (rounded by a corner
// radius) and framed by a border. Page objects, menus, containers and
// decorations all paint their backgrounds through it.
//
// Codes: mode 0 solid (-1 counts as 0), 1 image, 2 transparent, 3 gradient of
// two colours, 4 named gradient, 5 hatch pattern; repeat 0 repeat, 1
// repeat-x, 2 repeat-y, 3 no-repeat, 4 space, 5 round; alignments 0 left or
// top, 1 center, 2 right or bottom; border style 1 dotted, 2 dashed, others
// solid.
#pragma once

#include "objects/BackgroundCache.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class wxGraphicsPath;

// The border width that paints an image without clipping and without border.
constexpr int kBackgroundNoClipBorder = -77;

// Paints the background into the rectangle and returns the image bitmap that
// the caller keeps: `image` itself, or, when none was given and the image
// file had to be loaded, the newly loaded bitmap (the caller owns it). An
// image is painted only when a cache is given; the cache keeps the scaled and
// tiled picture for the next paint of the same size and values. A fill path
// (of the target's graphics renderer) is filled instead of the rectangle in
// the colour, gradient and pattern modes, and clips the image. Rectangles
// narrower or lower than 1 or larger than 32767 paint nothing.
wxBitmap* PaintBackground(wxDC& dc, const wxRect& rect, int mode, const wxColour& colour,
                          const wxColour& gradientColour, int gradientStyle, int pattern, const wxString& gradientName,
                          int borderWidth, const wxColour& borderColour, int borderStyle, int radius, wxBitmap* image,
                          const wxString& imagePath, int hAlign, int vAlign, int repeat, const wxString& size,
                          BackgroundCache* cache, const wxGraphicsPath* fillPath);

// True when the cache holds a picture painted for this size and these values.
bool IsBackgroundCacheValid(const BackgroundCache& cache, const wxRect& rect, const wxString& imagePath, int hAlign,
                            int vAlign, int repeat, const wxString& size);
// Replaces the cache's picture by a transparent one of the rectangle's size
// at the main window's content scale factor, and stores the key values.
void ResetBackgroundCache(BackgroundCache& cache, const wxRect& rect, const wxString& imagePath, int hAlign, int vAlign,
                          int repeat, const wxString& size);

// Renders a background without border or image into a new PNG file of that
// size (through RenderBackgroundWithShape, on white); true when the file was
// written. The caller gives a checked path.
bool SaveBackgroundAsPng(const wxString& path, int width, int height, int mode, const wxColour& colour,
                         const wxColour& gradientColour, int gradientStyle, int pattern, const wxString& gradientName);

// Draws a background value set into the rectangle through a temporary shape
// object: fill type from the mode (0 solid, 1 image with its alignments and
// repeat, 3 two-colour gradient, 4 named gradient, 5 hatch pattern, others
// none); the border (dotted, dashed or solid) and, with it, the corner
// radius only when both the border width and style are above 0.
void RenderBackgroundWithShape(wxDC& dc, const wxRect& rect, int mode, const wxColour& colour,
                               const wxColour& gradientColour, int gradientStyle, int pattern,
                               const wxString& gradientName, int borderWidth, const wxColour& borderColour,
                               int borderStyle, int radius, const wxString& imagePath = wxString(), int hAlign = 0,
                               int vAlign = 0, int repeat = 0);

// The picture file as a bitmap at the main window's content scale factor
// (SVG files rasterised at 512 x 512); null when it cannot be loaded. The
// caller owns it.
wxBitmap* LoadBackgroundPicture(const wxString& path);
// The picture scaled, aligned and tiled like a CSS background over a
// transparent area of width x height (at the picture's scale factor).
wxBitmap TileBackgroundPicture(const wxBitmap& picture, int width, int height, int hAlign, int vAlign, int repeat,
                               const wxString& size);
