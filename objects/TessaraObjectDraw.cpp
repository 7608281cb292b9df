// Canvas drawing defaults of the page-object base: selection handles,
// outline, name label, protected-content indicator, attached badges, the
// inverted rendering of the dark preview, the bitmap services of object
// kinds, the class-style background, the colours behind an object and the
// "Object HTML" window.
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/DrawingHelpers.h"
#include "core/Geometry.h"
#include "core/IconLibraries.h"
#include "core/TessaraImage.h"
#include "core/records/Border.h"
#include "core/records/Style.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/BackgroundPainter.h"
#include "objects/ObjectHtmlWindow.h"
#include "objects/content/WebBadge.h"
#include "objects/properties/PropertyServices.h"
#include "objects/shapes/GradientBrush.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/settings.h>

#include <algorithm>
#include <memory>

namespace
{

// The lock glyph of the icon font.
const uint32_t kLockGlyph = 0xF023;

// Containers of a damaged project may hold each other in a circle; the walk
// up the chain ends at a depth no real page reaches.
const int kMaxContainerDepth = 64;

bool IsKindOfName(const CTessaraObject* object, const wxChar* className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && object->IsKindOf(info);
}

// Objects whose handles are points of their outline rather than a box.
bool HasPointHandles(const CTessaraObject* object)
{
    return IsKindOfName(object, wxS("CDrawLine")) || IsKindOfName(object, wxS("CDrawPolygon"));
}

} // namespace

void CTessaraObject::Draw(wxDC& dc) {}

// ---------------------------------------------------------------------------
// Editor decorations

void CTessaraObject::DrawSelection(wxDC& dc, int kind)
{
    if (kind != 1 && kind != 2)
        return;
    const CAppContext& app = CAppContext::Get();
    const bool rotation = app.IsRotateMode() && m_rotatable;
    dc.SetPen(wxPen(wxColour(100, 100, 100), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(rotation ? wxColour(0, 255, 0) : wxColour(255, 255, 255), wxBRUSHSTYLE_SOLID));

    int count = GetHandleCount();
    // The ninth handle is the add or edit button, which the canvas paints.
    if (HasAddButton() || (HasEditButton() && app.GetShowEditButtons()))
        --count;
    const bool allHandles = HasPointHandles(this);
    wxRect box = m_rect;
    NormalizeRect(box);
    const wxPoint centre(box.x + box.width / 2, box.y + box.height / 2);
    for (int handle = 1; handle <= count; ++handle)
    {
        if (!allHandles)
        {
            if ((handle == 2 || handle == 6) && m_rect.width <= 18)
                continue;
            if ((handle == 4 || handle == 8) && m_rect.height <= 18)
                continue;
        }
        wxPoint point = GetHandlePosition(handle);
        if (m_rotation != 0)
            RotatePoint(point, centre, m_rotation);
        if (rotation)
        {
            if (handle % 2 == 1)
                dc.DrawEllipse(point.x - 3, point.y - 3, 7, 7);
        }
        else
            dc.DrawRectangle(point.x - 3, point.y - 3, 7, 7);
    }
}

void CTessaraObject::DrawOutline(wxDC& dc)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(CAppContext::Get().GetOutlineColour(), 1, wxPENSTYLE_SOLID));
    wxRect rect = GetBoundingRect();
    NormalizeRect(rect);
    dc.DrawRectangle(rect);
}

void CTessaraObject::DrawNameLabel(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(wxColour(255, 255, 255));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(m_name, &width, &height);
    const wxRect box(rect.x + 1, rect.y + 1, std::min(rect.width, width + 2), std::min(rect.height, height + 2));
    FillRect(dc, box, colour);
    dc.DrawLabel(m_name, box, wxALIGN_CENTER);
}

void CTessaraObject::DrawProtectedIndicator(wxDC& dc)
{
    const wxColour colour = CAppContext::Get().GetProtectedContentColour();
    if (!m_document || !colour.IsOk())
        return;
    wxRect rect = GetBoundingRect();
    DeflateRect(rect, GetBorderLeft(1), GetBorderTop(1), GetBorderRight(1), GetBorderBottom(1));
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SHORT_DASH));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
    dc.SetTextForeground(colour);
    const int right = rect.x + rect.width;
    const int bottom = rect.y + rect.height;
    DrawIconGlyph(dc, kLockGlyph, 16, wxRect(right - 19, bottom - 19, 16, 16), false, 0);
}

