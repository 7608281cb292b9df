#include "objects/properties/wxSizeProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/props.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxSizeProperty, wxPGProperty);

namespace
{
// The size held by a variant; 0 x 0 for a variant of another type.
wxSize SizeFromVariant(const wxVariant& variant)
{
    return variant.GetType() == wxSize_VariantType ? wxSizeRefFromVariant(variant) : wxSize(0, 0);
}
} // namespace

wxSizeProperty::wxSizeProperty(const wxString& label, const wxString& name, const wxSize& size)
    : wxPGProperty(label, name)
{
    SetValue(WXVARIANT(size));
    const wxString width = _("Width");
    const wxString height = _("Height");
    AddPrivateChild(new wxIntProperty(width, width, size.x));
    AddPrivateChild(new wxIntProperty(height, height, size.y));
}

wxSizeProperty::~wxSizeProperty() = default;

const wxPGEditor* wxSizeProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrl;
}

void wxSizeProperty::RefreshChildren()
{
    if (GetChildCount() < 2)
        return;
    const wxSize size = SizeFromVariant(m_value);
    Item(0)->SetValue(static_cast<long>(size.x), nullptr, wxPG_SETVAL_REFRESH_EDITOR);
    Item(1)->SetValue(static_cast<long>(size.y), nullptr, wxPG_SETVAL_REFRESH_EDITOR);
}

wxVariant wxSizeProperty::ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const
{
    wxSize size = SizeFromVariant(thisValue);
    if (childIndex == 0)
        size.x = static_cast<int>(childValue.GetLong());
    else if (childIndex == 1)
        size.y = static_cast<int>(childValue.GetLong());
    return WXVARIANT(size);
}
