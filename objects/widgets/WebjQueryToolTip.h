// The tooltip: attaches a popup text to another object of the page.
#pragma once

#include "objects/TessaraObject.h"

class CWebjQueryToolTip : public CTessaraObject
{
public:
    CWebjQueryToolTip();
    explicit CWebjQueryToolTip(const wxRect& rect);

    // --- added by O3: read by the event actions that open and close it.
    // "Target Object": the ID of the object the tooltip is attached to.
    wxString m_TargetObject;
    // "Type": 0 jQuery UI, 1 Bootstrap.
    int m_Type = 0;
    // --- end of O3's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryToolTip);
};
