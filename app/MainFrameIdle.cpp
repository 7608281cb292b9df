// The idle update of the main frame: the Format toolbar's choices follow the
// single selected object or the text under the caret, and the status bar
// shows the page, the selected object and the keyboard state.
#include "app/MainFrame.h"

#include "core/EncodingHelpers.h"
#include "core/TextHelpers.h"
#include "editor/TessaraCanvas.h"
#include "editor/controls/HtmlRichTextCtrl.h"
#include "objects/TessaraObject.h"

#include <wx/choice.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace
{

// Whether the idle update may change the choice: shown on screen and not the
// control the user is working in.
bool MayUpdate(wxChoice* choice)
{
    return choice && choice->IsShownOnScreen() && wxWindow::FindFocus() != choice;
}

void SelectIndex(wxChoice* choice, int index)
{
    if (index != wxNOT_FOUND && choice->GetSelection() != index)
        choice->SetSelection(index);
}

// Selects the entry of that whole text, letter case ignored; false when
// there is none.
bool SelectText(wxChoice* choice, const wxString& text)
{
    const int index = choice->FindString(text, false);
    SelectIndex(choice, index);
    return index != wxNOT_FOUND;
}

wxString CurrentHeadingKey(wxChoice* choice)
{
    const int selection = choice->GetSelection();
    return selection == wxNOT_FOUND ? wxString() : GetTextInAngleBrackets(choice->GetString(unsigned(selection)));
}

bool IsHeadingTag(const wxString& name)
{
    return name.length() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

} // namespace

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_canvas)
        return;
    UpdateFormatChoices();
    UpdateStatusFields();
}

void CMainFrame::UpdateFormatChoices()
{
    if (!m_canvas)
        return;
    wxChoice* font = MayUpdate(m_fontChoice) ? m_fontChoice : nullptr;
    wxChoice* size = MayUpdate(m_fontSizeChoice) ? m_fontSizeChoice : nullptr;
    wxChoice* heading = MayUpdate(m_headingChoice) ? m_headingChoice : nullptr;

    wxRichTextCtrl* editor = m_canvas->IsTextEditing() ? m_canvas->GetTextEditor() : nullptr;
    if (m_canvas->IsTextEditing())
    {
        if (!editor)
            return;
        const long caret = editor->GetCaretPosition();
        if (font)
        {
            wxRichTextRange range(caret, caret + 1);
            if (editor->HasSelection())
                range = editor->GetSelectionRange();
            else if (caret == -1)
                range = wxRichTextRange(editor->GetLastPosition() - 1, editor->GetLastPosition());
            wxRichTextAttr style;
            editor->GetStyleForRange(range, style);
            if (style.HasFontFaceName())
                SelectText(font, style.GetFontFaceName());
        }
        if (size)
        {
            const wxRichTextRange range =
                editor->HasSelection() ? editor->GetSelectionRange() : wxRichTextRange(caret, caret + 1);
            wxRichTextAttr style;
            editor->GetStyleForRange(range, style);
            if (style.HasFontSize())
                SelectText(size, wxString::Format(wxS("%d"), style.GetFontSize()));
            else
                SelectIndex(size, 4);
        }
        if (heading)
        {
            long position = caret;
            const wxRichTextParagraph* next = editor->GetBuffer().GetParagraphAtPosition(position + 1);
            if (next && next->GetRange().GetStart() == position + 1)
                ++position;
            wxRichTextAttr style;
            editor->GetStyle(position, style);
            const wxString name = HtmlDecode(style.GetCharacterStyleName());
            if (!name.empty() && name != CurrentHeadingKey(heading))
            {
                if (!SelectText(heading, name) && IsHeadingTag(name))
                {
                    int found = wxNOT_FOUND;
                    for (unsigned n = 0; n < heading->GetCount(); ++n)
                        if (heading->GetString(n).Contains(wxS("<") + name + wxS(">")))
                            found = int(n);
                    SelectIndex(heading, found);
                }
            }
            else if (name.empty() && heading->GetSelection() != 0)
                heading->SetSelection(0);
        }
        return;
    }

    CTessaraObject* object = m_canvas->GetSingleSelectedObject();
    const bool hasFontStyle = object && object->HasFontStyle();
    if (font && hasFontStyle)
        SelectText(font, object->GetFontName());
    if (size && object)
    {
        if (hasFontStyle)
            SelectText(size, wxString::Format(wxS("%d"), object->GetFontSize()));
        else
            SelectIndex(size, 4);
    }
    if (heading)
    {
        const wxString name = hasFontStyle ? object->GetStyleName() : wxString();
        if (!name.empty() && name != CurrentHeadingKey(heading))
        {
            if (!SelectText(heading, name))
                for (int level = 1; level <= 6; ++level)
                    if (SelectText(heading, name + wxString::Format(wxS(" <h%d>"), level)))
                        break;
        }
        else if (name.empty() && heading->GetSelection() != 0)
            heading->SetSelection(0);
    }
}

void CMainFrame::UpdateStatusFields()
{
    wxStatusBar* status = GetStatusBar();
    if (!m_canvas || !status || status->GetFieldsCount() != 7)
        return;
    status->SetStatusText(m_canvas->GetStatusPageText(), 1);
    status->SetStatusText(m_canvas->GetStatusIdText(), 2);
    const wxSize size = m_canvas->GetStatusSize();
    status->SetStatusText(size.x == -1 ? wxString(wxS(" ")) : wxString::Format(wxS("w:%d h:%d"), size.x, size.y), 3);
    const wxPoint position = m_canvas->GetStatusPosition();
    status->SetStatusText(wxString::Format(wxS("x:%d , y:%d"), position.x, position.y), 4);
    status->SetStatusText(wxGetKeyState(WXK_NUMLOCK) ? wxS("NUM") : wxS(""), 5);
    status->SetStatusText(wxGetKeyState(WXK_CAPITAL) ? wxS("CAP") : wxS(""), 6);
}
