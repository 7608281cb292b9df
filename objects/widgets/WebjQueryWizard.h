// The multi-step wizard widget, a dialog whose panels are the steps.
#pragma once

#include "objects/widgets/WebjQueryDialog.h"

class CWebjQueryWizard : public CWebjQueryDialog
{
public:
    CWebjQueryWizard();
    explicit CWebjQueryWizard(const wxRect& rect);

private:
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryWizard);
};
