// The main frame's text commands: the two enable rules of the commands that
// insert text, the special characters, the case changes and the named
// styles menu. Each needs the canvas and does nothing without it.
#include "app/MainFrame.h"

#include "core/TextHelpers.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "objects/TessaraObject.h"

#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>

namespace
{

constexpr int FirstStyleId = 12500;

// The characters of the special-character commands 12265 to 12271.
const wxUniChar SpecialCharacters[] = {0x2022, 0x00A9, 0x00AE, 0x2122, 0x20AC, 0x00A3, 0x00A5};

// The case modes of the case commands 12700 to 12706 (0: no command).
int CaseMode(int id)
{
    switch (id)
    {
    case 12700:
        return 5;
    case 12701:
        return 2;
    case 12702:
        return 1;
    case 12704:
        return 3;
    case 12706:
        return 4;
    default:
        return 0;
    }
}

} // namespace

namespace
{
bool IsEditingText(const CMainFrame& frame)
{
    return frame.m_canvas && (frame.m_canvas->IsTextEditing() || frame.GetTextEditor() != nullptr);
}
} // namespace

void CMainFrame::OnUpdateEditingRule(wxUpdateUIEvent& event)
{
    event.Enable(IsEditingText(*this));
}

void CMainFrame::OnUpdateTextObjectRule(wxUpdateUIEvent& event)
{
    if (!m_canvas)
    {
        event.Enable(false);
        return;
    }
    if (IsEditingText(*this))
    {
        event.Enable(true);
        return;
    }
    CTessaraView* view = GetView();
    CTessaraObject* single = view ? view->GetSingleSelectedObject() : nullptr;
    event.Enable(single && single->HasEditableText());
}

void CMainFrame::OnSpecialCharacter(wxCommandEvent& event)
{
    const int index = event.GetId() - 12265;
    if (m_canvas && index >= 0 && index < int(WXSIZEOF(SpecialCharacters)))
        InsertCharacter(SpecialCharacters[index]);
}

void CMainFrame::OnChangeCase(wxCommandEvent& event)
{
    const int mode = CaseMode(event.GetId());
    if (!m_canvas || mode == 0)
        return;
    if (wxRichTextCtrl* editor = GetTextEditor())
    {
        // The editor's selection, or its whole text without one.
        long from = 0;
        long to = 0;
        editor->GetSelection(&from, &to);
        if (from == to)
        {
            from = 0;
            to = editor->GetLastPosition();
        }
        const wxString text = editor->GetRange(from, to);
        wxString changed = text;
        ChangeCase(changed, mode);
        if (changed != text)
        {
            editor->BeginBatchUndo(_("Change Case"));
            editor->Replace(from, to, changed);
            editor->EndBatchUndo();
            editor->SetSelection(from, from + long(changed.length()));
        }
        return;
    }
    m_canvas->ChangeTextCase(mode);
}

void CMainFrame::OnApplyStyle(wxCommandEvent& event)
{
    if (!m_canvas || !GetView() || !IsEditingText(*this) || !m_styleMenu)
        return;
    const size_t position = size_t(event.GetId() - FirstStyleId);
    if (position >= m_styleMenu->GetMenuItemCount())
        return;
    ApplyTextStyleToEditor(m_styleMenu->FindItemByPosition(position)->GetItemLabelText());
}

void CMainFrame::OnUpdateApplyStyle(wxUpdateUIEvent& event)
{
    event.Enable(m_canvas && GetView() && IsEditingText(*this));
}
