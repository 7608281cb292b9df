#include "objects/widgets/WebjQueryWizard.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryWizard, CWebjQueryDialog);

CWebjQueryWizard::CWebjQueryWizard() {}

CWebjQueryWizard::CWebjQueryWizard(const wxRect& rect) : CWebjQueryDialog(rect) {}
