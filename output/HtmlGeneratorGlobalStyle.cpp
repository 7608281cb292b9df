// The site-wide style block: @font-face rules of the web fonts, keyframe
// animations, hyperlink styles with their underline effects and the named
// styles.
#include "output/HtmlGenerator.h"

#include "core/CssWriters.h"
#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "core/XmlDocument.h"

#include <wx/filefn.h>

namespace
{

const wxString Eol = wxS("\r\n");

// The id of the font element of an SVG font file (root > defs > font); the
// family name when the file cannot be read or has no such element.
wxString SvgFontId(const wxString& path, const wxString& family)
{
    if (path.empty() || !wxFileExists(path))
        return family;
    CXmlDocument document;
    if (!document.Load(path))
        return family;
    CXmlElement* defs = nullptr;
    for (CXmlElement* child : document.GetRoot()->m_children)
        if (child->m_name.IsSameAs(wxS("defs"), false))
        {
            defs = child;
            break;
        }
    if (!defs)
        return family;
    for (CXmlElement* child : defs->m_children)
        if (child->m_name.IsSameAs(wxS("font"), false))
        {
            for (size_t i = 0; i < child->m_attributeNames.size(); ++i)
                if (child->m_attributeNames[i].IsSameAs(wxS("id"), false))
                    return i < child->m_attributeValues.size() ? child->m_attributeValues[i] : wxString();
            return wxString();
        }
    return family;
}

wxString LinkColour(const wxColour& colour)
{
    if (!colour.IsOk())
        return ColorToHex(colour);
    const int alpha = colour.Alpha();
    return alpha != 0 && alpha != 255 ? ColorToRgba(colour, alpha) : ColorToHex(colour);
}

wxString TimingName(int timing)
{
    static const char* const names[] = {"linear", "ease", "ease-in", "ease-out", "ease-in-out"};
    return timing >= 0 && timing <= 4 ? wxString(names[timing]) : wxString(wxS("linear"));
}

wxString Transition(const CHyperLinkStyle& style)
{
    return WriteCssDeclaration(
        wxString::Format(wxS("transition: all %dms %s"), style.EffectDuration, TimingName(style.EffectTiming)));
}

// The rules that draw the animated underline of a link style.
wxString UnderlineEffectCss(const CHyperLinkStyle& style)
{
    const int e = style.HoverEffect;
    const bool inv = style.EffectVariant;
    const wxString& n = style.Name;
    const wxString w = GetToken(style.EffectLineWidth, 0, '|');
    wxString o = GetToken(style.EffectLineWidth, 1, '|');
    if (o.empty())
        o = w;
    const wxString normal = ColorToHex(style.LinkColor[CHyperLinkStyle::StateLink]);
    const wxString hover = ColorToHex(style.LinkColor[CHyperLinkStyle::StateHover]);
    const wxString h = wxS("   height: ") + w + wxS("px;\r\n");
    auto line = [](const wxString& text) { return WriteCssDeclaration(text); };

    wxString css;
    // Rule A: the line at rest.
    css << wxS("a.") << n << wxS("::after");
    if (e == 7)
        css << wxS(",\r\na.") << n << wxS("::before");
    css << Eol << wxS("{") << Eol;
    css << wxS("   background: ") << (inv && e != 8 ? normal : wxString(wxS("transparent"))) << wxS(";") << Eol;
    css << (e == 8 ? wxS("   content: \"\\2022\";\r\n") : wxS("   content: \"\";\r\n"));
    css << wxS("   display: block;\r\n");
    switch (e)
    {
    case 1:
        css << (inv ? h : wxS("   height: 0;\r\n")) << wxS("   width: 100%;\r\n");
        break;
    case 2:
        css << wxS("   margin: auto;\r\n") << h << (inv ? wxS("   width: 100%;\r\n") : wxS("   width: 0;\r\n"));
        break;
    case 3:
        css << (inv ? wxS("   width: 100%;\r\n") : wxS("   width: 0;\r\n")) << h;
        break;
    case 4:
        css << wxS("   position: absolute;\r\n   right: 0;\r\n")
            << (inv ? wxS("   width: 100%;\r\n") : wxS("   bottom: 0;\r\n   width: 0;\r\n")) << h;
        break;
    case 5:
    case 6:
        css << wxS("   position: absolute;\r\n   top: 100%;\r\n   width: 100%;\r\n   left: 0;\r\n") << h
            << wxS("   background: ") << hover << wxS(";") << Eol;
        if (inv)
            css << wxS("   opacity: 1;\r\n") << line(wxS("transform: translateY(0px)"));
        else
            css << wxS("   opacity: 0;\r\n")
                << line(e == 5 ? wxS("transform: translateY(10px)") : wxS("transform: translateY(-4px)"));
        break;
    case 7:
        css << wxS("   position: absolute;\r\n   width: 100%;\r\n") << h << wxS("   background: ")
            << (inv ? normal : hover) << wxS(";") << Eol
            << (inv ? wxS("   opacity: 1;\r\n") : wxS("   opacity: 0;\r\n"));
        break;
    case 8:
        css << wxS("   position: absolute;\r\n   top: 50%;\r\n   left: 50%;\r\n");
        if (inv)
            css << wxS("   color: ") << normal << wxS(";") << Eol << wxS("   text-shadow: 10px 0 ") << normal
                << wxS(", -10px 0 ") << normal << wxS(";") << Eol;
        else
            css << wxS("   color: transparent;\r\n   text-shadow: 0 0 transparent;\r\n");
        css << wxS("   font-size: 1.2em;\r\n") << line(wxS("transform: translateX(-50%)"));
        break;
    default:
        break;
    }
    if (e != 7)
        css << wxS("   margin-top: ") << o << wxS("px;") << Eol;
    css << Transition(style) << wxS("}") << Eol;

    // The two lines of the double line.
    if (e == 7)
    {
        css << wxS("a.") << n << wxS("::before\r\n{\r\n   top: -") << o << wxS("px;") << Eol
            << line(inv ? wxS("transform: translateY(0px)") : wxS("transform: translateY(-10px)")) << wxS("}") << Eol;
        css << wxS("a.") << n << wxS("::after\r\n{\r\n   bottom: -") << o << wxS("px;") << Eol
            << line(inv ? wxS("transform: translateY(0px)") : wxS("transform: translateY(10px)")) << wxS("}") << Eol;
    }

    // Rule B: the line on hover.
    css << wxS("a.") << n << wxS(":hover::after");
    if (e == 7)
        css << wxS(",\r\na.") << n << wxS(":hover::before");
    css << Eol << wxS("{") << Eol;
    if (e != 8)
        css << wxS("   background: ") << (inv ? wxString(wxS("transparent")) : hover) << wxS(";") << Eol;
    switch (e)
    {
    case 1:
        css << (inv ? wxS("   height: 0;\r\n") : h);
        break;
    case 2:
    case 3:
    case 4:
        css << (inv ? wxS("   width: 0;\r\n") : wxS("   width: 100%;\r\n"));
        break;
    case 5:
    case 6:
    case 7:
        if (inv)
            css << wxS("   opacity: 0;\r\n")
                << line(e == 5 ? wxS("transform: translateY(10px)")
                               : (e == 7 ? wxS("transform: translateY(-10px)") : wxS("transform: translateY(-4px)")));
        else
            css << wxS("   opacity: 1;\r\n") << line(wxS("transform: translateY(0px)"));
        break;
    case 8:
        if (inv)
            css << wxS("   color: transparent;\r\n   text-shadow: 0 0 transparent;\r\n");
        else
            css << wxS("   color: ") << hover << wxS(";") << Eol << wxS("   text-shadow: 10px 0 ") << hover
                << wxS(", -10px 0 ") << hover << wxS(";") << Eol;
        break;
    default:
        break;
    }
    css << wxS("}") << Eol;
    if (e == 7 && inv)
        css << wxS("a.") << n << wxS(":hover::after\r\n{\r\n") << line(wxS("transform: translateY(10px)")) << wxS("}")
            << Eol;
    return css;
}

wxString HyperlinkStyleCss(const CHyperLinkStyle& style)
{
    static const char* const suffixes[] = {"", ":visited", ":active", ":hover"};
    wxString css;
    for (int state = 0; state < CHyperLinkStyle::StateCount; ++state)
    {
        css << wxS("a.") << style.Name << suffixes[state] << wxS("\r\n{\r\n   color: ")
            << LinkColour(style.LinkColor[state]) << wxS(";") << Eol;
        if (style.LinkBackground[state].IsOk())
            css << wxString::Format(wxS("   background: %s;\r\n"), ColorToHex(style.LinkBackground[state]));
        if (style.LinkBold[state])
            css << wxS("   font-weight: bold;\r\n");
        if (style.LinkItalic[state])
            css << wxS("   font-style: italic;\r\n");
        css << (style.LinkUnderline[state] && style.HoverEffect == 0 ? wxS("   text-decoration: underline;\r\n")
                                                                     : wxS("   text-decoration: none;\r\n"));
        if (style.TextShadowX[state] != 0 || style.TextShadowY[state] != 0 || style.TextBlurRadius[state] != 0)
            css << WriteCssDeclaration(wxString::Format(
                wxS("text-shadow: %dpx %dpx %dpx %s"), style.TextShadowX[state], style.TextShadowY[state],
                style.TextBlurRadius[state], ColorToRgba(style.TextShadowColor[state], style.TextShadowAlpha[state])));
        if (state == 0)
        {
            if (style.EffectDuration != 0)
                css << Transition(style);
            if (style.HoverEffect != 0)
                css << wxS("   position: relative;\r\n   display: inline-block;\r\n");
        }
        if (style.StateCss.size() >= 4)
            css << style.StateCss[state];
        css << wxS("}") << Eol;
        if (state == 0 && style.HoverEffect != 0)
            css << UnderlineEffectCss(style);
    }
    return css;
}

} // namespace

