// Hue, saturation and lightness on the byte scale.
#include "core/HslColour.h"

#include <gtest/gtest.h>

TEST(HslColour, ColourToHslBytes)
{
    const struct
    {
        wxColour colour;
        wxColour hsl;
    } cases[] = {
        {{0, 0, 0}, {170, 0, 0}},
        {{255, 255, 255}, {170, 0, 255}},
        {{255, 0, 0}, {0, 255, 128}},
        {{0, 255, 0}, {85, 255, 128}},
        {{0, 0, 255}, {170, 255, 128}},
        {{255, 0, 10}, {254, 255, 128}},
        {{128, 128, 128, 7}, {170, 0, 128}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourToHslBytes(c.colour), c.hsl) << c.colour.GetAsString(wxC2S_CSS_SYNTAX);
}

TEST(HslColour, HslBytesToColour)
{
    EXPECT_EQ(HslBytesToColour(wxColour(170, 0, 255)), wxColour(255, 255, 255));
    EXPECT_EQ(HslBytesToColour(wxColour(12, 0, 100)), wxColour(100, 100, 100));
    EXPECT_EQ(HslBytesToColour(wxColour(0, 255, 127)), wxColour(254, 0, 0));
}
