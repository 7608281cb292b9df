#include "core/records/FrameStyle.h"

#include "core/AppContext.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"

#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

namespace
{
// Stretches the bitmap into the rectangle; a rectangle without area (a
// frame larger than the place it surrounds) draws nothing.
void DrawPart(wxDC& dc, const wxBitmap& bitmap, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    BlitBitmapToRect(dc, bitmap, wxRect(x, y, width, height), true);
}

// Pastes the bitmap, rescaled first when a size is given (width and height
// of 0 keep its own size); a size without area pastes nothing.
void PastePart(wxImage& target, const wxBitmap& bitmap, int x, int y, int width = 0, int height = 0)
{
    if (!bitmap.IsOk())
        return;
    wxImage part = bitmap.ConvertToImage();
    if (width != 0 || height != 0)
    {
        if (width <= 0 || height <= 0)
            return;
        part.Rescale(width, height, wxIMAGE_QUALITY_BILINEAR);
    }
    target.Paste(part, x, y);
}
} // namespace

CFrameStyle::CFrameStyle() = default;

CFrameStyle::~CFrameStyle() = default;

wxString CFrameStyle::GetPartPath(const wxString& style, const wxString& part)
{
    const wxString& resources = CAppContext::Get().GetResourcesFolder();
    if (resources.empty())
        return wxString();
    const wxString gallery = resources + wxS("/gallery");
    static const char* const extensions[] = {".gif", ".jpg", ".png"};
    for (const char* extension : extensions)
    {
        wxString path;
        if (!ResolvePathInFolder(gallery, style + wxS("/") + part + extension, path))
            return wxString();
        if (wxFileExists(path))
            return path;
    }
    return wxString();
}

void CFrameStyle::Load(const wxString& style)
{
    Clear();

    struct Part
    {
        const char* name;
        wxBitmap* bitmap;
    };
    const Part parts[] = {{"left", &m_left},         {"topleft", &m_topLeft},      {"top", &m_top},
                          {"topright", &m_topRight}, {"right", &m_right},          {"bottomright", &m_bottomRight},
                          {"bottom", &m_bottom},     {"bottomleft", &m_bottomLeft}};

    wxLogNull quiet; // a damaged picture only leaves the frame unloaded
    for (const Part& part : parts)
    {
        const wxString path = GetPartPath(style, part.name);
        if (path.empty())
            return;
        wxImage image;
        if (!image.LoadFile(path, wxBITMAP_TYPE_ANY) || !image.IsOk())
            return;
        *part.bitmap = wxBitmap(image);
        if (!part.bitmap->IsOk())
            return;

        if (part.bitmap == &m_left)
            m_leftWidth = m_left.GetWidth();
        else if (part.bitmap == &m_top)
            m_topHeight = m_top.GetHeight();
        else if (part.bitmap == &m_right)
            m_rightWidth = m_right.GetWidth();
        else if (part.bitmap == &m_bottom)
            m_bottomHeight = m_bottom.GetHeight();
    }
    m_name = style;
    m_loaded = true;
}

void CFrameStyle::Clear()
{
    for (wxBitmap* bitmap :
         {&m_left, &m_topLeft, &m_top, &m_topRight, &m_right, &m_bottomRight, &m_bottom, &m_bottomLeft})
        *bitmap = wxNullBitmap;
    m_loaded = false;
    m_leftWidth = 0;
    m_topHeight = 0;
    m_rightWidth = 0;
    m_bottomHeight = 0;
}

void CFrameStyle::Draw(wxDC& dc, const wxRect& rect) const
{
    if (!m_loaded)
        return;
    const int x = rect.x;
    const int y = rect.y;
    const int w = rect.width;
    const int h = rect.height;
    const int L = m_leftWidth;
    const int T = m_topHeight;
    const int R = m_rightWidth;
    const int B = m_bottomHeight;

    DrawPart(dc, m_left, x, y + T, L, h - T - B - 1);
    DrawPart(dc, m_topLeft, x, y, L, T);
    DrawPart(dc, m_top, x + L, y, w - L - R - 1, T);
    DrawPart(dc, m_topRight, x + w - R - 1, y, R + 1, T);
    DrawPart(dc, m_right, x + w - R - 1, y + T, R + 1, h - T - B - 1);
    DrawPart(dc, m_bottomRight, x + w - R - 1, y + h - B - 1, R + 1, B + 1);
    DrawPart(dc, m_bottom, x + L, y + h - B - 1, w - L - R - 1, B + 1);
    DrawPart(dc, m_bottomLeft, x, y + h - B - 1, L, B + 1);
}

void CFrameStyle::PaintOnImage(wxImage& image, int width, int height) const
{
    if (!m_loaded || !image.IsOk())
        return;
    const int W = width;
    const int H = height;
    const int L = m_leftWidth;
    const int T = m_topHeight;
    const int R = m_rightWidth;
    const int B = m_bottomHeight;

    PastePart(image, m_left, 0, T, L, H - T - B);
    PastePart(image, m_topLeft, 0, 0);
    PastePart(image, m_top, L, 0, W - L - R, T);
    PastePart(image, m_topRight, W - R, 0);
    PastePart(image, m_right, W - R, T, R, H - T - B);
    PastePart(image, m_bottomRight, W - R, H - B);
    PastePart(image, m_bottom, L, H - B, W - L - R, B);
    PastePart(image, m_bottomLeft, 0, H - B);
}
