// The jQuery UI slider; scripts set its value through the widget.
#pragma once

#include "objects/TessaraObject.h"

class CWebjQuerySlider : public CTessaraObject
{
public:
    CWebjQuerySlider();
    explicit CWebjQuerySlider(const wxRect& rect);

private:
    wxDECLARE_DYNAMIC_CLASS(CWebjQuerySlider);
};
