#include "objects/layout/WebBootstrapCard.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebBootstrapCard, CTessaraObject);

CWebBootstrapCard::CWebBootstrapCard() {}

CWebBootstrapCard::CWebBootstrapCard(const wxRect& rect) : CTessaraObject(rect) {}
