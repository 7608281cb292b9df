// The Vimeo video object.
#pragma once

#include "objects/TessaraObject.h"

class CWebVimeo : public CTessaraObject
{
public:
    CWebVimeo();
    explicit CWebVimeo(const wxRect& rect);

    wxString GetTypeName() override { return wxS("Vimeo"); }
    int GetType() override { return 76; }

    // "Fill Entire Browser Window".
    bool m_fillBrowserWindow = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebVimeo);
};
