#include "core/GradientTypes.h"
#include "core/InplaceEditEvent.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/propgrid/property.h>

namespace
{

// Pattern pixels of a tile: '0' where the pixel has the pattern colour.
std::vector<std::string> Rows(const wxBitmap& bitmap, const wxColour& pattern)
{
    const wxImage image = bitmap.ConvertToImage();
    std::vector<std::string> rows;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        std::string row;
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const bool isPattern = image.GetRed(x, y) == pattern.Red() && image.GetGreen(x, y) == pattern.Green() &&
                                   image.GetBlue(x, y) == pattern.Blue();
            row += isPattern ? '0' : '1';
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(GradientTypes, FillChoicesAppendsAllTypesByPosition)
{
    wxPGChoices choices;
    choices.Add("kept");
    FillGradientTypeChoices(choices);
    ASSERT_EQ(choices.GetCount(), 35u);
    EXPECT_EQ(choices.GetLabel(0), "kept");
    EXPECT_EQ(choices.GetLabel(1), "linear up");
    EXPECT_EQ(choices.GetLabel(34), "shiny glass");
    EXPECT_EQ(choices.GetValue(34), 34);

    wxPGChoices fresh;
    FillGradientTypeChoices(fresh);
    ASSERT_EQ(fresh.GetCount(), 34u);
    for (unsigned i = 0; i < fresh.GetCount(); ++i)
        EXPECT_EQ(fresh.GetValue(i), static_cast<int>(i));
    EXPECT_EQ(fresh.GetLabel(13), "ellipse to center");
    EXPECT_EQ(fresh.GetLabel(33), "shiny glass");
}

TEST(GradientTypes, HatchPatternNames)
{
    ASSERT_EQ(HatchPatternNames.size(), 48u);
    EXPECT_EQ(HatchPatternNames[0], "5%");
    EXPECT_EQ(HatchPatternNames[12], "Light downward diagonal");
    EXPECT_EQ(HatchPatternNames[47], "Solid diamond");
    EXPECT_NE(wxEVT_TEXT_EDITOR_CLOSE, wxEVT_NULL);
}

TEST(GradientTypes, EveryTileIsEightByEightInTwoColours)
{
    const wxColour red(255, 0, 0), white(255, 255, 255);
    for (unsigned index = 0; index < kHatchPatternCount; ++index)
    {
        wxBitmap bitmap;
        GetPatternBitmap(bitmap, index, white, red);
        ASSERT_TRUE(bitmap.IsOk()) << index;
        EXPECT_EQ(bitmap.GetWidth(), 8) << index;
        EXPECT_EQ(bitmap.GetHeight(), 8) << index;
        const wxImage image = bitmap.ConvertToImage();
        int patternPixels = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
            {
                const bool isRed = image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0;
                const bool isWhite = image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255;
                EXPECT_TRUE(isRed || isWhite) << index;
                patternPixels += isRed;
            }
        // No tile is blank or solid: each shows two colours.
        EXPECT_GT(patternPixels, 0) << index;
        EXPECT_LT(patternPixels, 64) << index;
    }
}

TEST(GradientTypes, TelltaleTiles)
{
    const wxColour red(255, 0, 0), white(255, 255, 255);
    const struct
    {
        unsigned index;
        std::vector<std::string> rows;
    } cases[] = {
        {0, {"01111111", "11111111", "11111111", "11111111", "11110111", "11111111", "11111111", "11111111"}},
        {12, {"01110111", "10111011", "11011101", "11101110", "01110111", "10111011", "11011101", "11101110"}},
        {20, std::vector<std::string>(8, "01010101")},
        {47, {"11111111", "11110111", "11100011", "11000001", "10000000", "11000001", "11100011", "11110111"}},
    };
    for (const auto& c : cases)
    {
        wxBitmap bitmap;
        GetPatternBitmap(bitmap, c.index, white, red);
        EXPECT_EQ(Rows(bitmap, red), c.rows) << c.index;
    }
}

TEST(GradientTypes, PercentPatternsGrowDenser)
{
    const wxColour black(0, 0, 0), white(255, 255, 255);
    int previous = 0;
    for (unsigned index = 0; index < 12; ++index)
    {
        wxBitmap bitmap;
        GetPatternBitmap(bitmap, index, white, black);
        int count = 0;
        for (const std::string& row : Rows(bitmap, black))
            count += static_cast<int>(std::count(row.begin(), row.end(), '0'));
        EXPECT_GT(count, previous) << HatchPatternNames[index];
        previous = count;
    }
    EXPECT_EQ(previous, 62); // "90%"
}

TEST(GradientTypes, SameColoursGiveUniformTile)
{
    for (const wxColour& colour : {wxColour(0, 0, 0), wxColour(255, 255, 255)})
    {
        wxBitmap bitmap;
        GetPatternBitmap(bitmap, 45, colour, colour);
        const wxImage image = bitmap.ConvertToImage();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)), colour);
    }
}

TEST(GradientTypes, IndexAboveRangeRecoloursGivenBitmap)
{
    wxImage source(2, 1);
    source.SetRGB(0, 0, 0, 0, 0);
    source.SetRGB(1, 0, 10, 20, 30);
    wxBitmap bitmap(source);
    GetPatternBitmap(bitmap, 48, wxColour(0, 0, 255), wxColour(0, 255, 0));
    const wxImage result = bitmap.ConvertToImage();
    ASSERT_EQ(result.GetWidth(), 2);
    EXPECT_EQ(wxColour(result.GetRed(0, 0), result.GetGreen(0, 0), result.GetBlue(0, 0)), wxColour(0, 255, 0));
    EXPECT_EQ(wxColour(result.GetRed(1, 0), result.GetGreen(1, 0), result.GetBlue(1, 0)), wxColour(0, 0, 255));

    wxBitmap empty;
    GetPatternBitmap(empty, 100, *wxWHITE, *wxBLACK);
    EXPECT_FALSE(empty.IsOk());
}
