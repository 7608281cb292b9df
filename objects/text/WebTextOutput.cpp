// The text object's HTML and CSS.
#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/EncodingHelpers.h"
#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "core/records/BorderStyle.h"
#include "core/records/Style.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/properties/PropertyServices.h"
#include "objects/text/RichTextHtmlWriter.h"
#include "objects/text/RichTextRuns.h"
#include "objects/text/WebText.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

namespace
{
bool IsToast(CTessaraObject& object)
{
    return wxString(object.GetClassInfo()->GetClassName()) == wxS("CWebToast");
}

wxString AlignmentKeyword(int alignment)
{
    switch (alignment)
    {
    case 2:
        return wxS("center");
    case 3:
        return wxS("right");
    case 4:
        return wxS("justify");
    default:
        return wxS("left");
    }
}

wxString BorderLine(int width, int style, const wxColour& colour)
{
    const wxColour c = colour.IsOk() ? colour : *wxBLACK;
    return FormatBorderCss(wxS("   border: %dpx %s #%02X%02X%02X;\r\n"), width, GetBorderStyleName(style), c.Red(),
                           c.Green(), c.Blue());
}

bool IsLaidOut(wxRichTextBuffer& buffer)
{
    wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst();
    auto* paragraph = node ? wxDynamicCast(node->GetData(), wxRichTextParagraph) : nullptr;
    return paragraph && !paragraph->GetLines().empty();
}

wxString Utf8Of(const wxMemoryOutputStream& stream)
{
    const size_t length = stream.GetLength();
    if (length == 0)
        return wxString();
    wxMemoryBuffer bytes;
    stream.CopyTo(bytes.GetWriteBuf(length), length);
    bytes.UngetWriteBuf(length);
    return wxString::FromUTF8(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
}
} // namespace

wxString RemoveStyleAttribute(const wxString& html, const wxString& start)
{
    if (start.empty() || html.find(start) == wxString::npos)
        return html;
    wxString out;
    out.reserve(html.length());
    size_t from = 0;
    for (;;)
    {
        const size_t found = html.find(start, from);
        if (found == wxString::npos)
            break;
        const size_t quote = html.find(wxS('"'), found + start.length());
        // An attribute without its closing quote is left as it stands.
        if (quote == wxString::npos)
            break;
        out.append(html, from, found - from);
        from = quote + 1;
    }
    out.append(html, from, wxString::npos);
    return out;
}

bool CWebText::HasLineSpacing()
{
    for (wxRichTextObjectList::compatibility_iterator node = m_Buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        const int spacing = paragraph->GetCombinedAttributes().GetLineSpacing();
        if (spacing != 0 && spacing != 10)
            return true;
    }
    return false;
}

wxString CWebText::WriteRichTextHtml(bool forWriteFiles)
{
    const bool inContainer = IsInLayoutContainer() || HasFlexContainer();
    const int alignment = m_textAlign == 0 ? 1 : m_textAlign;
    wxMemoryOutputStream stream;
    if (m_Compatibility == 3)
    {
        wxRichTextHTMLExHandler2018 writer(wxS("HTML"), wxS("html"), wxRICHTEXT_TYPE_HTML);
        writer.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
        writer.m_Document = m_document;
        writer.m_OutputMode = (inContainer || m_ResponsiveFonts) ? 0 : 2;
        writer.m_DefragmentRuns = m_Defragment || m_ResponsiveText;
        writer.m_OmitFontDeclarations = m_ResponsiveFonts;
        writer.m_IncludeLineHeight = !(m_ResponsiveFonts || m_ResponsiveText);
        writer.m_WriteDocumentDivision = !m_ResponsiveText;
        writer.m_Padding[0] = m_style.PaddingLeft;
        writer.m_Padding[1] = m_style.PaddingTop;
        writer.m_Padding[2] = m_style.PaddingRight;
        writer.m_Padding[3] = m_style.PaddingBottom;
        writer.m_DefaultAlignment = alignment;
        writer.SaveFile(&m_Buffer, stream);
        writer.RemoveTemporaryImages();
        return Utf8Of(stream);
    }

    wxRichTextHTMLExHandler writer(wxS("HTML"), wxS("html"), wxRICHTEXT_TYPE_HTML);
    writer.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
    writer.m_Document = m_document;
    if (forWriteFiles)
    {
        writer.m_OutputMode = (m_Compatibility == 2 && inContainer) ? 0 : m_Compatibility;
        writer.m_DefragmentRuns = true;
    }
    else
    {
        int mode = m_ResponsiveFonts ? 2 : m_Compatibility;
        if (HasLineSpacing())
            mode = 2;
        if (mode == 2 && (inContainer || m_ResponsiveFonts))
            mode = 0;
        writer.m_OutputMode = mode;
        writer.m_DefragmentRuns = m_Defragment;
        writer.m_IncludeLineHeight = !(m_ResponsiveFonts && m_Compatibility == 2);
    }
    writer.m_OmitFontDeclarations = m_ResponsiveFonts;
    writer.m_Padding[0] = m_style.PaddingLeft;
    writer.m_Padding[1] = m_style.PaddingTop;
    writer.m_Padding[2] = m_style.PaddingRight;
    writer.m_Padding[3] = m_style.PaddingBottom;
    writer.m_DefaultAlignment = alignment;
    writer.SaveFile(&m_Buffer, stream);
    writer.RemoveTemporaryImages();
    return Utf8Of(stream);
}

void CWebText::LayoutForOutput()
{
    wxRect rect = m_rect;
    const int border = GetBorderWidth(0);
    if (m_borderRadius == 0 && GetBorderStyle(0) != 0 && border > 0)
    {
        rect.x += border;
        rect.y += border;
        rect.width -= 2 * border + 1;
        rect.height -= 2 * border + 1;
    }
    const CTessaraStyle& s = m_style;
    if (rect.width >= s.PaddingLeft + s.PaddingRight && rect.height >= s.PaddingTop + s.PaddingBottom)
    {
        rect.x += s.PaddingLeft;
        rect.y += s.PaddingTop;
        rect.width -= s.PaddingLeft + s.PaddingRight;
        rect.height -= s.PaddingTop + s.PaddingBottom;
    }
    wxWindow* frame = CPropertyServices::Get().GetMainFrame();
    if (!frame)
        return;
    wxClientDC dc(frame);
    wxRichTextDrawingContext context(&m_Buffer);
    const wxRect area(0, 0, std::max(rect.width, 1), std::max(rect.height, 1));
    m_Buffer.Layout(dc, context, area, area, wxRICHTEXT_LAYOUT_SPECIFIED_RECT);
}

void CWebText::UpdateImageFileName()
{
    wxString extension = wxS("png");
    wxString others[2] = {wxS(".gif"), wxS(".jpg")};
    if (m_ImageType == 2)
    {
        extension = wxS("gif");
        others[0] = wxS(".jpg");
        others[1] = wxS(".png");
    }
    else if (m_ImageType == 1)
    {
        extension = wxS("jpg");
        others[0] = wxS(".gif");
        others[1] = wxS(".png");
    }
    if (!m_outputImageName.empty() && !m_outputImageName.Contains(others[0]) && !m_outputImageName.Contains(others[1]))
        return;
    if (m_document)
        m_outputImageName = m_document->MakeUniqueImageName(m_pageItem, extension);
    else
        m_outputImageName = wxS("img0001.") + extension;
}

int CWebText::GetLineHeight(const wxString& face, int pointSize)
{
    wxRichTextBuffer copy;
    {
        wxMemoryOutputStream xml;
        SaveXml(m_Buffer, xml);
        const size_t length = xml.GetLength();
        if (length == 0)
            return 0;
        wxMemoryBuffer bytes;
        xml.CopyTo(bytes.GetWriteBuf(length), length);
        bytes.UngetWriteBuf(length);
        if (!LoadXml(copy, bytes.GetData(), bytes.GetDataLen()))
            return 0;
    }
    RichTextRuns::ForEachChild(copy,
                               [&](wxRichTextParagraph&, wxRichTextObject& child)
                               {
                                   wxRichTextAttr& attributes = child.GetAttributes();
                                   if (!attributes.GetCharacterStyleName().empty())
                                       return;
                                   attributes.SetFontFaceName(face);
                                   attributes.SetFontPointSize(pointSize);
                                   attributes.SetFlags(attributes.GetFlags() & ~wxTEXT_ATTR_FONT_PIXEL_SIZE);
                               });
    copy.Invalidate(wxRICHTEXT_ALL);

    const int width = std::max(m_rect.width, 1);
    const int height = std::max(m_rect.height, 1);
    wxBitmap bitmap(width, height);
    wxMemoryDC dc(bitmap);
    wxRichTextDrawingContext context(&copy);
    const wxRect area(0, 0, width, height);
    copy.Layout(dc, context, area, area, wxRICHTEXT_FIXED_WIDTH);

    for (wxRichTextObjectList::compatibility_iterator node = copy.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph || paragraph->GetLines().empty())
            continue;
        const wxRichTextLine* line = paragraph->GetLines()[0];
        const wxRichTextAttr style = paragraph->GetCombinedAttributes();
        double pixels = style.GetFontSize() * 96.0 / 72.0;
        const wxFont font = copy.GetFontTable().FindFont(style);
        if (font.IsOk())
        {
            wxBitmap small(25, 25);
            wxMemoryDC measure(small);
            measure.SetFont(font);
            pixels = measure.GetCharHeight();
        }
        int result = line->GetSize().y;
        if (style.HasLineSpacing())
            result += static_cast<int>((style.GetLineSpacing() / 10.0 - 1) * pixels);
        dc.SelectObject(wxNullBitmap);
        return result;
    }
    dc.SelectObject(wxNullBitmap);
    return 0;
}

