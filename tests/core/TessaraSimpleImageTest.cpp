#include "core/TessaraSimpleImage.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/log.h>

namespace
{
const wxColour kGreen(0, 255, 0);
const wxColour kRed(255, 0, 0);
const wxColour kBlack(0, 0, 0);

// A picture of width x height: column 0 green, the rest red, so that the
// start of every pasted tile shows.
wxString WritePicture(const ScratchFolder& folder, int width, int height, bool alpha = false)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 255, 0, 0);
    image.SetRGB(wxRect(0, 0, 1, height), 0, 255, 0);
    if (alpha)
    {
        image.SetAlpha();
        std::fill(image.GetAlpha(), image.GetAlpha() + width * height, 255);
    }
    const wxString path = folder.File(wxString::Format("pic-%dx%d-%d.png", width, height, int(alpha)));
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

// Draws the holder into a fresh white canvas at (0, 0) and returns the pixels.
wxImage Paint(CTessaraSimpleImage& holder, int width, int height, const wxString& x, const wxString& y,
              const wxString& repeat, const wxColour& colour = wxNullColour)
{
    wxBitmap bitmap(width + 10, height + 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    holder.Draw(dc, wxRect(0, 0, width, height), x, y, repeat, colour);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
} // namespace

TEST(TessaraSimpleImageTest, LoadFile)
{
    ScratchFolder folder;
    CTessaraSimpleImage holder;
    EXPECT_FALSE(holder.IsOk());
    EXPECT_FALSE(holder.LoadFile(folder.File("missing.png")));
    EXPECT_TRUE(holder.LoadFile(WritePicture(folder, 4, 4)));
    EXPECT_TRUE(holder.IsOk());
    folder.Write("broken.png", "not a picture");
    {
        wxLogNull quiet; // the toolkit reports the broken file itself
        EXPECT_FALSE(holder.LoadFile(folder.File("broken.png")));
    }
    EXPECT_FALSE(holder.IsOk());
}

TEST(TessaraSimpleImageTest, StartPositions)
{
    ScratchFolder folder;
    struct Case
    {
        const char* name;
        int pictureWidth, rectWidth;
        const char *x, *repeat;
        std::vector<int> greenColumns; // tile starts inside the canvas
        int firstBackgroundColumn;     // -1: every column covered
    };
    const Case cases[] = {
        {"center repeat-x", 40, 100, "center", "repeat-x", {29, 69}, -1},
        {"right no-repeat", 40, 100, "right", "no-repeat", {59}, 99},
        {"50% no-repeat", 21, 101, "50%", "no-repeat", {40}, 61},
        {"numeric tiled", 10, 60, "15", "repeat-x", {5, 15, 25, 35, 45, 55}, -1},
        {"numeric not tiled", 10, 60, "15", "no-repeat", {15}, 25},
        {"text that is no number", 10, 30, "abc", "no-repeat", {0}, 10},
        {"sliding door ignores positions", 40, 100, "right", "sliding-door", {0, 19}, 59},
        {"left tiled", 10, 30, "left", "repeat-x", {0, 10, 20}, -1},
    };
    for (const Case& c : cases)
    {
        CTessaraSimpleImage holder;
        ASSERT_TRUE(holder.LoadFile(WritePicture(folder, c.pictureWidth, 4)));
        const wxImage image = Paint(holder, c.rectWidth, 4, c.x, "top", c.repeat);
        for (int column : c.greenColumns)
            EXPECT_EQ(At(image, column, 1), kGreen) << c.name << " column " << column;
        int greens = 0;
        for (int column = 0; column < c.rectWidth; ++column)
            greens += At(image, column, 1) == kGreen;
        EXPECT_EQ(greens, int(c.greenColumns.size())) << c.name;
        if (c.firstBackgroundColumn >= 0)
        {
            EXPECT_EQ(At(image, c.firstBackgroundColumn, 1), kBlack) << c.name;
            EXPECT_NE(At(image, c.firstBackgroundColumn - 1, 1), kBlack) << c.name;
        }
        else
            EXPECT_NE(At(image, c.rectWidth - 1, 1), kBlack) << c.name;
        EXPECT_EQ(At(image, c.rectWidth, 1), wxColour(255, 255, 255)) << c.name; // nothing outside
    }
}

TEST(TessaraSimpleImageTest, CentredTileIsCutAtTheLeftEdge)
{
    ScratchFolder folder;
    CTessaraSimpleImage holder;
    ASSERT_TRUE(holder.LoadFile(WritePicture(folder, 40, 4)));
    const wxImage image = Paint(holder, 100, 4, "center", "top", "repeat-x");
    // The first tile starts at -11: its columns 11..39 fill columns 0..28.
    EXPECT_EQ(At(image, 0, 0), kRed);
    EXPECT_EQ(At(image, 28, 0), kRed);
    EXPECT_EQ(At(image, 29, 0), kGreen);
}

TEST(TessaraSimpleImageTest, VerticalPositionsAndRepeatModes)
{
    ScratchFolder folder;
    CTessaraSimpleImage holder;
    ASSERT_TRUE(holder.LoadFile(WritePicture(folder, 4, 10)));
    // repeat-y with "bottom": rows tile from the bottom row's start reduced below 0.
    wxImage image = Paint(holder, 4, 30, "left", "bottom", "repeat-y");
    EXPECT_NE(At(image, 1, 0), kBlack);
    EXPECT_NE(At(image, 1, 29), kBlack);
    // repeat-x leaves the rows under the picture to the background.
    holder.Destroy();
    ASSERT_TRUE(holder.LoadFile(WritePicture(folder, 40, 4)));
    image = Paint(holder, 100, 10, "left", "top", "repeat-x");
    EXPECT_EQ(At(image, 5, 6), kBlack);
    holder.Destroy();
    ASSERT_TRUE(holder.LoadFile(WritePicture(folder, 40, 4)));
    image = Paint(holder, 100, 10, "left", "top", "Repeat-X"); // not a keyword: tiles both ways
    EXPECT_EQ(At(image, 5, 6), kRed);
}

TEST(TessaraSimpleImageTest, TinyPictures)
{
    ScratchFolder folder;
    CTessaraSimpleImage one;
    ASSERT_TRUE(one.LoadFile(WritePicture(folder, 1, 1)));
    wxImage image = Paint(one, 20, 20, "left", "top", "");
    EXPECT_EQ(At(image, 0, 0), kBlack);

    CTessaraSimpleImage tall;
    ASSERT_TRUE(tall.LoadFile(WritePicture(folder, 1, 2)));
    image = Paint(tall, 20, 20, "left", "top", "");
    EXPECT_EQ(At(image, 19, 19), kGreen); // a 1 x 2 picture is all column 0
}

TEST(TessaraSimpleImageTest, BackgroundColourAndAlpha)
{
    ScratchFolder folder;
    CTessaraSimpleImage holder;
    ASSERT_TRUE(holder.LoadFile(WritePicture(folder, 10, 4)));
    wxBitmap bitmap(40, 10, 24);
    wxMemoryDC dc(bitmap);
    holder.ComposeBackground(dc, wxRect(0, 0, 40, 10), "left", "top", "no-repeat", wxColour(0, 0, 255, 128));
    dc.SelectObject(wxNullBitmap);
    ASSERT_NE(holder.m_cacheBitmap, nullptr);
    const wxImage composed = holder.m_cacheBitmap->ConvertToImage();
    ASSERT_TRUE(composed.HasAlpha());
    // A picture without alpha keeps the colour's alpha where it is pasted.
    EXPECT_EQ(At(composed, 5, 1), kRed);
    EXPECT_EQ(composed.GetAlpha(5, 1), 128);
    EXPECT_EQ(At(composed, 20, 1), wxColour(0, 0, 255));
    EXPECT_EQ(composed.GetAlpha(20, 1), 128);

    CTessaraSimpleImage plain;
    ASSERT_TRUE(plain.LoadFile(WritePicture(folder, 10, 4)));
    wxBitmap other(40, 10, 24);
    wxMemoryDC otherDc(other);
    plain.ComposeBackground(otherDc, wxRect(0, 0, 40, 10), "left", "top", "no-repeat", wxNullColour);
    otherDc.SelectObject(wxNullBitmap);
    const wxImage black = plain.m_cacheBitmap->ConvertToImage();
    EXPECT_EQ(At(black, 20, 5), kBlack);
    EXPECT_EQ(black.GetAlpha(20, 5), 255);
}

TEST(TessaraSimpleImageTest, PictureWithAlphaIsDrawnOverTheTarget)
{
    ScratchFolder folder;
    CTessaraSimpleImage holder;
    ASSERT_TRUE(holder.LoadFile(WritePicture(folder, 10, 4, true)));
    const wxImage image = Paint(holder, 30, 4, "left", "top", "no-repeat");
    EXPECT_EQ(At(image, 0, 0), kGreen);
    EXPECT_EQ(At(image, 5, 0), kRed);
    EXPECT_EQ(At(image, 20, 0), kBlack);
}

TEST(TessaraSimpleImageTest, CacheIsKeyedBySizeOnly)
{
    ScratchFolder folder;
    CTessaraSimpleImage holder;
    ASSERT_TRUE(holder.LoadFile(WritePicture(folder, 40, 4)));
    wxImage image = Paint(holder, 100, 10, "left", "top", "repeat-x");
    EXPECT_EQ(At(image, 5, 6), kBlack);
    const wxBitmap* cached = holder.m_cacheBitmap;

    // A zero size draws nothing and leaves the cache.
    image = Paint(holder, 0, 10, "left", "top", "");
    EXPECT_EQ(holder.m_cacheBitmap, cached);
    EXPECT_EQ(At(image, 0, 0), wxColour(255, 255, 255));

    // Another mode at the same size still shows the cached picture.
    image = Paint(holder, 100, 10, "left", "top", "");
    EXPECT_EQ(holder.m_cacheBitmap, cached);
    EXPECT_EQ(At(image, 5, 6), kBlack);

    // A new size composes again.
    image = Paint(holder, 90, 10, "left", "top", "");
    EXPECT_EQ(At(image, 5, 6), kRed);
}

TEST(TessaraSimpleImageTest, FarAwayPositionsStayCheap)
{
    ScratchFolder folder;
    CTessaraSimpleImage holder;
    ASSERT_TRUE(holder.LoadFile(WritePicture(folder, 1, 2)));
    const wxImage image = Paint(holder, 50, 50, "-2000000000", "2000000000", "");
    EXPECT_EQ(At(image, 10, 10), kGreen);
}

TEST(TessaraSimpleImageTest, WithoutPictureOnlyTheBackgroundIsDrawn)
{
    CTessaraSimpleImage holder;
    const wxImage image = Paint(holder, 20, 20, "left", "top", "", wxColour(0, 0, 255));
    EXPECT_EQ(At(image, 10, 10), wxColour(0, 0, 255));
}
