#include "objects/layout/WebBootstrapCardContainer.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebBootstrapCardContainer, CWebFlexBoxContainer);

CWebBootstrapCardContainer::CWebBootstrapCardContainer() {}

CWebBootstrapCardContainer::CWebBootstrapCardContainer(const wxRect& rect) : CWebFlexBoxContainer(rect) {}

bool CWebBootstrapCardContainer::ShowsOnePage() const
{
    return m_LayoutMode == TypeCarousel || (m_LayoutMode >= TypeCoverflow && m_LayoutMode <= TypeFlip);
}
