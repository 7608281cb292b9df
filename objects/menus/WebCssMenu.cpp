#include "objects/menus/WebCssMenu.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebCssMenu, CTessaraObject);

CWebCssMenu::CWebCssMenu() = default;

CWebCssMenu::CWebCssMenu(const wxRect& rect) : CTessaraObject(rect) {}
