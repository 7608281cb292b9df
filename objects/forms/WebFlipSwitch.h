// The on/off switch form field; scripts set it through its checked state.
#pragma once

#include "objects/TessaraObject.h"

class CWebFlipSwitch : public CTessaraObject
{
public:
    CWebFlipSwitch();
    explicit CWebFlipSwitch(const wxRect& rect);

private:
    wxDECLARE_DYNAMIC_CLASS(CWebFlipSwitch);
};
