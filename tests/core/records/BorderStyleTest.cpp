#include "core/records/BorderStyle.h"
#include "core/records/Border.h"
#include "tests/core/records/RecordArchiveBytes.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <climits>

TEST(BorderStyle, KeywordOfEveryNumber)
{
    const char* const expected[] = {"none",   "dotted", "dashed", "solid", "double",
                                    "groove", "ridge",  "inset",  "outset"};
    for (int style = 0; style <= 8; ++style)
        EXPECT_EQ(GetBorderStyleName(style), expected[style]) << style;
    for (int style : {-1, 9, 10, 100, INT_MIN, INT_MAX})
        EXPECT_EQ(GetBorderStyleName(style), "none") << style;
}

namespace
{
CBorderStyle PopulatedBorderStyle()
{
    CBorderStyle b;
    b.BorderColor = wxColour(10, 20, 30);
    b.BorderAlpha = 40;
    b.BorderWidth = 5;
    b.BorderStyle = 9;
    b.BorderRadius = 6;
    for (int side = 0; side < 4; ++side)
    {
        b.SideWidth[side] = 11 + side;
        b.SideColor[side] = wxColour(100 + side, 110 + side, 120 + side);
        b.SideAlpha[side] = 128 + side;
        b.SideStyle[side] = 4 + side;
        b.SideRadius[side] = 21 + side;
    }
    return b;
}

recordbytes::Bytes BorderStyleBytes(const CBorderStyle& b)
{
    using namespace recordbytes;
    Bytes bytes =
        Join({Int(b.BorderWidth), Int(b.BorderStyle), Int(b.BorderRadius), Color(b.BorderColor), Int(b.BorderAlpha)});
    for (int side = 0; side < 4; ++side)
        Append(bytes, Join({Int(b.SideWidth[side]), Color(b.SideColor[side]), Int(b.SideAlpha[side]),
                            Int(b.SideStyle[side]), Int(b.SideRadius[side])}));
    return bytes;
}

wxImage RenderBorderStyle(const CBorderStyle& style, int width, int height, const wxRect& rect)
{
    CBorder border;
    style.FillBorder(border);
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        border.Draw(dc, rect);
    }
    return bitmap.ConvertToImage();
}

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
} // namespace

TEST(BorderStyle, Defaults)
{
    const CBorderStyle b;
    EXPECT_FALSE(b.BorderColor.IsOk());
    EXPECT_EQ(b.BorderAlpha, 255);
    EXPECT_EQ(b.BorderWidth, 0);
    EXPECT_EQ(b.BorderStyle, 3);
    EXPECT_EQ(b.BorderRadius, 0);
    for (int side = 0; side < 4; ++side)
    {
        EXPECT_EQ(b.SideWidth[side], 0);
        EXPECT_EQ(b.SideColor[side], wxColour(0, 0, 0));
        EXPECT_EQ(b.SideAlpha[side], 255);
        EXPECT_EQ(b.SideStyle[side], 3);
        EXPECT_EQ(b.SideRadius[side], 0);
    }
}

TEST(BorderStyle, LayoutAndRoundTrip)
{
    using namespace recordbytes;
    CBorderStyle source = PopulatedBorderStyle();
    const Bytes bytes = Write(source);
    EXPECT_EQ(bytes, BorderStyleBytes(source));

    // No version gates: an old project reads the same items.
    Reader reader(Join({bytes, Int(4242)}), 100);
    CBorderStyle target;
    target.Serialize(reader.archive);
    int next = 0;
    EXPECT_TRUE(reader.archive.ReadInt(next));
    EXPECT_EQ(next, 4242);
    EXPECT_EQ(target.BorderColor, source.BorderColor);
    EXPECT_EQ(target.BorderAlpha, 40);
    EXPECT_EQ(target.BorderWidth, 5);
    EXPECT_EQ(target.BorderStyle, 9);
    EXPECT_EQ(target.BorderRadius, 6);
    for (int side = 0; side < 4; ++side)
    {
        EXPECT_EQ(target.SideWidth[side], source.SideWidth[side]);
        EXPECT_EQ(target.SideColor[side], source.SideColor[side]);
        EXPECT_EQ(target.SideColor[side].Alpha(), 255); // the alpha stays in its int
        EXPECT_EQ(target.SideAlpha[side], source.SideAlpha[side]);
        EXPECT_EQ(target.SideStyle[side], source.SideStyle[side]);
        EXPECT_EQ(target.SideRadius[side], source.SideRadius[side]);
    }
    EXPECT_EQ(target.SideAlpha[0], 128);
}

TEST(BorderStyle, FillsABorderSideBySideOrUniformly)
{
    CBorderStyle sides = PopulatedBorderStyle();
    CBorder border;
    sides.FillBorder(border);
    for (int side = 0; side < 4; ++side)
    {
        EXPECT_EQ(border.Width[side], sides.SideWidth[side]) << side;
        EXPECT_EQ(border.Style[side], sides.SideStyle[side]) << side;
        EXPECT_EQ(border.Radius[side], sides.SideRadius[side]) << side;
        const wxColour& c = sides.SideColor[side];
        EXPECT_EQ(border.Color[side], wxColour(c.Red(), c.Green(), c.Blue(), sides.SideAlpha[side])) << side;
    }

    CBorderStyle uniform = PopulatedBorderStyle();
    uniform.BorderStyle = 2;
    CBorder other;
    uniform.FillBorder(other);
    for (int side = 0; side < 4; ++side)
    {
        EXPECT_EQ(other.Width[side], 5);
        EXPECT_EQ(other.Style[side], 2);
        EXPECT_EQ(other.Radius[side], 6);
        EXPECT_EQ(other.Color[side], wxColour(10, 20, 30, 40));
    }
}

TEST(BorderStyle, PerSideBorderIsDrawnIntoTheCell)
{
    CBorderStyle style;
    style.BorderStyle = 9;
    // left, top, right, bottom
    const int widths[4] = {3, 0, 2, 1};
    const wxColour colours[4] = {wxColour(255, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 255), wxColour(0, 128, 0)};
    for (int side = 0; side < 4; ++side)
    {
        style.SideWidth[side] = widths[side];
        style.SideColor[side] = colours[side];
    }
    // Columns and rows 1..14.
    const wxImage image = RenderBorderStyle(style, 16, 16, wxRect(1, 1, 14, 14));
    for (int x = 1; x <= 3; ++x)
        EXPECT_EQ(Pixel(image, x, 7), colours[0]) << x;
    EXPECT_EQ(Pixel(image, 4, 7), wxColour(255, 255, 255));
    EXPECT_EQ(Pixel(image, 7, 1), wxColour(255, 255, 255)); // no top border
    EXPECT_EQ(Pixel(image, 13, 7), colours[2]);
    EXPECT_EQ(Pixel(image, 14, 7), colours[2]);
    EXPECT_EQ(Pixel(image, 7, 14), colours[3]);
    EXPECT_EQ(Pixel(image, 7, 13), wxColour(255, 255, 255));
}
