// The single-line text input form field.
#pragma once

#include "objects/TessaraObject.h"

class CWebEditbox : public CTessaraObject
{
public:
    CWebEditbox();
    explicit CWebEditbox(const wxRect& rect);

private:
    wxDECLARE_DYNAMIC_CLASS(CWebEditbox);
};
