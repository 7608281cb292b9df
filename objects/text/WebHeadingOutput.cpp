// What a heading writes into a generated page: its element, its CSS rules
// (the box on the wrapper "#ts_<ID>", the text on the element "#<ID>"), its
// breakpoint rules, and the smooth-scrolling script of links to it.
#include "objects/text/WebHeading.h"

#include "core/CssWriters.h"
#include "core/FileHelpers.h"
#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "core/records/BreakPoint.h"
#include "objects/layout/ScrollToAnchorScript.h"
#include "objects/properties/PropertyServices.h"

#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/font.h>

#include <memory>
#include <utility>

namespace
{

const wxChar* const kTextAnimations[] = {
    wxS("animate-fire-text-shadow"),
    wxS("animate-font-size"),
    wxS("animate-classic-movie-text"),
    wxS("animate-neon-text-shadow"),
    wxS("rainbow-text"),
    wxS("text-letterspacing-blur-out"),
    wxS("text-letterspacing-bottom"),
    wxS("text-letterspacing-contract"),
    wxS("text-letterspacing-expand"),
    wxS("text-letterspacing-focus-in"),
    wxS("text-letterspacing-sides"),
    wxS("text-pop-up"),
};

const wxChar* const kElementFill = wxS("   height: 100%;\r\n   margin: 0;\r\n   width: 100%;\r\n");

} // namespace

