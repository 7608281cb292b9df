#include "objects/forms/WebjQueryButton.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryButton, CWebButton);

CWebjQueryButton::CWebjQueryButton() {}

CWebjQueryButton::CWebjQueryButton(const wxRect& rect) : CWebButton(rect, KindPushButton) {}

bool CWebjQueryButton::IsPlainButton() const
{
    const bool plainType = (m_buttonType >= TypeNormal && m_buttonType <= TypeLink) || m_buttonType == 7;
    return plainType && !m_useTheme;
}
