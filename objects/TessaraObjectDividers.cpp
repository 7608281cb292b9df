// The shape dividers of containers: their drawing on the design canvas and
// their HTML, CSS, per-breakpoint CSS and entrance-animation script. Each
// container carries two (DividerTop, DividerBottom); a divider with an empty
// shape is neither drawn nor written.
#include "objects/TessaraObject.h"

#include "core/CssWriters.h"
#include "core/ScriptEncoding.h"
#include "core/SvgFills.h"
#include "core/TextHelpers.h"
#include "core/records/BreakPoint.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "objects/DividerShapes.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/graphics.h>

#include <memory>

namespace
{

// The value of the first site variable ("name|value|...") whose name equals
// the given one without regard to case; the default text without a document
// or without such a variable. (The least of the site-variable lookup that
// the form subsystem will provide.)
wxString DividerSiteVariable(const CTessaraDoc* document, const wxString& name, const wxString& defaultText)
{
    if (!document)
        return defaultText;
    for (const wxString& entry : document->SiteVariables)
        if (GetToken(entry, 0, wxS('|')).IsSameAs(name, false))
            return GetToken(entry, 1, wxS('|'));
    return defaultText;
}

// The ID as a part of a script name (blanks and hyphens become "_"). An ID
// read from a damaged or crafted project may hold characters that would end
// the name and start code of their own: every ASCII character that cannot
// stand in a name becomes "_" as well; valid IDs are unchanged by this.
wxString ScriptNamePart(const wxString& id)
{
    wxString name = MakeJsIdentifier(id);
    for (wxString::iterator it = name.begin(); it != name.end(); ++it)
    {
        const wxUniChar c = *it;
        if (c.GetValue() < 128 && !wxIsalnum(c) && c != '_' && c != '$')
            *it = '_';
    }
    return name;
}

// An offset as a CSS length: without a unit it means percent.
wxString CssLength(const wxString& offset)
{
    return HasCssUnit(offset) ? offset : offset + wxS("%");
}

// The leading decimal number of a text ("12.5px" gives 12.5); 0 without one.
double LeadingDecimal(const wxString& text)
{
    size_t end = 0;
    if (end < text.length() && (text[end] == '-' || text[end] == '+'))
        ++end;
    bool point = false;
    while (end < text.length() && ((text[end] >= '0' && text[end] <= '9') || (text[end] == '.' && !point)))
    {
        point = point || text[end] == '.';
        ++end;
    }
    double value = 0;
    if (!text.Left(end).ToCDouble(&value))
        return 0;
    return value;
}

// The text after "   transform: " of a divider; empty for no transform.
wxString DividerTransform(bool bottom, bool rotated, bool flipH, bool flipV)
{
    if (!rotated)
    {
        if (flipH && flipV)
            return wxS("scale(-1.0, -1.01)");
        if (flipH)
            return wxS("scaleX(-1.0)");
        if (flipV)
            return wxS("scaleY(-1.01)");
        return wxString();
    }
    if (!bottom)
    {
        const wxString prefix = wxS("translateX(0%) translateY(-50%) ");
        if (flipH && flipV)
            return prefix + wxS("scale(-1.0, -1.0)");
        if (flipH)
            return prefix + wxS("scale(1.0, -1.0)");
        if (flipV)
            return prefix + wxS("scaleX(-1.0)");
        return prefix;
    }
    const wxString prefix = wxS("translateY(-50%) ");
    if (flipH && flipV)
        return prefix;
    if (flipH)
        return prefix + wxS("scale(-1.0, 1.0)");
    if (flipV)
        return prefix + wxS("scaleY(-1.0)");
    return prefix + wxS("scale(-1.0, -1.0)");
}

wxString ZIndexCss(int layer)
{
    if (layer == -1)
        return wxS("   z-index: -1;\r\n");
    if (layer == 1)
        return wxS("   z-index: 7777;\r\n");
    return wxString();
}

// The lines that turn the shape: rotated, scaled back to the view box's
// proportions; unrotated, the origin of the entrance animation.
wxString ShapeTurnCss(const wxString& shape, bool rotated)
{
    if (!rotated)
        return wxS("   transform-origin: bottom;\r\n   transform: rotateY(0deg);\r\n}\r\n");
    float sx = 1;
    float sy = 1;
    float width = 0;
    float height = 0;
    const wxString path = GetDividerShapePath(shape);
    if (!path.empty() && GetSvgViewSize(path, width, height))
    {
        sx = height / width;
        sy = width / height;
    }
    return wxS("   transform-origin: 50% 50%;\r\n   transform: rotate(-90deg) scale(") + FloatToString(sx, 2) +
           wxS(", ") + FloatToString(sy, 2) + wxS(");\r\n}\r\n");
}

const wxString kWaveAnimationCss =
    wxS(".wave-animated > use\r\n{\r\n   animation: move-wave 25s cubic-bezier(.55,.5,.45,.5) infinite;\r\n}\r\n"
        ".wave-animated > use:nth-child(1)\r\n{\r\n   animation-delay: -2s;\r\n   animation-duration: 7s;\r\n}\r\n"
        ".wave-animated > use:nth-child(2)\r\n{\r\n   animation-delay: -3s;\r\n   animation-duration: 10s;\r\n}\r\n"
        ".wave-animated > use:nth-child(3)\r\n{\r\n   animation-delay: -4s;\r\n   animation-duration: 13s;\r\n}\r\n"
        ".wave-animated > use:nth-child(4)\r\n{\r\n   animation-delay: -5s;\r\n   animation-duration: 20s;\r\n}\r\n"
        "@keyframes move-wave\r\n{\r\n"
        "   0%\r\n   {\r\n      transform: scale(1.0,0.5) translate3d(-90px,0,0);\r\n   }\r\n"
        "   50%\r\n   {\r\n      transform: scale(1.0,1.0) translate3d(0px,0,0);\r\n   }\r\n"
        "   100%\r\n   {\r\n      transform: scale(1.0,0.5) translate3d(85px,0,0);\r\n   }\r\n"
        "}\r\n");

} // namespace

