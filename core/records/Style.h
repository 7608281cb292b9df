// A named style of the site: a CSS class (or an element rule) that the user
// defines in the style manager and that page objects use by name. A style
// can carry responsive variants, one per page breakpoint; the document's
// lookup returns the variant of the active breakpoint, else the style.
//
// Many values are texts edited as free CSS values: an empty text means that
// the value is not set and is left out of the CSS. Boolean texts are true
// when they equal "true" ignoring case.
#pragma once

#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

class wxFont;
class wxSerialize;
class CResponsiveStyle;

// An owning list of variants: adding stores a copy (style part, breakpoint
// width and orientation); removing, clearing and destroying delete them.
WX_DECLARE_OBJARRAY(CResponsiveStyle, CResponsiveStyleArray);

class CStyle : public wxObject
{
public:
    enum
    {
        SideCount = 4
    };

    CStyle();
    CStyle(const CStyle& other);
    // Copies every member. The target's own variants are deleted first and
    // the source's are copied one by one, each taking the target's name. A
    // variant copies only the style part: its own variant list stays empty.
    CStyle& operator=(const CStyle& other);
    ~CStyle() override;

    // Reads or writes the record. Writing always writes the newest layout;
    // reading gates groups on the archive's file version and leaves the
    // members behind a gate at the values they had.
    virtual bool Serialize(wxSerialize& archive);

    // A new font that the caller owns: FontFamily (Arial when empty) at
    // FontSize points (12 when empty or not a positive number), scaled for
    // the screen, with the Bold, Italic and Underline texts applied.
    wxFont* CreateFont() const;

    // Number of a built-in style: 1 to 6 for "Heading 1" to "Heading 6", 7
    // for "CustomStyle"; -1 for styles the user adds.
    int StyleNumber = -1;
    // The style name, which is the CSS class name.
    wxString Name;
    // The HTML element the rule also targets ("h1" to "h6" for the headings).
    wxString Element;
    wxColour TextColor;
    // Its alpha mirrors BackgroundAlpha.
    wxColour BackgroundColor;
    // A border is written only while this colour is valid and BorderWidth is
    // set.
    wxColour BorderColor;
    // Pixels, as text.
    wxString BorderWidth;
    // 0 and 1 none, 2 dotted, 3 dashed, 4 solid, 5 double, 6 groove, 7 ridge,
    // 8 inset, 9 outset.
    int BorderStyle = 0;
    // Pixels; 0 is not written, 500 means 50%.
    int BorderRadius = 0;
    wxString BackgroundImage;
    // CSS background-size text.
    wxString BackgroundSize;
    // 0 not set, 1 no-repeat, 2 repeat, 3 repeat-x, 4 repeat-y, 5 space,
    // 6 round.
    int BackgroundRepeat = 0;
    // 0 and 1 left, 2 center, 3 right.
    int BackgroundHPos = 0;
    int BackgroundAlpha = 255;
    // 0 and 1 top, 2 center, 3 bottom.
    int BackgroundVPos = 0;
    // Boolean texts.
    wxString Bold;
    wxString Italic;
    wxString LineThrough;
    wxString Underline;
    wxString FontFamily;
    // Points, as text.
    wxString FontSize;
    // Further declarations separated by ";".
    wxString CustomCss;
    // 0 not set, 1 left, 2 center, 3 right, 4 justify.
    int TextAlign = 0;
    // Pixels, as texts.
    wxString MarginLeft;
    wxString MarginTop;
    wxString MarginBottom;
    wxString MarginRight;
    wxString PaddingLeft;
    wxString PaddingTop;
    wxString PaddingBottom;
    wxString PaddingRight;

    // Box shadow.
    int BlurRadius = 0;
    int ShadowX = 0;
    int ShadowY = 0;
    wxColour ShadowColor = *wxBLACK;
    // 0 outset, 1 inset, 2 gradient, 3 multi-colour gradient.
    int ShadowType = 0;
    int ShadowSpread = 0;
    wxColour ShadowGradientColor;
    int ShadowGradientAlpha = 255;
    int ShadowGradientStyle = 0;
    wxString ShadowGradientName;
    int ShadowAnimation = 0;
    // Milliseconds.
    int ShadowAnimationDuration = 1000;