wxString CHtmlGenerator::GetGlobalStyleBlock(CTessaraPageItem* pageItem)
{
    wxString css;
    css << wxS("<style type=\"text/css\">") << Eol;

    wxString prefix;
    if ((m_externalGlobalStyleSheet || m_externalStyleSheet) &&
        !PrepareOutputSubfolder(wxString(), wxS("x.css")).empty())
        prefix << wxS("../");
    const wxString fontFolder = PrepareOutputSubfolder(wxString(), wxS("x.ttf"));
    if (!fontFolder.empty())
        prefix << fontFolder << wxS("/");

    for (const wxString& entry : m_fontFaceEntries)
    {
        const wxString family = GetToken(entry, 0, '|');
        const wxString weight = GetToken(entry, 6, '|');
        css << wxS("@font-face\r\n{\r\n   font-family: \"") << family;
        if (!weight.empty() && weight != wxS("400"))
            css << wxS(" ") << GetFontWeightWord(weight);
        css << wxS("\";\r\n");
        // An italic face shares the family and weight of its upright face and
        // must not replace it.
        if (GetToken(entry, 7, '|') == wxS("italic"))
            css << wxS("   font-style: italic;\r\n");
        css << wxS("   font-display: swap;\r\n");
        bool first = true;
        auto source = [&](const wxString& path, const wxString& fragment, const wxString& format)
        {
            if (path.empty())
                return;
            css << (first ? wxS("   src: url('") : wxS("        url('")) << prefix << GetFileName(path) << fragment
                << wxS("') format('") << format << wxS("'),") << Eol;
            first = false;
        };
        const wxString trueType = GetToken(entry, 3, '|');
        const wxString svg = GetToken(entry, 2, '|');
        source(GetToken(entry, 5, '|'), wxString(), wxS("woff2"));
        source(GetToken(entry, 4, '|'), wxString(), wxS("woff"));
        source(trueType, wxString(), trueType.Contains(wxS(".otf")) ? wxS("opentype") : wxS("truetype"));
        if (!svg.empty())
            source(svg, wxS("#") + SvgFontId(svg, family), wxS("svg"));
        source(GetToken(entry, 1, '|'), wxString(), wxS("embedded-opentype"));
        while (!css.empty() && (css.Last() == '\n' || css.Last() == '\r' || css.Last() == ','))
            css.RemoveLast();
        css << wxS(";\r\n}\r\n");
    }

    for (size_t i = 0; i < m_keyFrames.GetCount(); ++i)
        css << m_keyFrames[i].GetKeyFramesCss();

    for (size_t i = 0; i < m_linkStyles.GetCount(); ++i)
        css << HyperlinkStyleCss(m_linkStyles[i]);

    css << GetNamedStylesCss(pageItem);
    css << wxS("</style>") << Eol;
    return css;
}
