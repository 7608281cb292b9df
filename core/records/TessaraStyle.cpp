#include "core/records/TessaraStyle.h"

#include "core/records/SerializeFilePath.h"
#include "core/wxSerialize.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CTessaraStyle, wxObject);

namespace
{
template <typename T, size_t N> void CopyArray(T (&target)[N], const T (&source)[N])
{
    std::copy(source, source + N, target);
}

// Takes the new value when the current one still equals the old value.
template <typename T> bool Carry(T& value, const T& before, const T& after)
{
    if (!(value == before))
        return false;
    value = after;
    return true;
}

int ClampAlpha(int alpha)
{
    return std::clamp(alpha, 0, 255);
}

// The colour with another alpha; the null colour stays null.
wxColour WithAlpha(const wxColour& colour, int alpha)
{
    if (!colour.IsOk())
        return colour;
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), wxColour::ChannelType(ClampAlpha(alpha)));
}

// Minimum accepted font size; smaller stored sizes read as DefaultFontSize.
constexpr int DefaultFontSize = 10;

// Versions of the project file from which groups of the record are stored.
constexpr int VersionSpacing = 480;
constexpr int VersionFlexItem = 580;
constexpr int VersionDividerHeight = 810;
constexpr int VersionDividerOffset = 880;
constexpr int VersionShadowGradient = 1280;
} // namespace

CTessaraStyle::CTessaraStyle() = default;

CTessaraStyle::CTessaraStyle(const CTessaraStyle& other) : wxObject(other)
{
    CopyAllButSpacing(other);
    PaddingTop = other.PaddingTop;
    PaddingRight = other.PaddingRight;
    PaddingBottom = other.PaddingBottom;
    PaddingLeft = other.PaddingLeft;
    MarginTop = other.MarginTop;
    MarginRight = other.MarginRight;
    MarginBottom = other.MarginBottom;
    MarginLeft = other.MarginLeft;
}

CTessaraStyle& CTessaraStyle::operator=(const CTessaraStyle& other)
{
    if (this == &other)
        return *this;
    CopyAllButSpacing(other);
    if (other.PaddingTop != -1)
    {
        PaddingTop = other.PaddingTop;
        PaddingRight = other.PaddingRight;
        PaddingBottom = other.PaddingBottom;
        PaddingLeft = other.PaddingLeft;
    }
    if (other.MarginTop != -1)
    {
        MarginTop = other.MarginTop;
        MarginRight = other.MarginRight;
        MarginBottom = other.MarginBottom;
        MarginLeft = other.MarginLeft;
    }
    return *this;
}

CTessaraStyle::~CTessaraStyle() = default;

