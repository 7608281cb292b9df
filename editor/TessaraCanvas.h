// The design canvas: the scrolled window in the centre of the main frame on
// which the view draws the current page. It knows its view; the view binds
// itself to the canvas when the document/view framework creates it.
#pragma once

#include "editor/TextEditSession.h" // added by TEXTE

#include <wx/scrolwin.h>

class CTessaraView;
// --- added by SHELL1: what the main frame's toolbars and status bar ask of the canvas
class CHtmlRichTextCtrl;
class CTessaraObject;
// --- end SHELL1

class CTessaraCanvas : public wxScrolledWindow
{
public:
    CTessaraCanvas(CTessaraView* view, wxWindow* parent, const wxPoint& position, const wxSize& size, long style);

    CTessaraView* GetView() const { return m_view; }
    void SetView(CTessaraView* view) { m_view = view; }

    // --- added by TEXTE: the in-place text editor
    // Closes the in-place text editor, writing its text back to the edited
    // object; nothing when no editor is shown.
    void EndTextEdit() { m_textEdit.End(); }
    // True while the in-place text editor is shown.
    bool IsTextEditing() const { return m_textEdit.IsEditing(); }
    // Carries a text command out on the shown editor; false when no editor
    // is shown or the command is not one of the editor's.
    bool ExecuteTextEditCommand(int id, bool shiftDown) { return m_textEdit.Execute(id, shiftDown); }
    // --- end TEXTE

    // Draws the view's page, scrolled and zoomed.
    void OnDraw(wxDC& dc) override;

