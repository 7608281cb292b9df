#include "objects/media/WebVimeo.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebVimeo, CTessaraObject);

CWebVimeo::CWebVimeo() = default;

CWebVimeo::CWebVimeo(const wxRect& rect) : CTessaraObject(rect) {}
