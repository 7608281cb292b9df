#include "objects/forms/WebjQuerySpinner.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQuerySpinner, CTessaraObject);

CWebjQuerySpinner::CWebjQuerySpinner() {}

CWebjQuerySpinner::CWebjQuerySpinner(const wxRect& rect) : CTessaraObject(rect) {}
