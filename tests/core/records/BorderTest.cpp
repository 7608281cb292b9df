#include "core/records/Border.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <cstdlib>
#include <vector>

namespace
{
const wxColour White(255, 255, 255);
const wxColour Red(255, 0, 0);
const wxColour ShadedRed(191, 0, 0);
const wxColour Green(0, 128, 0);
const wxColour Blue(0, 0, 255);
const wxColour Black(0, 0, 0);

// Paints the border on a white canvas through a real memory device context.
wxImage Render(const CBorder& border, int width, int height, const wxRect& rect)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        border.Draw(dc, rect);
    }
    return bitmap.ConvertToImage();
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool AllWhite(const wxImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (PixelAt(image, x, y) != White)
                return false;
    return true;
}

// Nothing is painted outside the rectangle (x0, y0) to (x1, y1), inclusive.
void ExpectWhiteOutside(const wxImage& image, int x0, int y0, int x1, int y1)
{
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            if (x < x0 || x > x1 || y < y0 || y > y1)
            {
                EXPECT_EQ(PixelAt(image, x, y), White) << x << "," << y;
            }
        }
    }
}

CBorder Uniform(int width, int style, const wxColour& colour)
{
    CBorder border;
    border.SetWidth(width);
    border.SetStyle(style);
    border.SetColor(colour);
    return border;
}
} // namespace

TEST(Border, DefaultsAreOnePixelSolidBlack)
{
    CBorder border;
    for (int side = 0; side < 4; ++side)
    {
        EXPECT_EQ(border.Color[side], wxColour(0, 0, 0, 255));
        EXPECT_EQ(border.Color[side].Alpha(), 255);
        EXPECT_EQ(border.Style[side], 3);
        EXPECT_EQ(border.Width[side], 1);
        EXPECT_EQ(border.Radius[side], 0);
    }
}

TEST(Border, FourValuesAreTakenInCssOrder)
{
    CBorder border;
    border.SetWidths(1, 2, 3, 4);
    border.SetStyles(5, 6, 7, 8);
    border.SetRadii(9, 10, 11, 12);
    border.SetColors(Red, Green, Blue, Black);
    EXPECT_EQ(border.Width[CBorder::SideTop], 1);
    EXPECT_EQ(border.Width[CBorder::SideRight], 2);
    EXPECT_EQ(border.Width[CBorder::SideBottom], 3);
    EXPECT_EQ(border.Width[CBorder::SideLeft], 4);
    EXPECT_EQ(border.Style[CBorder::SideTop], 5);
    EXPECT_EQ(border.Style[CBorder::SideLeft], 8);
    EXPECT_EQ(border.Radius[CBorder::SideRight], 10);
    EXPECT_EQ(border.Radius[CBorder::SideLeft], 12);
    EXPECT_EQ(border.Color[CBorder::SideTop], Red);
    EXPECT_EQ(border.Color[CBorder::SideRight], Green);
    EXPECT_EQ(border.Color[CBorder::SideBottom], Blue);
    EXPECT_EQ(border.Color[CBorder::SideLeft], Black);

    border.SetAlphas(10, 20, 30, 40);
    EXPECT_EQ(border.Color[CBorder::SideTop], wxColour(255, 0, 0, 10));
    EXPECT_EQ(border.Color[CBorder::SideRight], wxColour(0, 128, 0, 20));
    EXPECT_EQ(border.Color[CBorder::SideBottom], wxColour(0, 0, 255, 30));
    EXPECT_EQ(border.Color[CBorder::SideLeft], wxColour(0, 0, 0, 40));
}

TEST(Border, SetAlphaGivesEverySideTheLeftColour)
{
    CBorder border;
    border.SetColors(Red, Green, Blue, wxColour(10, 20, 30));
    border.SetAlpha(128);
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(border.Color[side], wxColour(10, 20, 30, 128)) << side;
}

