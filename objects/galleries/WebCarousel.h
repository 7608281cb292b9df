// The carousel, a tabs container whose panels are slides.
#pragma once

#include "objects/widgets/WebjQueryTabs.h"

class CWebCarousel : public CWebjQueryTabs
{
public:
    // "Type".
    enum
    {
        TypeNone = 0,
        TypeFullWidth = 1,
        TypeFullWidthFloating = 2,
        TypeFullPage = 3,
        TypeFlexible = 4
    };

    CWebCarousel();
    explicit CWebCarousel(const wxRect& rect);

    int m_type = TypeNone;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebCarousel);
};
