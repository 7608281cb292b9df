// The tooltip: attaches a popup text to another object of the page.
#pragma once

#include "objects/TessaraObject.h"

class CWebjQueryToolTip : public CTessaraObject
{
public:
    CWebjQueryToolTip();
    explicit CWebjQueryToolTip(const wxRect& rect);

private:
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryToolTip);
};
