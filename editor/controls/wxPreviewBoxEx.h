// A picture scaled to fit, optionally on a checkerboard or a black field,
// with a selection frame, or a message when there is no picture (the AI
// image dialogs' previews).
#pragma once

#include "core/TessaraImage.h"

#include <wx/window.h>

class wxPreviewBoxEx : public wxWindow
{
public:
    enum
    {
        FramePlain = 0,
        FrameCheckerboard = 1,
        FrameBlack = 2
    };
    enum
    {
        ScaleFitWidth = 0,
        ScaleFitInside = 1
    };

    wxPreviewBoxEx(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "wxPreviewBoxEx");

    // Empties the picture, tells OnImageChanged, then loads the file.
    void SetImage(const wxString& path);
    void ClearImage() { m_image.Destroy(); }
    bool HasImage() const { return m_image.IsOk(); }
    // Cuts the picture to the centred w x h region and saves it over its
    // source file; false when there is nothing to cut or saving fails.
    bool CropToSize(int width, int height);

    // Draws the whole control.
    void Draw(wxDC& dc);

    // Called when a new picture is set, before it loads.
    virtual void OnImageChanged() {}

    // The owner sets these and refreshes.
    wxString m_message;
    CTessaraImage m_image;
    int m_frameMode = FramePlain;
    bool m_selected = false;
    int m_scaleMode = ScaleFitWidth;
    // Where the picture was last drawn (recorded while the frame mode is not
    // plain).
    wxRect m_pictureRect;
    bool m_dark = false;

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
};
