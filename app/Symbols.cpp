#include "app/Symbols.h"

#include "app/MainFrame.h"
#include "core/AppContext.h"
#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "objects/TessaraObject.h"

#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/richtext/richtextsymboldlg.h>

#include <algorithm>

namespace
{
// Paragraphs end at an empty line: CR LF CR LF as the file is written, or
// two bare line feeds in a copy that lost its carriage returns.
wxString JoinParagraphs(const wxString& text, const wxString& separator)
{
    wxString result = text;
    result.Replace(wxS("\r\n\r\n"), separator);
    result.Replace(wxS("\n\n"), separator);
    return result;
}

// The first `count` items (all when there are fewer), each followed by the
// separator.
wxString JoinFirst(const wxArrayString& items, int count, const wxString& separator)
{
    const size_t wanted = std::min(size_t(std::max(count, 0)), items.size());
    wxString result;
    for (size_t n = 0; n < wanted; ++n)
        result << items[n] << separator;
    return result;
}
} // namespace

wxString LoadLoremIpsum()
{
    const wxString path = CAppContext::Get().GetResourcesFolder() + wxFILE_SEP_PATH + wxS("loremipsum.txt");
    if (!wxFileName::FileExists(path))
        return wxString();
    wxFFile file(path, wxS("rb"));
    wxString text;
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvAuto()))
        return wxString();
    return text;
}

wxString MakeLoremIpsumParagraphs(const wxString& text, int count)
{
    const wxString joined = JoinParagraphs(text, wxS("|"));
    wxArrayString paragraphs;
    SplitString(joined, wxS("|"), paragraphs);
    wxString result = JoinFirst(paragraphs, count, wxS("\r\n\r\n"));
    result.Trim(true);
    return result;
}

wxString MakeLoremIpsumWords(const wxString& text, int count)
{
    const wxString flat = JoinParagraphs(text, wxS(" "));
    wxArrayString words;
    SplitString(flat, wxS(" "), words);
    wxString result = JoinFirst(words, count, wxS(" "));
    result.Replace(wxS(" ."), wxS("."));
    result.Replace(wxS(" ,"), wxS(","));
    while (!result.empty() && (result.Last() == wxS(',') || result.Last() == wxS(' ')))
        result.RemoveLast();
    return result;
}

int GetLoremIpsumWordCount(int id)
{
    switch (id)
    {
    case 12341:
        return 25;
    case 12342:
        return 50;
    case 12343:
        return 100;
    case 12344:
        return 250;
    case 12345:
        return 500;
    case 12346:
        return 1000;
    default:
        return 10;
    }
}

wxString GetLoremIpsumParagraphs(int id)
{
    return MakeLoremIpsumParagraphs(LoadLoremIpsum(), id - (ID_LOREM_PARAGRAPHS_FIRST - 1));
}

wxString GetLoremIpsumWords(int id)
{
    wxString text = LoadLoremIpsum();
    // A thousand words are more than the file holds: its text twice.
    if (id == ID_LOREM_WORDS_LAST)
        text += text;
    return MakeLoremIpsumWords(text, GetLoremIpsumWordCount(id));
}

void InsertPlaceholderText(wxRichTextCtrl& editor, const wxString& text)
{
    if (text.empty())
        return;
    editor.BeginBatchUndo(_("Lorem Ipsum"));
    long caret = editor.GetCaretPosition();
    if (editor.DeleteSelectedContent(&caret))
        editor.SetCaretPosition(caret);
    // The editor starts a paragraph at each line feed.
    wxString lines = text;
    lines.Replace(wxS("\r\n"), wxS("\n"));
    editor.WriteText(lines);
    editor.EndBatchUndo();
}

void InsertSymbol(wxRichTextCtrl& editor, const wxString& symbol, const wxString& fontName)
{
    const long start = editor.GetInsertionPoint();
    editor.WriteText(symbol);
    if (fontName.empty())
        return;
    wxRichTextAttr face;
    face.SetFontFaceName(fontName);
    editor.SetStyle(start, start + long(symbol.length()), face);
}

wxString GetFontAtCaret(wxRichTextCtrl& editor)
{
    wxRichTextAttr style;
    if (!editor.GetStyle(editor.GetInsertionPoint(), style) || !style.HasFont())
        return wxString();
    const wxFont font = style.GetFont();
    return font.IsOk() ? font.GetFaceName() : wxString();
}

// ---------------------------------------------------------------------------
// The main frame's text-insertion commands

wxRichTextCtrl* CMainFrame::GetTextEditor() const
{
    if (!m_canvas)
        return nullptr;
    for (wxWindow* child : m_canvas->GetChildren())
    {
        auto* editor = wxDynamicCast(child, wxRichTextCtrl);
        if (editor && editor->IsShown())
            return editor;
    }
    return nullptr;
}

void CMainFrame::InsertLoremIpsum(const wxString& text)
{
    if (!m_canvas)
        return;
    if (wxRichTextCtrl* editor = GetTextEditor())
    {
        InsertPlaceholderText(*editor, text);
        return;
    }
    CTessaraView* view = GetView();
    // Without placeholder text the objects keep theirs.
    if (!view || text.empty())
        return;
    for (wxList::compatibility_iterator node = view->GetSelection().GetFirst(); node; node = node->GetNext())
    {
        auto* object = static_cast<CTessaraObject*>(node->GetData());
        if (object->HasEditableText())
            object->SetText(object->GetSelectedTextIndex(), text);
    }
    CTessaraDoc* document = view->GetTessaraDoc();
    CTessaraPageItem* item = view->GetPageItem();
    if (!document || !item)
        return;
    item->m_page.SaveUndoState();
    document->SetPageModified(item);
    document->UpdateAllViews();
}

void CMainFrame::OnLoremIpsumParagraphs(wxCommandEvent& event)
{
    if (m_canvas)
        InsertLoremIpsum(GetLoremIpsumParagraphs(event.GetId()));
}

void CMainFrame::OnLoremIpsumWords(wxCommandEvent& event)
{
    if (m_canvas)
        InsertLoremIpsum(GetLoremIpsumWords(event.GetId()));
}

void CMainFrame::InsertCharacter(wxUniChar character)
{
    if (wxRichTextCtrl* editor = GetTextEditor())
        editor->WriteText(wxString(character));
}

void CMainFrame::OnSymbols(wxCommandEvent&)
{
    wxRichTextCtrl* editor = GetTextEditor();
    if (!editor)
        return;
    wxSymbolPickerDialog picker(wxS("*"), wxString(), GetFontAtCaret(*editor), this, wxID_ANY, _("Symbols"),
                                wxDefaultPosition, wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    const int answer = showSymbolPicker ? showSymbolPicker(picker) : picker.ShowModal();
    if (answer != wxID_OK || picker.GetSymbol().empty())
        return;
    InsertSymbol(*editor, picker.GetSymbol(), picker.GetFontName());
}
