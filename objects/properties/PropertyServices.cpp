#include "objects/properties/PropertyServices.h"

CPropertyServices& CPropertyServices::Get()
{
    static CPropertyServices services;
    return services;
}

bool CPropertyServices::ShowLinkDialog(wxWindow* parent, bool restricted, CTessaraDoc* document,
                                       CTessaraPageItem* pageItem, wxString& link) const
{
    return m_linkDialog ? m_linkDialog(parent, restricted, document, pageItem, link) : false;
}

bool CPropertyServices::ShowPopupWindowDialog(wxWindow* parent, CPopupWindowInfo& options) const
{
    return m_popupWindowDialog ? m_popupWindowDialog(parent, options) : false;
}

CEventsPanelAccess* CPropertyServices::CreateEventsPanel(wxWindow* book) const
{
    return m_eventsPanelFactory ? m_eventsPanelFactory(book) : nullptr;
}

wxWindow* CPropertyServices::OpenColourPopup(wxColourPropertyCvx* property, wxPropertyGrid* grid,
                                             wxWindow* primary) const
{
    return m_colourPopupOpener ? m_colourPopupOpener(property, grid, primary) : nullptr;
}

void CPropertyServices::Reset()
{
    *this = CPropertyServices();
}