TEST(Border, ShadedColourIsThreeQuartersRoundedAndOpaque)
{
    struct Case
    {
        wxColour in;
        wxColour out;
    };
    const Case cases[] = {
        {wxColour(255, 10, 2, 100), wxColour(191, 8, 2, 255)}, // 191.25, 7.5, 1.5
        {wxColour(0, 1, 3), wxColour(0, 1, 2)},                // 0.75, 2.25
        {wxColour(255, 255, 255), wxColour(191, 191, 191)},
    };
    for (const Case& c : cases)
    {
        const wxColour shaded = GetShadedColor(c.in);
        EXPECT_EQ(shaded, c.out) << c.in.GetAsString(wxC2S_CSS_SYNTAX);
        EXPECT_EQ(shaded.Alpha(), 255);
    }
}

TEST(Border, DefaultBorderDrawsOnePixelFrameInsideTheBox)
{
    // Equal widths with style 3 take the rectangle path: the one-pixel pen
    // runs along the box shrunk by one pixel.
    const wxImage image = Render(CBorder(), 14, 12, wxRect(1, 1, 12, 10));
    EXPECT_EQ(PixelAt(image, 2, 5), Black);
    EXPECT_EQ(PixelAt(image, 11, 5), Black);
    EXPECT_EQ(PixelAt(image, 6, 2), Black);
    EXPECT_EQ(PixelAt(image, 6, 9), Black);
    EXPECT_EQ(PixelAt(image, 3, 5), White);
    EXPECT_EQ(PixelAt(image, 6, 5), White);
    ExpectWhiteOutside(image, 1, 1, 12, 10);
}

TEST(Border, RoundedPathUsesOnlyTheLeftSide)
{
    CBorder border;
    border.SetWidths(2, 5, 1, 2);
    border.SetColors(Green, Blue, Black, Red);
    border.SetStyles(4, 4, 4, 3);
    border.Radius[CBorder::SideLeft] = 4;
    const wxImage image = Render(border, 16, 16, wxRect(1, 1, 14, 14));
    // The left colour and width all round; the corner is cut off.
    EXPECT_EQ(PixelAt(image, 7, 1), Red);
    EXPECT_EQ(PixelAt(image, 7, 2), Red);
    EXPECT_EQ(PixelAt(image, 1, 7), Red);
    EXPECT_EQ(PixelAt(image, 7, 3), White);
    EXPECT_EQ(PixelAt(image, 1, 1), White);
    ExpectWhiteOutside(image, 1, 1, 14, 14);
}

TEST(Border, RadiusLargerThanHalfTheBoxIsReduced)
{
    CBorder border = Uniform(2, 3, Red);
    border.SetRadius(1000);
    const wxImage image = Render(border, 24, 12, wxRect(1, 1, 22, 10));
    // A radius of half the height: the straight top edge remains in the middle.
    EXPECT_EQ(PixelAt(image, 12, 1), Red);
    EXPECT_EQ(PixelAt(image, 12, 5), White);
    EXPECT_EQ(PixelAt(image, 1, 1), White);
    ExpectWhiteOutside(image, 1, 1, 22, 10);
}

TEST(Border, ZeroLeftWidthWithRadiusDrawsNothing)
{
    CBorder border = Uniform(3, 3, Red);
    border.Width[CBorder::SideLeft] = 0;
    border.SetRadius(4);
    EXPECT_TRUE(AllWhite(Render(border, 16, 16, wxRect(1, 1, 14, 14))));
}

TEST(Border, RoundedRectangleCanBeFilled)
{
    CBorder border = Uniform(1, 3, Black);
    border.SetRadius(3);
    wxBitmap bitmap(16, 16, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        border.DrawRoundedRect(dc, wxRect(1, 1, 14, 14), Blue);
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(image, 7, 7), Blue);
    EXPECT_EQ(PixelAt(image, 7, 2), Black);
    ExpectWhiteOutside(image, 1, 1, 14, 14);
}

