#include "editor/controls/wxColourCtrl.h"

#include "core/CssWriters.h"
#include "core/DarkAppearance.h"
#include "document/TessaraDoc.h"
#include "editor/controls/ColourToolBarOwner.h"
#include "editor/controls/wxColourPicker.h"
#include "editor/controls/wxColourPickerPopup.h"
#include "objects/properties/PropertyServices.h"
#include "objects/properties/wxColourPropertyCvx.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace
{
struct RawEntry
{
    unsigned long rgb;
    const char* name;
};

// Row by row; no two entries share a colour ("Fuchsia" and "Aqua" are one
// step off "Magenta" and "Cyan").
const RawEntry kPalette[wxColourCtrl::PaletteSize] = {
    {0x000000, "Black"},
    {0x191970, "Midnight Blue"},
    {0x4B0082, "Indigo"},
    {0x800080, "Purple"},
    {0x800000, "Maroon"},
    {0xA52A2A, "Brown"},
    {0xBC8F8F, "Rosy Brown"},
    {0xBDB76B, "Dark Khaki"},
    {0x2E8B57, "Sea Green"},
    {0x006400, "Dark Green"},
    {0x708090, "Slate Gray"},
    {0x008B8B, "Dark Cyan"},
    {0xFF1493, "Deep Pink"},
    {0xC71585, "Medium Violet Red"},
    {0x4F4F4F, "Dark Slate Gray"},
    {0x000080, "Navy"},
    {0x483D8B, "Dark Slate Blue"},
    {0x8B008B, "Dark Magenta"},
    {0x8B0000, "Dark Red"},
    {0xB22222, "Firebrick"},
    {0xDEB887, "Burly Wood"},
    {0xF0E68C, "Khaki"},
    {0x3CB371, "Medium Sea Green"},
    {0x008080, "Teal"},
    {0x778899, "Light Slate Gray"},
    {0x20B2AA, "Light Sea Green"},
    {0xFF69B4, "Hot Pink"},
    {0xDB7093, "Pale Violet Red"},
    {0x696969, "Dim Gray"},
    {0x00008B, "Dark Blue"},
    {0x6A5ACD, "Slate Blue"},
    {0x8A2BE2, "Blue Violet"},
    {0x8B4513, "Saddle Brown"},
    {0xCD5C5C, "Indian Red"},
    {0xF5DEB3, "Wheat"},
    {0xEEE8AA, "Pale Goldenrod"},
    {0x32CD32, "Lime Green"},
    {0x556B2F, "Dark Olive Green"},
    {0x5F9EA0, "Cadet Blue"},
    {0x00CED1, "Dark Turquoise"},
    {0xFE00FE, "Fuchsia"},
    {0xF08080, "Light Coral"},
    {0x808080, "Gray"},
    {0x0000CD, "Medium Blue"},
    {0x7B68EE, "Medium Slate Blue"},
    {0x9400D3, "Dark Violet"},
    {0xA0522D, "Sienna"},
    {0xDC143C, "Crimson"},
    {0xFFDEAD, "Navajo White"},
    {0xFFFFE0, "Light Yellow"},
    {0x90EE90, "Light Green"},
    {0x808000, "Olive"},
    {0x4682B4, "Steel Blue"},
    {0x66CDAA, "Medium Aquamarine"},
    {0xFF00FF, "Magenta"},
    {0xE9967A, "Dark Salmon"},
    {0xA9A9A9, "Dark Gray"},
    {0x0000FF, "Blue"},
    {0x9370DB, "Medium Purple"},
    {0x9932CC, "Dark Orchid"},
    {0xD2691E, "Chocolate"},
    {0xFF0000, "Red"},
    {0xFFDAB9, "Peach Puff"},
    {0xFAFAD2, "Light Goldenrod Yellow"},
    {0x98FB98, "Pale Green"},
    {0x6B8E23, "Olive Drab"},
    {0x6495ED, "Cornflower Blue"},
    {0x48D1CC, "Medium Turquoise"},
    {0xFFB6C1, "Light Pink"},
    {0xD2B48C, "Tan"},
    {0xC0C0C0, "Silver"},
    {0x4169E1, "Royal Blue"},
    {0xD8BFD8, "Thistle"},
    {0xBA55D3, "Medium Orchid"},
    {0xCD853F, "Peru"},
    {0xFF4500, "Orange Red"},
    {0xFFE4B5, "Moccasin"},
    {0xFFFACD, "Lemon Chiffon"},
    {0x00FF7F, "Spring Green"},
    {0x008000, "Green"},
    {0xB0C4DE, "Light Steel Blue"},
    {0x40E0D0, "Turquoise"},
    {0xFFE4E1, "Misty Rose"},
    {0xFFA500, "Orange"},
    {0xD3D3D3, "Light Gray"},
    {0x1E90FF, "Dodger Blue"},
    {0xE6E6FA, "Lavender"},
    {0xDA70D6, "Orchid"},
    {0xB8860B, "Dark Goldenrod"},
    {0xFF6347, "Tomato"},
    {0xFFE4C4, "Bisque"},
    {0xFDF5E6, "Old Lace"},
    {0x00FF00, "Lime"},
    {0x228B22, "Forest Green"},
    {0xADD8E6, "Light Blue"},
    {0x7FFFD4, "Aquamarine"},
    {0xFFEFD5, "Papaya Whip"},
    {0xFFD700, "Gold"},
    {0xDCDCDC, "Gainsboro"},
    {0x00BFFF, "Deep Sky Blue"},
    {0xF0F8FF, "Alice Blue"},
    {0xEE82EE, "Violet"},
    {0xDAA520, "Goldenrod"},
    {0xFF7F50, "Coral"},
    {0xFFEBCD, "Blanched Almond"},
    {0xFAF0E6, "Linen"},
    {0x7CFC00, "Lawn Green"},
    {0x8FBC8F, "Dark Sea Green"},
    {0xB0E0E6, "Powder Blue"},
    {0xAFEEEE, "Pale Turquoise"},
    {0xFFF0F5, "Lavender Blush"},
    {0xFFFF00, "Yellow"},
    {0xF5F5F5, "White Smoke"},
    {0x87CEFA, "Light Sky Blue"},
    {0xF0FFF0, "Honeydew"},
    {0xDDA0DD, "Plum"},
    {0xFF8C00, "Dark Orange"},
    {0xFA8072, "Salmon"},
    {0xFFF8DC, "Cornsilk"},
    {0xFFFAFA, "Snow"},
    {0x7FFF00, "Chartreuse"},
    {0x9ACD32, "Yellow Green"},
    {0xE0FFFF, "Light Cyan"},
    {0x00FEFE, "Aqua"},
    {0xFFFAF0, "Floral White"},
    {0xFAEBD7, "Antique White"},
    {0xFFFFFF, "White"},
    {0x87CEEB, "Sky Blue"},
    {0xF5FFFA, "Mint Cream"},
    {0xFFC0CB, "Pink"},
    {0xF4A460, "Sandy Brown"},
    {0xFFA07A, "Light Salmon"},
    {0xF5F5DC, "Beige"},
    {0xF8F8FF, "Ghost White"},
    {0xADFF2F, "Green Yellow"},
    {0x00FA9A, "Medium Spring Green"},
    {0xF0FFFF, "Azure"},
    {0x00FFFF, "Cyan"},
    {0xFFFFF0, "Ivory"},
    {0xFFF5EE, "Sea Shell"},
};

const std::array<wxColourCtrl::PaletteEntry, wxColourCtrl::PaletteSize>& BuildTable()
{
    static const std::array<wxColourCtrl::PaletteEntry, wxColourCtrl::PaletteSize> table = []
    {
        std::array<wxColourCtrl::PaletteEntry, wxColourCtrl::PaletteSize> entries;
        for (int i = 0; i < wxColourCtrl::PaletteSize; ++i)
        {
            const unsigned long rgb = kPalette[i].rgb;
            entries[i].colour = wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
            entries[i].name = wxString::FromAscii(kPalette[i].name);
        }
        return entries;
    }();
    return table;
}

// Colours compared with alpha, as the palette draws its selection.
bool SameColour(const wxColour& a, const wxColour& b)
{
    return a.IsOk() && b.IsOk() && a.GetRGBA() == b.GetRGBA();
}

wxColour SelectionFill(const wxColour& background, const wxColour& highlight)
{
    return wxColour((background.Red() * 207 + highlight.Red() * 48) / 256,
                    (background.Green() * 207 + highlight.Green() * 48) / 256,
                    (background.Blue() * 207 + highlight.Blue() * 48) / 256, 255);
}

void AddToRecentColours(const wxColour& colour)
{
    if (CTessaraDoc* document = CPropertyServices::Get().GetDocument())
        document->AddRecentColor(colour);
}
} // namespace

