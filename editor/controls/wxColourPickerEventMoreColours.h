// The command event a colour button sends for "More Colors..." when its
// dialog shows a colour dialog of its own.
#pragma once

#include <wx/event.h>

class wxColourPickerEventMoreColours : public wxCommandEvent
{
public:
    explicit wxColourPickerEventMoreColours(int id = 0);

    wxEvent* Clone() const override { return new wxColourPickerEventMoreColours(*this); }
};

wxDECLARE_EVENT(wxEVT_COLOURPICKER_MORE_COLOURS, wxColourPickerEventMoreColours);
