// Values in effect (own, class style or theme), format copying, the theme,
// the colour commands with their colour arithmetic, gradient shadows,
// background videos, badges and the text services of page objects.
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/EncodingHelpers.h"
#include "core/FileHelpers.h"
#include "core/HslColour.h"
#include "core/TextHelpers.h"
#include "core/records/GradientColor.h"
#include "core/records/Style.h"
#include "core/records/Theme.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/content/WebBadge.h"

#include <wx/font.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{

// Command ids of the "Adjust Colors" commands.
enum
{
    CommandGrayscale = 16431,
    CommandInvertLuminance = 16432,
    CommandBrightnessContrast = 16433,
    CommandHueSaturation = 16434,
    CommandInvertColors = 16435,
    CommandSepia = 16436,
    CommandReplaceColor = 16437,
    CommandTemperatureTint = 16438,
    CommandColorsFromImage = 16439
};

bool IsDarkSchemeShown()
{
    return CAppContext::Get().IsDarkSchemeShown();
}

// The dark variant of a style colour while the dark scheme is shown and the
// variant is set, else the colour itself.
const wxColour& PickDark(const wxColour& colour, const wxColour& dark)
{
    return IsDarkSchemeShown() && dark.IsOk() ? dark : colour;
}

wxColour OrBlack(const wxColour& colour)
{
    return colour.IsOk() ? colour : wxColour(0, 0, 0);
}

int Clamp255(int value)
{
    return ClampInt(value, 0, 255);
}

// Parameter i of a command; 0 when the list is too short.
int Parameter(const wxArrayInt& parameters, size_t index)
{
    return index < parameters.GetCount() ? parameters[index] : 0;
}

bool IsOpaque(const wxColour& colour, int red, int green, int blue)
{
    return colour.Red() == red && colour.Green() == green && colour.Blue() == blue && colour.Alpha() == 255;
}

} // namespace

// ---------------------------------------------------------------------------
// Class style and values in effect

CStyle* CTessaraObject::FindClassStyle(const wxString& name, int state, bool useTheme)
{
    if (!m_document)
        return nullptr;
    CStyle* style = m_document->FindStyle(name, m_pageItem, state, useTheme);
    const int hover = name.Find(wxS(":hover"));
    if (!style && hover != wxNOT_FOUND)
        style = m_document->FindStyle(name.Left(hover), m_pageItem, state, useTheme);
    return style;
}

// The class style or theme style that decides the values in effect for a
// state; null when the object's own values apply.
static CStyle* FindEffectiveStyle(CTessaraObject* object, int state)
{
    if (object->m_class.empty() && !object->m_useTheme)
        return nullptr;
    return object->FindClassStyle(object->m_class, state, object->m_class.empty() ? true : object->m_useTheme);
}

int CTessaraObject::GetBorderStyle(int state)
{
    if (const CStyle* style = FindEffectiveStyle(this, state))
        return std::max(0, style->BorderStyle - 1);
    return m_borderStyle;
}

int CTessaraObject::GetBorderWidth(int state)
{
    if (const CStyle* style = FindEffectiveStyle(this, state))
        return wxAtoi(style->BorderWidth);
    return m_borderWidth;
}

int CTessaraObject::GetEffectiveBorderRadius(int state)
{
    if (const CStyle* style = FindEffectiveStyle(this, state))
        return style->BorderRadius;
    return m_borderRadius;
}

wxColour CTessaraObject::GetEffectiveBorderColour(int state)
{
    if (const CStyle* style = FindEffectiveStyle(this, state))
        return OrBlack(PickDark(style->BorderColor, style->DarkBorderColor));
    return m_style.BorderColor[0];
}

wxColour CTessaraObject::GetEffectiveTextColour(int state)
{
    if (const CStyle* style = FindEffectiveStyle(this, state))
        return OrBlack(PickDark(style->TextColor, style->DarkTextColor));
    return OrBlack(m_style.TextColor[0]);
}

wxColour CTessaraObject::GetEffectiveBackgroundColour(int state)
{
    if (const CStyle* style = FindEffectiveStyle(this, state))
    {
        const wxColour& colour = PickDark(style->BackgroundColor, style->DarkBackgroundColor);
        return colour.IsOk() ? colour : GetParentBackground();
    }
    return m_style.BackgroundColor[0];
}

