#include "objects/ShadowPainter.h"

#include "core/AppContext.h"
#include "core/DrawingHelpers.h"
#include "core/Geometry.h"
#include "core/records/GradientColor.h"
#include "objects/shapes/GradientBrush.h"

#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
// Full coverage in the mask: 255 alpha steps of 256 units.
constexpr uint64_t kFullCoverage = 65280;

bool IsOuter(int type)
{
    return type != 1;
}

wxImage TransparentImage(int width, int height)
{
    wxImage image(width, height);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), size_t(width) * size_t(height), 0);
    return image;
}

// Draws the shadow's shape in the shadow colour: outer shadows a filled box
// grown by the spread, inset shadows a frame of width m around the box.
void DrawShadowShape(wxImage& image, const ShadowValues& v, int width, int height, double m, int s)
{
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    if (!gc)
        return;
    const wxColour colour = v.colour.IsOk() ? v.colour : wxColour(0, 0, 0);
    wxGraphicsPath path = gc->CreatePath();
    if (IsOuter(v.type))
    {
        const double at = s + m - v.spread;
        const double w = std::max(0, width + 2 * v.spread);
        const double h = std::max(0, height + 2 * v.spread);
        if (v.radius == 0)
            path.AddRectangle(at, at, w, h);
        else
        {
            const double r = std::min({std::max(0.0, double(v.radius + v.spread)), w / 2, h / 2});
            path.AddRoundedRectangle(at, at, w, h, r);
        }
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(colour));
        gc->FillPath(path);
    }
    else
    {
        const double at = m / 2 + v.spread;
        path.AddRectangle(at, at, std::max(0.0, width + m - 2 * v.spread), std::max(0.0, height + m - 2 * v.spread));
        wxPen pen(colour, static_cast<int>(m));
        pen.SetJoin(wxJOIN_MITER);
        gc->SetPen(pen);
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->StrokePath(path);
    }
}

// The gradient that colours a gradient shadow, over the whole picture.
wxImage GradientImage(const ShadowValues& v, int width, int height)
{
    wxImage image(width, height);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), size_t(width) * size_t(height), 255);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    if (!gc)
        return image;
    int style = v.gradientStyle;
    if (style == 20 || style == 21 || style == 22 || style == 33 || style == 34)
        style = 0;
    wxColour first = v.colour, second = v.gradientColour;
    const CGradientColor* gradient = nullptr;
    if (v.type == 3)
    {
        gradient = CAppContext::Get().FindGradient(v.gradientName);
        if (gradient && gradient->GetCount() > 0)
        {
            first = gradient->m_colors.front();
            second = gradient->m_colors.back();
        }
        else
            gradient = nullptr;
    }
    const wxRect rect(0, 0, width, height);
    wxGraphicsPath path = gc->CreatePath();
    path.AddRectangle(0, 0, width, height);
    gc->SetPen(*wxTRANSPARENT_PEN);
    delete CreateGradientBrush(gc.get(), first, second, style, gradient, rect, path, 0);
    gc.reset();
    return image;
}
} // namespace

bool IsEmptyShadow(const ShadowValues& values)
{
    return values.blur == 0 && values.x == 0 && values.y == 0 && values.spread == 0;
}

int GetEffectiveShadowBlur(const ShadowValues& values)
{
    if ((values.type == 2 || values.type == 3) && values.blur == 0)
        return 1;
    return values.blur;
}

wxSize GetBlurredShadowSize(const ShadowValues& values, int width, int height)
{
    const double m = 1.5 * GetEffectiveShadowBlur(values);
    const int s = std::max(values.spread, 0);
    return wxSize(static_cast<int>(Round(2 * m + width + 2 * s)), static_cast<int>(Round(2 * m + height + 2 * s)));
}

wxPoint GetBlurredShadowInset(const ShadowValues& values, int width, int height)
{
    const double m = 1.5 * GetEffectiveShadowBlur(values);
    int pad = static_cast<int>(m);
    if (IsOuter(values.type))
        pad += std::max(values.spread, 0);
    const wxSize size = GetBlurredShadowSize(values, width, height);
    const int dx = 2 * pad > width ? (size.x - width) / 2 : pad;
    const int dy = 2 * pad > height ? (size.y - height) / 2 : pad;
    return wxPoint(dx, dy);
}

wxBitmap BuildBlurredShadow(const ShadowValues& values, int width, int height)
{
    const int blur = GetEffectiveShadowBlur(values);
    if (blur <= 0 || width <= 0 || height <= 0)
        return wxBitmap();
    const double m = 1.5 * blur;
    const int s = std::max(values.spread, 0);
    const wxSize size = GetBlurredShadowSize(values, width, height);
    const int bw = size.x, bh = size.y;
    if (bw <= 0 || bh <= 0)
        return wxBitmap();

    wxImage shape = TransparentImage(bw, bh);
    DrawShadowShape(shape, values, width, height, m, s);

    // Coverage: the shadow alpha in 1/256 steps wherever the shape lies.
    const int shadowAlpha = values.colour.IsOk() ? values.colour.Alpha() : 255;
    const uint64_t coverage = static_cast<uint64_t>(Round(shadowAlpha / 255.0 * double(kFullCoverage)));
    const size_t count = size_t(bw) * size_t(bh);
    std::vector<uint64_t> mask(count);
    const unsigned char* shapeAlpha = shape.GetAlpha();
    for (size_t i = 0; i < count; ++i)
        mask[i] = shapeAlpha[i] != 0 ? coverage : 0;
    BoxBlur(mask.data(), bw, bh, blur);

    wxImage result = TransparentImage(bw, bh);
    if (values.type == 2 || values.type == 3)
    {
        const wxImage gradient = GradientImage(values, bw, bh);
        const unsigned char* rgb = gradient.GetData();
        const unsigned char* alpha = gradient.HasAlpha() ? gradient.GetAlpha() : nullptr;
        unsigned char* out = result.GetData();
        unsigned char* outAlpha = result.GetAlpha();
        for (size_t i = 0; i < count; ++i)
        {
            const uint64_t level = std::min(mask[i], kFullCoverage) / 256;
            out[3 * i] = rgb[3 * i];
            out[3 * i + 1] = rgb[3 * i + 1];
            out[3 * i + 2] = rgb[3 * i + 2];
            outAlpha[i] = static_cast<unsigned char>(alpha ? level * alpha[i] / 255 : level);
        }
    }
    else
        BlurBufferToShadowImage(result, mask.data(), values.colour.IsOk() ? values.colour : wxColour(0, 0, 0));
    return wxBitmap(result, 32);
}

int GetShadowReach(const ShadowValues& values)
{
    if (values.blur == 0 && values.x == 0 && values.y == 0 && values.spread <= 0)
        return 0;
    // A negative blur grows a sharp shadow by its amount; counting it at 1.5
    // times would give a negative reach and leave the grown edge unpainted.
    const int blurReach = values.blur < 0 ? -values.blur : static_cast<int>(Round(values.blur * 1.5));
    return std::max(values.spread, 0) + std::max(values.x, values.y) + blurReach;
}