wxString CWebText::GetHTML(bool bare, bool flow)
{
    if (!IsLaidOut(m_Buffer))
        LayoutForOutput();

    wxString html;
    if (m_PublishAsImage)
    {
        int width = m_rect.width;
        int height = m_rect.height;
        if (m_rotation == 0)
        {
            width -= 2 * m_borderWidth;
            height -= 2 * m_borderWidth;
        }
        width -= m_style.MarginLeft + m_style.MarginRight;
        height -= m_style.MarginTop + m_style.MarginBottom;
        if (!bare)
            html << m_htmlBeforeTag;
        UpdateImageFileName();
        const wxString folder = CAppContext::Get().GetPublishFolder(m_outputImageName, this);
        const wxString name =
            m_document ? m_document->ApplyImagePrefix(m_pageItem, this, m_outputImageName) : m_outputImageName;
        html << wxS("<img src=\"");
        if (!folder.empty())
            html << folder << wxS("/");
        html << name << wxS("\" id=\"") << m_name << wxS("\" alt=\"");
        if (m_IncludeTextInAlt)
        {
            wxString alt = m_Buffer.GetText();
            alt.Replace(wxS("\n"), wxS(" "));
            alt.Replace(wxS("\r"), wxString());
            html << HtmlEncode(alt);
        }
        html << wxS("\" ");
        if (!bare)
        {
            html << wxS(" style=\"");
            if (flow)
                html << wxS("display:") << (m_visible ? wxS("inline-block") : wxS("none")) << wxS(";");
            else
                html << wxS("position:absolute;left:$LEFT$px;top:$TOP$px;");
            html << wxS("width:") << width << wxS("px;height:") << height << wxS("px;") << wxS("z-index:$Z_INDEX$;")
                 << m_customStyle << wxS("\"");
            if (!m_htmlInsideTag.empty())
                html << wxS(" ") << m_htmlInsideTag;
        }
        html << wxS(">");
        if (!bare)
            html << m_htmlAfterTag;
        return html;
    }

    wxString text = WriteRichTextHtml(false);
    ResolveLinksInHtml(text, false);
    ResolveLinksInHtml(text, true);
    if (m_ResponsiveText)
    {
        text = RemoveStyleAttribute(text, wxS(" style=\"line-height:"));
        if (!m_class.empty() || m_useTheme)
        {
            text = RemoveStyleAttribute(text, wxS(" style=\"color:"));
            const CStyle* style = FindClassStyle(m_class, 1, false);
            if (style && !style->Element.empty())
            {
                text.Replace(wxS("<div"), wxS("<") + style->Element);
                text.Replace(wxS("</div>"), wxS("</") + style->Element + wxS(">"));
            }
            if (!m_useTheme)
            {
                static const wxChar* const emphasis[] = {wxS("<strong>"), wxS("</strong>"), wxS("<em>"),
                                                         wxS("</em>"),    wxS("<u>"),       wxS("</u>"),
                                                         wxS("<strike>"), wxS("</strike>")};
                for (const wxChar* tag : emphasis)
                    text.Replace(tag, wxString());
            }
        }
    }

    if (!bare)
        html << m_htmlBeforeTag;
    const bool inContainer = IsInLayoutContainer() || HasFlexContainer();
    if (inContainer)
    {
        html << wxS("<div id=\"ts_") << m_name << wxS("\"");
        if (!m_class.empty() || m_useTheme)
            html << wxS(" class=\"") << (m_useTheme ? wxString(wxS("ts-theme-content")) : GetCssClassName())
                 << wxS("\"");
        if (!m_htmlInsideTag.empty())
            html << wxS(" ") << m_htmlInsideTag;
        const wxString events = GetEventAttributes();
        if (!events.empty())
            html << wxS(" ") << events;
        html << GetMotionEffectAttributes() << wxS(">\r\n");
    }
    html << text;
    if (inContainer)
        html << GetBadgeHtml() << wxS("</div>");
    if (!bare)
        html << m_htmlAfterTag;
    return html;
}

