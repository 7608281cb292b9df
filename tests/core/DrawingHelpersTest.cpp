#include "core/DrawingHelpers.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/mstream.h>

#include <algorithm>
#include <vector>

namespace
{
const wxColour kWhite(255, 255, 255);

wxBitmap WhiteCanvas(int width, int height)
{
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// A bitmap whose column x has red = 10 * x, green = 100, blue = 200.
wxImage ColumnImage(int width, int height)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(10 * x), 100, 200);
    return image;
}
} // namespace

TEST(BoxBlurTest, OneRowWithWindowThree)
{
    std::vector<uint64_t> buffer = {0, 0, 0, 0, 8100, 0, 0, 0, 0};
    BoxBlur(buffer.data(), 9, 1, 3);
    EXPECT_EQ(buffer, (std::vector<uint64_t>{283, 612, 966, 1254, 1366, 1254, 966, 612, 283}));
}

TEST(BoxBlurTest, WindowsThatChangeNothing)
{
    const std::vector<uint64_t> original = {5, 900, 0, 77};
    struct Case
    {
        int width, height, window;
    };
    for (const Case& c : {Case{4, 1, 0}, Case{4, 1, 1}, Case{2, 2, 5}, Case{1, 4, 7}})
    {
        std::vector<uint64_t> buffer = original;
        BoxBlur(buffer.data(), c.width, c.height, c.window);
        EXPECT_EQ(buffer, original) << "window " << c.window;
    }
}

TEST(BoxBlurTest, WindowTwoActsAsThree)
{
    std::vector<uint64_t> two(6 * 5, 0), three(6 * 5, 0);
    two[13] = three[13] = 65280;
    two[20] = three[20] = 1000;
    BoxBlur(two.data(), 6, 5, 2);
    BoxBlur(three.data(), 6, 5, 3);
    EXPECT_EQ(two, three);
}

TEST(BoxBlurTest, EvenWindowStaysCentred)
{
    // A single value blurred with an even window spreads around its own
    // position (up to the truncation of each pass).
    const int width = 41;
    std::vector<uint64_t> buffer(width, 0);
    buffer[20] = 4096 * 100;
    BoxBlur(buffer.data(), width, 1, 4);
    double sum = 0, moment = 0;
    for (int i = 0; i < width; ++i)
    {
        sum += double(buffer[i]);
        moment += double(buffer[i]) * i;
    }
    EXPECT_NEAR(moment / sum, 20.0, 0.01);
    EXPECT_GT(buffer[20], buffer[17]);
    EXPECT_GT(buffer[20], buffer[23]);
}

TEST(BoxBlurTest, FlatAreasKeepTheirValue)
{
    std::vector<uint64_t> zeros(8 * 8, 0);
    BoxBlur(zeros.data(), 8, 8, 5);
    EXPECT_EQ(zeros, std::vector<uint64_t>(64, 0));

    // Inside a large flat field the window only ever covers equal values.
    std::vector<uint64_t> flat(40 * 40, 12345);
    BoxBlur(flat.data(), 40, 40, 3);
    EXPECT_EQ(flat[20 * 40 + 20], 12345u);
}

TEST(BlurPipelineTest, BufferToShadowImageAlpha)
{
    wxImage image(5, 1);
    image.SetAlpha();
    const uint64_t buffer[5] = {65279, 65280, 70000, 255, 256};
    BlurBufferToShadowImage(image, buffer, wxColour(10, 20, 30));
    const unsigned char expected[5] = {254, 255, 255, 0, 1};
    for (int x = 0; x < 5; ++x)
    {
        EXPECT_EQ(image.GetAlpha(x, 0), expected[x]) << x;
        EXPECT_EQ(PixelAt(image, x, 0), wxColour(10, 20, 30));
    }
}

TEST(BlurPipelineTest, AlphaToBufferRoundsHalvesAway)
{
    wxImage image(3, 1);
    image.SetAlpha();
    image.SetAlpha(0, 0, 255);
    image.SetAlpha(1, 0, 1);
    image.SetAlpha(2, 0, 0);
    uint64_t buffer[3] = {9, 9, 9};
    ImageAlphaToBlurBuffer(image, buffer, 0.5);
    EXPECT_EQ(buffer[0], 32640u);
    EXPECT_EQ(buffer[1], 128u);
    EXPECT_EQ(buffer[2], 0u);
    // 1 x 256 x (1/512 + tiny) = 0.5 and a bit: rounds up
    ImageAlphaToBlurBuffer(image, buffer, 0.001953125);
    EXPECT_EQ(buffer[0], 128u); // 127.5 rounds away from zero
    EXPECT_EQ(buffer[1], 1u);   // 0.5 rounds away from zero
}

