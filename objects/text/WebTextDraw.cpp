// The text on the design canvas: its box, border and background, and the rich
// text laid out at the size a browser shows it.
#include "core/records/Border.h"
#include "document/TessaraPage.h"
#include "document/TessaraViewBase.h"
#include "objects/text/RichTextRuns.h"
#include "objects/text/WebText.h"

#include <wx/dc.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/window.h>

#include <cmath>
#include <memory>

namespace
{
// Gives every run without a named character style the point size.
void SetUnstyledRunsPointSize(wxRichTextBuffer& buffer, int pointSize)
{
    RichTextRuns::ForEachChild(buffer,
                               [pointSize](wxRichTextParagraph& paragraph, wxRichTextObject& run)
                               {
                                   const wxRichTextAttr combined = paragraph.GetCombinedAttributes(run.GetAttributes());
                                   if (combined.HasCharacterStyleName() || !combined.GetFont().IsOk())
                                       return;
                                   run.GetAttributes().SetFontPointSize(pointSize);
                               });
    buffer.Invalidate(wxRICHTEXT_ALL);
}

void MoveParagraphs(wxRichTextBuffer& buffer, const wxPoint& offset)
{
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextObject* paragraph = node->GetData();
        paragraph->Move(paragraph->GetPosition() + offset);
    }
}
} // namespace

double CWebText::GetScreenFontScale(int dpi, double contentScale)
{
    if (dpi == 0)
        return 1.0;
    return std::round(96.0 / dpi * 100.0) / 100.0 * contentScale;
}

double CWebText::GetViewContentScale()
{
    wxWindow* window = m_view ? m_view->GetFrame() : nullptr;
    return window ? window->GetContentScaleFactor() : 1.0;
}

