// The themes file read by the one loader, and the theme folders written for
// themes that have no preview anywhere.
#include "core/AppContext.h"
#include "core/records/ThemeFile.h"
#include "site/themes/ThemeFiles.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/image.h>

namespace
{
class ThemesFile : public testing::Test
{
protected:
    void SetUp() override
    {
        CAppContext::Get().SetUserDataFolder(m_folder.MakeFolder("user"));
        CAppContext::Get().SetResourcesFolder(m_folder.MakeFolder("resources"));
    }
    void TearDown() override
    {
        CAppContext::Get().GetThemes().Clear();
        CAppContext::Get().SetThemeFilesWriter(nullptr);
        CAppContext::Get().SetUserDataFolder("");
        CAppContext::Get().SetResourcesFolder("");
    }
    ScratchFolder m_folder;
};
} // namespace

TEST_F(ThemesFile, element_and_attribute_names_in_any_letter_case)
{
    const wxString path =
        m_folder.Write("themes-v2.dat", "<THEMES><Theme NAME=\"ocean\" RADIUS=\"6\">"
                                        "<ITEM Name=\"header\" Background-Color=\"#102030\" BORDER-WIDTH=\"3\"/>"
                                        "<item name=\"Header\" background-color=\"#FFFFFF\"/>"
                                        "</Theme></THEMES>");
    CThemeArray themes;
    ASSERT_TRUE(ReadThemeFile(path, themes));
    ASSERT_EQ(themes.GetCount(), 1u);
    EXPECT_EQ(themes[0].m_name, "ocean");
    EXPECT_EQ(themes[0].m_radius, 6);
    EXPECT_EQ(themes[0].m_backgroundColor[0], wxColour(0x10, 0x20, 0x30)); // "Header" is no state
    EXPECT_EQ(themes[0].m_borderWidth[0], 3);
    EXPECT_EQ(themes[0].m_backgroundAlpha[0], 255);
}

TEST_F(ThemesFile, themes_without_a_preview_get_their_folder)
{
    m_folder.Write("resources/themes/ui-lightness/jquery-ui.css", "/* template */");
    m_folder.Write("resources/themes/shipped/preview.png", "shipped preview");
    m_folder.Write("user/themes-v2.dat", "<themes><theme name=\"shipped\"/><theme name=\"mine\"/>"
                                         "<theme name=\"../escape\"/></themes>");
    CAppContext& context = CAppContext::Get();
    context.SetThemeFilesWriter([](const CTheme& theme) { SaveThemeFiles(theme, true); });
    context.LoadThemes();
    ASSERT_EQ(context.GetThemes().GetCount(), 3u);

    // The shipped theme's preview lies in the resources only: not rewritten.
    EXPECT_FALSE(wxDirExists(m_folder.File("user/themes/shipped")));
    const wxString mine = m_folder.File("user/themes/mine");
    EXPECT_TRUE(wxFileExists(mine + "/jquery-ui.css"));
    wxImage preview;
    ASSERT_TRUE(preview.LoadFile(mine + "/preview.png", wxBITMAP_TYPE_PNG));
    // The header band shows the header state's background.
    const CTheme* theme = context.FindTheme("mine");
    ASSERT_NE(theme, nullptr);
    const wxColour header = theme->m_backgroundColor[0];
    EXPECT_EQ(wxColour(preview.GetRed(100, 12), preview.GetGreen(100, 12), preview.GetBlue(100, 12)), header);
    // A theme name that is no plain folder name gets no files anywhere.
    EXPECT_FALSE(wxDirExists(m_folder.File("user/escape")));
    EXPECT_FALSE(wxDirExists(m_folder.File("escape")));
}

TEST_F(ThemesFile, without_the_template_nothing_is_written)
{
    CTheme theme;
    theme.m_name = "lonely";
    EXPECT_FALSE(SaveThemeFiles(theme, true));
    EXPECT_FALSE(wxDirExists(m_folder.File("user/themes/lonely")));
}
