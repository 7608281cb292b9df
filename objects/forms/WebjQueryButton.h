// The icon button: a push button drawn as a jQuery UI or themed button.
#pragma once

#include "objects/forms/WebButton.h"

class CWebjQueryButton : public CWebButton
{
public:
    CWebjQueryButton();
    explicit CWebjQueryButton(const wxRect& rect);

    // True when the page writes it as a plain button element that scripts
    // treat like any other form field: a normal, submit, reset or link
    // button (or type 7) that does not use the theme.
    bool IsPlainButton() const;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryButton);
};
