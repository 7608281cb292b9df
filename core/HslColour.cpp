#include "core/HslColour.h"

#include <algorithm>

wxColour ColourToHslBytes(const wxColour& colour)
{
    const int r = colour.Red();
    const int g = colour.Green();
    const int b = colour.Blue();
    const int maximum = std::max(r, std::max(g, b));
    const int minimum = std::min(r, std::min(g, b));

    const int l = ((maximum + minimum) * 255 + 255) / 510;
    if (maximum == minimum)
        return wxColour(170, 0, static_cast<unsigned char>(l), 255);

    const int d = maximum - minimum;
    const int sum = maximum + minimum;
    int s;
    if (l <= 127)
        s = (d * 255 + sum / 2) / sum;
    else
        s = (d * 255 + (510 - sum) / 2) / (510 - sum);

    const int rd = ((maximum - r) * 42 + d / 2) / d;
    const int gd = ((maximum - g) * 42 + d / 2) / d;
    const int bd = ((maximum - b) * 42 + d / 2) / d;
    int h;
    if (r == maximum)
        h = bd - gd;
    else if (g == maximum)
        h = rd - bd + 85;
    else
        h = gd - rd + 170;

    return wxColour(static_cast<unsigned char>(h & 0xFF), static_cast<unsigned char>(s), static_cast<unsigned char>(l),
                    255);
}

namespace
{

float HueValue(float m1, float m2, float t)
{
    if (t > 360.0f)
        t -= 360.0f;
    else if (t < 0.0f)
        t += 360.0f;
    if (t < 60.0f)
        return m1 + (m2 - m1) * t / 60.0f;
    if (t < 180.0f)
        return m2;
    if (t < 240.0f)
        return m1 + (m2 - m1) * (240.0f - t) / 60.0f;
    return m1;
}

unsigned char ToChannel(float value)
{
    const int channel = static_cast<int>(value * 255.0f);
    return static_cast<unsigned char>(std::min(255, std::max(0, channel)));
}

} // namespace

wxColour HslBytesToColour(const wxColour& hsl)
{
    const float s = hsl.Green() / 255.0f;
    const float l = hsl.Blue() / 255.0f;
    if (s == 0.0f)
    {
        const unsigned char grey = ToChannel(l);
        return wxColour(grey, grey, grey, 255);
    }
    const float m2 = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float m1 = 2.0f * l - m2;
    const float h = hsl.Red() * 360.0f / 255.0f;
    return wxColour(ToChannel(HueValue(m1, m2, h + 120.0f)), ToChannel(HueValue(m1, m2, h)),
                    ToChannel(HueValue(m1, m2, h - 120.0f)), 255);
}
