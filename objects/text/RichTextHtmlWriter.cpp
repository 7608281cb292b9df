// The rich-text HTML writer: one division per paragraph, or one positioned
// division per laid-out line.
#include "objects/text/RichTextHtmlWriter.h"

#include "core/CssWriters.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"

#include <wx/dcscreen.h>
#include <wx/hashmap.h>

#include <cmath>
#include <numeric>

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextHTMLExHandler, wxRichTextFileHandler);

namespace
{
bool IsWhiteOnly(const wxString& text)
{
    for (const wxUniChar c : text)
    {
        const unsigned long code = c.GetValue();
        if (code != 9 && code != 10 && code != 11 && code != 13 && code != 32)
            return false;
    }
    return true;
}

bool Overlaps(const wxRichTextRange& a, const wxRichTextRange& b)
{
    return !(a.GetEnd() < b.GetStart() || a.GetStart() > b.GetEnd());
}
} // namespace

wxRichTextHTMLExHandler::wxRichTextHTMLExHandler(const wxString& name, const wxString& extension, int type)
    : wxRichTextFileHandler(name, extension, type)
{
}

bool wxRichTextHTMLExHandler::CanHandle(const wxString& fileName) const
{
    return RichTextHtml::IsHtmlFileName(fileName);
}

bool wxRichTextHTMLExHandler::DoLoadFile(wxRichTextBuffer*, wxInputStream&)
{
    return false;
}

bool wxRichTextHTMLExHandler::RemoveTemporaryImages()
{
    return RichTextHtml::RemoveTemporaryImages(m_ImageLocations, GetFlags());
}

bool wxRichTextHTMLExHandler::DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream)
{
    m_ImageLocations.Clear();
    m_out.clear();
    m_out.reserve(4096);
    if (!buffer)
        return true;

    const wxRichTextAttr documentStyle = buffer->GetBasicStyle();
    m_defaultStyle = documentStyle;

    const wxRichTextLine* firstLine = nullptr;
    if (m_OutputMode == 2)
    {
        for (wxRichTextObjectList::compatibility_iterator node = buffer->GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            if (!paragraph)
                continue;
            const wxRichTextAttr style = paragraph->GetCombinedAttributes();
            if (style.HasLineSpacing())
                m_LineSpacing = style.GetLineSpacing() / 10.0;
            if (!paragraph->GetLines().empty())
            {
                firstLine = paragraph->GetLines()[0];
                break;
            }
        }
    }

    const bool documentDivision = WriteStyleDivision(firstLine, documentStyle);
    m_LineSpacing = 1.0;
    m_out << wxS("\n");

    m_run.m_RunElementOpen = false;
    m_InIndentTable = false;
    m_OpenListItems = 0;
    m_Lists = RichTextHtml::ListStack();

    if (m_OutputMode == 0 || m_OutputMode == 2)
    {
        for (wxRichTextObjectList::compatibility_iterator node = buffer->GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            if (!paragraph)
                continue;
            wxRichTextAttr style = paragraph->GetCombinedAttributes();
            if (m_DefragmentRuns)
            {
                for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
                     child = child->GetNext())
                {
                    auto* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
                    if (run && !run->IsEmpty())
                    {
                        style = paragraph->GetCombinedAttributes(run->GetAttributes());
                        break;
                    }
                }
            }
            const double spacing = m_LineSpacing;
            if (style.HasLineSpacing())
                m_LineSpacing = style.GetLineSpacing() / 10.0;
            BeginParagraph(paragraph, style);

            bool hadRun = false;
            for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
                 child = child->GetNext())
            {
                auto* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
                if (!run)
                    continue;
                hadRun = true;
                const wxRichTextAttr runStyle = paragraph->GetCombinedAttributes(run->GetAttributes());
                const wxRichTextLine* line = nullptr;
                if (m_OutputMode == 2 && run->GetRange().GetLength() > 0)
                {
                    for (const wxRichTextLine* candidate : paragraph->GetLines())
                    {
                        if (Overlaps(candidate->GetAbsoluteRange(), run->GetRange()))
                        {
                            line = candidate;
                            break;
                        }
                    }
                }
                WriteRun(run, runStyle, line, nullptr);
            }
            if (!hadRun)
                m_out << wxS("<br>");
            EndParagraph(style);
            m_LineSpacing = spacing;
        }
    }
    else if (m_OutputMode == 1)
    {
        for (wxRichTextObjectList::compatibility_iterator node = buffer->GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            if (!paragraph)
                continue;
            for (const wxRichTextLine* line : paragraph->GetLines())
            {
                const wxRichTextAttr style = paragraph->GetCombinedAttributes();
                const double spacing = m_LineSpacing;
                if (style.HasLineSpacing())
                    m_LineSpacing = style.GetLineSpacing() / 10.0;
                BeginLine(paragraph, line, style);

                bool content = false;
                const wxRichTextRange lineRange = line->GetAbsoluteRange();
                for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
                     child = child->GetNext())
                {
                    wxRichTextObject* object = child->GetData();
                    const wxRichTextRange range = object->GetRange();
                    if (range.GetLength() <= 0 || !Overlaps(range, lineRange))
                        continue;
                    wxRichTextRange limited = range;
                    limited.LimitTo(lineRange);
                    if (auto* run = wxDynamicCast(object, wxRichTextPlainText))
                    {
                        WriteRun(run, paragraph->GetCombinedAttributes(run->GetAttributes()), line, &limited);
                        content = true;
                    }
                    else if (auto* image = wxDynamicCast(object, wxRichTextImage))
                    {
                        if (!image->IsEmpty() || image->GetImageBlock().IsOk())
                            content = true;
                    }
                }
                if (!content)
                    m_out << wxS("<br>");
                EndLine(style);
                m_LineSpacing = spacing;
            }
        }
    }

    CloseLists(-1);
    if (documentDivision)
        m_out << wxS("</div>\n");
    RichTextHtml::WriteUtf8(stream, m_out);
    m_out.clear();
    return true;
}

