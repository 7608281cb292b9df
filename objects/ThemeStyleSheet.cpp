// The theme style sheet: the theme's states as CSS rules with the
// "ts-theme-" classes, or with the jQuery UI class names, followed by the
// rules of the theme's dark variant when the application has one. The
// backgrounds are written by a temporary page object, so these members of
// CTheme live in the objects layer.
#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/records/CssFilterSolver.h"
#include "core/records/Theme.h"
#include "objects/TessaraObject.h"

#include <algorithm>

namespace
{
// The theme's dark variant: the first theme of the application named like it
// followed by "-dark"; nullptr when there is none.
const CTheme* FindDarkVariant(const CTheme& theme)
{
    return CAppContext::Get().FindTheme(theme.m_name + wxS("-dark"));
}

// A colour with the given alpha; the null colour stays null.
wxColour WithAlpha(const wxColour& colour, int alpha)
{
    if (!colour.IsOk())
        return colour;
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), (unsigned char)std::clamp(alpha, 0, 255));
}

// "   --icon-color: #RRGGBB;\r\n   --colorize: <filter chain>;" for the content
// state's icon colour (its alpha plays no part).
wxString IconColorCss(const CTheme& theme)
{
    const wxColour& icon = theme.m_iconColor[CTheme::StateContent];
    const CssFilterColor target(icon.IsOk() ? icon.Red() : 0, icon.IsOk() ? icon.Green() : 0,
                                icon.IsOk() ? icon.Blue() : 0);
    CssFilterSolver solver(target);
    return wxS("   --icon-color: ") + ColorToHex(icon) + wxS(";\r\n   --colorize: ") +
           CssFilterSolver::GetFilterText(solver.Solve().values);
}

// The five rules of a theme; the dark variant's selectors carry the
// ".darktheme " scope.
wxString RuleSet(const CTheme& theme, bool dark)
{
    const wxString scope = dark ? wxS(".darktheme ") : wxString();
    wxString css;
    css << scope << wxS(".ts-theme-header\r\n{\r\n") << theme.GetStateCss(CTheme::StateHeader);
    css << wxS("}\r\n") << scope << wxS(".ts-theme-content\r\n{\r\n") << theme.GetStateCss(CTheme::StateContent)
        << IconColorCss(theme);
    css << wxS("\r\n}\r\n") << scope << wxS(".ts-theme-button, ") << scope << wxS(".ts-theme-static\r\n{\r\n")
        << theme.GetStateCss(CTheme::StateDefault);
    css << wxS("}\r\n") << scope << wxS(".ts-theme-button:hover\r\n{\r\n") << theme.GetStateCss(CTheme::StateHover);
    css << wxS("}\r\n") << scope << wxS(".ts-theme-button.active, ") << scope << wxS(".ts-theme-button:active, ")
        << scope << wxS(".active > .ts-theme-button\r\n{\r\n") << theme.GetStateCss(CTheme::StateActive)
        << wxS("}\r\n");
    return css;
}
} // namespace

wxString CTheme::GetStateCss(int state) const
{
    if (state < 0 || state >= StateCount)
        return wxString();

    // A page object of no document writes the background; gradients then
    // come out as CSS gradients, never as pictures.
    CTessaraObject object;
    CTessaraStyle& style = object.m_style;
    style.BackgroundMode[0] = GetStyleBackgroundMode(m_backgroundMode[state], style.BackgroundMode[0]);
    // The colours carry the state's alphas, as an object's colours do.
    style.BackgroundColor[0] = WithAlpha(m_backgroundColor[state], m_backgroundAlpha[state]);
    style.BackgroundImage[0] = m_backgroundImage[state];
    style.GradientColor[0] = WithAlpha(m_gradientColor[state], m_gradientAlpha[state]);
    style.GradientName[0] = m_gradientName[state];
    style.GradientStyle[0] = std::min(m_gradientStyle[state], 34);
    style.Texture[0] = m_texture[state];
    style.PatternStyle[0] = m_patternStyle[state];
    style.BackgroundAlpha[0] = m_backgroundAlpha[state];
    style.GradientAlpha[0] = m_gradientAlpha[state];
    style.BackgroundRepeat[0] = m_backgroundRepeat[state];
    style.BackgroundHAlign[0] = m_backgroundHAlign[state];
    style.BackgroundVAlign[0] = m_backgroundVAlign[state];
    style.BackgroundSize[0] = m_backgroundSize[state];

    wxString css = object.GetBackgroundCss(wxEmptyString);
    css += WriteCssBorder(GetBorderStyle(state), m_borderWidth[state], m_borderColor[state], 255);
    css += WriteCssBorderRadius(m_radius);
    css += WriteCssColor(m_textColor[state]);

    const wxColour& background = m_backgroundColor[state];
    css += wxS("   --background-color: ") + ColorToRgba(background, background.IsOk() ? background.Alpha() : 255);
    css += wxS(";\r\n   --border-color: ") + ColorToHex(m_borderColor[state]);
    css += wxS(";\r\n   --border-width: ") + wxString::Format("%d", m_borderWidth[state]);
    css += wxS("px;\r\n   --color: ") + ColorToHex(m_textColor[state]);
    css += wxS(";\r\n");
    return css;
}

wxString CTheme::GetCss() const
{
    wxString css = RuleSet(*this, false);
    if (const CTheme* dark = FindDarkVariant(*this))
        css += RuleSet(*dark, true);
    return css;
}

wxString CTheme::GetjQueryUICss() const
{
    wxString css = GetCss();
    // The two state names before the plain button name: .ts-theme-button.active
    // becomes .ui-state-default.active, .ts-theme-button:active .ui-state-active.
    css.Replace(wxS(", .ts-theme-static"), wxEmptyString);
    css.Replace(wxS("ts-theme-header"), wxS("ui-widget-header"));
    css.Replace(wxS("ts-theme-content"), wxS("ui-widget-content"));
    css.Replace(wxS("ts-theme-button:hover"), wxS("ui-state-hover"));
    css.Replace(wxS("ts-theme-button:active"), wxS("ui-state-active"));
    css.Replace(wxS("ts-theme-button"), wxS("ui-state-default"));

    if (const CTheme* dark = FindDarkVariant(*this))
    {
        css << wxS(".darktheme .ui-button{\r\n") << dark->GetStateCss(StateDefault);
        css << wxS("}\r\n.darktheme .ui-button:hover\r\n{\r\n") << dark->GetStateCss(StateHover);
        css << wxS("}\r\n.darktheme .ui-button:active\r\n{\r\n") << dark->GetStateCss(StateActive) << wxS("}\r\n");
    }
    return css;
}
