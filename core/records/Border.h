// A border as the canvas draws it: colour, style, width and radius for each
// of the four sides. Objects fill one from their own settings just before
// drawing; it is never stored.
//
// Side index: 0 left, 1 top, 2 right, 3 bottom. Every operation that takes
// four separate values takes them in CSS order instead: top, right, bottom,
// left. Styles are the border-style numbers of GetBorderStyleName; a 9 (or any
// number outside 0 to 8) paints nothing.
#pragma once

#include "core/records/BorderStyle.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxDC;

class CBorder
{
public:
    enum
    {
        SideLeft = 0,
        SideTop = 1,
        SideRight = 2,
        SideBottom = 3
    };

    // Black with alpha 255, style 3 (solid), width 1, radius 0 on every side.
    CBorder();
    virtual ~CBorder();

    // The same value on all four sides.
    void SetWidth(int width);
    void SetStyle(int style);
    void SetColor(const wxColour& colour);
    void SetRadius(int radius);
    // All four colours become the left colour's red, green and blue with the
    // given alpha.
    void SetAlpha(int alpha);

    // Four values in CSS order.
    void SetWidths(int top, int right, int bottom, int left);
    void SetStyles(int top, int right, int bottom, int left);
    void SetRadii(int top, int right, int bottom, int left);
    void SetColors(const wxColour& top, const wxColour& right, const wxColour& bottom, const wxColour& left);
    // Each side keeps its red, green and blue and takes the new alpha (0..255).
    void SetAlphas(int top, int right, int bottom, int left);

    // Paints the border inside the rectangle (the object's outer box). A
    // radius on the left side, or four equal widths with a dotted, dashed or
    // solid left style, take the rounded-rectangle path; everything else is
    // painted side by side.
    void Draw(wxDC& dc, const wxRect& rect) const;

    // Paints a uniform border with the left side's colour, width, style and
    // radius, filled with `fill` unless it is the null colour. Nothing is
    // drawn when the left width is not positive.
    void DrawRoundedRect(wxDC& dc, const wxRect& rect, const wxColour& fill) const;

    wxColour Color[4];
    int Style[4];
    int Width[4];
    // Only the left entry is used for drawing.
    int Radius[4];

private:
    // Paints each side as a band between the outer and inner rectangles.
    void DrawSides(wxDC& dc, const wxRect& outer, const wxRect& inner) const;
};

// The shade of a colour for grooves, ridges, insets and outsets: red, green
// and blue times 0.75, rounded halves away from zero, alpha 255.
wxColour GetShadedColor(const wxColour& colour);
