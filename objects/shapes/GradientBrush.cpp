#include "objects/shapes/GradientBrush.h"

#include "core/CssWriters.h"
#include "core/records/GradientColor.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// Unset colours paint as nothing.
wxColour Usable(const wxColour& colour)
{
    return colour.IsOk() ? colour : wxColour(0, 0, 0, 0);
}

wxColour WithAlpha(const wxColour& colour, int alpha)
{
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), static_cast<unsigned char>(alpha));
}

const wxColour kWhite(255, 255, 255);

// Adds a stop; the toolkit keeps the list ordered by position.
void AddStop(wxGraphicsGradientStops& stops, const wxColour& colour, double position)
{
    stops.Add(colour, static_cast<float>(std::clamp(position, 0.0, 1.0)));
}

// The stops of a two-colour gradient, or of the definition when one is given.
wxGraphicsGradientStops MakeStops(const wxColour& a, const wxColour& b, const CGradientColor* definition, bool reversed)
{
    wxGraphicsGradientStops stops(a, b);
    if (definition)
        BuildGradientStops(stops, *definition, reversed, a.Alpha());
    return stops;
}

wxGraphicsBrush* Fill(wxGraphicsContext* gc, const wxGraphicsBrush& brush, const wxGraphicsPath& path)
{
    gc->SetBrush(brush);
    gc->FillPath(path, wxWINDING_RULE);
    return new wxGraphicsBrush(brush);
}

void FillSolid(wxGraphicsContext* gc, const wxColour& colour, const wxGraphicsPath& path)
{
    gc->SetBrush(gc->CreateBrush(wxBrush(colour)));
    gc->FillPath(path, wxWINDING_RULE);
}

// One half of the half styles, clipped to its rectangle.
void FillHalf(wxGraphicsContext* gc, const wxGraphicsPath& path, double x1, double y1, double x2, double y2,
              const wxGraphicsGradientStops& stops, const wxRect& clip)
{
    gc->PushState();
    gc->SetBrush(gc->CreateLinearGradientBrush(x1, y1, x2, y2, stops));
    gc->Clip(clip.x, clip.y, clip.width, clip.height);
    gc->FillPath(path, wxWINDING_RULE);
    gc->PopState();
}

// The circle of the circular styles: its radius is half the rectangle's
// diagonal, its centre the rectangle's centre (computed as the painter of
// the published picture does, in single precision and truncated).
struct Circle
{
    float hw = 0;
    float hh = 0;
    int radius = 0;
    int cx = 0;
    int cy = 0;
};

Circle CircleOf(const wxRect& r)
{
    Circle c;
    c.hw = static_cast<float>(r.width) * 0.5f;
    c.hh = static_cast<float>(r.height) * 0.5f;
    c.radius = static_cast<int>(std::sqrt(c.hw * c.hw + c.hh * c.hh));
    const int left = static_cast<int>(static_cast<float>(r.x) + c.hw - static_cast<float>(c.radius));
    const int top = static_cast<int>(static_cast<float>(r.y) + c.hh - static_cast<float>(c.radius));
    c.cx = left + c.radius;
    c.cy = top + c.radius;
    return c;
}

// A mesh painted through the path: rendered off screen, then masked by the
// path so that nothing outside it is touched.
void PaintMeshInPath(wxGraphicsContext* gc, const CGradientColor& mesh, const wxRect& r, const wxGraphicsPath& path)
{
    if (r.width <= 0 || r.height <= 0)
        return;
    wxImage picture(r.width, r.height);
    picture.InitAlpha();
    std::fill_n(picture.GetAlpha(), size_t(r.width) * size_t(r.height), 0);
    {
        std::unique_ptr<wxGraphicsContext> off(wxGraphicsContext::Create(picture));
        if (!off)
            return;
        off->Translate(-r.x, -r.y);
        mesh.DrawMesh(off.get(), r.x, r.y, r.width, r.height);
    }

    wxBitmap maskBitmap(r.width, r.height, 24);
    {
        wxMemoryDC dc(maskBitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> maskGc(wxGraphicsContext::Create(dc));
        if (maskGc)
        {
            maskGc->Translate(-r.x, -r.y);
            maskGc->SetPen(*wxTRANSPARENT_PEN);
            maskGc->SetBrush(*wxWHITE_BRUSH);
            maskGc->FillPath(path, wxWINDING_RULE);
        }
    }
    const wxImage mask = maskBitmap.ConvertToImage();
    unsigned char* alpha = picture.GetAlpha();
    const unsigned char* cover = mask.GetData();
    for (size_t i = 0, n = size_t(r.width) * size_t(r.height); i < n; ++i)
        alpha[i] = static_cast<unsigned char>(alpha[i] * cover[i * 3] / 255);
    gc->DrawBitmap(wxBitmap(picture), r.x, r.y, r.width, r.height);
}

} // namespace

