#include "objects/media/WebYouTube.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebYouTube, CTessaraObject);

CWebYouTube::CWebYouTube() = default;

CWebYouTube::CWebYouTube(const wxRect& rect) : CTessaraObject(rect) {}
