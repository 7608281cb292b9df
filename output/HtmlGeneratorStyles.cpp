// The style writers of the page generator: a named style as one CSS rule,
// and the page's background as declarations with its copied picture or drawn
// gradient picture.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/CssValueTables.h"
#include "core/CssWriters.h"
#include "core/EncodingHelpers.h"
#include "core/FileHelpers.h"
#include "core/SafeFileWriter.h"
#include "core/TextHelpers.h"
#include "core/records/BorderStyle.h"
#include "core/records/GradientColor.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>

namespace
{

const wxString Eol = wxS("\r\n");

bool IsSet(const wxColour& colour)
{
    return colour.IsOk();
}

bool IsTrueText(const wxString& text)
{
    return text.IsSameAs(wxS("true"), false);
}

// A length value of a margin or padding: empty is "0", a bare number gets
// "px".
wxString LengthValue(const wxString& text)
{
    const wxString value = text.empty() ? wxString(wxS("0")) : text;
    return HasCssUnit(text) ? value : value + wxS("px");
}

wxString BoxDeclaration(const wxString& property, const wxString& top, const wxString& right, const wxString& bottom,
                        const wxString& left)
{
    if (top.empty() && right.empty() && bottom.empty() && left.empty())
        return wxString();
    return wxS("   ") + property + wxS(": ") + LengthValue(top) + wxS(" ") + LengthValue(right) + wxS(" ") +
           LengthValue(bottom) + wxS(" ") + LengthValue(left) + wxS(";") + Eol;
}

// "name(n unit) " for every value that differs from its default; empty when
// all are at their defaults.
wxString FilterList(const int values[8])
{
    static const int defaults[8] = {0, 100, 100, 0, 0, 0, 100, 0};
    static const char* const formats[8] = {"blur(%dpx) ",      "brightness(%d%%) ",  "contrast(%d%%) ",
                                           "grayscale(%d%%) ", "hue-rotate(%ddeg) ", "invert(%d%%) ",
                                           "saturate(%d%%) ",  "sepia(%d%%) "};
    wxString list;
    for (int i = 0; i < 8; ++i)
        if (values[i] != defaults[i])
            list << wxString::Format(formats[i], values[i]);
    return list;
}

wxString TimingFunction(int index)
{
    return index >= 0 && index <= 4 ? GetCssTimingFunction(index) : wxString();
}

wxString AnimationDirection(int direction)
{
    static const char* const names[] = {"normal", "alternate", "reverse", "alternate-reverse"};
    return direction >= 0 && direction <= 3 ? wxString(names[direction]) : wxString(wxS("normal"));
}

wxString AnimationFillMode(int mode)
{
    static const char* const names[] = {"none", "forwards", "backwards", "both"};
    return mode >= 0 && mode <= 3 ? wxString(names[mode]) : wxString(wxS("none"));
}

bool EndsWholeValue(const wxString& text, size_t at)
{
    if (at >= text.length())
        return true;
    const wxUniChar c = text[at];
    return c == ' ' || c == ';' || c == ',' || c == '\r' || c == '\n' || c == '!';
}

// " 0px" becomes " 0" where it is a whole value outside any parentheses (a
// zero inside calc() or another function must keep its unit).
wxString ShortenZeroLengths(const wxString& css)
{
    const wxString zero = wxS(" 0px");
    if (css.find(zero) == wxString::npos)
        return css;
    wxString result;
    result.reserve(css.length());
    int depth = 0;
    for (size_t i = 0; i < css.length(); ++i)
    {
        const wxUniChar c = css[i];
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (c == '\n')
            depth = 0;
        if (c == ' ' && depth == 0 && css.compare(i, zero.length(), zero) == 0 &&
            EndsWholeValue(css, i + zero.length()))
        {
            result << wxS(" 0");
            i += zero.length() - 1;
            continue;
        }
        result << c;
    }
    return result;
}

// The custom declarations: split at ";" (not at "\;", whose backslash is
// dropped), each piece trimmed and written when not empty.
wxString CustomDeclarations(const wxString& custom)
{
    wxString css;
    wxString piece;
    auto flush = [&]()
    {
        piece.Trim(true).Trim(false);
        if (!piece.empty())
            css << wxS("   ") << piece << wxS(";") << Eol;
        piece.clear();
    };
    for (size_t i = 0; i < custom.length(); ++i)
    {
        const wxUniChar c = custom[i];
        if (c == '\\' && i + 1 < custom.length() && custom[i + 1] == ';')
        {
            piece << wxS(";");
            ++i;
        }
        else if (c == ';')
            flush();
        else
            piece << c;
    }
    flush();
    return css;
}

// "../" when the page's CSS lives in a style-sheet file of a sub-folder.
wxString StyleSheetPrefix(bool externalStyleSheet)
{
    return externalStyleSheet && !PrepareOutputSubfolder(wxString(), wxS("x.css")).empty() ? wxString(wxS("../"))
                                                                                           : wxString();
}

wxString SubfolderPath(const wxString& sub, const wxString& name)
{
    return sub.empty() ? name : sub + wxS("/") + name;
}

wxColour Mix(const wxColour& from, const wxColour& to, double t)
{
    auto channel = [t](unsigned char a, unsigned char b)
    { return static_cast<unsigned char>(a + (int(b) - int(a)) * t + 0.5); };
    return wxColour(channel(from.Red(), to.Red()), channel(from.Green(), to.Green()), channel(from.Blue(), to.Blue()));
}

// A strip of `length` pixels (horizontal or vertical) in the background
// colour, over whose first `span` pixels a linear gradient runs from the
// gradient colour to the background colour.
wxImage DrawGradientStrip(int length, int span, bool vertical, const wxColour& background, const wxColour& gradient)
{
    wxImage image(vertical ? 1 : length, vertical ? length : 1, false);
    const wxColour bg = background.IsOk() ? background : *wxWHITE;
    const wxColour from = gradient.IsOk() ? gradient : bg;
    for (int i = 0; i < length; ++i)
    {
        wxColour colour = bg;
        if (i < span)
            colour = Mix(from, bg, span > 1 ? double(i) / double(span - 1) : 0.0);
        image.SetRGB(vertical ? 0 : i, vertical ? i : 0, colour.Red(), colour.Green(), colour.Blue());
    }
    return image;
}

} // namespace

