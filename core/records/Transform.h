// A two-dimensional affine transform in single precision. Points are row
// vectors: (x, y) maps to (x * m11 + y * m21 + dx, x * m12 + y * m22 + dy).
// The rotation helpers build one on the stack; it is never stored.
//
// Beside it: the owning point list of polygons and similar shapes.
#pragma once

#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/object.h>

class CTransform : public wxObject
{
public:
    // The identity.
    CTransform();

    // Composes a rotation by `tenths` tenths of a degree about (cx, cy) into
    // the transform. With y growing downwards a positive angle turns
    // clockwise. When the aspect parts `a` and `b` differ, the rotation
    // happens in a space stretched by their ratio (a circle about the centre
    // turns along an ellipse); parts that are not both positive count as
    // equal.
    void RotateAbout(int tenths, int a, int b, float cx, float cy);

    // The mapped point, each coordinate rounded to the nearest integer with
    // halves away from zero.
    wxPoint TransformPoint(const wxPoint& point) const;

    float m11 = 1.0f;
    float m12 = 0.0f;
    float m21 = 0.0f;
    float m22 = 1.0f;
    float dx = 0.0f;
    float dy = 0.0f;

private:
    wxDECLARE_DYNAMIC_CLASS(CTransform);
};

// A list that owns heap copies of its points (polygon corners, outline
// points); elements are made with ClonePointItem and released with
// FreePointItem.
WX_DECLARE_OBJARRAY(wxPoint, CPointArray);

// A new heap point equal to the given one.
wxPoint* ClonePointItem(const wxPoint& point);
// Deletes a point made by ClonePointItem; null is ignored.
void FreePointItem(wxPoint* point);
