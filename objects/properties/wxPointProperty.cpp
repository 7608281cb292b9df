#include "objects/properties/wxPointProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/props.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxPointProperty, wxPGProperty);

namespace
{
// The point held by a variant; (0, 0) for a variant of another type.
wxPoint PointFromVariant(const wxVariant& variant)
{
    return variant.GetType() == wxPoint_VariantType ? wxPointRefFromVariant(variant) : wxPoint(0, 0);
}
} // namespace

wxPointProperty::wxPointProperty(const wxString& label, const wxString& name, const wxPoint& point)
    : wxPGProperty(label, name)
{
    SetValue(WXVARIANT(point));
    const wxString x = _("X");
    const wxString y = _("Y");
    AddPrivateChild(new wxIntProperty(x, x, point.x));
    AddPrivateChild(new wxIntProperty(y, y, point.y));
}

wxPointProperty::~wxPointProperty() = default;

const wxPGEditor* wxPointProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrl;
}

void wxPointProperty::RefreshChildren()
{
    if (GetChildCount() < 2)
        return;
    const wxPoint point = PointFromVariant(m_value);
    Item(0)->SetValue(static_cast<long>(point.x), nullptr, wxPG_SETVAL_REFRESH_EDITOR);
    Item(1)->SetValue(static_cast<long>(point.y), nullptr, wxPG_SETVAL_REFRESH_EDITOR);
}

wxVariant wxPointProperty::ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const
{
    wxPoint point = PointFromVariant(thisValue);
    if (childIndex == 0)
        point.x = static_cast<int>(childValue.GetLong());
    else if (childIndex == 1)
        point.y = static_cast<int>(childValue.GetLong());
    return WXVARIANT(point);
}
