#include "core/records/Border.h"

#include "core/Geometry.h"

#include <wx/dc.h>

#include <algorithm>

namespace
{
// Corner points of a box given by its inclusive edges, in the order
// bottom-left, top-left, top-right, bottom-right: side i runs from corner i
// to corner i + 1 (left, top, right, bottom).
void MakeCorners(int left, int top, int right, int bottom, wxPoint corners[4])
{
    corners[0] = wxPoint(left, bottom);
    corners[1] = wxPoint(left, top);
    corners[2] = wxPoint(right, top);
    corners[3] = wxPoint(right, bottom);
}

void MakeCorners(const wxRect& rect, wxPoint corners[4])
{
    MakeCorners(rect.x, rect.y, rect.x + rect.width - 1, rect.y + rect.height - 1, corners);
}

int ClampAlpha(int alpha)
{
    return std::clamp(alpha, 0, 255);
}

wxColour WithAlpha(const wxColour& colour, int alpha)
{
    if (!colour.IsOk())
        return colour;
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), wxColour::ChannelType(ClampAlpha(alpha)));
}

// Thickness of a band measured across it at its second outer corner; the
// band's points are outer i, outer i + 1, inner i + 1, inner i.
int BandThickness(int side, const wxPoint band[4])
{
    switch (side)
    {
    case CBorder::SideLeft:
        return band[2].x - band[1].x;
    case CBorder::SideTop:
        return band[2].y - band[1].y;
    case CBorder::SideRight:
        return band[1].x - band[2].x;
    default:
        return band[1].y - band[2].y;
    }
}

// Paints one band of a side in a colour. A band one pixel thick becomes a
// single line: the left side along its outer column from the outer top to
// the inner bottom, the top side along its outer row, the right side along
// its inner column, the bottom side along its inner row. Any other band is
// filled without outline.
void PaintBorderBand(wxDC& dc, int side, const wxPoint band[4], const wxColour& colour)
{
    if (!colour.IsOk())
        return;
    if (BandThickness(side, band) == 1)
    {
        // Projecting caps make the line cover both end pixels.
        wxPen pen(colour, 1, wxPENSTYLE_SOLID);
        pen.SetCap(wxCAP_PROJECTING);
        dc.SetPen(pen);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        switch (side)
        {
        case CBorder::SideLeft:
            // Outer top-left down to the row above the inner bottom-left.
            dc.DrawLine(band[1].x, band[1].y, band[1].x, band[3].y - 1);
            break;
        case CBorder::SideTop:
            // Outer top row, from the outer left to the outer right.
            dc.DrawLine(band[0].x, band[0].y, band[1].x - 1, band[0].y);
            break;
        case CBorder::SideRight:
            // Inner right column, from the outer top to the outer bottom.
            dc.DrawLine(band[2].x, band[0].y, band[2].x, band[1].y - 1);
            break;
        default:
            // Inner bottom row, from the outer left to the outer right.
            dc.DrawLine(band[1].x, band[2].y, band[0].x - 1, band[2].y);
            break;
        }
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    wxPoint points[4] = {band[0], band[1], band[2], band[3]};
    dc.DrawPolygon(4, points);
}

// The band of side i between two corner lists.
void MakeBand(const wxPoint from[4], const wxPoint to[4], int i, wxPoint band[4])
{
    const int next = (i + 1) % 4;
    band[0] = from[i];
    band[1] = from[next];
    band[2] = to[next];
    band[3] = to[i];
}
} // namespace

CBorder::CBorder()
{
    for (int i = 0; i < 4; ++i)
    {
        Color[i] = wxColour(0, 0, 0, 255);
        Style[i] = 3;
        Width[i] = 1;
        Radius[i] = 0;
    }
}

CBorder::~CBorder() = default;

void CBorder::SetWidth(int width)
{
    std::fill(Width, Width + 4, width);
}

void CBorder::SetStyle(int style)
{
    std::fill(Style, Style + 4, style);
}

void CBorder::SetColor(const wxColour& colour)
{
    std::fill(Color, Color + 4, colour);
}

