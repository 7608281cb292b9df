#include "core/records/Theme.h"

#include "core/records/TessaraStyle.h"

#include <wx/arrimpl.cpp>
#include <wx/gdicmn.h>

WX_DEFINE_OBJARRAY(CThemeArray);

namespace
{
// Background, gradient, border, text and icon colours of one state.
struct StatePalette
{
    unsigned long background;
    unsigned long gradient;
    unsigned long border;
    unsigned long text;
    unsigned long icon;
};

// States 0 to 4 of the light and the dark palette (0xRRGGBB).
const StatePalette kLightPalette[5] = {
    {0xF8F8F8, 0xF8F8F8, 0xD2D2D2, 0x212529, 0x212529}, {0xFFFFFF, 0xFFFFFF, 0xDEE2E6, 0x212529, 0x0D6EFD},
    {0x0D6EFD, 0x0D6EFD, 0x0D6EFD, 0xFFFFFF, 0xFFFFFF}, {0x0B5ED7, 0x0B5ED7, 0x0A58CA, 0xFFFFFF, 0xFFFFFF},
    {0x0A58CA, 0x0A58CA, 0x0A53BE, 0xFFFFFF, 0xFFFFFF},
};
const StatePalette kDarkPalette[5] = {
    {0x272B2F, 0x272B2F, 0x424549, 0xDEE2E6, 0xDEE2E6}, {0x212529, 0x212529, 0x495057, 0xDEE2E6, 0x0D6EFD},
    {0x0D6EFD, 0x0D6EFD, 0x0D6EFD, 0xFFFFFF, 0xFFFFFF}, {0x0B5ED7, 0x0B5ED7, 0x0A58CA, 0xFFFFFF, 0xFFFFFF},
    {0x0A58CA, 0x0A58CA, 0x0A53BE, 0xFFFFFF, 0xFFFFFF},
};

wxColour FromRgb(unsigned long rgb)
{
    return wxColour((unsigned char)(rgb >> 16), (unsigned char)(rgb >> 8), (unsigned char)rgb);
}
} // namespace

CTheme::CTheme()
{
    for (int state = 0; state < StateCount; ++state)
    {
        m_backgroundMode[state] = ModeSolid;
        m_backgroundColor[state] = *wxWHITE;
        m_gradientColor[state] = *wxBLACK;
        m_gradientName[state] = wxS("Aqua");
        m_gradientStyle[state] = 0;
        m_patternStyle[state] = 0;
        m_backgroundAlpha[state] = 255;
        m_gradientAlpha[state] = 255;
        m_backgroundRepeat[state] = 0;
        m_backgroundHAlign[state] = 0;
        m_backgroundVAlign[state] = 0;
        m_borderWidth[state] = 1;
        m_borderStyle[state] = 3;
        m_borderColor[state] = *wxBLACK;
        m_textColor[state] = *wxBLACK;
        m_iconColor[state] = *wxBLACK;
    }
    SetDefaultColors(false);
}

CTheme::~CTheme() = default;

void CTheme::SetDefaultColors(bool dark)
{
    const StatePalette* palette = dark ? kDarkPalette : kLightPalette;
    for (int state = StateHeader; state <= StateActive; ++state)
    {
        m_backgroundColor[state] = FromRgb(palette[state].background);
        m_gradientColor[state] = FromRgb(palette[state].gradient);
        m_borderColor[state] = FromRgb(palette[state].border);
        m_textColor[state] = FromRgb(palette[state].text);
        m_iconColor[state] = FromRgb(palette[state].icon);
    }
}

int CTheme::GetBorderStyle(int state) const
{
    if (state < 0 || state >= StateCount)
        return 3;
    const int style = m_borderStyle[state];
    return style >= 0 && style <= 3 ? style : 3;
}

int CTheme::GetStyleBackgroundMode(int themeMode, int current)
{
    switch (themeMode)
    {
    case ModeTransparent:
        return 2;
    case ModeSolid:
        return 0;
    case ModeImage:
        return 1;
    case ModeGradient:
        return 3;
    case ModeMultiGradient:
        return 4;
    case ModePattern:
        return 6;
    default:
        return current;
    }
}

void CTheme::ApplyTo(CTessaraStyle& style) const
{
    style.BorderRadius = m_radius;
    ApplyStateTo(StateContent, style, 0);
    ApplyStateTo(StateHeader, style, 1);
    ApplyStateTo(StateDefault, style, 2);
    ApplyStateTo(StateHover, style, 3);
    ApplyStateTo(StateActive, style, 4);
}

void CTheme::ApplyStateTo(int state, CTessaraStyle& style, int styleState) const
{
    if (state < 0 || state >= StateCount || styleState < 0 || styleState >= CTessaraStyle::StateCount)
        return;
    // The style numbers the border styles from 1 (solid is 4).
    const int borderStyle = m_borderStyle[state];
    style.ThemeBorderStyle = borderStyle >= 0 && borderStyle <= 2 ? borderStyle + 1 : 4;
    style.BackgroundMode[styleState] =
        GetStyleBackgroundMode(m_backgroundMode[state], style.BackgroundMode[styleState]);

    style.BorderColor[styleState] = m_borderColor[state];
    style.BackgroundColor[styleState] = m_backgroundColor[state];
    style.GradientColor[styleState] = m_gradientColor[state];
    style.TextColor[styleState] = m_textColor[state];

    style.GradientStyle[styleState] = m_gradientStyle[state];
    style.GradientName[styleState] = m_gradientName[state];
    style.PatternStyle[styleState] = m_patternStyle[state];
    style.Texture[styleState] = m_texture[state];
    style.BackgroundImage[styleState] = m_backgroundImage[state];
    style.BackgroundHAlign[styleState] = m_backgroundHAlign[state];
    style.BackgroundVAlign[styleState] = m_backgroundVAlign[state];
    style.BackgroundRepeat[styleState] = m_backgroundRepeat[state];
    style.BackgroundSize[styleState] = m_backgroundSize[state];
}
