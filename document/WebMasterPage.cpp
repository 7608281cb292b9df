#include "document/WebMasterPage.h"

#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPageScope.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/layout/WebPageHeader.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CWebMasterPage, CWebEmbeddedPage);

CWebMasterPage::CWebMasterPage()
{
    m_isLayer = false;
}

CWebMasterPage::CWebMasterPage(const wxRect& rect) : CWebEmbeddedPage(rect)
{
    m_isLayer = false;
}

bool CWebMasterPage::IsOuterObject(CTessaraObject* object)
{
    if (!object->IsKindOf(wxCLASSINFO(CWebLayer)))
        return false;
    if (object->IsKindOf(wxCLASSINFO(CWebPageHeader)))
        return true;
    if (object->IsKindOf(wxCLASSINFO(CWebCarousel)) &&
        static_cast<CWebCarousel*>(object)->m_type != CWebCarousel::TypeNone)
        return false;
    const CWebLayer* layer = static_cast<CWebLayer*>(object);
    return !layer->m_Bottom.empty() || !layer->m_Right.empty() || layer->m_RelativeHorizontalSizing ||
           layer->m_RelativeVerticalSizing ||
           (layer->m_LayerMode >= CWebLayer::ModeSticky && layer->m_LayerMode <= CWebLayer::ModeFloating);
}

void CWebMasterPage::SetRect(const wxRect& rect, CTessaraViewBase* view)
{
    wxRect result(0, 0, rect.width, rect.height);
    if (!IsInLayoutContainer())
    {
        CEmbeddedPageCall call(this);
        if (CTessaraPage* page = call.Page())
        {
            call.MatchLayout();
            bool any = false;
            int top = 0, bottom = 0;
            ForEachShownObject(page,
                               [&](CTessaraObject* object)
                               {
                                   if (object->m_containerId != -1 || !object->IsVisible())
                                       return;
                                   wxRect r = object->m_rect;
                                   if (r.height < 0)
                                   {
                                       r.y += r.height;
                                       r.height = -r.height;
                                   }
                                   top = any ? std::min(top, r.y) : r.y;
                                   bottom = any ? std::max(bottom, r.GetBottom()) : r.GetBottom();
                                   any = true;
                               });
            if (any)
            {
                if (top < 0)
                {
                    result.y = top;
                    result.height = bottom - top + 1;
                }
                else
                    result.height = bottom + 1;
            }
        }
    }
    if (CTessaraPage* host = GetPage())
        result.width = host->m_width;
    // Fitting a master page neither repaints nor marks the page modified:
    // the rectangle is only stored.
    CTessaraObject::SetRect(result, nullptr);
}

CTessaraObject* CWebMasterPage::Clone(CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    CWebMasterPage* copy = new CWebMasterPage(m_rect);
    CompleteClone(copy, document, pageItem);
    return copy;
}

bool CWebMasterPage::Serialize(wxSerialize& archive)
{
    const bool ok = SerializeRecord(archive);
    m_visible = true;
    return ok;
}

void CWebMasterPage::CreateProperties(wxPropertyGrid* grid)
{
    CreatePageProperties(grid, false);
}
