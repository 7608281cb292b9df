// The heading's part of the project-file record. The border width is no
// field of the base record: it travels in the base's stored value C.
#include "objects/text/WebHeading.h"

#include "core/records/SerializeFilePath.h"
#include "core/wxSerialize.h"

namespace
{
// Versions at which items joined the heading's record.
enum
{
    VersionBackgroundItems = 414,
    VersionLinkRel = 580,
    VersionSmoothScrolling = 1080,
    VersionLineHeight = 1101
};

// Gradient styles were renumbered when six new types joined at 14.
const int kFirstShiftedGradientStyle = 14;
const int kGradientStyleShift = 6;
// A border style that older versions wrote for "solid without width".
const int kLegacyBorderStyle = 13;
} // namespace

bool CWebHeading::Serialize(wxSerialize& archive)
{
    CTessaraStyle& s = m_style;
    const bool storing = archive.IsStoring();
    if (storing)
        m_storedValueC = m_borderWidth;
    CTessaraObject::Serialize(archive);
    if (!storing)
        m_borderWidth = m_storedValueC;

    const int version = storing ? static_cast<int>(wxSerialize::CurrentFileVersion) : archive.GetFileVersion();
    if (storing)
    {
        archive << m_HeaderSize << m_Text << s.FontName << s.FontSize << m_bold << m_underline << m_italic;
        wxColour textColour = s.TextColor[0];
        SerializeColor(archive, textColour);
        archive << m_linkUrl << m_linkTarget << m_linkTitle;
        SerializeFilePathItem(archive, s.BackgroundImage[0]);
        wxColour borderColour = s.BorderColor[0];
        SerializeColor(archive, borderColour);
        archive << s.PatternStyle[0] << s.GradientName[0] << s.GradientStyle[0] << s.BackgroundRepeat[0]
                << s.BackgroundHAlign[0] << s.BackgroundVAlign[0];
        archive << m_linkRel;
        archive << m_SmoothScrolling << m_ScrollDuration << m_ScrollEasing << m_ScrollOffset;
        archive << m_LineHeight << m_ReservedText;
        return archive.IsOk();
    }

    archive >> m_HeaderSize >> m_Text >> s.FontName >> s.FontSize >> m_bold >> m_underline >> m_italic;
    SerializeColor(archive, s.TextColor[0]);
    archive >> m_linkUrl >> m_linkTarget >> m_linkTitle;
    SerializeFilePathItem(archive, s.BackgroundImage[0]);
    const bool readBackground = version >= VersionBackgroundItems;
    if (readBackground)
    {
        SerializeColor(archive, s.BorderColor[0]);
        archive >> s.PatternStyle[0] >> s.GradientName[0] >> s.GradientStyle[0] >> s.BackgroundRepeat[0] >>
            s.BackgroundHAlign[0] >> s.BackgroundVAlign[0];
        if (version >= VersionLinkRel)
        {
            archive >> m_linkRel;
            if (version >= VersionSmoothScrolling)
            {
                archive >> m_SmoothScrolling >> m_ScrollDuration >> m_ScrollEasing >> m_ScrollOffset;
                if (version >= VersionLineHeight)
                    archive >> m_LineHeight >> m_ReservedText;
            }
        }
    }

    // The base record already renumbers the gradient style it reads itself;
    // only a style read here is renumbered again, so none moves twice.
    if (readBackground && version < VersionSmoothScrolling && s.GradientStyle[0] >= kFirstShiftedGradientStyle)
        s.GradientStyle[0] += kGradientStyleShift;
    if (m_borderStyle == kLegacyBorderStyle)
    {
        m_borderStyle = 3;
        m_borderWidth = 0;
    }
    if (m_backgroundClip == 2)
    {
        m_backgroundClip = 0;
        s.BackgroundMode[0] = 2;
    }
    m_MeasuredWidth = 0;
    m_MeasuredSize = wxSize(0, 0);
    return archive.IsOk();
}
