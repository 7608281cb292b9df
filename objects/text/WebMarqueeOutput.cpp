// What a marquee writes into a page: the <marquee> element or the <div>
// that a CSS keyframe animation moves, with the box, window, moving-element
// and keyframe rules of the CSS form.
#include "objects/text/WebMarquee.h"

#include "core/CssValueTables.h"
#include "core/CssWriters.h"
#include "core/TextHelpers.h"
#include "core/records/BorderStyle.h"

namespace
{

const wxChar* const kDirectionNames[] = {wxS("left"), wxS("right"), wxS("up"), wxS("down")};
const wxChar* const kBehaviourNames[] = {wxS("scroll"), wxS("slide"), wxS("alternate")};

const int kStarWars = 3;
const int kSlide = 1;
const int kAlternate = 2;

int Clamp(int value, int largest)
{
    return value < 0 ? 0 : (value > largest ? largest : value);
}

} // namespace

wxString CWebMarquee::GetMarqueeOffset(int behaviour, bool start)
{
    switch (behaviour)
    {
    case 0:
        return wxS("100%");
    case kSlide:
        return start ? wxS("100%") : wxS("0%");
    case kAlternate:
        return wxS("50%");
    case kStarWars:
        return start ? wxS("100%") : wxS("200%");
    default:
        return wxString();
    }
}

wxString CWebMarquee::FormatMarqueeTransform(const wxString& prefix, int direction, const wxString& offset,
                                             bool negative)
{
    wxString line = wxS("   ") + prefix + wxS("transform: translate");
    line << ((direction == 2 || direction == 3) ? wxS("Y") : wxS("X")) << wxS("(");
    if (negative)
        line << wxS("-");
    line << offset << wxS(");\r\n");
    return line;
}

// ---------------------------------------------------------------------------
// HTML

wxString CWebMarquee::GetHTML(bool bare, bool flow)
{
    if (m_Behaviour == kStarWars)
        m_UseCssAnimation = true;
    return m_UseCssAnimation ? GetAnimatedHtml(bare, flow) : GetElementHtml(bare, flow);
}

wxString CWebMarquee::GetElementHtml(bool bare, bool flow)
{
    m_Behaviour = Clamp(m_Behaviour, 2);
    m_Direction = Clamp(m_Direction, 3);

    wxString style = wxS("style=\"");
    if (HasBadge() || HasGradientShadow())
        style << wxS("width:100%;height:100%;");
    else if (!IsInLayoutContainer())
    {
        if (flow)
            style << wxS("display:") << (m_visible ? wxS("inline-block") : wxS("none")) << wxS(";");
        else
            style << wxS("position:absolute;left:$LEFT$px;top:$TOP$px;");
        style << wxS("width:$WIDTH$px;height:$HEIGHT$px;");
        if (!m_visible && !flow)
            style << GetHiddenCss();
        style << wxS("z-index:$Z_INDEX$;");
    }
    style << m_customStyle << wxS("\"");

    wxString html;
    if (!bare)
        html << m_htmlBeforeTag;
    html << wxS("<marquee direction=\"") << kDirectionNames[m_Direction] << wxS("\" scrolldelay=\"")
         << IntToString(m_ScrollDelay) << wxS("\" scrollamount=\"") << IntToString(m_ScrollAmount)
         << wxS("\" behavior=\"") << kBehaviourNames[m_Behaviour] << wxS("\" loop=\"") << IntToString(m_Loop)
         << wxS("\" ") << style << wxS(" id=\"") << m_name << wxS("\"");
    if (!m_class.empty() || m_useTheme)
        html << wxS(" class=\"") << (m_useTheme ? wxString(wxS("ts-theme-content")) : GetCssClassName()) << wxS("\"");
    if (m_PauseOnHover)
        html << wxS(" onmouseover=\"this.stop()\" onmouseout=\"this.start()\"");
    html << GetMotionEffectAttributes();
    if (!bare && !m_htmlInsideTag.empty())
        html << wxS(" ") << m_htmlInsideTag;
    html << wxS(">\r\n") << CWebText::GetHTML(bare, flow) << wxS("</marquee>");
    if (!bare)
        html << m_htmlAfterTag;
    return html;
}

