// The "Events" entry of an object's or the page's property sheet: a
// read-only "(Collection)" cell whose button opens the events editor on
// copies of the event list (the object's, or the page's when no object is
// attached) and writes the edited list back on OK.
#pragma once

#include <wx/propgrid/property.h>

class CEventExArray;
class CTessaraDoc;
class CTessaraObject;
class CTessaraPageItem;

class wxEventsProperty : public wxPGProperty
{
public:
    wxEventsProperty(const wxString& label = wxString(), const wxString& name = wxString());
    ~wxEventsProperty() override;

    // Always the translated "(Collection)".
    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    // The grid's main button: the events dialog (see the .cpp).
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // The list that the property edits: the object's events, else the events
    // of the page that the page item holds; null with neither.
    CEventExArray* GetEditedEvents() const;
    // Empties the edited list (deleting its records) and fills it with copies
    // of the events, in order. False (nothing changed) without a list.
    bool StoreEvents(const CEventExArray& events);

    // The insert-tool identifier of the owner's kind (16000 the page); the
    // events editor offers events and actions by it.
    int m_objectKind = 16003;
    // Not owned; null for the page's own sheet.
    CTessaraObject* m_object = nullptr;
    CTessaraDoc* m_document = nullptr;
    CTessaraPageItem* m_pageItem = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxEventsProperty);

protected:
    const wxPGEditor* DoGetEditorClass() const override;
};
