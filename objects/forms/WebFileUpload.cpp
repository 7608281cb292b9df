#include "objects/forms/WebFileUpload.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFileUpload, CTessaraObject);

CWebFileUpload::CWebFileUpload() {}

CWebFileUpload::CWebFileUpload(const wxRect& rect) : CTessaraObject(rect) {}
