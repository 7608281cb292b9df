#include "core/records/HoverEffectCss.h"

#include "core/CssValueTables.h"
#include "core/CssWriters.h"
#include "core/TextHelpers.h"

namespace
{
enum Effect
{
    Fade = 1,
    SlideRight = 2,
    SlideLeft = 3,
    SlideBottom = 4,
    SlideTop = 5,
    ExpandHorizontal = 6,
    ExpandVertical = 7,
    UnderlineRight = 8,
    UnderlineCenter = 9,
    UnderlineLeft = 10,
    OverlineRight = 11,
    OverlineCenter = 12,
    OverlineLeft = 13,
    Ellipse = 14,
    Scale = 15,
    Rotate = 16,
    Diagonal = 17,
    DelayedRight = 18,
    DelayedLeft = 19,
    DelayedBottom = 20,
    DelayedTop = 21,
    DelayedMiddle = 22
};

const wxChar* const HoverSelectors = wxS(".$ID$:hover:before, .$ID$:focus:before, .$ID$:active:before\r\n{\r\n");

// The sides of a bar that grows horizontally: full height for a slide or
// expand, a thin bar at the bottom for an underline, at the top for an
// overline.
void AppendBarSides(wxString& css, bool atTop, bool atBottom, const wxString& barHeight)
{
    const bool slide = atTop && atBottom;
    if (atTop)
        css += wxS("   top: 0;\r\n");
    if (!slide)
        css += wxS("   height: ") + barHeight + wxS("px;\r\n");
    css += wxS("   right: 0;\r\n");
    if (atBottom)
        css += wxS("   bottom: 0;\r\n");
}

wxString DelayedEffect(int effect, const wxString& d, const wxString& t, int duration, bool withVisibility)
{
    wxString css = wxS(".$ID$\r\n{\r\n   position: relative;\r\n   transition: all ") + d + wxS("ms ") + t;
    if (withVisibility)
        css += wxS(", visibility 0ms linear");
    css += wxS(";\r\n}\r\n.$ID$:before, .$ID$:after\r\n{\r\n   box-sizing: border-box;\r\n   content: \"\";\r\n"
               "   position: absolute;\r\n   transition: inherit;\r\n   z-index: -1;\r\n}\r\n");
    css += wxS(".$ID$:before\r\n{\r\n   transition-delay: 0s;\r\n}\r\n.$ID$:after\r\n{\r\n   transition-delay: ") +
           IntToString(duration / 2) + wxS("ms;\r\n}\r\n");

    const wxChar* const horizontalBoth =
        wxS(".$ID$:before, .$ID$:after\r\n{\r\n   top: 0;\r\n   height: 100%;\r\n   width: 0;\r\n}\r\n");
    const wxChar* const horizontalHover = wxS(".$ID$:hover:before,.$ID$:hover:after\r\n{\r\n   width: 100%;\r\n}\r\n");
    const wxChar* const verticalBoth =
        wxS(".$ID$:before, .$ID$:after\r\n{\r\n   left: 0;\r\n   height: 0;\r\n   width: 100%;\r\n}\r\n");
    const wxChar* const verticalHover = wxS(".$ID$:hover:before,.$ID$:hover:after\r\n{\r\n   height: 100%;\r\n}\r\n");

    switch (effect)
    {
    case DelayedRight:
        css += horizontalBoth;
        css += wxS(".$ID$:before\r\n{\r\n   left: 0;\r\n   border-left: 0 !important;\r\n"
                   "   border-right: 0 !important;\r\n}\r\n");
        css += wxS(".$ID$:after\r\n{\r\n   right: 0;\r\n;\r\n}\r\n");
        css += horizontalHover;
        break;
    case DelayedLeft:
        css += horizontalBoth;
        css += wxS(".$ID$:before\r\n{\r\n   right: 0;\r\n   border-left: 0 !important;\r\n"
                   "   border-right: 0 !important;\r\n}\r\n");
        css += wxS(".$ID$:after\r\n{\r\n   left: 0;\r\n;\r\n}\r\n");
        css += horizontalHover;
        break;
    case DelayedBottom:
        css += verticalBoth;
        css += wxS(".$ID$:before\r\n{\r\n   top: 0;\r\n   border-top: 0 !important;\r\n"
                   "   border-bottom: 0 !important;\r\n}\r\n");
        css += wxS(".$ID$:after\r\n{\r\n   bottom: 0;\r\n   height: 0;\r\n}\r\n");
        css += verticalHover;
        break;
    case DelayedTop:
        css += verticalBoth;
        css += wxS(".$ID$:before\r\n{\r\n   bottom: 0;\r\n   border-top: 0 !important;\r\n"
                   "   border-bottom: 0 !important;\r\n}\r\n");
        css += wxS(".$ID$:after\r\n{\r\n   top: 0;\r\n   height: 0;\r\n}\r\n");
        css += verticalHover;
        break;
    default: // DelayedMiddle
        css += wxS(".$ID$:before\r\n{\r\n   top: 0;\r\n   left: 50%;\r\n      height: 100%;\r\n   width: 0;\r\n"
                   "border-left: 0 !important;\r\n   border-right: 0 !important;\r\n}\r\n");
        css += wxS(".$ID$:after\r\n{\r\n   bottom: 0;\r\n   left: 0;\r\n   height: 0;\r\n   width: 100%;\r\n}\r\n");
        css += wxS(".$ID$:hover:before\r\n{\r\n   left: 0;\r\n   width: 100%;\r\n}\r\n");
        css += wxS(".$ID$:hover:after\r\n{\r\n   top: 0;\r\n   height: 100%;\r\n}\r\n");
        break;
    }
    return css;
}
} // namespace

