#include "objects/content/WebBadge.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebBadge, CTessaraObject);

CWebBadge::CWebBadge() {}

CWebBadge::CWebBadge(const wxRect& rect) : CTessaraObject(rect) {}
