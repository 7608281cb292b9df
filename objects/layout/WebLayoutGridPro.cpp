#include "objects/layout/WebLayoutGridPro.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayoutGridPro, CWebLayoutGrid);

CWebLayoutGridPro::CWebLayoutGridPro() {}

CWebLayoutGridPro::CWebLayoutGridPro(const wxRect& rect) : CWebLayoutGrid(rect) {}
