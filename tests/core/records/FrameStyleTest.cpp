#include "core/records/FrameStyle.h"

#include "core/AppContext.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{
// Points the resources folder at the test frames for the test's duration.
class FramesFolder
{
public:
    explicit FramesFolder(const wxString& folder = CORVELA_TEST_DATA_DIR "/frames")
        : m_previous(CAppContext::Get().GetResourcesFolder())
    {
        CAppContext::Get().SetResourcesFolder(folder);
    }
    ~FramesFolder() { CAppContext::Get().SetResourcesFolder(m_previous); }

private:
    wxString m_previous;
};

// The part colours of the test frames "classic", "incomplete" and "damaged".
const wxColour Left(255, 0, 0);
const wxColour TopLeft(0, 255, 0);
const wxColour Top(0, 0, 255);
const wxColour TopRight(255, 255, 0);
const wxColour Right(255, 0, 255);
const wxColour BottomRight(0, 255, 255);
const wxColour Bottom(128, 0, 0);
const wxColour BottomLeft(0, 128, 0);
const wxColour Paper(20, 20, 20);

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxImage PaperImage(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), Paper.Red(), Paper.Green(), Paper.Blue());
    return image;
}

void ExpectNotLoaded(const CFrameStyle& frame)
{
    EXPECT_FALSE(frame.m_loaded);
    EXPECT_EQ(frame.m_leftWidth, 0);
    EXPECT_EQ(frame.m_topHeight, 0);
    EXPECT_EQ(frame.m_rightWidth, 0);
    EXPECT_EQ(frame.m_bottomHeight, 0);
}
} // namespace

TEST(FrameStyle, NewFrameIsEmpty)
{
    const CFrameStyle frame;
    ExpectNotLoaded(frame);
    EXPECT_TRUE(frame.m_name.empty());
    EXPECT_FALSE(frame.m_left.IsOk());
}

