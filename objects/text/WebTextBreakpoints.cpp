// A text object at the page's breakpoints: the per-breakpoint fonts of a
// text with Responsive Fonts, its breakpoint and media CSS, and its size as
// a flex item.
#include "core/CssWriters.h"
#include "core/TextHelpers.h"
#include "core/records/BreakPoint.h"
#include "objects/properties/PropertyServices.h"
#include "objects/text/RichTextRuns.h"
#include "objects/text/WebText.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace
{
wxString FontKey(int width, int orientation)
{
    wxString key;
    key << width;
    if (orientation != 0)
        key << wxS(",") << orientation;
    return key;
}
} // namespace

bool CWebText::LookupBreakpointFont(int width, int orientation, wxString& face, wxString& size)
{
    const auto found = m_BreakpointFonts.find(FontKey(width, orientation));
    if (found == m_BreakpointFonts.end())
        return false;
    face = GetToken(found->second, 0, wxS('|'));
    size = GetToken(found->second, 1, wxS('|'));
    return true;
}

void CWebText::SetBreakpointFontName(int width, int orientation, const wxString& face)
{
    if (!m_ResponsiveFonts)
        return;
    if (width == -1)
    {
        m_ResponsiveFontName = face;
        return;
    }
    wxString storedFace = m_ResponsiveFontName;
    wxString size = IntToString(m_ResponsiveFontSize);
    LookupBreakpointFont(width, orientation, storedFace, size);
    m_BreakpointFonts[FontKey(width, orientation)] = face + wxS("|") + size;
}

void CWebText::SetBreakpointFontSize(int width, int orientation, int size)
{
    if (!m_ResponsiveFonts)
        return;
    if (width == -1)
    {
        m_ResponsiveFontSize = size;
        return;
    }
    wxString face = m_ResponsiveFontName;
    wxString storedSize = IntToString(m_ResponsiveFontSize);
    LookupBreakpointFont(width, orientation, face, storedSize);
    m_BreakpointFonts[FontKey(width, orientation)] = face + wxS("|") + IntToString(size);
}

void CWebText::ApplyFont(const wxString& face, int size)
{
    const wxRichTextAttr& basic = m_Buffer.GetBasicStyle();
    RichTextRuns::ForEachChild(m_Buffer,
                               [&](wxRichTextParagraph& paragraph, wxRichTextObject& child)
                               {
                                   wxRichTextAttr& own = child.GetAttributes();
                                   wxRichTextAttr effective = basic;
                                   effective.Apply(paragraph.GetAttributes());
                                   effective.Apply(own);
                                   if (!effective.GetCharacterStyleName().empty() ||
                                       effective.GetFontFaceName().empty() || effective.GetFontSize() <= 0)
                                       return;
                                   own.SetFontFaceName(face);
                                   own.SetFontPointSize(size);
                               });
    wxRichTextAttr changed = basic;
    changed.SetFontFaceName(face);
    changed.SetFontPointSize(size);
    m_Buffer.SetBasicStyle(changed);
    m_Buffer.Invalidate(wxRICHTEXT_ALL);
}

void CWebText::SetBreakpoint(int width, int orientation)
{
    if (!m_ResponsiveFonts)
    {
        m_Buffer.Invalidate(wxRICHTEXT_ALL);
        return;
    }
    wxString face = m_ResponsiveFontName;
    wxString size = IntToString(m_ResponsiveFontSize);
    if (width != -1)
        LookupBreakpointFont(width, orientation, face, size);
    ApplyFont(face, wxAtoi(size));
}

