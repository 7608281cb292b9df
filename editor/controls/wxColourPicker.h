// The colour button of dialogs: its face shows a swatch of its colour and a
// small drop-down arrow; a click opens the palette popup under it. Every
// SetColour (also the dialog's own initialisation) sends
// wxEVT_COLOURPICKER_EX_CHANGED.
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/colour.h>

#include <array>

class wxColourPickerPopup;
class wxTimer;
class wxTimerEvent;

class wxColourPicker : public wxBitmapButton
{
public:
    wxColourPicker(wxWindow* parent, wxWindowID id);
    ~wxColourPicker() override;

    wxColour GetColour() const { return m_colour; }
    // Stores the colour, redraws the face and sends the changed event, also
    // when the colour did not change.
    void SetColour(const wxColour& colour);

    // The face of a W x H button: (W - 10) x (H - 10) pixels, a swatch when
    // W >= 23, an arrow when W >= 17, the rest masked; invalid below 11.
    static wxBitmap MakeColourBitmap(const wxColour& colour, int width, int height);

    // Destroys the open popup (delayed) and forgets it.
    void DestroyPopup();
    // "More Colors...": runs the colour dialog, or sends the more-colours
    // event, 50 ms later, once the popup has closed.
    void StartMoreColoursTimer();
    // Opens the palette under the button (what a click does).
    void OpenPopup();

    wxColour m_colour = *wxWHITE;
    wxColourPickerPopup* m_popup = nullptr;
    std::array<wxColour, 14> m_recentColours;
    bool m_showRecentColours = false;
    bool m_sendMoreColoursEvent = false;
    bool m_firstSize = true;
    wxTimer* m_moreColoursTimer = nullptr;

protected:
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    void UpdateFace();
    void OnClick(wxCommandEvent& event);
    void OnMoreColoursTimer(wxTimerEvent& event);
};
