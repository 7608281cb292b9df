// Formatting a text object's whole rich text from the format toolbar, the
// menus and the colour and theme commands, and the queries they read.
#include "core/EncodingHelpers.h"
#include "core/TextHelpers.h"
#include "core/records/Style.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "objects/text/RichTextRuns.h"
#include "objects/text/WebText.h"

#include <wx/richtext/richtextstyles.h>

#include <functional>

namespace
{
using RichTextRuns::FontOf;
using RichTextRuns::ForEachChild;
using RichTextRuns::ForEachFilledRun;

// Applies a change to every child whose effective attributes carry no
// character style and give a valid font, and to the basic style.
void ChangeUnstyled(wxRichTextBuffer& buffer, const std::function<void(wxRichTextAttr&)>& change)
{
    ForEachChild(buffer,
                 [&](wxRichTextParagraph& paragraph, wxRichTextObject& child)
                 {
                     const wxRichTextAttr effective = paragraph.GetCombinedAttributes(child.GetAttributes());
                     if (!effective.GetCharacterStyleName().empty() || !FontOf(effective).IsOk())
                         return;
                     change(child.GetAttributes());
                 });
    wxRichTextAttr basic = buffer.GetBasicStyle();
    change(basic);
    buffer.SetBasicStyle(basic);
    buffer.Invalidate(wxRICHTEXT_ALL);
}

// True at the first filled run whose own attributes give a valid font that
// matches.
bool AnyRunFont(wxRichTextBuffer& buffer, const std::function<bool(const wxFont&)>& matches)
{
    bool found = false;
    ForEachFilledRun(buffer,
                     [&](wxRichTextPlainText& run)
                     {
                         const wxFont font = FontOf(run.GetAttributes());
                         found = font.IsOk() && matches(font);
                         return !found;
                     });
    return found;
}

// The page's active breakpoint (width -1 in the default view).
int ActiveBreakpointWidth(const CTessaraPage* page, int& orientation)
{
    orientation = 0;
    return page ? page->GetActiveBreakpointWidth(orientation) : -1;
}
} // namespace

bool CWebText::IsBold()
{
    // Exactly bold: other heavy weights do not count.
    return AnyRunFont(m_Buffer, [](const wxFont& font) { return font.GetNumericWeight() == wxFONTWEIGHT_BOLD; });
}

bool CWebText::IsItalic()
{
    return AnyRunFont(m_Buffer, [](const wxFont& font) { return font.GetStyle() == wxFONTSTYLE_ITALIC; });
}

bool CWebText::IsUnderline()
{
    return AnyRunFont(m_Buffer, [](const wxFont& font) { return font.GetUnderlined(); });
}

int CWebText::GetFontSize()
{
    int size = 0;
    ForEachFilledRun(m_Buffer,
                     [&size](wxRichTextPlainText& run)
                     {
                         const wxFont font = FontOf(run.GetAttributes());
                         if (font.IsOk() && font.GetPointSize() != 0)
                             size = font.GetPointSize();
                         return size == 0;
                     });
    return size != 0 ? size : m_style.FontSize;
}

void CWebText::SetFontName(const wxString& name)
{
    m_style.FontName = name;
    int orientation = 0;
    const int width = ActiveBreakpointWidth(GetPage(), orientation);
    SetBreakpointFontName(width, orientation, name);
    ChangeUnstyled(m_Buffer, [&name](wxRichTextAttr& attributes) { attributes.SetFontFaceName(name); });
    SetRect(m_rect, m_view);
}

void CWebText::SetFontSize(int size)
{
    m_style.FontSize = size;
    int orientation = 0;
    const int width = ActiveBreakpointWidth(GetPage(), orientation);
    SetBreakpointFontSize(width, orientation, size);
    ChangeUnstyled(m_Buffer,
                   [size](wxRichTextAttr& attributes)
                   {
                       attributes.SetFontPointSize(size);
                       attributes.SetFlags(attributes.GetFlags() & ~wxTEXT_ATTR_FONT_PIXEL_SIZE);
                   });
    SetRect(m_rect, m_view);
}

void CWebText::SetBold(bool bold)
{
    ChangeUnstyled(m_Buffer, [bold](wxRichTextAttr& attributes)
                   { attributes.SetFontWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL); });
    SetRect(m_rect, m_view);
}

void CWebText::SetItalic(bool italic)
{
    ChangeUnstyled(m_Buffer, [italic](wxRichTextAttr& attributes)
                   { attributes.SetFontStyle(italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL); });
}

void CWebText::SetUnderline(bool underline)
{
    ChangeUnstyled(m_Buffer,
                   [underline](wxRichTextAttr& attributes)
                   {
                       // The underline follows the text colour.
                       attributes.SetFontUnderlined(
                           underline ? wxTEXT_ATTR_UNDERLINE_SOLID : wxTEXT_ATTR_UNDERLINE_NONE, wxNullColour);
                   });
}

void CWebText::SetTextColor(const wxColour& colour)
{
    ForEachChild(m_Buffer, [&colour](wxRichTextParagraph&, wxRichTextObject& child)
                 { child.GetAttributes().SetTextColour(colour); });
    m_Buffer.Invalidate(wxRICHTEXT_ALL);
    m_style.TextColor[0] = colour;
    UpdateAllViews();
}

