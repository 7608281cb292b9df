#include "core/records/HyperLinkStyle.h"

#include "core/wxSerialize.h"

#include <new>

wxIMPLEMENT_DYNAMIC_CLASS(CHyperLinkStyle, wxObject);

CHyperLinkStyle* wxObjectArrayTraitsForCHyperLinkStyleArray::Clone(const CHyperLinkStyle& item)
{
    return new (std::nothrow) CHyperLinkStyle(item);
}

void wxObjectArrayTraitsForCHyperLinkStyleArray::Free(CHyperLinkStyle* item)
{
    delete item;
}

namespace
{
// Versions of the project format that added fields to the record.
constexpr int VersionShadowAndEffect = 400;
constexpr int VersionEffectVariant = 480;
} // namespace

CHyperLinkStyle::CHyperLinkStyle() : EffectLineWidth("2")
{
    LinkColor[StateLink] = wxColour(0, 0, 255);
    LinkColor[StateVisited] = wxColour(128, 0, 128);
    LinkColor[StateActive] = wxColour(255, 0, 0);
    LinkColor[StateHover] = wxColour(0, 0, 255);
    for (int state = 0; state < StateCount; ++state)
    {
        LinkBackground[state] = wxNullColour;
        LinkBold[state] = false;
        LinkItalic[state] = false;
        LinkUnderline[state] = true;
        TextShadowColor[state] = wxColour(0, 0, 0);
        TextShadowAlpha[state] = wxALPHA_OPAQUE;
        TextShadowX[state] = 0;
        TextShadowY[state] = 0;
        TextBlurRadius[state] = 0;
    }
}

CHyperLinkStyle::CHyperLinkStyle(const CHyperLinkStyle& other) : wxObject()
{
    *this = other;
}

CHyperLinkStyle& CHyperLinkStyle::operator=(const CHyperLinkStyle& other)
{
    if (this == &other)
        return *this;
    Name = other.Name;
    for (int state = 0; state < StateCount; ++state)
    {
        LinkColor[state] = other.LinkColor[state];
        LinkBackground[state] = other.LinkBackground[state];
        LinkBold[state] = other.LinkBold[state];
        LinkItalic[state] = other.LinkItalic[state];
        LinkUnderline[state] = other.LinkUnderline[state];
        TextShadowColor[state] = other.TextShadowColor[state];
        TextShadowAlpha[state] = other.TextShadowAlpha[state];
        TextShadowX[state] = other.TextShadowX[state];
        TextShadowY[state] = other.TextShadowY[state];
        TextBlurRadius[state] = other.TextBlurRadius[state];
    }
    StateCss = other.StateCss;
    HoverEffect = other.HoverEffect;
    EffectDuration = other.EffectDuration;
    EffectTiming = other.EffectTiming;
    EffectLineWidth = other.EffectLineWidth;
    EffectVariant = other.EffectVariant;
    return *this;
}

CHyperLinkStyle::~CHyperLinkStyle() = default;

bool CHyperLinkStyle::Serialize(wxSerialize& archive)
{
    const bool storing = archive.IsStoring();
    if (storing)
        archive << Name;
    else
        archive >> Name;

    for (wxColour& colour : LinkColor)
        SerializeColor(archive, colour);
    for (wxColour& colour : LinkBackground)
        SerializeColor(archive, colour);

    for (bool* flags : {LinkBold, LinkItalic, LinkUnderline})
    {
        for (int state = 0; state < StateCount; ++state)
        {
            if (storing)
                archive << flags[state];
            else
                archive >> flags[state];
        }
    }

    if (storing)
        archive << StateCss;
    else
        archive >> StateCss;

    const int version = storing ? int(wxSerialize::CurrentFileVersion) : archive.GetFileVersion();
    if (version < VersionShadowAndEffect)
        return archive.IsOk();

    for (int state = 0; state < StateCount; ++state)
    {
        SerializeColor(archive, TextShadowColor[state]);
        if (storing)
            archive << TextShadowAlpha[state] << TextShadowX[state] << TextShadowY[state] << TextBlurRadius[state];
        else
            archive >> TextShadowAlpha[state] >> TextShadowX[state] >> TextShadowY[state] >> TextBlurRadius[state];
    }
    if (storing)
        archive << EffectDuration << EffectTiming << HoverEffect << EffectLineWidth;
    else
        archive >> EffectDuration >> EffectTiming >> HoverEffect >> EffectLineWidth;

    if (version < VersionEffectVariant)
        return archive.IsOk();
    if (storing)
        archive << EffectVariant;
    else
        archive >> EffectVariant;
    return archive.IsOk();
}