TEST(BlurPipelineTest, ImageWithoutAlphaIsLeftAlone)
{
    wxImage image(2, 1);
    uint64_t buffer[2] = {7, 7};
    ImageAlphaToBlurBuffer(image, buffer, 1.0);
    EXPECT_EQ(buffer[0], 7u);
    BlurBufferToShadowImage(image, buffer, *wxRED);
    EXPECT_FALSE(image.HasAlpha());
}

TEST(DrawingHelpersTest, FillRectPaintsWithoutOutline)
{
    wxBitmap bitmap = WhiteCanvas(30, 30);
    {
        wxMemoryDC dc(bitmap);
        dc.SetPen(*wxBLACK_PEN);
        FillRect(dc, wxRect(5, 5, 10, 10), wxColour(255, 0, 0));
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(image, 5, 5), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 14, 14), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 15, 15), kWhite);
    EXPECT_EQ(PixelAt(image, 4, 4), kWhite);
}

TEST(DrawingHelpersTest, DrawImageScaledFillsTheRectangle)
{
    wxImage source(2, 2);
    source.SetRGB(0, 0, 255, 0, 0);
    source.SetRGB(1, 0, 0, 255, 0);
    source.SetRGB(0, 1, 0, 0, 255);
    source.SetRGB(1, 1, 0, 0, 0);
    wxBitmap bitmap = WhiteCanvas(40, 40);
    {
        wxMemoryDC dc(bitmap);
        DrawImageScaled(dc, source, wxRect(10, 10, 20, 20));
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(image, 10, 10), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 29, 10), wxColour(0, 255, 0));
    EXPECT_EQ(PixelAt(image, 10, 29), wxColour(0, 0, 255));
    EXPECT_EQ(PixelAt(image, 29, 29), wxColour(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 30, 30), kWhite);
}

TEST(DrawingHelpersTest, BlitWithoutStretchIgnoresTheRectangleSize)
{
    wxImage blue(64, 64);
    blue.SetRGB(wxRect(0, 0, 64, 64), 0, 0, 255);
    const wxBitmap source(blue);
    wxBitmap bitmap = WhiteCanvas(100, 100);
    {
        wxMemoryDC dc(bitmap);
        BlitBitmapToRect(dc, source, wxRect(5, 5, 10, 10), false);
    }
    wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(image, 5, 5), wxColour(0, 0, 255));
    EXPECT_EQ(PixelAt(image, 68, 68), wxColour(0, 0, 255));
    EXPECT_EQ(PixelAt(image, 69, 69), kWhite);

    bitmap = WhiteCanvas(100, 100);
    {
        wxMemoryDC dc(bitmap);
        BlitBitmapToRect(dc, source, wxRect(5, 5, 10, 10), true);
    }
    image = bitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(image, 14, 14), wxColour(0, 0, 255));
    EXPECT_EQ(PixelAt(image, 15, 15), kWhite);
}

TEST(DrawingHelpersTest, FillRectWithBitmapCoversCentresAndClips)
{
    // 200 x 100: columns 0-49 green, 50-149 red, 150-199 blue.
    wxImage wide(200, 100);
    wide.SetRGB(wxRect(0, 0, 50, 100), 0, 255, 0);
    wide.SetRGB(wxRect(50, 0, 100, 100), 255, 0, 0);
    wide.SetRGB(wxRect(150, 0, 50, 100), 0, 0, 255);
    wxBitmap bitmap = WhiteCanvas(150, 150);
    {
        wxMemoryDC dc(bitmap);
        dc.SetClippingRegion(wxRect(0, 0, 120, 150));
        FillRectWithBitmap(dc, wxBitmap(wide), wxRect(10, 10, 100, 100));
        // The clipping box in force before is back: this fill stops at column 119.
        FillRect(dc, wxRect(0, 120, 150, 30), wxColour(0, 0, 0));
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(image, 10, 10), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 109, 109), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 9, 50), kWhite);
    EXPECT_EQ(PixelAt(image, 110, 50), kWhite);
    EXPECT_EQ(PixelAt(image, 119, 130), wxColour(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 120, 130), kWhite);
}

