// The flat look of the main frame's toolbars: a plain button-face background
// with a thin border, and tools highlighted by one filled rectangle when
// pressed, hovered, sticky or checked.
#pragma once

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

// Where a tool's picture and label go inside its rectangle, and the colours
// it is drawn with; computed apart from any device context so that the rules
// can be checked on their own.
struct CFlatToolLayout
{
    wxPoint picture;
    wxPoint text;
};

struct CFlatToolColours
{
    wxColour fill;
    wxColour outline;
    wxColour activeText;
    wxColour text;
    wxColour disabledText;
};

// The positions for the text orientation (wxAUI_TBTOOL_TEXT_RIGHT or
// wxAUI_TBTOOL_TEXT_BOTTOM; all zero for any other): halves rounded toward
// zero, `scale` the window's content scale cut to an integer.
CFlatToolLayout ComputeFlatToolLayout(const wxRect& rect, int orientation, const wxSize& picture, const wxSize& text,
                                      int scale);

// The colours of a tool from the system's face, highlight, window-text and
// highlight-text colours: the highlight mixed into the face with weight 75
// in the light appearance, the plain highlight in the dark one.
CFlatToolColours ComputeFlatToolColours(const wxColour& face, const wxColour& highlight, const wxColour& windowText,
                                        const wxColour& highlightText, const wxColour& listHighlightText, bool dark);

// Whether a tool of that state (wxAUI_BUTTON_STATE_* bits) draws the
// highlight: never when disabled; else when pressed, hovered, sticky or
// checked.
bool FlatToolIsHighlighted(int state, bool sticky);

class wxAuiFlatToolBarArt : public wxAuiGenericToolBarArt
{
public:
    wxAuiToolBarArt* Clone() override;
    void DrawBackground(wxDC& dc, wxWindow* window, const wxRect& rect) override;
    void DrawPlainBackground(wxDC& dc, wxWindow* window, const wxRect& rect) override;
    void DrawButton(wxDC& dc, wxWindow* window, const wxAuiToolBarItem& item, const wxRect& rect) override;
};
