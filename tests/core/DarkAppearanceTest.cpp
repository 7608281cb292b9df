#include "core/DarkAppearance.h"

#include <gtest/gtest.h>

TEST(DarkAppearance, silhouettes_turn_white_and_drop_light_pixels)
{
    wxImage icon(3, 1);
    icon.SetRGB(0, 0, 20, 20, 20);
    icon.SetRGB(1, 0, 250, 250, 250);
    icon.SetRGB(2, 0, 200, 0, 0);
    const wxImage silhouette = MakeDarkToolImage(icon, false);
    ASSERT_TRUE(silhouette.HasAlpha());
    EXPECT_EQ(silhouette.GetRed(0, 0), 255);
    EXPECT_EQ(silhouette.GetBlue(2, 0), 255);
    EXPECT_EQ(silhouette.GetAlpha(0, 0), 255);
    EXPECT_EQ(silhouette.GetAlpha(1, 0), 0);
    // The source is left as it was.
    EXPECT_FALSE(icon.HasAlpha());
    EXPECT_EQ(icon.GetRed(0, 0), 20);
}

TEST(DarkAppearance, inverted_luminance_keeps_near_white_and_transparent_pixels)
{
    wxImage icon(3, 1);
    icon.SetRGB(0, 0, 20, 20, 20);
    icon.SetRGB(1, 0, 250, 250, 250);
    icon.SetRGB(2, 0, 30, 30, 30);
    icon.InitAlpha();
    icon.SetAlpha(2, 0, 0);
    const wxImage inverted = MakeDarkToolImage(icon, true);
    EXPECT_GT(inverted.GetRed(0, 0), 200);
    EXPECT_EQ(inverted.GetRed(1, 0), 250);
    EXPECT_EQ(inverted.GetRed(2, 0), 30);
    EXPECT_EQ(inverted.GetAlpha(0, 0), 255);
}
