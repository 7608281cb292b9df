#include "core/records/GradientColor.h"

#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/TextHelpers.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/propgrid/property.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace
{
constexpr int LastType = 33;
const wxString CrLf = wxS("\r\n");

struct Stop
{
    wxColour colour;
    double x;
};

// A stop colour for painting; a null colour paints as black.
wxColour Paintable(const wxColour& colour)
{
    return colour.IsOk() ? colour : *wxBLACK;
}

int AlphaOf(const wxColour& colour)
{
    return colour.IsOk() ? colour.Alpha() : 255;
}

wxColour WithAlpha(const wxColour& colour, int alpha)
{
    const wxColour c = Paintable(colour);
    return wxColour(c.Red(), c.Green(), c.Blue(), wxColour::ChannelType(alpha));
}

// "#RRGGBB" for an opaque colour, else the rgba form with its alpha.
wxString StopColour(const wxColour& colour)
{
    const int alpha = AlphaOf(colour);
    return alpha == 255 ? ColorToHex(colour) : ColorToRgba(colour, alpha);
}

// A position as a whole percentage, truncated toward zero. The stored
// fractions come from two-decimal texts ("0.57"), whose binary value lies
// a hair below the decimal one; the nudge keeps them at their percentage.
wxString Percent(double position)
{
    const double scaled = position * 100.0;
    const double nudged = scaled + (scaled < 0 ? -1e-9 : 1e-9);
    return IntToString(int(std::trunc(nudged)));
}

// Types 14 to 19: two crossing linear layers over a background colour.
wxString CornerCss(int type, const wxColour& c0, const wxColour& c1)
{
    const wxString hex0 = ColorToHex(c0);
    const wxString hex1 = ColorToHex(c1);
    const wxString clear0 = ColorToRgba(c0, 0);
    const wxString clear1 = ColorToRgba(c1, 0);
    const wxString blend = ColorToHex(BlendColor(c0, c1, 128));
    struct Layers
    {
        wxString a, t, b, c, d, e;
    };
    Layers l;
    switch (type)
    {
    case 14:
        l = {hex1, clear1, hex1, hex1, hex1, hex0};
        break;
    case 15:
        l = {hex0, clear0, hex0, hex0, hex0, hex1};
        break;
    case 16:
        l = {hex0, clear0, hex1, hex0, hex0, blend};
        break;
    case 17:
        l = {hex0, clear0, hex0, hex0, hex1, blend};
        break;
    case 18:
        l = {hex0, clear0, hex0, hex1, hex0, blend};
        break;
    default:
        l = {hex1, clear0, hex0, hex0, hex0, blend};
        break;
    }
    return wxS("   background: linear-gradient(to top left, ") + l.a + wxS(", ") + l.t + wxS(", ") + l.b +
           wxS("), linear-gradient(to top right, ") + l.c + wxS(", ") + l.t + wxS(", ") + l.d + wxS(") ") + l.e +
           wxS(";") + CrLf;
}

// The gradient function and its first argument for a type.
void Shape(int type, bool& radial, wxString& direction)
{
    static const char* const Linear[] = {"to top",   "315deg", "to left", "225deg",    "to bottom", "135deg",
                                         "to right", "45deg",  "to top",  "to bottom", "to left",   "to right"};
    static const char* const Centres[] = {"50% 25%", "75% 50%", "50% 75%", "25% 50%",
                                          "25% 25%", "75% 25%", "25% 75%", "75% 75%"};
    radial = false;
    if (type <= 11)
        direction = Linear[type];
    else if (type <= 13)
    {
        radial = true;
        direction = wxS("circle");
    }
    else if (type == 24)
        direction = wxS("to right");
    else if (type >= 25 && type <= 32)
    {
        radial = true;
        direction = wxString(wxS("circle at ")) + Centres[type - 25];
    }
    else
        direction = wxS("to bottom");
}
} // namespace

CGradientColor::CGradientColor() = default;

CGradientColor::~CGradientColor() = default;

void CGradientColor::AddColor(const wxColour& colour, int alpha, int size, double x, double y)
{
    wxColour stop = colour;
    if (alpha != 255 && colour.IsOk())
        stop = wxColour(colour.Red(), colour.Green(), colour.Blue(), wxColour::ChannelType(std::clamp(alpha, 0, 255)));
    m_colors.push_back(stop);
    m_positions.push_back(x);
    m_positionsY.push_back(y);
    m_sizes.push_back(size);
}

