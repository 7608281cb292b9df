#include "core/records/Style.h"

#include "core/AppContext.h"
#include "core/records/ResponsiveStyle.h"
#include "core/wxSerialize.h"

#include <wx/font.h>

wxIMPLEMENT_DYNAMIC_CLASS(CStyle, wxObject);

namespace
{
// File versions at which groups of the record were added.
constexpr int ShadowVersion = 120;
constexpr int AnimationVersion = 290;
constexpr int VariantsVersion = 400;
constexpr int GradientVersion = 580;
constexpr int FilterVersion = 680;
constexpr int AlphaVersion = 700;
constexpr int StrokeVersion = 880;
constexpr int DarkVersion = 980;
constexpr int ShadowGradientVersion = 1280;

wxColour WithAlpha(const wxColour& colour, int alpha)
{
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), wxColour::ChannelType(alpha));
}

// Reads or writes an int item.
void Item(wxSerialize& archive, int& value)
{
    if (archive.IsStoring())
        archive << value;
    else
        archive >> value;
}

void Item(wxSerialize& archive, wxString& value)
{
    if (archive.IsStoring())
        archive << value;
    else
        archive >> value;
}

void Item(wxSerialize& archive, wxColour& value)
{
    SerializeColor(archive, value);
}

// The style's boolean texts ("True" for the built-in headings) are true
// when they equal "true" in any letter case.
bool IsTrueText(const wxString& text)
{
    return text.IsSameAs(wxS("true"), false);
}

template <typename... T> void Items(wxSerialize& archive, T&... values)
{
    (Item(archive, values), ...);
}
} // namespace

CStyle::CStyle() = default;

CStyle::CStyle(const CStyle& other) : wxObject()
{
    *this = other;
}

CStyle::~CStyle() = default;

CStyle& CStyle::operator=(const CStyle& other)
{
    if (this == &other)
        return *this;
    CopyStylePart(other);
    ResponsiveStyles.Clear();
    if (dynamic_cast<const CResponsiveStyle*>(this))
        return *this;
    for (size_t i = 0; i < other.ResponsiveStyles.GetCount(); ++i)
    {
        auto* variant = new CResponsiveStyle(other.ResponsiveStyles[i]);
        variant->Name = Name;
        ResponsiveStyles.Add(variant);
    }
    return *this;
}

