// Web fonts: the font list file, the user's fonts folder, the names that font
// choices offer, the local path of a font file and the icon libraries.
#include "app/WebFonts.h"
#include "core/AppContext.h"
#include "core/WebFontFiles.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{

class WebFonts : public testing::Test
{
protected:
    void SetUp() override
    {
        CAppContext::Get().SetUserDataFolder(m_folder.MakeFolder("user"));
        CAppContext::Get().SetResourcesFolder(m_folder.MakeFolder("resources"));
        m_folder.Write("user/fonts/Roboto-300.ttf", "font");
        m_folder.Write("user/fonts/Roboto-italic.ttf", "font");
        m_folder.Write("user/fonts/stale.ttf", "font");
        m_folder.Write("user/fonts/README", "no dot");
        m_folder.Write("user/fonts/.hidden.ttf", "hidden");
    }
    void TearDown() override
    {
        CAppContext::Get().SetUserDataFolder("");
        CAppContext::Get().SetResourcesFolder("");
    }
    bool FontFile(const char* name) const { return wxFileExists(m_folder.File(wxString("user/fonts/") + name)); }

    static constexpr const char* Complete =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<webfonts>\r\n"
        "<item family=\"Roboto\">\r\n"
        "<variant file=\"/somewhere/else/Roboto-300.ttf\">300</variant>\r\n"
        "<variant file=\"https://fonts.example/s/Roboto-italic.ttf\">italic</variant>\r\n"
        "<variant file=\"/x/Roboto-700.ttf\">700</variant>\r\n"
        "<variant file=\"../../etc/passwd\">900</variant>\r\n"
        "<subset>cyrillic</subset><subset>latin</subset>\r\n"
        "</item>\r\n"
        "</webfonts>\r\n";

    ScratchFolder m_folder;
};

} // namespace

TEST_F(WebFonts, variants_resolve_to_the_users_fonts_folder)
{
    CGoogleFontArray list(3);
    ASSERT_TRUE(LoadGoogleFontList(m_folder.Write("resources/googlefonts.dat", Complete), list));
    ASSERT_EQ(list.size(), 1u);
    const CGoogleFont& roboto = list[0];
    EXPECT_EQ(roboto.m_family, "Roboto");
    ASSERT_EQ(roboto.m_variants.GetCount(), 2u); // 700 has no local file, 900 names none of the folder
    EXPECT_EQ(roboto.m_variants[0], "300|" + m_folder.File("user/fonts/Roboto-300.ttf"));
    EXPECT_EQ(roboto.m_variants[1], "italic|" + m_folder.File("user/fonts/Roboto-italic.ttf"));
    ASSERT_EQ(roboto.m_subsets.GetCount(), 2u);
    EXPECT_EQ(roboto.m_subsets[0], "latin");
    EXPECT_EQ(roboto.m_subsets[1], "cyrillic");

    // The folder keeps the used files, names without a dot and hidden files.
    EXPECT_TRUE(FontFile("Roboto-300.ttf"));
    EXPECT_TRUE(FontFile("Roboto-italic.ttf"));
    EXPECT_FALSE(FontFile("stale.ttf"));
    EXPECT_TRUE(FontFile("README"));
    EXPECT_TRUE(FontFile(".hidden.ttf"));
}