TEST(Border, SolidSidesAreBandsOfTheirOwnWidthAndColour)
{
    CBorder border;
    border.SetWidths(1, 2, 3, 4);
    border.SetColors(Red, Blue, Green, Black);
    // Box columns 1..12, rows 1..12.
    const wxImage image = Render(border, 14, 14, wxRect(1, 1, 12, 12));
    for (int x = 1; x <= 4; ++x)
        EXPECT_EQ(PixelAt(image, x, 6), Black) << x;
    EXPECT_EQ(PixelAt(image, 5, 6), White);
    EXPECT_EQ(PixelAt(image, 7, 1), Red);
    EXPECT_EQ(PixelAt(image, 7, 2), White);
    EXPECT_EQ(PixelAt(image, 11, 6), Blue);
    EXPECT_EQ(PixelAt(image, 12, 6), Blue);
    EXPECT_EQ(PixelAt(image, 10, 6), White);
    for (int y = 10; y <= 12; ++y)
        EXPECT_EQ(PixelAt(image, 7, y), Green) << y;
    EXPECT_EQ(PixelAt(image, 7, 9), White);
    ExpectWhiteOutside(image, 1, 1, 12, 12);
}

TEST(Border, SideColourAlphaIsBlended)
{
    CBorder border;
    border.SetWidths(1, 1, 1, 4);
    border.SetColor(Red);
    border.SetAlpha(128);
    const wxImage image = Render(border, 14, 14, wxRect(1, 1, 12, 12));
    const wxColour pixel = PixelAt(image, 2, 6);
    EXPECT_EQ(pixel.Red(), 255);
    EXPECT_NEAR(pixel.Green(), 127, 2);
    EXPECT_NEAR(pixel.Blue(), 127, 2);
}

TEST(Border, DoubleBorderPaintsItsOuterAndInnerThirds)
{
    struct Case
    {
        int width;
        std::vector<bool> painted; // columns 1..width of the left side
    };
    const Case cases[] = {
        {1, {false}},                         // thirds of 0: nothing visible
        {2, {true, true}},                    // thirds of 1: two lines, no gap
        {3, {true, false, true}},             // thirds of 1
        {5, {true, true, false, true, true}}, // thirds of 2
        {6, {true, true, false, false, true, true}},
    };
    for (const Case& c : cases)
    {
        const wxImage image = Render(Uniform(c.width, 4, Red), 20, 20, wxRect(1, 1, 18, 18));
        for (int i = 0; i < c.width; ++i)
        {
            const wxColour expected = c.painted[i] ? Red : White;
            EXPECT_EQ(PixelAt(image, 1 + i, 9), expected) << "width " << c.width << ", left column " << i;
            EXPECT_EQ(PixelAt(image, 9, 1 + i), expected) << "width " << c.width << ", top row " << i;
            EXPECT_EQ(PixelAt(image, 18 - i, 9), expected) << "width " << c.width << ", right column " << i;
            EXPECT_EQ(PixelAt(image, 9, 18 - i), expected) << "width " << c.width << ", bottom row " << i;
        }
        EXPECT_EQ(PixelAt(image, 9, 9), White);
        ExpectWhiteOutside(image, 1, 1, 18, 18);
    }
}

