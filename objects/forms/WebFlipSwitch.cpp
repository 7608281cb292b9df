#include "objects/forms/WebFlipSwitch.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFlipSwitch, CTessaraObject);

CWebFlipSwitch::CWebFlipSwitch() {}

CWebFlipSwitch::CWebFlipSwitch(const wxRect& rect) : CTessaraObject(rect) {}
