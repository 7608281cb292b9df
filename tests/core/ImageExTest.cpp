#include "core/ImageEx.h"

#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{
wxString WritePng(const ScratchFolder& folder, const wxString& name, int width, int height)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 10), static_cast<unsigned char>(y * 10), 7);
    const wxString path = folder.File(name);
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}
} // namespace

TEST(ImageExTest, LoadFileWithAndWithoutAlpha)
{
    ScratchFolder folder;
    const wxString path = WritePng(folder, "a.png", 6, 4);
    CImageEx image;
    EXPECT_FALSE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 0);

    ASSERT_TRUE(image.LoadFile(path, wxBITMAP_TYPE_ANY, 255));
    EXPECT_EQ(image.GetWidth(), 6);
    EXPECT_EQ(image.GetHeight(), 4);
    EXPECT_FALSE(image.GetImage().HasAlpha());

    ASSERT_TRUE(image.LoadFile(path, wxBITMAP_TYPE_ANY, 100));
    ASSERT_TRUE(image.GetImage().HasAlpha());
    EXPECT_EQ(image.GetImage().GetAlpha(5, 3), 100);
    EXPECT_EQ(image.GetImage().GetAlpha(0, 0), 100);
}

TEST(ImageExTest, FailedLoadIsQuietAndLeavesNoImage)
{
    ScratchFolder folder;
    CImageEx image;
    ASSERT_TRUE(image.LoadFile(WritePng(folder, "a.png", 2, 2)));
    const wxString broken = folder.Write("broken.png", "not a png at all");
    LogCapture log;
    EXPECT_FALSE(image.LoadFile(broken));
    EXPECT_FALSE(image.LoadFile(folder.File("missing.png")));
    EXPECT_FALSE(image.IsOk());
    EXPECT_TRUE(log.Messages().empty()) << log.Last();
}

TEST(ImageExTest, SaveFileWritesTheFormat)
{
    ScratchFolder folder;
    CImageEx image;
    EXPECT_FALSE(image.SaveFile(folder.File("empty.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(image.LoadFile(WritePng(folder, "a.png", 8, 8)));
    const wxString jpeg = folder.File("out.bin");
    ASSERT_TRUE(image.SaveFile(jpeg, wxBITMAP_TYPE_JPEG));
    wxImage back;
    EXPECT_TRUE(back.LoadFile(jpeg, wxBITMAP_TYPE_JPEG));
    EXPECT_EQ(back.GetWidth(), 8);
}

TEST(ImageExTest, CropKeepsTheRectangle)
{
    ScratchFolder folder;
    CImageEx image;
    EXPECT_FALSE(image.Crop(0, 0, 1, 1));
    ASSERT_TRUE(image.LoadFile(WritePng(folder, "a.png", 10, 10)));
    ASSERT_TRUE(image.Crop(2, 3, 7, 9));
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetHeight(), 6);
    EXPECT_EQ(image.GetImage().GetRed(0, 0), 20);
    EXPECT_EQ(image.GetImage().GetGreen(0, 0), 30);

    // Beyond the picture: the new area takes the mask colour.
    ASSERT_TRUE(image.Crop(-2, 0, 5, 6));
    EXPECT_EQ(image.GetWidth(), 7);
    EXPECT_TRUE(image.GetImage().HasMask());
    EXPECT_TRUE(image.GetImage().IsTransparent(0, 0));
    EXPECT_EQ(image.GetImage().GetRed(2, 0), 20);

    // An empty rectangle leaves nothing.
    EXPECT_TRUE(image.Crop(3, 3, 3, 5));
    EXPECT_FALSE(image.IsOk());
}

TEST(ImageExTest, CopyFromIsDeep)
{
    ScratchFolder folder;
    CImageEx source, copy;
    ASSERT_TRUE(source.LoadFile(WritePng(folder, "a.png", 3, 3)));
    copy.CopyFrom(source);
    source.GetImage().SetRGB(0, 0, 200, 200, 200);
    EXPECT_EQ(copy.GetImage().GetRed(0, 0), 0);

    CImageEx empty;
    copy.CopyFrom(empty); // an invalid source changes nothing
    EXPECT_TRUE(copy.IsOk());
    EXPECT_TRUE(copy.Destroy());
    EXPECT_FALSE(copy.IsOk());
}