int CTessaraObject::GetEffectiveFontSize()
{
    if (!m_class.empty())
    {
        const CStyle* style = FindClassStyle(m_class, 1, false);
        if (style && !style->FontSize.empty())
            return wxAtoi(style->FontSize);
    }
    return m_style.FontSize;
}

wxString CTessaraObject::GetEffectiveFontName()
{
    if (!m_class.empty())
    {
        const CStyle* style = FindClassStyle(m_class, 1, false);
        if (style && !style->FontFamily.empty())
            return style->FontFamily;
    }
    return m_style.FontName;
}

wxFont* CTessaraObject::GetClassFont()
{
    if (m_class.empty() || !m_document)
        return nullptr;
    const CStyle* style = FindClassStyle(m_class, 0, false);
    return style ? style->CreateFont() : nullptr;
}

int CTessaraObject::AlignToWxFlags(int alignment)
{
    switch (alignment)
    {
    case 1:
        return wxALIGN_CENTER_HORIZONTAL;
    case 2:
        return wxALIGN_RIGHT;
    default:
        return 0;
    }
}

bool CTessaraObject::GetClassStyleValues(const wxString& className, const ClassStyleOutputs& outputs, int state,
                                         bool useTheme)
{
    if (!m_document || (className.empty() && !useTheme))
        return false;
    const CStyle* style = FindClassStyle(className, state, useTheme);
    if (!style)
        return false;

    // The background mode records the last background source found.
    int mode = 2;
    if (style->BackgroundColor.IsOk())
    {
        if (outputs.backgroundColor)
            *outputs.backgroundColor = PickDark(style->BackgroundColor, style->DarkBackgroundColor);
        mode = 0;
    }
    if (style->GradientColor.IsOk())
    {
        if (outputs.gradientColor)
            *outputs.gradientColor = PickDark(style->GradientColor, style->DarkGradientColor);
        if (outputs.gradientStyle)
            *outputs.gradientStyle = style->GradientStyle;
        mode = 3;
    }
    // A named style carries no gradient name, pattern or texture of its own,
    // so modes 4, 6 and 7 never come from it.
    if (!style->BackgroundImage.empty())
    {
        if (outputs.imagePath)
            *outputs.imagePath = style->BackgroundImage;
        if (outputs.hAlign)
            *outputs.hAlign = style->BackgroundHPos;
        if (outputs.vAlign)
            *outputs.vAlign = style->BackgroundVPos;
        if (outputs.repeat)
            *outputs.repeat = style->BackgroundRepeat;
        if (outputs.backgroundSize)
            *outputs.backgroundSize = style->BackgroundSize;
        mode = 1;
    }
    if (outputs.backgroundMode)
        *outputs.backgroundMode = mode;

    if (outputs.borderColor)
        *outputs.borderColor = PickDark(style->BorderColor, style->DarkBorderColor);
    if (outputs.borderWidth && !style->BorderWidth.empty())
        *outputs.borderWidth = wxAtoi(style->BorderWidth);
    if (outputs.borderStyle && style->BorderStyle == 0)
        *outputs.borderStyle = 0;
    if (outputs.borderRadius)
        *outputs.borderRadius = style->BorderRadius;

    if (outputs.textColor)
        *outputs.textColor = PickDark(style->TextColor, style->DarkTextColor);
    if (outputs.fontName && !style->FontFamily.empty())
        *outputs.fontName = style->FontFamily;
    if (outputs.fontSize && !style->FontSize.empty())
        *outputs.fontSize = wxAtoi(style->FontSize);
    // Boolean style texts are compared without regard to case (the built-in
    // headings store "True").
    if (outputs.bold && !style->Bold.empty())
        *outputs.bold = style->Bold.IsSameAs(wxS("true"), false);
    return true;
}