TEST(DrawingHelpersTest, FillRectWithInvalidBitmapDrawsNothing)
{
    wxBitmap bitmap = WhiteCanvas(20, 20);
    {
        wxMemoryDC dc(bitmap);
        FillRectWithBitmap(dc, wxNullBitmap, wxRect(0, 0, 20, 20));
    }
    EXPECT_EQ(PixelAt(bitmap.ConvertToImage(), 10, 10), kWhite);
}

TEST(DrawingHelpersTest, PngDataGetsAnAlphaChannel)
{
    wxImage image(3, 2);
    image.SetRGB(wxRect(0, 0, 3, 2), 1, 2, 3);
    wxMemoryOutputStream out;
    ASSERT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));
    std::vector<unsigned char> png(out.GetSize());
    out.CopyTo(png.data(), png.size());

    const wxBitmap bitmap = BitmapFromPngData(png.data(), png.size());
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(3, 2));
    const wxImage back = bitmap.ConvertToImage();
    ASSERT_TRUE(back.HasAlpha());
    EXPECT_EQ(back.GetAlpha(2, 1), 255);
    EXPECT_EQ(PixelAt(back, 2, 1), wxColour(1, 2, 3));

    const unsigned char garbage[] = {'n', 'o', 't', ' ', 'p', 'n', 'g'};
    wxBitmap previous(4, 4);
    EXPECT_FALSE(BitmapFromPngData(previous, garbage, sizeof garbage).IsOk());
}

TEST(DrawingHelpersTest, LoadBitmapWithAlpha)
{
    ScratchFolder folder;
    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 4), 9, 9, 9);
    const wxString path = folder.File("pic.png");
    ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));

    wxBitmap bitmap(7, 7);
    EXPECT_FALSE(LoadBitmapWithAlpha(bitmap, folder.File("missing.png")));
    EXPECT_EQ(bitmap.GetWidth(), 7);
    folder.Write("broken.png", "not an image");
    EXPECT_FALSE(LoadBitmapWithAlpha(bitmap, folder.File("broken.png")));
    EXPECT_EQ(bitmap.GetWidth(), 7);

    EXPECT_TRUE(LoadBitmapWithAlpha(bitmap, path));
    EXPECT_EQ(bitmap.GetSize(), wxSize(4, 4));
}

TEST(DrawingHelpersTest, LightGreyMaskHitsOnlyThatGrey)
{
    wxImage image(2, 1);
    image.SetRGB(0, 0, 192, 192, 192);
    image.SetRGB(1, 0, 191, 192, 192);
    wxBitmap bitmap(image);
    SetLightGreyMask(bitmap);
    ASSERT_NE(bitmap.GetMask(), nullptr);
    const wxImage masked = bitmap.ConvertToImage();
    EXPECT_TRUE(masked.IsTransparent(0, 0));
    EXPECT_FALSE(masked.IsTransparent(1, 0));
}

TEST(DrawingHelpersTest, CopyBitmapPixelsClipsToBothBitmaps)
{
    wxImage source = ColumnImage(10, 10);
    source.SetAlpha();
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            source.SetAlpha(x, y, static_cast<unsigned char>(100 + x));
    wxImage blank(8, 8);
    blank.SetAlpha();
    std::fill(blank.GetAlpha(), blank.GetAlpha() + 64, 0);
    wxBitmap destination(blank);
    const wxBitmap from(source);

    // Starts left of the source and runs past the destination's end.
    CopyBitmapPixels(destination, from, -2, 0, 3, 1, 20, 3);
    const wxImage result = destination.ConvertToImage();
    ASSERT_TRUE(result.HasAlpha());
    EXPECT_EQ(result.GetRed(5, 1), 0); // source column 0 lands at 3 + 2
    EXPECT_EQ(result.GetAlpha(5, 1), 100);
    EXPECT_EQ(result.GetRed(7, 3), 20);  // source column 2
    EXPECT_EQ(result.GetAlpha(4, 1), 0); // left of the clipped block: untouched
    EXPECT_EQ(result.GetAlpha(6, 4), 0); // below the block: untouched
}

TEST(DrawingHelpersTest, CopyBitmapPixelsNeedsThirtyTwoBits)
{
    wxBitmap destination(ColumnImage(4, 4));
    const wxBitmap source(ColumnImage(4, 4));
    CopyBitmapPixels(destination, source, 0, 0, 0, 0, 4, 4); // no alpha: nothing, no crash
    EXPECT_EQ(destination.ConvertToImage().GetRed(3, 3), 30);
}

