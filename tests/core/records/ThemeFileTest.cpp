#include "core/records/ThemeFile.h"
#include "core/XmlDocument.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include <climits>

namespace
{
const wxString kSample = CORVELA_TEST_DATA_DIR "/themes/themes-v2.dat";

// Reads one theme element given as XML text into a new default theme.
CTheme ReadTheme(const wxString& xml)
{
    CXmlDocument document;
    document.Parse(xml);
    CTheme theme;
    theme.ReadXml(document, document.GetRoot());
    return theme;
}

class ThemeFileSample : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(ReadThemeFile(kSample, m_themes)); }
    CThemeArray m_themes;
};
} // namespace

TEST_F(ThemeFileSample, ThemesComeInFileOrder)
{
    ASSERT_EQ(m_themes.GetCount(), 3u);
    EXPECT_EQ(m_themes[0].m_name, "Ocean");
    EXPECT_EQ(m_themes[0].m_radius, 4);
    EXPECT_EQ(m_themes[1].m_name, "Ocean-dark"); // element names ignore case
    EXPECT_EQ(m_themes[1].m_radius, 0);
    EXPECT_EQ(m_themes[2].m_name, ""); // no name attribute
    EXPECT_EQ(m_themes[2].m_radius, 500);
}

TEST_F(ThemeFileSample, ItemFillsItsState)
{
    const CTheme& ocean = m_themes[0];
    // header: gradient, no gradient name in the file
    EXPECT_EQ(ocean.m_backgroundMode[0], 3);
    EXPECT_EQ(ocean.m_backgroundColor[0], wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(ocean.m_gradientColor[0], wxColour(0x40, 0x50, 0x60));
    EXPECT_EQ(ocean.m_gradientStyle[0], 7);
    EXPECT_EQ(ocean.m_gradientName[0], "Apple Glass");
    EXPECT_EQ(ocean.m_texture[0], "texture1.bmp");
    EXPECT_EQ(ocean.m_borderStyle[0], 2);
    EXPECT_EQ(ocean.m_borderWidth[0], 1);
    EXPECT_EQ(ocean.m_borderColor[0], wxColour(0x0A, 0x0B, 0x0C));
    EXPECT_EQ(ocean.m_textColor[0], *wxWHITE);
    EXPECT_EQ(ocean.m_iconColor[0], wxColour(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(ocean.m_backgroundAlpha[0], 255);

    // content: every attribute the loader accepts
    EXPECT_EQ(ocean.m_backgroundMode[1], 1);
    EXPECT_EQ(ocean.m_backgroundImage[1], "waves.png");
    EXPECT_EQ(ocean.m_gradientName[1], "Sea Breeze");
    EXPECT_EQ(ocean.m_backgroundAlpha[1], 128);
    EXPECT_EQ(ocean.m_gradientAlpha[1], 255); // empty
    EXPECT_EQ(ocean.m_borderWidth[1], 2);
    EXPECT_EQ(ocean.m_texture[1], "sand.bmp");
    EXPECT_EQ(ocean.m_backgroundHAlign[1], 1);
    EXPECT_EQ(ocean.m_backgroundVAlign[1], 2);
    EXPECT_EQ(ocean.m_backgroundRepeat[1], 3);
    EXPECT_EQ(ocean.m_backgroundSize[1], "cover");
}

TEST_F(ThemeFileSample, StateNamesAreCaseSensitiveAndOtherElementsSkipped)
{
    const CTheme& ocean = m_themes[0];
    // "Header" and the "note" element would have set mode 5 or 4.
    EXPECT_EQ(ocean.m_backgroundMode[0], 3);
    EXPECT_EQ(ocean.m_backgroundColor[0], wxColour(0x10, 0x20, 0x30));
    // default-state has no item: constructor values stay
    const CTheme fresh;
    EXPECT_EQ(ocean.m_backgroundMode[2], 1);
    EXPECT_EQ(ocean.m_backgroundColor[2], fresh.m_backgroundColor[2]);
    EXPECT_EQ(ocean.m_gradientName[2], "Aqua");
    // highlight is never stored
    EXPECT_EQ(ocean.m_backgroundColor[5], *wxWHITE);
}

TEST_F(ThemeFileSample, MissingAndBadValues)
{
    const CTheme& ocean = m_themes[0];
    // hover-state: no mode reads transparent, a bad colour is null, empty
    // border width keeps 1, a non-numeric alpha reads 0
    EXPECT_EQ(ocean.m_backgroundMode[3], 0);
    EXPECT_FALSE(ocean.m_backgroundColor[3].IsOk());
    EXPECT_FALSE(ocean.m_borderColor[3].IsOk());
    EXPECT_FALSE(ocean.m_textColor[3].IsOk());
    EXPECT_EQ(ocean.m_borderWidth[3], 1);
    EXPECT_EQ(ocean.m_borderStyle[3], 3);
    EXPECT_EQ(ocean.m_backgroundAlpha[3], 0);
    EXPECT_EQ(ocean.m_gradientAlpha[3], 255);
    // active-state: "abc" width reads 0, "-1" style is kept as read,
    // " 12px" reads its leading number
    EXPECT_EQ(ocean.m_borderWidth[4], 0);
    EXPECT_EQ(ocean.m_borderStyle[4], -1);
    EXPECT_EQ(ocean.GetBorderStyle(4), 3);
    EXPECT_EQ(ocean.m_backgroundMode[4], 12);
}

TEST(ThemeFile, ThemeWithoutItemsKeepsDefaultsButTheRadius)
{
    const CTheme theme = ReadTheme("<theme name=\"x\" radius=\"-7abc\"></theme>");
    const CTheme fresh;
    EXPECT_EQ(theme.m_radius, -7);
    for (int state = 0; state < CTheme::StateCount; ++state)
    {
        EXPECT_EQ(theme.m_backgroundMode[state], fresh.m_backgroundMode[state]);
        EXPECT_EQ(theme.m_backgroundColor[state], fresh.m_backgroundColor[state]);
        EXPECT_EQ(theme.m_gradientName[state], "Aqua");
    }
}

TEST(ThemeFile, LaterItemOfTheSameStateWins)
{
    const CTheme theme = ReadTheme("<theme><item name=\"content\" background-mode=\"2\" background-image=\"a.png\"/>"
                                   "<item name=\"content\" background-mode=\"4\"/></theme>");
    EXPECT_EQ(theme.m_backgroundMode[1], 4);
    EXPECT_EQ(theme.m_backgroundImage[1], ""); // read again: absent is empty
}

TEST(ThemeFile, ColoursInOtherFormsAndHugeNumbers)
{
    const CTheme theme = ReadTheme("<theme radius=\"99999999999999999999\"><item name=\"header\" "
                                   "background-color=\"rgb(1, 2, 3)\" text-color=\"red\" "
                                   "gradient-style=\"-99999999999999999999\"/></theme>");
    EXPECT_EQ(theme.m_radius, INT_MAX);
    EXPECT_EQ(theme.m_gradientStyle[0], INT_MIN);
    EXPECT_EQ(theme.m_backgroundColor[0], wxColour(1, 2, 3));
    EXPECT_EQ(theme.m_textColor[0], *wxRED);
}

TEST(ThemeFile, MissingFileLeavesTheListAlone)
{
    CThemeArray themes;
    AddBuiltInThemes(themes);
    EXPECT_FALSE(ReadThemeFile("/nonexistent/themes-v2.dat", themes));
    EXPECT_FALSE(ReadThemeFile("", themes));
    EXPECT_EQ(themes.GetCount(), 2u);
}

TEST(ThemeFile, GarbageFileGivesNoThemes)
{
    ScratchFolder folder;
    const wxString path = folder.Write("themes-v2.dat", std::string("\x00\xff<<theme name=\"", 16));
    CThemeArray themes;
    ReadThemeFile(path, themes);
    for (size_t i = 0; i < themes.GetCount(); ++i)
        EXPECT_EQ(themes[i].m_radius, 0);
}

TEST(ThemeFile, BuiltInThemesAreBootstrapAndItsDarkVariant)
{
    CThemeArray themes;
    AddBuiltInThemes(themes);
    ASSERT_EQ(themes.GetCount(), 2u);
    EXPECT_EQ(themes[0].m_name, "bootstrap");
    EXPECT_EQ(themes[0].m_backgroundColor[0], wxColour(0xF8, 0xF8, 0xF8));
    EXPECT_EQ(themes[1].m_name, "bootstrap-dark");
    EXPECT_EQ(themes[1].m_backgroundColor[0], wxColour(0x27, 0x2B, 0x2F));
    EXPECT_EQ(themes[1].m_backgroundColor[1], wxColour(0x21, 0x25, 0x29));
}
