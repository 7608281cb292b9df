#include "core/CssColorNames.h"

#include <gtest/gtest.h>

TEST(CssColorNamesTest, KeywordsGiveTheirCssColours)
{
    struct Case
    {
        const char* name;
        wxColour colour;
    };
    const Case cases[] = {
        {"white", wxColour(255, 255, 255)},
        {"WHITE", wxColour(255, 255, 255)},
        {"  Navy\t", wxColour(0, 0, 128)},
        {"green", wxColour(0, 128, 0)}, // CSS green, not the full green of other tables
        {"aliceblue", wxColour(240, 248, 255)},
        {"yellowgreen", wxColour(154, 205, 50)},
        {"lightgoldenrodyellow", wxColour(250, 250, 210)},
        {"rebeccapurple", wxColour(102, 51, 153)},
        {"grey", wxColour(128, 128, 128)},
        {"gray", wxColour(128, 128, 128)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxColour colour;
        ASSERT_TRUE(FindCssColorName(c.name, colour));
        EXPECT_EQ(colour, c.colour);
        EXPECT_EQ(colour.Alpha(), 255);
    }
}

TEST(CssColorNamesTest, OtherTextsAreNoKeywords)
{
    const char* texts[] = {"",    "transparent", "currentcolor",          "#ffffff", "whitee", "whit",
                           "zzz", "white red",   "lightgoldenrodyellowx", "blue1",   "red;"};
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        wxColour colour(1, 2, 3);
        EXPECT_FALSE(FindCssColorName(text, colour));
        EXPECT_EQ(colour, wxColour(1, 2, 3));
    }
    wxColour colour;
    EXPECT_FALSE(FindCssColorName(wxString::FromUTF8("wh\xC4\xB1te"), colour)); // dotless i
}
