// The common record of every page object in the project file, clipboard
// data, blocks and undo snapshots. Object kinds write their own fields after
// it. Writing always writes the newest layout; reading stops at the first
// version gate that the project does not reach and leaves the members behind
// it at their values.
#include "objects/TessaraObject.h"

#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"

namespace
{
// Versions at which items joined the record.
enum
{
    VersionStyleItems = 120,
    VersionPadding = 188,
    VersionMarginsAndLists = 290,
    VersionWidthMode = 400,
    VersionValueF = 401,
    VersionFlexItem = 480,
    VersionAlphas = 580,
    VersionAssetFolder = 680,
    VersionEffects = 980,
    VersionTheme = 1080,
    VersionGradientShadow = 1280
};

// Gradient styles were renumbered when six new types joined at 14.
const int kFirstShiftedGradientStyle = 14;
const int kGradientStyleShift = 6;

int AlphaOf(const wxColour& colour, int fallback)
{
    return colour.IsOk() ? colour.Alpha() : fallback;
}

// Gives a valid colour another alpha; a null colour stays null.
void SetAlpha(wxColour& colour, int alpha)
{
    if (colour.IsOk())
        colour.Set(colour.Red(), colour.Green(), colour.Blue(), static_cast<unsigned char>(alpha));
}

void WriteColor(wxSerialize& archive, const wxColour& colour)
{
    wxColour copy = colour;
    SerializeColor(archive, copy);
}

// An int count followed by the records. Reading appends a copy of each
// record; it stops at the first record the archive could not deliver.
template <class Record, class Array> void SerializeList(wxSerialize& archive, Array& list)
{
    if (archive.IsStoring())
    {
        archive << static_cast<int>(list.GetCount());
        for (size_t i = 0; i < list.GetCount(); ++i)
            list[i].Serialize(archive);
        return;
    }
    int count = 0;
    archive >> count;
    for (int i = 0; i < count && archive.IsOk(); ++i)
    {
        Record record;
        record.Serialize(archive);
        if (archive.IsOk())
            list.Add(record);
    }
}
} // namespace

