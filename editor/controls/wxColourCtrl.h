// The palette inside the colour popup: 140 named colours in 10 rows of 14
// cells, an optional row of 14 recent colours and a "More Colors..." button.
// It hands the picked colour to the one owner that opened it: a colour
// button, a colour property or the main toolbar.
#pragma once

#include <wx/colour.h>
#include <wx/control.h>

#include <array>

class CColourToolBarOwner;
class wxColourPicker;
class wxColourPropertyCvx;

class wxColourCtrl : public wxControl
{
public:
    enum
    {
        Columns = 14,
        Rows = 10,
        PaletteSize = Columns * Rows,
        RecentCount = 14,
        Width = 256,
        HeightWithRecent = 261,
        HeightWithoutRecent = 213
    };

    struct PaletteEntry
    {
        wxColour colour;
        wxString name;
    };

    wxColourCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                 const wxString& name);

    // The shared palette table, row-major.
    static const std::array<PaletteEntry, PaletteSize>& GetPaletteTable();
    // The grey ramp that stands in for recent colours: entry k is 14 k.
    static std::array<wxColour, RecentCount> DefaultRecentColours();

    // Keeps the colour's red, green and blue with alpha 255; an invalid
    // colour gives black. Does not repaint.
    void SetColour(const wxColour& colour);
    const wxColour& GetColour() const { return m_colour; }

    // What lies at (x, y) of the control: a palette or recent colour, the
    // "More Colors..." button, or nothing (null colour, both flags false,
    // empty tip).
    void HitTest(int x, int y, wxColour& colour, bool& isMore, bool& isRecent, wxString& tip) const;

    // The hover and click handling, also run for the popup's and the
    // panel's mouse events (same coordinates: both lie at the origin).
    void HandleHover(const wxPoint& position);
    void HandleLeftDown(const wxPoint& position);

    // Paints the whole palette (the paint handler draws through a buffer).
    void Draw(wxDC& dc);

    // Forgets every owner (the owner is going away).
    void ClearOwners();

    wxColour m_colour = *wxWHITE;
    wxColour m_hoverColour;
    bool m_hoverMore = false;
    bool m_hoverRecent = false;
    bool m_busy = false;
    std::array<PaletteEntry, PaletteSize> m_palette;
    wxColourPropertyCvx* m_ownerProperty = nullptr;
    CColourToolBarOwner* m_ownerToolBar = nullptr;
    wxColourPicker* m_ownerPicker = nullptr;
    std::array<wxColour, RecentCount> m_recentColours;
    bool m_showRecentColours = false;

private:
    int GetButtonTop() const { return m_showRecentColours ? 232 : 184; }
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void MoreColours();
    void DeliverColour();
};
