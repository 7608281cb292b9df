#include "objects/forms/WebButton.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebButton, CTessaraObject);

CWebButton::CWebButton() {}

CWebButton::CWebButton(const wxRect& rect, int kind) : CTessaraObject(rect), m_kind(kind)
{
    if (kind == KindCheckbox || kind == KindPushButton)
        m_buttonType = TypeSubmit;
    if (kind == KindCheckbox || kind == KindRadio) // added by I1
        m_value = wxS("on");                       // added by I1
}
