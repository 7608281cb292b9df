// The Padding property group: one composed row "Padding" whose text is made
// from its four side rows, and the handler that stores an edited side of the
// object's own padding. Kinds with paddings of their own parts build the same
// group for those values and store them themselves.
#include "objects/TessaraObject.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

void CTessaraObject::AddPaddingGroup(wxPropertyGrid* grid, int top, int right, int bottom, int left)
{
    if (!grid)
        return;
    wxPropertyGrid::RegisterAdditionalEditors();

    // The parent is composed from its children and never typed into.
    wxPGProperty* padding = new wxStringProperty(_("Padding"), wxPG_LABEL, wxS("<composed>"));
    padding->SetFlagRecursively(wxPG_PROP_READONLY, true);
    grid->Append(padding);
    grid->SetPropertyHelpString(padding, _("Specifies the padding of the object."));

    const struct
    {
        wxString label;
        int value;
    } sides[] = {{_("top"), top}, {_("right"), right}, {_("bottom"), bottom}, {_("left"), left}};
    for (const auto& side : sides)
    {
        wxPGProperty* row = grid->AppendIn(padding, new wxIntProperty(side.label, wxPG_LABEL, side.value));
        grid->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, 0);
        row->SetAttribute(wxPG_ATTR_MAX, 9999);
    }
    grid->Collapse(padding);
}

void CTessaraObject::AddPaddingProperties(wxPropertyGrid* grid)
{
    AddPaddingGroup(grid, GetPaddingTop(), GetPaddingRight(), GetPaddingBottom(), GetPaddingLeft());
}

bool CTessaraObject::OnPaddingPropertyChanged(wxPGProperty* property)
{
    if (!property)
        return false;
    const int value = static_cast<int>(property->GetValue().GetLong());
    const wxString name = property->GetName();
    const wxString padding = _("Padding") + wxS(".");
    if (name == padding + _("left"))
        m_style.PaddingLeft = value;
    else if (name == padding + _("top"))
        m_style.PaddingTop = value;
    else if (name == padding + _("right"))
        m_style.PaddingRight = value;
    else if (name == padding + _("bottom"))
        m_style.PaddingBottom = value;
    else
        return false;
    // Kinds that lay out their content when their rectangle is set do so
    // again with the new padding.
    SetRect(m_rect, m_view);
    return true;
}
