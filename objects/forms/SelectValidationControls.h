// The controls that the select, checkbox and file-upload validation dialogs
// share: the box "General" with the "&Mode:" choice, the error message and
// the "required" (and, for selects, "&Disallow first choice") check boxes,
// bound to the dialog's members.
#pragma once

#include <wx/string.h>

class wxDialog;
class wxSizer;
class wxTextCtrl;

enum
{
    ValidationModeChoiceId = 12293,
    ValidationErrorTextId = 11179
};

struct SelectValidationBindings
{
    int modeCount = 0;
    int* mode = nullptr;
    wxString errorLabel;
    // Dialog units; -1 for the default width.
    int errorWidth = -1;
    wxString* errorText = nullptr;
    wxString requiredLabel;
    bool* required = nullptr;
    // Null: no "&Disallow first choice".
    bool* disallowFirst = nullptr;
};

// Builds the dialog's top sizer with a column holding the box "General" (the
// dialog takes the small font first when the application asks for it).
// Returns the column, for the dialog's further rows and its OK and Cancel
// row; `errorText` receives the error-message box.
wxSizer* BuildSelectValidationControls(wxDialog* dialog, const SelectValidationBindings& bindings,
                                       wxTextCtrl*& errorText);
