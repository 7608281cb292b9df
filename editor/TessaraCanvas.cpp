#include "editor/TessaraCanvas.h"

#include "editor/TessaraView.h"

#include <wx/dc.h>

CTessaraCanvas::CTessaraCanvas(CTessaraView* view, wxWindow* parent, const wxPoint& position, const wxSize& size,
                               long style)
    : wxScrolledWindow(parent, wxID_ANY, position, size, style | wxHSCROLL | wxVSCROLL), m_view(view)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void CTessaraCanvas::OnDraw(wxDC& dc)
{
    if (m_view)
        m_view->OnDraw(&dc);
    else
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
}
