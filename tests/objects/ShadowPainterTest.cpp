// The blurred shadow picture: its size, placement, coverage and colours.
#include "objects/ShadowPainter.h"

#include <gtest/gtest.h>

#include <wx/image.h>

namespace
{
ShadowValues Shadow(int type, int blur, int x, int y, int spread, const wxColour& colour = wxColour(0, 0, 0))
{
    ShadowValues v;
    v.type = type;
    v.blur = blur;
    v.x = x;
    v.y = y;
    v.spread = spread;
    v.colour = colour;
    return v;
}

int AlphaAt(const wxImage& image, int x, int y)
{
    return image.HasAlpha() ? image.GetAlpha(x, y) : 255;
}
} // namespace

TEST(ShadowPainter, ReachBeyondTheBox)
{
    const struct
    {
        int blur, x, y, spread, reach;
    } cases[] = {
        {0, 0, 0, 0, 0}, {0, 0, 0, -5, 0}, {10, 5, -20, 3, 23}, {1, 0, 0, 0, 2}, {0, 0, 0, 4, 4}, {0, -3, 2, 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetShadowReach(Shadow(0, c.blur, c.x, c.y, c.spread)), c.reach)
            << c.blur << " " << c.x << " " << c.y << " " << c.spread;
}

TEST(ShadowPainter, negative_blur_extent_covers_the_grown_shadow)
{
    // Blur -4 draws a sharp shadow 4 pixels larger on every side.
    EXPECT_EQ(GetShadowReach(Shadow(0, -4, 0, 0, 0)), 4);
    EXPECT_EQ(GetShadowReach(Shadow(0, -4, 3, 1, 2)), 9);
}

TEST(ShadowPainter, PictureSizeAndPlacement)
{
    const struct
    {
        const char* name;
        ShadowValues values;
        int width, height;
        wxSize size;
        wxPoint inset;
    } cases[] = {
        {"blur 10", Shadow(0, 10, 0, 0, 0), 100, 50, wxSize(130, 80), wxPoint(15, 15)},
        {"negative spread", Shadow(0, 10, 0, 0, -10), 100, 50, wxSize(130, 80), wxPoint(15, 15)},
        {"positive spread", Shadow(0, 10, 0, 0, 5), 100, 50, wxSize(140, 90), wxPoint(20, 20)},
        {"inset on a small box", Shadow(1, 20, 0, 0, 5), 10, 10, wxSize(80, 80), wxPoint(35, 35)},
        {"blur 1 rounds 1.5 up", Shadow(0, 1, 0, 0, 0), 10, 10, wxSize(13, 13), wxPoint(1, 1)},
        {"gradient without blur", Shadow(2, 0, 0, 0, 0), 20, 20, wxSize(23, 23), wxPoint(1, 1)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetBlurredShadowSize(c.values, c.width, c.height), c.size);
        EXPECT_EQ(GetBlurredShadowInset(c.values, c.width, c.height), c.inset);
        const wxBitmap bitmap = BuildBlurredShadow(c.values, c.width, c.height);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), c.size);
    }
    EXPECT_FALSE(BuildBlurredShadow(Shadow(0, 0, 5, 5, 0), 100, 50).IsOk()) << "sharp shadows have no picture";
    EXPECT_FALSE(BuildBlurredShadow(Shadow(0, 10, 0, 0, 0), 0, 50).IsOk());
}

TEST(ShadowPainter, BlurSoftensTheEdgeAndKeepsTheAlpha)
{
    const wxImage image =
        BuildBlurredShadow(Shadow(0, 10, 0, 0, 0, wxColour(10, 20, 30, 128)), 100, 50).ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    // Inside: the shadow's own alpha; far corner: nothing.
    EXPECT_EQ(AlphaAt(image, 65, 40), 128);
    EXPECT_EQ(image.GetRed(65, 40), 10);
    EXPECT_EQ(image.GetBlue(65, 40), 30);
    EXPECT_EQ(AlphaAt(image, 0, 0), 0);
    // Along a row through the middle the alpha rises without a step from
    // outside to the box edge at 15.
    int previous = 0;
    for (int x = 0; x <= 40; ++x)
    {
        const int alpha = AlphaAt(image, x, 40);
        EXPECT_GE(alpha, previous) << x;
        EXPECT_LE(alpha - previous, 40) << x;
        previous = alpha;
    }
    EXPECT_GT(AlphaAt(image, 15, 40), 20);
    EXPECT_LT(AlphaAt(image, 15, 40), 110);
}

TEST(ShadowPainter, NegativeSpreadShrinksTheShape)
{
    // The filled shape is 80 x 30 at 25, 25: a pixel well outside it stays
    // empty, the middle is full.
    const wxImage image = BuildBlurredShadow(Shadow(0, 10, 0, 0, -10), 100, 50).ConvertToImage();
    EXPECT_EQ(AlphaAt(image, 3, 40), 0);
    EXPECT_GE(AlphaAt(image, 65, 40), 250);
    EXPECT_LT(AlphaAt(image, 25, 40), 200);
}

TEST(ShadowPainter, InsetShadowIsAFrame)
{
    const wxImage image = BuildBlurredShadow(Shadow(1, 4, 0, 0, 0), 60, 60).ConvertToImage();
    // m = 6: the frame of pen width 6 runs around 63 x 63 at 3, 3.
    EXPECT_EQ(AlphaAt(image, 36, 36), 0) << "the middle is clear";
    EXPECT_GT(AlphaAt(image, 3, 36), 100) << "the frame";
}

TEST(ShadowPainter, GradientShadowWithoutBlurKeepsASharpEdge)
{
    ShadowValues v = Shadow(2, 0, 0, 0, 0, wxColour(255, 0, 0));
    v.gradientColour = wxColour(0, 0, 255);
    v.gradientStyle = 4; // linear down: the shadow colour on top
    const wxImage image = BuildBlurredShadow(v, 40, 40).ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(43, 43));
    // The shape fills 1.5 .. 41.5; outside it the alpha is 0 and inside 255.
    EXPECT_EQ(AlphaAt(image, 0, 20), 0);
    EXPECT_EQ(AlphaAt(image, 20, 20), 255);
    EXPECT_GT(image.GetRed(20, 3), 200);
    EXPECT_LT(image.GetBlue(20, 3), 60);
    EXPECT_GT(image.GetBlue(20, 40), 200);
}