void CTessaraObject::DrawAttachedBadges(wxDC& dc)
{
    CTessaraPage* page = GetPage();
    if (!page || m_name.empty())
        return;
    bool drawn = false;
    for (wxList::compatibility_iterator node = page->m_objects.GetFirst(); node; node = node->GetNext())
    {
        CWebBadge* badge = wxDynamicCast(node->GetData(), CWebBadge);
        if (!badge || badge == this || badge->m_target != m_name)
            continue;
        // An object keeps one badge: later ones lose their target.
        if (drawn)
            badge->m_target.clear();
        else
        {
            badge->Draw(dc);
            drawn = true;
        }
    }
}

// ---------------------------------------------------------------------------
// Inverted drawing for the dark preview. Device contexts on GTK 3 have no
// inverting raster operation, so the pixels are inverted through wxImage.

void CTessaraObject::DrawInverted(wxDC& dc)
{
    const wxRect visible = GetVisibleRect();
    if (visible.width <= 0 || visible.height <= 0)
        return;
    wxBitmap bitmap(visible.width, visible.height);
    {
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, visible.width, visible.height, &dc, visible.x, visible.y, wxCOPY);
    }
    // The background, inverted once now and once more with the object on it,
    // comes out as it was; the object comes out inverted.
    InvertBitmap(bitmap);
    {
        wxMemoryDC memory(bitmap);
        const wxRect saved = m_rect;
        m_rect.x -= visible.x;
        m_rect.y -= visible.y;
        Draw(memory);
        m_rect = saved;
    }
    InvertBitmap(bitmap);
    wxMemoryDC source(bitmap);
    dc.Blit(visible.x, visible.y, visible.width, visible.height, &source, 0, 0, wxCOPY);
}

void CTessaraObject::InvertBitmap(wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return;
    const bool alpha = bitmap.GetDepth() == 32;
    wxImage image = bitmap.ConvertToImage();
    unsigned char* data = image.GetData();
    for (size_t i = 0, n = size_t(image.GetWidth()) * size_t(image.GetHeight()) * 3; i < n; ++i)
        data[i] = static_cast<unsigned char>(255 - data[i]);
    if (alpha)
    {
        if (!image.HasAlpha())
            image.InitAlpha();
        std::fill_n(image.GetAlpha(), size_t(image.GetWidth()) * size_t(image.GetHeight()), 255);
        bitmap = wxBitmap(image, 32);
        bitmap.UseAlpha();
    }
    else
        bitmap = wxBitmap(image, bitmap.GetDepth());
}

// ---------------------------------------------------------------------------
// The canvas picture of object kinds

void CTessaraObject::SetBitmapFromXpm(const char* const* xpm, const wxColour& mask)
{
    delete m_bitmap;
    m_bitmap = new wxBitmap(xpm);
    m_bitmapWidth = m_bitmap->IsOk() ? m_bitmap->GetWidth() : 0;
    m_bitmapHeight = m_bitmap->IsOk() ? m_bitmap->GetHeight() : 0;
    if (m_bitmap->IsOk() && mask.IsOk() && mask != wxColour(255, 255, 255, 255))
        m_bitmap->SetMask(new wxMask(*m_bitmap, mask));
}

void CTessaraObject::SetBitmapFromPng(const void* data, size_t size)
{
    delete m_bitmap;
    m_bitmap = nullptr;
    m_bitmapWidth = 0;
    m_bitmapHeight = 0;
    wxMemoryInputStream stream(data, size);
    wxImage image;
    {
        wxLogNull quiet;
        if (!data || size == 0 || !image.LoadFile(stream, wxBITMAP_TYPE_PNG))
            return;
    }
    m_bitmap = new wxBitmap(image);
    m_bitmapWidth = m_bitmap->GetWidth();
    m_bitmapHeight = m_bitmap->GetHeight();
}

