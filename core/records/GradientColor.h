// A colour gradient: the application's named gradients, temporary two-stop
// gradients built from an object's background and gradient colours, and
// mesh gradients (a base colour under soft radial colour spots). It writes
// itself as CSS for the 34 gradient types and paints previews.
//
// Each stop has a colour (with alpha), an x position (a fraction 0 to 1
// along the gradient line; for a mesh spot the horizontal centre as a
// fraction of the width), a y position (mesh only: the vertical centre) and
// a size (mesh only: the spot's radius as a percentage of the distance from
// its centre to the farthest corner). The four lists run in parallel; a
// gradient keeps any number of stops.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxDC;
class wxGraphicsContext;
class wxPGChoices;

class CGradientColor
{
public:
    // An empty gradient: not mesh, no name, no stops.
    CGradientColor();
    CGradientColor(const CGradientColor&) = default;
    CGradientColor& operator=(const CGradientColor&) = default;
    virtual ~CGradientColor();

    // Appends a stop. With alpha 255 the colour is stored as given (keeping
    // its own alpha); otherwise the stop takes the colour's red, green and
    // blue with the given alpha.
    void AddColor(const wxColour& colour, int alpha, int size, double x, double y);

    // Exchanges two stops (colour, x, y and size). Nothing happens when the
    // indexes are equal or either is not a stop index.
    void SwapColors(int a, int b);

    // Number of stops.
    int GetCount() const;

    // One CSS declaration for the gradient of the given type (0 to 33; larger
    // types are written as 33, negative ones as 0), three-space indented and
    // ending in CRLF. Mesh gradients are written by GetMeshCss whatever the
    // type. Empty for fewer than two stops.
    wxString GetCss(int type) const;
    // The mesh form: the spots from the last stop down to the second as
    // radial gradients over the first stop's colour. Empty for fewer than
    // two stops.
    wxString GetMeshCss() const;
    // The fixed "shiny glass" background around one colour.
    static wxString GetShinyGlassCss(const wxColour& colour);

    // Paints the mesh gradient into the rectangle: the first stop's colour,
    // then each further stop with a positive size as a soft spot.
    void DrawMesh(wxGraphicsContext* gc, double x, double y, double width, double height) const;
    // Paints a preview into the rectangle through a graphics context made for
    // the device context: the mesh, or a left-to-right linear gradient from
    // the first stop's colour to the last one's with the stops in between at
    // their x positions. A gradient without stops paints nothing.
    void Draw(wxDC& dc, const wxRect& rect, bool mesh) const;

    // The gradient is a mesh gradient (written and painted as colour spots).
    bool m_mesh = false;
    // The gradient's name in the application's lists.
    wxString m_name;
    // The stops, index by index.
    std::vector<wxColour> m_colors;
    std::vector<double> m_positions;
    std::vector<double> m_positionsY;
    std::vector<int> m_sizes;
};

// Appends the names of the application's gradients to a choice list, then,
// when asked, the names of its mesh gradients each followed by " [mesh]".
// Returns the position in the list of the last appended entry equal to
// `name`, or 0 when none is.
int FillGradientChoices(wxPGChoices& choices, const wxString& name, bool includeMesh);