TEST(FrameStyle, PartPathTriesGifThenJpgThenPng)
{
    ScratchFolder scratch;
    FramesFolder folder(scratch.Path());
    wxImage part(2, 2);
    scratch.MakeFolder("gallery/s");
    ASSERT_TRUE(part.SaveFile(scratch.File("gallery/s/left.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(CFrameStyle::GetPartPath("s", "left"), scratch.File("gallery/s/left.png"));
    ASSERT_TRUE(part.SaveFile(scratch.File("gallery/s/left.jpg"), wxBITMAP_TYPE_JPEG));
    EXPECT_EQ(CFrameStyle::GetPartPath("s", "left"), scratch.File("gallery/s/left.jpg"));
    scratch.Write("gallery/s/left.gif", "GIF89a");
    EXPECT_EQ(CFrameStyle::GetPartPath("s", "left"), scratch.File("gallery/s/left.gif"));
    EXPECT_EQ(CFrameStyle::GetPartPath("s", "top"), "");
    EXPECT_EQ(CFrameStyle::GetPartPath("none", "left"), "");
}

TEST(FrameStyle, frame_style_name_cannot_leave_gallery_folder)
{
    ScratchFolder scratch;
    FramesFolder folder(scratch.Path());
    // A frame lying beside the gallery folder, not in it.
    wxImage part(2, 2);
    scratch.MakeFolder("outside");
    scratch.MakeFolder("gallery");
    ASSERT_TRUE(part.SaveFile(scratch.File("outside/left.png"), wxBITMAP_TYPE_PNG));
    for (const char* style : {"../outside", "..", "/etc", "a/../../outside", ""})
        EXPECT_EQ(CFrameStyle::GetPartPath(style, "left"), "") << style;
    EXPECT_EQ(CFrameStyle::GetPartPath("x", "../../outside/left"), "");
}

TEST(FrameStyle, LoadsMixedFormatsAndGifWins)
{
    FramesFolder folder;
    CFrameStyle frame;
    frame.Load("classic");
    ASSERT_TRUE(frame.m_loaded);
    EXPECT_EQ(frame.m_name, "classic");
    EXPECT_EQ(frame.m_leftWidth, 3);
    EXPECT_EQ(frame.m_topHeight, 2);
    EXPECT_EQ(frame.m_rightWidth, 4);
    EXPECT_EQ(frame.m_bottomHeight, 5);
    // "top" exists as a blue GIF and a white PNG.
    EXPECT_EQ(Pixel(frame.m_top.ConvertToImage(), 0, 0), Top);
    EXPECT_EQ(Pixel(frame.m_left.ConvertToImage(), 0, 0), Left);
    EXPECT_EQ(frame.m_bottomLeft.GetSize(), wxSize(3, 5));
}

TEST(FrameStyle, MissingOrDamagedPartLeavesTheFrameUnloaded)
{
    FramesFolder folder;
    for (const char* style : {"incomplete", "damaged", "no-such-style"})
    {
        CFrameStyle frame;
        frame.Load(style);
        EXPECT_FALSE(frame.m_loaded) << style;
        EXPECT_TRUE(frame.m_name.empty()) << style;

        wxImage image = PaperImage(30, 20);
        frame.PaintOnImage(image, 30, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(Pixel(image, x, y), Paper) << style << " " << x << "," << y;

        wxBitmap bitmap(PaperImage(30, 20));
        {
            wxMemoryDC dc(bitmap);
            frame.Draw(dc, wxRect(0, 0, 30, 20));
        }
        EXPECT_EQ(Pixel(bitmap.ConvertToImage(), 0, 0), Paper) << style;
        EXPECT_EQ(Pixel(bitmap.ConvertToImage(), 29, 19), Paper) << style;
    }

    // Parts before the damaged one were loaded and their sizes taken.
    CFrameStyle damaged;
    damaged.Load("damaged");
    EXPECT_EQ(damaged.m_leftWidth, 3);
    EXPECT_EQ(damaged.m_rightWidth, 4);
    EXPECT_EQ(damaged.m_bottomHeight, 0);
    EXPECT_TRUE(damaged.m_bottomRight.IsOk());
    EXPECT_FALSE(damaged.m_bottomLeft.IsOk());
}

TEST(FrameStyle, FailedLoadAfterASuccessfulOneKeepsTheName)
{
    FramesFolder folder;
    CFrameStyle frame;
    frame.Load("classic");
    ASSERT_TRUE(frame.m_loaded);
    frame.Load("incomplete");
    EXPECT_FALSE(frame.m_loaded);
    EXPECT_EQ(frame.m_name, "classic");
}

TEST(FrameStyle, SecondStyleReplacesImagesSizesAndName)
{
    FramesFolder folder;
    CFrameStyle frame;
    frame.Load("classic");
    ASSERT_TRUE(frame.m_loaded);
    frame.Load("slim");
    ASSERT_TRUE(frame.m_loaded);
    EXPECT_EQ(frame.m_name, "slim");
    EXPECT_EQ(frame.m_leftWidth, 1);
    EXPECT_EQ(frame.m_topHeight, 1);
    EXPECT_EQ(frame.m_rightWidth, 1);
    EXPECT_EQ(frame.m_bottomHeight, 1);
    EXPECT_EQ(Pixel(frame.m_top.ConvertToImage(), 0, 0), wxColour(90, 90, 90));
    EXPECT_EQ(frame.m_topLeft.GetSize(), wxSize(1, 1));
}

TEST(FrameStyle, ClearKeepsTheName)
{
    FramesFolder folder;
    CFrameStyle frame;
    frame.Load("classic");
    frame.Clear();
    ExpectNotLoaded(frame);
    EXPECT_EQ(frame.m_name, "classic");
    EXPECT_FALSE(frame.m_top.IsOk());
}

TEST(FrameStyle, PaintOnImagePlacesEveryPart)
{
    FramesFolder folder;
    CFrameStyle frame;
    frame.Load("classic");
    ASSERT_TRUE(frame.m_loaded);
    // L 3, T 2, R 4, B 5 in a 30 x 20 picture.
    wxImage image = PaperImage(30, 20);
    frame.PaintOnImage(image, 30, 20);
    struct Probe
    {
        int x, y;
        wxColour colour;
    };
    const Probe probes[] = {
        {0, 0, TopLeft},       {2, 1, TopLeft},     {3, 0, Top},     {25, 1, Top},     {26, 0, TopRight},
        {29, 1, TopRight},     {0, 2, Left},        {2, 14, Left},   {26, 2, Right},   {29, 14, Right},
        {0, 15, BottomLeft},   {2, 19, BottomLeft}, {3, 15, Bottom}, {25, 19, Bottom}, {26, 15, BottomRight},
        {29, 19, BottomRight}, {3, 2, Paper},       {25, 14, Paper}, {15, 8, Paper},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Pixel(image, p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(FrameStyle, DrawStretchesThePartsIntoTheRectangle)
{
    FramesFolder folder;
    CFrameStyle frame;
    frame.Load("classic");
    ASSERT_TRUE(frame.m_loaded);
    wxBitmap bitmap(PaperImage(40, 30));
    {
        wxMemoryDC dc(bitmap);
        frame.Draw(dc, wxRect(5, 4, 30, 20));
    }
    const wxImage image = bitmap.ConvertToImage();
    // Left x 5..7, top y 4..5; right part from x 5 + 30 - 4 - 1 = 30 to 34;
    // bottom part from y 4 + 20 - 5 - 1 = 18 to 23.
    struct Probe
    {
        int x, y;
        wxColour colour;
    };
    const Probe probes[] = {
        {5, 4, TopLeft},       {7, 5, TopLeft},     {8, 4, Top},     {29, 5, Top},     {30, 4, TopRight},
        {34, 5, TopRight},     {5, 6, Left},        {7, 17, Left},   {30, 6, Right},   {34, 17, Right},
        {5, 18, BottomLeft},   {7, 23, BottomLeft}, {8, 18, Bottom}, {29, 23, Bottom}, {30, 18, BottomRight},
        {34, 23, BottomRight}, {4, 4, Paper},       {35, 10, Paper}, {10, 24, Paper},  {15, 10, Paper},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Pixel(image, p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(FrameStyle, FrameLargerThanThePictureDoesNotCrash)
{
    FramesFolder folder;
    CFrameStyle frame;
    frame.Load("classic");
    ASSERT_TRUE(frame.m_loaded);
    wxImage image = PaperImage(4, 4);
    frame.PaintOnImage(image, 4, 4);
    EXPECT_EQ(image.GetSize(), wxSize(4, 4));
    wxBitmap bitmap(PaperImage(10, 10));
    wxMemoryDC dc(bitmap);
    frame.Draw(dc, wxRect(0, 0, 3, 3));
    frame.Draw(dc, wxRect(0, 0, 0, 0));
}
