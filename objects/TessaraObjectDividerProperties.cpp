// The property groups "Divider Top" and "Divider Bottom" of containers: both
// hold rows of the same labels, told apart by the category they lie in. The
// grid refuses two rows of one name below categories, so each row is named
// by its category's label, a dot and its own label (as the children of a
// composed row are). The rows follow the shape and the fill mode: without a
// shape everything but the shape is disabled, the gradient rows show only
// for the fill modes that use them.
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/DialogHelpers.h"
#include "core/GradientTypes.h"
#include "objects/DividerShapes.h"
#include "objects/properties/wxColourPropertyCvx.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{

// The name of a row of a divider group.
wxString RowName(const wxPGProperty* category, const wxString& label)
{
    return category->GetName() + wxS(".") + label;
}

wxPGProperty* AppendRow(wxPropertyGrid* grid, wxPGProperty* category, wxPGProperty* row, const wxString& help)
{
    row->SetName(RowName(category, row->GetLabel()));
    grid->AppendIn(category, row);
    if (!help.empty())
        grid->SetPropertyHelpString(row, help);
    return row;
}

wxPGProperty* AppendSpin(wxPropertyGrid* grid, wxPGProperty* category, const wxString& label, int value, int maximum,
                         const wxString& help)
{
    wxPGProperty* row = AppendRow(grid, category, new wxIntProperty(label, wxPG_LABEL, value), help);
    grid->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, 0);
    row->SetAttribute(wxPG_ATTR_MAX, maximum);
    return row;
}

wxColour WithAlpha(const wxColour& rgb, int alpha)
{
    return wxColour(rgb.Red(), rgb.Green(), rgb.Blue(), static_cast<unsigned char>(alpha));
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

void CTessaraObject::AddDividerProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    wxPropertyGrid::RegisterAdditionalEditors();

    wxPGChoices shapes;
    shapes.Add(_("(none)"), 0);
    for (const wxString& name : GetDividerShapeNames())
        shapes.Add(name, static_cast<int>(shapes.GetCount()));

    const std::vector<CGradientColor>& gradients = CAppContext::Get().GetGradients();

    for (int position = DividerTop; position <= DividerBottom; ++position)
    {
        const ShapeDivider& divider = m_dividers[position];
        const CBackgroundStyle& fill = divider.fill;
        wxPGProperty* category = grid->Append(
            new wxPropertyCategory(position == DividerTop ? _("Divider Top") : _("Divider Bottom"), wxPG_LABEL));

        int shape = 0;
        if (!divider.shape.empty())
            for (unsigned int i = 1; i < shapes.GetCount(); ++i)
                if (shapes.GetLabel(i) == divider.shape)
                    shape = static_cast<int>(i);
        AppendRow(grid, category, new wxEnumProperty(_("Divider Shape"), wxPG_LABEL, shapes, shape),
                  _("Specifies the divider shape."));

        wxPGChoices arrangements;
        arrangements.Add(wxS("Underneath content"), 0);
        arrangements.Add(wxS("On top of Content"), 1);
        AppendRow(grid, category,
                  new wxEnumProperty(_("Divider Arrangement"), wxPG_LABEL, arrangements, divider.arrangement),
                  _("Controls whether the shape will be displayed underneath the content or on top of content."));

        AppendSpin(grid, category, _("Divider Alpha"), fill.BackgroundColor.Alpha(), 255,
                   _("Specifies the alpha value of the divider color."));
        AppendRow(grid, category, new wxColourPropertyCvx(_("Divider Color"), wxPG_LABEL, fill.BackgroundColor),
                  _("Specifies the color of the divider."));

        wxPGChoices fillModes;
        fillModes.Add(wxS("solid"), 0);
        fillModes.Add(wxS("gradient"), 1);
        fillModes.Add(wxS("multi-color gradient"), 2);
        AppendRow(grid, category,
                  new wxEnumProperty(_("Divider Fill Mode"), wxPG_LABEL, fillModes, fill.BackgroundMode), wxString());

        AppendSpin(grid, category, _("Divider Gradient Alpha"), fill.GradientColor.Alpha(), 255,
                   _("Specifies the alpha value of the divider gradient color."));
        AppendRow(grid, category, new wxColourPropertyCvx(_("Divider Gradient Color"), wxPG_LABEL, fill.GradientColor),
                  _("Specifies the gradient color of the divider."));

        wxPGChoices gradientNames;
        int gradientName = 0;
        for (size_t i = 0; i < gradients.size(); ++i)
        {
            gradientNames.Add(gradients[i].m_name, static_cast<int>(i));
            if (gradients[i].m_name.IsSameAs(fill.GradientName, false))
                gradientName = static_cast<int>(i);
        }
        AppendRow(grid, category,
                  new wxEnumProperty(_("Divider Gradient Name"), wxPG_LABEL, gradientNames, gradientName), wxString());

        wxPGChoices gradientStyles;
        FillGradientTypeChoices(gradientStyles);
        AppendRow(grid, category,
                  new wxEnumProperty(_("Divider Gradient Style"), wxPG_LABEL, gradientStyles, fill.GradientStyle),
                  wxString());

        AppendRow(grid, category,
                  new wxBoolProperty(_("Divider Flip Horizontally"), wxPG_LABEL, divider.flipHorizontal),
                  _("Specifies whether to flip the shape horizontally."));
        AppendRow(grid, category, new wxBoolProperty(_("Divider Flip Vertically"), wxPG_LABEL, divider.flipVertical),
                  _("Specifies whether to flip the shape vertically."));
        AppendSpin(grid, category, _("Divider Height"), m_style.DividerHeight[position], 9999,
                   _("Specifies the height of the divider in pixels."));
        AppendRow(grid, category,
                  new wxStringProperty(_("Divider Offset"), wxPG_LABEL, m_style.DividerOffset[position]),
                  _("Sets the offset of the divider in percentages."));
        AppendRow(grid, category, new wxBoolProperty(_("Divider Rotate"), wxPG_LABEL, divider.rotate),
                  _("Specifies whether to rotate the divider (90 degrees)."));
        AppendSpin(grid, category, _("Divider Width"), divider.width, 9999,
                   _("Specifies the width of the divider in percentages."));
        AppendRow(grid, category, new wxBoolProperty(_("Entrance Animation"), wxPG_LABEL, divider.entranceAnimation),
                  _("Specifies whether to animate the divider when it scroll into the viewport."));

        if (divider.shape.empty())
            grid->Collapse(category);
    }
    UpdateDividerProperties(grid);
}

