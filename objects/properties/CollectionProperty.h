// What the collection properties (events, validation, conditions, popup
// window) share: a read-only cell showing "(Collection)" whose only active
// part is its button, and the empty text that they hand the grid as the
// changed value after their dialog was confirmed.
#pragma once

#include <wx/string.h>

class wxEvent;
class wxPGProperty;
class wxPropertyGrid;

// The translated "(Collection)".
wxString GetCollectionText();

// Sets the no-editor flag and the empty text as value.
void InitCollectionProperty(wxPGProperty* property);

// True for a press of the grid's main button (the button beside the cell).
bool IsCollectionButtonEvent(wxPropertyGrid* grid, const wxEvent& event);

// Hands the grid the empty text as the value changed in this event, so that
// the grid applies it and sends its property-changed event.
void ReportCollectionChanged(wxPGProperty* property);
