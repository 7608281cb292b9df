// The page style block (container layout, page background, body, scrollbars,
// links, utility rules, gradient keyframes, preloader, device queries, page
// theme) and the @media blocks of the page's breakpoints.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/TextHelpers.h"
#include "core/records/GradientColor.h"
#include "core/records/ResponsiveStyle.h"
#include "core/records/Theme.h"
#include "document/TessaraPageItem.h"
#include "objects/ObjectBreakpointCss.h"
#include "objects/TessaraObject.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace
{

const wxString Eol = wxS("\r\n");

CTessaraPage* PageOf(CTessaraPageItem* pageItem)
{
    return pageItem ? &pageItem->m_page : nullptr;
}

bool IsFixedOrCover(const wxString& size)
{
    return size == wxS("fixed") || size == wxS("cover");
}

wxString RemoveAll(wxString text, const wxString& what)
{
    text.Replace(what, wxString());
    return text;
}

// Backgrounds of two page styles count as the same when these values match;
// mode, repeat, positions and gradient style do not take part.
bool SameBreakpointBackground(const CTessaraStyle& a, const CTessaraStyle& b)
{
    return a.BackgroundColor[0] == b.BackgroundColor[0] && a.BackgroundImage[0] == b.BackgroundImage[0] &&
           a.BackgroundSize[0] == b.BackgroundSize[0] && a.GradientColor[0] == b.GradientColor[0] &&
           a.GradientName[0] == b.GradientName[0] && a.Texture[0] == b.Texture[0] &&
           a.PatternStyle[0] == b.PatternStyle[0];
}

// Orientations in the order of the media blocks of one width: portrait (and
// any unknown value) first, then landscape, then none.
int OrientationRank(int orientation)
{
    return orientation == 1 ? 1 : (orientation == 0 ? 0 : 2);
}

const char* const GradientAnimations[5][2] = {
    {"@property --angle\r\n{\r\n   syntax: \"<angle>\";\r\n   inherits: false;\r\n   initial-value: 0deg;\r\n}\r\n",
     "@keyframes gradient-rotate\r\n{\r\n   to\r\n   {\r\n      --angle: 360deg;\r\n   }\r\n}\r\n"},
    {"@property --pulse\r\n{\r\n   syntax: \"<number>\";\r\n   inherits: false;\r\n   initial-value: 1;\r\n}\r\n",
     "@keyframes gradient-pulse\r\n{\r\n   0% { --pulse: 1; }\r\n   50% { --pulse: 1.1; }\r\n   100% { --pulse: 1; "
     "}\r\n}\r\n"},
    {"@property --heartbeat\r\n{\r\n   syntax: \"<number>\";\r\n   inherits: false;\r\n   initial-value: 1;\r\n}\r\n",
     "@keyframes gradient-heartbeat\r\n{\r\n   0% { --heartbeat: 1; }\r\n   15% { --heartbeat: 1.2; }\r\n   25% { "
     "--heartbeat: 1.1; }\r\n   35% { --heartbeat: 1.2; }\r\n   100% { --heartbeat: 1; }\r\n}\r\n"},
    {"",
     "@keyframes gradient-flash\r\n{\r\n   0% { opacity: 1; }\r\n   25% { opacity: 0; }\r\n   50% { opacity: 1; }\r\n "
     "  75% { opacity: 0; }\r\n 100% { opacity: 1; }\r\n}\r\n"},
    {"@property --scale\r\n{\r\n   syntax: \"<number>\";\r\n   inherits: false;\r\n   initial-value: 1;\r\n}\r\n",
     "@keyframes gradient-vanish\r\n{\r\n   0% { --scale: 1; opacity: 1; }\r\n   100% { --scale: 2; opacity: 0; "
     "}\r\n}\r\n"},
};

} // namespace

