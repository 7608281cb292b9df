// The canvas's side of editing a text in place: it finds the one open
// editor on its canvas, closes it on request, keeps the edited object tall
// enough for the editor's content, and lets the text commands act on the
// editor while it is shown.
#pragma once

class wxCommandEvent;
class wxMouseEvent;
class wxUpdateUIEvent;
class CHtmlRichTextCtrl;
class CTessaraCanvas;
class CTessaraObject;

class CTextEditSession
{
public:
    // Binds the session's handlers on the canvas.
    explicit CTextEditSession(CTessaraCanvas* canvas);
    ~CTextEditSession();
    CTextEditSession(const CTextEditSession&) = delete;
    CTextEditSession& operator=(const CTextEditSession&) = delete;

    // The editor open on the canvas, or null.
    CHtmlRichTextCtrl* GetEditor() const;
    // The object the open editor edits, or null.
    CTessaraObject* GetEditedObject() const;
    // True while an editor is open and shown on the canvas.
    bool IsEditing() const;
    // Writes the editor's text back to the edited object (one page undo
    // step) and closes the editor; nothing when none is shown.
    void End();
    // Grows the edited object's height (never shrinks it) so that the
    // editor's content fits, and resizes the editor with it; nothing while
    // the editor keeps a fixed height.
    void FitObjectToEditor();
    // Carries a text command out on the shown editor and fits the object
    // afterwards; false when no editor is shown or the command is none of
    // the editor's.
    bool Execute(int id, bool shiftDown);

private:
    void OnMenu(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnText(wxCommandEvent& event);
    void OnDoubleClick(wxMouseEvent& event);

    CTessaraCanvas* m_canvas;
};
