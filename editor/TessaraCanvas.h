// The design canvas: the scrolled window in the centre of the main frame on
// which the view draws the current page. It knows its view; the view binds
// itself to the canvas when the document/view framework creates it.
#pragma once

#include <wx/scrolwin.h>

class CTessaraView;

class CTessaraCanvas : public wxScrolledWindow
{
public:
    CTessaraCanvas(CTessaraView* view, wxWindow* parent, const wxPoint& position, const wxSize& size, long style);

    CTessaraView* GetView() const { return m_view; }
    void SetView(CTessaraView* view) { m_view = view; }

    // Closes the in-place text editor, writing its text back to the edited
    // object. The canvas has no in-place editor yet, so there is nothing to
    // close.
    void EndTextEdit() {}
    // True while the in-place text editor is shown.
    bool IsTextEditing() const { return false; }

    // Draws the view's page, scrolled and zoomed.
    void OnDraw(wxDC& dc) override;

private:
    CTessaraView* m_view = nullptr;
};
