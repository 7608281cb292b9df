#include "core/records/Theme.h"
#include "core/records/TessaraStyle.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

namespace
{
wxColour Rgb(unsigned long rgb)
{
    return wxColour((unsigned char)(rgb >> 16), (unsigned char)(rgb >> 8), (unsigned char)rgb);
}

struct PaletteRow
{
    int state;
    unsigned long background, gradient, border, text, icon;
};

void ExpectPalette(const CTheme& theme, const PaletteRow (&rows)[5])
{
    for (const PaletteRow& row : rows)
    {
        SCOPED_TRACE(row.state);
        EXPECT_EQ(theme.m_backgroundColor[row.state], Rgb(row.background));
        EXPECT_EQ(theme.m_gradientColor[row.state], Rgb(row.gradient));
        EXPECT_EQ(theme.m_borderColor[row.state], Rgb(row.border));
        EXPECT_EQ(theme.m_textColor[row.state], Rgb(row.text));
        EXPECT_EQ(theme.m_iconColor[row.state], Rgb(row.icon));
        EXPECT_EQ(theme.m_backgroundColor[row.state].Alpha(), 255);
    }
}

const PaletteRow kLight[5] = {
    {0, 0xF8F8F8, 0xF8F8F8, 0xD2D2D2, 0x212529, 0x212529}, {1, 0xFFFFFF, 0xFFFFFF, 0xDEE2E6, 0x212529, 0x0D6EFD},
    {2, 0x0D6EFD, 0x0D6EFD, 0x0D6EFD, 0xFFFFFF, 0xFFFFFF}, {3, 0x0B5ED7, 0x0B5ED7, 0x0A58CA, 0xFFFFFF, 0xFFFFFF},
    {4, 0x0A58CA, 0x0A58CA, 0x0A53BE, 0xFFFFFF, 0xFFFFFF},
};
const PaletteRow kDark[5] = {
    {0, 0x272B2F, 0x272B2F, 0x424549, 0xDEE2E6, 0xDEE2E6}, {1, 0x212529, 0x212529, 0x495057, 0xDEE2E6, 0x0D6EFD},
    {2, 0x0D6EFD, 0x0D6EFD, 0x0D6EFD, 0xFFFFFF, 0xFFFFFF}, {3, 0x0B5ED7, 0x0B5ED7, 0x0A58CA, 0xFFFFFF, 0xFFFFFF},
    {4, 0x0A58CA, 0x0A58CA, 0x0A53BE, 0xFFFFFF, 0xFFFFFF},
};
} // namespace

TEST(Theme, NewThemeHasDefaultsAndLightPalette)
{
    const CTheme theme;
    EXPECT_TRUE(theme.m_name.empty());
    EXPECT_EQ(theme.m_radius, 0);
    for (int state = 0; state < CTheme::StateCount; ++state)
    {
        SCOPED_TRACE(state);
        EXPECT_EQ(theme.m_backgroundMode[state], CTheme::ModeSolid);
        EXPECT_EQ(theme.m_gradientName[state], "Aqua");
        EXPECT_EQ(theme.m_borderWidth[state], 1);
        EXPECT_EQ(theme.m_borderStyle[state], 3);
        EXPECT_EQ(theme.m_backgroundAlpha[state], 255);
        EXPECT_EQ(theme.m_gradientAlpha[state], 255);
        EXPECT_EQ(theme.m_gradientStyle[state], 0);
        EXPECT_TRUE(theme.m_texture[state].empty());
        EXPECT_TRUE(theme.m_backgroundSize[state].empty());
    }
    ExpectPalette(theme, kLight);
    EXPECT_EQ(theme.m_backgroundColor[CTheme::StateHighlight], *wxWHITE);
    EXPECT_EQ(theme.m_gradientColor[CTheme::StateHighlight], *wxBLACK);
    EXPECT_EQ(theme.m_borderColor[CTheme::StateHighlight], *wxBLACK);
    EXPECT_EQ(theme.m_textColor[CTheme::StateHighlight], *wxBLACK);
    EXPECT_EQ(theme.m_iconColor[CTheme::StateHighlight], *wxBLACK);
}

