// A bitmap shown centred and unscaled on a white field with a light grey
// border (the image filter dialog's preview).
#pragma once

#include <wx/generic/statbmpg.h>

class wxPreviewBox : public wxGenericStaticBitmap
{
public:
    wxPreviewBox() = default;
    wxPreviewBox(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "wxPreviewBox")
    {
        Create(parent, id, bitmap, pos, size, style, name);
    }

    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "wxPreviewBox");

    // A new bitmap repaints the box.
    void SetBitmap(const wxBitmapBundle& bitmap) override;

    // Draws the box of the size: the field, then the bitmap centred (at 0
    // where it is larger than the box).
    void Draw(wxDC& dc, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS(wxPreviewBox);
};
