// The CSS menu: a horizontal or vertical menu bar written as lists and CSS.
#pragma once

#include "objects/TessaraObject.h"

class CWebCssMenu : public CTessaraObject
{
public:
    CWebCssMenu();
    explicit CWebCssMenu(const wxRect& rect);

    wxString GetTypeName() override { return wxS("CssMenu"); }
    int GetType() override { return 46; }

    // "Button Size": 0 fixed, 1 variable, 2 stretch.
    int m_ButtonSize = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebCssMenu);
};
