// The card object: a box of stacked card items.
#pragma once

#include "objects/TessaraObject.h"

class CWebBootstrapCard : public CTessaraObject
{
public:
    CWebBootstrapCard();
    explicit CWebBootstrapCard(const wxRect& rect);

    // True when the card opens as a popover: its trigger is neither 0 nor 5.
    bool IsPopover() const { return m_Trigger != 0 && m_Trigger != 5; }

    int m_Trigger = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebBootstrapCard);
};
