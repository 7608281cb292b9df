// The responsive layout grid: up to twelve columns with spans in twelfths
// and per-breakpoint column layouts.
#pragma once

#include "objects/layout/WebLayoutGrid.h"

class CWebLayoutGridPro : public CWebLayoutGrid
{
public:
    CWebLayoutGridPro();
    explicit CWebLayoutGridPro(const wxRect& rect);

private:
    wxDECLARE_DYNAMIC_CLASS(CWebLayoutGridPro);
};
