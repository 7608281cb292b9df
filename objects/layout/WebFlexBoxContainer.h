// The flexbox container; base of the card containers.
#pragma once

#include "objects/layout/WebLayer.h"

class CWebFlexBoxContainer : public CWebLayer
{
public:
    CWebFlexBoxContainer();
    explicit CWebFlexBoxContainer(const wxRect& rect);

    // "Maximum Width" (CSS text); empty for none.
    wxString m_MaxWidth;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebFlexBoxContainer);
};
