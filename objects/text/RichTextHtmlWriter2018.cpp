// The clean-up rich-text HTML writer: paragraphs of equal line height and
// indent share one line-height division; a paragraph gets an element of its
// own only when its alignment differs from the object's.
#include "objects/text/RichTextHtmlWriter.h"

#include "core/CssWriters.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/hashmap.h>

#include <cmath>
#include <numeric>

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextHTMLExHandler2018, wxRichTextFileHandler);

namespace
{
// Character height of a font on a small memory bitmap. Font metrics do not
// change while the program runs, and the writers run on the main thread
// only, so the heights are kept.
int CharHeightOf(const wxFont& font)
{
    static wxStringToNumHashMap heights;
    const wxString key = font.GetNativeFontInfoDesc();
    const auto found = heights.find(key);
    if (found != heights.end())
        return static_cast<int>(found->second);
    wxBitmap bitmap(25, 25);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    const int height = dc.GetCharHeight();
    dc.SelectObject(wxNullBitmap);
    heights[key] = height;
    return height;
}

wxRichTextAttr FirstRunStyle(wxRichTextParagraph* paragraph, bool& found)
{
    found = false;
    for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
         child = child->GetNext())
    {
        auto* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
        if (run && !run->IsEmpty())
        {
            found = true;
            return paragraph->GetCombinedAttributes(run->GetAttributes());
        }
    }
    return paragraph->GetCombinedAttributes();
}

const wxRichTextLine* FirstLine(wxRichTextParagraph* paragraph)
{
    for (const wxRichTextLine* line : paragraph->GetLines())
        if (line)
            return line;
    return nullptr;
}
} // namespace

wxRichTextHTMLExHandler2018::wxRichTextHTMLExHandler2018(const wxString& name, const wxString& extension, int type)
    : wxRichTextFileHandler(name, extension, type)
{
}

bool wxRichTextHTMLExHandler2018::CanHandle(const wxString& fileName) const
{
    return RichTextHtml::IsHtmlFileName(fileName);
}

bool wxRichTextHTMLExHandler2018::DoLoadFile(wxRichTextBuffer*, wxInputStream&)
{
    return false;
}

bool wxRichTextHTMLExHandler2018::RemoveTemporaryImages()
{
    return RichTextHtml::RemoveTemporaryImages(m_ImageLocations, GetFlags());
}

double wxRichTextHTMLExHandler2018::BasePixelHeight(wxRichTextBuffer* buffer, const wxRichTextAttr& style)
{
    const wxFont font = buffer->GetFontTable().FindFont(style);
    if (font.IsOk())
        return CharHeightOf(font);
    return wxAtof(PointsToPixelString(style.GetFontSize()));
}