void wxRichTextHTMLExHandler::WriteRun(wxRichTextPlainText* run, const wxRichTextAttr& runStyle,
                                       const wxRichTextLine* line, const wxRichTextRange* range)
{
    const wxString& whole = run->GetText();
    if (whole.empty())
    {
        m_out << wxS("&nbsp;");
        return;
    }
    if (IsWhiteOnly(whole))
    {
        for (const wxUniChar c : whole)
            if (c == wxS(' '))
                m_out << wxS("&nbsp;");
        return;
    }
    const RichTextRunOptions options{m_Document, m_OmitFontDeclarations, true};
    std::function<int()> lineHeight;
    if (m_OutputMode == 2 && line && m_IncludeLineHeight)
        lineHeight = [this, &runStyle, line]() { return ComputeLineHeight(runStyle, line); };
    m_run.BeginRun(m_out, options, m_defaultStyle, runStyle, RichTextLinkFields::Of(*run), lineHeight);
    const wxString text = (m_OutputMode == 1 && range) ? run->GetTextForRange(*range) : whole;
    m_out << RichTextHtml::RunTextToHtml(text, runStyle);
    m_run.EndRun(m_out);
}

bool wxRichTextHTMLExHandler::WriteStyleDivision(const wxRichTextLine* line, const wxRichTextAttr& style)
{
    if (!(style.GetFlags() & wxTEXT_ATTR_FONT))
        return false;
    const bool colour = style.HasTextColour() && style.GetTextColour().IsOk();
    const bool background = style.HasBackgroundColour() && style.GetBackgroundColour().IsOk();
    if (!m_OmitFontDeclarations)
    {
        m_out << wxS("<div style=\"font-family:") << QuoteIfNeeded(style.GetFontFaceName(), true) << wxS(";font-size:")
              << PointsToPixelString(style.GetFontSize()) << wxS("px;");
        if (m_OutputMode == 2 && line && m_IncludeLineHeight)
        {
            const int height = ComputeLineHeight(style, line);
            if (height != 0)
                m_out << wxS("line-height:") << height << wxS("px;");
        }
    }
    else
    {
        if (m_OutputMode != 2 && !colour && !background)
            return false;
        m_out << wxS("<div style=\"");
    }
    m_out << RichTextHtml::DivisionColours(style) << wxS("\">");
    return true;
}

