#include "objects/content/WebHtml.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebHtml, CTessaraObject);

CWebHtml::CWebHtml() = default;

CWebHtml::CWebHtml(const wxRect& rect) : CTessaraObject(rect) {}
