#include "editor/controls/wxColourPickerEventMoreColours.h"

wxDEFINE_EVENT(wxEVT_COLOURPICKER_MORE_COLOURS, wxColourPickerEventMoreColours);

wxColourPickerEventMoreColours::wxColourPickerEventMoreColours(int id)
    : wxCommandEvent(wxEVT_COLOURPICKER_MORE_COLOURS, id)
{
    m_propagationLevel = wxEVENT_PROPAGATE_MAX;
}