void CStyle::CopyStylePart(const CStyle& o)
{
    StyleNumber = o.StyleNumber;
    Name = o.Name;
    Element = o.Element;
    TextColor = o.TextColor;
    BackgroundColor = o.BackgroundColor;
    BorderColor = o.BorderColor;
    BorderWidth = o.BorderWidth;
    BorderStyle = o.BorderStyle;
    BorderRadius = o.BorderRadius;
    BackgroundImage = o.BackgroundImage;
    BackgroundSize = o.BackgroundSize;
    BackgroundRepeat = o.BackgroundRepeat;
    BackgroundHPos = o.BackgroundHPos;
    BackgroundAlpha = o.BackgroundAlpha;
    BackgroundVPos = o.BackgroundVPos;
    Bold = o.Bold;
    Italic = o.Italic;
    LineThrough = o.LineThrough;
    Underline = o.Underline;
    FontFamily = o.FontFamily;
    FontSize = o.FontSize;
    CustomCss = o.CustomCss;
    TextAlign = o.TextAlign;
    MarginLeft = o.MarginLeft;
    MarginTop = o.MarginTop;
    MarginBottom = o.MarginBottom;
    MarginRight = o.MarginRight;
    PaddingLeft = o.PaddingLeft;
    PaddingTop = o.PaddingTop;
    PaddingBottom = o.PaddingBottom;
    PaddingRight = o.PaddingRight;
    BlurRadius = o.BlurRadius;
    ShadowX = o.ShadowX;
    ShadowY = o.ShadowY;
    ShadowColor = o.ShadowColor;
    ShadowType = o.ShadowType;
    ShadowSpread = o.ShadowSpread;
    ShadowGradientColor = o.ShadowGradientColor;
    ShadowGradientAlpha = o.ShadowGradientAlpha;
    ShadowGradientStyle = o.ShadowGradientStyle;
    ShadowGradientName = o.ShadowGradientName;
    ShadowAnimation = o.ShadowAnimation;
    ShadowAnimationDuration = o.ShadowAnimationDuration;
    AnimationName = o.AnimationName;
    AnimationDirection = o.AnimationDirection;
    AnimationDuration = o.AnimationDuration;
    AnimationDelay = o.AnimationDelay;
    AnimationTimingFunction = o.AnimationTimingFunction;
    AnimationIterationCount = o.AnimationIterationCount;
    AnimationFillMode = o.AnimationFillMode;
    AnimationPaused = o.AnimationPaused;
    TransitionDelay = o.TransitionDelay;
    TransitionDuration = o.TransitionDuration;
    TransitionTimingFunction = o.TransitionTimingFunction;
    TransitionProperty = o.TransitionProperty;
    TextShadowX = o.TextShadowX;
    TextShadowY = o.TextShadowY;
    TextBlurRadius = o.TextBlurRadius;
    TextShadowColor = o.TextShadowColor;
    TextShadowAlpha = o.TextShadowAlpha;
    TextStrokeWidth = o.TextStrokeWidth;
    TextStrokeColor = o.TextStrokeColor;
    TextStrokeAlpha = o.TextStrokeAlpha;
    GradientColor = o.GradientColor;
    GradientAlpha = o.GradientAlpha;
    GradientStyle = o.GradientStyle;
    Cursor = o.Cursor;
    for (int i = 0; i < SideCount; ++i)
    {
        SideWidth[i] = o.SideWidth[i];
        SideColor[i] = o.SideColor[i];
        SideAlpha[i] = o.SideAlpha[i];
        SideStyle[i] = o.SideStyle[i];
        SideRadius[i] = o.SideRadius[i];
    }
    FilterBlur = o.FilterBlur;
    FilterBrightness = o.FilterBrightness;
    FilterContrast = o.FilterContrast;
    FilterGrayscale = o.FilterGrayscale;
    FilterHueRotate = o.FilterHueRotate;
    FilterInvert = o.FilterInvert;
    FilterSaturate = o.FilterSaturate;
    FilterSepia = o.FilterSepia;
    BackdropBlur = o.BackdropBlur;
    BackdropBrightness = o.BackdropBrightness;
    BackdropContrast = o.BackdropContrast;
    BackdropGrayscale = o.BackdropGrayscale;
    BackdropHueRotate = o.BackdropHueRotate;
    BackdropInvert = o.BackdropInvert;
    BackdropSaturate = o.BackdropSaturate;
    BackdropSepia = o.BackdropSepia;
    AppliesToWidgets = o.AppliesToWidgets;
    DarkBackgroundColor = o.DarkBackgroundColor;
    DarkBorderColor = o.DarkBorderColor;
    DarkShadowColor = o.DarkShadowColor;
    DarkGradientColor = o.DarkGradientColor;
    DarkTextColor = o.DarkTextColor;
    DarkTextShadowColor = o.DarkTextShadowColor;
    DarkStrokeColor = o.DarkStrokeColor;
    Used = o.Used;
}

bool CStyle::Serialize(wxSerialize& archive)
{
    return SerializeStyle(archive, false);
}