const std::array<wxColourCtrl::PaletteEntry, wxColourCtrl::PaletteSize>& wxColourCtrl::GetPaletteTable()
{
    return BuildTable();
}

std::array<wxColour, wxColourCtrl::RecentCount> wxColourCtrl::DefaultRecentColours()
{
    std::array<wxColour, RecentCount> colours;
    for (int k = 0; k < RecentCount; ++k)
        colours[k] = wxColour(14 * k, 14 * k, 14 * k, 255);
    return colours;
}

wxColourCtrl::wxColourCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
    : m_palette(GetPaletteTable()), m_recentColours(DefaultRecentColours())
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style, wxDefaultValidator, name);
    Bind(wxEVT_PAINT, &wxColourCtrl::OnPaint, this);
    Bind(wxEVT_MOTION, &wxColourCtrl::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &wxColourCtrl::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &wxColourCtrl::OnLeftDown, this);
}

void wxColourCtrl::SetColour(const wxColour& colour)
{
    if (colour.IsOk())
        m_colour = wxColour(colour.Red(), colour.Green(), colour.Blue(), 255);
    else
        m_colour = wxColour(0, 0, 0, 255);
}

void wxColourCtrl::ClearOwners()
{
    m_ownerProperty = nullptr;
    m_ownerToolBar = nullptr;
    m_ownerPicker = nullptr;
}