void CTessaraObject::DrawDivider(wxDC& dc, int position, const wxRect& rect)
{
    if (position != DividerTop && position != DividerBottom)
        return;
    ShapeDivider& divider = m_dividers[position];
    if (divider.shape.empty())
        return;
    const bool top = position == DividerTop;

    if (!divider.picture)
    {
        // Animated waves run only along the top and bottom edges.
        if (divider.rotate && IsAnimatedWaveShape(divider.shape))
            divider.rotate = false;
        const wxString path = GetDividerShapePath(divider.shape);
        if (path.empty() || !wxFileName::FileExists(path))
        {
            // A shape without its file is gone from then on.
            divider.shape.clear();
            return;
        }
        divider.picture = RenderDividerMask(path);
        if (!divider.picture)
            return;
    }

    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;

    const int x = rect.x;
    const int y = rect.y;
    const int w = rect.width;
    const int h = rect.height;
    const int height = m_style.DividerHeight[position];
    wxPoint origin;
    wxSize size;
    double angle = 0;
    if (divider.rotate)
    {
        origin = top ? wxPoint(x, y + h) : wxPoint(x + w, y);
        size = wxSize(h, height);
        angle = top ? -90 : 90;
    }
    else
    {
        const int width = divider.width == 100 ? w : w * divider.width / 100;
        origin = wxPoint(x - (width - w) / 2, top ? y : y + h - height);
        size = wxSize(width, height);
    }

    wxString& offsetText = m_style.DividerOffset[position];
    if (offsetText.empty())
        offsetText = wxS("0");
    const double number = LeadingDecimal(offsetText);
    if (number != 0)
    {
        const bool pixels = offsetText.Contains(wxS("px"));
        if (divider.rotate)
        {
            const double shift = pixels ? number : w * number / 100.0;
            origin.x = static_cast<int>(origin.x + (top ? shift : -shift));
        }
        else
        {
            const double shift = pixels ? number : h * number / 100.0;
            origin.y = static_cast<int>(origin.y + (top ? shift : -shift));
        }
    }

    DividerPaint paint;
    paint.fillMode = divider.fill.BackgroundMode;
    paint.colour = divider.fill.BackgroundColor;
    paint.gradientColour = divider.fill.GradientColor;
    paint.gradientStyle = divider.fill.GradientStyle;
    paint.gradientName = divider.fill.GradientName;
    paint.flipHorizontal = divider.flipHorizontal;
    paint.flipVertical = divider.flipVertical;

    gc->Clip(x, y, w, h);
    PaintDividerMask(gc.get(), *divider.picture, origin, size, angle, paint);
    gc->ResetClip();
}

