// Small drawing functions shared by the canvas drawing of page objects,
// dialogs and the built-in bitmap sets, and the three steps of the soft-shadow
// pipeline. The pen, brush, text colour and font that a function sets stay set
// on the device context afterwards.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

// Fills the rectangle with the colour, without outline.
void FillRect(wxDC& dc, const wxRect& rect, const wxColour& colour);

// Draws the image scaled (nearest neighbour) to the rectangle's size at its
// origin, without mask.
void DrawImageScaled(wxDC& dc, const wxImage& image, const wxRect& rect);

// Copies the whole bitmap: stretched into the rectangle, or at its own size at
// the rectangle's origin (then nothing is clipped to the rectangle).
void BlitBitmapToRect(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect, bool stretch);

// Scales the bitmap to cover the rectangle keeping its aspect ratio, centres
// it and clips away what overflows; a clipping box in force before is set
// again afterwards.
void FillRectWithBitmap(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect);

// Decodes PNG bytes into the bitmap, with an alpha channel (opaque, or from
// the mask colour); data that is not a PNG gives an invalid bitmap.
wxBitmap& BitmapFromPngData(wxBitmap& bitmap, const void* data, size_t size);
wxBitmap BitmapFromPngData(const void* data, size_t size);

// Loads an image file of any known type into the bitmap, turning a mask into
// an alpha channel; false (bitmap unchanged) when the file is missing or
// unreadable.
bool LoadBitmapWithAlpha(wxBitmap& bitmap, const wxString& path);

// Makes every pixel of exactly (192, 192, 192) transparent.
void SetLightGreyMask(wxBitmap& bitmap);

// Copies a block of 32-bit pixels unchanged from the source to the
// destination, clipped to both bitmaps; nothing when either bitmap has no
// 32-bit pixel access.
void CopyBitmapPixels(wxBitmap& destination, const wxBitmap& source, int sourceX, int sourceY, int destX, int destY,
                      int width, int height);

// Makes the destination a copy of the source stretched to the new width: both
// halves kept at the ends, the four middle columns repeated in between. Does
// nothing when the destination already has that width.
void StretchBitmapHorizontally(wxBitmap& destination, const wxBitmap& source, int newWidth);

// Draws the text as a rounded badge in the top-right corner of the rectangle.
void DrawTextBadge(wxDC& dc, const wxString& text, const wxColour& textColour, const wxColour& fillColour,
                   const wxRect& rect, const wxString& faceName, int fontSize);

// Soft shadows: fill a coverage buffer (width x height values, row order,
// opacity in 1/256 steps), blur it, turn it into a shadow image.
void ImageAlphaToBlurBuffer(const wxImage& image, uint64_t* buffer, double factor);
void BoxBlur(uint64_t* buffer, int width, int height, int windowSize);
void BlurBufferToShadowImage(wxImage& image, const uint64_t* buffer, const wxColour& colour);

// Clips the device context to the rectangle with rounded corners: each corner
// is a quarter ellipse in a cornerSize x cornerSize box, so the visible radius
// is cornerSize / 2. Nothing for a corner size below 3.
void ClipToRoundedRect(wxDC& dc, const wxRect& rect, int cornerSize);
