#include "objects/forms/WebCombobox.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebCombobox, CTessaraObject);

CWebCombobox::CWebCombobox() {}

CWebCombobox::CWebCombobox(const wxRect& rect) : CTessaraObject(rect) {}
