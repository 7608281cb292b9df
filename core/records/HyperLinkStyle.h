// A named look for text links: per link state the colours, font flags, a text
// shadow and extra CSS, and an animated hover effect. The page head writes it
// as rules for "a." followed by the name.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CHyperLinkStyle : public wxObject
{
public:
    // Link states, the index of every four-entry member.
    enum
    {
        StateLink = 0,
        StateVisited = 1,
        StateActive = 2,
        StateHover = 3,
        StateCount = 4
    };

    // Hover effects.
    enum
    {
        EffectDefault = 0,
        EffectSlideFromBottom,
        EffectSlideFromCenter,
        EffectSlideFromLeft,
        EffectSlideFromRight,
        EffectFadeFromBottom,
        EffectFadeFromTop,
        EffectDoubleLine,
        EffectDots
    };

    // Blue links, purple visited, red active, blue hover, all underlined, no
    // background, no shadow, no hover effect, line width "2".
    CHyperLinkStyle();
    CHyperLinkStyle(const CHyperLinkStyle& other);
    CHyperLinkStyle& operator=(const CHyperLinkStyle& other);
    ~CHyperLinkStyle() override;

    // Writes the whole record; reads it with the gates of the project being
    // read (shadows and hover effect from 400, the variant from 480). Fields
    // behind a gate that stops reading keep their values. Returns whether
    // the archive is still OK.
    virtual bool Serialize(wxSerialize& archive);

    // The style name, also the CSS class of the links.
    wxString Name;
    // Text colour per state.
    wxColour LinkColor[StateCount];
    // Background per state; the null colour means none.
    wxColour LinkBackground[StateCount];
    bool LinkBold[StateCount];
    bool LinkItalic[StateCount];
    // Underline per state (none is written while a hover effect is chosen).
    bool LinkUnderline[StateCount];
    // Extra CSS declarations, one entry per state; used only when the array
    // holds all four entries.
    wxArrayString StateCss;
    // Text shadow per state; no shadow while offsets and blur are all 0.
    wxColour TextShadowColor[StateCount];
    int TextShadowAlpha[StateCount];
    int TextShadowX[StateCount];
    int TextShadowY[StateCount];
    int TextBlurRadius[StateCount];
    // Effect... above.
    int HoverEffect = EffectDefault;
    // Transition duration in milliseconds; 0 writes no transition.
    int EffectDuration = 0;
    // 0 linear, 1 ease, 2 ease-in, 3 ease-out, 4 ease-in-out.
    int EffectTiming = 0;
    // One or two pixel values separated by "|": thickness, then offset (a
    // missing offset equals the thickness).
    wxString EffectLineWidth;
    // Selects the alternate form of the hover effect.
    bool EffectVariant = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CHyperLinkStyle);
};

// The document's owning list of hyperlink styles: adding or copying stores
// deep copies, removing deletes (null entries allowed).
WX_DECLARE_OBJARRAY(CHyperLinkStyle, CHyperLinkStyleArray);
