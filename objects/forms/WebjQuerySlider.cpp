#include "objects/forms/WebjQuerySlider.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQuerySlider, CTessaraObject);

CWebjQuerySlider::CWebjQuerySlider() {}

CWebjQuerySlider::CWebjQuerySlider(const wxRect& rect) : CTessaraObject(rect) {}