wxString CTessaraObject::GetDividerHtml(int position)
{
    if (position != DividerTop && position != DividerBottom)
        return wxString();
    ShapeDivider& divider = m_dividers[position];
    const wxString suffix = position == DividerTop ? wxS("-divider-top") : wxS("-divider-bottom");

    wxString html;
    html << wxS("<div id=\"") << m_name << suffix << wxS("\">\r\n");
    if (divider.fill.BackgroundMode != 0)
    {
        const CBackgroundStyle& fill = divider.fill;
        wxColour first = fill.BackgroundColor;
        wxColour second = fill.GradientColor;
        const bool hasImage = !fill.BackgroundImage.empty() || !fill.Texture.empty();
        html << wxS("<svg style =\"position:absolute;left:0;top:0;width:0;height:0\" aria-hidden=\"true\">\r\n")
             << wxS("<defs>\r\n")
             << WriteSvgFillDefs(this, fill.BackgroundMode == 1 ? kSvgFillGradient : kSvgFillNamedGradient, first,
                                 second, fill.GradientStyle, fill.PatternStyle, wxString(), hasImage ? 1 : 0,
                                 fill.GradientName, m_name + suffix + wxS("-fill"), false, divider.flipHorizontal,
                                 divider.flipVertical)
             << wxS("</defs>\r\n</svg>\r\n");
    }
    html << GetDividerSvg(divider.shape) << wxS("</div>\r\n");
    return html;
}

