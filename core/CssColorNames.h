// The named colours of CSS ("white", "navy", "rebeccapurple", ...), with the
// values that browsers give them.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// Looks a CSS colour keyword up, ignoring case and surrounding blanks. True,
// with the opaque colour, for one of the 148 named colours; false (colour
// untouched) for anything else, "transparent" and "currentcolor" included.
bool FindCssColorName(const wxString& name, wxColour& colour);