int wxRichTextHTMLExHandler::ComputeLineHeight(const wxRichTextAttr& style, const wxRichTextLine* line)
{
    const double points = wxAtof(PointsToPixelString(style.GetFontSize()));
    int result = static_cast<int>(Round(points));
    wxRichTextParagraph* paragraph = line ? const_cast<wxRichTextLine*>(line)->GetParent() : nullptr;
    wxRichTextBuffer* buffer = paragraph ? paragraph->GetBuffer() : nullptr;
    if (!buffer)
        return result;
    // Measuring a font is slow and its metrics never change while the
    // program runs (the writers run on the main thread only).
    static wxStringToNumHashMap heights;
    wxString key;
    key << style.GetFontFaceName() << wxS('|') << style.GetFontSize() << wxS('|') << style.GetFontWeight() << wxS('|')
        << style.GetFontStyle() << wxS('|') << style.GetFontFamily();
    double height = 0;
    const auto known = heights.find(key);
    if (known != heights.end())
    {
        // A font the toolkit could not give is remembered as 0.
        if (known->second == 0)
            return result;
        height = static_cast<double>(known->second);
    }
    else
    {
        const wxFont font = buffer->GetFontTable().FindFont(style);
        if (!font.IsOk())
        {
            heights[key] = 0;
            return result;
        }
        height = font.GetPixelSize().y;
        static int ppi = -1;
        if (ppi < 0)
        {
            wxScreenDC dc;
            ppi = dc.GetPPI().x;
        }
        if (ppi != 0)
        {
            const double factor = std::lround(96.0 / ppi * 100) / 100.0;
            height = static_cast<double>(Round(height * factor));
        }
        heights[key] = static_cast<unsigned long>(height);
    }
    if (m_LineSpacing == 1.0)
        return static_cast<int>(height);
    return static_cast<int>(height + std::trunc(height * (m_LineSpacing - 1)));
}

void wxRichTextHTMLExHandler::BeginParagraph(wxRichTextParagraph* paragraph, const wxRichTextAttr& style)
{
    OpenParagraph(paragraph, nullptr, style, false);
}

void wxRichTextHTMLExHandler::BeginLine(wxRichTextParagraph* paragraph, const wxRichTextLine* line,
                                        const wxRichTextAttr& style)
{
    OpenParagraph(paragraph, line, style, true);
}

