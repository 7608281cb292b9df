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

    // --- added by C1: the layer settings that the per-breakpoint CSS reads.
    // "Right" and "Bottom": distances from the page's right and bottom edges
    // as typed; empty for none.
    wxString m_Right;
    wxString m_Bottom;
    bool m_RelativeHorizontalSizing = false;
    bool m_RelativeVerticalSizing = false;
    // "Alignment": 0 left, 1 center, 2 right, 3 stretch content (position and
    // resize child objects relative to layer), 4 center in browser window.
    int m_Alignment = 0;
    // Sticky layer: "Delay" in ms and "Keep Original Position".
    int m_Delay = 500;
    bool m_KeepOriginalPosition = false;
    // Anchored layer.
    bool m_AnchorLeft = true;
    bool m_AnchorTop = true;
    bool m_AnchorRight = false;
    bool m_AnchorBottom = false;
    // Docking layer: 0 center horizontally, 1 center vertically, 2 center
    // horizontally & vertically, 3 fill, 4 dock left, 5 dock right, 6 dock
    // top, 7 dock bottom.
    int m_DockMode = 0;
    // "Box Sizing": 0 content-box, 1 border-box.
    int m_BoxSizing = 0;
    bool IsBorderBox() override { return m_BoxSizing == 1; }
    // --- end of C1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebLayer);
};