// Expected source column for each destination column of a 20 -> 40 stretch.
static int StretchedColumn(int x)
{
    if (x < 10)
        return x;
    if (x >= 30)
        return x - 20;
    return 8 + (x - 10) % 4;
}

TEST(DrawingHelpersTest, StretchKeepsEndsAndRepeatsTheMiddle)
{
    for (const bool withAlpha : {false, true})
    {
        wxImage image = ColumnImage(20, 3);
        if (withAlpha)
        {
            image.SetAlpha();
            std::fill(image.GetAlpha(), image.GetAlpha() + 60, 200);
        }
        const wxBitmap source(image);
        wxBitmap destination;
        StretchBitmapHorizontally(destination, source, 40);
        ASSERT_EQ(destination.GetSize(), wxSize(40, 3));
        const wxImage result = destination.ConvertToImage();
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(result.GetRed(x, 1), 10 * StretchedColumn(x)) << "column " << x << " alpha " << withAlpha;
        if (withAlpha)
        {
            EXPECT_EQ(result.GetAlpha(25, 2), 200);
        }
    }
}

TEST(DrawingHelpersTest, StretchDoesNothingAtTheSameWidth)
{
    wxBitmap destination(ColumnImage(40, 3));
    const wxBitmap source(ColumnImage(20, 3));
    StretchBitmapHorizontally(destination, source, 40);
    EXPECT_EQ(destination.ConvertToImage().GetRed(39, 0), 390 % 256);
}

TEST(DrawingHelpersTest, TextBadgeSitsInTheTopRightCorner)
{
    wxBitmap bitmap = WhiteCanvas(220, 120);
    wxCoord textWidth = 0, textHeight = 0;
    {
        wxMemoryDC dc(bitmap);
        DrawTextBadge(dc, "12", *wxWHITE, wxColour(200, 0, 0), wxRect(100, 50, 80, 40), "DejaVu Sans", 9);
        dc.GetTextExtent("12", &textWidth, &textHeight); // the badge font stays selected
    }
    ASSERT_GT(textWidth, 0);
    const int left = 100 + 80 - textWidth - 9;
    const int right = left + textWidth + 8 - 1;
    const int bottom = 50 + textHeight + 4 - 1;
    const wxImage image = bitmap.ConvertToImage();
    const wxColour fill(200, 0, 0);
    EXPECT_EQ(PixelAt(image, left + 4, 50), fill);
    EXPECT_EQ(PixelAt(image, right - 4, bottom), fill);
    EXPECT_EQ(PixelAt(image, left, 50 + textHeight / 2), fill);
    EXPECT_EQ(PixelAt(image, left - 1, 50 + textHeight / 2), kWhite);
    EXPECT_EQ(PixelAt(image, right + 1, 50 + textHeight / 2), kWhite);
    EXPECT_EQ(PixelAt(image, left + 4, bottom + 1), kWhite);
    // Some of the text is drawn in the text colour inside the badge.
    int textPixels = 0;
    for (int y = 52; y < bottom - 1; ++y)
        for (int x = left + 4; x < right - 3; ++x)
            textPixels += image.GetGreen(x, y) > 150;
    EXPECT_GT(textPixels, 0);
}

TEST(DrawingHelpersTest, RoundedClipCutsTheCorners)
{
    struct Case
    {
        int corner;
        bool cornerPainted;
    };
    for (const Case& c : {Case{40, false}, Case{2, true}})
    {
        wxBitmap bitmap = WhiteCanvas(120, 120);
        {
            wxMemoryDC dc(bitmap);
            ClipToRoundedRect(dc, wxRect(10, 10, 100, 100), c.corner);
            FillRect(dc, wxRect(0, 0, 120, 120), wxColour(0, 0, 0));
        }
        const wxImage image = bitmap.ConvertToImage();
        EXPECT_EQ(PixelAt(image, 60, 60), wxColour(0, 0, 0)) << c.corner;
        EXPECT_EQ(PixelAt(image, 30, 10), wxColour(0, 0, 0)) << c.corner; // top edge past the arc
        EXPECT_EQ(PixelAt(image, 11, 11) == kWhite, !c.cornerPainted) << c.corner;
        EXPECT_EQ(PixelAt(image, 108, 108) == kWhite, !c.cornerPainted) << c.corner;
    }
}
