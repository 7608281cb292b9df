#include "objects/widgets/WebjQueryToolTip.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryToolTip, CTessaraObject);

CWebjQueryToolTip::CWebjQueryToolTip() {}

CWebjQueryToolTip::CWebjQueryToolTip(const wxRect& rect) : CTessaraObject(rect) {}
