// The tabs container: shows one of several panels at a time. Base of the
// accordion, the dialog (and through it the wizard) and the carousel.
#pragma once

#include "objects/layout/WebLayer.h"

class CWebjQueryTabs : public CWebLayer
{
public:
    enum
    {
        MaxPanels = 25
    };

    CWebjQueryTabs();
    explicit CWebjQueryTabs(const wxRect& rect);

    // True when the object sits on the panel shown on the canvas.
    bool IsChildOnActivePanel(int id) const;

    // Panel shown and edited on the canvas; -1 none.
    int m_activePanel = 0;
    // Panels in use (slots 0 to m_panelCount - 1).
    int m_panelCount = 2;
    // Ids of the objects on each panel slot.
    wxArrayInt m_panelChildIds[MaxPanels];

    // --- added by C1: the frame that the per-breakpoint CSS takes off the
    // tabs' size.
    // Border width of the widget box.
    int m_widgetBorderWidth = 1;
    // Padding of the whole widget: left, top, right, bottom.
    int m_widgetPadding[4] = {4, 4, 4, 4};
    // --- end of C1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryTabs);
};
