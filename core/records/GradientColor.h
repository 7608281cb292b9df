// A colour gradient of up to sixteen stops: the application's named
// gradients, temporary two-stop gradients built from an object's background
// and gradient colours, and mesh gradients (a base colour under soft radial
// colour spots).
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class CGradientColor
{
public:
    enum
    {
        MaxStops = 16
    };

    // An empty gradient: not mesh, no name, no stops.
    CGradientColor();
    CGradientColor(const CGradientColor&) = default;
    CGradientColor& operator=(const CGradientColor&) = default;
    virtual ~CGradientColor();

    // Appends a stop. With alpha 255 the colour is stored as given (keeping
    // its own alpha); otherwise the stop takes the colour's red, green and
    // blue with the given alpha. A full gradient ignores further stops.
    void AddColor(const wxColour& colour, int alpha, int size, double x, double y);

    // The gradient is a mesh gradient (written and painted as colour spots).
    bool m_mesh = false;
    // The gradient's name in the application's lists.
    wxString m_name;
    // Number of stops in use, 0 to MaxStops; only these entries of the stop
    // arrays are meaningful.
    int m_count = 0;
    // Colour of each stop, with alpha.
    wxColour m_colors[MaxStops];
    // Position of each stop along the gradient line, a fraction 0 to 1; for a
    // mesh stop the horizontal position of the spot's centre as a fraction of
    // the width.
    double m_positions[MaxStops] = {};
    // Mesh only: vertical position of the spot's centre as a fraction of the
    // height.
    double m_positionsY[MaxStops] = {};
    // Mesh only: radius of the spot as a percentage of the distance from its
    // centre to the farthest corner of the painted area.
    int m_sizes[MaxStops] = {};
};
