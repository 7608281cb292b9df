// Colour conversion to and from hue, saturation and lightness, and the
// recolouring of tool pictures for the light and dark appearance.
#include "core/ColourConversion.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/image.h>

#include <cmath>

namespace
{
// A one-pixel picture with alpha.
wxImage Pixel(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    wxImage image(1, 1);
    image.InitAlpha();
    image.SetRGB(0, 0, r, g, b);
    image.SetAlpha(0, 0, a);
    return image;
}

struct Rgba
{
    int r, g, b, a;
};

Rgba At(const wxImage& image)
{
    return {image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0), image.GetAlpha(0, 0)};
}
} // namespace

TEST(ColourConversion, rgb_to_hsl)
{
    const struct
    {
        wxColour colour;
        double h, s, l;
    } cases[] = {
        {wxColour(255, 0, 0), 0, 1, 0.5},
        {wxColour(0, 255, 0), 1.0 / 3, 1, 0.5},
        {wxColour(0, 0, 255), 2.0 / 3, 1, 0.5},
        {wxColour(255, 0, 255), 5.0 / 6, 1, 0.5}, // a negative hue wraps
        {wxColour(128, 128, 128), 0, 0, 128 / 255.0},
        {wxColour(255, 128, 128), 0, 1, (255 + 128) / 510.0},
        {wxColour(0, 0, 0), 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        const HslValue hsl = RgbToHsl(c.colour);
        EXPECT_NEAR(hsl.hue, c.h, 1e-9) << c.colour.GetAsString().utf8_string();
        EXPECT_NEAR(hsl.saturation, c.s, 1e-9) << c.colour.GetAsString().utf8_string();
        EXPECT_NEAR(hsl.lightness, c.l, 1e-9) << c.colour.GetAsString().utf8_string();
    }
}

TEST(ColourConversion, hsl_to_rgb_truncates)
{
    // Lightness before saturation; channels truncated, so a 0.5 grey is 127.
    EXPECT_EQ(HslToRgb(0.3, 0.5, 0), wxColour(127, 127, 127));
    EXPECT_EQ(HslToRgb(0, 0.5, 1), wxColour(255, 0, 0));
    EXPECT_EQ(HslToRgb(2.0 / 3, 0.5, 1), wxColour(0, 0, 255));
    EXPECT_EQ(HslToRgb(0.5, 0.75, 0.5).Alpha(), 255);
    // A round trip keeps a colour within truncation.
    const wxColour colour(30, 140, 200);
    const HslValue hsl = RgbToHsl(colour);
    const wxColour back = HslToRgb(hsl.hue, hsl.lightness, hsl.saturation);
    EXPECT_LE(std::abs(back.Red() - colour.Red()), 1);
    EXPECT_LE(std::abs(back.Green() - colour.Green()), 1);
    EXPECT_LE(std::abs(back.Blue() - colour.Blue()), 1);
}

TEST(ColourConversion, lightness_inversion_and_scaling)
{
    EXPECT_EQ(InvertLightness(wxColour(0, 0, 0)), wxColour(255, 255, 255));
    EXPECT_EQ(InvertLightness(wxColour(255, 255, 255)), wxColour(0, 0, 0));

    wxColour grey(200, 200, 200);
    const wxColour scaled = ScaleLightness(grey, true, 0.5);
    EXPECT_EQ(scaled, grey);
    EXPECT_EQ(grey, wxColour(100, 100, 100));

    wxColour red(255, 0, 0);
    ScaleLightness(red, false, 0.5); // saturation halves too
    EXPECT_NEAR(RgbToHsl(red).saturation, 0.5, 0.01);
    wxColour any(10, 200, 30);
    EXPECT_EQ(ScaleLightness(any, false, 2), wxColour(0, 0, 0)); // factor never below 0
}

TEST(ColourConversion, dark_pictures_with_inverted_lightness)
{
    const struct
    {
        Rgba in;
        Rgba out;
    } cases[] = {
        {{0, 0, 0, 255}, {255, 255, 255, 255}},
        // mid-grey darkens to lightness 0.3, then inverts to about 0.7
        {{128, 128, 128, 255}, {179, 179, 179, 255}},
        {{245, 250, 241, 10}, {245, 250, 241, 0}}, // near-white vanishes
        {{12, 34, 56, 0}, {12, 34, 56, 0}},        // invisible pixels stay
        // half-transparent black: unpremultiplied to black, inverted, scaled
        // back by the alpha
        {{0, 0, 0, 128}, {128, 128, 128, 128}},
    };
    for (const auto& c : cases)
    {
        wxImage image = Pixel(c.in.r, c.in.g, c.in.b, c.in.a);
        const Rgba out = At(RecolourImage(image, true, true));
        EXPECT_EQ(out.r, c.out.r) << c.in.r << "," << c.in.g << "," << c.in.b << "," << c.in.a;
        EXPECT_EQ(out.g, c.out.g) << c.in.r;
        EXPECT_EQ(out.b, c.out.b) << c.in.r;
        EXPECT_EQ(out.a, c.out.a) << c.in.r;
    }
    // Not every channel is near-white: the pixel stays visible.
    wxImage cyan = Pixel(240, 255, 255, 255);
    EXPECT_EQ(At(RecolourImage(cyan, true, true)).a, 255);
}

TEST(ColourConversion, dark_silhouettes_and_light_greys)
{
    const struct
    {
        Rgba in;
        Rgba out;
    } cases[] = {
        {{20, 40, 60, 255}, {255, 255, 255, 255}},
        {{20, 40, 60, 128}, {128, 128, 128, 128}},
        {{230, 230, 230, 255}, {0, 0, 0, 0}}, // lightness 0.9: vanishes
    };
    for (const auto& c : cases)
    {
        wxImage image = Pixel(c.in.r, c.in.g, c.in.b, c.in.a);
        const Rgba out = At(RecolourImage(image, true, false));
        EXPECT_EQ(out.r, c.out.r) << c.in.a;
        EXPECT_EQ(out.a, c.out.a) << c.in.a;
        EXPECT_EQ(out.g, out.r);
        EXPECT_EQ(out.b, out.r);
    }

    wxImage light = Pixel(255, 0, 0, 200);
    const Rgba grey = At(RecolourImage(light, false, true));
    EXPECT_EQ(grey.r, int(0.299 * 255));
    EXPECT_EQ(grey.g, grey.r);
    EXPECT_EQ(grey.a, 200);
    // The light conversion leaves its source alone.
    EXPECT_EQ(At(light).r, 255);

    wxBitmap bitmap(Pixel(0, 0, 0, 255));
    AdaptBitmapToTheme(bitmap, false);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetWidth(), 1);
}