void CTessaraStyle::CopyAllButSpacing(const CTessaraStyle& other)
{
    CopyArray(TextColor, other.TextColor);
    FontName = other.FontName;
    FontSize = other.FontSize;
    Bold = other.Bold;
    Italic = other.Italic;
    Underline = other.Underline;

    CopyArray(BackgroundColor, other.BackgroundColor);
    CopyArray(BackgroundImage, other.BackgroundImage);
    CopyArray(BackgroundMode, other.BackgroundMode);
    CopyArray(BackgroundRepeat, other.BackgroundRepeat);
    CopyArray(BackgroundHAlign, other.BackgroundHAlign);
    CopyArray(BackgroundVAlign, other.BackgroundVAlign);
    CopyArray(BackgroundAlpha, other.BackgroundAlpha);
    CopyArray(BackgroundSize, other.BackgroundSize);
    CopyArray(GradientColor, other.GradientColor);
    CopyArray(GradientAlpha, other.GradientAlpha);
    CopyArray(GradientStyle, other.GradientStyle);
    CopyArray(Texture, other.Texture);
    CopyArray(GradientName, other.GradientName);
    CopyArray(PatternStyle, other.PatternStyle);

    Opacity = other.Opacity;
    AuxInt1 = other.AuxInt1;
    AuxInt2 = other.AuxInt2;

    CopyArray(BorderColor, other.BorderColor);
    CopyArray(BorderAlpha, other.BorderAlpha);
    ThemeBorderStyle = other.ThemeBorderStyle;
    BorderRadius = other.BorderRadius;

    CopyArray(SideBorderColor, other.SideBorderColor);
    CopyArray(SideBorderAlpha, other.SideBorderAlpha);
    CopyArray(SideBorderStyle, other.SideBorderStyle);
    CopyArray(SideBorderWidth, other.SideBorderWidth);

    BlurRadius = other.BlurRadius;
    ShadowX = other.ShadowX;
    ShadowY = other.ShadowY;
    ShadowColor = other.ShadowColor;
    ShadowType = other.ShadowType;
    ShadowSpread = other.ShadowSpread;
    ShadowGradientColor = other.ShadowGradientColor;
    ShadowGradientAlpha = other.ShadowGradientAlpha;
    ShadowGradientStyle = other.ShadowGradientStyle;
    ShadowGradientName = other.ShadowGradientName;
    ShadowAnimation = other.ShadowAnimation;
    ShadowAnimationDuration = other.ShadowAnimationDuration;

    FlexGrow = other.FlexGrow;
    FlexShrink = other.FlexShrink;
    FlexBasis = other.FlexBasis;
    FlexOrder = other.FlexOrder;
    AlignSelf = other.AlignSelf;
    MinWidth = other.MinWidth;
    MinHeight = other.MinHeight;

    CopyArray(DividerHeight, other.DividerHeight);
    CopyArray(DividerOffset, other.DividerOffset);
    CopyArray(AuxValue, other.AuxValue);

    FontSize2 = other.FontSize2;
    FontName2 = other.FontName2;
    Bold2 = other.Bold2;
    Italic2 = other.Italic2;
    Underline2 = other.Underline2;
}

void CTessaraStyle::ApplyState(int n)
{
    if (n < 1 || n >= StateCount)
        return;
    TextColor[0] = TextColor[n];
    BackgroundColor[0] = BackgroundColor[n];
    BackgroundImage[0] = BackgroundImage[n];
    BackgroundMode[0] = BackgroundMode[n];
    BackgroundRepeat[0] = BackgroundRepeat[n];
    BackgroundHAlign[0] = BackgroundHAlign[n];
    BackgroundVAlign[0] = BackgroundVAlign[n];
    BackgroundAlpha[0] = BackgroundAlpha[n];
    BackgroundSize[0] = BackgroundSize[n];
    GradientColor[0] = GradientColor[n];
    GradientAlpha[0] = GradientAlpha[n];
    GradientStyle[0] = GradientStyle[n];
    Texture[0] = Texture[n];
    GradientName[0] = GradientName[n];
    PatternStyle[0] = PatternStyle[n];
    BorderColor[0] = BorderColor[n];
    BorderAlpha[0] = BorderAlpha[n];
}

bool CTessaraStyle::IsSameBackground(const CTessaraStyle& other, int n) const
{
    if (n < 0 || n >= StateCount)
        return false;
    return BackgroundColor[n] == other.BackgroundColor[n] && BackgroundImage[n] == other.BackgroundImage[n] &&
           BackgroundMode[n] == other.BackgroundMode[n] && BackgroundRepeat[n] == other.BackgroundRepeat[n] &&
           BackgroundHAlign[n] == other.BackgroundHAlign[n] && BackgroundVAlign[n] == other.BackgroundVAlign[n] &&
           BackgroundAlpha[n] == other.BackgroundAlpha[n] && BackgroundSize[n] == other.BackgroundSize[n] &&
           GradientColor[n] == other.GradientColor[n] && GradientAlpha[n] == other.GradientAlpha[n] &&
           GradientStyle[n] == other.GradientStyle[n] && Texture[n] == other.Texture[n] &&
           GradientName[n] == other.GradientName[n] && PatternStyle[n] == other.PatternStyle[n];
}

