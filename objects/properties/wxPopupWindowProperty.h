// A read-only "(Collection)" cell that holds popup-window options (for
// example the site search's "Result Popup Settings"). Its button opens the
// popup-window dialog on them; after OK the property holds the dialog's
// values and the grid reports the property as changed, so that the owner
// can copy the options back.
#pragma once

#include "core/records/PopupWindowInfo.h"

#include <wx/propgrid/property.h>

class wxPopupWindowProperty : public wxPGProperty
{
public:
    wxPopupWindowProperty(const wxString& label = wxString(), const wxString& name = wxString());
    ~wxPopupWindowProperty() override;

    // Always the translated "(Collection)".
    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    // The grid's main button: the popup-window dialog. Returns false in any
    // case; a confirmed change reaches the grid as the value handed over in
    // the event.
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // The options, owned; the creating code copies the owner's in and reads
    // them back on the property-changed event.
    CPopupWindowInfo m_popupWindowInfo;

    wxDECLARE_DYNAMIC_CLASS(wxPopupWindowProperty);

protected:
    const wxPGEditor* DoGetEditorClass() const override;
};