TEST(Theme, DarkPaletteChangesOnlyColoursOfStatesZeroToFour)
{
    CTheme theme;
    for (int state = 0; state < CTheme::StateCount; ++state)
    {
        theme.m_backgroundMode[state] = CTheme::ModeGradient;
        theme.m_borderStyle[state] = 1;
        theme.m_gradientName[state] = "Ocean";
        theme.m_backgroundColor[state] = *wxRED;
    }
    theme.SetDefaultColors(true);
    ExpectPalette(theme, kDark);
    for (int state = 0; state < CTheme::StateCount; ++state)
    {
        EXPECT_EQ(theme.m_backgroundMode[state], CTheme::ModeGradient);
        EXPECT_EQ(theme.m_borderStyle[state], 1);
        EXPECT_EQ(theme.m_gradientName[state], "Ocean");
    }
    EXPECT_EQ(theme.m_backgroundColor[CTheme::StateHighlight], *wxRED);

    theme.SetDefaultColors(false);
    ExpectPalette(theme, kLight);
}

TEST(Theme, CopiesCarryEveryStateAndTheAlphas)
{
    CTheme source;
    source.m_name = "Ocean";
    source.m_radius = 12;
    source.m_backgroundAlpha[1] = 100;
    source.m_gradientAlpha[4] = 7;
    source.m_backgroundColor[5] = wxColour(1, 2, 3, 40);
    source.m_texture[2] = "texture3.bmp";

    const CTheme copy(source);
    CTheme assigned;
    assigned = source;
    for (const CTheme* theme : {&copy, static_cast<const CTheme*>(&assigned)})
    {
        EXPECT_EQ(theme->m_name, "Ocean");
        EXPECT_EQ(theme->m_radius, 12);
        EXPECT_EQ(theme->m_backgroundAlpha[1], 100);
        EXPECT_EQ(theme->m_gradientAlpha[4], 7);
        EXPECT_EQ(theme->m_backgroundColor[5], wxColour(1, 2, 3, 40));
        EXPECT_EQ(theme->m_backgroundColor[5].Alpha(), 40);
        EXPECT_EQ(theme->m_texture[2], "texture3.bmp");
    }

    CTheme& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.m_name, "Ocean");
    EXPECT_EQ(assigned.m_backgroundAlpha[1], 100);
}

TEST(Theme, BorderStyleOutsideZeroToThreeIsSolid)
{
    CTheme theme;
    const struct
    {
        int stored, expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {7, 3}, {-1, 3}};
    for (const auto& c : cases)
    {
        theme.m_borderStyle[CTheme::StateHover] = c.stored;
        EXPECT_EQ(theme.GetBorderStyle(CTheme::StateHover), c.expected) << c.stored;
    }
}

TEST(Theme, BackgroundModeMapsToTheStyleNumbering)
{
    const int expected[] = {2, 0, 1, 3, 4, 6};
    for (int mode = 0; mode <= 5; ++mode)
        EXPECT_EQ(CTheme::GetStyleBackgroundMode(mode, 99), expected[mode]) << mode;
    EXPECT_EQ(CTheme::GetStyleBackgroundMode(9, 5), 5);
    EXPECT_EQ(CTheme::GetStyleBackgroundMode(-1, 1), 1);
}

TEST(Theme, ListStoresCopiesWithStablePointers)
{
    CThemeArray themes;
    CTheme theme;
    theme.m_name = "first";
    themes.Add(theme);
    CTheme* first = &themes[0];
    theme.m_name = "changed";
    for (int i = 0; i < 100; ++i)
        themes.Add(theme);
    EXPECT_EQ(first, &themes[0]);
    EXPECT_EQ(first->m_name, "first");

    const CThemeArray copy(themes);
    themes[0].m_name = "renamed";
    EXPECT_EQ(copy[0].m_name, "first");
}

TEST(ThemeApply, BorderStyleBecomesTheStyleNumbering)
{
    const struct
    {
        int theme, style;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {7, 4}, {-1, 4}};
    for (const auto& c : cases)
    {
        CTheme theme;
        theme.m_borderStyle[CTheme::StateHover] = c.theme;
        CTessaraStyle style;
        theme.ApplyStateTo(CTheme::StateHover, style, 0);
        EXPECT_EQ(style.ThemeBorderStyle, c.style) << c.theme;
    }
}

