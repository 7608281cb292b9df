#include "app/FlatToolBarArt.h"

#include "core/CssWriters.h"
#include "core/DarkAppearance.h"

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/window.h>

CFlatToolLayout ComputeFlatToolLayout(const wxRect& rect, int orientation, const wxSize& picture, const wxSize& text,
                                      int scale)
{
    CFlatToolLayout layout;
    if (orientation == wxAUI_TBTOOL_TEXT_RIGHT)
    {
        layout.picture = wxPoint(rect.x + 3, rect.y + rect.height / 2 - picture.y / 2);
        layout.text = wxPoint(rect.x + picture.x + 6, rect.y + rect.height / 2 - text.y / 2);
    }
    else if (orientation == wxAUI_TBTOOL_TEXT_BOTTOM)
    {
        layout.picture =
            wxPoint(rect.x + rect.width / 2 - picture.x / 2, rect.y + (rect.height - text.y) / 2 - picture.y / 2);
        layout.text = wxPoint(rect.x + rect.width / 2 - text.x / 2 + 1, rect.y + rect.height - text.y - scale);
    }
    return layout;
}

CFlatToolColours ComputeFlatToolColours(const wxColour& face, const wxColour& highlight, const wxColour& windowText,
                                        const wxColour& highlightText, const wxColour& listHighlightText, bool dark)
{
    CFlatToolColours colours;
    colours.fill = BlendColor(highlight, face, dark ? 255 : 75);
    colours.outline = highlight;
    colours.activeText = dark ? listHighlightText : highlightText;
    colours.text = windowText;
    colours.disabledText = BlendColor(windowText, face, 64);
    return colours;
}

bool FlatToolIsHighlighted(int state, bool sticky)
{
    if (state & wxAUI_BUTTON_STATE_DISABLED)
        return false;
    return (state & (wxAUI_BUTTON_STATE_PRESSED | wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_CHECKED)) || sticky;
}

wxAuiToolBarArt* wxAuiFlatToolBarArt::Clone()
{
    return new wxAuiFlatToolBarArt();
}

void wxAuiFlatToolBarArt::DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    const bool dark = wxSystemSettings::GetAppearance().IsDark();
    dc.SetPen(wxPen(dark ? wxColour(37, 37, 37) : wxColour(198, 198, 198), 1));
    dc.DrawRectangle(rect.x - 1, rect.y, rect.width + 2, rect.height + 2);
}

void wxAuiFlatToolBarArt::DrawPlainBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 3);
}

void wxAuiFlatToolBarArt::DrawButton(wxDC& dc, wxWindow* window, const wxAuiToolBarItem& item, const wxRect& rect)
{
    const CFlatToolColours colours = ComputeFlatToolColours(
        wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT),
        wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT),
        wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXHIGHLIGHTTEXT), IsDarkMode());

    wxSize text(0, 0);
    if (m_flags & wxAUI_TB_TEXT)
    {
        dc.SetFont(m_font);
        text.y = dc.GetTextExtent(wxS("ABCDHgj")).y;
        text.x = dc.GetTextExtent(item.GetLabel()).x;
    }

    const wxBitmap picture = item.GetCurrentBitmapFor(window);
    const wxSize pictureSize = picture.IsOk() ? picture.GetLogicalSize() : wxSize(0, 0);
    const int scale = window ? int(window->GetContentScaleFactor()) : 1;
    const CFlatToolLayout layout = ComputeFlatToolLayout(rect, m_textOrientation, pictureSize, text, scale);

    const int state = item.GetState();
    wxColour textColour = colours.text;
    if (FlatToolIsHighlighted(state, item.IsSticky()))
    {
        dc.SetPen(wxPen(colours.outline, 1));
        dc.SetBrush(wxBrush(colours.fill));
        dc.DrawRectangle(rect);
        textColour = colours.activeText;
    }
    if (state & wxAUI_BUTTON_STATE_DISABLED)
        textColour = colours.disabledText;

    if (picture.IsOk())
        dc.DrawBitmap(picture, layout.picture, true);

    dc.SetTextForeground(textColour);
    if ((m_flags & wxAUI_TB_TEXT) && !item.GetLabel().empty())
        dc.DrawText(item.GetLabel(), layout.text);
}
