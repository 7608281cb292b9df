// Erasing parts of a picture to full transparency: the brush spot and the
// flood fill of the mask painting area. Pure pixel work on a wxImage.
#pragma once

#include <wx/image.h>

// Erases the round brush spot of a stroke at (px, py) of the shown picture,
// shown `scale` times smaller than the image (image pixels per shown pixel),
// with the brush radius in shown pixels. Only the bounding square of the
// spot is visited; a spot at the image's edge reaches its last column and
// row. Gives the image an alpha channel when it has none.
void EraseBrushSpot(wxImage& image, int px, int py, double scale, int radius);

// Erases the region connected to (x, y) over the four neighbours whose red,
// green and blue each differ from the seed's by at most the tolerance.
// Gives the image an alpha channel when it has none; false (nothing erased)
// when the point lies outside the image.
bool FloodFillTransparent(wxImage& image, int x, int y, int tolerance);