void CHtmlGenerator::AppendPageStyleBlock(wxString& page, CTessaraPageItem* pageItem, const wxString& outputFolder,
                                          const PageStyleFacts& facts)
{
    CTessaraPage* const pageRecord = PageOf(pageItem);
    const bool centre = m_centerInBrowser;
    const bool fullHeight = m_fullHeight;
    const bool full = m_fullPageSize;
    const bool safariFix = pageRecord && pageRecord->m_safariBackgroundFix;
    const bool safariLayer = safariFix && IsFixedOrCover(m_pageStyle.BackgroundSize[0]);

    wxString css;
    css << wxS("<style type=\"text/css\">") << Eol;

    // Container layout.
    if (fullHeight && centre && full)
        css << wxS("html, body, #container\r\n{\r\n   width: 100%;\r\n   height: 100%;\r\n}\r\n");
    else if (fullHeight)
        css << wxS("html, body\r\n{\r\n   height: 100%;\r\n}\r\n")
            << wxS("div#space\r\n{\r\n   width: 1px;\r\n   height: 50%;\r\n   margin-bottom: -") << m_pageHeight / 2
            << wxS("px;\r\n   float:left\r\n}\r\n") << wxS("div#container\r\n{\r\n   width: ") << m_pageWidth
            << wxS("px;\r\n   height: ") << m_pageHeight
            << wxS("px;\r\n   margin: 0 auto;\r\n   position: relative;\r\n   clear: left;\r\n}\r\n");
    else if (centre)
        css << wxS("div#container\r\n{\r\n   width: ") << m_pageWidth
            << wxS("px;\r\n   position: relative;\r\n   margin: 0 auto 0 auto;\r\n   text-align: left;\r\n}\r\n");
    else if (full)
        css << wxS("div#container\r\n{\r\n") << wxS("   width: ") << m_pageWidth << wxS("px;\r\n") << wxS("   height: ")
            << m_pageHeight << wxS("px;\r\n") << wxS("   margin-top: 0;\r\n") << wxS("   margin-left: 0;\r\n")
            << wxS("   text-align: left;\r\n}\r\n");

    // Gradient layer behind the page.
    const int mode = m_pageStyle.BackgroundMode[0];
    const int gradientStyle = m_pageStyle.GradientStyle[0];
    if (gradientStyle >= 2 &&
        ((mode == 2 && m_pageStyle.GradientColor[0] != m_pageStyle.BackgroundColor[0]) || mode == 4))
    {
        css << wxS("body:before\r\n{\r\n   content: \"\";\r\n   position: fixed;\r\n   left: 0;\r\n   top: 0;\r\n")
            << wxS("   right: 0;\r\n   bottom: 0;\r\n   z-index: -1;\r\n");
        if (mode == 4)
        {
            if (const CGradientColor* named = CAppContext::Get().FindGradient(m_pageStyle.GradientName[0]))
                css << named->GetCss(gradientStyle - 2);
        }
        else
        {
            CGradientColor gradient;
            gradient.AddColor(m_pageStyle.BackgroundColor[0], 255, 0, 0.0, 0.0);
            gradient.AddColor(m_pageStyle.GradientColor[0], 255, 0, 1.0, 0.0);
            css << gradient.GetCss(gradientStyle - 2);
        }
        css << wxS("}") << Eol;
    }

    // Body.
    css << wxS("body\r\n{\r\n");
    if (m_bodyClass.empty())
    {
        if (!safariLayer)
            css << GetPageBackgroundCss(m_pageStyle, outputFolder, m_pageWidth, m_pageHeight);
        css << wxS("   color: ") << ColorToHex(m_textColor) << wxS(";") << Eol << WriteCssFontFamily(m_fontName);
    }
    if (m_bodyClass == wxS("ts-theme-content"))
        css << wxS("   border-width: 0 !important;\r\n");
    css << wxS("   font-weight: normal;\r\n") << WriteCssFontSize(m_fontSize);
    if (!m_lineHeight.empty())
        css << wxS("   line-height: ") << m_lineHeight << wxS(";") << Eol;
    if (!fullHeight && centre)
        css << wxS("   margin: 0;\r\n   text-align: center;\r\n");
    else
        css << wxS("   margin: 0;\r\n   padding: 0;\r\n");
    static const char* const overflows[] = {"visible", "hidden", "scroll", "auto"};
    if (m_overflowX >= 1 && m_overflowX <= 4)
        css << wxS("   overflow-x: ") << overflows[m_overflowX - 1] << wxS(";") << Eol;
    if (m_overflowY >= 1 && m_overflowY <= 4)
        css << wxS("   overflow-y: ") << overflows[m_overflowY - 1] << wxS(";") << Eol;
    css << wxS("}") << Eol;

    // Fixed background layer for mobile Safari.
    if (safariLayer)
    {
        wxString background = GetPageBackgroundCss(m_pageStyle, outputFolder, m_pageWidth, m_pageHeight);
        background = RemoveAll(background, wxS("   background-attachment: fixed;\r\n"));
        background = RemoveAll(background, wxS("   background-attachment: scroll;\r\n"));
        css << wxS("body:after\r\n{\r\n") << background
            << wxS("   content: \"\";\r\n   height: 100vh;\r\n   left: 0;\r\n   position: fixed;\r\n   right: 0;\r\n")
            << wxS("   top: 0;\r\n   z-index: -1;\r\n}\r\n");
    }

    // Scrollbars.
    if (pageRecord && pageRecord->m_thumbColor.IsOk() && pageRecord->m_trackColor.IsOk())
    {
        auto rgba = [](const wxColour& colour) { return ColorToRgba(colour, colour.Alpha()); };
        const wxString thumb = rgba(pageRecord->m_thumbColor);
        const wxString track = rgba(pageRecord->m_trackColor);
        const wxColour& border = pageRecord->m_thumbBorderColor;
        css << wxS("*\r\n{\r\n   scrollbar-color: ") << thumb << wxS(" ") << track << wxS(";") << Eol;
        if (pageRecord->m_scrollbarWidth >= 1 && pageRecord->m_scrollbarWidth <= 15)
            css << wxS("   scrollbar-width: thin;\r\n");
        css << wxS("}\r\n*::-webkit-scrollbar\r\n{\r\n   width: ") << pageRecord->m_scrollbarWidth
            << wxS("px;\r\n}\r\n*::-webkit-scrollbar-track\r\n{\r\n   background: ") << track
            << wxS(";\r\n}\r\n*::-webkit-scrollbar-thumb\r\n{\r\n   background-color: ") << thumb << wxS(";") << Eol;
        if (pageRecord->m_scrollbarBorderRadius != 0)
            css << wxS("   border-radius: ") << pageRecord->m_scrollbarBorderRadius << wxS("px;") << Eol;
        if (pageRecord->m_scrollbarBorderWidth != 0)
            css << wxS("   border: ") << pageRecord->m_scrollbarBorderWidth << wxS("px solid ")
                << (border.IsOk() ? rgba(border) : ColorToRgba(*wxBLACK, 255)) << wxS(";") << Eol;
        css << wxS("}\r\n*::-webkit-scrollbar-corner\r\n{\r\n   background: ") << track << wxS(";\r\n}\r\n");
        const wxColour& thumbHover = pageRecord->m_thumbColorHover;
        const wxColour& borderHover = pageRecord->m_thumbBorderColorHover;
        const bool hoverThumb = thumbHover.IsOk() && thumbHover != pageRecord->m_thumbColor;
        const bool hoverBorder = borderHover.IsOk() && borderHover != border;
        if (hoverThumb || hoverBorder)
        {
            css << wxS("*::-webkit-scrollbar-thumb:hover\r\n{\r\n");
            if (hoverThumb)
                css << wxS("   background-color: ") << rgba(thumbHover) << wxS(";") << Eol;
            if (hoverBorder)
                css << wxS("   border-color: ") << rgba(borderHover) << wxS(";") << Eol;
            css << wxS("}") << Eol;
        }
    }

    // Links.
    const wxString link = ColorToHex(m_linkColor);
    const wxString visited = ColorToHex(m_linkColorVisited);
    const wxString active = ColorToHex(m_linkColorActive);
    const wxString hover = ColorToHex(m_linkColorHover);
    if (!(link == wxS("#0000FF") && visited == wxS("#800080") && active == wxS("#FF0000") && hover == wxS("#0000FF") &&
          m_underlineMode == 1))
    {
        css << wxS("a\r\n{\r\n   color: ") << link << wxS(";") << Eol
            << (m_underlineMode == 1 ? wxS("   text-decoration: underline;\r\n") : wxS("   text-decoration: none;\r\n"))
            << wxS("}") << Eol;
        if (visited != link)
            css << wxS("a:visited\r\n{\r\n   color: ") << visited << wxS(";\r\n}\r\n");
        if (active != link)
            css << wxS("a:active\r\n{\r\n   color: ") << active << wxS(";\r\n}\r\n");
        css << wxS("a:hover\r\n{\r\n   color: ") << hover << wxS(";") << Eol;
        if (m_underlineMode == 1 || m_underlineMode == 2)
            css << wxS("   text-decoration: underline;\r\n");
        else if (m_underlineMode == 3)
            css << wxS("   text-decoration: line-through;\r\n");
        else
            css << wxS("   text-decoration: none;\r\n");
        css << wxS("}") << Eol;
    }

    // Utility rules.
    if (!m_scrollRevealIds.empty())
        css << wxS(".visibility-hidden\r\n{\r\n   visibility: hidden;\r\n}\r\n");
    if (m_overflowX == 5)
        css << wxS("#no-overflow\r\n{\r\n   overflow-x: hidden;\r\n}\r\n");

    // Keyframes of animated gradient shadows: rotate, pulse, heartbeat,
    // flash, vanish.
    const bool used[5] = {facts.usesGradientRotate, facts.usesGradientPulse, facts.usesGradientHeartbeat,
                          facts.usesGradientFlash, facts.usesGradientVanish};
    for (int i = 0; i < 5; ++i)
        if (used[i])
            css << GradientAnimations[i][0] << GradientAnimations[i][1];

    // Preloader overlay.
    if (!m_preloaderImage.empty())
    {
        const bool cssInFolder = m_externalStyleSheet && !PrepareOutputSubfolder(wxString(), wxS("x.css")).empty();
        const wxString gifFolder = PrepareOutputSubfolder(wxString(), wxS("dummy.gif"));
        css << wxS("#preloader\r\n") << wxS("{\r\n") << wxS("   background: ") << ColorToHex(m_preloaderOverlay)
            << wxS(" url(\"") << (cssInFolder ? wxS("../") : wxS(""))
            << (gifFolder.empty() ? wxString() : gifFolder + wxS("/")) << GetPreloaderFileName()
            << wxS("\") no-repeat center center;\r\n   bottom: 0;\r\n");
        if (m_preloaderAlpha != 255)
            css << wxS("   opacity: ") << FloatToString(float(m_preloaderAlpha) / 255.0f, 2) << wxS(";") << Eol;
        css << wxS("   position: fixed;\r\n   top: 0;\r\n   width: 100%;\r\n   z-index: 99999;\r\n}\r\n");
    }

    // Fixed backgrounds scroll on tablets, which cannot fix them.
    if (safariFix && !facts.fixedBackgroundSelectors.empty())
    {
        wxString list;
        for (size_t i = 0; i < facts.fixedBackgroundSelectors.size(); ++i)
            list << (i ? wxS(", ") : wxS("")) << facts.fixedBackgroundSelectors[i];
        const wxString body =
            list + wxS("\r\n   {\r\n      background-attachment: scroll !important;\r\n   }\r\n}\r\n");
        css << wxS("@media only screen and (min-device-width : 768px) and (max-device-width : 1024px) and "
                   "(orientation : landscape)\r\n{\r\n   ")
            << body
            << wxS("@media only screen and (min-device-width: 1024px) and (max-device-width: 1366px) and "
                   "(-webkit-min-device-pixel-ratio: 1.5)\r\n{\r\n   ")
            << body;
    }

    // The page theme.
    if (m_theme)
    {
        css << m_theme->GetCss();
        if (!m_jQueryUiTheme.empty())
            css << m_theme->GetjQueryUICss();
    }

    css << wxS("</style>") << Eol;
    page << css;
    if (!facts.headExtraHtml.empty())
        page << facts.headExtraHtml;
}