void CBorder::SetRadius(int radius)
{
    std::fill(Radius, Radius + 4, radius);
}

void CBorder::SetAlpha(int alpha)
{
    SetColor(WithAlpha(Color[SideLeft], alpha));
}

void CBorder::SetWidths(int top, int right, int bottom, int left)
{
    Width[SideTop] = top;
    Width[SideRight] = right;
    Width[SideBottom] = bottom;
    Width[SideLeft] = left;
}

void CBorder::SetStyles(int top, int right, int bottom, int left)
{
    Style[SideTop] = top;
    Style[SideRight] = right;
    Style[SideBottom] = bottom;
    Style[SideLeft] = left;
}

void CBorder::SetRadii(int top, int right, int bottom, int left)
{
    Radius[SideTop] = top;
    Radius[SideRight] = right;
    Radius[SideBottom] = bottom;
    Radius[SideLeft] = left;
}

void CBorder::SetColors(const wxColour& top, const wxColour& right, const wxColour& bottom, const wxColour& left)
{
    Color[SideTop] = top;
    Color[SideRight] = right;
    Color[SideBottom] = bottom;
    Color[SideLeft] = left;
}

void CBorder::SetAlphas(int top, int right, int bottom, int left)
{
    Color[SideTop] = WithAlpha(Color[SideTop], top);
    Color[SideRight] = WithAlpha(Color[SideRight], right);
    Color[SideBottom] = WithAlpha(Color[SideBottom], bottom);
    Color[SideLeft] = WithAlpha(Color[SideLeft], left);
}

void CBorder::Draw(wxDC& dc, const wxRect& rect) const
{
    if (Radius[SideLeft] > 0)
    {
        DrawRoundedRect(dc, rect, wxNullColour);
        return;
    }
    const bool equalWidths = Width[SideLeft] == Width[SideTop] && Width[SideLeft] == Width[SideRight] &&
                             Width[SideLeft] == Width[SideBottom];
    if (equalWidths && Style[SideLeft] >= 1 && Style[SideLeft] <= 3)
    {
        DrawRoundedRect(dc, rect, wxNullColour);
        return;
    }

    const wxRect outer(rect.x, rect.y, rect.width + 1, rect.height + 1);
    const wxRect inner(wxPoint(rect.x + Width[SideLeft], rect.y + Width[SideTop]),
                       wxPoint(rect.x + rect.width - Width[SideRight], rect.y + rect.height - Width[SideBottom]));
    DrawSides(dc, outer, inner);
}

void CBorder::DrawRoundedRect(wxDC& dc, const wxRect& rect, const wxColour& fill) const
{
    const int width = Width[SideLeft];
    if (width <= 0 || !Color[SideLeft].IsOk())
        return;

    wxPen pen(Color[SideLeft], width, wxPENSTYLE_SOLID);
    if (Style[SideLeft] == 2)
    {
        pen.SetStyle(wxPENSTYLE_LONG_DASH);
        pen.SetCap(wxCAP_PROJECTING);
    }
    else if (Style[SideLeft] == 1)
    {
        pen.SetStyle(wxPENSTYLE_DOT);
    }
    dc.SetPen(pen);
    if (fill.IsOk())
        dc.SetBrush(wxBrush(fill, wxBRUSHSTYLE_SOLID));
    else
        dc.SetBrush(*wxTRANSPARENT_BRUSH);

    const int radius = std::min({Radius[SideLeft], rect.width / 2, rect.height / 2});
    const int inset = int(Round(width * 0.5));
    wxRect box = rect;
    box.Deflate(inset, inset);
    if (box.width <= 0 || box.height <= 0)
        return;
    // A radius of zero or less gives square corners (a negative radius would
    // mean a proportion to the device context).
    if (radius > 0)
        dc.DrawRoundedRectangle(box, radius);
    else
        dc.DrawRectangle(box);
}

