// The shared background painter on real memory device contexts: image
// scaling, alignment and tiling, borders and corner radius.
#include "objects/BackgroundPainter.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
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

TEST(BackgroundPainter, PaintedFillsByMode)
{
    ScratchFolder folder;
    const wxString tilePath = WritePng(folder, 10, 10, wxColour(0, 0, 255));
    const wxColour red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0);
    struct Probe
    {
        int x, y;
        wxColour colour;
    };
    const struct
    {
        const char* name;
        int mode;
        int gradientStyle;
        int borderWidth;
        int radius;
        const char* image;
        int repeat;
        std::vector<Probe> probes;
    } cases[] = {
        {"solid colour", 0, 0, 0, 0, "", 0, {{10, 10, red}, {109, 49, red}, {9, 9, kWhite}, {110, 50, kWhite}}},
        // Linear right: the background colour at the left end, the gradient
        // colour at the right end.
        {"linear gradient", 3, 6, 0, 0, "", 0, {{10, 30, red}, {109, 30, blue}, {9, 30, kWhite}}},
        // Linear down: the background colour on top.
        {"linear gradient down", 3, 4, 0, 0, "", 0, {{60, 10, red}, {60, 49, blue}}},
        // 10 x 10 tiles repeated across the whole rectangle.
        {"tiled image", 1, 0, 0, 0, "tile", 0, {{10, 10, blue}, {109, 49, blue}, {9, 30, kWhite}}},
        {"image without repeat", 1, 0, 0, 0, "tile", 3, {{10, 10, blue}, {19, 19, blue}, {20, 20, kWhite}}},
        // A green frame of width 2 with corners rounded by 15: the corner
        // pixel stays white, the middle of each side is framed.
        {"border with radius",
         0,
         0,
         2,
         15,
         "",
         0,
         {{10, 10, kWhite}, {10, 30, green}, {60, 10, green}, {108, 30, green}, {60, 48, green}, {60, 30, red}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BackgroundCache cache;
        wxBitmap* kept = nullptr;
        const wxImage image =
            Render(130, 70,
                   [&](wxDC& dc)
                   {
                       kept = PaintBackground(dc, wxRect(10, 10, 100, 40), c.mode, red, blue, c.gradientStyle, 0,
                                              wxString(), c.borderWidth, green, 3, c.radius, nullptr,
                                              wxString(c.image) == "tile" ? tilePath : wxString(), 0, 0, c.repeat,
                                              wxString(), &cache, nullptr);
                   });
        delete kept;
        for (const Probe& p : c.probes)
            EXPECT_TRUE(IsColour(image, p.x, p.y, p.colour, 40))
                << p.x << "," << p.y << " is " << int(image.GetRed(p.x, p.y)) << " " << int(image.GetGreen(p.x, p.y))
                << " " << int(image.GetBlue(p.x, p.y));
    }
}

TEST(BackgroundPainter, HatchPatternUsesBothColours)
{
    const wxColour ink(200, 0, 0), paper(0, 0, 200);
    const wxImage image =
        Render(60, 60,
               [&](wxDC& dc)
               {
                   PaintBackground(dc, wxRect(0, 0, 40, 40), 5, ink, paper, 0, 3, wxString(), 0, wxNullColour, 0, 0,
                                   nullptr, wxString(), 0, 0, 0, wxString(), nullptr, nullptr);
               });
    EXPECT_GT(FindInk(image, ink).count, 0);
    EXPECT_GT(FindInk(image, paper).count, 0);
    EXPECT_EQ(FindInk(image, ink).count + FindInk(image, paper).count, 40 * 40);
    EXPECT_TRUE(IsColour(image, 45, 45, kWhite));
}

TEST(BackgroundPainter, BackgroundPicturesThroughTheShape)
{
    ScratchFolder folder;
    const wxColour red(255, 0, 0), blue(0, 0, 255);

    // A one-pixel-wide vertical gradient strip (linear down).
    const wxString strip = folder.File("strip.png");
    ASSERT_TRUE(SaveBackgroundAsPng(strip, 1, 50, 3, red, blue, 4, 0, wxString()));
    wxImage image(strip, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(1, 50));
    EXPECT_TRUE(IsColour(image, 0, 0, red, 20));
    EXPECT_TRUE(IsColour(image, 0, 49, blue, 20));

    // One 40 x 40 hatch tile.
    const wxString hatch = folder.File("hatch.png");
    ASSERT_TRUE(SaveBackgroundAsPng(hatch, 40, 40, 5, red, blue, 0, 3, wxString()));
    image.LoadFile(hatch, wxBITMAP_TYPE_PNG);
    EXPECT_EQ(image.GetSize(), wxSize(40, 40));
    EXPECT_EQ(FindInk(image, red).count + FindInk(image, blue).count, 40 * 40);
    EXPECT_GT(FindInk(image, red).count, 0);

    EXPECT_FALSE(SaveBackgroundAsPng(folder.File("none.png"), 0, 10, 0, red, blue, 0, 0, wxString()));
    EXPECT_FALSE(SaveBackgroundAsPng(folder.File("missing/folder/x.png"), 10, 10, 0, red, blue, 0, 0, wxString()));

    // A border and its radius only come with a border style.
    const auto render = [&](int borderStyle)
    {
        return Render(80, 60,
                      [&](wxDC& dc) {
                          RenderBackgroundWithShape(dc, wxRect(10, 10, 60, 40), 0, red, blue, 0, 0, wxString(), 2, blue,
                                                    borderStyle, 12);
                      });
    };
    image = render(3);
    EXPECT_TRUE(IsColour(image, 10, 30, blue, 40));
    EXPECT_TRUE(IsColour(image, 10, 10, kWhite, 40));
    EXPECT_TRUE(IsColour(image, 40, 30, red, 40));
    image = render(0);
    EXPECT_TRUE(IsColour(image, 10, 30, red, 40));
    EXPECT_TRUE(IsColour(image, 10, 10, red, 40));
    EXPECT_TRUE(IsColour(image, 9, 30, kWhite, 40));
}

TEST(BackgroundPainter, ImageInsideAFillPath)
{
    ScratchFolder folder;
    const wxString path = WritePng(folder, 10, 10, kRed);
    BackgroundCache cache;
    wxBitmap* kept = nullptr;
    const wxImage image =
        Render(100, 60,
               [&](wxDC& dc)
               {
                   std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
                   ASSERT_TRUE(gc);
                   // The left half of the rectangle only.
                   wxGraphicsPath half = gc->CreatePath();
                   half.AddRectangle(10, 10, 40, 40);
                   gc.reset();
                   kept = PaintBackground(dc, wxRect(10, 10, 80, 40), 1, kWhite, wxNullColour, 0, 0, wxString(), 0,
                                          wxNullColour, 0, 0, nullptr, path, 0, 0, 0, wxString(), &cache, &half);
               });
    delete kept;
    EXPECT_EQ(FindInk(image, kRed).bounds, wxRect(10, 10, 40, 40));
}