void CTessaraObject::UpdateDividerProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    for (int position = DividerTop; position <= DividerBottom; ++position)
    {
        wxPGProperty* category =
            grid->GetPropertyByName(position == DividerTop ? _("Divider Top") : _("Divider Bottom"));
        if (!category)
            continue;
        const bool shape = !m_dividers[position].shape.empty();
        const int mode = m_dividers[position].fill.BackgroundMode;

        auto enable = [&](const wxString& label, bool enabled)
        {
            if (wxPGProperty* row = category->GetPropertyByName(RowName(category, label)))
                grid->EnableProperty(row, enabled);
        };
        auto show = [&](const wxString& label, bool shown)
        {
            if (wxPGProperty* row = category->GetPropertyByName(RowName(category, label)))
                grid->HideProperty(row, !shown, wxPG_RECURSE);
        };

        enable(_("Divider Color"), shape && mode != 2);
        enable(_("Divider Alpha"), shape && mode != 2);
        show(_("Divider Gradient Color"), shape && mode == 1);
        show(_("Divider Gradient Alpha"), shape && mode == 1);
        show(_("Divider Gradient Style"), shape && (mode == 1 || mode == 2));
        show(_("Divider Gradient Name"), shape && mode == 2);
        for (const wxString& name : {_("Divider Fill Mode"), _("Divider Arrangement"), _("Divider Flip Horizontally"),
                                     _("Divider Flip Vertically"), _("Divider Height"), _("Divider Width"),
                                     _("Entrance Animation"), _("Divider Rotate"), _("Divider Offset")})
            enable(name, shape);
    }
}

bool CTessaraObject::OnDividerPropertyChanged(wxPGProperty* property)
{
    if (!property)
        return false;
    // Rows of other groups with the same names are not the dividers'.
    const wxPGProperty* category = CategoryOf(property);
    int position = DividerTop;
    if (category)
    {
        if (category->GetName() == _("Divider Top"))
            position = DividerTop;
        else if (category->GetName() == _("Divider Bottom"))
            position = DividerBottom;
        else
            return false;
    }

    ShapeDivider& divider = m_dividers[position];
    CBackgroundStyle& fill = divider.fill;
    // Rows are told apart by their labels; their names carry the group.
    const wxString name = property->GetLabel();
    const wxVariant value = property->GetValue();
    const int number = value.GetType() == wxS("long") ? static_cast<int>(value.GetLong()) : 0;
    const bool flag = value.GetType() == wxS("bool") && value.GetBool();

    if (name == _("Divider Shape"))
    {
        const wxString label = property->GetValueAsString();
        divider.shape = label == _("(none)") ? wxString() : label;
        delete divider.picture;
        divider.picture = nullptr;
        UpdateDividerProperties(property->GetGrid());
    }
    else if (name == _("Divider Color"))
    {
        wxColour picked;
        picked << value;
        fill.BackgroundColor = WithAlpha(picked, fill.BackgroundColor.Alpha());
    }
    else if (name == _("Divider Alpha"))
    {
        fill.BackgroundColor = WithAlpha(fill.BackgroundColor, number);
        fill.BackgroundAlpha = number;
    }
    else if (name == _("Divider Gradient Color"))
    {
        wxColour picked;
        picked << value;
        fill.GradientColor = WithAlpha(picked, fill.GradientColor.Alpha());
    }
    else if (name == _("Divider Gradient Alpha"))
    {
        fill.GradientColor = WithAlpha(fill.GradientColor, number);
        fill.GradientAlpha = number;
    }
    else if (name == _("Divider Gradient Style"))
        fill.GradientStyle = number;
    else if (name == _("Divider Fill Mode"))
    {
        fill.BackgroundMode = number;
        UpdateDividerProperties(property->GetGrid());
        RefreshSiblingProperties(property);
    }
    else if (name == _("Divider Gradient Name"))
        fill.GradientName = property->GetValueAsString();
    else if (name == _("Divider Arrangement"))
        divider.arrangement = number;
    else if (name == _("Divider Height"))
        m_style.DividerHeight[position] = number;
    else if (name == _("Divider Width"))
        divider.width = number;
    else if (name == _("Divider Flip Horizontally"))
        divider.flipHorizontal = flag;
    else if (name == _("Divider Flip Vertically"))
        divider.flipVertical = flag;
    else if (name == _("Entrance Animation"))
        divider.entranceAnimation = flag;
    else if (name == _("Divider Rotate"))
        divider.rotate = flag;
    else if (name == _("Divider Offset"))
        m_style.DividerOffset[position] = value.GetString();
    else
        return false;
    return true;
}