void CTessaraObject::CopyFormat(CTessaraObject* target)
{
    if (!target)
        return;
    target->m_textAlign = m_textAlign;
    target->m_verticalAlign = m_verticalAlign;
    target->m_opacity = m_opacity;
    target->m_allowBackgroundAlpha = m_allowBackgroundAlpha;

    CTessaraStyle& to = target->m_style;
    const CTessaraStyle& from = m_style;
    if (target != this)
    {
        for (int n = 0; n < CTessaraStyle::StateCount; ++n)
        {
            to.BackgroundColor[n] = from.BackgroundColor[n];
            to.BackgroundAlpha[n] = from.BackgroundAlpha[n];
            to.BackgroundImage[n] = from.BackgroundImage[n];
            to.BackgroundMode[n] = from.BackgroundMode[n];
            to.BackgroundRepeat[n] = from.BackgroundRepeat[n];
            to.BackgroundHAlign[n] = from.BackgroundHAlign[n];
            to.BackgroundVAlign[n] = from.BackgroundVAlign[n];
            to.BackgroundSize[n] = from.BackgroundSize[n];
            to.GradientColor[n] = from.GradientColor[n];
            to.GradientAlpha[n] = from.GradientAlpha[n];
            to.GradientStyle[n] = from.GradientStyle[n];
            to.PatternStyle[n] = from.PatternStyle[n];
            to.GradientName[n] = from.GradientName[n];
            to.Texture[n] = from.Texture[n];
            to.TextColor[n] = from.TextColor[n];
            to.BorderColor[n] = from.BorderColor[n];
            to.BorderAlpha[n] = from.BorderAlpha[n];
        }
        target->m_backgroundOverlay = m_backgroundOverlay;
        target->m_class = m_class;
        target->m_useTheme = m_useTheme;
        to.FontSize = from.FontSize;
        to.FontName = from.FontName;
        target->m_bold = m_bold;
        target->m_italic = m_italic;
        target->m_underline = m_underline;
    }

    target->m_borderWidth = m_borderWidth;
    target->m_borderStyle = m_borderStyle;
    target->m_borderRadius = m_borderRadius;
    to.BlurRadius = from.BlurRadius;
    to.ShadowX = from.ShadowX;
    to.ShadowY = from.ShadowY;
    to.ShadowColor = from.ShadowColor;
    to.ShadowType = from.ShadowType;
    to.ShadowSpread = from.ShadowSpread;
    to.ShadowGradientColor = from.ShadowGradientColor;
    to.ShadowGradientAlpha = from.ShadowGradientAlpha;
    to.ShadowGradientStyle = from.ShadowGradientStyle;
    to.ShadowGradientName = from.ShadowGradientName;
    target->m_textTransform = m_textTransform;
    target->m_storedValueE = m_storedValueE;
    to.ShadowAnimation = from.ShadowAnimation;
    to.ShadowAnimationDuration = from.ShadowAnimationDuration;
    to.PaddingTop = from.PaddingTop;
    to.PaddingRight = from.PaddingRight;
    to.PaddingBottom = from.PaddingBottom;
    to.PaddingLeft = from.PaddingLeft;
    to.MarginTop = from.MarginTop;
    to.MarginRight = from.MarginRight;
    to.MarginBottom = from.MarginBottom;
    to.MarginLeft = from.MarginLeft;
    target->m_backgroundClip = m_backgroundClip;
    target->m_breakpointEasy = m_breakpointEasy;
}

bool CTessaraObject::HasGradientShadow()
{
    int type = m_style.ShadowType;
    if (!m_class.empty())
    {
        if (const CStyle* style = FindClassStyle(m_class, 1, false))
            type = style->ShadowType;
    }
    return type == 2 || type == 3;
}

bool CTessaraObject::HasBoxShadow()
{
    const CTessaraStyle& s = m_style;
    return (s.ShadowType == 0 || s.ShadowType == 1) &&
           (s.ShadowX != 0 || s.ShadowY != 0 || s.BlurRadius != 0 || s.ShadowSpread != 0);
}

