#include "objects/layout/WebPageHeader.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebPageHeader, CWebLayer);

CWebPageHeader::CWebPageHeader() = default;

CWebPageHeader::CWebPageHeader(const wxRect& rect) : CWebLayer(rect) {}
