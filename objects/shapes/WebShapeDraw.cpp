// Drawing of the shape's fill and border on a graphics context.
#include "objects/shapes/WebShape.h"

#include "core/AppContext.h"
#include "core/GradientTypes.h"
#include "core/TessaraImage.h"
#include "core/records/GradientColor.h"
#include "objects/BackgroundPainter.h"
#include "objects/shapes/GradientBrush.h"

#include <wx/filename.h>

#include <algorithm>
#include <memory>

namespace
{
// A rectangle, rounded by the radius (limited to half the sides) when it is
// above 0.
void AddBox(wxGraphicsPath& path, double x, double y, double w, double h, int radius)
{
    const double r = std::min({static_cast<double>(radius), w / 2, h / 2});
    if (r > 0)
        path.AddRoundedRectangle(x, y, w, h, r);
    else
        path.AddRectangle(x, y, w, h);
}
} // namespace

void CWebShape::DrawShape(wxGraphicsContext* gc, const wxRect& rect)
{
    if (!gc || rect.width < 1 || rect.height < 1)
        return;
    const CTessaraStyle& s = m_style;
    const int radius = m_shapeType == 1 ? m_borderRadius : 0;
    wxGraphicsPath path = gc->CreatePath();
    AddBox(path, rect.x, rect.y, rect.width, rect.height, radius);
    gc->SetPen(*wxTRANSPARENT_PEN);

    switch (m_fillType)
    {
    case 0:
        if (s.BackgroundColor[0].IsOk())
        {
            gc->SetBrush(wxBrush(s.BackgroundColor[0]));
            gc->FillPath(path);
        }
        break;
    case 1:
        delete CreateGradientBrush(gc, s.BackgroundColor[0], s.GradientColor[0], s.GradientStyle[0], nullptr, rect,
                                   path, 0);
        break;
    case 2:
    {
        const wxString local = GetCachedImagePath(s.BackgroundImage[0]);
        if (s.BackgroundImage[0].empty() || !wxFileName::FileExists(local))
            break;
        std::unique_ptr<wxBitmap> picture(LoadBackgroundPicture(local));
        if (!picture)
            break;
        const wxBitmap tiled = TileBackgroundPicture(*picture, rect.width, rect.height, s.BackgroundHAlign[0],
                                                     s.BackgroundVAlign[0], s.BackgroundRepeat[0], s.BackgroundSize[0]);
        gc->PushState();
        gc->Clip(rect.x, rect.y, rect.width, rect.height);
        gc->DrawBitmap(tiled, rect.x, rect.y, rect.width, rect.height);
        gc->PopState();
        break;
    }
    case 3:
    {
        const int pattern = s.PatternStyle[0];
        if (pattern < 0 || pattern >= static_cast<int>(kHatchPatternCount))
            break;
        wxBitmap tile;
        GetPatternBitmap(tile, static_cast<unsigned>(pattern),
                         s.GradientColor[0].IsOk() ? s.GradientColor[0] : *wxWHITE,
                         s.BackgroundColor[0].IsOk() ? s.BackgroundColor[0] : *wxBLACK);
        if (tile.IsOk())
        {
            gc->SetBrush(wxBrush(tile));
            gc->FillPath(path);
        }
        break;
    }
    case 4:
        if (const CGradientColor* gradient = CAppContext::Get().FindGradient(s.GradientName[0]);
            gradient && gradient->GetCount() > 0)
            delete CreateGradientBrush(gc, gradient->m_colors.front(), gradient->m_colors.back(), s.GradientStyle[0],
                                       gradient, rect, path, 0);
        else
            delete CreateGradientBrush(gc, wxNullColour, wxNullColour, s.GradientStyle[0], nullptr, rect, path, 0);
        break;
    default:
        break;
    }

    const int width = m_borderWidth;
    if (width <= 0)
        return;
    const double half = width / 2.0;
    wxGraphicsPath frame = gc->CreatePath();
    AddBox(frame, rect.x + half, rect.y + half, rect.width - width, rect.height - width, radius);
    wxPen pen(s.BorderColor[0].IsOk() ? s.BorderColor[0] : *wxBLACK, width,
              m_penStyle == 2   ? wxPENSTYLE_DOT
              : m_penStyle == 1 ? wxPENSTYLE_SHORT_DASH
                                : wxPENSTYLE_SOLID);
    pen.SetJoin(radius > 0 ? wxJOIN_ROUND : wxJOIN_MITER);
    gc->SetPen(pen);
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    gc->StrokePath(frame);
}
