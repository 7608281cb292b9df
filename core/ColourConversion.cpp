#include "core/ColourConversion.h"

#include "core/AppContext.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <algorithm>

namespace
{

double HueChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (6 * t < 1)
        return p + (q - p) * 6 * t;
    if (2 * t < 1)
        return q;
    if (3 * t < 2)
        return p + (q - p) * (2.0 / 3.0 - t) * 6;
    return p;
}

unsigned char ToByte(double value)
{
    return static_cast<unsigned char>(std::clamp(value, 0.0, 255.0));
}

} // namespace

HslValue RgbToHsl(const wxColour& colour)
{
    const double r = colour.Red() / 255.0, g = colour.Green() / 255.0, b = colour.Blue() / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    HslValue hsl;
    hsl.lightness = (max + min) / 2;
    if (max == min)
        return hsl;
    const double d = max - min;
    hsl.saturation = hsl.lightness < 0.5 ? d / (max + min) : d / (2 - max - min);
    double h;
    if (max == r)
        h = (g - b) / d;
    else if (max == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    h /= 6;
    if (h < 0)
        h += 1;
    hsl.hue = h;
    return hsl;
}

wxColour HslToRgb(double hue, double lightness, double saturation)
{
    double r = lightness, g = lightness, b = lightness;
    if (saturation != 0)
    {
        const double q =
            lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
        const double p = 2 * lightness - q;
        r = HueChannel(p, q, hue + 1.0 / 3.0);
        g = HueChannel(p, q, hue);
        b = HueChannel(p, q, hue - 1.0 / 3.0);
    }
    return wxColour(ToByte(r * 255), ToByte(g * 255), ToByte(b * 255), 255);
}

wxColour InvertLightness(const wxColour& colour)
{
    const HslValue hsl = RgbToHsl(colour);
    return HslToRgb(hsl.hue, std::clamp(1 - hsl.lightness, 0.0, 1.0), hsl.saturation);
}

wxColour ScaleLightness(wxColour& colour, bool keepSaturation, double amount)
{
    const double factor = std::max(0.0, 1 - amount);
    const HslValue hsl = RgbToHsl(colour);
    const double lightness = std::min(1.0, hsl.lightness * factor);
    const double saturation = keepSaturation ? hsl.saturation : std::min(1.0, hsl.saturation * factor);
    colour = HslToRgb(hsl.hue, lightness, saturation);
    return colour;
}

wxImage RecolourImage(wxImage& image, bool dark, bool invertLuminance)
{
    if (!image.IsOk())
        return image;
    if (!image.HasAlpha())
        image.InitAlpha();
    if (!dark)
        return image.ConvertToGreyscale(0.299, 0.587, 0.114);
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const size_t count = size_t(image.GetWidth()) * size_t(image.GetHeight());
    if (invertLuminance)
    {
        for (size_t i = 0; i < count; ++i)
        {
            const int a = alpha[i];
            if (a == 0)
                continue;
            unsigned char* pixel = rgb + 3 * i;
            if (pixel[0] >= 241 && pixel[1] >= 241 && pixel[2] >= 241)
            {
                alpha[i] = 0;
                continue;
            }
            wxColour colour(pixel[0], pixel[1], pixel[2]);
            if (pixel[0] == pixel[1] && pixel[1] == pixel[2])
                ScaleLightness(colour, true, 0.4);
            const double unmultiply = a == 255 ? 1.0 : 255.0 / a;
            colour = InvertLightness(wxColour(ToByte(colour.Red() * unmultiply), ToByte(colour.Green() * unmultiply),
                                              ToByte(colour.Blue() * unmultiply)));
            const double multiply = a / 255.0;
            pixel[0] = ToByte(colour.Red() * multiply);
            pixel[1] = ToByte(colour.Green() * multiply);
            pixel[2] = ToByte(colour.Blue() * multiply);
        }
        return image;
    }
    wxImage silhouette = image.ConvertToGreyscale(0.299, 0.587, 0.114);
    unsigned char* outRgb = silhouette.GetData();
    unsigned char* outAlpha = silhouette.GetAlpha();
    for (size_t i = 0; i < count; ++i)
    {
        const unsigned char* pixel = rgb + 3 * i;
        const double lightness = RgbToHsl(wxColour(pixel[0], pixel[1], pixel[2])).lightness;
        const unsigned char v = lightness >= 0.87 ? 0 : alpha[i];
        outAlpha[i] = v;
        outRgb[3 * i] = outRgb[3 * i + 1] = outRgb[3 * i + 2] = v;
    }
    return silhouette;
}

wxImage RecolourImage(wxImage& image, bool dark)
{
    return RecolourImage(image, dark, CAppContext::Get().GetInvertLuminance());
}

void AdaptBitmapToTheme(wxBitmap& bitmap, bool dark)
{
    if (!bitmap.IsOk())
        return;
    wxImage image = bitmap.ConvertToImage();
    bitmap = wxBitmap(RecolourImage(image, dark));
}