wxString CTessaraObject::GetGradientShadowCss(bool withPrefix, const wxString& selector)
{
    const CTessaraStyle& s = m_style;
    if (s.ShadowType != 2 && s.ShadowType != 3)
        return wxString();
    if (s.BlurRadius == 0 && s.ShadowSpread == 0 && s.ShadowX == 0 && s.ShadowY == 0)
        return wxString();

    const wxString crlf = wxS("\r\n");
    const wxString p = wxS("#") + (withPrefix ? wxS("ts_") : wxString()) + (selector.empty() ? m_name : selector);
    const wxString inset = IntToString(-s.ShadowSpread);
    const int animation = s.ShadowAnimation;

    wxString css;
    css << p << wxS("::before") << crlf << wxS("{") << crlf;
    css << wxS("   content: \"\";") << crlf << wxS("   z-index: -1;") << crlf << wxS("   position: absolute;") << crlf;
    css << wxS("   top: ") << inset << wxS("px;") << crlf;
    css << wxS("   right: ") << inset << wxS("px;") << crlf;
    css << wxS("   bottom: ") << inset << wxS("px;") << crlf;
    css << wxS("   left: ") << inset << wxS("px;") << crlf;

    int gradientStyle = s.ShadowGradientStyle;
    if (gradientStyle == 20 || gradientStyle == 21 || gradientStyle == 22 || gradientStyle == 33 ||
        gradientStyle == 34 || animation == 1)
        gradientStyle = 0;
    if (s.ShadowType == 2)
    {
        CGradientColor gradient;
        gradient.AddColor(s.ShadowColor, 255, 0, 0.0, 0.0);
        gradient.AddColor(s.ShadowGradientColor, 255, 0, 1.0, 0.0);
        css << gradient.GetCss(gradientStyle);
    }
    else if (const CGradientColor* gradient = CAppContext::Get().FindGradient(s.ShadowGradientName))
    {
        css << gradient->GetCss(gradientStyle);
    }

    const wxString duration = IntToString(s.ShadowAnimationDuration);
    switch (animation)
    {
    case 1:
        css.Replace(wxS("to top"), wxS("var(--angle)"));
        css << wxS("   animation: gradient-rotate ") << duration << wxS("ms linear infinite;") << crlf;
        break;
    case 2:
        css << wxS("   animation: gradient-pulse ") << duration << wxS("ms linear infinite;") << crlf;
        break;
    case 3:
        css << wxS("   animation: gradient-flash ") << duration << wxS("ms linear infinite;") << crlf;
        break;
    case 4:
        css << wxS("   animation: gradient-heartbeat ") << duration << wxS("ms linear infinite;") << crlf;
        break;
    case 5:
        css << wxS("   animation: gradient-vanish ") << duration << wxS("ms linear infinite;") << crlf;
        break;
    default:
        break;
    }

    css << wxS("   transform: translate3d(") << IntToString(s.ShadowX) << wxS("px, ") << IntToString(s.ShadowY)
        << wxS("px, 0)");
    if (animation == 5)
        css << wxS(" scale(var(--scale))");
    else if (animation == 4)
        css << wxS(" scale(var(--heartbeat))");
    else if (animation == 2)
        css << wxS(" scale(var(--pulse))");
    css << wxS(";") << crlf;
    css << wxS("   filter: blur(") << IntToString(s.BlurRadius) << wxS("px);") << crlf;
    css << wxS("   border-radius: inherit;") << crlf << wxS("}") << crlf;

    css << p << wxS("::after") << crlf << wxS("{") << crlf;
    css << wxS("   content: \"\";") << crlf << wxS("   z-index: -1;") << crlf << wxS("   position: absolute;") << crlf;
    css << wxS("   top: 0;") << crlf << wxS("   right: 0;") << crlf << wxS("   bottom: 0;") << crlf
        << wxS("   left: 0;") << crlf;
    css << wxS("   background: inherit;") << crlf << wxS("   border-radius: inherit;") << crlf << wxS("}") << crlf;
    return css;
}

// ---------------------------------------------------------------------------
// Margins, font size and alignment at a breakpoint

// True when the easy-breakpoint overrides apply on the object's page.
static bool BreakpointOverrideApplies(CTessaraObject* object)
{
    if (!object->SupportsBreakpoints() || object->m_breakpointEasy.m_breakpoint.empty())
        return false;
    const CTessaraPage* page = object->GetPage();
    return page && object->m_breakpointEasy.AppliesAt(page->GetLayoutWidth());
}

static int GetMarginAtBreakpoint(CTessaraObject* object, int side, int own)
{
    if (BreakpointOverrideApplies(object) && !object->m_breakpointEasy.m_margin.empty())
        return object->m_breakpointEasy.GetMargin(side);
    return own;
}

int CTessaraObject::GetMarginTop()
{
    return GetMarginAtBreakpoint(this, 0, GetOwnMarginTop());
}

int CTessaraObject::GetMarginBottom()
{
    return GetMarginAtBreakpoint(this, 2, GetOwnMarginBottom());
}

int CTessaraObject::GetFontSizeAtBreakpoint()
{
    if (BreakpointOverrideApplies(this) && m_breakpointEasy.m_fontSize != -1)
        return m_breakpointEasy.m_fontSize;
    return m_style.FontSize;
}

