// The select (drop-down list) form field. Scripts test its selected option's
// text rather than its value.
#pragma once

#include "objects/TessaraObject.h"

class CWebCombobox : public CTessaraObject
{
public:
    CWebCombobox();
    explicit CWebCombobox(const wxRect& rect);

    // --- added by I1: fields written by the HTML page import.
    // The form-field name.
    wxString m_fieldName;
    // One text per option: its text, "|", its value, "|" and "Yes" or "No"
    // (selected).
    wxArrayString m_items;
    // --- end of I1's additions.

    // --- added by C1: read by the per-breakpoint CSS (3, Bootstrap, gives
    // the input element a rule of its own).
    // 0 Default, 1 Info bubble (real-time), 2 HTML5, 3 Bootstrap, 4 Bootstrap
    // Tooltips (ValidationModes.h).
    int m_ValidationMode = 0;
    // --- end of C1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebCombobox);
};
