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

private:
    wxDECLARE_DYNAMIC_CLASS(CWebSlideShow);
};
