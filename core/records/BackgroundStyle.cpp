#include "core/records/BackgroundStyle.h"

#include "core/records/SerializeFilePath.h"
#include "core/records/TessaraStyle.h"
#include "core/wxSerialize.h"

#include <algorithm>

namespace
{
// Versions of the project file from which the owner's values are stored.
constexpr int VersionAuxMode = 580;
constexpr int VersionAuxText = 980;
} // namespace

CBackgroundStyle::CBackgroundStyle() = default;

CBackgroundStyle::~CBackgroundStyle() = default;

void CBackgroundStyle::FromStyleState(const CTessaraStyle& style, int n)
{
    if (n < 0 || n >= CTessaraStyle::StateCount)
        return;
    BackgroundColor = style.BackgroundColor[n];
    BackgroundImage = style.BackgroundImage[n];
    BackgroundMode = style.BackgroundMode[n];
    BackgroundRepeat = style.BackgroundRepeat[n];
    BackgroundHAlign = style.BackgroundHAlign[n];
    BackgroundVAlign = style.BackgroundVAlign[n];
    BackgroundAlpha = style.BackgroundAlpha[n];
    BackgroundSize = style.BackgroundSize[n];
    GradientColor = style.GradientColor[n];
    GradientAlpha = style.GradientAlpha[n];
    GradientStyle = style.GradientStyle[n];
    Texture = style.Texture[n];
    GradientName = style.GradientName[n];
    PatternStyle = style.PatternStyle[n];
}

void CBackgroundStyle::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
    {
        // Colour items carry no alpha: it travels as its own int.
        if (BackgroundColor.IsOk())
            BackgroundAlpha = BackgroundColor.Alpha();
        SerializeColor(archive, BackgroundColor);
        SerializeFilePathItem(archive, BackgroundImage);
        archive << BackgroundMode << BackgroundRepeat << BackgroundHAlign << BackgroundVAlign;
        archive << BackgroundAlpha << BackgroundSize;
        SerializeColor(archive, GradientColor);
        archive << GradientAlpha << GradientStyle;
        archive << Texture << GradientName << PatternStyle;
        archive << AuxMode << AuxText;
        return;
    }

    SerializeColor(archive, BackgroundColor);
    SerializeFilePathItem(archive, BackgroundImage);
    archive >> BackgroundMode >> BackgroundRepeat >> BackgroundHAlign >> BackgroundVAlign;
    int alpha = BackgroundAlpha;
    archive >> alpha;
    if (archive.IsOk())
    {
        BackgroundAlpha = std::clamp(alpha, 0, 255);
        if (BackgroundColor.IsOk())
            BackgroundColor = wxColour(BackgroundColor.Red(), BackgroundColor.Green(), BackgroundColor.Blue(),
                                       wxColour::ChannelType(BackgroundAlpha));
    }
    archive >> BackgroundSize;
    SerializeColor(archive, GradientColor);
    archive >> GradientAlpha >> GradientStyle;
    archive >> Texture >> GradientName >> PatternStyle;
    const int version = archive.GetFileVersion();
    if (version >= VersionAuxMode)
        archive >> AuxMode;
    if (version >= VersionAuxText)
        archive >> AuxText;
}
