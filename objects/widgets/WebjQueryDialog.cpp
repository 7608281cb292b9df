#include "objects/widgets/WebjQueryDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryDialog, CWebjQueryTabs);

CWebjQueryDialog::CWebjQueryDialog() {}

CWebjQueryDialog::CWebjQueryDialog(const wxRect& rect) : CWebjQueryTabs(rect) {}
