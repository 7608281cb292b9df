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

    // --- added by O3: read by the media and slide-show actions.
    // "Animation": 0 to 4 the slide modes, from 5 on the effect modes.
    int m_Animation = 0;
    // --- end of O3's additions.

    // --- added by C1: the size option that the per-breakpoint CSS reads.
    // With a full-width type, each slide's content sits in an inner box as
    // wide as the carousel's design width; the type "flexible" clears it.
    bool m_KeepContentWidth = true;
    // --- end of C1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebCarousel);
};
