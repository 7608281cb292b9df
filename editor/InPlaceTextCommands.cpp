#include "editor/InPlaceTextCommands.h"

#include "core/EncodingHelpers.h"
#include "core/SiteVariables.h"
#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "editor/InPlaceEditMenu.h"
#include "editor/controls/HtmlRichTextCtrl.h"
#include "objects/text/RichTextHtmlWriter.h"
#include "objects/text/WebText.h"

#include <wx/clipbrd.h>
#include <wx/colordlg.h>
#include <wx/intl.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/textdlg.h>

namespace
{
enum
{
    IdPaste = 12113,
    IdBold = 12167,
    IdItalic = 12168,
    IdUnderline = 12169,
    IdTextColour = 12170,
    IdAlignLeft = 12171,
    IdAlignCentre = 12172,
    IdAlignRight = 12173,
    IdBackgroundColour = 12194,
    IdRemoveFormatting = 12204,
    IdStrikethrough = 12210,
    IdSubscript = 12211,
    IdSuperscript = 12212,
    IdJustify = 12213,
    IdRemoveLink = 12229,
    IdBulletList = 12273,
    IdNumberList = 12274,
    IdIncreaseIndent = 12276,
    IdDecreaseIndent = 12277,
    IdRemoveListStyle = 12278,
    IdFirstLineSpacing = 12282,
    IdCustomLineSpacing = 12293,
    IdLink = 18100,
    IdFirstVariable = 18250,
    IdLastVariable = 18290
};

// One step of indentation, in tenths of a millimetre.
constexpr int IndentStep = 100;

CWebText* EditedText(CHtmlRichTextCtrl& editor)
{
    return dynamic_cast<CWebText*>(editor.m_pObject);
}

CTessaraDoc* EditedDocument(CHtmlRichTextCtrl& editor)
{
    return editor.m_pObject ? editor.m_pObject->m_document : nullptr;
}

bool IsResponsiveText(CHtmlRichTextCtrl& editor)
{
    CWebText* text = EditedText(editor);
    return text && text->m_ResponsiveText;
}

// Without a selection, the character at the caret becomes the selection.
void SelectCaretCharacter(CHtmlRichTextCtrl& editor)
{
    if (editor.HasSelection())
        return;
    const long position = editor.GetInsertionPoint();
    editor.SetSelection(position, position + 1);
}

// The whole text, in the control's ranges (end exclusive).
wxRichTextRange WholeText(CHtmlRichTextCtrl& editor)
{
    return wxRichTextRange(0, editor.GetLastPosition() + 1);
}

// The selected paragraphs, else the caret's paragraph (one back when the
// caret is past the last position).
wxRichTextRange ParagraphRange(CHtmlRichTextCtrl& editor)
{
    if (editor.HasSelection())
        return editor.GetSelectionRange();
    long position = editor.GetInsertionPoint();
    if (position > 0 && position >= editor.GetLastPosition())
        --position;
    return wxRichTextRange(position, position + 1);
}

// Runs a selection command on the whole text of a Responsive Text without a
// selection, and puts the caret back afterwards.
void OnWholeTextIfResponsive(CHtmlRichTextCtrl& editor, const std::function<void()>& command)
{
    if (!IsResponsiveText(editor) || editor.HasSelection())
    {
        command();
        return;
    }
    const long caret = editor.GetInsertionPoint();
    editor.SelectAll();
    command();
    editor.SelectNone();
    editor.SetInsertionPoint(caret);
}

void SetStyleWithUndo(CHtmlRichTextCtrl& editor, const wxRichTextRange& range, const wxRichTextAttr& style,
                      int flags)
{
    editor.SetStyleEx(range, style, wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE | flags);
}

void RemoveCharacterStyleName(CHtmlRichTextCtrl& editor, const wxRichTextRange& range)
{
    wxRichTextAttr name;
    name.SetCharacterStyleName(wxS("x"));
    SetStyleWithUndo(editor, range, name, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY | wxRICHTEXT_SETSTYLE_REMOVE);
}

// Calls the action for every run of the buffer that overlaps the range
// (end exclusive, as the control's ranges).
void ForEachRun(CHtmlRichTextCtrl& editor, const wxRichTextRange& controlRange,
                const std::function<void(wxRichTextObject& run)>& action)
{
    const wxRichTextRange range = controlRange.ToInternal();
    wxRichTextObjectList& paragraphs = editor.GetBuffer().GetChildren();
    for (wxRichTextObjectList::compatibility_iterator node = paragraphs.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph || paragraph->GetRange().GetEnd() < range.GetStart())
            continue;
        if (paragraph->GetRange().GetStart() > range.GetEnd())
            break;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            wxRichTextObject* run = child->GetData();
            const wxRichTextRange own = run->GetRange();
            if (own.GetEnd() >= range.GetStart() && own.GetStart() <= range.GetEnd())
                action(*run);
        }
    }
}

