// The colour property of every property grid of the program: the colour
// property with the program's colour-text reading, whose button opens the
// program's colour palette popup under the cell instead of the colour dialog.
// The palette lives in the editor layer and is registered with
// CPropertyServices; until it is, the button opens the colour dialog.
#pragma once

#include "objects/properties/wxColourPropertyEx.h"

class wxColourPropertyCvx : public wxColourPropertyEx
{
public:
    wxColourPropertyCvx(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                        const wxColour& colour = *wxWHITE);
    // Closes a palette that is still open for the property.
    ~wxColourPropertyCvx() override;

    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // A colour picked in the palette: becomes the value and is announced to
    // the grid as a change (validation first; no changed event when it
    // fails).
    void SetColourValue(const wxColour& colour);
    // "More Colors..." of the palette: the colour dialog (without custom
    // colours) starting at the colour; OK applies the colour like a pick and
    // puts it first in the document's recent colours.
    void ShowMoreColours(const wxColour& colour);

    // The palette open for this property; the palette clears it when it
    // closes.
    wxWindow* m_popup = nullptr;

protected:
    const wxPGEditor* DoGetEditorClass() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxColourPropertyCvx);
};