TEST_F(WebFonts, font_files_survive_a_missing_or_truncated_font_list)
{
    CGoogleFontArray list;
    EXPECT_FALSE(LoadGoogleFontList(m_folder.File("user/googlefonts.dat"), list));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(FontFile("stale.ttf"));

    // Cut off in the middle of the first family: what was read is used, but
    // nothing is deleted on the strength of it.
    const std::string complete = Complete;
    const std::string truncated = complete.substr(0, complete.find("Roboto-italic"));
    ASSERT_TRUE(LoadGoogleFontList(m_folder.Write("user/googlefonts.dat", truncated), list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(FontFile("stale.ttf"));
    EXPECT_TRUE(FontFile("Roboto-italic.ttf"));

    // An empty file tells nothing either.
    ASSERT_TRUE(LoadGoogleFontList(m_folder.Write("user/googlefonts.dat", ""), list));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(FontFile("Roboto-300.ttf"));
}

TEST_F(WebFonts, a_complete_empty_list_clears_the_fonts_folder)
{
    CGoogleFontArray list;
    ASSERT_TRUE(LoadGoogleFontList(m_folder.Write("user/googlefonts.dat", "<webfonts></webfonts>"), list));
    EXPECT_FALSE(FontFile("Roboto-300.ttf"));
    EXPECT_FALSE(FontFile("stale.ttf"));
    EXPECT_TRUE(FontFile("README"));
}

TEST_F(WebFonts, font_names_with_weight_words)
{
    CGoogleFontArray fonts(2);
    fonts[0].m_family = "Roboto";
    fonts[0].m_variants = wxSplit("regular|/f/a.ttf,300|/f/b.ttf,italic|/f/c.ttf,700|/f/d.ttf,900|/f/e.ttf", ',');
    fonts[1].m_family = "Lato";
    fonts[1].m_variants = wxSplit("700|/f/x.ttf,regular|/f/y.ttf", ',');
    const wxArrayString faces = wxSplit("Verdana,Roboto Regular,Lato,Comic Neue,roboto", ',');
    // The test accepts all but "Comic Neue" and drops " Regular".
    const auto isWebFont = [](wxString& name)
    {
        name.Replace(" Regular", "");
        return name != "Comic Neue";
    };
    const wxArrayString names = BuildWebFontNames(faces, isWebFont, fonts);
    const wxArrayString expected = wxSplit(
        "Lato,Roboto,Roboto Black,Roboto Light,Roboto italic,Verdana,roboto,roboto Black,roboto Light,roboto italic",
        ',');
    EXPECT_EQ(names, expected);
}

TEST_F(WebFonts, local_path_of_a_font_file)
{
    const wxString fonts = m_folder.File("user/fonts");
    const struct
    {
        const char* address;
        const char* name;
    } cases[] = {
        {"https://fonts.gstatic.com/s/roboto/v1/Roboto-Bold.ttf", "Roboto-Bold.ttf"},
        {"/tmp/Lato.ttf", "Lato.ttf"},
        {"Lato.ttf", "Lato.ttf"},
        {"https://host/..", nullptr},
        {"https://host/dir/", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetWebFontFilePath(c.address), c.name ? fonts + "/" + c.name : wxString()) << c.address;

    // The folder is made when missing.
    CAppContext::Get().SetUserDataFolder(m_folder.File("fresh"));
    EXPECT_EQ(GetWebFontFilePath("a.ttf"), m_folder.File("fresh/fonts/a.ttf"));
    EXPECT_TRUE(wxDirExists(m_folder.File("fresh/fonts")));
}

TEST_F(WebFonts, material_icons_come_back_when_removed)
{
    const wxString shipped = wxString(CORVELA_RESOURCES_DIR) + "/materialicons";
    ASSERT_TRUE(wxDirExists(shipped));
    CAppContext::Get().SetResourcesFolder(CORVELA_RESOURCES_DIR);
    const wxString installed = m_folder.File("user/iconlibraries/Material Icons");
    for (int start = 0; start < 2; ++start)
    {
        InstallIconLibraries();
        EXPECT_TRUE(wxFileExists(installed + "/MaterialIcons-Regular.ttf")) << "start " << start;
        wxFileName::Rmdir(installed, wxPATH_RMDIR_RECURSIVE);
    }
    // A library of the user's own is registered by its TrueType font.
    m_folder.Write("user/iconlibraries/Empty/readme.txt", "no font");
    m_folder.MakeFolder("user/iconlibraries/Mine");
    wxCopyFile(shipped + "/MaterialIcons-Regular.ttf", m_folder.File("user/iconlibraries/Mine/mine.ttf"));
    const wxArrayString registered = InstallIconLibraries();
    EXPECT_NE(registered.Index(m_folder.File("user/iconlibraries/Mine/mine.ttf")), wxNOT_FOUND);
}
