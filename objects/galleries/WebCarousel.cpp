#include "objects/galleries/WebCarousel.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebCarousel, CWebjQueryTabs);

CWebCarousel::CWebCarousel() {}

CWebCarousel::CWebCarousel(const wxRect& rect) : CWebjQueryTabs(rect) {}