wxString GetHoverEffectCss(const wxString& selector, int effect, int duration, int easing, int barSize,
                           bool withVisibility)
{
    const wxString d = IntToString(duration);
    const wxString t = easing >= 0 && easing <= 28 ? GetCssTimingFunction(easing) : wxString();
    const wxString n = barSize < 0 ? wxString::Format("%lld", -static_cast<long long>(barSize)) : wxString("0");
    const wxString colorTransition = wxS("   transition: color ") + d + wxS("ms ") + t;
    const wxString allTransition = wxS("   transition: all ") + d + wxS("ms ") + t;
    const wxString perspective = wxS("   transform: perspective(0px) translateX(0);\r\n");

    wxString css;
    switch (effect)
    {
    case Fade:
        css = wxS(".$ID$\r\n{\r\n") + allTransition;
        if (withVisibility)
            css += wxS(", visibility 0ms linear");
        css += wxS(";\r\n}\r\n");
        break;

    case SlideRight:
    case UnderlineRight:
    case OverlineRight:
        css = wxS(".$ID$\r\n{\r\n   display: inline-block;\r\n") + perspective + wxS("   position: relative;\r\n");
        css += colorTransition + wxS(";\r\n}\r\n");
        css += wxS(".$ID$:before \r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n");
        AppendBarSides(css, effect != UnderlineRight, effect != OverlineRight, n);
        css += wxS("   left: 0;\r\n   z-index: -1;\r\n");
        css += wxS("   transform: scaleX(0);\r\n   transform-origin: 0 50%;\r\n") + allTransition;
        css += wxS(";\r\n}\r\n") + wxString(HoverSelectors) + wxS("   transform: scaleX(1);\r\n}\r\n");
        break;

    case SlideLeft:
    case UnderlineLeft:
    case OverlineLeft:
        css = wxS(".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n") + perspective;
        css += colorTransition;
        css += wxS(";\r\n}\r\n.$ID$:before\r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n");
        AppendBarSides(css, effect != UnderlineLeft, effect != OverlineLeft, n);
        css += wxS("   left: 0;\r\n   z-index: -1;\r\n");
        css += wxS("   transform: scaleX(0);\r\n   transform-origin: 100% 50%;\r\n") + allTransition;
        css += wxS(";\r\n}\r\n") + wxString(HoverSelectors) + wxS("   transform: scaleX(1);\r\n}\r\n");
        break;

    case SlideBottom:
    case SlideTop:
        css = wxS(".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n") + perspective;
        css += colorTransition;
        css += effect == SlideBottom ? wxS(";\r\n}\r\n.$ID$:before \r\n{\r\n") : wxS(";\r\n}\r\n.$ID$:before\r\n{\r\n");
        css += wxS("   content: \"\";\r\n   position: absolute;\r\n");
        css += wxS("   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n   left: 0;\r\n   z-index: -1;\r\n");
        css += wxS("   transform: scaleY(0);\r\n   transform-origin: ");
        css += effect == SlideBottom ? wxS("50% 0") : wxS("50% 100%");
        css += wxS(";\r\n") + allTransition;
        css += wxS(";\r\n}\r\n") + wxString(HoverSelectors) + wxS("   transform: scaleY(1);\r\n}\r\n");
        break;

    case ExpandHorizontal:
    case ExpandVertical:
    case UnderlineCenter:
    case OverlineCenter:
    {
        const wxString axis = effect == ExpandVertical ? wxS("Y") : wxS("X");
        css = wxS(".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n") + perspective;
        css += colorTransition;
        css += wxS(";\r\n}\r\n.$ID$:before\r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n");
        AppendBarSides(css, effect != UnderlineCenter, effect != OverlineCenter, n);
        css += wxS("   left: 0;\r\n   z-index: -1;\r\n   opacity: 0;\r\n");
        css += wxS("   transform: scale") + axis + wxS("(0);\r\n   transform-origin: 50%;\r\n") + allTransition;
        css += wxS(";\r\n}\r\n") + wxString(HoverSelectors);
        css += wxS("   transform: scale") + axis + wxS("(1);\r\n   opacity: 1;\r\n}\r\n");
        break;
    }

    case Ellipse:
        css = wxS(".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n") + perspective;
        css += wxS("   overflow: hidden;\r\n") + colorTransition;
        css += wxS(";\r\n}\r\n.$ID$:before\r\n{\r\n");
        css += wxS("   content: \"\";\r\n   position: absolute;\r\n   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n"
                   "   left: 0;\r\n");
        css += wxS("   z-index: -1;\r\n   border-radius: 100%;\r\n   opacity: 0;\r\n   transform: scale(0);\r\n") +
               allTransition;
        css += wxS(";\r\n}\r\n") + wxString(HoverSelectors) + wxS("   transform: scale(2);\r\n   opacity: 1;\r\n}\r\n");
        break;

    case Scale:
    case Rotate:
        css = wxS(".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n") + perspective;
        css += colorTransition;
        css += wxS(";\r\n}\r\n.$ID$:before\r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n");
        css +=
            wxS("   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n   left: 0;\r\n   z-index: -1;\r\n   opacity: 0;\r\n");
        css += FormatCssDeclaration("transform: scale(0)%s", effect == Rotate ? " rotate(360deg)" : "");
        css += allTransition;
        css += wxS(";\r\n}\r\n") + wxString(HoverSelectors);
        css += FormatCssDeclaration("transform: scale(1)%s", effect == Rotate ? " rotate(0deg)" : "");
        css += wxS("   opacity: 1;\r\n}\r\n");
        break;

    case Diagonal:
        css = wxS(".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n   overflow: hidden;\r\n") +
              perspective;
        css += colorTransition;
        css += wxS(";\r\n}\r\n.$ID$:before\r\n{\r\n   content: \"\";\r\n");
        css += wxS("   position: absolute;\r\n   left: 50%;\r\n   top: 50%;\r\n   height: 0;\r\n   width: 100%;;\r\n"
                   "   z-index: -1;\r\n   opacity: 0;\r\n");
        css += wxS("   transform: translateX(-50%) translateY(-50%) rotate(45deg);\r\n");
        css += allTransition;
        css += wxS(";\r\n}\r\n") + wxString(HoverSelectors) + wxS("   height: 260%;\r\n   opacity: 1;\r\n}\r\n");
        break;

    case DelayedRight:
    case DelayedLeft:
    case DelayedBottom:
    case DelayedTop:
    case DelayedMiddle:
        css = DelayedEffect(effect, d, t, duration, withVisibility);
        break;

    default:
        return wxString();
    }

    css.Replace(wxS("$ID$"), selector);
    return css;
}
