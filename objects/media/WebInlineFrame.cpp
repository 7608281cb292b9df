#include "objects/media/WebInlineFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebInlineFrame, CTessaraObject);

CWebInlineFrame::CWebInlineFrame() {}

CWebInlineFrame::CWebInlineFrame(const wxRect& rect) : CTessaraObject(rect) {}