    // --- added by SHELL2: the commands that the main frame passes to the
    // canvas (TessaraCanvasCommands.cpp). Each does nothing without a view;
    // the selection commands act on the view's selection, so far as no
    // in-place text editor is open.
    void OnSelectAll(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnLock(wxCommandEvent& event);
    void OnLockAll(wxCommandEvent& event);
    void OnUnlockAll(wxCommandEvent& event);
    void OnSelectAllAbove(wxCommandEvent& event);
    void OnSelectAllBelow(wxCommandEvent& event);
    void OnSelectAllLeft(wxCommandEvent& event);
    void OnSelectAllRight(wxCommandEvent& event);
    void OnHide(wxCommandEvent& event);
    void OnShowAll(wxCommandEvent& event);
    void OnHideAll(wxCommandEvent& event);
    void OnIncludeVisibility(wxCommandEvent& event);
    void OnUseTheme(wxCommandEvent& event);
    void OnInvert(wxCommandEvent& event);
    void OnInvertAll(wxCommandEvent& event);
    void OnInvertChildElements(wxCommandEvent& event);
    void OnInvertBackground(wxCommandEvent& event);
    void OnUninvertAll(wxCommandEvent& event);
    void OnBold(wxCommandEvent& event);
    void OnItalic(wxCommandEvent& event);
    void OnUnderline(wxCommandEvent& event);
    void OnAlignLeft(wxCommandEvent& event);
    void OnAlignCenter(wxCommandEvent& event);
    void OnAlignRight(wxCommandEvent& event);
    void OnAlignJustify(wxCommandEvent& event);
    void OnZoom(wxCommandEvent& event);
    void OnAddHorizontalGuide(wxCommandEvent& event);
    void OnAddVerticalGuide(wxCommandEvent& event);
    void OnClearRulerGuides(wxCommandEvent& event);
    void OnSetPageLanguage(wxCommandEvent& event);
    void OnSelectBreakpoint(wxCommandEvent& event);
    void OnDarkColorSchemeSimulation(wxCommandEvent& event);
    void AlignObjects(int id);
    void SpaceEvenly(int id);
    void CenterVertically();
    void CenterHorizontally();
    void CenterInPage();
    void MakeWidthSameAsPage();
    void MoveToFront();
    void MoveToBack();
    void MoveForward();
    void MoveBack();
    void GroupObjects();
    void UngroupObjects();
    void ChangeTextCase(int mode);

    void OnUpdateCut(wxUpdateUIEvent& event);
    void OnUpdateSelectionCommand(wxUpdateUIEvent& event);
    void OnUpdateDelete(wxUpdateUIEvent& event);
    void OnUpdateHasSelection(wxUpdateUIEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnUpdateLock(wxUpdateUIEvent& event);
    void OnUpdateLockAll(wxUpdateUIEvent& event);
    void OnUpdateUnlockAll(wxUpdateUIEvent& event);
    void OnUpdateIncludeVisibility(wxUpdateUIEvent& event);
    void OnUpdateUseTheme(wxUpdateUIEvent& event);
    void OnUpdateInvert(wxUpdateUIEvent& event);
    void OnUpdateInvertBackground(wxUpdateUIEvent& event);
    void OnUpdateAlign(wxUpdateUIEvent& event);
    void OnUpdateBold(wxUpdateUIEvent& event);
    void OnUpdateItalic(wxUpdateUIEvent& event);
    void OnUpdateUnderline(wxUpdateUIEvent& event);
    void OnUpdateAlignLeft(wxUpdateUIEvent& event);
    void OnUpdateAlignCenter(wxUpdateUIEvent& event);
    void OnUpdateAlignRight(wxUpdateUIEvent& event);
    void OnUpdateAlignJustify(wxUpdateUIEvent& event);
    void OnUpdateEditorOnly(wxUpdateUIEvent& event);
    void OnUpdateTextColor(wxUpdateUIEvent& event);
    void OnUpdateBackgroundColor(wxUpdateUIEvent& event);
    void OnUpdateTextFormat(wxUpdateUIEvent& event);
    void OnUpdateZoom(wxUpdateUIEvent& event);
    void OnUpdatePageLanguage(wxUpdateUIEvent& event);
    void OnUpdateAnimations(wxUpdateUIEvent& event);
    void OnUpdateEvents(wxUpdateUIEvent& event);
    void OnUpdateRWDGeometry(wxUpdateUIEvent& event);
    void OnUpdateSelectBreakpoint(wxUpdateUIEvent& event);
    void OnUpdateDarkColorSchemeSimulation(wxUpdateUIEvent& event);
    void OnUpdateInvertChildElements(wxUpdateUIEvent& event);
    // --- end SHELL2

    // --- added by SHELL1: what the main frame's toolbars and status bar ask
    // of the canvas.
    // The in-place rich-text editor while a text object is edited, and that
    // object; null otherwise.
    CHtmlRichTextCtrl* GetTextEditor() const { return m_textEdit.GetEditor(); } // body by TEXTE
    CTessaraObject* GetEditedObject() const { return m_textEdit.GetEditedObject(); } // body by TEXTE
    // Grows the edited text object to the editor's content (while editing).
    void FitTextObjectToEditor() { m_textEdit.FitObjectToEditor(); } // body by TEXTE
    // The selected object when exactly one is selected, else null.
    CTessaraObject* GetSingleSelectedObject() const;
    // Repaints, takes an undo snapshot of the page and marks the document
    // and the page modified; nothing without a view.
    void CommitPageChange();
    // The colour in effect for the colour tools: of the single selected
    // object that has one, else black (text) or white (background).
    wxColour GetCurrentTextColor() const;
    wxColour GetCurrentBackgroundColor() const;
    // Applies the colour to every selected object that has a text
    // (background) colour, adds it to the document's recent colours and
    // commits the page change.
    void ApplyTextColor(const wxColour& colour);
    void ApplyBackgroundColor(const wxColour& colour);
    // The status bar's texts: "page: " and the page caption (" " without a
    // view), "id: " and the single selected object's ID text (" "
    // otherwise), its size (width -1 otherwise) and position.
    wxString GetStatusPageText() const;
    wxString GetStatusIdText() const;
    wxSize GetStatusSize() const;
    wxPoint GetStatusPosition() const;
    // --- end SHELL1

private:
    CTessaraView* m_view = nullptr;
    // --- added by TEXTE: the in-place text editor
    CTextEditSession m_textEdit{this};
    // --- end TEXTE
};
