// The multi-line text input form field.
#pragma once

#include "objects/TessaraObject.h"

class CWebTextArea : public CTessaraObject
{
public:
    CWebTextArea();
    explicit CWebTextArea(const wxRect& rect);

private:
    wxDECLARE_DYNAMIC_CLASS(CWebTextArea);
};