wxString CWebText::GetBreakpointCSS(int, int, CBreakPoint* breakpoint, CBreakPoint*, const wxString&)
{
    if (!breakpoint)
        return wxString();
    const CTessaraStyle style = GetBreakpointStyle(*breakpoint);
    const bool tableCell = wxString(GetClassInfo()->GetClassName()) == wxS("CWebTableCell");
    const wxString spacing =
        WriteCssMargin(style.MarginTop, style.MarginRight, style.MarginBottom, style.MarginLeft) +
        WriteCssPadding(style.PaddingTop, style.PaddingRight, style.PaddingBottom, style.PaddingLeft);

    wxString css;
    if (m_ResponsiveFonts)
    {
        wxString face = m_ResponsiveFontName;
        wxString size = IntToString(m_ResponsiveFontSize);
        LookupBreakpointFont(breakpoint->m_deviceWidth, breakpoint->m_orientation, face, size);
        css << wxS("#ts_") << m_name << wxS("\r\n{\r\n");
        if (m_class.empty())
            css << wxS("   font-family: ") << QuoteIfNeeded(face) << wxS(";\r\n") << WriteCssFontWeight(false)
                << wxS("   font-size: ") << PointsToPixelString(wxAtoi(size)) << wxS("px;\r\n");
        if (!tableCell)
            css << spacing;
        if (m_Compatibility == 2 || m_ResponsiveText)
        {
            const int lineHeight = GetLineHeight(face, wxAtoi(size));
            if (lineHeight != 0)
                css << wxS("   line-height: ") << lineHeight << wxS("px;\r\n");
        }
        css << wxS("}\r\n");
        return css;
    }
    if (m_class.empty() || !HasClassStyle())
        css << wxS("#ts_") << m_name << wxS("\r\n{\r\n") << spacing << wxS("}\r\n");
    return css;
}

wxString CWebText::GetMediaCSS()
{
    wxString css = CTessaraObject::GetMediaCSS();
    if (!m_ResponsiveText && !m_ResponsiveFonts)
        return css;
    const CBreakPointEasy& overrides = m_breakpointEasy;
    if (overrides.m_breakpoint.empty() || (overrides.m_fontSize == -1 && overrides.m_alignment == 0))
        return css;
    const wxString id = (IsAnchorTarget(m_name) ? wxS("ts_") : wxS("")) + m_name;
    css << wxS("@media all and (max-width:") << overrides.m_breakpoint << wxS("px) \r\n{\r\n");
    if (overrides.m_fontSize != -1)
        css << wxS("#") << id << wxS("\r\n{\r\n   line-height: 1.15;\r\n}\r\n");
    if (overrides.m_alignment != 0)
    {
        const wxChar* alignment = overrides.m_alignment == 4   ? wxS("justify")
                                  : overrides.m_alignment == 3 ? wxS("right")
                                  : overrides.m_alignment == 2 ? wxS("center")
                                                               : wxS("left");
        css << wxS("#") << id << wxS(" div {\r\n   text-align: ") << alignment << wxS(" !important;\r\n}\r\n");
    }
    css << wxS("}\r\n");
    return css;
}

wxSize CWebText::GetFlexItemSize(int width, int height, int, int widthMode, int heightMode)
{
    const CTessaraStyle& s = m_style;
    const int horizontal = std::max(s.PaddingLeft, 0) + std::max(s.PaddingRight, 0);
    const int vertical = std::max(s.PaddingTop, 0) + std::max(s.PaddingBottom, 0);
    int w = 0;
    int h = 0;
    if (widthMode == 1 && heightMode == 1)
    {
        w = width;
        h = height;
    }
    else if (width - horizontal >= 1 && height - vertical >= 1)
    {
        int content = height - vertical;
        if (wxWindow* frame = CPropertyServices::Get().GetMainFrame())
        {
            wxClientDC dc(frame);
            wxRichTextDrawingContext context(&m_Buffer);
            const wxRect area(0, 0, width - horizontal, 9999);
            m_Buffer.Invalidate(wxRICHTEXT_ALL);
            if (m_Buffer.Layout(dc, context, area, area, wxRICHTEXT_FIXED_WIDTH))
                content = m_Buffer.GetCachedSize().y;
        }
        w = width;
        h = (heightMode == 0 || heightMode == 2) ? vertical + content : height;
    }
    return wxSize(ClampFlexItemSize(0, w), ClampFlexItemSize(2, h));
}