void CTessaraObject::DrawCenteredBitmap(wxDC& dc, bool framed)
{
    if (!m_bitmap || !m_bitmap->IsOk())
        return;
    wxRect rect = m_rect;
    NormalizeRect(rect);
    if (framed)
    {
        dc.SetBrush(wxBrush(wxColour(255, 255, 255)));
        dc.SetPen(wxPen(wxColour(204, 204, 204), 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(rect);
    }
    const int width = std::min(rect.width, m_bitmapWidth);
    const int height = std::min(rect.height, m_bitmapHeight);
    if (width <= 0 || height <= 0)
        return;
    const wxImage image = m_bitmap->ConvertToImage().Scale(width, height, wxIMAGE_QUALITY_NORMAL);
    const int x = std::max(rect.x, rect.x + rect.width / 2 - m_bitmapWidth / 2);
    const int y = std::max(rect.y, rect.y + rect.height / 2 - m_bitmapHeight / 2);
    dc.DrawBitmap(wxBitmap(image), x, y, true);
}

void CTessaraObject::DrawImage(wxDC& dc, const wxRect& rect, wxImage& image, wxBitmap*& bitmap, const wxString& path)
{
    if (!image.IsOk())
    {
        delete bitmap;
        bitmap = nullptr;
        const wxString local = GetCachedImagePath(path);
        if (local.empty() || !wxFileName::FileExists(local))
            return;
        {
            wxLogNull quiet;
            if (!image.LoadFile(local, wxBITMAP_TYPE_ANY))
            {
                image = wxImage();
                return;
            }
        }
        if (image.HasMask() && !image.HasAlpha())
            image.InitAlpha();
    }
    if (!bitmap)
        bitmap = new wxBitmap(image);
    if (!bitmap->IsOk())
        return;
    // The picture from its top-left corner at its own size, cut to the
    // rectangle.
    wxMemoryDC source(*bitmap);
    dc.Blit(rect.x, rect.y, std::min(rect.width, bitmap->GetWidth()), std::min(rect.height, bitmap->GetHeight()),
            &source, 0, 0, wxCOPY, false);
}

void CTessaraObject::Invalidate()
{
    for (ShapeDivider& divider : m_dividers)
    {
        delete divider.picture;
        divider.picture = nullptr;
    }
    delete m_bitmap;
    m_bitmap = nullptr;
    delete m_backgroundBitmap;
    m_backgroundBitmap = nullptr;
    delete m_cachedImage;
    m_cachedImage = nullptr;
    ClearShadowCache();
    m_backgroundCache.Clear();
}

// ---------------------------------------------------------------------------
// Colours behind an object

wxColour CTessaraObject::GetFillColor()
{
    if (m_style.BackgroundMode[0] == 2)
        return GetParentBackground();
    return m_style.BackgroundColor[0];
}

wxColour CTessaraObject::GetParentBackground()
{
    static int depth = 0;
    if (m_containerId != -1 && depth < kMaxContainerDepth)
    {
        CTessaraObject* container = GetContainer();
        if (container && container != this)
        {
            ++depth;
            const wxColour colour = container->GetFillColor();
            --depth;
            return colour;
        }
    }
    if (CTessaraPage* page = GetPage())
        return page->GetBackgroundColour();
    return *wxWHITE;
}

// ---------------------------------------------------------------------------
// Class-style background

bool CTessaraObject::DrawClassBackground(wxDC& dc, const wxRect& rect, int radius, int state)
{
    if (m_class.empty() && !m_useTheme)
        return false;
    CStyle* style = FindClassStyle(m_class, state, m_useTheme);
    if (!style)
        return false;
    const bool dark = CAppContext::Get().IsDarkSchemeShown();
    const int styleRadius = radius == -1 ? style->BorderRadius : radius;

    if (style->BackgroundColor.IsOk())
    {
        wxColour colour = style->BackgroundColor;
        wxColour gradient = style->GradientColor;
        if (dark && style->DarkBackgroundColor.IsOk())
        {
            colour = style->DarkBackgroundColor;
            if (style->DarkGradientColor.IsOk())
                gradient = style->DarkGradientColor;
        }
        const int r = std::min(styleRadius, std::min(rect.width / 2, rect.height / 2));
        if (!gradient.IsOk() || style->GradientColor == colour)
        {
            dc.SetBrush(wxBrush(colour));
            dc.SetPen(*wxTRANSPARENT_PEN);
            if (r < 1)
                dc.DrawRectangle(rect);
            else
                dc.DrawRoundedRectangle(rect, r);
        }
        else if (std::unique_ptr<wxGraphicsContext> gc{wxGraphicsContext::CreateFromUnknownDC(dc)})
        {
            wxGraphicsPath path = gc->CreatePath();
            if (r < 1)
                path.AddRectangle(rect.x, rect.y, rect.width, rect.height);
            else
                path.AddRoundedRectangle(rect.x, rect.y, rect.width, rect.height, r);
            gc->SetPen(*wxTRANSPARENT_PEN);
            // The brush paints the path itself.
            delete CreateGradientBrush(gc.get(), colour, gradient, style->GradientStyle, nullptr, rect, path, 0);
        }
    }

    if (!style->BackgroundImage.empty() && wxFileName::FileExists(style->BackgroundImage))
    {
        int& repeat = m_style.BackgroundRepeat[0];
        int& hAlign = m_style.BackgroundHAlign[0];
        int& vAlign = m_style.BackgroundVAlign[0];
        wxString& size = m_style.BackgroundSize[0];
        const int savedRepeat = repeat, savedHAlign = hAlign, savedVAlign = vAlign;
        const wxString savedSize = size;
        // The named style counts repeat from 1 (no-repeat, repeat, repeat-x,
        // repeat-y) and alignments from 1.
        static const int repeats[] = {3, 0, 1, 2};
        repeat =
            style->BackgroundRepeat >= 1 && style->BackgroundRepeat <= 4 ? repeats[style->BackgroundRepeat - 1] : 0;
        hAlign = std::max(style->BackgroundHPos, 1) - 1;
        vAlign = std::max(style->BackgroundVPos, 1) - 1;
        size = style->BackgroundSize;
        DrawBackgroundImage(dc, rect, style->BackgroundImage);
        repeat = savedRepeat;
        hAlign = savedHAlign;
        vAlign = savedVAlign;
        size = savedSize;
    }

    const wxColour borderColour = dark && style->DarkBorderColor.IsOk() ? style->DarkBorderColor : style->BorderColor;
    if (m_borderStyle != 0 && borderColour.IsOk())
    {
        CBorder border;
        border.SetWidth(wxAtoi(style->BorderWidth));
        border.SetColor(borderColour);
        border.SetStyle(std::max(0, style->BorderStyle - 1));
        border.SetRadius(styleRadius);
        border.Draw(dc, rect);
    }

    ClassStyleOutputs outputs;
    outputs.backgroundMode = &m_style.BackgroundMode[0];
    outputs.backgroundColor = &m_style.BackgroundColor[0];
    outputs.gradientColor = &m_style.GradientColor[0];
    outputs.gradientStyle = &m_style.GradientStyle[0];
    outputs.gradientName = &m_style.GradientName[0];
    outputs.imagePath = &m_style.BackgroundImage[0];
    outputs.hAlign = &m_style.BackgroundHAlign[0];
    outputs.vAlign = &m_style.BackgroundVAlign[0];
    outputs.repeat = &m_style.BackgroundRepeat[0];
    outputs.backgroundSize = &m_style.BackgroundSize[0];
    outputs.texture = &m_style.Texture[0];
    outputs.patternStyle = &m_style.PatternStyle[0];
    outputs.borderColor = &m_style.BorderColor[0];
    outputs.borderWidth = &m_borderWidth;
    outputs.borderRadius = &m_borderRadius;
    outputs.textColor = &m_style.TextColor[0];
    GetClassStyleValues(m_class, outputs, state, m_useTheme);
    return true;
}

void CTessaraObject::DrawBackgroundImage(wxDC& dc, const wxRect& rect, const wxString& path)
{
    m_backgroundBitmap = PaintBackground(
        dc, rect, 1, m_style.BackgroundColor[0], wxNullColour, 0, 0, wxString(), 0, wxNullColour, 0, m_borderRadius,
        m_backgroundBitmap, path, m_style.BackgroundHAlign[0], m_style.BackgroundVAlign[0], m_style.BackgroundRepeat[0],
        m_style.BackgroundSize[0], &m_backgroundCache, nullptr);
}

// ---------------------------------------------------------------------------
// "Object HTML" window

void CTessaraObject::ShowObjectHTML()
{
    ObjectHtmlCode code;
    code.html = GetHTML(true, false);
    code.before = m_htmlBeforeTag;
    code.inside = m_htmlInsideTag;
    code.after = m_htmlAfterTag;
    code.customStyle = m_customStyle;
    code.compound = m_objectHtmlLayout;
    if (!OpenObjectHtmlWindow(CPropertyServices::Get().GetMainFrame(), code))
        return;
    m_htmlBeforeTag = code.before;
    m_htmlInsideTag = code.inside;
    m_htmlAfterTag = code.after;
    m_customStyle = code.customStyle;
    if (m_document)
        m_document->SetPageModified(m_pageItem);
}