void wxColourCtrl::HitTest(int x, int y, wxColour& colour, bool& isMore, bool& isRecent, wxString& tip) const
{
    colour = wxColour();
    isMore = false;
    isRecent = false;
    tip.clear();
    const wxSize size = GetClientSize();
    const int top = GetButtonTop();
    if (x >= -15 && x <= 253 && y >= 0 && y <= 181)
    {
        // Truncation toward zero puts x from -15 to 19 in column 0.
        const int column = (x - 2) / 18;
        const int row = (y - 2) / 18;
        const PaletteEntry& entry = m_palette[row * Columns + column];
        colour = entry.colour;
        tip = entry.name;
        return;
    }
    if (x >= 6 && x < size.x - 6 && y >= top && y < size.y - 6)
    {
        isMore = true;
        tip = _("More Colors");
        return;
    }
    if (m_showRecentColours)
    {
        for (int k = 0; k < RecentCount; ++k)
        {
            if (wxRect(2 + 18 * k, 212, 18, 18).Contains(x, y))
            {
                isRecent = true;
                colour = m_recentColours[k];
                tip = ColorToHex(colour);
                return;
            }
        }
    }
}

void wxColourCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void wxColourCtrl::Draw(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const int cw = size.x;
    const int ch = size.y;
    const int top = GetButtonTop();

    wxColour background(253, 253, 253);
    wxColour frame(205, 205, 205);
    if (IsDarkMode())
    {
        background = wxSystemSettings::GetColour(wxSYS_COLOUR_MENU);
        frame = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    }
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour selection = SelectionFill(background, highlight);
    const wxColour menuText = wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT);

    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(1, 1, cw - 1, ch - 1);

    bool found = false;
    for (int c = 0; c < Columns; ++c)
    {
        for (int r = 0; r < Rows; ++r)
        {
            const wxColour& cell = m_palette[r * Columns + c].colour;
            const int x = 2 + 18 * c;
            const int y = 2 + 18 * r;
            if (SameColour(cell, m_colour))
            {
                dc.SetPen(wxPen(highlight));
                dc.SetBrush(wxBrush(selection));
                dc.DrawRectangle(x, y, 18, 18);
                found = true;
            }
            if (m_hoverColour.IsOk() && SameColour(m_hoverColour, cell) && !m_hoverRecent)
            {
                dc.SetPen(wxPen(highlight));
                dc.SetBrush(wxBrush(highlight));
                dc.DrawRectangle(x, y, 18, 18);
            }
        }
    }

    if (m_showRecentColours)
    {
        dc.SetPen(wxPen(frame, 1, wxPENSTYLE_DOT));
        dc.DrawLine(4, 186, 252, 186);
        dc.DrawLine(4, 230, 252, 230);
        for (int k = 0; k < RecentCount; ++k)
        {
            if (m_hoverRecent && m_hoverColour.IsOk() && SameColour(m_hoverColour, m_recentColours[k]))
            {
                dc.SetPen(wxPen(highlight));
                dc.SetBrush(wxBrush(highlight));
                dc.DrawRectangle(2 + 18 * k, 208, 18, 18);
            }
            dc.SetPen(wxPen(frame, 1, wxPENSTYLE_SOLID));
            dc.SetBrush(wxBrush(m_recentColours[k]));
            dc.DrawRectangle(4 + 18 * k, 210, 14, 14);
        }
    }

    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (m_showRecentColours)
    {
        dc.SetTextForeground(menuText);
        dc.DrawText(_("Recent Colors"), 4, 190);
    }

    wxColour buttonText = menuText;
    if (m_hoverMore || !found)
    {
        dc.SetPen(wxPen(highlight, 1, wxPENSTYLE_SOLID));
        if (m_hoverMore)
        {
            dc.SetBrush(wxBrush(highlight));
            buttonText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        }
        else
        {
            dc.SetBrush(wxBrush(selection));
        }
        dc.DrawRectangle(6, top, cw - 12, ch - top - 6);
    }
    dc.SetTextForeground(buttonText);
    const wxString more = _("More Colors...");
    const wxSize extent = dc.GetTextExtent(more);
    dc.DrawText(more, (cw - extent.x) / 2, top + (ch - top - extent.y - 6) / 2);

    for (int c = 0; c < Columns; ++c)
    {
        for (int r = 0; r < Rows; ++r)
        {
            dc.SetPen(wxPen(frame, 1, wxPENSTYLE_SOLID));
            dc.SetBrush(wxBrush(m_palette[r * Columns + c].colour));
            dc.DrawRectangle(4 + 18 * c, 4 + 18 * r, 14, 14);
        }
    }
}

