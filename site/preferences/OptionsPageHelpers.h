// Layout helpers shared by the pages of the Preferences dialog.
#pragma once

#include <wx/sizer.h>
#include <wx/string.h>

class wxStaticBoxSizer;
class wxWindow;

// Takes the small system font when the application's SmallFont setting is
// on, so that every control created afterwards inherits it.
void UseSmallFontIfSet(wxWindow* page);

// A group box with a sizer of that orientation, added to `parent` expanding
// with a 5-pixel border on `borders`.
wxStaticBoxSizer* AddGroup(wxWindow* page, wxSizer* parent, const wxString& title, int orientation, int borders);

// A row added expanding to `parent`, holding a label `labelWidth` dialog
// units wide, vertically centred with a 5-pixel border; the caller adds the
// control after it with AddToRow.
wxBoxSizer* AddLabelRow(wxWindow* page, wxSizer* parent, const wxString& label, int labelWidth);
void AddToRow(wxBoxSizer* row, wxWindow* control, int proportion = 0);

// Pixels of a width in dialog units of the window's font.
int DialogUnitsWide(wxWindow* window, int units);

// A spin control's size for a width in dialog units; never narrower than the
// toolkit needs to draw the field and its buttons.
wxSize SpinSize(wxWindow* page, int units);
