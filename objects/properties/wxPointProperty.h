// A point edited as two integer children, "X" and "Y"; the cell shows the
// toolkit's composed text of the children. The value is a wxPoint.
#pragma once

#include <wx/propgrid/property.h>

class wxPointProperty : public wxPGProperty
{
public:
    wxPointProperty(const wxString& label = wxString(), const wxString& name = wxString(),
                    const wxPoint& point = wxPoint(0, 0));
    ~wxPointProperty() override;

    // The point in the property's value with the child's integer as its x
    // (child 0) or y (child 1).
    wxVariant ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;
    // Puts x and y into the children (when there are any).
    void RefreshChildren() override;

    wxDECLARE_DYNAMIC_CLASS(wxPointProperty);

protected:
    const wxPGEditor* DoGetEditorClass() const override;
};