void wxRichTextHTMLExHandler::OpenParagraph(wxRichTextParagraph* paragraph, const wxRichTextLine* line,
                                            const wxRichTextAttr& style, bool positioned)
{
    const int indent = style.HasLeftIndent() ? style.GetLeftIndent() : 0;
    if (indent != 0 && style.HasBulletStyle())
    {
        CloseLists(indent);
        if (m_Lists.indents.empty() || m_Lists.indents.back() < indent)
        {
            m_Lists.indents.push_back(indent);
            wxString tag;
            const int kind = BeginList(paragraph, style, tag);
            m_Lists.kinds.push_back(kind);
            const int above = std::accumulate(m_Lists.tops.begin(), m_Lists.tops.end(), 0);
            m_Lists.tops.push_back(paragraph->GetPosition().y - above);
            m_out << tag;
        }
        m_out << wxS("   <li>");
        ++m_OpenListItems;
        return;
    }

    CloseLists(-1);
    const wxString name = RichTextHtml::GetAlignmentName(style);
    const bool justify = style.GetAlignment() == wxTEXT_ALIGNMENT_JUSTIFIED;
    if (!positioned)
    {
        if (justify)
            m_out << wxS("<div style=\"")
                  << (m_DefaultAlignment != 4 ? wxS("text-align:") + name + wxS(";") : wxString()) << wxS("\">");
        else if (style.GetAlignment() != m_DefaultAlignment)
            m_out << wxS("<div style=\"text-align:") << name << wxS("\">");
        else
            m_out << wxS("<div>");
    }
    else
    {
        const int top = m_Padding[1] + paragraph->GetPosition().y + (line ? line->GetPosition().y : 0);
        const int height = line ? line->GetSize().y : 0;
        if (justify)
            m_out << wxS("<div class=\"optimize\" style=\"")
                  << (m_DefaultAlignment != 4 ? wxS("text-align:") + name + wxS(";") : wxString()) << wxS("top:") << top
                  << wxS("px;height:") << height << wxS("px;\">");
        else
            m_out << wxS("<div class=\"optimize\" style=\"top:") << top << wxS("px;height:") << height << wxS("px;")
                  << (style.GetAlignment() != m_DefaultAlignment ? wxS("text-align:") + name : wxString())
                  << wxS("\">");
    }

    if (indent != 0)
    {
        const int width = RichTextHtml::TenthsToPixels(style.GetLeftIndent() + style.GetLeftSubIndent());
        m_out << wxS("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td width=\"") << width
              << wxS("px\"></td><td>");
        const wxRichTextLine* styleLine = line;
        if (!positioned && !paragraph->GetLines().empty())
            styleLine = paragraph->GetLines()[0];
        m_tableDivisionOpen = WriteStyleDivision(styleLine, style);
        if (style.GetLeftSubIndent() < 0)
        {
            const int count = static_cast<int>(std::ceil(-style.GetLeftSubIndent() / 20.0));
            for (int i = 0; i < count; ++i)
                m_out << wxS("&nbsp;");
        }
        m_InIndentTable = true;
    }
}

void wxRichTextHTMLExHandler::EndParagraph(const wxRichTextAttr& style)
{
    if (m_InIndentTable)
    {
        if (m_tableDivisionOpen)
            m_out << wxS("</div>");
        m_out << wxS("</td></tr></table></div>\n");
        m_InIndentTable = false;
        m_tableDivisionOpen = false;
    }
    else if (!style.HasBulletStyle())
    {
        m_out << wxS("</div>\n");
    }
    else if (m_OpenListItems > 0)
    {
        m_out << wxS("</li>\n");
        --m_OpenListItems;
    }
    else
    {
        m_out << wxS("</div>\n");
    }
}

void wxRichTextHTMLExHandler::CloseLists(int indent)
{
    m_Lists.CloseDeeperThan(indent, m_out);
}

int wxRichTextHTMLExHandler::BeginList(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, wxString& tag)
{
    const int margin = RichTextHtml::TenthsToPixels(style.GetLeftIndent());
    const int above = std::accumulate(m_Lists.tops.begin(), m_Lists.tops.end(), 0);
    wxString position;
    if (m_OutputMode == 1)
        position << wxS("position:absolute;left:0px;top:") << IntToString(paragraph->GetPosition().y - above)
                 << wxS("px;height:") << IntToString(paragraph->GetCachedSize().y) << wxS("px;");
    const int bullets = style.GetBulletStyle();
    const wxChar* type = RichTextHtml::OrderedListType(bullets);
    if (type)
    {
        tag = wxS("<ol style=\"margin-left:") + IntToString(margin) + wxS("px;") + position + wxS("\" type=\"") + type +
              wxS("\">\n");
        return 0;
    }
    tag = wxS("<ul style=\"margin-left:") + IntToString(margin) + wxS("px;") + position + wxS("\">\n");
    return 1;
}
