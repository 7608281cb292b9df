// Gradient painting of the 34 gradient styles on a real graphics context.
#include "objects/shapes/GradientBrush.h"

#include "core/records/GradientColor.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <memory>

namespace
{

const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kGreen(0, 255, 0);
const wxRect kArea(0, 0, 100, 50);

struct Painted
{
    wxImage image;
    bool brush = false;
};

// Paints the style over the area (or the given path shape) on white.
Painted Paint(int style, const wxColour& a, const wxColour& b, const CGradientColor* definition = nullptr,
              bool circlePath = false, int direct = 0)
{
    Painted result;
    wxBitmap bitmap(kArea.width, kArea.height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        wxGraphicsPath path = gc->CreatePath();
        if (circlePath)
            path.AddCircle(50, 25, 20);
        else
            path.AddRectangle(kArea.x, kArea.y, kArea.width, kArea.height);
        wxGraphicsBrush* brush = CreateGradientBrush(gc.get(), a, b, style, definition, kArea, path, direct);
        result.brush = brush != nullptr;
        delete brush;
    }
    result.image = bitmap.ConvertToImage();
    return result;
}

wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool Near(const wxColour& a, const wxColour& b, int tolerance = 24)
{
    return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

CGradientColor ThreeStops(int alpha = 255)
{
    CGradientColor gradient;
    gradient.AddColor(kRed, alpha, 0, 0.0, 0.0);
    gradient.AddColor(kGreen, alpha, 0, 0.3, 0.0);
    gradient.AddColor(kBlue, alpha, 0, 1.0, 0.0);
    return gradient;
}

} // namespace

TEST(GradientBrush, WhereTheColoursLie)
{
    const struct
    {
        int style;
        bool brush;
        wxPoint redAt, blueAt;
    } cases[] = {
        {0, true, {50, 49}, {50, 0}},                                 // linear up: red along the bottom
        {4, true, {50, 0}, {50, 49}},                                 // linear down
        {2, true, {99, 25}, {0, 25}},                                 // linear left
        {6, true, {0, 25}, {99, 25}},                                 // linear right
        {8, false, {50, 25}, {50, 0}},                                // halves: red across the middle
        {9, false, {50, 0}, {50, 25}},                                // exchanged: blue in the middle
        {10, false, {50, 25}, {0, 25}},                               // horizontal halves
        {12, true, {50, 25}, {0, 0}},                                 // circle from the centre to the corners
        {13, true, {0, 0}, {50, 25}},   {14, true, {50, 25}, {1, 1}}, // centre and corners
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        const Painted painted = Paint(c.style, kRed, kBlue);
        EXPECT_EQ(painted.brush, c.brush);
        EXPECT_TRUE(Near(At(painted.image, c.redAt.x, c.redAt.y), kRed, 40));
        EXPECT_TRUE(Near(At(painted.image, c.blueAt.x, c.blueAt.y), kBlue, 40));
    }
}

TEST(GradientBrush, CornerStyleMarksOneCorner)
{
    const wxImage image = Paint(16, kRed, kBlue).image;
    // Blue only in the top-left corner; the centre is the half mix.
    EXPECT_GT(At(image, 1, 1).Blue(), 128);
    EXPECT_GT(At(image, 1, 1).Blue(), At(image, 1, 1).Red());
    for (const wxPoint& corner : {wxPoint(98, 1), wxPoint(1, 48), wxPoint(98, 48)})
        EXPECT_GT(At(image, corner.x, corner.y).Red(), 200) << corner.x << "," << corner.y;
    EXPECT_TRUE(Near(At(image, 50, 25), wxColour(128, 0, 127), 8));
}

TEST(GradientBrush, OffsetCircleOriginAboveTheCentre)
{
    const wxImage image = Paint(25, kRed, kBlue).image;
    // The origin lies a quarter of the height (12) above the centre.
    EXPECT_GT(At(image, 50, 13).Red(), At(image, 50, 25).Red());
    EXPECT_GT(At(image, 50, 13).Red(), 240);
}

TEST(GradientBrush, StopsOfADefinition)
{
    const CGradientColor gradient = ThreeStops();
    // Down: green 30 % of the way from the top.
    wxImage image = Paint(4, kRed, kBlue, &gradient).image;
    EXPECT_TRUE(Near(At(image, 50, 15), kGreen, 30));
    EXPECT_TRUE(Near(At(image, 50, 0), kRed, 30));
    // Up: the first stop at the bottom, green 30 % of the way up.
    image = Paint(0, kRed, kBlue, &gradient).image;
    EXPECT_TRUE(Near(At(image, 50, 49), kRed, 30));
    EXPECT_TRUE(Near(At(image, 50, 50 - 15), kGreen, 30));

    // A first colour with alpha 128 gives every stop that alpha.
    image = Paint(4, wxColour(255, 0, 0, 128), kBlue, &gradient).image;
    EXPECT_TRUE(Near(At(image, 50, 15), wxColour(127, 255, 127), 30));
    EXPECT_TRUE(Near(At(image, 50, 49), wxColour(127, 127, 255), 30));
}

TEST(GradientBrush, StylesOutOfRangePaintNothing)
{
    for (int style : {34, -1, 1000})
    {
        const Painted painted = Paint(style, kRed, kBlue);
        EXPECT_FALSE(painted.brush);
        EXPECT_TRUE(Near(At(painted.image, 50, 25), *wxWHITE, 0)) << style;
    }
}

TEST(GradientBrush, UnsetColoursPaintNothingVisible)
{
    const Painted painted = Paint(4, wxNullColour, wxNullColour);
    EXPECT_TRUE(Near(At(painted.image, 50, 25), *wxWHITE, 0));
}

TEST(GradientBrush, MeshThroughThePathStaysInsideIt)
{
    CGradientColor mesh;
    mesh.m_mesh = true;
    mesh.AddColor(kBlue, 255, 0, 0.0, 0.0);
    mesh.AddColor(kRed, 255, 100, 0.5, 0.5);
    const Painted painted = Paint(0, kRed, kBlue, &mesh, true, 0);
    EXPECT_FALSE(painted.brush);
    EXPECT_TRUE(Near(At(painted.image, 2, 2), *wxWHITE, 0));
    EXPECT_TRUE(Near(At(painted.image, 50, 25), kRed, 40));
    // Painted straight into the rectangle, the mesh covers the corners.
    const Painted direct = Paint(0, kRed, kBlue, &mesh, true, 1);
    EXPECT_FALSE(Near(At(direct.image, 2, 2), *wxWHITE, 0));
}