wxString CWebText::GetCSS()
{
    const CTessaraStyle& s = m_style;
    const bool toast = IsToast(*this);
    const bool inLayout = IsInLayoutContainer();
    const bool inFlex = HasFlexContainer();
    const wxString prefix = toast ? wxString() : wxString(wxS("ts_"));
    wxString css;

    if (m_PublishAsImage)
    {
        css << wxS("#") << m_name << wxS(" \r\n{\r\n");
        if (m_rotation != 0)
            css << wxS("   border-width: 0;\r\n");
        else if (m_borderStyle != 9)
        {
            css << BorderLine(m_borderWidth, m_borderStyle, s.BorderColor[0]);
            if (m_borderRadius != 0)
                css << wxS("   border-radius:") << m_borderRadius << wxS("px;\r\n");
        }
        css << GetMarginCss();
        if (!m_visible)
            css << wxS("   visibility: hidden;\r\n");
        css << wxS("}\r\n");
    }
    else
    {
        css << wxS("#") << (HasWrapperId() ? wxS("ts_") : wxS("")) << m_name << wxS("\r\n{\r\n");
        if (m_useTheme)
            css << wxS("   background: transparent !important;\r\n") << wxS("   border: none !important;\r\n");
        else if (m_class.empty())
            css << GetBackgroundCss(wxString()) << BorderLine(m_borderWidth, m_borderStyle, s.BorderColor[0])
                << WriteCssBorderRadius(m_borderRadius);
        if (inLayout || inFlex)
        {
            if (!m_visible)
                css << wxS("   display: none;\r\n");
            if (HasBadge())
                css << wxS("   position: relative;\r\n");
            if (m_Overflow != 0 && !toast)
                css << wxS("   height: ") << (m_rect.height - s.PaddingTop - s.PaddingBottom) << wxS("px;\r\n");
        }
        if (inFlex)
            css << WriteCssFlexItem(s.FlexGrow, s.FlexShrink, s.FlexBasis, s.AlignSelf, s.FlexOrder, s.MinWidth,
                                    s.MinHeight);
        static const wxChar* const overflow[] = {nullptr, wxS("   overflow-y: hidden;\r\n"),
                                                 wxS("   overflow-y: scroll;\r\n"), wxS("   overflow-y: auto;\r\n")};
        if (m_Overflow >= 1 && m_Overflow <= 3)
            css << overflow[m_Overflow];
        if (!toast)
        {
            const CStyle* classStyle = m_class.empty() ? nullptr : FindClassStyle(m_class, 1, false);
            if (!(classStyle && !classStyle->PaddingLeft.empty()))
            {
                if (s.PaddingTop == 0 && s.PaddingRight == 0 && s.PaddingBottom == 0 && s.PaddingLeft == 0)
                    css << wxS("   padding: 0;\r\n");
                else
                    css << WriteCssPadding(s.PaddingTop, s.PaddingRight, s.PaddingBottom, s.PaddingLeft);
            }
            css << GetMarginCss();
        }
        if (m_opacity != 100)
            css << WriteCssOpacity(m_opacity);
        if (m_class.empty())
        {
            css << wxS("   text-align: ") << AlignmentKeyword(m_textAlign) << wxS(";\r\n");
            css << WriteCssBoxShadow(s.ShadowX, s.ShadowY, s.BlurRadius, s.ShadowColor, s.ShadowColor.Alpha(),
                                     s.ShadowType, s.ShadowSpread);
            css << GetAnimationCss();
        }
        css << wxS("}\r\n");

        if (m_Compatibility == 1 && !inLayout && !inFlex && !m_ResponsiveFonts)
            css << wxS("#") << prefix << m_name << wxS(" .optimize\r\n{\r\n   position: absolute;\r\n   left: ")
                << s.PaddingLeft << wxS("px;\r\n   width: ")
                << (m_rect.width - 2 * m_borderWidth - s.PaddingLeft - s.PaddingRight) << wxS("px;\r\n}\r\n");

        if (m_ResponsiveFonts)
        {
            wxString face = wxS("Arial");
            int size = 10;
            wxColour colour = *wxBLACK;
            if (CTessaraPage* page = GetPage())
            {
                if (!page->m_style.FontName.empty())
                    face = page->m_style.FontName;
                if (page->m_style.FontSize > 0)
                    size = page->m_style.FontSize;
            }
            bool found = false;
            for (wxRichTextObjectList::compatibility_iterator node = m_Buffer.GetChildren().GetFirst(); node && !found;
                 node = node->GetNext())
            {
                auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
                if (!paragraph || paragraph->GetChildren().IsEmpty())
                    continue;
                const wxRichTextAttr run =
                    paragraph->GetCombinedAttributes(paragraph->GetChildren().GetFirst()->GetData()->GetAttributes());
                if (run.GetCharacterStyleName().empty() && !run.GetFontFaceName().empty() && run.GetFontSize() > 0)
                {
                    face = run.GetFontFaceName();
                    size = run.GetFontSize();
                    if (run.GetTextColour().IsOk())
                        colour = run.GetTextColour();
                    found = true;
                }
            }
            css << wxS("#") << prefix << m_name << wxS("\r\n{\r\n");
            if (m_class.empty())
            {
                if (!m_useTheme)
                    css << WriteCssColor(colour);
                css << wxS("   font-family: ") << QuoteIfNeeded(face) << wxS(";\r\n") << WriteCssFontWeight(false)
                    << wxS("   font-size: ") << PointsToPixelString(size) << wxS("px;\r\n");
            }
            if (m_Compatibility == 2 || m_ResponsiveText)
            {
                const int lineHeight = GetLineHeight(face, size);
                if (lineHeight != 0)
                    css << wxS("   line-height: ") << lineHeight << wxS("px;\r\n");
            }
            css << wxS("}\r\n");
        }

        css << wxS("#") << prefix << m_name << wxS(" div\r\n{\r\n   text-align: ") << AlignmentKeyword(m_textAlign)
            << wxS(";\r\n}\r\n");
        if (HasBadge())
            css << wxS("#") << prefix << m_name << wxS(" [id*=-text]\r\n{\r\n   text-align: center;\r\n}\r\n");
    }

    if (m_ResponsiveText)
        css << wxS("#") << (HasWrapperId() ? wxS("ts_") : wxS("")) << m_name
            << wxS(" p\r\n{\r\n   margin: 0;\r\n   padding: 0;\r\n}\r\n");
    css << GetTransitionCss(true) << GetGradientShadowCss(true, wxString());

    if (inLayout && !inFlex && !m_PublishAsImage)
    {
        css << wxS("#ts_") << m_name << wxS("\r\n{\r\n");
        if (m_visible)
            css << (m_widthMode == 1 ? wxS("   display: block;\r\n") : wxS("   display: inline-block;\r\n"));
        if (m_widthMode == 1)
            css << wxS("   box-sizing: border-box;\r\n") << WriteCssFullWidth(GetOwnMarginLeft() + GetOwnMarginRight());
        else if (m_widthMode == 0)
            css << wxS("   width: ") << (m_rect.width - 2 * m_borderWidth - s.MarginLeft - s.MarginRight)
                << wxS("px;\r\n") << wxS("   height: ")
                << (m_rect.height - 2 * m_borderWidth - s.MarginTop - s.MarginBottom - s.PaddingTop - s.PaddingBottom)
                << wxS("px;\r\n");
        css << wxS("}\r\n");
    }
    return css;
}