// ---------------------------------------------------------------------------
// Breakpoint media queries

wxString CHtmlGenerator::GetMediaQueriesCss(int mode, CTessaraPageItem* pageItem, wxList& objects,
                                            const wxString& outputFolder)
{
    (void)pageItem;
    const size_t count = m_breakpoints.GetCount();
    if (count == 0)
        return wxString();

    // Widest first; among equal widths portrait, landscape, none. The first
    // breakpoint of a width and orientation stands for any repeat of it.
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b)
                     {
                         const CBreakPoint& x = m_breakpoints[a];
                         const CBreakPoint& y = m_breakpoints[b];
                         if (x.m_deviceWidth != y.m_deviceWidth)
                             return x.m_deviceWidth > y.m_deviceWidth;
                         return OrientationRank(x.m_orientation) > OrientationRank(y.m_orientation);
                     });
    std::map<std::pair<int, int>, size_t> firstOfKey;
    for (size_t i = 0; i < count; ++i)
        firstOfKey.emplace(
            std::make_pair(m_breakpoints[i].m_deviceWidth, OrientationRank(m_breakpoints[i].m_orientation)), i);

    // The named styles' variants by width and orientation, in style order.
    std::map<std::pair<int, int>, std::vector<const CResponsiveStyle*>> variants;
    if (mode == MediaQueriesNamedStyles)
        for (size_t s = 0; s < m_styles.GetCount(); ++s)
            for (size_t v = 0; v < m_styles[s].ResponsiveStyles.GetCount(); ++v)
            {
                const CResponsiveStyle& variant = m_styles[s].ResponsiveStyles[v];
                variants[std::make_pair(variant.BreakpointWidth, variant.Orientation)].push_back(&variant);
            }

    const bool f = m_fullHeight;
    const bool c = m_centerInBrowser;
    const bool h = m_fullPageSize;
    const int narrowest = m_breakpoints[order.back()].m_deviceWidth;

    CBreakPoint none;
    none.m_deviceWidth = -1;
    CBreakPoint* previous = &none;
    const CTessaraStyle* previousStyle = &m_pageStyle;
    // The nearest wider breakpoint width already written; -1 while none.
    int widerWidth = -1;
    int currentWidth = -1;

    wxString css;
    for (size_t i = 0; i < count; ++i)
    {
        const CBreakPoint& key = m_breakpoints[order[i]];
        CBreakPoint& b =
            m_breakpoints[firstOfKey[std::make_pair(key.m_deviceWidth, OrientationRank(key.m_orientation))]];
        if (b.m_deviceWidth != currentWidth)
        {
            if (currentWidth != -1)
                widerWidth = currentWidth;
            currentWidth = b.m_deviceWidth;
        }

        css << wxS("@media only screen");
        if (m_breakpointsWhenLarger)
        {
            // Breakpoints of one width share one range; they differ only in
            // their orientation.
            if (b.m_deviceWidth > narrowest)
                css << wxS(" and (min-width: ") << b.m_deviceWidth << wxS("px)");
            if (widerWidth != -1)
                css << wxS(" and (max-width: ") << (widerWidth - 1) << wxS("px)");
            else if (b.m_deviceWidth < m_pageWidth)
                css << wxS(" and (max-width: ") << (m_pageWidth - 1) << wxS("px)");
        }
        else
            css << wxS(" and (max-width: ") << b.m_deviceWidth << wxS("px)");
        if (b.m_orientation == 2)
            css << wxS(" and (orientation: portrait)");
        else if (b.m_orientation == 1)
            css << wxS(" and (orientation: landscape)");
        css << Eol << wxS("{") << Eol;

        if (mode == MediaQueriesNamedStyles)
        {
            const auto found = variants.find(std::make_pair(b.m_deviceWidth, b.m_orientation));
            if (found != variants.end())
                for (const CResponsiveStyle* variant : found->second)
                    AppendStyleCss(*variant, css, wxString());
        }
        else
        {
            if (!((!f && !c && !h) || (f && c && h)))
            {
                css << wxS("div#container\r\n{\r\n") << wxS("   width: ")
                    << (b.m_pageWidth > 0 ? b.m_pageWidth : m_pageWidth) << wxS("px;") << Eol;
                if (f || h)
                    css << wxS("   height: ") << (b.m_pageHeight > 0 ? b.m_pageHeight : m_pageHeight) << wxS("px;")
                        << Eol;
                css << wxS("}") << Eol;
            }
            if (b.m_style.BackgroundColor[0].IsOk() && !SameBreakpointBackground(b.m_style, *previousStyle))
                css << wxS("body\r\n{\r\n")
                    << GetPageBackgroundCss(b.m_style, outputFolder, b.m_pageWidth > 0 ? b.m_pageWidth : m_pageWidth,
                                            b.m_pageHeight > 0 ? b.m_pageHeight : m_pageHeight)
                    << wxS("}") << Eol;
            previousStyle = &b.m_style;
            for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
                GetObjectBreakpointCss(*static_cast<CTessaraObject*>(node->GetData()), b, *previous, css, outputFolder);
        }
        previous = &b;
        css << wxS("}") << Eol;
    }
    return css;
}
