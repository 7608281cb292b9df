#include "objects/shop/WebPayPal.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebPayPal, CTessaraObject);

CWebPayPal::CWebPayPal() = default;

CWebPayPal::CWebPayPal(const wxRect& rect) : CTessaraObject(rect) {}
