#include "core/records/CssFilterColor.h"

#include <algorithm>
#include <cmath>

namespace
{
double Channel(double value)
{
    if (!(value > 0.0)) // negative or not-a-number
        return 0.0;
    if (value >= 255.0)
        return 255.0;
    return std::trunc(value);
}
} // namespace

CssFilterColor::CssFilterColor(double red, double green, double blue)
    : r(Channel(red)), g(Channel(green)), b(Channel(blue)), h(0.0), s(0.0), l(0.0)
{
    ToHsl(r, g, b, h, s, l);
}

void CssFilterColor::ToHsl(double red, double green, double blue, double& hue, double& saturation, double& lightness)
{
    const double rr = red / 255.0;
    const double gg = green / 255.0;
    const double bb = blue / 255.0;
    const double max = std::max(rr, std::max(gg, bb));
    const double min = std::min(rr, std::min(gg, bb));
    double hh = 0.0;
    double ss = 0.0;
    const double ll = (max + min) / 2.0;
    if (max != min)
    {
        const double d = max - min;
        ss = ll > 0.5 ? d / (2.0 - max - min) : d / (max + min);
        if (max == rr)
            hh = (gg - bb) / d + (gg < bb ? 6.0 : 0.0);
        else if (max == gg)
            hh = (bb - rr) / d + 2.0;
        else
            hh = (rr - gg) / d + 4.0;
        hh /= 6.0;
    }
    hue = hh * 100.0;
    saturation = ss * 100.0;
    lightness = ll * 100.0;
}
