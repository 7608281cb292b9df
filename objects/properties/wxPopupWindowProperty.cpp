#include "objects/properties/wxPopupWindowProperty.h"

#include "objects/properties/CollectionProperty.h"
#include "objects/properties/PropertyServices.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxPopupWindowProperty, wxPGProperty);

wxPopupWindowProperty::wxPopupWindowProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    InitCollectionProperty(this);
}

wxPopupWindowProperty::~wxPopupWindowProperty() = default;

const wxPGEditor* wxPopupWindowProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxPopupWindowProperty::ValueToString(wxVariant& value, int flags) const
{
    return GetCollectionText();
}

bool wxPopupWindowProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (!IsCollectionButtonEvent(grid, event))
        return false;
    CPropertyServices& services = CPropertyServices::Get();
    CPopupWindowInfo options = m_popupWindowInfo;
    if (services.ShowPopupWindowDialog(services.GetMainFrame(), options))
    {
        m_popupWindowInfo = options;
        ReportCollectionChanged(this);
    }
    return false;
}
