// Border-style numbers shared by the whole program and their CSS keywords:
// 0 none, 1 dotted, 2 dashed, 3 solid, 4 double, 5 groove, 6 ridge, 7 inset,
// 8 outset; every other number means none. Owners that keep per-side values
// use 9 in their single border-style setting for "each side its own".
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class CBorder;
class wxSerialize;

// The CSS keyword of a border-style number ("none" for any number outside
// 1 to 8).
wxString GetBorderStyleName(int style);

// One border kept on its own, outside a full object style (layout-grid
// columns and cells, card items, carousel slides, the menu bar): a uniform
// colour, width, style and radius, or, with BorderStyle 9, four sides with
// their own values. The alphas are plain ints beside the colours, which stay
// opaque. Per-side arrays are in the order left, top, right, bottom.
class CBorderStyle
{
public:
    CBorderStyle();
    CBorderStyle(const CBorderStyle&) = default;
    CBorderStyle& operator=(const CBorderStyle&) = default;
    virtual ~CBorderStyle();

    // Reads or writes the record in the owner's archive (no version gates).
    void Serialize(wxSerialize& archive);

    // Fills a border value for drawing: side by side when BorderStyle is 9,
    // otherwise uniformly from the BorderXxx members; alphas applied.
    void FillBorder(CBorder& border) const;

    wxColour BorderColor;
    int BorderAlpha = 255;
    int BorderWidth = 0;
    int BorderStyle = 3;
    int BorderRadius = 0;
    int SideWidth[4] = {};
    wxColour SideColor[4] = {wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0)};
    int SideAlpha[4] = {255, 255, 255, 255};
    int SideStyle[4] = {3, 3, 3, 3};
    int SideRadius[4] = {};
};
