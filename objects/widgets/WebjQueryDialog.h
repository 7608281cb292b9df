// The dialog widget, a tabs container shown as a dialog; base of the wizard.
#pragma once

#include "objects/widgets/WebjQueryTabs.h"

class CWebjQueryDialog : public CWebjQueryTabs
{
public:
    CWebjQueryDialog();
    explicit CWebjQueryDialog(const wxRect& rect);

    // 0 modal jQuery UI dialog, 1 Bootstrap modal.
    int m_mode = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryDialog);
};
