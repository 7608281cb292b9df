// Site-wide commands on a text object's rich text: find and replace,
// colour, font and style renaming, link rewriting and the event query; and
// the style sheet and plain text that the document and the canvas ask for.
#include "core/EncodingHelpers.h"
#include "core/TextHelpers.h"
#include "core/records/EventEx.h"
#include "document/TessaraDoc.h"
#include "objects/text/RichTextRuns.h"
#include "objects/text/WebText.h"

#include <wx/richtext/richtextstyles.h>
#include <wx/textbuf.h>

namespace
{
using RichTextRuns::FontOf;
using RichTextRuns::ForEachChild;
using RichTextRuns::ForEachFilledRun;

// Word ends inside rich text: the ends of the text, blanks, paragraph ends
// and line breaks within a paragraph.
bool BoundsWord(const wxString& text, long position)
{
    if (position < 0 || position >= static_cast<long>(text.length()))
        return true;
    const wxUniChar c = text[position];
    return c == wxT(' ') || c == wxT('\n') || c == wxUniChar(wxRichTextLineBreakChar);
}

// Calls the change for every child without a named style whose effective
// attributes give a valid font, with those attributes.
void ForEachUnstyledFont(wxRichTextBuffer& buffer,
                         const std::function<void(wxRichTextObject&, const wxRichTextAttr&, const wxFont&)>& visit)
{
    ForEachChild(buffer,
                 [&](wxRichTextParagraph& paragraph, wxRichTextObject& child)
                 {
                     const wxRichTextAttr effective = paragraph.GetCombinedAttributes(child.GetAttributes());
                     if (!effective.GetCharacterStyleName().empty())
                         return;
                     const wxFont font = FontOf(effective);
                     if (font.IsOk())
                         visit(child, effective, font);
                 });
}

// The link run of the index among the link runs; null when there are fewer.
wxRichTextPlainText* FindLinkRun(wxRichTextBuffer& buffer, int index)
{
    wxRichTextPlainText* found = nullptr;
    int n = 0;
    ForEachFilledRun(buffer,
                     [&](wxRichTextPlainText& run)
                     {
                         if (!run.GetAttributes().HasURL())
                             return true;
                         if (n++ == index)
                             found = &run;
                         return found == nullptr;
                     });
    return found;
}
} // namespace

wxString MapHeadingStyleName(const wxString& name)
{
    static const wxChar* const headings[] = {wxS("Heading 1"), wxS("Heading 2"), wxS("Heading 3"),
                                             wxS("Heading 4"), wxS("Heading 5"), wxS("Heading 6")};
    for (int i = 0; i < 6; ++i)
        if (name == headings[i])
            return wxString::Format(wxS("h%d"), i + 1);
    return name;
}

int CWebText::ReplaceText(const wxString& find, const wxString& replace, bool matchCase, bool wholeWord)
{
    if (find.empty())
        return 0;
    m_Buffer.BeginSuppressUndo();
    const wxRichTextAttr savedDefault = m_Buffer.GetDefaultStyle();

    wxString needle = find;
    if (!matchCase)
        ChangeCase(needle, 2);
    const long length = static_cast<long>(needle.length());
    const wxString insert = wxTextBuffer::Translate(replace, wxTextFileType_Unix);
    auto searchable = [&](const wxString& text)
    {
        wxString result = text;
        if (!matchCase)
            ChangeCase(result, 2);
        return result;
    };

    int count = 0;
    wxString text = searchable(m_Buffer.GetText());
    size_t from = 0;
    for (;;)
    {
        const size_t found = text.find(needle, from);
        if (found == wxString::npos)
            break;
        const long at = static_cast<long>(found);
        // Whole words only when asked: a match inside a longer word stays.
        if (wholeWord && !(BoundsWord(text, at - 1) && BoundsWord(text, at + length)))
        {
            from = found + length;
            continue;
        }
        // Positions of the plain text and the buffer part where the buffer
        // holds more than text; replacing stops there.
        const wxRichTextRange range(at, at + length - 1);
        if (searchable(m_Buffer.GetTextForRange(range)) != needle)
            break;
        // The replacement takes the formatting of the text it replaces.
        wxRichTextAttr style;
        m_Buffer.GetStyleForRange(range, style);
        m_Buffer.DeleteRange(range);
        m_Buffer.UpdateRanges();
        m_Buffer.SetDefaultStyle(style);
        if (!insert.empty())
            m_Buffer.InsertTextWithUndo(at, insert, nullptr, wxRICHTEXT_INSERT_WITH_PREVIOUS_PARAGRAPH_STYLE);
        ++count;
        text = searchable(m_Buffer.GetText());
        from = found + insert.length();
    }

    wxRichTextDrawingContext context(&m_Buffer);
    m_Buffer.Defragment(context);
    m_Buffer.UpdateRanges();
    m_Buffer.SetDefaultStyle(savedDefault);
    m_Buffer.EndSuppressUndo();
    return count;
}