bool CTessaraObject::Serialize(wxSerialize& archive)
{
    CTessaraStyle& s = m_style;

    if (archive.IsStoring())
    {
        archive << m_id << m_containerId << m_groupId;
        archive << m_rect.x << m_rect.y << m_rect.width << m_rect.height;
        WriteColor(archive, s.BackgroundColor[0]);
        archive << m_storedFlagA << m_textAlign << m_verticalAlign;
        archive << m_htmlAfterTag << m_htmlInsideTag << m_htmlBeforeTag;
        archive << m_locked << m_name << m_visible << m_rotation;
        SerializeList<CEventEx>(archive, m_events);
        archive << m_publishPending1 << m_publishPending2;
        archive << m_class << m_borderStyle << m_linkedId << m_tabIndex;
        archive << s.BackgroundMode[0] << s.BackgroundRepeat[0] << s.BackgroundHAlign[0] << s.BackgroundVAlign[0];
        archive << m_storedFlagB;

        archive << m_customStyle << m_opacity << m_borderRadius;
        archive << s.BlurRadius << s.ShadowX << s.ShadowY;
        WriteColor(archive, s.ShadowColor);
        WriteColor(archive, s.GradientColor[0]);
        archive << s.GradientName[0] << s.GradientStyle[0];
        archive << false; // the legacy overlay flag

        archive << s.PaddingLeft << s.PaddingTop << s.PaddingRight << s.PaddingBottom;

        archive << s.MarginLeft << s.MarginTop << s.MarginRight << s.MarginBottom;
        archive << m_includeVisibility;
        SerializeList<CTransition>(archive, m_transitions);
        SerializeList<CAnimation>(archive, m_animations);
        archive << s.BackgroundSize[0];

        archive << m_widthMode << m_storedValueF;
        archive << s.FlexGrow << s.FlexShrink << s.FlexBasis << s.AlignSelf << s.FlexOrder;
        archive << s.MinWidth << s.MinHeight << m_storedValueC;
        archive << static_cast<wxUint8>(AlphaOf(s.BackgroundColor[0], s.BackgroundAlpha[0]));

        for (int k = 0; k < CTessaraStyle::StateCount; ++k)
            archive << AlphaOf(s.BackgroundColor[k], s.BackgroundAlpha[k]) << s.BorderAlpha[k] << s.SideBorderAlpha[k];
        archive << m_backgroundClip << m_storedValueG << s.ShadowType << m_backgroundOverlay;
        archive << AlphaOf(s.ShadowColor, 255);

        archive << m_assetFolder;
        archive << m_invert << m_mouseTracking << m_tilt3d << m_protectedGroups << m_protectedMode;
        archive << m_textTransform << m_storedValueE << m_useTheme;

        archive << s.ShadowSpread;
        WriteColor(archive, s.ShadowGradientColor);
        archive << s.ShadowGradientAlpha << s.ShadowGradientStyle << s.ShadowGradientName;
        archive << s.ShadowAnimation << s.ShadowAnimationDuration;
        m_breakpointEasy.Serialize(archive);
        return archive.IsOk();
    }

    m_cachedHeight = 0;
    // Archives of undo snapshots and clipboard data carry no document; the
    // object then keeps the one its page gave it.
    if (archive.GetDocument())
        m_document = archive.GetDocument();
    const int version = archive.GetFileVersion();

    archive >> m_id >> m_containerId >> m_groupId;
    archive >> m_rect.x >> m_rect.y >> m_rect.width >> m_rect.height;
    SerializeColor(archive, s.BackgroundColor[0]);
    archive >> m_storedFlagA >> m_textAlign >> m_verticalAlign;
    archive >> m_htmlAfterTag >> m_htmlInsideTag >> m_htmlBeforeTag;
    archive >> m_locked >> m_name >> m_visible >> m_rotation;
    m_events.Clear();
    SerializeList<CEventEx>(archive, m_events);
    archive >> m_publishPending1 >> m_publishPending2;
    archive >> m_class >> m_borderStyle >> m_linkedId >> m_tabIndex;
    archive >> s.BackgroundMode[0] >> s.BackgroundRepeat[0] >> s.BackgroundHAlign[0] >> s.BackgroundVAlign[0];
    archive >> m_storedFlagB;

    bool legacyOverlay = false;
    bool readAlphas = false;
    bool readTheme = false;
    // Records older than the margins take the visibility default of new
    // objects.
    const bool olderThanMargins = version < VersionMarginsAndLists;
    if (olderThanMargins && m_document)
        m_includeVisibility = m_document->IncludeVisibilityDefault;

    if (version >= VersionStyleItems)
    {
        archive >> m_customStyle >> m_opacity >> m_borderRadius;
        archive >> s.BlurRadius >> s.ShadowX >> s.ShadowY;
        SerializeColor(archive, s.ShadowColor);
        SerializeColor(archive, s.GradientColor[0]);
        archive >> s.GradientName[0] >> s.GradientStyle[0];
        archive >> legacyOverlay;
    }
    if (version >= VersionPadding)
        archive >> s.PaddingLeft >> s.PaddingTop >> s.PaddingRight >> s.PaddingBottom;
    if (!olderThanMargins)
    {
        archive >> s.MarginLeft >> s.MarginTop >> s.MarginRight >> s.MarginBottom;
        archive >> m_includeVisibility;
        SerializeList<CTransition>(archive, m_transitions);
        SerializeList<CAnimation>(archive, m_animations);
        archive >> s.BackgroundSize[0];
    }
    if (version >= VersionWidthMode)
        archive >> m_widthMode;
    if (version >= VersionValueF)
        archive >> m_storedValueF;
    if (version >= VersionFlexItem)
    {
        archive >> s.FlexGrow >> s.FlexShrink >> s.FlexBasis >> s.AlignSelf >> s.FlexOrder;
        archive >> s.MinWidth >> s.MinHeight >> m_storedValueC;
        wxUint8 alpha = 255;
        archive >> alpha;
        if (alpha != 255)
            SetAlpha(s.BackgroundColor[0], alpha);
    }
    if (version >= VersionAlphas)
    {
        readAlphas = true;
        for (int k = 0; k < CTessaraStyle::StateCount; ++k)
        {
            int alpha = 255;
            archive >> alpha >> s.BorderAlpha[k] >> s.SideBorderAlpha[k];
            s.BackgroundAlpha[k] = alpha;
            if (k > 0 && alpha != 255)
                SetAlpha(s.BackgroundColor[k], alpha);
        }
        archive >> m_backgroundClip >> m_storedValueG >> s.ShadowType >> m_backgroundOverlay;
        int shadowAlpha = 255;
        archive >> shadowAlpha;
        if (shadowAlpha != 255)
            SetAlpha(s.ShadowColor, shadowAlpha);
    }
    if (version >= VersionAssetFolder)
    {
        wxString folder;
        archive >> folder;
        // A folder that could lead out of the published site is dropped:
        // the object's files then go where their file types send them.
        m_assetFolder = IsSafeAssetFolder(folder) ? folder : wxString();
    }
    if (version >= VersionEffects)
        archive >> m_invert >> m_mouseTracking >> m_tilt3d >> m_protectedGroups >> m_protectedMode;
    if (version >= VersionTheme)
    {
        readTheme = true;
        archive >> m_textTransform >> m_storedValueE >> m_useTheme;
    }

    if (!readAlphas)
        m_backgroundOverlay = legacyOverlay ? 2 : 0;
    if (!readTheme)
    {
        if (s.GradientStyle[0] >= kFirstShiftedGradientStyle)
            s.GradientStyle[0] += kGradientStyleShift;
    }
    else if (version >= VersionGradientShadow)
    {
        archive >> s.ShadowSpread;
        SerializeColor(archive, s.ShadowGradientColor);
        archive >> s.ShadowGradientAlpha >> s.ShadowGradientStyle >> s.ShadowGradientName;
        archive >> s.ShadowAnimation >> s.ShadowAnimationDuration;
        m_breakpointEasy.Serialize(archive);
    }
    return archive.IsOk();
}