int CGradientColor::GetCount() const
{
    return int(std::min({m_colors.size(), m_positions.size(), m_positionsY.size(), m_sizes.size()}));
}

void CGradientColor::SwapColors(int a, int b)
{
    const int count = GetCount();
    if (a == b || a < 0 || b < 0 || a >= count || b >= count)
        return;
    std::swap(m_colors[size_t(a)], m_colors[size_t(b)]);
    std::swap(m_positions[size_t(a)], m_positions[size_t(b)]);
    std::swap(m_positionsY[size_t(a)], m_positionsY[size_t(b)]);
    std::swap(m_sizes[size_t(a)], m_sizes[size_t(b)]);
}

wxString CGradientColor::GetCss(int type) const
{
    if (m_mesh)
        return GetMeshCss();
    const int n = GetCount();
    if (n < 2)
        return wxString();
    type = std::clamp(type, 0, LastType);
    const wxColour& c0 = m_colors[0];
    const wxColour& c1 = m_colors[1];
    if (type == LastType)
        return GetShinyGlassCss(c0);
    if (type >= 14 && type <= 19)
        return CornerCss(type, c0, c1);

    std::vector<Stop> stops;
    stops.reserve(size_t(n) * 2);
    auto stop = [&](int i) { return Stop{m_colors[size_t(i)], m_positions[size_t(i)]}; };
    const wxColour white(255, 255, 255);
    switch (type)
    {
    case 1:
    case 5:
    case 13:
        for (int j = 0; j < n; ++j)
            stops.push_back({m_colors[size_t(n - 1 - j)], 1.0 - m_positions[size_t(n - 1 - j)]});
        break;
    case 8:
    case 10:
        for (int j = 0; j < n; ++j)
            stops.push_back({m_colors[size_t(n - 1 - j)], (1.0 - m_positions[size_t(n - 1 - j)]) * 0.5});
        for (int j = 0; j < n; ++j)
            stops.push_back({m_colors[size_t(j)], m_positions[size_t(j)] * 0.5 + 0.5});
        break;
    case 9:
    case 11:
        for (int j = 0; j < n; ++j)
            stops.push_back({m_colors[size_t(j)], m_positions[size_t(j)] * 0.5});
        for (int j = 0; j < n; ++j)
            stops.push_back({m_colors[size_t(n - 1 - j)], (1.0 - m_positions[size_t(n - 1 - j)]) * 0.5 + 0.5});
        break;
    case 20:
        stops = {{BlendColor(white, c0, 222), 0.0},
                 {BlendColor(white, c0, 120), 0.1},
                 {BlendColor(white, c0, 5), 0.5},
                 {BlendColor(c1, c0, 100), 0.5},
                 {BlendColor(white, c0, 100), 1.0}};
        break;
    case 21:
        stops = {{BlendColor(c1, c0, 100), 0.0},
                 {BlendColor(c1, c0, 66), 0.5},
                 {BlendColor(c1, c0, 5), 0.5},
                 {BlendColor(c1, c0, 80), 1.0}};
        break;
    case 22:
        stops = {{BlendColor(c1, c0, 180), 0.0}, {BlendColor(c1, c0, 10), 0.25}, {BlendColor(c1, c0, 180), 1.0}};
        break;
    case 23:
    case 24:
        stops = {{c1, 0.0}, {c0, 0.25}, {c1, 1.0}};
        break;
    default:
        for (int i = 0; i < n; ++i)
            stops.push_back(stop(i));
        break;
    }

    bool radial = false;
    wxString direction;
    Shape(type, radial, direction);
    wxString css = wxS("   background-image: ");
    css << (radial ? wxS("radial") : wxS("linear")) << wxS("-gradient(") << direction;
    for (const Stop& s : stops)
        css << wxS(", ") << StopColour(s.colour) << wxS(" ") << Percent(s.x) << wxS("%");
    css << wxS(");") << CrLf;
    return css;
}