void CWebText::ReplaceColors(const wxColour& oldColour, const wxColour& newColour, int kind)
{
    CTessaraObject::ReplaceColors(wxColour(oldColour), wxColour(newColour), kind);
    const bool text = kind == 0 || kind == 4;
    const bool fill = kind == 0 || kind == 1;
    if (!text && !fill)
        return;
    ForEachChild(m_Buffer,
                 [&](wxRichTextParagraph& paragraph, wxRichTextObject& child)
                 {
                     wxRichTextAttr& own = child.GetAttributes();
                     if (text && paragraph.GetCombinedAttributes(own).GetTextColour() == oldColour)
                         own.SetTextColour(newColour);
                     if (fill && own.HasBackgroundColour() && own.GetBackgroundColour() == oldColour)
                         own.SetBackgroundColour(newColour);
                 });
}

void CWebText::RenameFont(const wxString& oldName, const wxString& newName)
{
    ForEachUnstyledFont(m_Buffer,
                        [&](wxRichTextObject& child, const wxRichTextAttr& effective, const wxFont& font)
                        {
                            const wxString face =
                                effective.HasFontFaceName() ? effective.GetFontFaceName() : font.GetFaceName();
                            if (face == oldName)
                                child.GetAttributes().SetFontFaceName(newName);
                        });
}

void CWebText::ReplaceFontSize(int oldSize, int newSize)
{
    ForEachUnstyledFont(m_Buffer,
                        [&](wxRichTextObject& child, const wxRichTextAttr&, const wxFont& font)
                        {
                            if (font.GetPointSize() != oldSize)
                                return;
                            wxRichTextAttr& own = child.GetAttributes();
                            own.SetFontPointSize(newSize);
                            own.SetFlags(own.GetFlags() & ~wxTEXT_ATTR_FONT_PIXEL_SIZE);
                        });
}

void CWebText::RenameStyle(const wxString& oldName, const wxString& newName)
{
    CTessaraObject::RenameStyle(oldName, newName);
    const wxString from = MapHeadingStyleName(oldName);
    const wxString to = MapHeadingStyleName(newName);
    // Runs without a named style are no style's runs.
    if (from.empty())
        return;
    wxRichTextStyleSheet* documentSheet = m_document ? m_document->GetStyleSheet() : nullptr;
    const wxRichTextStyleDefinition* definition = documentSheet ? documentSheet->FindStyle(HtmlEncode(to)) : nullptr;
    bool changed = false;
    ForEachFilledRun(m_Buffer,
                     [&](wxRichTextPlainText& run)
                     {
                         wxRichTextAttr& own = run.GetAttributes();
                         if (own.GetCharacterStyleName() != from)
                             return true;
                         own.SetCharacterStyleName(to);
                         if (definition)
                             RichTextRuns::ApplyDefinition(run, *definition, m_Buffer.GetStyleSheet(), to);
                         changed = true;
                         return true;
                     });
    if (changed)
        RichTextRuns::LayOutOnMainFrame(m_Buffer, m_rect.GetSize());
}

int CWebText::GetLinkCount()
{
    int count = 0;
    ForEachFilledRun(m_Buffer,
                     [&count](wxRichTextPlainText& run)
                     {
                         if (run.GetAttributes().HasURL())
                             ++count;
                         return true;
                     });
    return count;
}

wxString CWebText::GetLink(int index)
{
    const wxRichTextPlainText* run = FindLinkRun(m_Buffer, index);
    return run ? run->GetAttributes().GetURL() : wxString();
}

void CWebText::SetLink(int index, const wxString& link)
{
    if (wxRichTextPlainText* run = FindLinkRun(m_Buffer, index))
        run->GetAttributes().SetURL(link);
}

bool CWebText::HasEvent(int action)
{
    // Events of the object's own list: at page level the page writes them on
    // the text's wrapper, so the text's HTML does not show them.
    if (CTessaraObject::HasEvent(action))
        return true;
    // The script calls of the actions; the others have none a text writes.
    static const struct
    {
        int action;
        const wxChar* call;
    } calls[] = {{CEventEx::ActionShow, wxS("ShowObject('")},     {CEventEx::ActionHide, wxS("ShowObject('")},
                 {CEventEx::ActionMove, wxS("MoveObject('")},     {CEventEx::ActionSetImage, wxS("SetImage('")},
                 {CEventEx::ActionMediaPlay, wxS("PlayAudio('")}, {CEventEx::ActionMediaPause, wxS("PauseAudio('")},
                 {CEventEx::ActionMediaStop, wxS("StopAudio('")}};
    const wxChar* call = nullptr;
    for (const auto& entry : calls)
        if (entry.action == action)
            call = entry.call;
    if (!call)
        return false;
    // Links of the text may call the action themselves.
    return GetHTML(false, false).Contains(call);
}

void CWebText::ApplyStyleSheet(CWebText* object, wxRichTextStyleSheet* sheet)
{
    if (!object)
        return;
    object->m_Buffer.SetStyleSheet(sheet);
    if (!sheet)
        return;
    ForEachChild(object->m_Buffer,
                 [sheet](wxRichTextParagraph&, wxRichTextObject& child)
                 {
                     const wxString name = child.GetAttributes().GetCharacterStyleName();
                     if (name.empty())
                         return;
                     if (const wxRichTextStyleDefinition* definition = sheet->FindCharacterStyle(name, true))
                         RichTextRuns::ApplyDefinition(child, *definition, sheet, name);
                 });
}

wxString CWebText::GetPlainText(CWebText* object)
{
    return object ? object->m_Buffer.GetText() : wxString();
}
