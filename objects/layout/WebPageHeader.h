// The page header: a layer that forms the band at the top of the page and
// maps its own mode onto the layer's when it is written.
#pragma once

#include "objects/layout/WebLayer.h"

class CWebPageHeader : public CWebLayer
{
public:
    CWebPageHeader();
    explicit CWebPageHeader(const wxRect& rect);

    wxString GetTypeName() override { return wxS("PageHeader"); }
    int GetType() override { return 79; }
    // The header's own element carries its id and position.
    bool HasWrapper() override { return false; }
    // "block" in floating mode, otherwise "inline-block".
    wxString GetDisplay() override { return m_HeaderMode == 3 ? wxS("block") : wxS("inline-block"); }

    // "Mode": 0 default, 1 fixed, 2 fullscreen, 3 floating, 4 hide on
    // scrollup (footers offer 0 to 3).
    int m_HeaderMode = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebPageHeader);
};