void wxColourCtrl::HandleHover(const wxPoint& position)
{
    const wxColour oldColour = m_hoverColour;
    const bool oldMore = m_hoverMore;
    const bool oldRecent = m_hoverRecent;
    wxString tip;
    HitTest(position.x, position.y, m_hoverColour, m_hoverMore, m_hoverRecent, tip);

    const wxSize size = GetSize();
    const bool inside = position.x >= 0 && position.x <= size.x && position.y >= 0 && position.y <= size.y;
    const bool colourChanged = oldColour.IsOk() != m_hoverColour.IsOk() ||
                               (oldColour.IsOk() && oldColour.GetRGBA() != m_hoverColour.GetRGBA());
    if (inside && (colourChanged || oldMore != m_hoverMore || oldRecent != m_hoverRecent))
    {
        SetToolTip(tip);
        Refresh();
    }
}

void wxColourCtrl::OnMotion(wxMouseEvent& event)
{
    HandleHover(event.GetPosition());
}

void wxColourCtrl::OnLeave(wxMouseEvent&)
{
    m_hoverColour = wxColour();
    m_hoverMore = false;
    m_hoverRecent = false;
    Refresh();
}

void wxColourCtrl::OnLeftDown(wxMouseEvent& event)
{
    HandleLeftDown(event.GetPosition());
}

void wxColourCtrl::HandleLeftDown(const wxPoint& position)
{
    wxColour colour;
    bool isMore = false;
    bool isRecent = false;
    wxString tip;
    HitTest(position.x, position.y, colour, isMore, isRecent, tip);
    if (isMore)
    {
        m_busy = true;
        MoreColours();
        m_busy = false;
        return;
    }
    if (colour.IsOk())
    {
        // A recent colour keeps its alpha; palette colours are opaque.
        m_colour = colour;
        AddToRecentColours(m_colour);
    }
    DeliverColour();
}

void wxColourCtrl::MoreColours()
{
    if (wxColourPicker* picker = m_ownerPicker)
    {
        m_ownerPicker = nullptr;
        picker->DestroyPopup();
        picker->StartMoreColoursTimer();
    }
    else if (wxColourPropertyCvx* property = m_ownerProperty)
    {
        m_ownerProperty = nullptr;
        wxColourPickerPopup::DestroyPropertyPopup(property);
        property->ShowMoreColours(m_colour);
    }
    else if (CColourToolBarOwner* toolBar = m_ownerToolBar)
    {
        m_ownerToolBar = nullptr;
        toolBar->ClosePopup();
        toolBar->StartMoreColours(m_colour);
    }
}

void wxColourCtrl::DeliverColour()
{
    const wxColour colour = m_colour;
    if (wxColourPicker* picker = m_ownerPicker)
    {
        m_ownerPicker = nullptr;
        picker->SetColour(colour);
        picker->DestroyPopup();
    }
    else if (wxColourPropertyCvx* property = m_ownerProperty)
    {
        m_ownerProperty = nullptr;
        property->SetColourValue(colour);
        wxColourPickerPopup::DestroyPropertyPopup(property);
    }
    else if (CColourToolBarOwner* toolBar = m_ownerToolBar)
    {
        m_ownerToolBar = nullptr;
        toolBar->ApplyColour(colour);
        toolBar->ClosePopup();
    }
}
