// A size edited as two integer children, "Width" and "Height"; the cell shows
// the toolkit's composed text of the children. The value is a wxSize.
#pragma once

#include <wx/propgrid/property.h>

class wxSizeProperty : public wxPGProperty
{
public:
    wxSizeProperty(const wxString& label = wxString(), const wxString& name = wxString(),
                   const wxSize& size = wxSize(0, 0));
    ~wxSizeProperty() override;

    // The size in the property's value with the child's integer as its width
    // (child 0) or height (child 1).
    wxVariant ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;
    // Puts the width and height into the children (when there are any).
    void RefreshChildren() override;

    wxDECLARE_DYNAMIC_CLASS(wxSizeProperty);

protected:
    const wxPGEditor* DoGetEditorClass() const override;
};
