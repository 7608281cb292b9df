#include "core/LightboxIncludes.h"

#include "core/AppContext.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{
// Points the application's folders at two scratch folders for one test.
class LightboxIncludesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_oldResources = CAppContext::Get().GetResourcesFolder();
        m_oldUser = CAppContext::Get().GetUserDataFolder();
        CAppContext::Get().SetResourcesFolder(m_resources.Path());
        CAppContext::Get().SetUserDataFolder(m_user.Path());
    }
    void TearDown() override
    {
        CAppContext::Get().SetResourcesFolder(m_oldResources);
        CAppContext::Get().SetUserDataFolder(m_oldUser);
    }
    static std::string Includes(const wxString& library) { return GetLightboxIncludes(library, nullptr).utf8_string(); }

    ScratchFolder m_resources, m_user;
    wxString m_oldResources, m_oldUser;
};

std::string Script(const std::string& path)
{
    return "<script type=\"text/javascript\" src=\"" + path + "\"></script>\r\n";
}
} // namespace

TEST_F(LightboxIncludesTest, GroupsStyleSheetsMainScriptsAndOthers)
{
    m_resources.Write("lightbox/lightgallery/b.js", "");
    m_resources.Write("lightbox/lightgallery/lightgallery.min.js", "");
    m_resources.Write("lightbox/lightgallery/a.css", "");
    m_resources.Write("lightbox/lightgallery/readme.txt", "");
    m_resources.Write("lightbox/lightgallery/.hidden.js", "");
    m_resources.Write("lightbox/lightgallery/css/style.css", "");
    m_resources.Write("lightbox/lightgallery/css/deeper/no.css", "");
    m_resources.Write("lightbox/lightgallery/plugins/jquery.fancybox.pack.js", "");

    const std::string text = Includes("lightgallery");
    const std::string link = "<link rel=\"stylesheet\" href=\"./lightgallery/a.css\" type=\"text/css\">\r\n";
    const std::string subLink = "<link rel=\"stylesheet\" href=\"lightgallery/css/style.css\" type=\"text/css\">\r\n";
    const std::string main = Script("lightgallery/lightgallery.min.js");
    const std::string subMain = Script("lightgallery/plugins/jquery.fancybox.pack.js");
    const std::string other = Script("lightgallery/b.js");
    for (const std::string& line : {link, subLink, main, subMain, other})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    // Style sheets first, then main scripts, then the others.
    EXPECT_LT(std::max(text.find(link), text.find(subLink)), std::min(text.find(main), text.find(subMain)));
    EXPECT_LT(std::max(text.find(main), text.find(subMain)), text.find(other));
    EXPECT_EQ(text.find("readme"), std::string::npos);
    EXPECT_EQ(text.find("hidden"), std::string::npos);
    EXPECT_EQ(text.find("deeper"), std::string::npos);
    EXPECT_EQ(text.size(), link.size() + subLink.size() + main.size() + subMain.size() + other.size());
}

TEST_F(LightboxIncludesTest, JsAndCssAreSubstrings)
{
    m_resources.Write("lightbox/box/lightbox.json", "");
    m_resources.Write("lightbox/box/theme.css.map", "");
    m_resources.Write("lightbox/box/jquery.fancybox.js", "");
    const std::string text = Includes("box");
    EXPECT_EQ(text, "<link rel=\"stylesheet\" href=\"./box/theme.css.map\" type=\"text/css\">\r\n" +
                        Script("box/lightbox.json"));
}

TEST_F(LightboxIncludesTest, MissingLibrary)
{
    EXPECT_EQ(Includes("nothing"), "");
    EXPECT_TRUE(LightboxUsesJQuery("nothing"));
    EXPECT_EQ(GetLightboxIniPath("nothing"), m_resources.Path() + "/lightbox/nothing/lightbox.ini");
}

TEST_F(LightboxIncludesTest, JQueryFlag)
{
    struct Case
    {
        const char* ini;
        bool usesJQuery;
    };
    const Case cases[] = {
        {"[init]\njquery=false\n", false},
        {"[init]\njquery=False\n", true},
        {"[init]\njquery=FALSE\n", true},
        {"[init]\njquery=true\n", true},
        {"[init]\nother=false\n", true},
        {"[other]\njquery=false\n", true},
        {"\xEF\xBB\xBF[init]\r\njquery=false\r\n", false},
    };
    for (const Case& c : cases)
    {
        m_resources.Write("lightbox/lib/lightbox.ini", c.ini);
        EXPECT_EQ(LightboxUsesJQuery("lib"), c.usesJQuery) << c.ini;
    }
}

TEST_F(LightboxIncludesTest, UserFancyboxCopyReplacesTheBuiltInFolder)
{
    m_resources.Write("lightbox/fancybox/builtin.js", "");
    m_resources.Write("lightbox/fancybox/lightbox.ini", "[init]\njquery=false\n");
    EXPECT_FALSE(IsFancyboxInstalled());
    EXPECT_EQ(Includes("fancybox"), Script("fancybox/builtin.js"));

    m_user.Write("lightbox/fancybox/mine.js", "");
    EXPECT_FALSE(IsFancyboxInstalled()); // the folder alone is not an installation
    EXPECT_EQ(Includes("fancybox"), Script("fancybox/mine.js"));
    EXPECT_FALSE(LightboxUsesJQuery("fancybox")); // still the built-in settings
    EXPECT_EQ(GetLightboxIniPath("fancybox"), m_resources.Path() + "/lightbox/fancybox/lightbox.ini");

    m_user.Write("lightbox/fancybox/jquery.fancybox.min.js", "");
    EXPECT_TRUE(IsFancyboxInstalled());

    // Only the exact name "fancybox" has a user copy.
    m_resources.Write("lightbox/Fancybox/builtin.js", "");
    EXPECT_EQ(Includes("Fancybox"), Script("Fancybox/builtin.js"));
}

TEST_F(LightboxIncludesTest, library_name_cannot_leave_the_lightbox_folder)
{
    m_resources.Write("secret/steal.js", "");
    m_resources.Write("lightbox/lib/a.js", "");
    for (const char* name : {"../secret", "..", ".", "lib/../../secret", "/etc", "lib\\..\\..\\secret", ""})
    {
        EXPECT_EQ(Includes(name), "") << name;
        EXPECT_TRUE(LightboxUsesJQuery(name)) << name;
        EXPECT_EQ(GetLightboxIniPath(name), "") << name;
    }
}
