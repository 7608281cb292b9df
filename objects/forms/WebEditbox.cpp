#include "objects/forms/WebEditbox.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebEditbox, CTessaraObject);

CWebEditbox::CWebEditbox() {}

CWebEditbox::CWebEditbox(const wxRect& rect) : CTessaraObject(rect) {}
