// The shared background painter on real memory device contexts: image
// scaling, alignment and tiling, borders and corner radius.
#include "objects/BackgroundPainter.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{

const wxColour kWhite(255, 255, 255);
const wxColour kRed(255, 0, 0);

template <typename Paint> wxImage Render(int width, int height, Paint paint)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

bool IsColour(const wxImage& image, int x, int y, const wxColour& colour, int tolerance = 8)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
}

// The box around every pixel of the colour, and how many there are.
struct Ink
{
    int count = 0;
    wxRect bounds;
};

Ink FindInk(const wxImage& image, const wxColour& colour)
{
    Ink ink;
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (IsColour(image, x, y, colour))
            {
                ++ink.count;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    if (ink.count)
        ink.bounds = wxRect(left, top, right - left + 1, bottom - top + 1);
    return ink;
}

wxString WritePng(const ScratchFolder& folder, int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    const wxString path = folder.File(wxString::Format("%dx%d.png", width, height));
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

// Paints an image background and deletes the bitmap it loaded.
wxImage PaintImage(int width, int height, const wxRect& rect, const wxString& path, int hAlign, int vAlign, int repeat,
                   const wxString& size, int borderWidth = 0)
{
    BackgroundCache cache;
    wxBitmap* kept = nullptr;
    const wxImage image = Render(width, height,
                                 [&](wxDC& dc)
                                 {
                                     kept = PaintBackground(dc, rect, 1, kWhite, wxNullColour, 0, 0, wxString(),
                                                            borderWidth, wxColour(0, 0, 255), 3, 0, nullptr, path,
                                                            hAlign, vAlign, repeat, size, &cache, nullptr);
                                 });
    delete kept;
    return image;
}

} // namespace

TEST(BackgroundPainter, ImageSizeTexts)
{
    ScratchFolder folder;
    const wxString path = WritePng(folder, 50, 50, kRed);
    const struct
    {
        const char* size;
        wxRect expected;
    } cases[] = {
        {"", wxRect(0, 0, 50, 50)},           {"contain", wxRect(0, 0, 100, 100)}, {"cover", wxRect(0, 0, 200, 100)},
        {"50% 100%", wxRect(0, 0, 100, 100)}, {"20px 10px", wxRect(0, 0, 20, 10)}, {"auto", wxRect(0, 0, 50, 50)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.size);
        // No repeat; "cover" fills the whole rectangle.
        const Ink ink = FindInk(PaintImage(220, 120, wxRect(0, 0, 200, 100), path, 0, 0, 3, c.size), kRed);
        EXPECT_EQ(ink.bounds, c.expected);
        EXPECT_EQ(ink.count, c.expected.width * c.expected.height);
    }
}

TEST(BackgroundPainter, AlignmentAndRepeat)
{
    ScratchFolder folder;
    const wxString path = WritePng(folder, 30, 20, kRed);
    const wxRect rect(10, 10, 100, 60);
    const struct
    {
        const char* name;
        int hAlign, vAlign, repeat;
        wxRect expected;
    } cases[] = {
        // Centred without repetition.
        {"center, no-repeat", 1, 1, 3, wxRect(10 + 50 - 15, 10 + 30 - 10, 30, 20)},
        // Right alignment ends one pixel before the right edge.
        {"right, no-repeat", 2, 2, 3, wxRect(10 + 100 - 30 - 1, 10 + 60 - 20 - 1, 30, 20)},
        // Centred tiles along x: the row covers the whole width.
        {"center, repeat-x", 1, 0, 1, wxRect(10, 10, 100, 20)},
        {"left, repeat-y", 0, 0, 2, wxRect(10, 10, 30, 60)},
        {"repeat", 0, 0, 0, wxRect(10, 10, 100, 60)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Ink ink = FindInk(PaintImage(130, 90, rect, path, c.hAlign, c.vAlign, c.repeat, wxString()), kRed);
        EXPECT_EQ(ink.bounds, c.expected);
        EXPECT_EQ(ink.count, c.expected.width * c.expected.height);
    }
}

TEST(BackgroundPainter, CentredRepeatPutsATileInTheMiddle)
{
    // A 30-pixel tile in a 100-pixel row: tiles start at -25, so one tile
    // spans 35 to 64, centred at 50. The image has a blue first column that
    // marks where each tile starts.
    ScratchFolder folder;
    wxImage tile(30, 10);
    tile.SetRGB(wxRect(0, 0, 30, 10), 255, 0, 0);
    tile.SetRGB(wxRect(0, 0, 1, 10), 0, 0, 255);
    const wxString path = folder.File("marked.png");
    tile.SaveFile(path, wxBITMAP_TYPE_PNG);
    const wxImage image = PaintImage(100, 20, wxRect(0, 0, 100, 20), path, 1, 0, 1, wxString());
    for (int x : {5, 35, 65, 95})
        EXPECT_TRUE(IsColour(image, x, 2, wxColour(0, 0, 255))) << x;
    EXPECT_TRUE(IsColour(image, 50, 2, kRed));
}

TEST(BackgroundPainter, VideoAndMissingPicturesPaintOnlyTheBorder)
{
    ScratchFolder folder;
    for (const wxString& path : {folder.File("clip.mp4"), folder.File("missing.png"), wxString()})
    {
        const wxImage image = PaintImage(60, 40, wxRect(0, 0, 60, 40), path, 0, 0, 0, wxString(), 1);
        EXPECT_TRUE(IsColour(image, 0, 20, wxColour(0, 0, 255))) << path;
        EXPECT_TRUE(IsColour(image, 30, 20, kWhite)) << path;
    }
}

TEST(BackgroundPainter, BorderInsetAndCornerRadius)
{
    const wxColour fill(0, 128, 0), border(0, 0, 255);
    auto paint = [&](int borderWidth, int radius)
    {
        return Render(120, 60,
                      [&](wxDC& dc)
                      {
                          PaintBackground(dc, wxRect(10, 10, 100, 40), 0, fill, wxNullColour, 0, 0, wxString(),
                                          borderWidth, border, 3, radius, nullptr, wxString(), 0, 0, 0, wxString(),
                                          nullptr, nullptr);
                      });
    };
    // Width 1 lies on the outer pixels; width 4 is inset by 2 around its
    // centre line and so still covers the outer pixels.
    wxImage image = paint(1, 0);
    EXPECT_TRUE(IsColour(image, 10, 30, border));
    EXPECT_TRUE(IsColour(image, 11, 30, fill));
    image = paint(4, 0);
    EXPECT_TRUE(IsColour(image, 10, 30, border));
    EXPECT_TRUE(IsColour(image, 13, 30, border));
    EXPECT_TRUE(IsColour(image, 14, 30, fill));

    // A radius of 500 is limited to half the height: the same picture as 20.
    const auto filled = [&](int radius)
    {
        return Render(120, 60,
                      [&](wxDC& dc)
                      {
                          PaintBackground(dc, wxRect(10, 10, 100, 40), 0, fill, wxNullColour, 0, 0, wxString(), 0,
                                          border, 3, radius, nullptr, wxString(), 0, 0, 0, wxString(), nullptr,
                                          nullptr);
                      });
    };
    const wxImage big = filled(500), twenty = filled(20);
    EXPECT_TRUE(std::equal(big.GetData(), big.GetData() + 120 * 60 * 3, twenty.GetData()));
    EXPECT_TRUE(IsColour(big, 11, 11, kWhite));
}

TEST(BackgroundPainter, TranslucentColourAndTransparentMode)
{
    auto paint = [](int mode, const wxColour& colour)
    {
        return Render(40, 40,
                      [&](wxDC& dc)
                      {
                          PaintBackground(dc, wxRect(0, 0, 40, 40), mode, colour, wxNullColour, 0, 0, wxString(), 2,
                                          wxColour(0, 0, 255), 3, 0, nullptr, wxString(), 0, 0, 0, wxString(), nullptr,
                                          nullptr);
                      });
    };
    // Alpha 0 fills nothing, the border is still drawn.
    wxImage image = paint(0, wxColour(255, 0, 0, 0));
    EXPECT_TRUE(IsColour(image, 20, 20, kWhite));
    EXPECT_TRUE(IsColour(image, 0, 20, wxColour(0, 0, 255)));
    // Half transparent red over white.
    image = paint(0, wxColour(255, 0, 0, 128));
    EXPECT_TRUE(IsColour(image, 20, 20, wxColour(255, 127, 127), 3));
    image = paint(2, kRed);
    EXPECT_TRUE(IsColour(image, 20, 20, kWhite));
}

TEST(BackgroundPainter, EmptyOrHugeRectanglesPaintNothing)
{
    wxBitmap kept(4, 4);
    for (const wxRect& rect : {wxRect(0, 0, 0, 10), wxRect(0, 0, 10, -1), wxRect(0, 0, 40000, 10)})
    {
        const wxImage image =
            Render(20, 20,
                   [&](wxDC& dc)
                   {
                       EXPECT_EQ(PaintBackground(dc, rect, 0, kRed, wxNullColour, 0, 0, wxString(), 1, kRed, 3, 0,
                                                 &kept, wxString(), 0, 0, 0, wxString(), nullptr, nullptr),
                                 &kept);
                   });
        EXPECT_TRUE(IsColour(image, 5, 5, kWhite));
    }
}
