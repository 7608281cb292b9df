// A target colour of the colour-to-filter solver: red, green and blue on the
// 0..255 scale and hue, saturation and lightness on a 0..100 scale.
#pragma once

class CssFilterColor
{
public:
    // Each channel is truncated to an integer and clamped to 0..255
    // (255.7 gives 255, 300 gives 255, -4 gives 0; not-a-number gives 0).
    CssFilterColor(double red, double green, double blue);

    // Hue, saturation and lightness (each 0..100) of channels on the 0..255
    // scale. Grey has hue and saturation 0.
    static void ToHsl(double red, double green, double blue, double& hue, double& saturation, double& lightness);

    double r;
    double g;
    double b;
    double h;
    double s;
    double l;
};
