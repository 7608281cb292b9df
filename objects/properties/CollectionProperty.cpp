#include "objects/properties/CollectionProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxString GetCollectionText()
{
    return _("(Collection)");
}

void InitCollectionProperty(wxPGProperty* property)
{
    property->ChangeFlag(wxPG_PROP_NOEDITOR, true);
    property->SetValue(wxVariant(wxString()));
}

bool IsCollectionButtonEvent(wxPropertyGrid* grid, const wxEvent& event)
{
    return grid && event.GetEventType() == wxEVT_BUTTON && grid->IsMainButtonEvent(event);
}

void ReportCollectionChanged(wxPGProperty* property)
{
    property->SetValueInEvent(wxVariant(wxString()));
}
