// Gradient painting on a graphics context: the 34 gradient styles between two
// colours or along the stops of a named gradient, as shapes, object
// backgrounds, class-style backgrounds and gradient shadows show them on the
// design canvas.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

class CGradientColor;
class wxGraphicsBrush;
class wxGraphicsContext;
class wxGraphicsGradientStops;
class wxGraphicsPath;

// Paints the path with the gradient of the style (0 to 33) from the first
// colour to the second, laid out over the rectangle; a definition that is not
// a mesh gives its stops instead of the two colours to the linear, half,
// centred-circle and offset-circle styles. A mesh definition is painted
// straight into the rectangle when `direct` is 1 and nothing is returned.
//
// Returns the brush of the last fill, which the caller deletes, or null (the
// half styles 8 to 11, a mesh, a style outside 0 to 33, which paints
// nothing). The context's clipping and transformation stay as they were; its
// brush does not.
wxGraphicsBrush* CreateGradientBrush(wxGraphicsContext* gc, wxColour first, wxColour second, int style,
                                     const CGradientColor* definition, const wxRect& rect, const wxGraphicsPath& path,
                                     int direct);

// Sets the stop list from a gradient definition: its first stop at 0, its last
// at 1 and the stops between at their positions (at 1 minus their positions
// and in the opposite order when reversed). With an alpha other than 255
// every colour takes that alpha. A definition of fewer than three stops gives
// only the two ends; one without stops changes nothing.
void BuildGradientStops(wxGraphicsGradientStops& stops, const CGradientColor& definition, bool reversed, int alpha);