wxString CGradientColor::GetMeshCss() const
{
    const int n = GetCount();
    if (n < 2)
        return wxString();
    wxString css = wxS("   background-image: ");
    for (int k = n - 1; k >= 1; --k)
    {
        const wxColour& c = m_colors[size_t(k)];
        css << wxS("      radial-gradient(circle at ") << FloatToString(float(m_positions[size_t(k)] * 100.0), 2)
            << wxS("% ") << FloatToString(float(m_positionsY[size_t(k)] * 100.0), 2) << wxS("%, ")
            << ColorToRgba(c, AlphaOf(c)) << wxS(", ") << ColorToRgba(c, 0) << wxS(" ")
            << IntToString(m_sizes[size_t(k)]) << wxS("%),") << CrLf;
    }
    const wxString base = ColorToRgba(m_colors[0], AlphaOf(m_colors[0]));
    css << wxS("      linear-gradient(to bottom right, ") << base << wxS(", ") << base << wxS(");") << CrLf;
    return css;
}

wxString CGradientColor::GetShinyGlassCss(const wxColour& colour)
{
    return wxS("   background: linear-gradient(to bottom, rgba(255,255,255,0.60) 0%, rgba(255,255,255,0.20) 50%, "
               "rgba(255,255,255,0) 51%, rgba(255,255,255,0.0) 100%), radial-gradient(ellipse at bottom, ") +
           ColorToHex(colour) + wxS(" 0%, rgba(0,0,0,0.0) 100%),#000000;") + CrLf;
}

void CGradientColor::DrawMesh(wxGraphicsContext* gc, double x, double y, double width, double height) const
{
    if (!gc)
        return;
    const int n = GetCount();
    gc->PushState();
    if (n > 0)
    {
        gc->SetBrush(wxBrush(Paintable(m_colors[0])));
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->DrawRectangle(x, y, width, height);
    }
    gc->Clip(x, y, width, height);
    gc->SetPen(*wxTRANSPARENT_PEN);
    for (int i = 1; i < n; ++i)
    {
        const int size = m_sizes[size_t(i)];
        if (size <= 0)
            continue;
        const double cx = x + m_positions[size_t(i)] * width;
        const double cy = y + m_positionsY[size_t(i)] * height;
        double farthest = 0.0;
        for (const auto& [px, py] : {std::pair{x, y}, {x + width, y}, {x, y + height}, {x + width, y + height}})
            farthest = std::max(farthest, std::hypot(px - cx, py - cy));
        const double radius = size / 100.0 * farthest;
        if (!(radius > 0.0))
            continue;
        const wxColour colour = Paintable(m_colors[size_t(i)]);
        const wxGraphicsGradientStops stops(colour, WithAlpha(colour, 0));
        gc->SetBrush(gc->CreateRadialGradientBrush(cx, cy, cx, cy, radius, stops));
        gc->DrawEllipse(cx - radius, cy - radius, 2 * radius, 2 * radius);
    }
    gc->PopState();
}

void CGradientColor::Draw(wxDC& dc, const wxRect& rect, bool mesh) const
{
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    if (mesh)
    {
        DrawMesh(gc.get(), rect.x, rect.y, rect.width, rect.height);
        return;
    }
    const int n = GetCount();
    if (n == 0)
        return;
    wxGraphicsGradientStops stops(Paintable(m_colors[0]), Paintable(m_colors[size_t(n - 1)]));
    for (int i = 1; i < n - 1; ++i)
        stops.Add(Paintable(m_colors[size_t(i)]), float(std::clamp(m_positions[size_t(i)], 0.0, 1.0)));
    gc->SetBrush(gc->CreateLinearGradientBrush(rect.x, rect.y, rect.x + rect.width, rect.y, stops));
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->DrawRectangle(rect.x, rect.y, rect.width, rect.height);
}

int FillGradientChoices(wxPGChoices& choices, const wxString& name, bool includeMesh)
{
    CAppContext& context = CAppContext::Get();
    int found = 0;
    auto add = [&](const wxString& label)
    {
        const int position = int(choices.GetCount());
        choices.Add(label, position);
        if (label == name)
            found = position;
    };
    for (const CGradientColor& gradient : context.GetGradients())
        add(gradient.m_name);
    if (includeMesh)
        for (const CGradientColor& gradient : context.GetMeshGradients())
            add(gradient.m_name + wxS(" [mesh]"));
    return found;
}
