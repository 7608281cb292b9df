#include "objects/forms/WebTextArea.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebTextArea, CTessaraObject);

CWebTextArea::CWebTextArea() {}

CWebTextArea::CWebTextArea(const wxRect& rect) : CTessaraObject(rect) {}
