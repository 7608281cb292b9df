#include "editor/controls/wxPreviewBox.h"

#include <wx/dcbuffer.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxPreviewBox, wxGenericStaticBitmap);

bool wxPreviewBox::Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos,
                          const wxSize& size, long style, const wxString& name)
{
    if (!wxGenericStaticBitmap::Create(parent, id, bitmap, pos, size, style, name))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &wxPreviewBox::OnPaint, this);
    return true;
}

void wxPreviewBox::SetBitmap(const wxBitmapBundle& bitmap)
{
    wxGenericStaticBitmap::SetBitmap(bitmap);
    Refresh();
}

void wxPreviewBox::Draw(wxDC& dc, const wxSize& size)
{
    dc.SetBrush(wxBrush(wxColour(255, 255, 255)));
    dc.SetPen(wxPen(wxColour(204, 204, 204), 1));
    dc.DrawRectangle(0, 0, size.x, size.y);
    const wxBitmap bitmap = GetBitmap();
    if (!bitmap.IsOk())
        return;
    const int x = std::max(0, size.x / 2 - bitmap.GetWidth() / 2);
    const int y = std::max(0, size.y / 2 - bitmap.GetHeight() / 2);
    dc.DrawBitmap(bitmap, x, y, true);
}

void wxPreviewBox::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    Draw(dc, GetClientSize());
}