bool CStyle::SerializeStyle(wxSerialize& archive, bool variant)
{
    const bool storing = archive.IsStoring();
    // Every gate passes while writing: the newest layout is always written.
    const int version = storing ? int(wxSerialize::CurrentFileVersion) : archive.GetFileVersion();
    if (!storing)
        AppliesToWidgets = false;

    Items(archive, Name, StyleNumber, Element);
    Items(archive, TextColor, BackgroundColor, BorderColor);
    Items(archive, BorderWidth, BorderStyle, BackgroundImage, BackgroundRepeat, BackgroundHPos, BackgroundVPos);
    Items(archive, Bold, Italic, LineThrough, Underline, FontFamily, FontSize, MarginLeft, MarginTop, MarginRight,
          MarginBottom, PaddingLeft, PaddingTop, PaddingRight, PaddingBottom, CustomCss);

    if (version < ShadowVersion)
        return archive.IsOk();
    Items(archive, BorderRadius, BlurRadius, ShadowX, ShadowY, ShadowColor);

    if (version < AnimationVersion)
        return archive.IsOk();
    Items(archive, AnimationName, AnimationDirection, AnimationDuration, AnimationDelay, AnimationTimingFunction,
          AnimationIterationCount, TransitionDelay, TransitionDuration, TransitionTimingFunction, TransitionProperty,
          TextShadowX, TextShadowY, TextBlurRadius, TextShadowColor, TextShadowAlpha, TextAlign, BackgroundSize,
          AnimationFillMode, AnimationPaused);

    if (version < VariantsVersion)
        return archive.IsOk();
    if (storing)
    {
        const size_t count = variant ? 0 : ResponsiveStyles.GetCount();
        archive << int(count);
        for (size_t i = 0; i < count; ++i)
            ResponsiveStyles[i].Serialize(archive);
    }
    else
    {
        ResponsiveStyles.Clear();
        int count = 0;
        archive >> count;
        // A variant never carries variants: a count other than 0 there is
        // not data this record writes, and the items that follow will not
        // match, which stops the read.
        for (int i = 0; !variant && i < count && archive.IsOk(); ++i)
        {
            auto* read = new CResponsiveStyle;
            const bool ok = read->Serialize(archive);
            ResponsiveStyles.Add(read);
            if (!ok)
                break;
        }
    }

    if (version < GradientVersion)
        return archive.IsOk();
    if (storing)
    {
        if (GradientColor.IsOk())
            GradientAlpha = GradientColor.Alpha();
        if (BackgroundColor.IsOk())
            BackgroundAlpha = BackgroundColor.Alpha();
    }
    Items(archive, GradientColor, GradientAlpha, GradientStyle, Cursor, BackgroundAlpha);
    if (!storing && version >= AlphaVersion)
    {
        if (GradientAlpha != 255 && GradientColor.IsOk())
            GradientColor = WithAlpha(GradientColor, GradientAlpha);
        if (BackgroundAlpha != 255 && BackgroundColor.IsOk())
            BackgroundColor = WithAlpha(BackgroundColor, BackgroundAlpha);
    }
    for (int i = 0; i < SideCount; ++i)
        Items(archive, SideWidth[i], SideColor[i], SideAlpha[i], SideStyle[i], SideRadius[i]);
    Items(archive, ShadowType);

    if (version < FilterVersion)
        return archive.IsOk();
    Items(archive, FilterBlur, FilterBrightness, FilterContrast, FilterGrayscale, FilterHueRotate, FilterInvert,
          FilterSaturate, FilterSepia);
    Items(archive, BackdropBlur, BackdropBrightness, BackdropContrast, BackdropGrayscale, BackdropHueRotate,
          BackdropInvert, BackdropSaturate, BackdropSepia);

    if (version < StrokeVersion)
        return archive.IsOk();
    Items(archive, TextStrokeWidth, TextStrokeColor, TextStrokeAlpha);

    if (version < DarkVersion)
        return archive.IsOk();
    Items(archive, DarkBackgroundColor, DarkBorderColor, DarkShadowColor, DarkGradientColor, DarkTextColor,
          DarkTextShadowColor, DarkStrokeColor);

    if (version < ShadowGradientVersion)
        return archive.IsOk();
    Items(archive, ShadowSpread, ShadowGradientColor, ShadowGradientAlpha, ShadowGradientStyle, ShadowGradientName,
          ShadowAnimation, ShadowAnimationDuration);
    return archive.IsOk();
}

wxFont* CStyle::CreateFont() const
{
    int points = FontSize.empty() ? 12 : wxAtoi(FontSize);
    if (points <= 0)
        points = 12;
    const wxString face = FontFamily.empty() ? wxString("Arial") : FontFamily;
    wxFontInfo info(CAppContext::Get().ScaleFontSize(points));
    info.Family(wxFONTFAMILY_DEFAULT)
        .FaceName(face)
        .Style(IsTrueText(Italic) ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL)
        .Weight(IsTrueText(Bold) ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL)
        .Underlined(IsTrueText(Underline));
    return new wxFont(info);
}

CStyle* wxObjectArrayTraitsForCStyleArray::Clone(const CStyle& item)
{
    return new CStyle(item);
}

void wxObjectArrayTraitsForCStyleArray::Free(CStyle* item)
{
    delete item;
}