wxString CTessaraObject::GetDividerCss(int topLayer, int bottomLayer)
{
    const wxString duration = DividerSiteVariable(m_document, wxS("$DIVIDER_ANIMATIONDURATION$"), wxS("2000"));
    const wxString easing = DividerSiteVariable(m_document, wxS("$DIVIDER_ANIMATIONEASING$"), wxS("ease"));
    auto transition = [&](bool rotated)
    {
        return WriteCssDeclaration(wxString(wxS("transition: ")) + (rotated ? wxS("width") : wxS("height")) + wxS(" ") +
                                   IntToString(wxAtoi(duration)) + wxS("ms ") + easing);
    };
    auto fillCss = [&](const ShapeDivider& divider, const wxString& element)
    {
        if (divider.fill.BackgroundMode != 0)
            return wxS("url(#") + element + wxS("-fill);\r\n");
        const wxColour& c = divider.fill.BackgroundColor;
        return ColorToRgba(c, c.Alpha()) + wxS(";\r\n");
    };

    wxString css;
    const ShapeDivider& top = m_dividers[DividerTop];
    if (!top.shape.empty())
    {
        const wxString element = m_name + wxS("-divider-top");
        const bool rot = top.rotate;
        const wxString off = CssLength(m_style.DividerOffset[DividerTop]);
        const wxString height = IntToString(m_style.DividerHeight[DividerTop]);
        const wxString h = top.entranceAnimation ? wxString(wxS("0")) : height;
        const wxString width = IntToString(top.width);

        css << wxS("#") << element << wxS("\r\n{\r\n   overflow: hidden;\r\n   position: absolute;\r\n");
        css << wxS("   top: ") << (rot ? wxString(wxS("50%")) : off);
        css << wxS(";\r\n   width: ") << (rot ? h + wxS("px") : wxString(wxS("100%")));
        css << wxS(";\r\n   height: ") << (rot ? wxString(wxS("101%")) : h + wxS("px"));
        css << wxS(";\r\n   line-height: 0;\r\n   left: ") << (rot ? off + wxS(";\r\n") : wxString(wxS("0;\r\n")));
        if (top.flipHorizontal || top.flipVertical || rot)
            css << wxS("   transform: ") << DividerTransform(false, rot, top.flipHorizontal, top.flipVertical)
                << wxS(";\r\n");
        if (top.entranceAnimation)
            css << transition(rot);
        css << ZIndexCss(topLayer);
        css << wxS("}\r\n#") << element << wxS(" svg\r\n{\r\n   display: block;\r\n   width: ")
            << (rot ? wxString(wxS("100")) : width) << wxS("%;\r\n   height: ") << (rot ? width : wxString(wxS("100")))
            << wxS("%;\r\n   position: relative;\r\n   left: ") << (rot ? wxS("0;\r\n") : wxS("50%;\r\n"))
            << (rot ? wxS("   top: 50%;\r\n   transform: translateY") : wxS("   top: 0;\r\n   transform: translateX"))
            << wxS("(-50%);\r\n}\r\n#");
        css << element << wxS(" .divider-fill\r\n{\r\n   fill: ") << fillCss(top, element);
        css << ShapeTurnCss(top.shape, rot);
        if (top.entranceAnimation)
            css << wxS("#") << element << wxS(".show\r\n{\r\n   ") << (rot ? wxS("width: ") : wxS("height: ")) << height
                << wxS("px;\r\n}\r\n");
    }

    const ShapeDivider& bottom = m_dividers[DividerBottom];
    if (!bottom.shape.empty())
    {
        const wxString element = m_name + wxS("-divider-bottom");
        const bool rot = bottom.rotate;
        const wxString off = CssLength(m_style.DividerOffset[DividerBottom]);
        const wxString height = IntToString(m_style.DividerHeight[DividerBottom]);
        const wxString h = bottom.entranceAnimation ? wxString(wxS("0")) : height;
        const wxString width = IntToString(bottom.width);

        css << wxS("#") << element
            << wxS("\r\n{\r\n   overflow: hidden;\r\n   position: absolute;\r\n   line-height: 0;\r\n");
        if (rot)
            css << wxS("   top: 50%;\r\n   right: ") << off << wxS(";\r\n   left: auto;\r\n");
        else
            css << wxS("   bottom: ") << off << wxS(";\r\n   left: 0;\r\n");
        css << wxS("   width: ") << (rot ? h + wxS("px") : wxString(wxS("100%"))) << wxS(";\r\n   height: ")
            << (rot ? wxString(wxS("101%")) : h + wxS("px")) << wxS(";\r\n");
        if (bottom.flipHorizontal || bottom.flipVertical || rot)
            css << wxS("   transform: ") << DividerTransform(true, rot, bottom.flipHorizontal, bottom.flipVertical)
                << wxS(";\r\n");
        if (bottom.entranceAnimation)
            css << transition(rot);
        css << ZIndexCss(bottomLayer);
        css << wxS("}\r\n#") << element << wxS(" svg\r\n{\r\n   display: block;\r\n   width: ")
            << (rot ? wxString(wxS("100")) : width) << wxS("%;\r\n   height: ") << (rot ? width : wxString(wxS("100")))
            << wxS("%;\r\n   position: relative;\r\n")
            << (rot ? wxS("   top: 50%;\r\n   transform: translateY")
                    : wxS("   left: 50%;\r\n   transform: translateX"))
            << wxS("(-50%);\r\n}\r\n#");
        css << element << wxS(" .divider-fill\r\n{\r\n   fill: ") << fillCss(bottom, element);
        css << ShapeTurnCss(bottom.shape, rot);
        if (bottom.entranceAnimation)
            css << wxS("#") << element << wxS(".show\r\n{\r\n") << (rot ? wxS("   width: ") : wxS("   height: "))
                << height << wxS("px;\r\n}\r\n");
    }

    if (IsAnimatedWaveShape(top.shape) || IsAnimatedWaveShape(bottom.shape))
        css << kWaveAnimationCss;
    return css;
}

