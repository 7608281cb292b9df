#include "objects/text/WebText.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebText, CTessaraObject);

CWebText::CWebText() {}

CWebText::CWebText(const wxRect& rect) : CTessaraObject(rect) {}
