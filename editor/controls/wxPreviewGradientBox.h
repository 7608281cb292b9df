// A box painted all over with a gradient (the gradient manager's preview).
// The label is kept but not drawn.
#pragma once

#include "core/records/GradientColor.h"

#include <wx/stattext.h>

class wxPreviewGradientBox : public wxStaticText
{
public:
    wxPreviewGradientBox() = default;
    wxPreviewGradientBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = 0,
                         const wxString& name = "wxPreviewGradientBox")
    {
        Create(parent, id, label, pos, size, style, name);
    }

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "wxPreviewGradientBox");

    // Fills the rectangle of the size with the gradient.
    void Draw(wxDC& dc, const wxSize& size);

    // The owner sets these and refreshes.
    bool m_mesh = false;
    CGradientColor m_gradient;

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS(wxPreviewGradientBox);
};
