#include "core/DarkAppearance.h"

#include "core/HslColour.h"

#include <wx/settings.h>

#include <algorithm>

namespace
{
double Luminance(const wxColour& colour)
{
    return (0.299 * colour.Red() + 0.587 * colour.Green() + 0.114 * colour.Blue()) / 255.0;
}

// Lightness of HSL on 0..1: the mean of the largest and smallest channel.
double Lightness(unsigned char r, unsigned char g, unsigned char b)
{
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    return (high + low) / 510.0;
}
} // namespace

bool IsDarkMode()
{
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    return Luminance(text) - Luminance(window) > 0.2;
}

wxImage MakeDarkToolImage(const wxImage& source, bool invertLuminance)
{
    wxImage image = source.Copy();
    if (!image.IsOk())
        return image;
    if (!image.HasAlpha())
        image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const long count = static_cast<long>(image.GetWidth()) * image.GetHeight();
    for (long i = 0; i < count; ++i)
    {
        unsigned char* pixel = rgb + 3 * i;
        if (invertLuminance)
        {
            if (alpha[i] == 0 || (pixel[0] >= 241 && pixel[1] >= 241 && pixel[2] >= 241))
                continue;
            wxColour hsl = ColourToHslBytes(wxColour(pixel[0], pixel[1], pixel[2]));
            hsl.Set(hsl.Red(), hsl.Green(), static_cast<unsigned char>(255 - hsl.Blue()));
            const wxColour inverted = HslBytesToColour(hsl);
            pixel[0] = inverted.Red();
            pixel[1] = inverted.Green();
            pixel[2] = inverted.Blue();
        }
        else
        {
            if (Lightness(pixel[0], pixel[1], pixel[2]) >= 0.87)
                alpha[i] = 0;
            pixel[0] = pixel[1] = pixel[2] = 255;
        }
    }
    return image;
}