    // CSS animation; none is written while the name is empty.
    wxString AnimationName;
    // 0 normal, 1 alternate, 2 reverse, 3 alternate-reverse.
    int AnimationDirection = 0;
    int AnimationDuration = 500;
    int AnimationDelay = 0;
    // Easing index 0 to 4.
    int AnimationTimingFunction = 0;
    // -1 is "infinite".
    int AnimationIterationCount = -1;
    // 0 none, 1 forwards, 2 backwards, 3 both.
    int AnimationFillMode = 0;
    int AnimationPaused = 0;

    // CSS transition; none is written while the property is empty.
    int TransitionDelay = 0;
    int TransitionDuration = 500;
    int TransitionTimingFunction = 0;
    wxString TransitionProperty;

    // Text shadow; none while the offsets and blur are all 0.
    int TextShadowX = 0;
    int TextShadowY = 0;
    int TextBlurRadius = 0;
    wxColour TextShadowColor = *wxBLACK;
    int TextShadowAlpha = 255;

    // Text stroke in pixels; 0 writes none.
    int TextStrokeWidth = 0;
    wxColour TextStrokeColor = *wxBLACK;
    int TextStrokeAlpha = 255;

    // Second colour of a two-colour background gradient; none while null.
    wxColour GradientColor;
    int GradientAlpha = 255;
    // Gradient type number.
    int GradientStyle = 0;
    // CSS cursor keyword.
    wxString Cursor;

    // Per-side border values: left, top, right, bottom.
    int SideWidth[SideCount] = {1, 1, 1, 1};
    wxColour SideColor[SideCount] = {*wxBLACK, *wxBLACK, *wxBLACK, *wxBLACK};
    int SideAlpha[SideCount] = {255, 255, 255, 255};
    int SideStyle[SideCount] = {3, 3, 3, 3};
    int SideRadius[SideCount] = {};

    // CSS filter functions; one equal to its default is left out.
    int FilterBlur = 0;
    int FilterBrightness = 100;
    int FilterContrast = 100;
    int FilterGrayscale = 0;
    int FilterHueRotate = 0;
    int FilterInvert = 0;
    int FilterSaturate = 100;
    int FilterSepia = 0;
    // The same for backdrop-filter.
    int BackdropBlur = 0;
    int BackdropBrightness = 100;
    int BackdropContrast = 100;
    int BackdropGrayscale = 0;
    int BackdropHueRotate = 0;
    int BackdropInvert = 0;
    int BackdropSaturate = 100;
    int BackdropSepia = 0;

    // Run-time only: the rule is also written for the jQuery UI widget state
    // classes.
    bool AppliesToWidgets = false;

    // Colours used while the site shows its dark theme.
    wxColour DarkBackgroundColor;
    wxColour DarkBorderColor;
    wxColour DarkShadowColor;
    wxColour DarkGradientColor;
    wxColour DarkTextColor;
    wxColour DarkTextShadowColor;
    wxColour DarkStrokeColor;

    // The style's responsive variants.
    CResponsiveStyleArray ResponsiveStyles;

    // Run-time only: set by the page generator on its copies of the styles
    // that the page uses.
    bool Used = false;

protected:
    // Items 1 to 13 of the record; `variant` is true for a variant's own
    // record, which carries no variants of its own.
    bool SerializeStyle(wxSerialize& archive, bool variant);

private:
    // Every member but the variants.
    void CopyStylePart(const CStyle& other);

    wxDECLARE_DYNAMIC_CLASS(CStyle);
};

// An owning list of named styles: adding stores a copy; removing, clearing
// and destroying delete them.
WX_DECLARE_OBJARRAY(CStyle, CStyleArray);
