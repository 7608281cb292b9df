#include "editor/controls/wxPreviewGradientBox.h"

#include <wx/dcbuffer.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxPreviewGradientBox, wxStaticText);

bool wxPreviewGradientBox::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                  const wxSize& size, long style, const wxString& name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxStaticText::Create(parent, id, label, pos, size, style, name))
        return false;
    SetInitialSize(size);
    Bind(wxEVT_PAINT, &wxPreviewGradientBox::OnPaint, this);
    return true;
}

void wxPreviewGradientBox::Draw(wxDC& dc, const wxSize& size)
{
    m_gradient.Draw(dc, wxRect(0, 0, size.x, size.y), m_mesh);
}

void wxPreviewGradientBox::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    Draw(dc, GetClientSize());
}