void CTessaraStyle::CopyChangedValues(const CTessaraStyle& before, const CTessaraStyle& after)
{
    // State 4 is not carried.
    for (int n = 0; n < 4; ++n)
    {
        Carry(TextColor[n], before.TextColor[n], after.TextColor[n]);
        Carry(BackgroundColor[n], before.BackgroundColor[n], after.BackgroundColor[n]);
        Carry(BackgroundImage[n], before.BackgroundImage[n], after.BackgroundImage[n]);
        Carry(BackgroundMode[n], before.BackgroundMode[n], after.BackgroundMode[n]);
        Carry(BackgroundRepeat[n], before.BackgroundRepeat[n], after.BackgroundRepeat[n]);
        Carry(BackgroundHAlign[n], before.BackgroundHAlign[n], after.BackgroundHAlign[n]);
        Carry(BackgroundVAlign[n], before.BackgroundVAlign[n], after.BackgroundVAlign[n]);
        Carry(BackgroundAlpha[n], before.BackgroundAlpha[n], after.BackgroundAlpha[n]);
        Carry(BackgroundSize[n], before.BackgroundSize[n], after.BackgroundSize[n]);
        Carry(GradientColor[n], before.GradientColor[n], after.GradientColor[n]);
        Carry(GradientAlpha[n], before.GradientAlpha[n], after.GradientAlpha[n]);
        Carry(GradientStyle[n], before.GradientStyle[n], after.GradientStyle[n]);
        Carry(Texture[n], before.Texture[n], after.Texture[n]);
        Carry(GradientName[n], before.GradientName[n], after.GradientName[n]);
        Carry(PatternStyle[n], before.PatternStyle[n], after.PatternStyle[n]);
        if (Carry(BorderColor[n], before.BorderColor[n], after.BorderColor[n]))
            BorderAlpha[n] = after.BorderAlpha[n];
    }

    Carry(FontSize, before.FontSize, after.FontSize);
    Carry(FontName, before.FontName, after.FontName);
    Carry(Bold, before.Bold, after.Bold);
    Carry(Italic, before.Italic, after.Italic);
    Carry(Underline, before.Underline, after.Underline);
    Carry(Opacity, before.Opacity, after.Opacity);
    Carry(AuxInt1, before.AuxInt1, after.AuxInt1);
    Carry(AuxInt2, before.AuxInt2, after.AuxInt2);
    Carry(ThemeBorderStyle, before.ThemeBorderStyle, after.ThemeBorderStyle);
    Carry(BorderRadius, before.BorderRadius, after.BorderRadius);

    for (int side = 0; side < 4; ++side)
    {
        if (Carry(SideBorderColor[side], before.SideBorderColor[side], after.SideBorderColor[side]))
            SideBorderAlpha[side] = after.SideBorderAlpha[side];
        Carry(SideBorderStyle[side], before.SideBorderStyle[side], after.SideBorderStyle[side]);
        Carry(SideBorderWidth[side], before.SideBorderWidth[side], after.SideBorderWidth[side]);
    }

    Carry(BlurRadius, before.BlurRadius, after.BlurRadius);
    Carry(ShadowX, before.ShadowX, after.ShadowX);
    Carry(ShadowY, before.ShadowY, after.ShadowY);
    Carry(ShadowColor, before.ShadowColor, after.ShadowColor);
    Carry(ShadowType, before.ShadowType, after.ShadowType);
    Carry(ShadowSpread, before.ShadowSpread, after.ShadowSpread);
    Carry(ShadowGradientColor, before.ShadowGradientColor, after.ShadowGradientColor);
    Carry(ShadowGradientAlpha, before.ShadowGradientAlpha, after.ShadowGradientAlpha);
    Carry(ShadowGradientStyle, before.ShadowGradientStyle, after.ShadowGradientStyle);
    Carry(ShadowGradientName, before.ShadowGradientName, after.ShadowGradientName);
    Carry(ShadowAnimation, before.ShadowAnimation, after.ShadowAnimation);
    Carry(ShadowAnimationDuration, before.ShadowAnimationDuration, after.ShadowAnimationDuration);
    for (int i = 0; i < 4; ++i)
        Carry(AuxValue[i], before.AuxValue[i], after.AuxValue[i]);
    for (int i = 0; i < 2; ++i)
    {
        Carry(DividerHeight[i], before.DividerHeight[i], after.DividerHeight[i]);
        Carry(DividerOffset[i], before.DividerOffset[i], after.DividerOffset[i]);
    }
    Carry(FontSize2, before.FontSize2, after.FontSize2);
    Carry(FontName2, before.FontName2, after.FontName2);
    Carry(Bold2, before.Bold2, after.Bold2);
    Carry(Italic2, before.Italic2, after.Italic2);
    Carry(Underline2, before.Underline2, after.Underline2);
}

