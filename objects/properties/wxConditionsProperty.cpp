#include "objects/properties/wxConditionsProperty.h"

#include "objects/TessaraObject.h"
#include "objects/forms/ConditionsDlg.h"
#include "objects/properties/CollectionProperty.h"
#include "objects/properties/PropertyServices.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxConditionsProperty, wxPGProperty);

namespace
{
constexpr int ConditionsDialogId = 10046;
} // namespace

wxConditionsProperty::wxConditionsProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    InitCollectionProperty(this);
}

wxConditionsProperty::~wxConditionsProperty() = default;

const wxPGEditor* wxConditionsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxConditionsProperty::ValueToString(wxVariant& value, int flags) const
{
    return GetCollectionText();
}

bool wxConditionsProperty::StoreConditions(const CConditionArray& conditions)
{
    if (!m_object)
        return false;
    if (&m_object->m_conditions != &conditions)
        m_object->m_conditions = conditions;
    return true;
}

bool wxConditionsProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (!IsCollectionButtonEvent(grid, event) || !m_object)
        return false;

    CConditionsDlg dialog(CPropertyServices::Get().GetMainFrame(), ConditionsDialogId, _("Conditions"),
                          wxDefaultPosition, wxDefaultSize,
                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    dialog.m_pPageItem = m_pageItem;
    dialog.m_nFieldKind = m_objectKind;
    dialog.m_Conditions = m_object->m_conditions;
    dialog.Centre(wxBOTH);
    dialog.FillList();
    if (dialog.ShowModal() != wxID_OK)
        return false;

    dialog.ReadList();
    StoreConditions(dialog.m_Conditions);
    ReportCollectionChanged(this);
    return true;
}
