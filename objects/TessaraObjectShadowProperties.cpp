// The Shadow property group: box shadow (outset or inset) and gradient
// shadow settings in the category "Shadow", the rule that shows the gradient
// rows by shadow type, and the handler that stores a changed row. The rows
// are told apart from rows of the same name elsewhere in the sheet by their
// category.
#include "objects/TessaraObject.h"

#include "core/GradientTypes.h"
#include "core/records/GradientColor.h"
#include "objects/properties/wxColourPropertyCvx.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{

wxPGProperty* AppendSpin(wxPropertyGrid* grid, const wxString& label, int value, int minimum, int maximum,
                         const wxString& help)
{
    wxPGProperty* row = grid->Append(new wxIntProperty(label, wxPG_LABEL, value));
    if (!help.empty())
        grid->SetPropertyHelpString(row, help);
    grid->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, minimum);
    row->SetAttribute(wxPG_ATTR_MAX, maximum);
    return row;
}

void ShowRow(wxPropertyGrid* grid, const wxString& name, bool shown)
{
    if (wxPGProperty* row = grid->GetPropertyByName(name))
        row->Hide(!shown, wxPG_RECURSE);
}

// The nearest enclosing category; null when there is none.
const wxPGProperty* CategoryOf(const wxPGProperty* property)
{
    // The grid's root is no category.
    for (const wxPGProperty* parent = property->GetParent(); parent && parent->GetParent();
         parent = parent->GetParent())
        if (parent->IsCategory())
            return parent;
    return nullptr;
}

} // namespace

void CTessaraObject::AddShadowProperties(wxPropertyGrid* grid, bool allowAlpha, bool allowGradient)
{
    if (!grid)
        return;
    wxPropertyGrid::RegisterAdditionalEditors();
    const CTessaraStyle& s = m_style;

    grid->Append(new wxPropertyCategory(_("Shadow")));
    if (allowAlpha)
        AppendSpin(grid, _("Shadow Alpha"), s.ShadowColor.Alpha(), 0, 255, wxString());
    AppendSpin(grid, _("Shadow Blur"), s.BlurRadius, -100, 100, _("Softens the shadow's edge."));

    if (allowGradient)
    {
        wxPGChoices names;
        const int selected = FillGradientChoices(names, s.ShadowGradientName, true);
        grid->Append(new wxEnumProperty(_("Shadow Gradient Name"), wxPG_LABEL, names, selected));
        wxPGChoices types;
        FillGradientTypeChoices(types);
        grid->Append(new wxEnumProperty(_("Shadow Gradient Style"), wxPG_LABEL, types, s.ShadowGradientStyle));
    }

    wxPGProperty* colour = grid->Append(new wxColourPropertyCvx(_("Shadow Color"), wxPG_LABEL, s.ShadowColor));
    grid->SetPropertyHelpString(colour, _("Specifies the color of the shadow."));

    if (allowGradient)
    {
        wxPGProperty* second =
            grid->Append(new wxColourPropertyCvx(_("Shadow Color - Gradient"), wxPG_LABEL, s.ShadowGradientColor));
        grid->SetPropertyHelpString(second, _("Specifies the gradient color of the shadow."));
        wxPGChoices types;
        for (const wxString& label : {_("outset"), _("inset"), _("gradient"), _("multi-color gradient")})
            types.Add(label, static_cast<int>(types.GetCount()));
        wxPGProperty* type = grid->Append(new wxEnumProperty(_("Shadow Type"), wxPG_LABEL, types, s.ShadowType));
        grid->SetPropertyHelpString(type, _("Specifies the shadow type."));
    }

    AppendSpin(grid, _("Shadow X"), s.ShadowX, -99, 99, _("Horizontal shadow offset."));
    AppendSpin(grid, _("Shadow Y"), s.ShadowY, -99, 99, _("Vertical shadow offset."));
    AppendSpin(grid, _("Shadow Spread"), s.ShadowSpread, -99, 99,
               _("Specifies how much the shadow expands or contracts."));

    UpdateShadowProperties(grid, s.ShadowType);
}

void CTessaraObject::UpdateShadowProperties(wxPropertyGrid* grid, int shadowType)
{
    if (!grid)
        return;
    ShowRow(grid, _("Shadow Color"), shadowType != 3);
    ShowRow(grid, _("Shadow Color - Gradient"), shadowType == 2);
    ShowRow(grid, _("Shadow Gradient Style"), shadowType == 2 || shadowType == 3);
    ShowRow(grid, _("Shadow Gradient Name"), shadowType == 3);
}

bool CTessaraObject::OnShadowPropertyChanged(wxPGProperty* property)
{
    if (!property)
        return false;
    const wxPGProperty* category = CategoryOf(property);
    if (!category || category->GetName() != _("Shadow"))
        return false;

    CTessaraStyle& s = m_style;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    const int number = value.GetType() == wxS("long") ? static_cast<int>(value.GetLong()) : 0;
    bool keepCache = false;

    if (name == _("Shadow Color"))
        s.ShadowColor << value;
    else if (name == _("Shadow Color - Gradient"))
        s.ShadowGradientColor << value;
    else if (name == _("Shadow Blur"))
        s.BlurRadius = number;
    else if (name == _("Shadow X"))
    {
        s.ShadowX = number;
        keepCache = true;
    }
    else if (name == _("Shadow Y"))
    {
        s.ShadowY = number;
        keepCache = true;
    }
    else if (name == _("Shadow Type"))
    {
        s.ShadowType = number;
        UpdateShadowProperties(property->GetGrid(), s.ShadowType);
    }
    else if (name == _("Shadow Alpha"))
        s.ShadowColor.Set(s.ShadowColor.Red(), s.ShadowColor.Green(), s.ShadowColor.Blue(),
                          static_cast<unsigned char>(number));
    else if (name == _("Shadow Spread"))
        s.ShadowSpread = number;
    else if (name == _("Shadow Gradient Name"))
        s.ShadowGradientName = property->GetValueAsString();
    else if (name == _("Shadow Gradient Style"))
        s.ShadowGradientStyle = number;
    else
        return false;

    // The offsets only move the cached shadow picture; everything else
    // changes what it shows.
    if (!keepCache)
        ClearShadowCache();
    return true;
}