bool wxRichTextHTMLExHandler2018::DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream)
{
    m_ImageLocations.Clear();
    m_out.clear();
    m_out.reserve(4096);
    if (!buffer)
        return true;

    wxRichTextAttr paragraphDefault = buffer->GetBasicStyle();
    m_defaultRunStyle = paragraphDefault;

    const wxRichTextObjectList& children = buffer->GetChildren();
    if (m_DefragmentRuns)
    {
        for (wxRichTextObjectList::compatibility_iterator node = children.GetFirst(); node; node = node->GetNext())
        {
            auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            if (!paragraph)
                continue;
            bool found = false;
            const wxRichTextAttr style = FirstRunStyle(paragraph, found);
            if (found)
            {
                paragraphDefault = style;
                m_defaultRunStyle = style;
                break;
            }
        }
    }

    const wxRichTextLine* referenceLine = nullptr;
    for (wxRichTextObjectList::compatibility_iterator node = children.GetFirst(); node; node = node->GetNext())
    {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (paragraph && !paragraph->GetLines().empty())
            if (const wxRichTextLine* line = FirstLine(paragraph))
                referenceLine = line;
    }

    const double base = BasePixelHeight(buffer, paragraphDefault);
    m_LineHeight = static_cast<int>(std::trunc(base));
    if (referenceLine && referenceLine->GetSize().y != 0)
        m_LineHeight = referenceLine->GetSize().y;
    if (paragraphDefault.HasLineSpacing())
        m_LineHeight += static_cast<int>(std::trunc(base * (paragraphDefault.GetLineSpacing() / 10.0 - 1)));
    else
        m_LineHeight = static_cast<int>(Round(base));

    bool documentDivision = false;
    if (m_WriteDocumentDivision)
    {
        documentDivision = WriteStyleDivision(referenceLine, paragraphDefault);
        m_out << wxS("\n");
    }

    m_run.m_RunElementOpen = false;
    m_OpenListItems = 0;
    m_Lists = RichTextHtml::ListStack();
    m_ParagraphOpenings.clear();
    bool lineHeightOpen = false;

    for (wxRichTextObjectList::compatibility_iterator node = children.GetFirst(); node; node = node->GetNext())
    {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        wxRichTextAttr style = paragraph->GetCombinedAttributes();
        if (m_DefragmentRuns)
        {
            bool found = false;
            const wxRichTextAttr runStyle = FirstRunStyle(paragraph, found);
            if (found)
                style = runStyle;
        }

        const double own = BasePixelHeight(buffer, style);
        m_LineHeight = static_cast<int>(std::trunc(own));
        const wxRichTextLine* first = FirstLine(paragraph);
        if (first && first->GetSize().y != 0)
            m_LineHeight = first->GetSize().y;
        if (style.HasLineSpacing())
            m_LineHeight += static_cast<int>(std::trunc(base * (style.GetLineSpacing() / 10.0 - 1)));
        else
            m_LineHeight = static_cast<int>(Round(base));
        m_IndentPixels = RichTextHtml::TenthsToPixels(style.GetLeftIndent() + style.GetLeftSubIndent());

        if (m_LineHeight != m_DeclaredLineHeight || m_IndentPixels != m_DeclaredIndent)
        {
            // Lists never reach across a line-height division, so that every
            // element closes inside the one that holds it.
            if (lineHeightOpen)
            {
                CloseLists(-1);
                m_out << wxS("</div>");
            }
            const wxString padding = (m_IndentPixels != 0 && !style.HasBulletStyle())
                                         ? wxS("padding-left:") + IntToString(m_IndentPixels) + wxS("px;")
                                         : wxString();
            m_out << wxS("<div style=\"line-height:") << m_LineHeight << wxS("px;") << padding << wxS("\">");
            m_DeclaredLineHeight = m_LineHeight;
            m_DeclaredIndent = m_IndentPixels;
            lineHeightOpen = true;
        }

        BeginParagraph(paragraph, style);
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            auto* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
            if (run)
                WriteRun(run, paragraph->GetCombinedAttributes(run->GetAttributes()));
        }
        EndParagraph(style);
    }

    CloseLists(-1);
    if (lineHeightOpen)
        m_out << wxS("</div>\n");
    if (documentDivision)
        m_out << wxS("</div>\n");
    RichTextHtml::WriteUtf8(stream, m_out);
    m_out.clear();
    return true;
}

void wxRichTextHTMLExHandler2018::WriteRun(wxRichTextPlainText* run, const wxRichTextAttr& runStyle)
{
    const wxString& text = run->GetText();
    if (text.empty() || text == wxS(" "))
    {
        m_out << wxS("&nbsp;");
        return;
    }
    const RichTextRunOptions options{m_Document, m_OmitFontDeclarations, false};
    m_run.BeginRun(m_out, options, m_defaultRunStyle, runStyle, RichTextLinkFields::Of(*run), nullptr);
    wxString html = RichTextHtml::RunTextToHtml(text, runStyle);
    if (html == wxS(" "))
        html = wxS("&nbsp;");
    m_out << html;
    m_run.EndRun(m_out);
}