void CBorder::DrawSides(wxDC& dc, const wxRect& outer, const wxRect& inner) const
{
    wxPoint outerCorners[4];
    wxPoint innerCorners[4];
    MakeCorners(outer, outerCorners);
    MakeCorners(inner, innerCorners);

    const int outerRight = outer.x + outer.width - 1;
    const int outerBottom = outer.y + outer.height - 1;
    const int innerRight = inner.x + inner.width - 1;
    const int innerBottom = inner.y + inner.height - 1;

    int thickness[4];
    thickness[SideLeft] = inner.x - outer.x;
    thickness[SideTop] = inner.y - outer.y;
    thickness[SideRight] = outerRight - innerRight;
    thickness[SideBottom] = outerBottom - innerBottom;

    bool needMiddle = false;
    bool needThirds = false;
    for (int i = 0; i < 4; ++i)
    {
        needMiddle = needMiddle || Style[i] == 1 || Style[i] == 2 || Style[i] == 5 || Style[i] == 6;
        needThirds = needThirds || Style[i] == 4;
    }

    wxPoint middle[4];
    if (needMiddle)
    {
        for (int i = 0; i < 4; ++i)
            middle[i] =
                wxPoint((outerCorners[i].x + innerCorners[i].x) / 2, (outerCorners[i].y + innerCorners[i].y) / 2);
    }

    wxPoint outerThird[4];
    wxPoint innerThird[4];
    if (needThirds)
    {
        int third[4];
        for (int i = 0; i < 4; ++i)
            third[i] = thickness[i] / 3 + (thickness[i] % 3 == 2 ? 1 : 0);
        MakeCorners(outer.x + third[SideLeft], outer.y + third[SideTop], outerRight - third[SideRight],
                    outerBottom - third[SideBottom], outerThird);
        MakeCorners(inner.x - third[SideLeft], inner.y - third[SideTop], innerRight + third[SideRight],
                    innerBottom + third[SideBottom], innerThird);
    }

    for (int i = 0; i < 4; ++i)
    {
        const wxColour& colour = Color[i];
        if (!colour.IsOk())
            continue;
        // Left and top are the sides that face the light for insets and
        // grooves; right and bottom for outsets and ridges.
        const bool leftOrTop = i == SideLeft || i == SideTop;
        wxPoint band[4];
        switch (Style[i])
        {
        case 1:
        case 2:
        {
            if (thickness[i] <= 0)
                break;
            wxPen pen(colour, thickness[i], Style[i] == 1 ? wxPENSTYLE_DOT : wxPENSTYLE_SHORT_DASH);
            if (Style[i] == 2)
                pen.SetCap(wxCAP_PROJECTING);
            dc.SetPen(pen);
            dc.DrawLine(middle[i], middle[(i + 1) % 4]);
            break;
        }
        case 3:
            MakeBand(outerCorners, innerCorners, i, band);
            PaintBorderBand(dc, i, band, colour);
            break;
        case 4:
            MakeBand(outerCorners, outerThird, i, band);
            PaintBorderBand(dc, i, band, colour);
            MakeBand(innerThird, innerCorners, i, band);
            PaintBorderBand(dc, i, band, colour);
            break;
        case 5:
        case 6:
        {
            // Groove: the outer half is shaded on left and top, the inner half
            // on right and bottom; a ridge is the other way round.
            const bool outerShaded = (Style[i] == 5) == leftOrTop;
            MakeBand(outerCorners, middle, i, band);
            PaintBorderBand(dc, i, band, outerShaded ? GetShadedColor(colour) : colour);
            MakeBand(middle, innerCorners, i, band);
            PaintBorderBand(dc, i, band, outerShaded ? colour : GetShadedColor(colour));
            break;
        }
        case 7:
        case 8:
        {
            const bool shaded = (Style[i] == 7) == leftOrTop;
            MakeBand(outerCorners, innerCorners, i, band);
            PaintBorderBand(dc, i, band, shaded ? GetShadedColor(colour) : colour);
            break;
        }
        default:
            break;
        }
    }
}

wxColour GetShadedColor(const wxColour& colour)
{
    if (!colour.IsOk())
        return colour;
    auto shade = [](int channel) { return wxColour::ChannelType(Round(channel * 0.75)); };
    return wxColour(shade(colour.Red()), shade(colour.Green()), shade(colour.Blue()), 255);
}
