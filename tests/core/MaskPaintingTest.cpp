#include "core/MaskPainting.h"

#include <gtest/gtest.h>

namespace
{
int TransparentPixels(const wxImage& image)
{
    if (!image.HasAlpha())
        return 0;
    int count = 0;
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
        count += image.GetAlpha()[i] == 0;
    return count;
}
} // namespace

TEST(MaskPainting, brush_spot_at_half_size_erases_a_disc_of_twice_the_radius)
{
    wxImage image(200, 200);
    EraseBrushSpot(image, 50, 50, 2.0, 10);
    EXPECT_EQ(image.GetAlpha(100, 100), 0);
    EXPECT_EQ(image.GetAlpha(120, 100), 0);
    EXPECT_EQ(image.GetAlpha(121, 100), 255);
    EXPECT_EQ(image.GetAlpha(114, 114), 0);
    EXPECT_EQ(image.GetAlpha(115, 115), 255);
    // A spot at the edge reaches the last column and row.
    EraseBrushSpot(image, 100, 100, 2.0, 2);
    EXPECT_EQ(image.GetAlpha(199, 199), 0);
}

TEST(MaskPainting, flood_fill_stops_at_colours_outside_the_tolerance)
{
    wxImage image(20, 10);
    image.SetRGB(wxRect(0, 0, 20, 10), 100, 100, 100);
    image.SetRGB(wxRect(10, 0, 1, 10), 0, 0, 0);     // a wall
    image.SetRGB(wxRect(0, 0, 5, 10), 105, 100, 95); // similar colour
    EXPECT_TRUE(FloodFillTransparent(image, 7, 5, 5));
    EXPECT_EQ(TransparentPixels(image), 100);
    EXPECT_EQ(image.GetAlpha(12, 5), 255);
    EXPECT_FALSE(FloodFillTransparent(image, 20, 5, 5));
    EXPECT_EQ(TransparentPixels(image), 100);
}
