// The layer: the generic container and base of most other containers
// (page header and footer, layout grids, flex grid, flexbox and card
// containers, tabs and the widgets derived from them).
#pragma once

#include "objects/forms/WebForm.h"

class CWebLayer : public CWebForm
{
public:
    // Layer modes ("Mode").
    enum
    {
        ModeDefault = 0,
        ModeSticky = 1,
        ModeHeaderFooter = 2,
        ModeDocking = 3,
        ModeAnchored = 4,
        ModeFloating = 5,
        ModeModal = 6,
        ModePanel = 7,
        ModeLightbox = 8
    };

    CWebLayer();
    explicit CWebLayer(const wxRect& rect);

    // "Mode", one of the modes above.
    int m_LayerMode = ModeDefault;
    // "Modal Mode" of a modal layer: 0 jQuery UI, 1 Bootstrap.
    int m_ModalMode = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebLayer);
};
