// Geometry helpers on integer rectangles, points and angles: normalising,
// shrinking and scaling rectangles, rounding, rotating points and hit tests.
//
// Rectangles are edge-inclusive: the right edge is x + width - 1 and the
// bottom edge y + height - 1. Several functions rebuild a rectangle from two
// corner points with the rule of wxRect's corner constructor: x is the first
// corner's x and width = second.x - first.x; a negative width becomes its
// absolute value with x taken from the second corner; then width grows by 1
// (likewise y and height). Degenerate inputs therefore come out with a width
// or height of 2.
//
// The approximations of pi used below are part of the results: 3.141592654
// for DegreesToRadians and RotateVector, the single-precision right angle
// 1.5707963705062866 for GetRotatedBoundingSize, and 0.01745328 radians per
// degree in the transform that RotatePoint uses.
#pragma once

#include <wx/defs.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>

// A list that owns heap copies of its rectangles; elements are made with
// CloneRect and released with FreeRect.
WX_DECLARE_OBJARRAY(wxRect, CRectArray);

// A new heap rectangle equal to the given one.
wxRect* CloneRect(const wxRect& rect);
// Deletes a rectangle made by CloneRect; null is ignored.
void FreeRect(wxRect* rect);

// Rebuilds the rectangle from its two inclusive corners, so that a negative
// size spans the same corners with a positive one. A positive size is left
// unchanged; width 0 becomes x - 1 with width 2.
void NormalizeRect(wxRect& rect);

// Moves the four edges inwards by the insets (negative insets grow the
// rectangle): the rectangle is rebuilt from (x + left, y + top) and
// (x + width - 1 - right, y + height - 1 - bottom).
void DeflateRect(wxRect& rect, int left, int top, int right, int bottom);

// DeflateRect with margins given as a rectangle m: left m.x, top m.y, right
// m.x + m.width - 1, bottom m.y + m.height - 1. Margins (0, 0, 1, 1) change
// nothing.
void DeflateRectByMargins(wxRect& rect, const wxRect& margins);

// value x percent / 100 in single precision, truncated toward zero; exactly
// the value when percent is 100. value x percent must fit in 32 bits.
int ScaleByPercent(int value, int percent);

// ScaleByPercent applied to x, y, width and height.
void ScaleRectByPercent(wxRect& rect, int percent);

// Nearest integer, halves away from zero (0.5 is added to positive values
// and subtracted from negative ones before truncation); 0 for zero and
// not-a-number. Results beyond the 64-bit range are clamped.
wxInt64 Round(double value);

// Nearest integer, ties to even. Results beyond the 32-bit range are
// clamped; not-a-number gives 0.
int RoundToEven(double value);

// degrees x 3.141592654 / 180.
double DegreesToRadians(int degrees);
double DegreesToRadians(double degrees);
double FractionalDegreesToRadians(double degrees);

// Folds the angle into 0 to 359 (-90 gives 270, -360 gives 0).
int NormalizeAngle(int degrees);

// Rotates the point about the centre by the angle in degrees (taken in whole
// tenths, truncated toward zero), rounding to whole pixels. With y growing
// downwards a positive angle turns clockwise on the screen.
void RotatePoint(wxPoint& point, const wxPoint& centre, double angle);

// RotatePoint on the first `count` points; nothing when count < 1.
void RotatePoints(wxPoint* points, int count, const wxPoint& centre, double angle);

// Rotates an offset from the origin by `angle` degrees: the offset's own
// direction is first rounded to a whole degree, and the result is turned by
// minus the angle. An angle that is a multiple of 360 returns the offset
// unchanged.
wxPoint RotateVector(const wxPoint& vector, int angle);

// The size of the box around a width x height rectangle rotated by the angle
// in degrees, with two pixels to spare (100 x 50 at 0 degrees gives
// 102 x 52).
wxSize GetRotatedBoundingSize(int width, int height, double angle);

// True when the point is less than 2 pixels from the segment. A segment whose
// ends coincide never matches.
bool IsPointNearSegment(const wxPoint& point, const wxPoint& start, const wxPoint& end);

// Even-odd containment of the point in the polygon of the first `count`
// points (closed from the last point to the first). False when the point is
// outside the bounding rectangle or count < 2.
bool IsPointInPolygon(const wxPoint* points, int count, const wxPoint& point, const wxRect& bounds);