void SetLinkFields(CHtmlRichTextCtrl& editor, const wxRichTextRange& range, const RichTextLinkFields& fields)
{
    ForEachRun(editor, range, [&](wxRichTextObject& run) { fields.ApplyTo(run); });
}

// The toolkit's bold, italic and underline toggles.
void ToggleFontStyle(CHtmlRichTextCtrl& editor, int id)
{
    OnWholeTextIfResponsive(editor,
                            [&]
                            {
                                if (id == IdBold)
                                    editor.ApplyBoldToSelection();
                                else if (id == IdItalic)
                                    editor.ApplyItalicToSelection();
                                else
                                    editor.ApplyUnderlineToSelection();
                            });
}

// The paragraph alignments of the object's alignments 1 to 4.
const wxTextAttrAlignment TextAlignments[] = {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_CENTRE, wxTEXT_ALIGNMENT_RIGHT,
                                              wxTEXT_ALIGNMENT_JUSTIFIED};

void Align(CHtmlRichTextCtrl& editor, int align)
{
    editor.ApplyAlignmentToSelection(TextAlignments[align - 1]);
    if (editor.IsAllSelected() && editor.m_pObject)
        editor.m_pObject->m_textAlign = align;
}

void ApplyList(CHtmlRichTextCtrl& editor, const wxString& name, bool renumber)
{
    SelectCaretCharacter(editor);
    wxRichTextStyleSheet* sheet = editor.GetStyleSheet();
    if (!sheet && EditedDocument(editor))
        sheet = EditedDocument(editor)->GetStyleSheet();
    wxRichTextListStyleDefinition* list = sheet ? sheet->FindListStyle(name) : nullptr;
    if (!list)
        return;
    editor.SetListStyle(editor.GetSelectionRange(), list,
                        wxRICHTEXT_SETSTYLE_WITH_UNDO | (renumber ? wxRICHTEXT_SETSTYLE_RENUMBER : 0), 1);
}

