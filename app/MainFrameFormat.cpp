// The Format toolbar's heading, font and size choices: what choosing an entry
// does to the selected objects or to the text being edited, the switch away
// from web-safe fonts, Grow Font and Shrink Font, and the refill of the font
// list.
#include "app/MainFrame.h"

#include "app/ContextToolbars.h"
#include "app/TessaraApp.h"
#include "core/EncodingHelpers.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "core/WebFontNames.h"
#include "document/TessaraDoc.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "editor/controls/HtmlRichTextCtrl.h"
#include "objects/TessaraObject.h"
#include "objects/text/WebText.h"

#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextstyles.h>

namespace
{

// The style name of a heading entry: " <h1>" to " <h6>" removed, other tags
// kept.
wxString StripHeadingTags(wxString name)
{
    for (int level = 1; level <= 6; ++level)
        name.Replace(wxString::Format(wxS(" <h%d>"), level), wxString());
    return name;
}

// Calls `apply` for every selected object that offers a font style.
template <typename Apply> void ForEachFontObject(CTessaraView* view, Apply apply)
{
    if (!view)
        return;
    for (wxList::compatibility_iterator node = view->GetSelection().GetFirst(); node; node = node->GetNext())
    {
        auto* object = static_cast<CTessaraObject*>(node->GetData());
        if (object->HasFontStyle())
            apply(object);
    }
}

// The range a font or size choice formats in the editor: the whole text when
// the edited object keeps its fonts per breakpoint, else the selection, else
// the character after the caret.
wxRichTextRange FontRange(wxRichTextCtrl* editor, bool wholeText)
{
    if (wholeText)
        return wxRichTextRange(0, editor->GetLastPosition() + 1);
    if (editor->HasSelection())
        return editor->GetSelectionRange();
    const long caret = editor->GetCaretPosition();
    return wxRichTextRange(caret, caret + 1);
}

// Applies a style carrying only the attributes `set` gives to the editor's
// font range, with undo and to characters only.
template <typename Set> void FormatEditorFont(CTessaraCanvas* canvas, Set set)
{
    wxRichTextCtrl* editor = canvas->GetTextEditor();
    if (!editor)
        return;
    auto* text = dynamic_cast<CWebText*>(canvas->GetEditedObject());
    const wxRichTextRange range = FontRange(editor, text && text->m_ResponsiveFonts);
    wxRichTextAttr current;
    editor->GetStyleForRange(range, current);
    wxFont font = current.HasFont() && current.GetFont().IsOk() ? current.GetFont() : *wxNORMAL_FONT;
    wxRichTextAttr style;
    set(font, style);
    editor->SetStyleEx(range, style, wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    canvas->FitTextObjectToEditor();
}

} // namespace

wxString CMainFrame::MoreFontsEntry()
{
    return _("< Display more, non web-safe fonts >");
}

void CMainFrame::OnHeadingChoice(wxCommandEvent&)
{
    CTessaraView* view = GetView();
    if (!m_canvas || !view || !m_headingChoice || m_headingChoice->GetSelection() == wxNOT_FOUND)
        return;
    const int selection = m_headingChoice->GetSelection();
    const wxString entry = m_headingChoice->GetString(unsigned(selection));
    if (m_canvas->IsTextEditing())
    {
        ApplyTextStyleToEditor(entry);
        return;
    }
    const wxString name = StripHeadingTags(entry);
    ForEachFontObject(view,
                      [&](CTessaraObject* object)
                      {
                          // Cleared first, so choosing the style an object
                          // already has applies it again.
                          object->SetStyleName(wxString());
                          if (selection != 0)
                              object->SetStyleName(name);
                      });
    m_canvas->CommitPageChange();
}

void CMainFrame::ApplyTextStyleToEditor(const wxString& entry)
{
    CTessaraView* view = GetView();
    CTessaraDoc* document = view ? view->GetTessaraDoc() : nullptr;
    wxRichTextCtrl* editor = m_canvas ? m_canvas->GetTextEditor() : nullptr;
    if (!document || !editor)
        return;
    const wxString key = HtmlEncode(GetTextInAngleBrackets(entry));
    auto* text = dynamic_cast<CWebText*>(m_canvas->GetEditedObject());
    const bool wholeText = text && text->m_ResponsiveText;
    const bool hadSelection = editor->HasSelection();
    const wxRichTextRange selection = editor->GetSelectionRange();
    if (wholeText)
    {
        editor->Freeze();
        editor->SelectAll();
    }

    wxRichTextStyleSheet* sheet = document->GetStyleSheet();
    wxRichTextCharacterStyleDefinition* definition = sheet ? sheet->FindCharacterStyle(key) : nullptr;
    if (definition)
        editor->ApplyStyle(definition);
    else
    {
        wxRichTextAttr removal;
        removal.SetCharacterStyleName(wxString());
        removal.SetFlags(wxTEXT_ATTR_CHARACTER_STYLE_NAME);
        const wxRichTextRange range = editor->HasSelection()
                                          ? editor->GetSelectionRange()
                                          : wxRichTextRange(editor->GetInsertionPoint(), editor->GetInsertionPoint());
        editor->SetStyleEx(range, removal, wxRICHTEXT_SETSTYLE_REMOVE | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    }
    editor->SetFocus();
    m_canvas->FitTextObjectToEditor();

    if (wholeText)
    {
        text->SetStyleName(StripHeadingTags(entry));
        if (hadSelection)
            editor->SetSelectionRange(selection);
        else
            editor->SelectNone();
        editor->Thaw();
    }
}

void CMainFrame::OnFontChoice(wxCommandEvent&)
{
    if (!m_canvas || !m_fontChoice || m_fontChoice->GetSelection() == wxNOT_FOUND)
        return;
    const wxString entry = m_fontChoice->GetString(unsigned(m_fontChoice->GetSelection()));
    if (entry == MoreFontsEntry())
    {
        const wxString question = _("Are you sure you want to disable the option 'Display web-safe fonts only'?");
        const bool yes = confirm ? confirm(question)
                                 : wxMessageBox(question, wxS("Corvela"), wxYES_NO | wxICON_QUESTION, this) == wxYES;
        if (!yes)
            return;
        GetViewOptionSettings().WebSafeFonts = false;
        OpenSettingsStore()->Write(wxS("/WebSafeFonts"), false);
        m_fontChoice->Clear();
        m_fontChoice->Append(GetWebFontNames());
        if (!m_fontChoice->SetStringSelection(wxS("Arial")))
            m_fontChoice->SetSelection(wxNOT_FOUND);
        return;
    }
    if (m_canvas->IsTextEditing())
    {
        FormatEditorFont(m_canvas,
                         [&](wxFont& font, wxRichTextAttr& style)
                         {
                             font.SetFaceName(entry);
                             style.SetFontFaceName(entry);
                             style.SetFlags(wxTEXT_ATTR_FONT_FACE);
                         });
        return;
    }
    ForEachFontObject(GetView(),
                      [&](CTessaraObject* object)
                      {
                          object->SetStyleName(wxString());
                          object->SetFontName(entry);
                      });
    m_canvas->CommitPageChange();
}

void CMainFrame::OnFontSizeChoice(wxCommandEvent&)
{
    if (!m_canvas || !m_fontSizeChoice || m_fontSizeChoice->GetSelection() == wxNOT_FOUND)
        return;
    long size = 0;
    m_fontSizeChoice->GetString(unsigned(m_fontSizeChoice->GetSelection())).ToLong(&size);
    if (m_canvas->IsTextEditing())
    {
        FormatEditorFont(m_canvas,
                         [&](wxFont& font, wxRichTextAttr& style)
                         {
                             font.SetPointSize(int(size));
                             style.SetFontPointSize(int(size));
                             style.SetFlags(wxTEXT_ATTR_FONT_POINT_SIZE | wxTEXT_ATTR_FONT_PIXEL_SIZE);
                         });
        return;
    }
    CTessaraView* view = GetView();
    ForEachFontObject(view,
                      [&](CTessaraObject* object)
                      {
                          object->SetStyleName(wxString());
                          object->SetFontSize(int(size));
                      });
    if (view)
        m_canvas->CommitPageChange();
}

void CMainFrame::StepFontSize(bool grow)
{
    if (!m_fontSizeChoice)
        return;
    const int selection = m_fontSizeChoice->GetSelection();
    int size = grow ? 11 : 9;
    if (selection != wxNOT_FOUND)
    {
        long current = 0;
        m_fontSizeChoice->GetString(unsigned(selection)).ToLong(&current);
        const int count = int(WXSIZEOF(FontSizeSteps));
        size = grow ? FontSizeSteps[count - 1] : FontSizeSteps[0];
        if (grow)
        {
            for (int n = 0; n < count; ++n)
                if (FontSizeSteps[n] > current)
                {
                    size = FontSizeSteps[n];
                    break;
                }
        }
        else
        {
            for (int n = count - 1; n >= 0; --n)
                if (FontSizeSteps[n] < current)
                {
                    size = FontSizeSteps[n];
                    break;
                }
        }
    }
    const int index = m_fontSizeChoice->FindString(wxString::Format(wxS("%d"), size));
    if (index == wxNOT_FOUND)
        return;
    m_fontSizeChoice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, ID_FONT_SIZE_CHOICE);
    event.SetInt(index);
    OnFontSizeChoice(event);
}

void CMainFrame::FillFontCombo()
{
    if (!m_fontChoice)
        return;
    m_fontChoice->Freeze();
    const wxString chosen = m_fontChoice->GetStringSelection();
    m_fontChoice->Clear();
    m_fontChoice->Append(GetWebFontNames());
    if (!m_fontChoice->SetStringSelection(chosen) && m_fontChoice->GetCount() > 0)
        m_fontChoice->SetSelection(0);
    m_fontChoice->Thaw();
}