wxString CTessaraObject::GetDividerBreakpointCss(const CBreakPoint* breakpoint)
{
    const ShapeDivider& top = m_dividers[DividerTop];
    const ShapeDivider& bottom = m_dividers[DividerBottom];
    if (!breakpoint || (top.shape.empty() && bottom.shape.empty()))
        return wxString();
    bool visible = true;
    wxRect rect = m_rect;
    CTessaraStyle style;
    if (!breakpoint->GetState(m_id, visible, rect, style) || rect.IsEmpty())
        return wxString();

    wxString css;
    if (!top.shape.empty())
    {
        const wxString element = wxS("#") + m_name + wxS("-divider-top");
        const wxString off = CssLength(style.DividerOffset[DividerTop]);
        css << element << (top.entranceAnimation ? wxS(".show\r\n{\r\n   ") : wxS("\r\n{\r\n   "))
            << (top.rotate ? wxS("width: ") : wxS("height: ")) << IntToString(style.DividerHeight[DividerTop])
            << wxS("px;\r\n}\r\n");
        css << element << wxS("\r\n{\r\n   top: ") << (top.rotate ? wxString(wxS("50%")) : off) << wxS(";\r\n   left: ")
            << (top.rotate ? off + wxS(";\r\n") : wxString(wxS("0;\r\n"))) << wxS("}\r\n");
    }
    if (!bottom.shape.empty())
    {
        const wxString element = wxS("#") + m_name + wxS("-divider-bottom");
        css << element << (bottom.entranceAnimation ? wxS(".show\r\n{\r\n   ") : wxS("\r\n{\r\n   "))
            << (bottom.rotate ? wxS("width: ") : wxS("height: ")) << IntToString(style.DividerHeight[DividerBottom])
            << wxS("px;\r\n}\r\n");
        css << element << wxS("\r\n{\r\n") << (bottom.rotate ? wxS("   right: ") : wxS("   bottom: "))
            << CssLength(style.DividerOffset[DividerBottom]) << wxS(";\r\n}\r\n");
    }
    return css;
}

wxString CTessaraObject::GetDividerScript()
{
    const wxString jsId = ScriptNamePart(m_name);
    const CTessaraPage* page = GetPage();
    const bool guard = page && page->m_disableScrollEventsSmall;

    wxString script;
    wxString hook;
    for (int position = DividerTop; position <= DividerBottom; ++position)
    {
        const ShapeDivider& divider = m_dividers[position];
        if (divider.shape.empty() || !divider.entranceAnimation)
            continue;
        const wxString function =
            wxS("onScroll") + jsId + (position == DividerTop ? wxS("DividerTop") : wxS("DividerBottom"));
        const wxString suffix = position == DividerTop ? wxS("-divider-top") : wxS("-divider-bottom");

        script << wxS("   function ") << function << wxS("()\r\n") << wxS("   {\r\n");
        if (guard)
        {
            if (!page->m_minimumWidth.empty())
                script << wxS("      if ($(window).width() < ") << page->m_minimumWidth << wxS(")\r\n")
                       << wxS("         return;\r\n");
            if (!page->m_excludeBrowsers.empty())
                script << wxS("      if ((/") << page->m_excludeBrowsers
                       << wxS("/i).test(navigator.userAgent || navigator.vendor))\r\n") << wxS("         return;\r\n");
        }
        script << wxS("      var $obj = $('#") << JsStringEscape(m_name + suffix) << wxS("');\r\n");
        script << wxS("      if (!$obj.hasClass('show') && $obj.inViewPort(false))\r\n") << wxS("      {\r\n")
               << wxS("         $obj.addClass('show');\r\n") << wxS("      }\r\n") << wxS("   }\r\n");
        script << wxS("   ") << function << wxS("();\r\n");
        hook << wxS("      ") << function << wxS("();\r\n");
    }
    if (script.empty())
        return script;
    script << wxS("   $(window).scroll(function(event)\r\n") << wxS("   {\r\n") << hook << wxS("   });\r\n");
    return script;
}
