// Canvas drawing defaults of the page-object base.
#include "objects/TessaraObject.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"

void CTessaraObject::Draw(wxDC& dc) {}

void CTessaraObject::DrawSelection(wxDC& dc, int kind) {}

void CTessaraObject::DrawOutline(wxDC& dc) {}

void CTessaraObject::DrawImage(wxDC& dc, const wxRect& rect, wxImage& image, wxBitmap*& bitmap, const wxString& path) {}

void CTessaraObject::ShowObjectHTML() {}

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

wxColour CTessaraObject::GetFillColor()
{
    if (m_style.BackgroundMode[0] == 2)
        return GetParentBackground();
    return m_style.BackgroundColor[0];
}

wxColour CTessaraObject::GetParentBackground()
{
    // Containers of a damaged project may hold each other in a circle; the
    // walk up the chain ends at a depth no real page reaches.
    static int depth = 0;
    if (m_containerId != -1 && m_document && depth < 64)
        if (CTessaraObject* container = m_document->FindObjectById(m_pageItem, m_containerId))
            if (container != this)
            {
                ++depth;
                const wxColour colour = container->GetFillColor();
                --depth;
                return colour;
            }
    if (CTessaraPage* page = GetPage())
        return page->GetBackgroundColour();
    return *wxWHITE;
}