wxString CWebMarquee::GetAnimatedHtml(bool bare, bool flow)
{
    const bool inContainer = IsInLayoutContainer() || HasFlexContainer();
    const bool starWars = m_Behaviour == kStarWars;

    wxString html;
    if (!inContainer && starWars)
        html << wxS("<div id=\"") << m_name << wxS("-3d\">\r\n");
    html << wxS("<div id=\"") << (inContainer ? wxS("ts_") : wxS("")) << m_name << wxS("\">\r\n");
    if (inContainer && starWars)
        html << wxS("<div id=\"") << m_name << wxS("-3d\">\r\n");
    wxString text = CWebText::GetHTML(bare, flow);
    if (inContainer)
    {
        text.Replace(wxS("ts_") + m_name, m_name);
        // The text's own element inside a container already carries the
        // badge; it is written once.
        const wxString badge = GetBadgeHtml();
        if (!badge.empty() && !text.Contains(badge))
            text << badge;
    }
    html << text << wxS("</div>");
    if (starWars)
        html << wxS("</div>\r\n");
    return html;
}

// ---------------------------------------------------------------------------
// CSS

wxString CWebMarquee::GetCSS()
{
    if (m_Behaviour == kStarWars)
        m_UseCssAnimation = true;
    const CTessaraStyle& s = m_style;
    const wxString prefix = m_UseCssAnimation ? wxS("ts_") : wxS("");

    wxString css;
    if (m_class.empty())
    {
        css << wxS("#") << prefix << m_name << wxS("\r\n{\r\n");
        if (!m_useTheme)
        {
            css << GetBackgroundCss(wxString());
            const wxColour border = s.BorderColor[0].IsOk() ? s.BorderColor[0] : *wxBLACK;
            css << FormatBorderCss(wxS("   border: %dpx %s #%02X%02X%02X;\r\n"), m_borderWidth,
                                   GetBorderStyleName(m_borderStyle), border.Red(), border.Green(), border.Blue());
            if (m_borderRadius != 0)
                css << wxString::Format(wxS("   border-radius: %dpx;\r\n"), m_borderRadius);
        }
        const wxChar* align = m_textAlign == 2   ? wxS("center")
                              : m_textAlign == 3 ? wxS("right")
                              : m_textAlign == 4 ? wxS("justify")
                                                 : wxS("left");
        css << wxS("   text-align: ") << align << wxS(";\r\n");
        css << WriteCssOpacity(m_opacity);
        css << WriteCssBoxShadow(s.ShadowX, s.ShadowY, s.BlurRadius, s.ShadowColor, s.ShadowColor.Alpha(), s.ShadowType,
                                 0);
        css << CTessaraObject::GetAnimationCss();
        css << WriteCssPadding(s.PaddingTop, s.PaddingRight, s.PaddingBottom, s.PaddingLeft);
        css << wxS("}\r\n");
    }
    css << GetTransitionCss(m_UseCssAnimation);

    if (IsInLayoutContainer())
    {
        css << wxS("#") << prefix << m_name << wxS("\r\n{\r\n");
        if (m_widthMode == 1)
        {
            css << wxS("   display: block;\r\n") << wxS("   float: left;\r\n");
            css << WriteCssFullWidth(GetOwnMarginLeft() + GetOwnMarginRight());
        }
        else
        {
            css << wxS("   display: inline-block;\r\n");
            css << wxS("   width: ")
                << IntToString(m_rect.width - 2 * m_borderWidth - GetOwnMarginLeft() - GetOwnMarginRight())
                << wxS("px;\r\n");
        }
        css << wxS("   height: ")
            << IntToString(m_rect.height - 2 * m_borderWidth - GetOwnMarginTop() - GetOwnMarginBottom())
            << wxS("px;\r\n");
        css << wxS("   vertical-align: top;\r\n") << wxS("}\r\n");
    }

    if (m_UseCssAnimation)
        css << GetAnimationCss();
    css << GetGradientShadowCss(true, wxString());
    return css;
}

