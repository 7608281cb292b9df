// The General property group of the page-object base: the rows every object
// shows in the property inspector, and the handler that applies a changed
// row. Rows are named by their translated labels; children of a composed row
// are named by the parent's name, a dot and their own label.
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/records/Style.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraViewBase.h"
#include "objects/properties/wxPointProperty.h"
#include "objects/properties/wxSizeProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{

// Characters that the ID row turns into underscores.
const wxString kIdReplacedCharacters = wxS(" '/<>?\\|*:");

// An integer row edited with the spin control between the two limits.
wxPGProperty* AppendSpinRow(wxPropertyGrid* grid, wxPGProperty* parent, const wxString& label, int value, int minimum,
                            int maximum)
{
    // The spin editor is registered once for the process; kinds may build
    // the margin rows without the rest of the group.
    wxPropertyGrid::RegisterAdditionalEditors();
    wxPGProperty* row = new wxIntProperty(label, wxPG_LABEL, value);
    if (parent)
        grid->AppendIn(parent, row);
    else
        grid->Append(row);
    grid->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, minimum);
    row->SetAttribute(wxPG_ATTR_MAX, maximum);
    return row;
}

bool IsGeneralRow(const wxPGProperty* property)
{
    const wxPGProperty* parent = property->GetParent();
    return parent && parent->IsCategory() && parent->GetName() == _("General");
}

} // namespace

void CTessaraObject::CreateProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    wxPGProperty* category = grid->Append(new wxPropertyCategory(_("General")));
    grid->SetPropertyHelpString(category, _("General Properties."));

    wxPGProperty* id = grid->Append(new wxStringProperty(_("(ID)"), wxPG_LABEL, m_name));
    grid->SetPropertyHelpString(id, _("Specifies the ID of the object."));

    if (!m_hideGeneralClass && m_document)
        AddClassProperty(grid, m_class);
    if (HasMargin())
        AddMarginProperties(grid);
    if (!m_hideGeneralOpacity)
    {
        wxPGProperty* opacity = AppendSpinRow(grid, nullptr, _("Opacity"), m_opacity, 0, 100);
        grid->SetPropertyHelpString(opacity, _("Sets the transparency of the object."));
    }

    const wxString position = _("Position");
    wxPGProperty* point = grid->Append(new wxPointProperty(position, position, wxPoint(m_rect.x, m_rect.y)));
    grid->SetPropertyHelpString(point, _("The position of the top-left corner of the object."));

    if (!m_hideGeneralSize)
    {
        const wxString sizeLabel = _("Size");
        wxPGProperty* size =
            grid->Append(new wxSizeProperty(sizeLabel, sizeLabel, wxSize(m_rect.width, m_rect.height)));
        grid->SetPropertyHelpString(size, _("The size of the object."));
    }
    if (!m_hideGeneralUseTheme)
    {
        wxPGProperty* theme = grid->Append(new wxBoolProperty(_("Use Theme"), wxPG_LABEL, m_useTheme));
        grid->SetPropertyHelpString(
            theme, _("Specifies whether to use the color theme (as specified in Page Properties). This overrides "
                     "local colors."));
    }
}

void CTessaraObject::AddClassProperty(wxPropertyGrid* grid, const wxString& className)
{
    if (!grid || !m_document)
        return;
    wxPGChoices choices;
    choices.Add(wxString());
    for (size_t i = 0; i < m_document->m_styles.GetCount(); ++i)
    {
        const wxString& name = m_document->m_styles[i].Name;
        // State variants such as "Heading:hover" are not classes of their own.
        if (!name.Contains(wxS(":")))
            choices.Add(name);
    }
    wxPGProperty* row = grid->Append(new wxEditEnumProperty(_("Class"), wxPG_LABEL, choices, className));
    grid->SetPropertyHelpString(row, _("Specifies the specifies the classname (style)."));
}

