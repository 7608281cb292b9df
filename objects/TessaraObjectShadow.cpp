// The box shadow of a page object on the design canvas: a sharp box without
// blur, else the blurred picture of ShadowPainter, cached on the object
// until its size changes (ClearShadowCache drops it). Outer shadows never
// paint under the object; inset shadows are clipped to it.
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/records/Style.h"
#include "objects/ShadowPainter.h"

#include <wx/dc.h>
#include <wx/region.h>

#include <algorithm>

namespace
{
// The object's shadow values; a class style that exists replaces all but
// the type (its dark-scheme colour while the dark scheme is shown).
ShadowValues CollectShadowValues(CTessaraObject& object)
{
    const CTessaraStyle& s = object.m_style;
    ShadowValues v;
    v.type = s.ShadowType;
    v.blur = s.BlurRadius;
    v.x = s.ShadowX;
    v.y = s.ShadowY;
    v.spread = s.ShadowSpread;
    v.colour = s.ShadowColor;
    v.gradientColour = s.ShadowGradientColor;
    v.gradientStyle = s.ShadowGradientStyle;
    v.gradientName = s.ShadowGradientName;
    v.radius = object.m_borderRadius;
    if (object.m_class.empty())
        return v;
    const CStyle* style = object.FindClassStyle(object.m_class, 0, false);
    if (!style)
        return v;
    v.blur = style->BlurRadius;
    v.x = style->ShadowX;
    v.y = style->ShadowY;
    v.spread = style->ShadowSpread;
    v.colour = CAppContext::Get().IsDarkSchemeShown() && style->DarkShadowColor.IsOk() ? style->DarkShadowColor
                                                                                       : style->ShadowColor;
    v.gradientColour = style->ShadowGradientColor;
    v.gradientStyle = style->ShadowGradientStyle;
    v.gradientName = style->ShadowGradientName;
    v.radius = style->BorderRadius;
    return v;
}

// Pass 0 draws the outer shadows, pass 1 the inset one, passes 2 and 3 only
// their own type.
bool PassSelects(int pass, int type)
{
    switch (pass)
    {
    case 0:
        return type == 0 || type == 2 || type == 3;
    case 1:
    case 2:
    case 3:
        return type == pass;
    default:
        return false;
    }
}
} // namespace

int CTessaraObject::GetShadowExtent()
{
    return GetShadowReach(CollectShadowValues(*this));
}

void CTessaraObject::DrawShadow(wxDC& dc, bool noClip, int pass)
{
    const ShadowValues v = CollectShadowValues(*this);
    if (IsEmptyShadow(v) || !PassSelects(pass, v.type))
        return;

    const int blur = GetEffectiveShadowBlur(v);
    if (blur <= 0)
    {
        wxRect box = m_rect;
        if (blur < 0)
            box.Inflate(-blur);
        box.Offset(v.x, v.y);
        dc.SetBrush(wxBrush(v.colour.IsOk() ? v.colour : *wxBLACK));
        dc.SetPen(*wxTRANSPARENT_PEN);
        if (v.radius != 0)
            dc.DrawRoundedRectangle(box, std::min({v.radius, box.width / 2, box.height / 2}));
        else
            dc.DrawRectangle(box);
        return;
    }

    const int width = m_rect.width, height = m_rect.height;
    if (width <= 0 || height <= 0)
        return;
    const wxSize size = GetBlurredShadowSize(v, width, height);
    if (m_shadowCache && m_shadowCache->GetSize() != size)
        ClearShadowCache();
    if (m_drawingInProgress)
        return;
    if (!m_shadowCache)
    {
        const wxBitmap shadow = BuildBlurredShadow(v, width, height);
        if (!shadow.IsOk())
            return;
        m_shadowCache = new wxBitmap(shadow);
    }

    const wxPoint inset = GetBlurredShadowInset(v, width, height);
    const wxPoint at(m_rect.x + v.x - inset.x, m_rect.y + v.y - inset.y);
    wxRect objectBox = m_rect;
    PageToClient(objectBox);
    if (v.type == 1)
    {
        dc.SetDeviceClippingRegion(wxRegion(objectBox));
        dc.DrawBitmap(*m_shadowCache, at, true);
        dc.DestroyClippingRegion();
        return;
    }
    if (noClip)
    {
        dc.DrawBitmap(*m_shadowCache, at, true);
        return;
    }
    wxRect shadowBox(at, m_shadowCache->GetSize());
    PageToClient(shadowBox);
    wxRegion region(shadowBox);
    region.Subtract(objectBox);
    if (!region.IsEmpty())
    {
        dc.SetDeviceClippingRegion(region);
        dc.DrawBitmap(*m_shadowCache, at, true);
        dc.DestroyClippingRegion();
    }
}

void CTessaraObject::DrawShadowAt(wxDC& dc, const wxRect& rect, bool noClip, int pass)
{
    const wxRect saved = m_rect;
    m_rect = rect;
    DrawShadow(dc, noClip, pass);
    m_rect = saved;
}
