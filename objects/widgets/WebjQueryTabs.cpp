#include "objects/widgets/WebjQueryTabs.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryTabs, CWebLayer);

CWebjQueryTabs::CWebjQueryTabs() {}

CWebjQueryTabs::CWebjQueryTabs(const wxRect& rect) : CWebLayer(rect) {}

bool CWebjQueryTabs::IsChildOnActivePanel(int id) const
{
    if (m_activePanel < 0 || m_activePanel >= MaxPanels)
        return false;
    return m_panelChildIds[m_activePanel].Index(id) != wxNOT_FOUND;
}