void CTessaraObject::AddMarginProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    wxPGProperty* margin = new wxStringProperty(_("Margin"), wxPG_LABEL, wxS("<composed>"));
    margin->SetFlagRecursively(wxPG_PROP_READONLY, true);
    grid->Append(margin);
    grid->SetPropertyHelpString(margin, _("Specifies the margin of the menu items."));
    AppendSpinRow(grid, margin, _("top"), m_style.MarginTop, 0, 9999);
    AppendSpinRow(grid, margin, _("right"), m_style.MarginRight, 0, 9999);
    AppendSpinRow(grid, margin, _("bottom"), m_style.MarginBottom, 0, 9999);
    AppendSpinRow(grid, margin, _("left"), m_style.MarginLeft, 0, 9999);
}

bool CTessaraObject::OnPropertyChanged(wxPGProperty* property)
{
    if (!property)
        return false;
    ClearCachedHeight();
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();

    if (name == _("(ID)"))
    {
        wxString id = value.GetString();
        for (const wxUniChar c : kIdReplacedCharacters)
            id.Replace(wxString(c), wxS("_"));
        const wxString oldName = m_name;
        // A text that another object carries, or that cannot be an element
        // id, is refused: the row shows the ID again.
        if (!SetElementId(id))
        {
            property->SetValueFromString(m_name);
            return false;
        }
        property->SetValueFromString(m_name);
        if (oldName != m_name)
        {
            if (CTessaraPage* page = GetPage())
                page->RenameReferences(oldName, m_name);
            CAppContext::Get().RefreshObjectManager(true);
        }
        return true;
    }

    if (name == _("Position") || name == _("Size"))
    {
        if (!IsGeneralRow(property))
            return false;
        wxRect rect = m_rect;
        if (name == _("Position"))
        {
            const wxPoint point = value.GetType() == wxPoint_VariantType ? wxPointRefFromVariant(value) : wxPoint();
            rect.x = point.x;
            rect.y = point.y;
        }
        else
        {
            const wxSize size = value.GetType() == wxSize_VariantType ? wxSizeRefFromVariant(value) : wxSize();
            rect.width = size.x;
            rect.height = size.y;
        }
        SetRect(rect, m_view);
        return true;
    }

    if (name == _("Opacity") && !m_hideGeneralOpacity)
    {
        m_opacity = static_cast<int>(value.GetLong());
        return true;
    }

    if (name == _("Class") && !m_hideGeneralClass)
    {
        // The choice's label, also when the value is its index.
        m_class = property->GetValueAsString();
        OnStyleChanged(property->GetGrid(), property);
        return true;
    }

    if (name == _("Use Theme") && !m_hideGeneralUseTheme)
    {
        m_useTheme = value.GetBool();
        OnUseThemeChanged(property->GetGrid());
        return true;
    }

    if (HasMargin() && OnMarginPropertyChanged(property))
    {
        SetRect(m_rect, m_view);
        return true;
    }
    return false;
}

bool CTessaraObject::OnMarginPropertyChanged(wxPGProperty* property)
{
    const CTessaraStyle before = m_style;
    const wxString name = property->GetName();
    const wxString margin = _("Margin") + wxS(".");
    // --- added by TEXTP: only a side of the margin holds a number; colour
    // and text rows reach this handler too.
    if (!name.StartsWith(margin))
        return false;
    // --- end TEXTP
    const int value = static_cast<int>(property->GetValue().GetLong());
    if (name == margin + _("left"))
        m_style.MarginLeft = value;
    else if (name == margin + _("top"))
        m_style.MarginTop = value;
    else if (name == margin + _("right"))
        m_style.MarginRight = value;
    else if (name == margin + _("bottom"))
        m_style.MarginBottom = value;
    else
        return false;
    if (m_view)
        m_view->ApplyStyleToBreakpoints(this, before);
    return true;
}

void CTessaraObject::UpdateSyncProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    wxPGProperty* sync = grid->GetPropertyByName(_("Synchronisation"));
    if (!sync)
        return;
    const struct
    {
        wxString label;
        bool enabled;
    } children[] = {{_("Target"), m_synchronize == 1 || m_synchronize == 2},
                    {_("Level"), m_synchronize == 1},
                    {_("Synchronize With"), m_synchronize == 2}};
    for (const auto& child : children)
    {
        if (wxPGProperty* row = sync->GetPropertyByName(child.label))
            grid->EnableProperty(row, child.enabled);
    }
}
