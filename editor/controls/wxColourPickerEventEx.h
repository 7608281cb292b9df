// The command event a colour button sends whenever its colour is set.
#pragma once

#include <wx/colour.h>
#include <wx/event.h>

class wxColourPickerEventEx : public wxCommandEvent
{
public:
    wxColourPickerEventEx(int id = 0, const wxColour& colour = wxColour());

    const wxColour& GetColour() const { return m_colour; }
    wxEvent* Clone() const override { return new wxColourPickerEventEx(*this); }

    wxColour m_colour;
};

wxDECLARE_EVENT(wxEVT_COLOURPICKER_EX_CHANGED, wxColourPickerEventEx);
