// The shapes of the shape dividers: SVG files in the "dividers" folder of the
// program's resources, one per shape and named after it, plus two animated
// waves whose page text the program writes itself. The filled elements of a
// shape carry the class "divider-fill", which the generated CSS colours.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxGraphicsContext;

// The two waves that the program writes itself (exact comparison).
bool IsAnimatedWaveShape(const wxString& shape);

// The "dividers" folder of the resources folder.
wxString GetDividersFolder();

// The shape's file in the dividers folder; empty for a name that does not
// stay inside the folder (a folder part, "..", an absolute path).
wxString GetDividerShapePath(const wxString& shape);

// The base names of the plain, non-hidden "*.svg" files of the dividers
// folder in ascending code-point order; read afresh on every call, empty
// when the folder is missing.
wxArrayString GetDividerShapeNames();

// The page text of a shape: the file's text unchanged, or the built-in text
// of an animated wave; empty when the shape has no readable file.
wxString GetDividerSvg(const wxString& shape);

// Width and height of an SVG file's view box (from its width and height
// attributes when it has none). True only when the file was read and both
// are non-zero; the outputs are left alone when the file cannot be read.
bool GetSvgViewSize(const wxString& path, float& width, float& height);

// The canvas picture of a shape file: its filled area as an alpha mask at a
// fixed resolution (the colour is applied when it is drawn). Null when the
// file cannot be rendered; the caller owns the result.
wxBitmap* RenderDividerMask(const wxString& path);

// What a divider is painted with.
struct DividerPaint
{
    // 0 the colour, 1 a gradient from the colour to the gradient colour in
    // the gradient style, 2 the named gradient.
    int fillMode = 0;
    wxColour colour;
    wxColour gradientColour;
    int gradientStyle = 0;
    wxString gradientName;
    bool flipHorizontal = false;
    bool flipVertical = false;
};

// Paints the mask stretched over a box of the size whose top-left corner is
// `origin`, turned about that corner by the angle in degrees (clockwise on
// the screen), filled as `paint` says. Nothing for an empty size.
void PaintDividerMask(wxGraphicsContext* gc, const wxBitmap& mask, const wxPoint& origin, const wxSize& size,
                      double angle, const DividerPaint& paint);
