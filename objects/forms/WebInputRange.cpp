#include "objects/forms/WebInputRange.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebInputRange, CTessaraObject);

CWebInputRange::CWebInputRange() {}

CWebInputRange::CWebInputRange(const wxRect& rect) : CTessaraObject(rect) {}