int CTessaraObject::GetAlignmentAtBreakpoint(int defaultAlignment)
{
    if (BreakpointOverrideApplies(this) && m_breakpointEasy.m_alignment != 0)
        return m_breakpointEasy.m_alignment - 1;
    return defaultAlignment;
}

// ---------------------------------------------------------------------------
// Theme

bool CTessaraObject::UsesTheme()
{
    return m_useTheme;
}

void CTessaraObject::OnUseThemeChanged(wxPropertyGrid* grid) {}

void CTessaraObject::ApplyTheme()
{
    const CTessaraPage* page = GetPage();
    if (!page || !m_useTheme)
        return;
    const CTheme* theme = CAppContext::Get().GetTheme(page->m_theme);
    if (!theme)
        return;
    const int part = GetThemePart();
    const int borderStyle = m_borderStyle;
    const int borderWidth = m_borderWidth;
    if (part == -1)
        theme->ApplyTo(m_style);
    else
        theme->ApplyStateTo(part, m_style, 0);
    m_borderStyle = borderStyle;
    m_borderWidth = borderWidth;
    Invalidate();
}

// ---------------------------------------------------------------------------
// Colour commands

void CTessaraObject::AdjustColors(int command, const wxArrayInt& parameters)
{
    for (int n = 0; n < CTessaraStyle::StateCount; ++n)
    {
        AdjustColour(m_style.BackgroundColor[n], command, parameters);
        AdjustColour(m_style.GradientColor[n], command, parameters);
        AdjustColour(m_style.TextColor[n], command, parameters);
        AdjustColour(m_style.BorderColor[n], command, parameters);
    }
    AdjustColour(m_spareColour, command, parameters);
    AdjustColour(m_style.ShadowColor, command, parameters);
    AdjustColour(m_dividers[DividerTop].fill.BackgroundColor, command, parameters);
    AdjustColour(m_dividers[DividerBottom].fill.BackgroundColor, command, parameters);
    for (int side = 0; side < 4; ++side)
        AdjustColour(m_style.SideBorderColor[side], command, parameters);
}

void AdjustColour(wxColour& colour, int command, const wxArrayInt& parameters)
{
    // The null colour (an unset value) has no channels to adjust.
    if (!colour.IsOk())
        return;
    const int r = colour.Red();
    const int g = colour.Green();
    const int b = colour.Blue();
    const int alpha = colour.Alpha();
    int nr = r;
    int ng = g;
    int nb = b;

    switch (command)
    {
    case CommandGrayscale:
        nr = ng = nb = (21 * r + 72 * g + 7 * b) / 100;
        break;
    case CommandInvertLuminance:
    {
        const wxColour hsl = ColourToHslBytes(colour);
        const wxColour result = HslBytesToColour(wxColour(hsl.Red(), hsl.Green(), 255 - hsl.Blue()));
        nr = result.Red();
        ng = result.Green();
        nb = result.Blue();
        break;
    }
    case CommandBrightnessContrast:
    {
        const int d = ClampInt(Parameter(parameters, 0), -100, 100) * 255 / 100;
        const int c = ClampInt(Parameter(parameters, 1), -100, 100) + 100;
        const auto apply = [d, c](int x) { return ClampInt((Clamp255(x + d) - 128) * c / 100, -128, 127) + 128; };
        nr = apply(r);
        ng = apply(g);
        nb = apply(b);
        break;
    }
    case CommandHueSaturation:
    {
        const int hueShift = ClampInt(Parameter(parameters, 0), -180, 180);
        const int saturation = ClampInt(Parameter(parameters, 1), 0, 200);
        double h, s, l;
        ColourToHsl(colour, h, s, l);
        h += hueShift / 360.0;
        if (h < 0.0)
            h += 1.0;
        else if (h >= 1.0)
            h -= 1.0;
        s = std::min(1.0, std::max(0.0, s * saturation / 100.0));
        const wxColour result = HslToColour(h, s, l);
        nr = result.Red();
        ng = result.Green();
        nb = result.Blue();
        break;
    }
    case CommandInvertColors:
    {
        const wxColour result = InvertColor(colour);
        nr = result.Red();
        ng = result.Green();
        nb = result.Blue();
        break;
    }
    case CommandSepia:
    {
        const double k = (ClampInt(Parameter(parameters, 0), 0, 100) / 2) / 100.0;
        const int y = static_cast<int>(0.299 * r + 0.587 * g + 0.114 * b);
        nr = Clamp255(static_cast<int>((255 - y) * k + y));
        ng = Clamp255(static_cast<int>((187 - y) * k + y));
        nb = Clamp255(static_cast<int>((117 - y) * k + y));
        break;
    }
    case CommandReplaceColor:
    {
        const auto byte = [&parameters](size_t index) { return Parameter(parameters, index) & 0xFF; };
        if (IsOpaque(colour, byte(0), byte(1), byte(2)))
        {
            nr = byte(3);
            ng = byte(4);
            nb = byte(5);
        }
        break;
    }
    case CommandTemperatureTint:
    {
        const int t = ClampInt(Parameter(parameters, 0), -100, 100);
        const int u = ClampInt(Parameter(parameters, 1), -100, 100);
        nr = Clamp255(Clamp255(r + t) - u / 4);
        ng = Clamp255(g + u / 2);
        nb = Clamp255(Clamp255(b - t) - u / 4);
        break;
    }
    case CommandColorsFromImage:
    {
        wxColour source = colour;
        if (IsOpaque(source, 0, 0, 0))
            source = OffsetColour(source, 40);
        else if (IsOpaque(source, 255, 255, 255))
            source = OffsetColour(source, -30);
        const wxColour result = NearestPaletteColour(source, parameters);
        nr = result.Red();
        ng = result.Green();
        nb = result.Blue();
        break;
    }
    default:
        return;
    }
    colour.Set(static_cast<unsigned char>(nr), static_cast<unsigned char>(ng), static_cast<unsigned char>(nb),
               static_cast<unsigned char>(alpha));
}