TEST(Border, ShadedStylesShadeTheirHalves)
{
    // Width 4 in a box of columns and rows 1..14: the outer half of the left
    // side is columns 1-2, the inner half 3-4; on the right the outer half is
    // 13-14, the inner half 11-12; rows likewise.
    struct Case
    {
        int style;
        bool leftOuter, leftInner, rightOuter, rightInner; // true = shaded
    };
    const Case cases[] = {
        {5, true, false, false, true}, // groove
        {6, false, true, true, false}, // ridge
        {7, true, true, false, false}, // inset
        {8, false, false, true, true}, // outset
    };
    for (const Case& c : cases)
    {
        const wxImage image = Render(Uniform(4, c.style, Red), 16, 16, wxRect(1, 1, 14, 14));
        auto colour = [](bool shaded) { return shaded ? ShadedRed : Red; };
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(PixelAt(image, 1 + i, 7), colour(c.leftOuter)) << c.style;
            EXPECT_EQ(PixelAt(image, 3 + i, 7), colour(c.leftInner)) << c.style;
            EXPECT_EQ(PixelAt(image, 7, 1 + i), colour(c.leftOuter)) << c.style; // top as left
            EXPECT_EQ(PixelAt(image, 7, 3 + i), colour(c.leftInner)) << c.style;
            EXPECT_EQ(PixelAt(image, 13 + i, 7), colour(c.rightOuter)) << c.style;
            EXPECT_EQ(PixelAt(image, 11 + i, 7), colour(c.rightInner)) << c.style;
            EXPECT_EQ(PixelAt(image, 7, 13 + i), colour(c.rightOuter)) << c.style; // bottom as right
            EXPECT_EQ(PixelAt(image, 7, 11 + i), colour(c.rightInner)) << c.style;
        }
        EXPECT_EQ(PixelAt(image, 7, 7), White);
        ExpectWhiteOutside(image, 1, 1, 14, 14);
    }
}

TEST(Border, OnePixelBandsAreSingleLinesAlongTheEdges)
{
    // An inset border of one pixel: each band is one line; the right and
    // bottom lines lie on the last column and row of the box and reach its
    // corners.
    const wxImage image = Render(Uniform(1, 7, Red), 16, 16, wxRect(1, 1, 14, 14));
    EXPECT_EQ(PixelAt(image, 1, 1), ShadedRed);
    EXPECT_EQ(PixelAt(image, 1, 7), ShadedRed);
    EXPECT_EQ(PixelAt(image, 1, 13), ShadedRed);
    EXPECT_EQ(PixelAt(image, 7, 1), ShadedRed);
    EXPECT_EQ(PixelAt(image, 14, 7), Red);
    EXPECT_EQ(PixelAt(image, 14, 14), Red);
    EXPECT_EQ(PixelAt(image, 7, 14), Red);
    EXPECT_EQ(PixelAt(image, 1, 14), Red);
    EXPECT_EQ(PixelAt(image, 2, 7), White);
    EXPECT_EQ(PixelAt(image, 13, 7), White);
    ExpectWhiteOutside(image, 1, 1, 14, 14);
}

TEST(Border, UnknownStylesPaintNothingForTheirSide)
{
    for (int style : {0, 9, 10, -1})
    {
        CBorder border = Uniform(3, 3, Red);
        border.SetStyles(3, 3, 3, style);
        const wxImage image = Render(border, 16, 16, wxRect(1, 1, 14, 14));
        for (int x = 1; x <= 3; ++x)
            EXPECT_EQ(PixelAt(image, x, 7), White) << style;
        EXPECT_EQ(PixelAt(image, 7, 1), Red) << style;
        EXPECT_EQ(PixelAt(image, 14, 7), Red) << style;
        EXPECT_EQ(GetBorderStyleName(style), "none");
    }
}

TEST(Border, DottedSideRunsAlongTheMiddleOfItsBand)
{
    CBorder border = Uniform(1, 3, Black);
    border.SetWidths(1, 1, 1, 4);
    border.Style[CBorder::SideLeft] = 1;
    border.Color[CBorder::SideLeft] = Red;
    const wxImage image = Render(border, 20, 20, wxRect(1, 1, 18, 18));
    int red = 0;
    int white = 0;
    for (int y = 4; y <= 15; ++y)
    {
        for (int x = 1; x <= 4; ++x)
        {
            const wxColour pixel = PixelAt(image, x, y);
            red += pixel == Red;
            white += pixel == White;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(white, 0); // dots leave gaps
    EXPECT_EQ(PixelAt(image, 9, 9), White);
}
