// The event that the in-place text editor sends to its parent, with its
// window id, when Escape is pressed during in-place editing.
#pragma once

#include <wx/event.h>

wxDECLARE_EVENT(wxEVT_TEXT_EDITOR_CLOSE, wxCommandEvent);
