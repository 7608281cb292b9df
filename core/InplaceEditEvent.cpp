#include "core/InplaceEditEvent.h"

// The event type number is allocated while static objects are initialised,
// before the program's main code runs.
wxDEFINE_EVENT(wxEVT_TEXT_EDITOR_CLOSE, wxCommandEvent);
