// The PayPal button object.
#pragma once

#include "objects/TessaraObject.h"

class CWebPayPal : public CTessaraObject
{
public:
    CWebPayPal();
    explicit CWebPayPal(const wxRect& rect);

    wxString GetTypeName() override { return wxS("PayPal"); }
    int GetType() override { return 43; }

    // "Custom Image": the picture shown instead of PayPal's button; empty
    // for PayPal's own.
    wxString m_customImage;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebPayPal);
};
