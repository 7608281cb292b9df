// The multi-line text input form field.
#pragma once

#include "objects/TessaraObject.h"

class CWebTextArea : public CTessaraObject
{
public:
    CWebTextArea();
    explicit CWebTextArea(const wxRect& rect);

    // --- added by I1: fields written by the HTML page import.
    // The form-field name and the initial text.
    wxString m_fieldName;
    wxString m_value;
    // --- end of I1's additions.

    // --- added by C1: read by the per-breakpoint CSS (3, Bootstrap, gives
    // the input element a rule of its own).
    // 0 Default, 1 Info bubble (real-time), 2 HTML5, 3 Bootstrap, 4 Bootstrap
    // Tooltips (ValidationModes.h).
    int m_ValidationMode = 0;
    // --- end of C1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebTextArea);
};