wxColour NearestPaletteColour(const wxColour& colour, const wxArrayInt& palette)
{
    const size_t count = palette.GetCount() / 3;
    if (count == 0 || !colour.IsOk())
        return colour;
    double best = DBL_MAX;
    size_t bestIndex = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const double dr = palette[3 * i] - colour.Red();
        const double dg = palette[3 * i + 1] - colour.Green();
        const double db = palette[3 * i + 2] - colour.Blue();
        const double distance = std::sqrt(dr * dr + dg * dg + db * db);
        if (distance < best)
        {
            best = distance;
            bestIndex = i;
        }
    }
    return wxColour(static_cast<unsigned char>(Clamp255(palette[3 * bestIndex])),
                    static_cast<unsigned char>(Clamp255(palette[3 * bestIndex + 1])),
                    static_cast<unsigned char>(Clamp255(palette[3 * bestIndex + 2])), colour.Alpha());
}

wxColour OffsetColour(const wxColour& colour, int offset)
{
    return wxColour(static_cast<unsigned char>(Clamp255(colour.Red() + offset)),
                    static_cast<unsigned char>(Clamp255(colour.Green() + offset)),
                    static_cast<unsigned char>(Clamp255(colour.Blue() + offset)), 255);
}

void ColourToHsl(const wxColour& colour, double& h, double& s, double& l)
{
    const double r = colour.Red() / 255.0;
    const double g = colour.Green() / 255.0;
    const double b = colour.Blue() / 255.0;
    const double maximum = std::max(r, std::max(g, b));
    const double minimum = std::min(r, std::min(g, b));
    l = (maximum + minimum) / 2.0;
    if (maximum == minimum)
    {
        h = 0.0;
        s = 0.0;
        return;
    }
    const double d = maximum - minimum;
    s = l > 0.5 ? d / (2.0 - maximum - minimum) : d / (maximum + minimum);
    if (maximum == r)
        h = (g - b) / d + (g < b ? 6.0 : 0.0);
    else if (maximum == g)
        h = (b - r) / d + 2.0;
    else
        h = (r - g) / d + 4.0;
    h /= 6.0;
}