bool CWebHeading::IsTextAnimation(const wxString& name)
{
    for (const wxChar* text : kTextAnimations)
        if (name == text)
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// Body HTML

wxString CWebHeading::GetHTML(bool disableCustomCode, bool inFlow)
{
    wxString html;
    if (!disableCustomCode && !m_htmlBeforeTag.empty())
        html << m_htmlBeforeTag;

    if (m_HeaderSize >= 0 && m_HeaderSize <= 5)
        html << wxString::Format(wxS("<h%d id=\"%s\""), m_HeaderSize + 1, m_name);
    else
        html << wxString::Format(wxS("<p id=\"%s\""), m_name);

    if (!m_class.empty() || m_useTheme)
        html << wxS(" class=\"")
             << (m_useTheme ? wxString(wxS("ts-theme-header")) : HtmlAttributeEncode(GetCssClassName())) << wxS("\"");
    if (!disableCustomCode)
    {
        if (!m_customStyle.empty())
            html << wxS(" style=\"") << m_customStyle << wxS("\"");
        if (!m_htmlInsideTag.empty())
            html << wxS(" ") << m_htmlInsideTag;
    }
    html << wxS(">");

    const wxString events = GetEventAttributes();
    bool anchor = false;
    if (!m_linkUrl.empty())
    {
        html << wxS("<a href=\"") << HtmlAttributeEncode(ResolveLink(m_linkUrl)) << wxS("\"");
        AppendHtmlRelAttribute(html, m_linkRel);
        if (!m_linkTarget.empty())
            html << wxS(" target=\"") << HtmlAttributeEncode(m_linkTarget) << wxS("\"");
        AppendHtmlTitleAttributes(html, m_linkTitle);
        if (!events.empty())
            html << wxS(" ") << events;
        html << wxS(">");
        anchor = true;
    }
    else if (!events.empty())
    {
        html << wxS("<a href=\"#\" ") << events << wxS(">");
        anchor = true;
    }

    html << m_Text;
    html.Replace(wxS("\r"), wxString());
    html.Replace(wxS("\n"), wxS("<br>"));

    if (anchor)
        html << wxS("</a>");
    if (m_HeaderSize >= 0 && m_HeaderSize <= 5)
        html << wxString::Format(wxS("</h%d>"), m_HeaderSize + 1);
    else
        html << wxS("</p>");
    if (!disableCustomCode)
        html << m_htmlAfterTag;
    return html;
}

// ---------------------------------------------------------------------------
// CSS

wxString CWebHeading::GetLineHeightPixels()
{
    const double factor = GetLineFactor();
    std::unique_ptr<wxFont> font(CreateOwnFont(m_style.FontSize, false));
    int height = 0;
    if (font->IsOk())
    {
        wxWindow* frame = CPropertyServices::Get().GetMainFrame();
        std::unique_ptr<wxDC> dc;
        if (frame)
            dc.reset(new wxClientDC(frame));
        else
            dc.reset(new wxScreenDC());
        dc->SetFont(*font);
        height = dc->GetTextExtent(wxS("Yy")).y;
        dc->SetFont(wxNullFont);
    }
    const double pixels = height != 0 ? factor * height : factor * PointsToPixels(m_style.FontSize);
    return FloatToString(static_cast<float>(pixels), 2);
}

wxString CWebHeading::GetCSS()
{
    return BuildCss(true);
}

wxString CWebHeading::BuildCss(bool withWrapper)
{
    const CTessaraStyle& s = m_style;
    const bool inLayout = IsInLayoutContainer();
    const bool inFlex = HasFlexContainer();
    const wxString flexItem = inFlex ? WriteCssFlexItem(s.FlexGrow, s.FlexShrink, s.FlexBasis, s.AlignSelf, s.FlexOrder,
                                                        s.MinWidth, s.MinHeight)
                                     : wxString();
    const wxString transitions =
        HasTransitionOn(wxS("backdrop-filter")) ? GetTransitionCss(true) : GetTransitionCss(false);

    wxString css;
    css << wxS("#ts_") << m_name << wxS("\r\n{\r\n");

    if (!m_class.empty())
    {
        css << WriteCssOpacity(m_opacity);
        if (withWrapper)
        {
            if (inLayout)
            {
                if (m_widthMode == 1)
                    css << wxS("   box-sizing: border-box;\r\n");
                css << wxS("   vertical-align: top;\r\n");
            }
            css << GetMarginCss() << WriteCssPadding(s.PaddingTop, s.PaddingRight, s.PaddingBottom, s.PaddingLeft);
        }
        css << WriteCssTextAlign(m_textAlign);
        css << flexItem;
        if (m_rotation != 0)
            css << FormatCssDeclaration(wxS("transform: rotate(%ddeg)"), m_rotation);
        css << wxS("}\r\n");
        if (withWrapper)
        {
            css << wxS("#") << m_name << wxS("\r\n{\r\n") << kElementFill << wxS("}\r\n");
            css << transitions;
        }
        css << GetGradientShadowCss(true, wxString());
        return css;
    }

    // The object's animations, split into those of the text and those of
    // the box.
    CAnimationArray textAnimations;
    CAnimationArray boxAnimations;
    for (size_t i = 0; i < m_animations.GetCount(); ++i)
    {
        if (IsTextAnimation(m_animations[i].name))
            textAnimations.Add(m_animations[i]);
        else
            boxAnimations.Add(m_animations[i]);
    }
    auto animationCss = [this](CAnimationArray& list)
    {
        std::swap(m_animations, list);
        const wxString result = GetAnimationCss();
        std::swap(m_animations, list);
        return result;
    };

    if (!m_useTheme)
        css << GetBackgroundCss(wxString()) << GetBorderCss();
    if (m_borderStyle != 9 && m_borderStyle != 10)
        css << GetBorderRadiusCss();
    css << WriteCssOpacity(m_opacity);
    if (withWrapper)
    {
        if (inLayout)
        {
            if (m_widthMode == 1)
                css << wxS("   box-sizing: border-box;\r\n");
            css << wxS("   vertical-align: top;\r\n");
            if (HasGradientShadow())
                css << wxS("   position: relative;\r\n");
        }
        css << GetMarginCss() << WriteCssPadding(s.PaddingTop, s.PaddingRight, s.PaddingBottom, s.PaddingLeft);
        css << animationCss(boxAnimations);
        css << WriteCssBoxShadow(s.ShadowX, s.ShadowY, s.BlurRadius, s.ShadowColor, s.ShadowColor.Alpha(), s.ShadowType,
                                 s.ShadowSpread);
    }
    css << WriteCssTextAlign(m_textAlign);
    css << flexItem;

    css << wxS("}\r\n#") << m_name << wxS("\r\n{\r\n");
    if (!m_useTheme)
        css << WriteCssColor(m_backgroundClip == 2 ? wxNullColour : s.TextColor[0]);
    css << WriteCssFontFamily(s.FontName) << WriteCssFontWeight(m_bold) << WriteCssFontStyle(m_italic)
        << WriteCssFontSize(s.FontSize);
    if (!m_LineHeight.empty())
        css << wxS("   line-height: ") << GetLineHeightPixels() << wxS("px;\r\n");
    if (withWrapper)
        css << wxS("   margin: 0;\r\n");
    css << WriteCssTextAlign(m_textAlign);
    if (m_underline)
        css << wxS("   text-decoration: underline;\r\n");
    css << WriteCssTextTransform(m_textTransform);
    css << animationCss(textAnimations);
    css << wxS("}\r\n");

    if (!m_linkUrl.empty() || m_events.GetCount() > 0)
    {
        css << wxS("#") << m_name << wxS(" a\r\n{\r\n") << WriteCssColor(wxNullColour);
        if (withWrapper)
            css << wxS("   text-decoration: none;\r\n");
        css << wxS("}\r\n");
    }
    if (withWrapper && m_useTheme)
    {
        css << wxS("#") << m_name << wxS("\r\n{\r\n") << kElementFill;
        if (m_borderStyle == 0)
            css << wxS("   background: transparent !important;\r\n") << wxS("   border: none !important;\r\n");
        css << wxS("}\r\n");
    }
    if (withWrapper)
        css << transitions;
    css << GetGradientShadowCss(true, wxString());
    return css;
}

wxString CWebHeading::GetBreakpointCSS(int width, int height, CBreakPoint* breakpoint, CBreakPoint* previous,
                                       const wxString& outputFolder)
{
    if (!breakpoint)
        return wxString();
    const CTessaraStyle first = GetBreakpointStyle(*breakpoint);
    const CTessaraStyle second = previous ? GetBreakpointStyle(*previous) : m_style;
    if (first.FontSize == second.FontSize && first.TextColor[0] == second.TextColor[0] &&
        first.BackgroundColor[0] == second.BackgroundColor[0] && first.GradientColor[0] == second.GradientColor[0] &&
        first.GradientName[0] == second.GradientName[0] && first.BorderColor[0] == second.BorderColor[0])
        return wxString();

    const CTessaraStyle saved = m_style;
    m_style = first;
    const wxString css = BuildCss(false);
    m_style = saved;
    return css;
}

void CWebHeading::GetBreakpointSelectors(wxString& textSelector, wxString& boxSelector)
{
    textSelector = m_name;
    boxSelector = wxS("ts_") + m_name + wxS(", #") + m_name;
}

// ---------------------------------------------------------------------------
// Scripts

void CWebHeading::GetScriptFiles(wxArrayString& files)
{
    CTessaraObject::GetScriptFiles(files);
    if (!m_SmoothScrolling)
        return;
    AddUnique(files, wxS("jquery-1.12.4.min.js"));
    if (m_ScrollEasing != 0)
        AddUnique(files, wxS("jquery.ui.effect.min.js"));
}

wxString CWebHeading::GetScript()
{
    return WriteScrollToAnchorJs(m_SmoothScrolling, m_ScrollOffset, m_ScrollDuration, m_ScrollEasing, m_name, true);
}