void ChangeIndent(CHtmlRichTextCtrl& editor, bool increase)
{
    const wxRichTextRange range = ParagraphRange(editor);
    wxRichTextAttr current;
    editor.GetStyle(range.GetStart(), current);
    const int indent = current.HasLeftIndent() ? current.GetLeftIndent() : 0;
    int indented = indent + IndentStep;
    if (!increase)
    {
        if (indent == 0)
            return;
        indented = indent <= IndentStep ? 0 : indent - IndentStep;
    }
    wxRichTextAttr style;
    style.SetLeftIndent(indented, 0);
    SetStyleWithUndo(editor, range, style, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
}

void SetLineSpacing(CHtmlRichTextCtrl& editor, int spacing)
{
    wxRichTextAttr style;
    style.SetLineSpacing(spacing);
    SetStyleWithUndo(editor, ParagraphRange(editor), style, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
}

void SetCustomLineSpacing(CHtmlRichTextCtrl& editor)
{
    const wxString answer = wxGetTextFromUser(_("Line spacing:"), _("Set Line Spacing"), wxS("1.0"), &editor);
    if (answer.empty())
        return;
    double value = 0;
    if (!answer.ToCDouble(&value) && !answer.ToDouble(&value))
        return;
    SetLineSpacing(editor, static_cast<int>(value * 10 + 1e-9));
}

// Changes the letter case of the selection (or the whole text) in place:
// every run keeps its formatting, and the change is one step of the
// editor's undo.
void ChangeCaseOfText(CHtmlRichTextCtrl& editor, int mode)
{
    const long from = editor.HasSelection() ? editor.GetSelectionRange().GetStart() : 0;
    const long to = editor.HasSelection() ? editor.GetSelectionRange().GetEnd() : editor.GetLastPosition();
    if (to <= from)
        return;
    const wxString before = editor.GetRange(from, to);
    wxString after = before;
    ChangeCase(after, mode);
    if (after == before)
        return;
    if (after.length() != before.length())
    {
        editor.Replace(from, to, after);
        return;
    }

    wxRichTextBuffer& buffer = editor.GetBuffer();
    wxRichTextAction* action = new wxRichTextAction(nullptr, _("Change Case"), wxRICHTEXT_CHANGE_STYLE, &buffer,
                                                    &buffer, &editor);
    action->SetRange(wxRichTextRange(from, to - 1));
    action->SetPosition(editor.GetCaretPosition());
    wxRichTextObjectList& paragraphs = buffer.GetChildren();
    for (wxRichTextObjectList::compatibility_iterator node = paragraphs.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph || paragraph->GetRange().GetEnd() < from)
            continue;
        if (paragraph->GetRange().GetStart() >= to)
            break;
        wxRichTextParagraph* changed = new wxRichTextParagraph(*paragraph);
        action->GetOldParagraphs().AppendChild(new wxRichTextParagraph(*paragraph));
        action->GetNewParagraphs().AppendChild(changed);
        for (wxRichTextObjectList::compatibility_iterator child = changed->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            wxRichTextPlainText* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
            if (!run)
                continue;
            // Run ranges include their last position.
            const wxRichTextRange own = run->GetRange();
            const long first = std::max(own.GetStart(), from);
            const long last = std::min(own.GetEnd(), to - 1);
            if (first > last)
                continue;
            wxString text = run->GetText();
            const size_t offset = size_t(first - own.GetStart());
            const size_t count = size_t(last - first + 1);
            if (offset + count > text.length())
                continue;
            text.replace(offset, count, after.substr(size_t(first - from), count));
            run->SetText(text);
        }
    }
    buffer.SubmitAction(action);
}

// The colour dialogs of Text Color... and Background Color....
void ChooseColour(CHtmlRichTextCtrl& editor, bool background)
{
    if (editor.m_pObject && editor.m_pObject->m_useTheme)
        return;
    CTessaraDoc* document = EditedDocument(editor);
    wxColourData data;
    if (document)
        document->GetRecentColors(data);
    const wxColour preset = background ? editor.GetSelectionBackgroundColour() : editor.GetSelectionTextColour();
    if (preset.IsOk())
        data.SetColour(preset);
    wxColourDialog dialog(&editor, &data);
    dialog.SetTitle(background ? _("Choose the background color") : _("Choose the text color"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxColour colour = dialog.GetColourData().GetColour();
    if (background)
        editor.SetSelectionBackgroundColour(colour);
    else
        editor.SetSelectionTextColour(colour);
    if (document)
        document->AddRecentColor(colour);
    if (editor.HasSelection())
        RemoveCharacterStyleName(editor, editor.GetSelectionRange());
}

void EditLink(CHtmlRichTextCtrl& editor)
{
    const auto& editLink = CInPlaceTextCommands::GetDialogs().editLink;
    SelectCaretCharacter(editor);
    wxString link;
    RichTextLinkFields fields;
    wxRichTextAttr style;
    if (editor.GetStyle(editor.GetSelectionRange().GetStart(), style) && style.HasURL() && !style.GetURL().empty())
    {
        link = style.GetURL();
        if (wxRichTextObject* run = editor.GetBuffer().GetLeafObjectAtPosition(editor.GetSelectionRange().GetStart()))
            fields = RichTextLinkFields::Of(*run);
        editor.SelectLink();
    }
    else
        link = CInPlaceTextCommands::SuggestLink(editor.GetStringSelection());
    if (!editLink || !editLink(&editor, link, fields.target, fields.title))
        return;
    const wxRichTextRange range = editor.GetSelectionRange();
    wxRichTextAttr url;
    url.SetURL(link);
    SetStyleWithUndo(editor, range, url, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    SetLinkFields(editor, range, fields);
}

void RemoveLink(CHtmlRichTextCtrl& editor, bool fromParagraphs)
{
    SelectCaretCharacter(editor);
    const wxRichTextRange range = editor.GetSelectionRange();
    editor.BeginBatchUndo(_("Remove Link"));
    wxRichTextAttr url;
    url.SetURL(wxS("x"));
    SetStyleWithUndo(editor, range, url, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY | wxRICHTEXT_SETSTYLE_REMOVE);
    wxRichTextAttr plain;
    plain.SetFontUnderlined(false);
    plain.SetTextColour(CInPlaceTextCommands::DefaultTextColour());
    SetStyleWithUndo(editor, range, plain, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    if (fromParagraphs)
        SetStyleWithUndo(editor, range, url, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY | wxRICHTEXT_SETSTYLE_REMOVE);
    editor.EndBatchUndo();
    SetLinkFields(editor, range, RichTextLinkFields());
}

void RemoveFormatting(CHtmlRichTextCtrl& editor)
{
    CWebText* text = EditedText(editor);
    const bool selected = editor.HasSelection() && !(text && text->m_ResponsiveFonts);
    const wxRichTextRange range = selected ? editor.GetSelectionRange() : WholeText(editor);
    wxString face;
    int size = 0;
    CHtmlRichTextCtrl::GetPageFont(text, face, size);
    editor.BeginBatchUndo(_("Remove Formatting"));
    wxRichTextAttr plain;
    plain.SetFontFaceName(face);
    plain.SetFontPointSize(size);
    plain.SetFontWeight(wxFONTWEIGHT_NORMAL);
    plain.SetFontStyle(wxFONTSTYLE_NORMAL);
    plain.SetFontUnderlined(false);
    plain.SetTextColour(CInPlaceTextCommands::DefaultTextColour());
    SetStyleWithUndo(editor, range, plain, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    wxRichTextAttr background;
    background.SetBackgroundColour(*wxWHITE);
    SetStyleWithUndo(editor, range, background, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY | wxRICHTEXT_SETSTYLE_REMOVE);
    if (editor.HasSelection())
        RemoveCharacterStyleName(editor, editor.GetSelectionRange());
    editor.EndBatchUndo();
}

void InsertSiteVariable(CHtmlRichTextCtrl& editor, int id)
{
    CTessaraDoc* document = EditedDocument(editor);
    const wxString text = CInPlaceTextCommands::GetSiteVariableText(id, document ? document->SiteVariables
                                                                                 : wxArrayString());
    if (text.empty())
        return;
    editor.BeginBatchUndo(_("Site Variable"));
    if (editor.HasSelection())
        editor.DeleteSelection();
    editor.WriteText(text);
    editor.EndBatchUndo();
}

// Paste: a web address on the clipboard turns the selection into a link to
// it; anything else is pasted.
void PasteOrLink(CHtmlRichTextCtrl& editor)
{
    wxString clipboardText;
    if (editor.HasSelection() && wxTheClipboard->Open())
    {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
        {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data))
                clipboardText = data.GetText();
        }
        wxTheClipboard->Close();
    }
    if (!clipboardText.Contains(wxS("http://")) && !clipboardText.Contains(wxS("https://")))
    {
        editor.Paste();
        return;
    }
    const wxRichTextRange range = editor.GetSelectionRange();
    wxRichTextAttr before;
    const bool hadLink = editor.GetStyle(range.GetStart(), before) && before.HasURL() && !before.GetURL().empty();
    wxRichTextAttr link;
    link.SetURL(clipboardText);
    if (!hadLink)
    {
        link.SetTextColour(wxColour(0, 0, 255));
        link.SetFontUnderlined(true);
    }
    SetStyleWithUndo(editor, range, link, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    if (editor.m_pObject)
        if (CTessaraPage* page = editor.m_pObject->GetPage())
            page->SaveUndoState();
}
} // namespace

CInPlaceTextCommands::Dialogs& CInPlaceTextCommands::GetDialogs()
{
    static Dialogs dialogs;
    return dialogs;
}

namespace
{
struct IdValue
{
    int id;
    int value;
};

// Alignment commands and the object's alignment they stand for.
const IdValue Alignments[] = {{IdAlignLeft, 1}, {IdAlignCentre, 2}, {IdAlignRight, 3}, {IdJustify, 4}};
// Case commands and their case rules.
const IdValue CaseChanges[] = {{12700, 5}, {12701, 2}, {12702, 1}, {12704, 3}, {12706, 4}};
// Text-effect commands and their effect bits.
const IdValue Effects[] = {{IdStrikethrough, wxTEXT_ATTR_EFFECT_STRIKETHROUGH},
                           {IdSuperscript, wxTEXT_ATTR_EFFECT_SUPERSCRIPT},
                           {IdSubscript, wxTEXT_ATTR_EFFECT_SUBSCRIPT}};
// Line spacing of 12282 upward, in tenths of the single line height.
const int LineSpacings[] = {2, 4, 6, 8, 10, 11, 12, 13, 14, 15, 20};

// The value of the identifier in the table, or -1.
template <size_t N> int Lookup(const IdValue (&table)[N], int id)
{
    for (const IdValue& entry : table)
        if (entry.id == id)
            return entry.value;
    return -1;
}

// The commands without a table of their own.
const int OtherCommands[] = {IdPaste,           IdBold,          IdItalic,         IdUnderline,
                             IdTextColour,      IdBackgroundColour, IdRemoveFormatting, IdRemoveLink,
                             IdBulletList,      IdNumberList,    IdIncreaseIndent, IdDecreaseIndent,
                             IdRemoveListStyle, IdLink,          CInPlaceEditMenu::UserVariablesDialogId};
} // namespace

bool CInPlaceTextCommands::Handles(int id)
{
    if (Lookup(Alignments, id) >= 0 || Lookup(CaseChanges, id) >= 0 || Lookup(Effects, id) >= 0)
        return true;
    for (const int other : OtherCommands)
        if (other == id)
            return true;
    return (id >= IdFirstLineSpacing && id <= IdCustomLineSpacing) || (id >= IdFirstVariable && id <= IdLastVariable);
}

bool CInPlaceTextCommands::Execute(CHtmlRichTextCtrl& editor, int id, bool shiftDown)
{
    if (const int align = Lookup(Alignments, id); align > 0)
    {
        Align(editor, align);
        return true;
    }
    if (const int mode = Lookup(CaseChanges, id); mode > 0)
    {
        ChangeCaseOfText(editor, mode);
        return true;
    }
    if (const int effect = Lookup(Effects, id); effect > 0)
    {
        // Strikethrough follows the whole-text rule of bold.
        if (id == IdStrikethrough)
            OnWholeTextIfResponsive(editor, [&] { editor.ToggleTextEffect(effect); });
        else
            editor.ToggleTextEffect(effect);
        return true;
    }
    if (id >= IdFirstLineSpacing && id < IdCustomLineSpacing)
    {
        SetLineSpacing(editor, LineSpacings[id - IdFirstLineSpacing]);
        return true;
    }
    if (id >= IdFirstVariable && id <= IdLastVariable)
    {
        InsertSiteVariable(editor, id);
        return true;
    }
    switch (id)
    {
    case IdPaste:
        PasteOrLink(editor);
        break;
    case IdBold:
    case IdItalic:
    case IdUnderline:
        ToggleFontStyle(editor, id);
        break;
    case IdBulletList:
        ApplyList(editor, wxS("Bullet List"), false);
        break;
    case IdNumberList:
        ApplyList(editor, wxS("Numbered List"), true);
        break;
    case IdDecreaseIndent:
        ChangeIndent(editor, false);
        break;
    case IdIncreaseIndent:
        ChangeIndent(editor, true);
        break;
    case IdCustomLineSpacing:
        SetCustomLineSpacing(editor);
        break;
    case IdTextColour:
        ChooseColour(editor, false);
        break;
    case IdBackgroundColour:
        ChooseColour(editor, true);
        break;
    case IdLink:
        EditLink(editor);
        break;
    case IdRemoveLink:
        RemoveLink(editor, shiftDown);
        break;
    case CInPlaceEditMenu::UserVariablesDialogId:
        if (GetDialogs().editSiteVariables)
            GetDialogs().editSiteVariables(&editor);
        break;
    case IdRemoveListStyle:
        if (editor.HasSelection())
            editor.ClearListStyle(editor.GetSelectionRange(), wxRICHTEXT_SETSTYLE_WITH_UNDO);
        break;
    case IdRemoveFormatting:
        RemoveFormatting(editor);
        break;
    default:
        return false;
    }
    return true;
}

bool CInPlaceTextCommands::UpdateUI(CHtmlRichTextCtrl& editor, wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    if (!Handles(id))
        return false;
    if (const int align = Lookup(Alignments, id); align > 0)
        event.Check(editor.IsSelectionAligned(TextAlignments[align - 1]));
    else if (const int effect = Lookup(Effects, id); effect > 0)
        event.Check(editor.HasSelectionTextEffect(effect));
    else if (id == IdBold)
        event.Check(editor.IsSelectionBold());
    else if (id == IdItalic)
        event.Check(editor.IsSelectionItalics());
    else if (id == IdUnderline)
        event.Check(editor.IsSelectionUnderlined());
    else if (id == IdTextColour || id == IdBackgroundColour)
        event.Enable(!(editor.m_pObject && editor.m_pObject->m_useTheme));
    else if (id == IdRemoveListStyle)
        event.Enable(editor.HasSelection());
    else
        event.Enable(true);
    return true;
}

void CInPlaceTextCommands::ChangeCase(CHtmlRichTextCtrl& editor, int mode)
{
    ChangeCaseOfText(editor, mode);
}

void CInPlaceTextCommands::ApplyNamedStyle(CHtmlRichTextCtrl& editor, const wxString& label)
{
    const bool responsive = IsResponsiveText(editor);
    if (responsive)
        editor.SelectAll();
    const wxString name = HtmlEncode(GetTextInAngleBrackets(label));
    wxRichTextStyleSheet* sheet = editor.GetStyleSheet();
    wxRichTextCharacterStyleDefinition* definition = sheet ? sheet->FindCharacterStyle(name) : nullptr;
    if (definition)
        editor.ApplyStyle(definition);
    else if (editor.HasSelection())
        RemoveCharacterStyleName(editor, editor.GetSelectionRange());
    editor.SetFocus();
    if (responsive && editor.m_pObject)
    {
        wxString styleName = label;
        for (int level = 1; level <= 6; ++level)
            if (styleName.EndsWith(wxString::Format(wxS(" <h%d>"), level), &styleName))
                break;
        editor.m_pObject->m_class = styleName;
    }
}

wxString CInPlaceTextCommands::GetSiteVariableText(int id, const wxArrayString& variables)
{
    static const char* const placeholders[] = {"$PAGE_NAME$",          "$PAGE_TITLE$",      "$PAGE_FILENAME$",
                                               "$PAGE_DATE_MODIFIED$", "$PAGE_DATE_PUBLISHED$", "$DATE_YEAR$",
                                               "$DATE_MONTH$",         "$DATE_DAY$",        "$DATE_TIME$"};
    if (id >= 18281 && id <= 18289)
        return wxString::FromAscii(placeholders[id - 18281]);
    const int index = id - CInPlaceEditMenu::FirstUserVariableId;
    if (index < 0 || index >= CInPlaceEditMenu::MaxUserVariables || size_t(index) >= variables.size())
        return wxString();
    const wxString name = variables[size_t(index)].BeforeFirst('|');
    return IsUserVariable(name) ? name : wxString();
}

wxString CInPlaceTextCommands::SuggestLink(const wxString& selectedText)
{
    if (selectedText.Contains(wxS("http://")) || selectedText.Contains(wxS("https://")))
        return selectedText;
    const int at = selectedText.Find('@');
    if (at != wxNOT_FOUND && selectedText.find('.', size_t(at)) != wxString::npos)
    {
        wxString address = selectedText;
        address.Trim(true).Trim(false);
        return wxS("mailto:") + address;
    }
    return wxString();
}