bool wxRichTextHTMLExHandler2018::WriteStyleDivision(const wxRichTextLine* line, const wxRichTextAttr& style)
{
    if (!(style.GetFlags() & wxTEXT_ATTR_FONT))
        return false;
    const bool colour = style.HasTextColour() && style.GetTextColour().IsOk();
    const bool background = style.HasBackgroundColour() && style.GetBackgroundColour().IsOk();
    if (!m_OmitFontDeclarations)
    {
        m_out << wxS("<div style=\"font-family:") << QuoteIfNeeded(style.GetFontFaceName(), true) << wxS(";font-size:")
              << PointsToPixelString(style.GetFontSize()) << wxS("px;");
        if (m_OutputMode == 2 && line && line->GetSize().y != 0 && m_IncludeLineHeight)
        {
            m_out << wxS("line-height:") << m_LineHeight << wxS("px;");
            m_DeclaredLineHeight = m_LineHeight;
        }
    }
    else
    {
        if (m_OutputMode != 2 && !colour && !background)
            return false;
        m_out << wxS("<div style=\"");
        if (m_OutputMode == 2 && line && m_IncludeLineHeight)
        {
            if (line->GetSize().y != 0)
                m_out << wxS("line-height:") << m_LineHeight << wxS("px;");
            m_DeclaredLineHeight = m_LineHeight;
        }
    }
    m_out << RichTextHtml::DivisionColours(style) << wxS("\">");
    return true;
}

void wxRichTextHTMLExHandler2018::BeginParagraph(wxRichTextParagraph* paragraph, const wxRichTextAttr& style)
{
    const int indent = style.HasLeftIndent() ? style.GetLeftIndent() : 0;
    if (indent != 0 && style.HasBulletStyle())
    {
        CloseLists(indent);
        if (m_Lists.indents.empty() || m_Lists.indents.back() < indent)
        {
            m_Lists.indents.push_back(indent);
            m_out << wxS("\n");
            wxString tag;
            m_Lists.kinds.push_back(BeginList(paragraph, style, tag));
            const int above = std::accumulate(m_Lists.tops.begin(), m_Lists.tops.end(), 0);
            m_Lists.tops.push_back(paragraph->GetPosition().y - above);
            m_out << tag;
        }
        m_out << wxS("   <li>");
        ++m_OpenListItems;
        m_ParagraphOpenings.push_back(3);
        return;
    }

    CloseLists(-1);
    const wxString name = RichTextHtml::GetAlignmentName(style);
    if (style.GetAlignment() == wxTEXT_ALIGNMENT_JUSTIFIED)
    {
        if (m_DefaultAlignment != 4)
        {
            m_out << wxS("<div style=\"text-align:") << name << wxS(";\">");
            m_ParagraphOpenings.push_back(1);
        }
        else
        {
            m_ParagraphOpenings.push_back(0);
        }
    }
    else if (style.GetAlignment() != m_DefaultAlignment)
    {
        m_out << wxS("<div style=\"text-align:") << name << wxS("\">");
        m_ParagraphOpenings.push_back(1);
    }
    else
    {
        m_ParagraphOpenings.push_back(0);
    }
}

void wxRichTextHTMLExHandler2018::EndParagraph(const wxRichTextAttr& style)
{
    int opening = 0;
    if (!m_ParagraphOpenings.empty())
    {
        opening = m_ParagraphOpenings.back();
        m_ParagraphOpenings.pop_back();
    }
    if (!style.HasBulletStyle())
    {
        m_out << (opening == 1 ? wxS("</div>\n") : wxS("<br>\n"));
    }
    else if (m_OpenListItems > 0)
    {
        m_out << wxS("</li>\n");
        --m_OpenListItems;
    }
    else if (opening == 1)
    {
        m_out << wxS("</div>\n");
    }
}

void wxRichTextHTMLExHandler2018::CloseLists(int indent)
{
    m_Lists.CloseDeeperThan(indent, m_out);
}

int wxRichTextHTMLExHandler2018::BeginList(wxRichTextParagraph*, const wxRichTextAttr& style, wxString& tag)
{
    const int margin = RichTextHtml::TenthsToPixels(style.GetLeftIndent());
    const int bullets = style.GetBulletStyle();
    const wxChar* type = RichTextHtml::OrderedListType(bullets);
    if (type)
    {
        tag = wxS("<ol style=\"margin-left:") + IntToString(margin) + wxS("px;\" type=\"") + type + wxS("\">\n");
        return 0;
    }
    tag = wxS("<ul style=\"margin: 0 0 0 ") + IntToString(margin) + wxS("px;padding:0;\">\n");
    return 1;
}
