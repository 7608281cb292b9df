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

    // --- added by O3: read by the event actions that open and close it.
    // "Container" of a popover: the ID of the object it is attached to.
    wxString m_Container;
    // --- end of O3's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebBootstrapCard);
};
