#include "objects/galleries/WebSlideShow.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebSlideShow, CTessaraObject);

CWebSlideShow::CWebSlideShow() {}

CWebSlideShow::CWebSlideShow(const wxRect& rect) : CTessaraObject(rect) {}