static double HueToChannel(double p, double q, double t)
{
    if (t < 0.0)
        t += 1.0;
    if (t > 1.0)
        t -= 1.0;
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

static unsigned char UnitToChannel(double value)
{
    return static_cast<unsigned char>(Clamp255(static_cast<int>(value * 255.0)));
}

wxColour HslToColour(double h, double s, double l)
{
    if (s == 0.0)
    {
        const unsigned char grey = UnitToChannel(l);
        return wxColour(grey, grey, grey, 255);
    }
    const double q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double p = 2.0 * l - q;
    return wxColour(UnitToChannel(HueToChannel(p, q, h + 1.0 / 3.0)), UnitToChannel(HueToChannel(p, q, h)),
                    UnitToChannel(HueToChannel(p, q, h - 1.0 / 3.0)), 255);
}

wxColour ShadeColour(wxColour& colour, double amount)
{
    if (!colour.IsOk())
        return colour;
    if (amount > 0.0)
    {
        double h, s, l;
        ColourToHsl(colour, h, s, l);
        const double f = std::max(0.0, 1.0 - amount);
        colour = HslToColour(h, std::min(1.0, s * f), std::min(1.0, l * f));
    }
    else
    {
        const auto lighten = [amount](int x)
        {
            const double value = std::min(255.0, std::max(0.0, (x - 255) * (amount + 1.0) + 255.0));
            return static_cast<unsigned char>(value);
        };
        colour.Set(lighten(colour.Red()), lighten(colour.Green()), lighten(colour.Blue()), colour.Alpha());
    }
    return colour;
}

int ClampInt(int value, int minimum, int maximum)
{
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;
    return value;
}

// ---------------------------------------------------------------------------
// Background video, badges and mouse effects

wxString GetVideoBackgroundHtml(CTessaraObject* object, const wxString& url, const wxString& poster,
                                const wxString& elementId, const wxString& title)
{
    wxString html = wxS("<video id=\"") + elementId + wxS("\"");
    if (object && (!object->m_class.empty() || object->m_useTheme))
    {
        html << wxS(" class=\"") << (object->m_useTheme ? wxString(wxS("ts-theme-content")) : object->GetCssClassName())
             << wxS("\"");
    }
    if (!poster.empty())
    {
        const wxString folder =
            object ? object->GetPublishSubFolder(poster) : CAppContext::Get().GetPublishFolder(poster, nullptr);
        html << wxS(" poster=\"") << (folder.empty() ? folder : AddTrailingSlash(folder))
             << UrlEncode(GetFileName(poster)) << wxS("\"");
    }
    if (!title.empty())
        html << wxS(" title=\"") << HtmlEncode(title) << wxS("\"");
    html << wxS(" autoplay loop muted><source src=\"") << url << wxS("\" type=\"video/mp4\"></video>\r\n");
    return html;
}

CWebBadge* CTessaraObject::FindBadge()
{
    const CTessaraPage* page = GetPage();
    if (!CanHaveBadge() || !page)
        return nullptr;
    for (wxList::compatibility_iterator node = page->m_objects.GetFirst(); node; node = node->GetNext())
    {
        CWebBadge* badge = wxDynamicCast(node->GetData(), CWebBadge);
        if (badge && badge->m_target == m_name)
            return badge;
    }
    return nullptr;
}

bool CTessaraObject::HasBadge()
{
    return FindBadge() != nullptr;
}

wxString CTessaraObject::GetBadgeHtml()
{
    CWebBadge* badge = FindBadge();
    return badge ? badge->GetHTML(false, false) : wxString();
}

bool CTessaraObject::UsesMouseEffect(int effect)
{
    switch (effect)
    {
    case MouseEffectTilt:
        return m_tilt3d != 0;
    case MouseEffectTracking:
        return m_mouseTracking != 0;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Text services

bool CTessaraObject::ContainsText(const wxString& text, bool matchCase)
{
    if (text.empty())
        return false;
    const wxString find = matchCase ? text : text.Lower();
    const int count = GetTextCount();
    for (int i = 0; i < count; ++i)
    {
        const wxString value = GetText(i, 15);
        if ((matchCase ? value : value.Lower()).Contains(find))
            return true;
    }
    return false;
}

void CTessaraObject::TranslateTexts(const wxString& language, int selector)
{
    const int count = GetTextCount();
    for (int i = 0; i < count; ++i)
    {
        wxString text = GetText(i, selector);
        text.Trim(true);
        if (text.length() < 2 || IsNumber(text) || text.StartsWith(wxS("#")))
            continue;
        SetText(i, CAppContext::Get().TranslateText(text, language));
    }
    if (count >= 1)
        Invalidate();
}

bool CTessaraObject::HasLinkContaining(const wxString& text)
{
    const int count = GetLinkCount();
    for (int i = 0; i < count; ++i)
    {
        if (GetLink(i).Contains(text))
            return true;
    }
    return false;
}
