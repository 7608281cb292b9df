// The toolkit's colour property with the program's colour-text reading (any
// text the colour class accepts, "(r, g, b)" and "(r, g, b, a)") and a colour
// dialog that offers the open document's recent colours. Its value is a
// wxColour; its editor an editable text with a button.
#pragma once

#include <wx/propgrid/advprops.h>

class wxColourPropertyEx : public wxColourProperty
{
public:
    // An invalid colour becomes white; the matching named colour is
    // selected, else the custom entry.
    wxColourPropertyEx(const wxString& label = wxString(), const wxString& name = wxString(),
                       const wxColour& colour = *wxWHITE);
    ~wxColourPropertyEx() override;

    bool StringToValue(wxVariant& variant, const wxString& text, int flags = 0) const override;
    // Always true: the custom entry opens the colour dialog, any other entry
    // gives its colour.
    bool IntToValue(wxVariant& variant, int index, int flags = 0) const override;
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

protected:
    // The colour dialog: only while the grid handles an editor event. On OK
    // the chosen colour becomes the value handed to the grid in the event;
    // true. Cancel: false, nothing changes.
    bool ShowColourDialog(wxVariant& variant) const;

    // The text is the label of the custom-colour entry (and that entry is
    // offered).
    bool IsCustomEntryLabel(const wxString& text) const;

    wxDECLARE_DYNAMIC_CLASS(wxColourPropertyEx);
    const wxPGEditor* DoGetEditorClass() const override;
};
