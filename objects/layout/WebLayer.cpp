#include "objects/layout/WebLayer.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayer, CWebForm);

CWebLayer::CWebLayer() {}

CWebLayer::CWebLayer(const wxRect& rect) : CWebForm(rect) {}
