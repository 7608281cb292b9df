#include "objects/layout/WebFlexBoxContainer.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFlexBoxContainer, CWebLayer);

CWebFlexBoxContainer::CWebFlexBoxContainer() {}

CWebFlexBoxContainer::CWebFlexBoxContainer(const wxRect& rect) : CWebLayer(rect) {}
