// The transient popup that holds the colour palette. It opens for a colour
// button, a colour property or the main toolbar's colour drop-downs, and
// hands the owner at most one result: a pick, "More Colors..." or nothing
// on dismissal.
#pragma once

#include <wx/popupwin.h>

class CColourToolBarOwner;
class wxColourCtrl;
class wxColourPropertyCvx;
class wxPropertyGrid;
class wxScrolledWindow;

class wxColourPickerPopup : public wxPopupTransientWindow
{
public:
    wxColourPickerPopup(wxWindow* parent, int style = wxBORDER_NONE);
    // The main toolbar's popup: contents built, the toolbar as owner.
    wxColourPickerPopup(wxWindow* parent, CColourToolBarOwner* toolBar, bool showRecentColours);
    ~wxColourPickerPopup() override;

    // The panel and the 256 x 261 (with recent row) or 256 x 213 palette.
    void CreateContents(bool showRecentColours);
    wxColourCtrl* GetColourCtrl() const { return m_colourCtrl; }

    // Places the popup under the reference window (above it near the bottom
    // of the display, right-aligned with it near the right edge) and shows it.
    void PlaceAndShow(wxWindow* reference);
    // The screen position PlaceAndShow uses.
    static wxPoint ComputePosition(wxWindow* reference);

    // Opens the palette for a colour property under its cell's text field
    // (what the property's button does once registered).
    static wxColourPickerPopup* OpenForProperty(wxColourPropertyCvx* property, wxPropertyGrid* grid, wxWindow* primary);
    // Registers OpenForProperty with the property services; the application
    // calls it at start-up.
    static void RegisterPropertyPopup();
    // Destroys the property's open popup (delayed) and clears its link.
    static void DestroyPropertyPopup(wxColourPropertyCvx* property);

    void Popup(wxWindow* focus = nullptr) override;
    void Dismiss() override;
    bool ProcessLeftDown(wxMouseEvent& event) override;
    // Forgets the owner before the delayed destruction, so an owner that is
    // going away is never called back.
    bool Destroy() override;

    wxScrolledWindow* m_panel = nullptr;
    wxColourCtrl* m_colourCtrl = nullptr;

protected:
    void OnDismiss() override {}

private:
    void OnMouse(wxMouseEvent& event);

    wxDECLARE_ABSTRACT_CLASS(wxColourPickerPopup);
};
