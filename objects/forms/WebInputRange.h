// The range input (a native slider) form field.
#pragma once

#include "objects/TessaraObject.h"

class CWebInputRange : public CTessaraObject
{
public:
    CWebInputRange();
    explicit CWebInputRange(const wxRect& rect);

private:
    wxDECLARE_DYNAMIC_CLASS(CWebInputRange);
};
