// The file upload form field.
#pragma once

#include "objects/TessaraObject.h"

class CWebFileUpload : public CTessaraObject
{
public:
    CWebFileUpload();
    explicit CWebFileUpload(const wxRect& rect);

    // "Type": true for the input group of a read-only text box and a button
    // ("jQuery UI"), false for the native file input ("Bootstrap"), whose
    // input element carries the ID followed by "-file".
    bool m_bInputGroup = true;

    // --- added by I1: fields written by the HTML page import.
    // The form-field name and the "Value" (never written to the output).
    wxString m_strName;
    wxString m_strValue;
    // --- end of I1's additions.

    // --- added by C1: read by the per-breakpoint CSS (3, Bootstrap, gives
    // the input element a rule of its own).
    // 0 Default, 1 Info bubble (real-time), 2 HTML5, 3 Bootstrap, 4 Bootstrap
    // Tooltips (ValidationModes.h).
    int m_ValidationMode = 0;
    // --- end of C1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebFileUpload);
};
