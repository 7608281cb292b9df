#include "objects/text/PropertyRows.h"

#include "objects/TessaraObject.h"
#include "objects/properties/wxColourPropertyCvx.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

namespace PropertyRows
{
wxPGChoices MakeChoices(std::initializer_list<wxString> labels)
{
    wxPGChoices choices;
    for (const wxString& label : labels)
        choices.Add(label, static_cast<int>(choices.GetCount()));
    return choices;
}

wxPGProperty* AppendWithHelp(wxPropertyGrid* grid, wxPGProperty* row, const wxString& help)
{
    grid->Append(row);
    if (!help.empty())
        grid->SetPropertyHelpString(row, help);
    return row;
}

void SetSpin(wxPropertyGrid* grid, wxPGProperty* row, int minimum, int maximum)
{
    grid->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, minimum);
    row->SetAttribute(wxPG_ATTR_MAX, maximum);
}

wxColour ColourValue(const wxPGProperty* property)
{
    wxColour colour;
    colour << property->GetValue();
    return colour;
}

void AppendBorderRows(wxPropertyGrid* grid, const wxColour& colour, int radius, int style, int width)
{
    grid->Append(new wxPropertyCategory(_("Border")));
    AppendWithHelp(grid, new wxColourPropertyCvx(_("Border Color"), wxPG_LABEL, colour),
                   _("Specifies the color of the border."));
    SetSpin(grid,
            AppendWithHelp(grid, new wxIntProperty(_("Border Radius"), wxPG_LABEL, radius),
                           _("Specifies the radius of the border.")),
            0, 500);
    wxPGChoices borderStyles = MakeChoices({_("none"), _("dotted"), _("dashed"), _("solid"), _("double"), _("groove"),
                                            _("ridge"), _("inset"), _("outset")});
    AppendWithHelp(grid, new wxEnumProperty(_("Border Style"), wxPG_LABEL, borderStyles, style),
                   _("Specifies the style of the border."));
    SetSpin(grid,
            AppendWithHelp(grid, new wxIntProperty(_("Border Width"), wxPG_LABEL, width),
                           _("Specifies the width of the border.")),
            0, 99);
}

bool ApplyBorderRow(CTessaraObject& object, const wxPGProperty* property)
{
    const wxString name = property->GetName();
    const int number = static_cast<int>(property->GetValue().GetLong());
    if (name == _("Border Color"))
        object.m_style.BorderColor[0] = ColourValue(property);
    else if (name == _("Border Style"))
        object.m_borderStyle = number;
    else if (name == _("Border Width"))
        object.m_borderWidth = number;
    else if (name == _("Border Radius"))
    {
        object.m_borderRadius = number;
        object.ClearShadowCache();
    }
    else
        return false;
    return true;
}
} // namespace PropertyRows
