// The YouTube video object.
#pragma once

#include "objects/TessaraObject.h"

class CWebYouTube : public CTessaraObject
{
public:
    CWebYouTube();
    explicit CWebYouTube(const wxRect& rect);

    wxString GetTypeName() override { return wxS("YouTube"); }
    int GetType() override { return 19; }

    // "Fill Entire Browser Window".
    bool m_fillBrowserWindow = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebYouTube);
};
