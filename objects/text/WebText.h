// The rich-text object. Its HTML carries no wrapper of its own: the id sits
// on the element that the page generator (or, inside layout and flex
// containers, the text itself) puts around it.
#pragma once

#include "objects/TessaraObject.h"

class CWebText : public CTessaraObject
{
public:
    CWebText();
    explicit CWebText(const wxRect& rect);

    bool HasWrapper() override { return false; }

private:
    wxDECLARE_DYNAMIC_CLASS(CWebText);
};
