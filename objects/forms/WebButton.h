// The button form field: a checkbox, a radio button or a push button.
// Radio buttons with the same field name form one group.
#pragma once

#include "objects/TessaraObject.h"

class CWebButton : public CTessaraObject
{
public:
    // Kinds.
    enum
    {
        KindCheckbox = 0,
        KindRadio = 1,
        KindPushButton = 2
    };

    // Button types of push buttons.
    enum
    {
        TypeNormal = 0,
        TypeSubmit = 1,
        TypeReset = 2,
        TypeLink = 3
    };

    // A push button of type normal.
    CWebButton();
    // Kinds 0 (checkbox) and 2 (push button) get type 1.
    CWebButton(const wxRect& rect, int kind);

    int m_kind = KindPushButton;
    int m_buttonType = TypeNormal;
    // The form-field name; for a radio button the name of its group.
    wxString m_fieldName;

    // --- added by I1: field written by the HTML page import.
    // The value attribute; the caption of a push button. The constructor
    // from a rectangle gives checkboxes and radio buttons "on".
    wxString m_value = wxS("Submit");
    // --- end of I1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebButton);
};