void BuildGradientStops(wxGraphicsGradientStops& stops, const CGradientColor& definition, bool reversed, int alpha)
{
    const int n = definition.GetCount();
    if (n == 0)
        return;
    auto colour = [&](int i)
    {
        const wxColour c = Usable(definition.m_colors[size_t(i)]);
        return alpha != 255 ? WithAlpha(c, alpha) : c;
    };
    stops.SetStartColour(colour(reversed ? n - 1 : 0));
    stops.SetEndColour(colour(reversed ? 0 : n - 1));
    if (reversed)
    {
        for (int i = n - 2; i >= 1; --i)
            AddStop(stops, colour(i), 1.0 - definition.m_positions[size_t(i)]);
    }
    else
    {
        for (int i = 1; i <= n - 2; ++i)
            AddStop(stops, colour(i), definition.m_positions[size_t(i)]);
    }
}

wxGraphicsBrush* CreateGradientBrush(wxGraphicsContext* gc, wxColour first, wxColour second, int style,
                                     const CGradientColor* definition, const wxRect& rect, const wxGraphicsPath& path,
                                     int direct)
{
    if (!gc)
        return nullptr;
    if (definition && definition->m_mesh)
    {
        if (direct == 1)
            definition->DrawMesh(gc, rect.x, rect.y, rect.width, rect.height);
        else if (direct == 0)
            PaintMeshInPath(gc, *definition, rect, path);
        return nullptr;
    }
    if (style < 0 || style > 33)
        return nullptr;

    wxColour a = Usable(first);
    wxColour b = Usable(second);
    const double x = rect.x;
    const double y = rect.y;
    const double w = rect.width;
    const double h = rect.height;
    const int iw = rect.width;
    const int ih = rect.height;

    if (style <= 7)
    {
        // The end where the first colour lies, then the end of the second.
        const double ends[8][4] = {{x, y + h, x, y}, {x, y, x + w - 1, y + h}, {x + w, y, x, y}, {x + w, y, x, y + h},
                                   {x, y, x, y + h}, {x + w - 1, y + h, x, y}, {x, y, x + w, y}, {x, y + h, x + w, y}};
        const double* e = ends[style];
        return Fill(gc, gc->CreateLinearGradientBrush(e[0], e[1], e[2], e[3], MakeStops(a, b, definition, false)),
                    path);
    }

    if (style <= 11)
    {
        const bool exchanged = style == 9 || style == 11;
        if (exchanged)
            std::swap(a, b);
        // The outer edge comes first in the brush of the first half.
        const wxGraphicsGradientStops firstHalf = MakeStops(b, a, definition, !exchanged);
        const wxGraphicsGradientStops secondHalf = MakeStops(a, b, definition, exchanged);
        if (style <= 9)
        {
            FillHalf(gc, path, x, y, x, y + ih - ih / 2 - 1, firstHalf, wxRect(rect.x, rect.y, iw, ih / 2 + 1));
            FillHalf(gc, path, x, y + ih / 2 - 1, x, y + h, secondHalf,
                     wxRect(rect.x, rect.y + ih / 2 + 1, iw, ih / 2 + 1));
        }
        else
        {
            FillHalf(gc, path, x, y, x + iw - iw / 2 + 1, y, firstHalf, wxRect(rect.x, rect.y, iw / 2 + 1, ih));
            FillHalf(gc, path, x + iw / 2 - 1, y, x + w, y, secondHalf,
                     wxRect(rect.x + iw / 2 + 1, rect.y, iw / 2 + 1, ih));
        }
        return nullptr;
    }

    if (style <= 13 || (style >= 25 && style <= 32))
    {
        const Circle c = CircleOf(rect);
        int ox = c.cx;
        int oy = c.cy;
        bool reversed = false;
        if (style == 13)
        {
            std::swap(a, b);
            reversed = true;
        }
        const bool up = style == 25 || style == 29 || style == 30;
        const bool down = style == 27 || style == 31 || style == 32;
        const bool left = style == 28 || style == 29 || style == 31;
        const bool right = style == 26 || style == 30 || style == 32;
        if (up)
            oy = static_cast<int>(static_cast<float>(c.cy) - c.hh / 2);
        if (down)
            oy = static_cast<int>(static_cast<float>(c.cy) + c.hh / 2);
        if (left)
            ox = static_cast<int>(static_cast<float>(c.cx) - c.hw / 2);
        if (right)
            ox = static_cast<int>(static_cast<float>(c.cx) + c.hw / 2);
        return Fill(gc,
                    gc->CreateRadialGradientBrush(ox, oy, c.cx, c.cy, c.radius, MakeStops(a, b, definition, reversed)),
                    path);
    }

    if (style <= 19)
    {
        const wxColour mix = BlendColor(a, b, 128);
        // Fill, top-left, bottom-right, bottom-left, top-right, middle.
        wxColour f = mix, tl = a, br = a, bl = a, tr = a, m = a;
        switch (style)
        {
        case 14:
            f = a;
            tl = br = bl = tr = m = b;
            break;
        case 15:
            f = b;
            break;
        case 16:
            tl = b;
            break;
        case 17:
            tr = b;
            break;
        case 18:
            bl = b;
            break;
        default:
            br = b;
            break;
        }
        FillSolid(gc, f, path);
        const double hd = std::sqrt(static_cast<double>(iw * iw + ih * ih)) * 0.5;
        const double ox = x + w * 0.5;
        const double oy = y + h * 0.5;
        const double d = hd * std::sqrt(0.5); // cos 45 degrees
        wxGraphicsGradientStops diagonal(tl, br);
        diagonal.Add(WithAlpha(m, 0), 0.5f);
        gc->SetBrush(gc->CreateLinearGradientBrush(ox - d, oy - d, ox + d, oy + d, diagonal));
        gc->FillPath(path, wxWINDING_RULE);
        wxGraphicsGradientStops other(bl, tr);
        other.Add(WithAlpha(m, 0), 0.5f);
        return Fill(gc, gc->CreateLinearGradientBrush(ox - d, oy + d, ox + d, oy - d, other), path);
    }

    // Glass looks and pipes: a vertical sheen (horizontal for "pipe
    // horizontal") over what the style paints first.
    wxGraphicsGradientStops sheen;
    switch (style)
    {
    case 20:
        FillSolid(gc, a, path);
        sheen = wxGraphicsGradientStops(a, WithAlpha(kWhite, 100));
        AddStop(sheen, WithAlpha(kWhite, 222), 0);
        AddStop(sheen, WithAlpha(kWhite, 120), 0.1);
        AddStop(sheen, WithAlpha(kWhite, 5), 0.5);
        AddStop(sheen, WithAlpha(b, 100), 0.51);
        AddStop(sheen, WithAlpha(kWhite, 100), 1);
        break;
    case 21:
        FillSolid(gc, a, path);
        sheen = wxGraphicsGradientStops(a, WithAlpha(b, 100));
        AddStop(sheen, WithAlpha(b, 100), 0);
        AddStop(sheen, WithAlpha(b, 66), 0.5);
        AddStop(sheen, a, 0.5);
        AddStop(sheen, WithAlpha(b, 50), 0.8);
        AddStop(sheen, WithAlpha(b, 100), 1);
        break;
    case 22:
        FillSolid(gc, a, path);
        sheen = wxGraphicsGradientStops(a, WithAlpha(kWhite, 100));
        AddStop(sheen, WithAlpha(b, 180), 0);
        AddStop(sheen, WithAlpha(b, 10), 0.25);
        AddStop(sheen, WithAlpha(b, 180), 1);
        break;
    case 23:
    case 24:
        sheen = wxGraphicsGradientStops(a, b);
        AddStop(sheen, b, 0);
        AddStop(sheen, a, 0.25);
        AddStop(sheen, b, 1);
        break;
    default: // 33, "shiny glass"
    {
        FillSolid(gc, wxColour(0, 0, 0, a.Alpha()), path);
        const float ga = static_cast<float>(static_cast<int>(static_cast<float>(iw) * 1.7f)) / 3;
        const float gb = static_cast<float>(static_cast<int>(static_cast<float>(ih) * 2.3f)) / 3;
        const int radius = static_cast<int>(std::sqrt(ga * ga + gb * gb));
        const double cx = x + w * 0.5;
        const double cy = y + h;
        const wxGraphicsGradientStops glow(WithAlpha(a, 255), WithAlpha(kWhite, 0));
        gc->SetBrush(gc->CreateRadialGradientBrush(cx, cy, cx, cy, radius, glow));
        gc->FillPath(path, wxWINDING_RULE);
        sheen = wxGraphicsGradientStops(WithAlpha(kWhite, 153), WithAlpha(kWhite, 0));
        AddStop(sheen, WithAlpha(kWhite, 153), 0);
        AddStop(sheen, WithAlpha(kWhite, 51), 0.5);
        AddStop(sheen, WithAlpha(kWhite, 0), 0.51);
        AddStop(sheen, WithAlpha(kWhite, 0), 1);
        break;
    }
    }
    if (style == 24)
        return Fill(gc, gc->CreateLinearGradientBrush(x, y, x + w, y, sheen), path);
    return Fill(gc, gc->CreateLinearGradientBrush(x, y, x, y + h, sheen), path);
}
