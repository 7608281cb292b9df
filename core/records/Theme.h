// A site theme: six state looks (header, content, default, hover and active
// button states, and a highlight state used only by the theme editor) plus
// one corner radius. The application keeps the program-wide list of themes
// (CAppContext); pages name their theme and themed objects copy its states
// into their style record.
#pragma once

#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/string.h>

class CTessaraStyle;
class CXmlDocument;
class CXmlElement;

class CTheme
{
public:
    // Theme states.
    enum
    {
        StateHeader = 0,
        StateContent = 1,
        StateDefault = 2,
        StateHover = 3,
        StateActive = 4,
        StateHighlight = 5,
        StateCount = 6
    };

    // Background modes of a theme state (a style record numbers them
    // differently, see GetStyleBackgroundMode).
    enum
    {
        ModeTransparent = 0,
        ModeSolid = 1,
        ModeImage = 2,
        ModeGradient = 3,
        ModeMultiGradient = 4,
        ModePattern = 5
    };

    // Every state solid white with a 1 px solid black border, black text and
    // icons, gradient "Aqua"; then the light palette on states 0 to 4.
    CTheme();
    CTheme(const CTheme&) = default;
    CTheme& operator=(const CTheme&) = default;
    virtual ~CTheme();

    // Sets the background, gradient, border, text and icon colours of states
    // 0 to 4 to the light or dark palette. Nothing else changes; the
    // highlight state is not touched.
    void SetDefaultColors(bool dark);

    // Gives the style the theme's radius and copies the theme states into its
    // five state sets: content to 0, header to 1, default to 2, hover to 3,
    // active to 4. The style's single theme border style ends up taken from
    // the active state, the last one copied.
    void ApplyTo(CTessaraStyle& style) const;
    // Copies one theme state into one state set of the style: the theme
    // border style, background mode, colours, gradient, pattern, texture,
    // image and its placement. The border width, the alphas and the icon
    // colour are not copied.
    void ApplyStateTo(int state, CTessaraStyle& style, int styleState) const;

    // The state's border style limited to 0 none, 1 dotted, 2 dashed and
    // 3 solid; any other value gives 3.
    int GetBorderStyle(int state) const;

    // The style-record background mode for a theme mode: transparent 2,
    // solid 0, image 1, gradient 3, multi-colour gradient 4, pattern 6 (a
    // texture); `current` for any other theme mode.
    static int GetStyleBackgroundMode(int themeMode, int current);

    // Fills the states and the radius from one "theme" element of the theme
    // data file. The caller has set the name; the theme holds the defaults.
    void ReadXml(CXmlDocument& document, CXmlElement* element);

    // The theme style sheet (written with a temporary page object, so these
    // are defined in the objects layer, objects/ThemeStyleSheet.cpp).
    // The declarations of one state (0 to 4), without selector or braces.
    wxString GetStateCss(int state) const;
    // The rules with the "ts-theme-" classes, followed by those of the
    // theme's dark variant when the application has one.
    wxString GetCss() const;
    // The same rules with the jQuery UI class names.
    wxString GetjQueryUICss() const;

    wxString m_name;
    // Corner radius of themed boxes, pixels.
    int m_radius = 0;

    // Per state, indexed by the state numbers above.
    int m_backgroundMode[StateCount];
    // Solid colour, and first colour of a two-colour gradient.
    wxColour m_backgroundColor[StateCount];
    wxString m_backgroundImage[StateCount];
    // Second colour of a two-colour gradient.
    wxColour m_gradientColor[StateCount];
    // Name of an application gradient, used by the multi-colour mode.
    wxString m_gradientName[StateCount];
    // Gradient type 0 to 33.
    int m_gradientStyle[StateCount];
    int m_patternStyle[StateCount];
    // Opacity 0 to 255 of the background and gradient colours.
    int m_backgroundAlpha[StateCount];
    int m_gradientAlpha[StateCount];
    // 0 repeat, 1 repeat-x, 2 repeat-y, 3 no-repeat, 4 space, 5 round.
    int m_backgroundRepeat[StateCount];
    // 0 left, 1 center, 2 right.
    int m_backgroundHAlign[StateCount];
    // 0 top, 1 center, 2 bottom.
    int m_backgroundVAlign[StateCount];
    // CSS background-size text of an image.
    wxString m_backgroundSize[StateCount];
    // Texture image used with the pattern style.
    wxString m_texture[StateCount];
    int m_borderWidth[StateCount];
    // 0 none, 1 dotted, 2 dashed, 3 solid.
    int m_borderStyle[StateCount];
    wxColour m_borderColor[StateCount];
    wxColour m_textColor[StateCount];
    wxColour m_iconColor[StateCount];
};

// An owning list of themes: adding a theme stores a copy, removing or
// clearing deletes it; pointers to the elements stay valid while the list
// grows.
WX_DECLARE_OBJARRAY(CTheme, CThemeArray);
