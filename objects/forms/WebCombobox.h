// The select (drop-down list) form field. Scripts test its selected option's
// text rather than its value.
#pragma once

#include "objects/TessaraObject.h"

class CWebCombobox : public CTessaraObject
{
public:
    CWebCombobox();
    explicit CWebCombobox(const wxRect& rect);

private:
    wxDECLARE_DYNAMIC_CLASS(CWebCombobox);
};