wxString CWebMarquee::GetAnimationCss()
{
    const CTessaraStyle& s = m_style;
    const bool starWars = m_Behaviour == kStarWars;
    wxString css;
    css << wxS("#ts_") << m_name << wxS("\r\n{\r\n") << wxS("   overflow: hidden;\r\n")
        << wxS("   position: relative;\r\n") << wxS("}\r\n");

    if (starWars)
    {
        m_Direction = 2;
        css << wxS("#") << m_name << wxS("-3d\r\n{\r\n") << wxS("   width: 100%;\r\n") << wxS("   height: 100%;\r\n")
            << wxS("   margin: 0;\r\n") << wxS("   padding: 0;\r\n") << wxS("   position: absolute;\r\n")
            << wxS("   transform-origin: 50% 100%;\r\n") << wxS("   transform: perspective(")
            << IntToString(m_rect.width / 4) << wxS("px) rotateX(25deg);\r\n") << wxS("}\r\n");
        const wxColour& fade = s.BackgroundColor[0];
        css << wxS("#ts_") << m_name << wxS(":after\r\n{\r\n") << wxS("   content: \" \";\r\n")
            << wxS("   position: absolute;\r\n") << wxS("   top: 0;\r\n") << wxS("   right: 0;\r\n")
            << wxS("   bottom: 60%;\r\n") << wxS("   left: 0;\r\n") << wxS("   pointer-events: none;\r\n")
            << wxS("   background-image: linear-gradient(to top, ") << ColorToRgba(fade, 0) << wxS(" 0%, ")
            << ColorToRgba(fade, 255) << wxS(" 75%, ") << ColorToRgba(fade, 255) << wxS(" 100%);\r\n") << wxS("}\r\n");
    }

    const wxString passes = m_Behaviour == kSlide ? wxString(wxS("1"))
                            : m_Loop == 0         ? wxString(wxS("infinite"))
                                                  : IntToString(m_Loop);
    const wxString timing = IntToString(100 * m_ScrollDelay) + wxS("ms ") + GetCssTimingFunction(0) + wxS(" ");
    css << wxS("#") << m_name << wxS("\r\n{\r\n") << wxS("   position: absolute;\r\n")
        << WriteCssFullWidth(s.PaddingLeft + s.PaddingRight) << wxS("   height: 100%;\r\n") << wxS("   margin: 0;\r\n")
        << wxS("   padding: 0;\r\n");
    css << wxS("   -webkit-animation: ") << m_name << wxS("-marquee ") << timing << passes << wxS(";\r\n");
    css << wxS("   animation: ") << m_name << wxS("-marquee ") << timing << passes;
    if (m_Behaviour == kAlternate)
        css << wxS(" alternate");
    else if (m_Behaviour == kSlide)
        css << wxS(" forwards");
    css << wxS(";\r\n") << wxS("}\r\n");

    const bool startNegative = m_Direction == 1 || m_Direction == 3;
    const bool endNegative = m_Direction == 0 || m_Direction == 2;
    for (const wxChar* vendor : {wxS("-webkit-"), wxS("")})
    {
        const wxString keyword = wxString(vendor).empty() ? wxS("@keyframes ") : wxS("@-webkit-keyframes ");
        css << keyword << m_name << wxS("-marquee\r\n") << wxS("{\r\n") << wxS("   0%\r\n") << wxS("   {\r\n");
        css << FormatMarqueeTransform(vendor, m_Direction, GetMarqueeOffset(m_Behaviour, true), startNegative);
        if (starWars)
            css << wxS("   opacity: 1.0\r\n");
        css << wxS("   }\r\n");
        if (starWars)
            css << wxS("   90%\r\n") << wxS("   {\r\n") << wxS("      opacity: 1.0\r\n") << wxS("   }\r\n");
        css << wxS("   100%\r\n") << wxS("   {\r\n");
        css << FormatMarqueeTransform(vendor, m_Direction, GetMarqueeOffset(m_Behaviour, false), endNegative);
        if (starWars)
            css << wxS("   opacity: 0.0\r\n");
        css << wxS("   }\r\n") << wxS("}\r\n");
    }

    if (m_PauseOnHover)
        css << wxS("#ts_") << m_name << wxS(":hover #") << m_name << wxS("\r\n{\r\n")
            << wxS("   -webkit-animation-play-state: paused;\r\n") << wxS("   animation-play-state: paused;\r\n")
            << wxS("}\r\n");
    return css;
}