TEST(ThemeApply, UnknownModeKeepsTheStyleModeButCopiesTheRest)
{
    CTheme theme;
    theme.m_backgroundMode[1] = 9;
    theme.m_backgroundColor[1] = wxColour(1, 2, 3);
    theme.m_gradientColor[1] = wxColour(4, 5, 6);
    theme.m_borderColor[1] = wxColour(7, 8, 9);
    theme.m_textColor[1] = wxColour(10, 11, 12);
    theme.m_gradientStyle[1] = 33;
    theme.m_gradientName[1] = "Ocean";
    theme.m_patternStyle[1] = 4;
    theme.m_texture[1] = "texture2.bmp";
    theme.m_backgroundImage[1] = "bg.png";
    theme.m_backgroundHAlign[1] = 2;
    theme.m_backgroundVAlign[1] = 1;
    theme.m_backgroundRepeat[1] = 5;
    theme.m_backgroundSize[1] = "cover";
    theme.m_backgroundAlpha[1] = 10;
    theme.m_gradientAlpha[1] = 20;
    theme.m_borderWidth[1] = 9;

    CTessaraStyle style;
    style.BackgroundMode[3] = 5;
    style.BackgroundAlpha[3] = 200;
    style.GradientAlpha[3] = 100;
    theme.ApplyStateTo(1, style, 3);
    EXPECT_EQ(style.BackgroundMode[3], 5);
    EXPECT_EQ(style.BackgroundColor[3], wxColour(1, 2, 3));
    EXPECT_EQ(style.GradientColor[3], wxColour(4, 5, 6));
    EXPECT_EQ(style.BorderColor[3], wxColour(7, 8, 9));
    EXPECT_EQ(style.TextColor[3], wxColour(10, 11, 12));
    EXPECT_EQ(style.GradientStyle[3], 33);
    EXPECT_EQ(style.GradientName[3], "Ocean");
    EXPECT_EQ(style.PatternStyle[3], 4);
    EXPECT_EQ(style.Texture[3], "texture2.bmp");
    EXPECT_EQ(style.BackgroundImage[3], "bg.png");
    EXPECT_EQ(style.BackgroundHAlign[3], 2);
    EXPECT_EQ(style.BackgroundVAlign[3], 1);
    EXPECT_EQ(style.BackgroundRepeat[3], 5);
    EXPECT_EQ(style.BackgroundSize[3], "cover");
    // alphas are not the theme's to set
    EXPECT_EQ(style.BackgroundAlpha[3], 200);
    EXPECT_EQ(style.GradientAlpha[3], 100);
    // other state sets untouched
    EXPECT_EQ(style.BackgroundImage[0], "");

    theme.m_backgroundMode[1] = CTheme::ModePattern;
    theme.ApplyStateTo(1, style, 3);
    EXPECT_EQ(style.BackgroundMode[3], 6);
}

TEST(ThemeApply, ContentGoesToStateZeroAndHeaderToStateOne)
{
    CTheme theme;
    theme.m_radius = 500;
    theme.m_borderStyle[CTheme::StateContent] = 1;
    theme.m_borderStyle[CTheme::StateActive] = 2;
    theme.m_backgroundMode[CTheme::StateHeader] = CTheme::ModeTransparent;
    CTessaraStyle style;
    theme.ApplyTo(style);
    EXPECT_EQ(style.BorderRadius, 500);
    EXPECT_EQ(style.BackgroundColor[0], wxColour(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(style.BorderColor[0], wxColour(0xDE, 0xE2, 0xE6));
    EXPECT_EQ(style.TextColor[0], wxColour(0x21, 0x25, 0x29));
    EXPECT_EQ(style.BackgroundColor[1], wxColour(0xF8, 0xF8, 0xF8));
    EXPECT_EQ(style.BorderColor[1], wxColour(0xD2, 0xD2, 0xD2));
    EXPECT_EQ(style.BackgroundMode[1], 2);
    EXPECT_EQ(style.BackgroundMode[0], 0);
    EXPECT_EQ(style.BackgroundColor[2], wxColour(0x0D, 0x6E, 0xFD));
    EXPECT_EQ(style.BackgroundColor[3], wxColour(0x0B, 0x5E, 0xD7));
    EXPECT_EQ(style.BackgroundColor[4], wxColour(0x0A, 0x58, 0xCA));
    EXPECT_EQ(style.ThemeBorderStyle, 3); // the active state is copied last
}

TEST(ThemeApply, StateOutsideTheRangesChangesNothing)
{
    CTheme theme;
    CTessaraStyle style;
    theme.ApplyStateTo(6, style, 0);
    theme.ApplyStateTo(0, style, 5);
    theme.ApplyStateTo(-1, style, -1);
    EXPECT_FALSE(style.BackgroundColor[0].IsOk());
    EXPECT_EQ(style.ThemeBorderStyle, 0);
    EXPECT_EQ(theme.GetBorderStyle(9), 3);
}
