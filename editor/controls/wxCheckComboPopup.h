// The drop-down of a read-only combo control that lets the user tick several
// values of a fixed list; the combo's text shows the ticked values joined
// with "," (the "Rel:" field of the link dialogs).
#pragma once

#include <wx/checklst.h>
#include <wx/combo.h>

class wxCheckComboPopup : public wxCheckListBox, public wxComboPopup
{
public:
    wxCheckComboPopup() = default;

    bool Create(wxWindow* parent) override;
    wxWindow* GetControl() override { return this; }
    void OnDismiss() override;
    // Ticks every item whose text occurs anywhere in the value.
    void SetStringValue(const wxString& value) override;
    // The ticked items in list order, joined with ",".
    wxString GetStringValue() const override;
    wxSize GetAdjustedSize(int minWidth, int prefHeight, int maxHeight) override;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    bool m_updating = false;
};