void CTessaraStyle::SerializeState(wxSerialize& archive, int n, bool imageAsFilePath, bool correctTextColor)
{
    if (archive.IsStoring())
    {
        // The background alpha travels as its own int: colour items carry none.
        if (BackgroundColor[n].IsOk())
            BackgroundAlpha[n] = BackgroundColor[n].Alpha();
        SerializeColor(archive, TextColor[n]);
        SerializeColor(archive, BackgroundColor[n]);
        if (imageAsFilePath)
            SerializeFilePathItem(archive, BackgroundImage[n]);
        else
            archive << BackgroundImage[n];
        archive << BackgroundMode[n] << BackgroundRepeat[n] << BackgroundHAlign[n] << BackgroundVAlign[n]
                << BackgroundAlpha[n] << BackgroundSize[n];
        SerializeColor(archive, GradientColor[n]);
        archive << GradientAlpha[n] << GradientStyle[n] << Texture[n] << GradientName[n] << PatternStyle[n];
        SerializeColor(archive, BorderColor[n]);
        return;
    }

    if (SerializeColor(archive, TextColor[n]) && correctTextColor && !TextColor[n].IsOk())
        TextColor[n] = wxColour(0, 0, 0);
    SerializeColor(archive, BackgroundColor[n]);
    if (imageAsFilePath)
        SerializeFilePathItem(archive, BackgroundImage[n]);
    else
        archive >> BackgroundImage[n];
    archive >> BackgroundMode[n] >> BackgroundRepeat[n] >> BackgroundHAlign[n] >> BackgroundVAlign[n];
    int alpha = BackgroundAlpha[n];
    archive >> alpha;
    if (archive.IsOk())
    {
        BackgroundAlpha[n] = ClampAlpha(alpha);
        BackgroundColor[n] = WithAlpha(BackgroundColor[n], BackgroundAlpha[n]);
    }
    archive >> BackgroundSize[n];
    SerializeColor(archive, GradientColor[n]);
    archive >> GradientAlpha[n] >> GradientStyle[n] >> Texture[n] >> GradientName[n] >> PatternStyle[n];
    SerializeColor(archive, BorderColor[n]);
}

