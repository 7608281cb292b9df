// The box shadow of page objects on the design canvas: the values in effect
// and the blurred shadow picture. The picture is a coverage mask of the
// shadow's shape (outer shadows filled, inset shadows a stroked frame),
// blurred with a box blur in running-sum passes (linear in the area) and
// coloured with the shadow colour or, for gradient shadows, with a
// two-colour or named gradient. CTessaraObject::DrawShadow places it and
// keeps it until the size changes.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// The shadow values of one object. Types: 0 outset, 1 inset, 2 outer shadow
// in a two-colour gradient (colour to gradient colour), 3 outer shadow in
// the named gradient.
struct ShadowValues
{
    int type = 0;
    int blur = 0;
    int x = 0;
    int y = 0;
    int spread = 0;
    wxColour colour = wxColour(0, 0, 0);
    wxColour gradientColour;
    int gradientStyle = 0;
    wxString gradientName;
    int radius = 0;
};

// Blur, offsets and spread all 0: nothing to draw.
bool IsEmptyShadow(const ShadowValues& values);
// The blur a shadow is drawn with: a gradient shadow without blur is drawn
// blurred with a window of 1 (which leaves its edge sharp).
int GetEffectiveShadowBlur(const ShadowValues& values);
// The size of the blurred shadow picture of a box of width x height.
wxSize GetBlurredShadowSize(const ShadowValues& values, int width, int height);
// Where the picture's top-left corner lies relative to the box's top-left
// corner, before the shadow offsets.
wxPoint GetBlurredShadowInset(const ShadowValues& values, int width, int height);
// The blurred shadow picture of a box of width x height (scale factor 1);
// an invalid bitmap for an empty box or an effective blur of 0 or less.
wxBitmap BuildBlurredShadow(const ShadowValues& values, int width, int height);
// How far the shadow may reach beyond the box: 0 without blur, offsets and
// positive spread; else the positive spread, plus the larger offset, plus
// 1.5 times the blur rounded half away from zero (a negative blur, which
// grows a sharp shadow, counts by its amount).
int GetShadowReach(const ShadowValues& values);
