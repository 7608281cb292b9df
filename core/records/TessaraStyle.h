// The look of one page object: fonts, five sets of per-state colours and
// backgrounds, borders, box shadow, padding and margin, flex-item settings and
// shape-divider sizes.
//
// States: every per-state member is an array indexed 0 to 4. State 0 is the
// object's own, normal look (drawn on the canvas, written as the base CSS);
// states 1 to 4 are further looks that an object kind assigns to its parts or
// interaction states. A theme fills state 0 from its content part, 1 from the
// header, 2 from the default (button) state, 3 from hover and 4 from active.
// To work on state n, copy the style, call ApplyState(n) on the copy so that
// state 0 holds state n's values, and assign the copy back afterwards.
//
// Background modes: 0 solid colour, 1 image, 2 transparent, 3 gradient
// (background colour to gradient colour), 4 multi-colour gradient (by
// GradientName), 5 video (BackgroundImage holds the URL), 6 texture (themes
// only: Texture and PatternStyle). A style used as an optional per-breakpoint
// value counts as not set while BackgroundMode[0] is -1.
//
// Side arrays have five slots of which the first four are used; which side
// each stands for is up to the object kinds that use border style 9.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CTessaraStyle : public wxObject
{
public:
    enum
    {
        StateCount = 5,
        SideCount = 5
    };

    // The defaults listed beside the members.
    CTessaraStyle();
    // A member-for-member copy, unset padding and margin (-1) included.
    CTessaraStyle(const CTessaraStyle& other);
    // Copies every member, except that the four paddings are copied only when
    // the source's PaddingTop is not -1 and the four margins only when its
    // MarginTop is not -1 (otherwise the target keeps its own).
    CTessaraStyle& operator=(const CTessaraStyle& other);
    ~CTessaraStyle() override;

    // Copies state n's per-state values (text, background, gradient, texture
    // and border colour values) over state 0. Nothing happens for n = 0 or an
    // n outside 1 to 4.
    void ApplyState(int n);

    // True when state n of both styles has the same background (colour, image,
    // mode, repeat, alignment, alpha, size, gradient, texture, pattern). Text
    // and border values do not take part. False for an n outside 0 to 4.
    bool IsSameBackground(const CTessaraStyle& other, int n) const;

    // Carries a change of a style (from `before` to `after`) into this style:
    // every covered value that still equals the one in `before` takes the one
    // in `after`. Padding, margin, flex-item values and minimum sizes are never
    // carried; state 4 is not covered.
    void CopyChangedValues(const CTessaraStyle& before, const CTessaraStyle& after);

    // Reads or writes the whole record. Writing always writes the newest
    // layout; reading gates groups on the archive's file version and corrects
    // font sizes below 1 (to 10) and invalid text colours (to opaque black).
    virtual void Serialize(wxSerialize& archive);

    // Reads or writes only the per-state sets of all five states, with the
    // background image as a plain string and no text-colour correction.
    void SerializeStates(wxSerialize& archive);

    // Per state.
    wxColour TextColor[StateCount];

    wxString FontName = wxS("Arial");
    int FontSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    // Per state. The alpha of BackgroundColor mirrors BackgroundAlpha.
    wxColour BackgroundColor[StateCount];
    // Image file path; in mode 5 the video URL.
    wxString BackgroundImage[StateCount];
    int BackgroundMode[StateCount] = {};
    // 0 repeat, 1 repeat-x, 2 repeat-y, 3 no-repeat, 4 space, 5 round.
    int BackgroundRepeat[StateCount] = {};
    // 0 left, 1 center, 2 right.
    int BackgroundHAlign[StateCount] = {};
    // 0 top, 1 center, 2 bottom.
    int BackgroundVAlign[StateCount] = {};
    int BackgroundAlpha[StateCount] = {255, 255, 255, 255, 255};
    // CSS background size text ("cover", "contain", "parallax", ...).
    wxString BackgroundSize[StateCount];
    wxColour GradientColor[StateCount];
    int GradientAlpha[StateCount] = {255, 255, 255, 255, 255};
    // Gradient type number 0 to 33.
    int GradientStyle[StateCount] = {};
    wxString Texture[StateCount];
    wxString GradientName[StateCount];
    int PatternStyle[StateCount] = {};

    // Opacity in percent.
    int Opacity = 100;
    int AuxInt1 = 0;
    int AuxInt2 = 0;

    // Per state.
    wxColour BorderColor[StateCount];
    int BorderAlpha[StateCount] = {255, 255, 255, 255, 255};
    // Border style taken from a theme (1 to 4).
    int ThemeBorderStyle = 0;
    // Corner radius in pixels taken from a theme.
    int BorderRadius = 0;

    // Per side, used when the object's border style is 9.
    wxColour SideBorderColor[SideCount] = {wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0),
                                           wxColour(0, 0, 0)};
    int SideBorderAlpha[SideCount] = {255, 255, 255, 255, 255};
    int SideBorderStyle[SideCount] = {3, 3, 3, 3, 3};
    int SideBorderWidth[SideCount] = {};

    // Box shadow.
    int BlurRadius = 0;
    int ShadowX = 0;
    int ShadowY = 0;
    // Its alpha is used.
    wxColour ShadowColor = wxColour(0, 0, 0);
    // 0 outset, 1 inset, 2 gradient, 3 multi-colour gradient.
    int ShadowType = 0;
    int ShadowSpread = 0;
    wxColour ShadowGradientColor = wxColour(255, 255, 255);
    int ShadowGradientAlpha = 255;
    int ShadowGradientStyle = 0;
    wxString ShadowGradientName;
    // 0 none, 1 gradient-rotate, 2 gradient-pulse, 3 gradient-flash,
    // 4 gradient-heartbeat, 5 gradient-vanish.
    int ShadowAnimation = 0;
    // Milliseconds.
    int ShadowAnimationDuration = 1000;

    // Pixels; -1 in PaddingTop (MarginTop) means the group is unset.
    int PaddingTop = 0;
    int PaddingRight = 0;
    int PaddingBottom = 0;
    int PaddingLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
    int MarginLeft = 0;

    // Flex item.
    int FlexGrow = 0;
    int FlexShrink = 0;
    wxString FlexBasis;
    wxString FlexOrder;
    // 0 flex-start, 1 flex-end, 2 center, 3 stretch, 4 auto.
    int AlignSelf = 4;
    wxString MinWidth;
    wxString MinHeight;

    // Shape dividers: [0] top, [1] bottom. Heights in pixels, offsets in
    // percent.
    int DividerHeight[2] = {50, 50};
    wxString DividerOffset[2] = {wxS("0"), wxS("0")};

    int AuxValue[4] = {};

    // The second font of object kinds with two text parts.
    int FontSize2 = 0;
    wxString FontName2 = wxS("Arial");
    bool Bold2 = false;
    bool Italic2 = false;
    bool Underline2 = false;

private:
    // Copies every member but the padding and margin groups.
    void CopyAllButSpacing(const CTessaraStyle& other);
    // One state's per-state set in the archive order; the image as a file
    // path item or a plain string.
    void SerializeState(wxSerialize& archive, int n, bool imageAsFilePath, bool correctTextColor);

    wxDECLARE_DYNAMIC_CLASS(CTessaraStyle);
};