void CWebText::Draw(wxDC& dc)
{
    ClassStyleOutputs outputs;
    outputs.backgroundMode = &m_style.BackgroundMode[0];
    outputs.backgroundColor = &m_style.BackgroundColor[0];
    outputs.gradientColor = &m_style.GradientColor[0];
    outputs.gradientStyle = &m_style.GradientStyle[0];
    outputs.borderColor = &m_style.BorderColor[0];
    outputs.borderWidth = &m_borderWidth;
    outputs.borderRadius = &m_borderRadius;
    outputs.textColor = &m_style.TextColor[0];
    outputs.fontName = &m_style.FontName;
    outputs.fontSize = &m_style.FontSize;
    outputs.bold = &m_bold;
    GetClassStyleValues(m_class, outputs, 1, m_useTheme);

    m_ScreenDpi = dc.GetPPI().y;
    const double savedScale = m_Buffer.GetFontScale();
    if (!m_RenderingImage)
        m_Buffer.SetFontScale(GetScreenFontScale(m_ScreenDpi, m_view ? GetViewContentScale() : 1.0));

    // The look at the page's active breakpoint is painted from a copy that
    // is put back afterwards: neither the text nor the stored alignment of
    // the default layout may change by being drawn.
    std::unique_ptr<wxRichTextBuffer> kept;
    const int savedTextAlign = m_textAlign;
    CTessaraPage* page = GetPage();
    if ((m_ResponsiveText || m_ResponsiveFonts) && SupportsBreakpoints() && !m_breakpointEasy.m_breakpoint.empty() &&
        page && page->GetLayoutWidth() <= wxAtoi(m_breakpointEasy.m_breakpoint) &&
        (m_breakpointEasy.m_fontSize != -1 || m_breakpointEasy.m_alignment != 0))
    {
        kept = std::make_unique<wxRichTextBuffer>();
        kept->Copy(m_Buffer);
        if (m_breakpointEasy.m_fontSize != -1)
            SetUnstyledRunsPointSize(m_Buffer, m_breakpointEasy.m_fontSize);
        if (m_breakpointEasy.m_alignment != 0)
            SetTextAlign(m_breakpointEasy.m_alignment - 1);
    }

    wxRect savedClip;
    const bool hadClip = dc.GetClippingBox(savedClip);
    dc.SetClippingRegion(m_rect);

    wxRect box = m_rect;
    box.x += GetMarginLeft();
    box.y += GetMarginTop();
    box.width -= GetMarginLeft() + GetMarginRight();
    box.height -= GetMarginTop() + GetMarginBottom();
    DrawShadowAt(dc, box, false, 0);

    const int borderStyle = GetBorderStyle(1);
    const int borderWidth = GetBorderWidth(1);
    if (!m_useTheme && m_borderRadius == 0 && borderStyle != 0 && borderWidth > 0)
    {
        CBorder border;
        border.SetWidth(borderWidth);
        border.SetColor(GetEffectiveBorderColour(1));
        border.SetRadius(GetEffectiveBorderRadius(1));
        border.SetStyle(borderStyle);
        border.Draw(dc, box);
        box.x += borderWidth;
        box.y += borderWidth;
        box.width -= 2 * borderWidth + 1;
        box.height -= 2 * borderWidth + 1;
    }

    if (m_editMode)
    {
        if (!m_useTheme)
        {
            const wxColour fill =
                m_style.BackgroundMode[0] == 2 ? GetParentBackground() : GetEffectiveBackgroundColour(1);
            dc.SetBrush(wxBrush(fill.IsOk() ? fill : *wxWHITE));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(box);
        }
    }
    else
    {
        if (!m_useTheme)
        {
            const int mode = m_style.BackgroundMode[0];
            if (m_borderRadius != 0 || mode == 0 || (mode >= 3 && mode <= 6))
                DrawBackground(dc, box);
            else if (mode == 1 && !m_style.BackgroundImage[0].empty())
                DrawBackgroundImage(dc, box, m_style.BackgroundImage[0]);
        }

        if (m_needsRebuild)
        {
            m_needsRebuild = false;
            try
            {
                SetRect(m_rect, m_view);
            }
            catch (...)
            {
            }
        }

        const int padLeft = GetPaddingLeft();
        const int padTop = GetPaddingTop();
        const int padRight = GetPaddingRight();
        const int padBottom = GetPaddingBottom();
        if (box.width >= padLeft + padRight && box.height >= padTop + padBottom)
        {
            box.x += padLeft;
            box.y += padTop;
            box.width -= padLeft + padRight;
            box.height -= padTop + padBottom;
        }

        const int header = GetHeaderHeight();
        box.y += header;
        box.height -= header;

        if (!m_HeightMeasured)
        {
            m_HeightMeasured = true;
            GetTextHeight(dc, box.width);
        }

        if (m_ContentHeight != 0 && m_ContentHeight < box.height)
        {
            const int space = box.height - m_ContentHeight;
            if (m_verticalAlign == 2)
                box.y += space;
            else if (m_verticalAlign == 1)
                box.y += space / 2;
        }

        wxRichTextDrawingContext context(&m_Buffer);
        if (m_Buffer.GetInvalidRange() != wxRICHTEXT_NONE)
        {
            const wxRect area(0, 0, box.width, box.height);
            m_Buffer.Layout(dc, context, area, area, wxRICHTEXT_LAYOUT_SPECIFIED_RECT);
        }
        MoveParagraphs(m_Buffer, box.GetTopLeft());
        m_Buffer.Draw(dc, context, m_Buffer.GetOwnRange(), wxRichTextSelection(), box, 0, 0);
        MoveParagraphs(m_Buffer, -box.GetTopLeft());
    }

    if (kept)
    {
        m_Buffer.Copy(*kept);
        m_Buffer.Invalidate(wxRICHTEXT_ALL);
        m_textAlign = savedTextAlign;
    }
    m_Buffer.SetFontScale(savedScale);
    dc.DestroyClippingRegion();
    if (hadClip)
        dc.SetClippingRegion(savedClip);
}
