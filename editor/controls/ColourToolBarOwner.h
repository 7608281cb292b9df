// What the colour palette asks of the main toolbar's "Text Color" and
// "Background Color" drop-downs when they own the palette popup. The main
// toolbar implements it.
#pragma once

#include <wx/colour.h>

class CColourToolBarOwner
{
public:
    virtual ~CColourToolBarOwner() = default;

    // Applies the colour to the canvas selection as the tool that opened the
    // popup says (text or background colour).
    virtual void ApplyColour(const wxColour& colour) = 0;
    // Destroys the toolbar's open popup, clears its link and the tools'
    // pressed state.
    virtual void ClosePopup() = 0;
    // "More Colors...": keeps the colour and starts the toolbar's one-shot
    // 50 ms timer that opens the colour dialog.
    virtual void StartMoreColours(const wxColour& colour) = 0;
};
