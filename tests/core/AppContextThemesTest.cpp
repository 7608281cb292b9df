#include "core/AppContext.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
wxArrayString Strings(std::initializer_list<const char*> items)
{
    wxArrayString list;
    for (const char* item : items)
        list.Add(item);
    return list;
}

std::string ReadBytes(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AppContextThemes : public testing::Test
{
protected:
    void SetUp() override
    {
        m_user = m_folder.MakeFolder("user");
        m_resources = m_folder.MakeFolder("resources");
        CAppContext::Get().SetUserDataFolder(m_user);
        CAppContext::Get().SetResourcesFolder(m_resources);
    }
    void TearDown() override
    {
        CAppContext::Get().GetThemes().Clear();
        CAppContext::Get().SetThemeFilesWriter(nullptr);
        CAppContext::Get().SetUserDataFolder("");
        CAppContext::Get().SetResourcesFolder("");
    }
    static wxArrayString Names()
    {
        wxArrayString names;
        const CThemeArray& themes = CAppContext::Get().GetThemes();
        for (size_t i = 0; i < themes.GetCount(); ++i)
            names.Add(themes[i].m_name);
        return names;
    }

    ScratchFolder m_folder;
    wxString m_user;
    wxString m_resources;
};
} // namespace

TEST_F(AppContextThemes, GetThemeAddsUnknownNamesButNoOtherDarkVariants)
{
    CAppContext& app = CAppContext::Get();
    CTheme* ocean = app.GetTheme("Ocean");
    ASSERT_NE(ocean, nullptr);
    EXPECT_EQ(ocean->m_name, "Ocean");
    EXPECT_EQ(ocean->m_backgroundColor[0], wxColour(0xF8, 0xF8, 0xF8));
    EXPECT_EQ(app.GetTheme("Ocean"), ocean);
    EXPECT_EQ(app.GetThemes().GetCount(), 1u);

    EXPECT_EQ(app.GetTheme("Ocean-dark"), nullptr);
    EXPECT_EQ(app.GetTheme("my-darkest"), nullptr);
    EXPECT_EQ(app.GetThemes().GetCount(), 1u);

    CTheme* dark = app.GetTheme("bootstrap-dark");
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->m_backgroundColor[0], wxColour(0x27, 0x2B, 0x2F));

    // letter case makes a different theme; earlier pointers stay valid
    CTheme* upper = app.GetTheme("OCEAN");
    ASSERT_NE(upper, nullptr);
    EXPECT_NE(upper, ocean);
    EXPECT_EQ(ocean->m_name, "Ocean");
    EXPECT_EQ(app.GetThemes().GetCount(), 3u);
}

TEST_F(AppContextThemes, FindThemeTakesTheFirstExactMatchAndAddsNothing)
{
    CAppContext& app = CAppContext::Get();
    CTheme theme;
    theme.m_name = "Twin";
    theme.m_radius = 1;
    app.GetThemes().Add(theme);
    theme.m_radius = 2;
    app.GetThemes().Add(theme);
    ASSERT_NE(app.FindTheme("Twin"), nullptr);
    EXPECT_EQ(app.FindTheme("Twin")->m_radius, 1);
    EXPECT_EQ(app.GetTheme("Twin")->m_radius, 1);
    EXPECT_EQ(app.FindTheme("twin"), nullptr);
    EXPECT_EQ(app.GetThemes().GetCount(), 2u);
}

TEST_F(AppContextThemes, MissingFileGivesTheBuiltInThemes)
{
    CAppContext::Get().GetTheme("leftover");
    CAppContext::Get().LoadThemes();
    EXPECT_EQ(Names(), Strings({"bootstrap", "bootstrap-dark"}));
}

TEST_F(AppContextThemes, FileWithoutThemeElementsGivesTheBuiltInThemes)
{
    m_folder.Write("resources/themes-v2.dat", "<themes><style name=\"a\"/></themes>");
    CAppContext::Get().LoadThemes();
    EXPECT_EQ(Names(), Strings({"bootstrap", "bootstrap-dark"}));
}

TEST_F(AppContextThemes, UserCopyHidesTheShippedFile)
{
    m_folder.Write("resources/themes-v2.dat", ReadBytes(CORVELA_TEST_DATA_DIR "/themes/themes-v2.dat"));
    CAppContext::Get().LoadThemes();
    EXPECT_EQ(Names(), Strings({"Ocean", "Ocean-dark", ""}));

    m_folder.Write("user/themes-v2.dat", "<themes><theme name=\"Mine\" radius=\"3\"/></themes>");
    CAppContext::Get().LoadThemes();
    EXPECT_EQ(Names(), Strings({"Mine"}));
    EXPECT_EQ(CAppContext::Get().FindTheme("Mine")->m_radius, 3);
}

TEST_F(AppContextThemes, ThemesWithoutPreviewAreHandedToTheWriter)
{
    m_folder.Write("user/themes-v2.dat", "<themes><theme name=\"A\"/><theme name=\"B\"/><theme name=\"C\"/>"
                                         "<theme name=\"../../escape\"/><theme name=\"\"/></themes>");
    m_folder.Write("user/themes/A/preview.png", "png");
    m_folder.Write("resources/themes/B/preview.png", "png");
    wxArrayString written;
    CAppContext::Get().SetThemeFilesWriter([&written](const CTheme& theme) { written.Add(theme.m_name); });
    CAppContext::Get().LoadThemes();
    EXPECT_EQ(written, Strings({"C"}));
}
