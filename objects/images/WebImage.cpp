#include "objects/images/WebImage.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebImage, CTessaraObject);

CWebImage::CWebImage() {}

CWebImage::CWebImage(const wxRect& rect) : CTessaraObject(rect) {}
