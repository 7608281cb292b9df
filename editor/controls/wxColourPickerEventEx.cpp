#include "editor/controls/wxColourPickerEventEx.h"

wxDEFINE_EVENT(wxEVT_COLOURPICKER_EX_CHANGED, wxColourPickerEventEx);

wxColourPickerEventEx::wxColourPickerEventEx(int id, const wxColour& colour)
    : wxCommandEvent(wxEVT_COLOURPICKER_EX_CHANGED, id), m_colour(colour)
{
    // A command event: it travels up to the dialog whatever the depth.
    m_propagationLevel = wxEVENT_PROPAGATE_MAX;
}