void CWebText::SetTextAlign(int align)
{
    static const wxTextAttrAlignment alignments[] = {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_CENTRE,
                                                     wxTEXT_ALIGNMENT_RIGHT, wxTEXT_ALIGNMENT_JUSTIFIED};
    if (align >= 0 && align <= 3)
    {
        m_textAlign = align + 1;
        wxRichTextAttr attributes;
        attributes.SetAlignment(alignments[align]);
        m_Buffer.SetStyle(m_Buffer.GetOwnRange(), attributes,
                          wxRICHTEXT_SETSTYLE_OPTIMIZE | wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    }
    m_Buffer.Invalidate(wxRICHTEXT_ALL);
}

void CWebText::SetStyleName(const wxString& name)
{
    if (!m_ResponsiveText)
        return;
    m_class = name;
    const CStyle* style = nullptr;
    if (m_document)
        for (size_t i = 0; i < m_document->m_styles.GetCount() && !style; ++i)
            if (m_document->m_styles[i].Name == m_class)
                style = &m_document->m_styles[i];

    if (!style)
    {
        // No such style: the runs keep their formatting without the name.
        ForEachChild(m_Buffer,
                     [](wxRichTextParagraph&, wxRichTextObject& child)
                     {
                         wxRichTextAttr& attributes = child.GetAttributes();
                         attributes.SetCharacterStyleName(wxString());
                         attributes.SetFlags(attributes.GetFlags() & ~wxTEXT_ATTR_CHARACTER_STYLE_NAME);
                     });
        return;
    }

    // A style with an HTML tag is defined under the tag.
    wxString definitionName = style->Name;
    if (!style->Element.empty())
        definitionName = GetTextInAngleBrackets(definitionName + wxS(" <") + style->Element + wxS(">"));
    wxRichTextStyleSheet* sheet = m_document->GetStyleSheet();
    const wxRichTextStyleDefinition* definition = sheet ? sheet->FindStyle(HtmlEncode(definitionName)) : nullptr;
    if (definition)
        ForEachChild(m_Buffer, [&](wxRichTextParagraph&, wxRichTextObject& child)
                     { RichTextRuns::ApplyDefinition(child, *definition, sheet, definition->GetName()); });
    m_needsRebuild = true;
    m_Buffer.Invalidate(wxRICHTEXT_ALL);
    RichTextRuns::LayOutOnMainFrame(m_Buffer, m_rect.GetSize());
}

void CWebText::ChangeTextCase(int mode)
{
    wxString text = m_Buffer.GetText();
    SetTextCase(text, mode);
    SetText(0, text);
}

void CWebText::ApplyTheme()
{
    if (!m_ResponsiveText || !m_useTheme)
        return;
    wxColour colour = m_style.TextColor[0];
    ClassStyleOutputs outputs;
    outputs.textColor = &colour;
    GetClassStyleValues(wxString(), outputs, 0, true);
    // A theme without a text colour leaves the text as it is.
    if (!colour.IsOk())
        return;
    m_style.TextColor[0] = colour;
    ForEachChild(m_Buffer, [&colour](wxRichTextParagraph&, wxRichTextObject& child)
                 { child.GetAttributes().SetTextColour(colour); });
}

void CWebText::AdjustColors(int command, const wxArrayInt& parameters)
{
    CTessaraObject::AdjustColors(command, parameters);
    ForEachChild(m_Buffer,
                 [&](wxRichTextParagraph& paragraph, wxRichTextObject& child)
                 {
                     const wxColour before = paragraph.GetCombinedAttributes(child.GetAttributes()).GetTextColour();
                     wxColour after = before;
                     AdjustColour(after, command, parameters);
                     if (after != before)
                         child.GetAttributes().SetTextColour(after);
                 });
}

void CWebText::GetFonts(wxArrayString& fonts)
{
    ForEachFilledRun(m_Buffer,
                     [&fonts](wxRichTextPlainText& run)
                     {
                         const wxRichTextAttr& attributes = run.GetAttributes();
                         const wxFont font = FontOf(attributes);
                         const wxString face = font.IsOk() ? font.GetFaceName() : attributes.GetFontFaceName();
                         if (!face.empty())
                             AddUnique(fonts, face);
                         return true;
                     });
}

void CWebText::GetStyleNames(wxArrayString& names)
{
    ForEachFilledRun(m_Buffer,
                     [&names](wxRichTextPlainText& run)
                     {
                         const wxString name = run.GetAttributes().GetCharacterStyleName();
                         if (!name.empty())
                             AddUnique(names, name);
                         return true;
                     });
    CTessaraObject::GetStyleNames(names);
}

void CWebText::GetInvertedElementIds(wxArrayString& ids)
{
    if (m_invert)
        ids.Add(HasWrapperId() ? wxS("ts_") + m_name : m_name);
}

wxString CWebText::GetWrapperStyle(bool)
{
    if (m_class.empty() && !m_useTheme)
        return wxString();
    return wxS("\" class=\"") + (m_useTheme ? wxString(wxS("ts-theme-content")) : GetCssClassName());
}

void CWebText::InheritPageBackground(const wxColour& colour)
{
    m_style.BackgroundColor[0] = colour;
}
