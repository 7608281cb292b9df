// The rich-text control that the design canvas shows over a text object while
// its text is edited in place. At most one exists; it writes the edited text
// back into the object when editing ends.
#pragma once

#include <wx/richtext/richtextctrl.h>

#include <functional>

class CTessaraObject;
class CTessaraView;
class CTessaraViewBase;
class CWebText;

class CHtmlRichTextCtrl : public wxRichTextCtrl
{
public:
    // The window identifier by which the canvas knows the editor.
    static constexpr int kWindowId = 1444;

    CHtmlRichTextCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxString(),
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxRE_MULTILINE, const wxValidator& validator = wxDefaultValidator,
                      const wxString& name = wxS("text"));
    ~CHtmlRichTextCtrl() override;

    // Writes the text into the edited object (one page undo snapshot) and
    // destroys the control: nothing may use it after this call.
    void EndInPlaceEdit();

    // Effect bits: 4 strikethrough, 256 superscript, 512 subscript. Switches
    // the effect off on a selection that has it throughout, else on; nothing
    // without a selection.
    void ToggleTextEffect(int effect);
    bool HasSelectionTextEffect(int effect);
    // Colour of the selected characters; without a selection nothing changes
    // and the answer is true.
    bool SetSelectionTextColour(const wxColour& colour);
    bool SetSelectionBackgroundColour(const wxColour& colour);
    // The colour common to the selection; unset without a selection or
    // without a common colour.
    wxColour GetSelectionTextColour();
    wxColour GetSelectionBackgroundColour();
    // Widens the selection over the whole link it lies in.
    void SelectLink();
    bool IsAllSelected();
    // Pastes; in a text with Responsive Fonts every run then has an explicit
    // font face and size.
    void Paste() override;

    // The face and point size of the page the text is shown on (the
    // system's font where the page sets none). Kept as a name: the page's
    // face need not be installed on this computer.
    static void GetPageFont(CWebText* text, wxString& face, int& size);

    // --- In-place editing

    // The open editor, or null.
    static CHtmlRichTextCtrl* GetActive();
    // Starts editing the text on the view's canvas; false when an editor is
    // already open or the view has no canvas.
    static bool StartInPlaceEdit(CWebText* text, CTessaraViewBase* view);
    // Creates the editor over the text in the window rectangle of the parent
    // and fills it; zoom in percent, contentScale of the display.
    static CHtmlRichTextCtrl* OpenOver(CWebText* text, wxWindow* parent, const wxRect& windowRect, int zoom,
                                       double contentScale);
    // Where the editor covers the text on the view's canvas, in window
    // coordinates: the object's text area, zoomed and scrolled like the page.
    static wxRect GetWindowRect(CWebText* text, CTessaraView* view);
    // Makes double-clicked text objects open this editor (called once at
    // start-up).
    static void Install();
    // Answers true while the format toolbar shows its colour drop-down; Escape
    // is then left to the drop-down.
    static void SetColourPopupQuery(std::function<bool()> query);

    // The edited object (not owned).
    CTessaraObject* m_pObject = nullptr;
    // The object keeps its height while edited.
    bool m_bFixedHeight = false;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnMoveMouse(wxMouseEvent& event);
    void OnCloseRequest(wxCommandEvent& event);
    // Gives every run without a face of its own the page font of the text.
    void ApplyResponsiveFonts();
    bool ApplyCharacterStyle(const wxRichTextAttr& style, int extraFlags);

    wxDECLARE_EVENT_TABLE();
};
