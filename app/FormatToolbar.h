// The Format toolbar: a toolbar whose "Text Color" and "Background Color"
// tools open the colour palette below the tool instead of sending a command.
// A picked swatch is applied at once; "More Colors..." opens the full colour
// dialog a moment after the palette closed.
#pragma once

#include "editor/controls/ColourToolBarOwner.h"

#include <wx/aui/auibar.h>

#include <memory>

class CMainFrame;
class wxColourPickerPopup;
class wxTimer;
class wxTimerEvent;

class wxAuiTessaraToolBar : public wxAuiToolBar, public CColourToolBarOwner
{
public:
    enum
    {
        ID_TEXT_COLOR = 12170,
        ID_BACKGROUND_COLOR = 12194
    };

    wxAuiTessaraToolBar(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxAUI_TB_DEFAULT_STYLE);
    ~wxAuiTessaraToolBar() override;

    // Opens the palette for the colour tool under the pointer.
    void OnLeftDown(wxMouseEvent& event);
    // Opens the full colour dialog once the "More Colors..." timer fired.
    void OnTimer(wxTimerEvent& event);
    // The modal colour dialog, starting at `colour`; OK applies the colour
    // and adds it to the document's recent colours.
    void ShowColourDialog(const wxColour& colour);
    // Destroys the palette, unchecks both colour tools and repaints.
    void CloseColourPopup();
    bool IsColourPopupShown() const { return m_colourPopup != nullptr; }
    // Applies the colour as the tool that opened the palette says.
    void ApplyPopupColour(const wxColour& colour);

    // CColourToolBarOwner
    void ApplyColour(const wxColour& colour) override { ApplyPopupColour(colour); }
    void ClosePopup() override { CloseColourPopup(); }
    void StartMoreColours(const wxColour& colour) override;

    // Where the palette opens for a tool whose bottom-left corner is
    // `anchor` (screen), in a display whose client area is `area`: above
    // the toolbar (its top at `toolBarTop`) near the bottom of the area,
    // left of the tool (its left at `toolLeft`) near its right edge.
    static wxPoint ComputePopupPosition(const wxPoint& anchor, int toolBarTop, int toolLeft, const wxRect& area);

    wxColourPickerPopup* GetColourPopup() const { return m_colourPopup; }
    int GetPopupTool() const { return m_popupTool; }
    // Opens the palette for one of the colour tools, as a click on it does.
    void OpenColourPopup(int toolId);

    // The main frame that holds the toolbar (also while it floats).
    CMainFrame* FindMainFrame() const;

private:
    wxColour m_rememberedColour;
    std::unique_ptr<wxTimer> m_dialogTimer;
    wxColourPickerPopup* m_colourPopup = nullptr;
    int m_popupTool = 0;

    wxDECLARE_CLASS(wxAuiTessaraToolBar);
    wxDECLARE_EVENT_TABLE();
};
