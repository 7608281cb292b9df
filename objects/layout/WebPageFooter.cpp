#include "objects/layout/WebPageFooter.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebPageFooter, CWebPageHeader);

CWebPageFooter::CWebPageFooter() = default;

CWebPageFooter::CWebPageFooter(const wxRect& rect) : CWebPageHeader(rect) {}
