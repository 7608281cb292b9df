// Small helpers for building property-inspector rows: choice lists numbered
// in order, a row appended with its help text, a spin editor with limits,
// and the colour held by a colour row.
#pragma once

#include <wx/colour.h>
#include <wx/propgrid/property.h>

#include <initializer_list>

class wxPropertyGrid;
class CTessaraObject;

namespace PropertyRows
{
// The labels as choices with the values 0, 1, 2, ...
wxPGChoices MakeChoices(std::initializer_list<wxString> labels);
// Appends the row to the grid, with the help text when there is one.
wxPGProperty* AppendWithHelp(wxPropertyGrid* grid, wxPGProperty* row, const wxString& help);
// Edits the row with a spin control between the limits.
void SetSpin(wxPropertyGrid* grid, wxPGProperty* row, int minimum, int maximum);
// The colour a colour row holds.
wxColour ColourValue(const wxPGProperty* property);
// The "Border" category with its colour, radius, style and width rows.
void AppendBorderRows(wxPropertyGrid* grid, const wxColour& colour, int radius, int style, int width);
// Applies a changed row of those the object keeps as they are (colour,
// style, width, radius); false for any other row.
bool ApplyBorderRow(CTessaraObject& object, const wxPGProperty* property);
} // namespace PropertyRows
