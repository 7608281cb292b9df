// The "Conditions" entry of form fields: a read-only "(Collection)" cell
// whose button opens the conditions dialog on copies of the field's
// conditions and writes the edited list back on OK.
#pragma once

#include <wx/propgrid/property.h>

class CConditionArray;
class CTessaraDoc;
class CTessaraObject;
class CTessaraPageItem;

class wxConditionsProperty : public wxPGProperty
{
public:
    wxConditionsProperty(const wxString& label = wxString(), const wxString& name = wxString());
    ~wxConditionsProperty() override;

    // Always the translated "(Collection)".
    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    // The grid's main button: the conditions dialog; nothing without an
    // object.
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // Empties the object's conditions (deleting them) and fills the list with
    // copies of the conditions, in order. False (nothing changed) without an
    // object.
    bool StoreConditions(const CConditionArray& conditions);

    // The insert-tool identifier of the field's family; the dialog offers the
    // conditions of that family.
    int m_objectKind = 16005;
    // Not owned.
    CTessaraObject* m_object = nullptr;
    CTessaraDoc* m_document = nullptr;
    CTessaraPageItem* m_pageItem = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxConditionsProperty);

protected:
    const wxPGEditor* DoGetEditorClass() const override;
};