void CTessaraStyle::Serialize(wxSerialize& archive)
{
    const bool storing = archive.IsStoring();

    if (storing)
    {
        archive << FontSize << FontName << Italic << Underline << Bold;
        archive << FontSize2 << FontName2 << Italic2 << Underline2 << Bold2;
    }
    else
    {
        archive >> FontSize;
        if (archive.IsOk() && FontSize < 1)
            FontSize = DefaultFontSize;
        archive >> FontName >> Italic >> Underline >> Bold;
        archive >> FontSize2;
        if (archive.IsOk() && FontSize2 < 1)
            FontSize2 = DefaultFontSize;
        archive >> FontName2 >> Italic2 >> Underline2 >> Bold2;
    }

    // State 4 is not stored.
    for (int n = 0; n < 4; ++n)
        SerializeState(archive, n, true, true);

    if (storing)
    {
        archive << Opacity << AuxInt1 << AuxInt2 << ThemeBorderStyle << BorderRadius;
        for (int side = 0; side < 4; ++side)
        {
            SerializeColor(archive, SideBorderColor[side]);
            archive << SideBorderStyle[side] << SideBorderWidth[side];
        }
        archive << BlurRadius << ShadowX << ShadowY;
        SerializeColor(archive, ShadowColor);
        archive << int(ShadowColor.IsOk() ? ShadowColor.Alpha() : 255);
        for (int i = 0; i < 4; ++i)
            archive << AuxValue[i];
        archive << PaddingTop << PaddingRight << PaddingBottom << PaddingLeft;
        archive << MarginTop << MarginRight << MarginBottom << MarginLeft;
        archive << FlexGrow << FlexShrink << FlexBasis << AlignSelf << FlexOrder;
        for (int k = 0; k < 4; ++k)
            archive << BorderAlpha[k] << SideBorderAlpha[k];
        archive << ShadowType << MinWidth << MinHeight;
        archive << DividerHeight[0] << DividerHeight[1];
        archive << DividerOffset[0] << DividerOffset[1];
        archive << ShadowSpread;
        SerializeColor(archive, ShadowGradientColor);
        archive << ShadowGradientAlpha << ShadowGradientStyle << ShadowGradientName << ShadowAnimation
                << ShadowAnimationDuration;
        return;
    }

    const int version = archive.GetFileVersion();

    archive >> Opacity >> AuxInt1 >> AuxInt2 >> ThemeBorderStyle >> BorderRadius;
    for (int side = 0; side < 4; ++side)
    {
        SerializeColor(archive, SideBorderColor[side]);
        archive >> SideBorderStyle[side] >> SideBorderWidth[side];
    }
    archive >> BlurRadius >> ShadowX >> ShadowY;
    SerializeColor(archive, ShadowColor);
    // A missing alpha counts as opaque.
    int shadowAlpha = 255;
    archive >> shadowAlpha;
    if (archive.IsOk() && shadowAlpha != 255)
        ShadowColor = WithAlpha(ShadowColor, shadowAlpha);
    for (int i = 0; i < 4; ++i)
        archive >> AuxValue[i];

    if (version < VersionSpacing)
    {
        PaddingTop = PaddingRight = PaddingBottom = PaddingLeft = -1;
        MarginTop = MarginRight = MarginBottom = MarginLeft = -1;
        return;
    }
    archive >> PaddingTop >> PaddingRight >> PaddingBottom >> PaddingLeft;
    archive >> MarginTop >> MarginRight >> MarginBottom >> MarginLeft;
    if (version < VersionFlexItem)
    {
        // Margins stored before the flex-item group were never applied.
        MarginTop = MarginRight = MarginBottom = MarginLeft = -1;
        return;
    }

    archive >> FlexGrow >> FlexShrink >> FlexBasis >> AlignSelf >> FlexOrder;
    for (int k = 0; k < 4; ++k)
        archive >> BorderAlpha[k] >> SideBorderAlpha[k];
    archive >> ShadowType >> MinWidth >> MinHeight;
    if (version < VersionDividerHeight)
        return;
    archive >> DividerHeight[0] >> DividerHeight[1];
    if (version < VersionDividerOffset)
        return;
    archive >> DividerOffset[0] >> DividerOffset[1];
    if (version < VersionShadowGradient)
        return;
    archive >> ShadowSpread;
    SerializeColor(archive, ShadowGradientColor);
    archive >> ShadowGradientAlpha >> ShadowGradientStyle >> ShadowGradientName >> ShadowAnimation >>
        ShadowAnimationDuration;
}

void CTessaraStyle::SerializeStates(wxSerialize& archive)
{
    for (int n = 0; n < StateCount; ++n)
        SerializeState(archive, n, false, false);
}