// ---------------------------------------------------------------------------
// Named styles

void CHtmlGenerator::AppendStyleCss(const CStyle& style, wxString& output, const wxString& prefix)
{
    const wxString& name = style.Name;
    const wxString& tag = style.Element;
    const bool widget = style.Used || style.AppliesToWidgets;

    wxString rule;
    if (!tag.empty())
    {
        rule << prefix << tag;
        if (!name.Contains(wxS(" ")))
            rule << wxS(".") << name;
        rule << wxS(", ") << prefix << wxS(".") << tag;
    }
    else
    {
        rule << prefix << wxS(".") << name;
        const int hover = name.Find(wxS(":hover"));
        if (hover != wxNOT_FOUND)
        {
            const wxString base = name.Left(size_t(hover));
            rule << wxS(", ") << prefix << wxS(".") << base << wxS(".active");
            if (widget)
                rule << wxS(", ") << prefix << wxS(".") << base << wxS(".ui-state-active, ") << prefix << wxS(".")
                     << base << wxS(".ui-state-hover");
        }
        else if (!name.Contains(wxS(":")) && widget)
            rule << wxS(", ") << prefix << wxS(".") << name << wxS(".ui-widget-content, ") << prefix << wxS(".") << name
                 << wxS(".ui-state-default");
    }
    rule << Eol << wxS("{") << Eol;

    wxString css;
    if (!style.FontFamily.empty())
        css << wxS("   font-family: ") << QuoteIfNeeded(style.FontFamily) << wxS(";") << Eol;
    if (!style.Bold.empty())
        css << wxS("   font-weight: ") << (IsTrueText(style.Bold) ? wxS("bold") : wxS("normal")) << wxS(";") << Eol;
    if (!style.FontSize.empty())
        css << WriteCssFontSize(int(ParseFloat(style.FontSize)));
    if (!style.Italic.empty())
        css << wxS("   font-style: ") << (IsTrueText(style.Italic) ? wxS("italic") : wxS("normal")) << wxS(";") << Eol;
    if (style.TextAlign >= 1 && style.TextAlign <= 4)
    {
        static const char* const aligns[] = {"left", "center", "right", "justify"};
        css << wxS("   text-align: ") << aligns[style.TextAlign - 1] << wxS(";") << Eol;
    }
    {
        wxString decoration;
        if (!style.Underline.empty() || !style.LineThrough.empty())
        {
            if (IsTrueText(style.Underline))
                decoration << wxS("underline");
            if (IsTrueText(style.LineThrough))
                decoration << (decoration.empty() ? wxS("") : wxS(" ")) << wxS("line-through");
        }
        if (decoration.empty())
            decoration = wxS("none");
        css << wxS("   text-decoration: ") << decoration << wxS(";") << Eol;
    }
    if (IsSet(style.TextColor))
    {
        const wxString hex = ColorToHex(style.TextColor);
        css << wxS("   color: ") << hex << wxS(";") << Eol << wxS("   --color: ") << hex << wxS(";") << Eol;
    }
    if (IsSet(style.BackgroundColor))
    {
        const wxString value = style.BackgroundColor.Alpha() == 255
                                   ? ColorToHex(style.BackgroundColor)
                                   : ColorToRgba(style.BackgroundColor, style.BackgroundColor.Alpha());
        css << wxS("   background-color: ") << value << wxS(";") << Eol << wxS("   --background-color: ") << value
            << wxS(";") << Eol;
    }
    if (!style.BackgroundImage.empty())
    {
        const wxString folder = PrepareOutputSubfolder(wxString(), style.BackgroundImage);
        css << wxS("   background-image: url('") << StyleSheetPrefix(m_externalStyleSheet)
            << (folder.empty() ? wxString() : folder + wxS("/")) << UrlEncode(GetFileName(style.BackgroundImage))
            << wxS("');") << Eol;
        if (style.BackgroundRepeat >= 1 && style.BackgroundRepeat <= 6)
        {
            static const char* const repeats[] = {"no-repeat", "repeat", "repeat-x", "repeat-y", "space", "round"};
            css << wxS("   background-repeat: ") << repeats[style.BackgroundRepeat - 1] << wxS(";") << Eol;
        }
        if (style.BackgroundHPos != 0 || style.BackgroundVPos != 0)
        {
            const wxString vertical =
                style.BackgroundVPos == 2 ? wxS("center") : (style.BackgroundVPos == 3 ? wxS("bottom") : wxS("top"));
            const wxString horizontal =
                style.BackgroundHPos == 2 ? wxS(" center") : (style.BackgroundHPos == 3 ? wxS(" right") : wxS(" left"));
            css << wxS("   background-position: ") << vertical << horizontal << wxS(";") << Eol;
        }
        if (!style.BackgroundSize.empty())
            css << wxS("   background-size: ") << style.BackgroundSize << wxS(";") << Eol;
    }
    else if (IsSet(style.GradientColor))
    {
        CGradientColor gradient;
        gradient.AddColor(IsSet(style.BackgroundColor) ? style.BackgroundColor : wxColour(0, 0, 0, 0), 255, 0, 0.0,
                          0.0);
        gradient.AddColor(style.GradientColor, 255, 0, 1.0, 0.0);
        css << gradient.GetCss(style.GradientStyle);
    }
    else if (widget)
        css << wxS("   background-image: none;") << Eol;
    if (IsSet(style.BorderColor) && !style.BorderWidth.empty())
    {
        const wxString hex = ColorToHex(style.BorderColor);
        css << wxS("   border: ") << style.BorderWidth << wxS("px ")
            << GetBorderStyleName(style.BorderStyle < 1 ? 0 : style.BorderStyle - 1) << wxS(" ") << hex << wxS(";")
            << Eol << wxS("   --border-color: ") << hex << wxS(";") << Eol;
    }
    if (style.BorderRadius != 0)
        css << WriteCssBorderRadius(style.BorderRadius);
    if (!style.Cursor.empty())
        css << wxS("   cursor: ") << style.Cursor << wxS(";") << Eol;
    {
        const int filters[8] = {style.FilterBlur,      style.FilterBrightness, style.FilterContrast,
                                style.FilterGrayscale, style.FilterHueRotate,  style.FilterInvert,
                                style.FilterSaturate,  style.FilterSepia};
        const wxString list = FilterList(filters);
        if (!list.empty())
            css << wxS("   filter: ") << list << wxS(";") << Eol;
        const int backdrop[8] = {style.BackdropBlur,      style.BackdropBrightness, style.BackdropContrast,
                                 style.BackdropGrayscale, style.BackdropHueRotate,  style.BackdropInvert,
                                 style.BackdropSaturate,  style.BackdropSepia};
        const wxString backdropList = FilterList(backdrop);
        if (!backdropList.empty())
            css << wxS("   backdrop-filter: ") << backdropList << wxS(";") << Eol << wxS("   -webkit-backdrop-filter: ")
                << backdropList << wxS(";") << Eol;
    }
    css << BoxDeclaration(wxS("margin"), style.MarginTop, style.MarginRight, style.MarginBottom, style.MarginLeft);
    css << BoxDeclaration(wxS("padding"), style.PaddingTop, style.PaddingRight, style.PaddingBottom, style.PaddingLeft);
    if (style.BlurRadius != 0 || style.ShadowX != 0 || style.ShadowY != 0)
        css << wxString::Format(wxS("   box-shadow: %dpx %dpx %dpx %s;\r\n"), style.ShadowX, style.ShadowY,
                                style.BlurRadius, ColorToHex(style.ShadowColor));
    if (style.TextBlurRadius != 0 || style.TextShadowX != 0 || style.TextShadowY != 0)
        css << WriteCssDeclaration(wxString::Format(wxS("text-shadow: %dpx %dpx %dpx %s"), style.TextShadowX,
                                                    style.TextShadowY, style.TextBlurRadius,
                                                    ColorToRgba(style.TextShadowColor, style.TextShadowAlpha)));
    if (style.TextStrokeWidth != 0)
        css << wxS("   -webkit-text-stroke-width: ") << style.TextStrokeWidth << wxS("px;") << Eol
            << wxS("   -webkit-text-stroke-color: ") << ColorToRgba(style.TextStrokeColor, style.TextStrokeAlpha)
            << wxS(";") << Eol;
    if (!style.AnimationName.empty())
    {
        css << WriteCssDeclaration(wxS("animation-name: ") + style.AnimationName);
        css << WriteCssDeclaration(wxString::Format(wxS("animation-duration: %dms"), style.AnimationDuration));
        css << WriteCssDeclaration(wxString::Format(wxS("animation-delay: %dms"), style.AnimationDelay));
        const wxString timing = TimingFunction(style.AnimationTimingFunction);
        if (!timing.empty())
            css << WriteCssDeclaration(wxS("animation-timing-function: ") + timing);
        css << WriteCssDeclaration(wxS("animation-iteration-count: ") +
                                   (style.AnimationIterationCount == -1 ? wxString(wxS("infinite"))
                                                                        : IntToString(style.AnimationIterationCount)));
        css << WriteCssDeclaration(wxS("animation-direction: ") + AnimationDirection(style.AnimationDirection));
        css << WriteCssDeclaration(wxS("animation-fill-mode: ") + AnimationFillMode(style.AnimationFillMode));
        if (style.AnimationPaused)
            css << WriteCssDeclaration(wxS("animation-play-state: paused"));
    }
    if (!style.TransitionProperty.empty())
    {
        css << WriteCssDeclaration(wxS("transition-property: ") + style.TransitionProperty);
        css << WriteCssDeclaration(wxString::Format(wxS("transition-duration: %dms"), style.TransitionDuration));
        css << WriteCssDeclaration(wxString::Format(wxS("transition-delay: %dms"), style.TransitionDelay));
        const wxString timing = TimingFunction(style.TransitionTimingFunction);
        if (!timing.empty())
            css << WriteCssDeclaration(wxS("transition-timing-function: ") + timing);
    }

    output << rule << ShortenZeroLengths(css) << CustomDeclarations(style.CustomCss) << wxS("}") << Eol;
}

