// The slide show.
#pragma once

#include "objects/TessaraObject.h"

class CWebSlideShow : public CTessaraObject
{
public:
    // "Full Screen Mode".
    enum
    {
        FullScreenNone = 0,
        FullScreenContain = 1,
        FullScreenCover = 2,
        FullScreenStretch = 3,
        FullScreenFullWidth = 4
    };

    CWebSlideShow();
    explicit CWebSlideShow(const wxRect& rect);

    int m_fullScreenMode = FullScreenNone;

    // --- added by O3: read by the slide-show actions.
    // "Type": 4 Bootstrap carousel and 8 Swiper have scripts of their own.
    int m_Type = 0;
    // --- end of O3's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebSlideShow);
};
