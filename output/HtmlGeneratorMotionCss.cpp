// The end of the page's object CSS (reduced-motion queries and the page's
// dark-theme rules) and the CSS of the site's named styles with their
// dark-theme copies and responsive variants.
#include "output/HtmlGenerator.h"

#include "core/CssWriters.h"
#include "document/TessaraPageItem.h"

namespace
{

const wxString Eol = wxS("\r\n");

const wxString NoMotionRule =
    wxS("{\r\n*\r\n{\r\n   transition-property: none !important;\r\n   animation: none !important;\r\n}\r\n}\r\n");

bool HasDarkColours(const CStyle& style)
{
    return style.DarkBackgroundColor.IsOk() || style.DarkBorderColor.IsOk() || style.DarkGradientColor.IsOk() ||
           style.DarkTextColor.IsOk() || style.DarkStrokeColor.IsOk() || style.DarkShadowColor.IsOk() ||
           style.DarkTextShadowColor.IsOk();
}

// A new style that carries the dark-theme colours of `style` as its own
// colours, with the settings those colours are written with. A shadow or
// stroke without a dark colour is left out, so the copy never repaints the
// light one in black.
CStyle MakeDarkCopy(const CStyle& style)
{
    CStyle dark;
    dark.Name = style.Name;
    dark.Element = style.Element;
    dark.Used = style.Used;
    dark.AppliesToWidgets = style.AppliesToWidgets;
    dark.BackgroundColor = style.DarkBackgroundColor;
    dark.BorderColor = style.DarkBorderColor;
    dark.GradientColor = style.DarkGradientColor;
    dark.TextColor = style.DarkTextColor;
    dark.BorderWidth = style.BorderWidth;
    dark.BorderStyle = style.BorderStyle;
    dark.GradientStyle = style.GradientStyle;
    if (style.DarkShadowColor.IsOk())
    {
        dark.ShadowColor = style.DarkShadowColor;
        dark.BlurRadius = style.BlurRadius;
        dark.ShadowX = style.ShadowX;
        dark.ShadowY = style.ShadowY;
    }
    if (style.DarkTextShadowColor.IsOk())
    {
        dark.TextShadowColor = style.DarkTextShadowColor;
        dark.TextBlurRadius = style.TextBlurRadius;
        dark.TextShadowX = style.TextShadowX;
        dark.TextShadowY = style.TextShadowY;
        dark.TextShadowAlpha = style.TextShadowAlpha;
    }
    if (style.DarkStrokeColor.IsOk())
    {
        dark.TextStrokeColor = style.DarkStrokeColor;
        dark.TextStrokeWidth = style.TextStrokeWidth;
        dark.TextStrokeAlpha = style.TextStrokeAlpha;
    }
    return dark;
}

} // namespace

wxString CHtmlGenerator::GetMotionAndDarkThemeCss(CTessaraPageItem* pageItem) const
{
    const CTessaraPage* page = pageItem ? &pageItem->m_page : nullptr;
    wxString css;

    // Reduced motion.
    if (page)
    {
        if (page->m_disableAnimationsSmall && !page->m_minimumWidth.empty())
            css << wxS("@media all and (max-width:") << page->m_minimumWidth << wxS("px)") << Eol << NoMotionRule;
        if (page->m_disableAnimationsReducedMotion)
            css << wxS("@media (prefers-reduced-motion: reduce)") << Eol << NoMotionRule;
    }

    // Dark theme of the page.
    const bool mediaScheme = m_darkSchemeMode == 1;
    const bool invertBackground = page && page->m_invertBackgroundInDark && m_pageStyle.BackgroundMode[0] == 0;
    wxString inverted;
    if (invertBackground)
    {
        const wxColour colour = InvertColor(m_pageStyle.BackgroundColor[0]);
        inverted = WriteCssBackgroundColor(
            colour.IsOk() ? wxColour(colour.Red(), colour.Green(), colour.Blue()) : wxColour(0, 0, 0), 255);
    }
    if (invertBackground && !mediaScheme)
        css << wxS(".darktheme body") << Eol << wxS("{") << Eol << inverted << wxS("}") << Eol;
    if (mediaScheme && m_invertedIds.empty())
    {
        if (invertBackground)
            css << wxS("@media (prefers-color-scheme: dark)") << Eol << wxS("{") << Eol << wxS("body") << Eol
                << wxS("{") << Eol << inverted << wxS("}") << Eol << wxS("}") << Eol;
        return css;
    }
    if (!m_invertedIds.empty())
    {
        if (mediaScheme)
        {
            css << wxS("@media (prefers-color-scheme: dark)") << Eol << wxS("{") << Eol;
            if (invertBackground)
                css << wxS("body") << Eol << wxS("{") << Eol << inverted << wxS("}") << Eol;
        }
        for (size_t i = 0; i < m_invertedIds.size(); ++i)
            css << (i ? wxS(",\r\n") : wxS("")) << (mediaScheme ? wxS("#") : wxS(".darktheme #")) << m_invertedIds[i];
        css << wxS("\r\n{\r\n   filter: invert(100%);\r\n}\r\n");
        if (mediaScheme)
            css << wxS("}") << Eol;
    }
    return css;
}

void CHtmlGenerator::AppendObjectStyleBlock(wxString& page, CTessaraPageItem* pageItem, wxString& objectCss)
{
    objectCss << GetMotionAndDarkThemeCss(pageItem);
    m_objectsHtml.Replace(wxS("style ="), wxS("style="));
    if (!objectCss.empty())
        page << wxS("<style type=\"text/css\">") << Eol << objectCss << wxS("</style>") << Eol;
}

wxString CHtmlGenerator::GetNamedStylesCss(CTessaraPageItem* pageItem)
{
    const bool mediaScheme = m_darkSchemeMode == 1;
    wxString css;
    for (size_t i = 0; i < m_styles.GetCount(); ++i)
    {
        const CStyle& style = m_styles[i];
        AppendStyleCss(style, css, wxString());
        if (m_disableMediaQueries || !HasDarkColours(style))
            continue;
        if (mediaScheme)
            css << wxS("@media (prefers-color-scheme: dark)") << Eol << wxS("{") << Eol;
        AppendStyleCss(MakeDarkCopy(style), css, mediaScheme ? wxString() : wxString(wxS(".darktheme ")));
        if (mediaScheme)
            css << wxS("}") << Eol;
    }
    if (!m_disableMediaQueries)
    {
        wxList none;
        css << GetMediaQueriesCss(MediaQueriesNamedStyles, pageItem, none, wxString());
    }
    return css;
}