// ---------------------------------------------------------------------------
// Page backgrounds

wxString CHtmlGenerator::GetPageBackgroundCss(const CTessaraStyle& style, const wxString& outputFolder, int width,
                                              int height)
{
    const int mode = style.BackgroundMode[0];
    const wxColour& background = style.BackgroundColor[0];
    const wxColour& gradientColour = style.GradientColor[0];
    const int gradientStyle = style.GradientStyle[0];

    wxString css;
    wxString colour;
    if (mode == 4)
    {
        const CGradientColor* named = CAppContext::Get().FindGradient(style.GradientName[0]);
        colour = named && named->GetCount() > 0 ? ColorToHex(named->m_colors.back()) : ColorToHex(background);
    }
    else if (mode == 3)
        colour = wxS("transparent");
    else
        colour = ColorToHex(background);
    css << wxS("   background-color: ") << colour << wxS(";") << Eol;

    const wxString prefix = StyleSheetPrefix(m_externalStyleSheet);
    if (mode == 1)
    {
        const wxString& image = style.BackgroundImage[0];
        css << wxS("   background-image: url('");
        if (IsHttpUrl(image))
            css << image;
        else
        {
            const wxString sub = PrepareOutputSubfolder(outputFolder, image);
            const wxString name = GetFileName(image);
            if (!outputFolder.empty() && !name.empty() && wxFileExists(image))
            {
                wxString target;
                const wxString folder = sub.empty() ? outputFolder : outputFolder + wxS("/") + sub;
                wxString error;
                if (!ResolvePathInFolder(folder, name, target))
                    m_errors.push_back(wxString::Format(_("The background picture %s could not be copied."), name));
                else if (!wxFileName(image).SameAs(wxFileName(target)) &&
                         !CSafeFileWriter::CopyFile(image, target, &error, CSafeFileWriter::Durability::Replaceable))
                    m_errors.push_back(
                        wxString::Format(_("The background picture %s could not be copied: %s"), target, error));
            }
            css << prefix << SubfolderPath(sub, name);
        }
        css << wxS("');") << Eol;
        const wxString& size = style.BackgroundSize[0];
        const bool fixed = size == wxS("fixed") || style.BackgroundVAlign[0] != 0 || size.Contains(wxS("%"));
        css << wxS("   background-attachment: ") << (fixed ? wxS("fixed") : wxS("scroll")) << wxS(";") << Eol;
        static const char* const horizontal[] = {"left ", "center ", "right "};
        static const char* const vertical[] = {"top", "center", "bottom"};
        const int h = style.BackgroundHAlign[0] >= 0 && style.BackgroundHAlign[0] <= 2 ? style.BackgroundHAlign[0] : 0;
        const int v = style.BackgroundVAlign[0] >= 0 && style.BackgroundVAlign[0] <= 2 ? style.BackgroundVAlign[0] : 0;
        css << wxS("   background-position: ") << horizontal[h] << vertical[v] << wxS(";") << Eol;
        static const char* const repeats[] = {"repeat;", "repeat-x;", "repeat-y;", "no-repeat;", "space;", "round;"};
        const int r = style.BackgroundRepeat[0] >= 0 && style.BackgroundRepeat[0] <= 5 ? style.BackgroundRepeat[0] : 0;
        css << wxS("   background-repeat: ") << repeats[r] << Eol;
        if (!size.empty() && size != wxS("fixed"))
            css << wxS("   background-size: ") << size << wxS(";") << Eol;
        return css;
    }
    if (mode == 0 || mode == 3)
    {
        if (width != m_pageWidth)
            css << wxS("   background-image: none;") << Eol;
        return css;
    }

    const wxString name =
        m_pageBaseName + wxS("_bkgrnd") + (width != m_pageWidth ? IntToString(width) : wxString()) + wxS(".png");
    if (mode == 5 || mode == 6)
    {
        const wxString sub = PrepareOutputSubfolder(outputFolder, name);
        css << wxS("   background-image: url('") << prefix << SubfolderPath(sub, name) << wxS("');") << Eol;
        return css;
    }
    if (mode == 2 && background == gradientColour)
        return css;
    if (mode != 2 && mode != 4)
        return css;
    if (gradientStyle > 1)
        return css;

    const wxString sub = PrepareOutputSubfolder(outputFolder, name);
    if (!outputFolder.empty())
    {
        const bool vertical = gradientStyle == 1;
        const int length = vertical ? height : width;
        const int span = vertical ? m_pageHeight : m_pageWidth;
        wxString target;
        const wxString folder = sub.empty() ? outputFolder : outputFolder + wxS("/") + sub;
        wxString error;
        bool written = false;
        if (length >= 1 && length <= 100000 && ResolvePathInFolder(folder, name, target))
        {
            const wxImage picture = DrawGradientStrip(length, span, vertical, background, gradientColour);
            if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
                wxImage::AddHandler(new wxPNGHandler);
            written = CSafeFileWriter::Write(
                target, [&picture](wxOutputStream& stream) { return picture.SaveFile(stream, wxBITMAP_TYPE_PNG); },
                &error, CSafeFileWriter::Durability::Replaceable);
        }
        if (!written)
            m_errors.push_back(wxString::Format(_("The background picture %s could not be written: %s"),
                                                target.empty() ? name : target, error));
    }
    css << wxS("   background-image: url('") << prefix << SubfolderPath(sub, name) << wxS("');") << Eol;
    css << (gradientStyle == 0 ? wxS("   background-repeat: repeat-y;") : wxS("   background-repeat: repeat-x;"))
        << Eol;
    return css;
}
