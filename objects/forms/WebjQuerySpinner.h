// The number input with up and down buttons.
#pragma once

#include "objects/TessaraObject.h"

class CWebjQuerySpinner : public CTessaraObject
{
public:
    CWebjQuerySpinner();
    explicit CWebjQuerySpinner(const wxRect& rect);

private:
    wxDECLARE_DYNAMIC_CLASS(CWebjQuerySpinner);
};
