// Program data files: the lookup rule (user copy first), gradients with their
// built-in defaults and lookup, keyframe animations and the prompt lists.
#include "app/DataFiles.h"
#include "core/AppContext.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

class DataFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        CAppContext::Get().SetUserDataFolder(m_folder.MakeFolder("user"));
        CAppContext::Get().SetResourcesFolder(m_folder.MakeFolder("resources"));
    }
    void TearDown() override
    {
        CAppContext::Get().GetGradients().clear();
        CAppContext::Get().GetMeshGradients().clear();
        CAppContext::Get().SetUserDataFolder("");
        CAppContext::Get().SetResourcesFolder("");
    }

    ScratchFolder m_folder;
};

} // namespace

TEST_F(DataFiles, the_users_copy_hides_the_shipped_file)
{
    CAppContext& context = CAppContext::Get();
    m_folder.Write("resources/prompts.dat", "<prompts/>");
    EXPECT_EQ(context.GetDataFilePath("prompts.dat"), m_folder.File("resources/prompts.dat"));
    m_folder.Write("user/prompts.dat", "<prompts/>");
    EXPECT_EQ(context.GetDataFilePath("prompts.dat"), m_folder.File("user/prompts.dat"));
    // A folder of that name in the user data folder is no copy.
    m_folder.MakeFolder("user/animations.dat");
    EXPECT_EQ(context.GetDataFilePath("animations.dat"), m_folder.File("resources/animations.dat"));
}

TEST_F(DataFiles, gradients_read_every_stop_field)
{
    const wxString path = m_folder.Write("g.dat", "<?xml version=\"1.0\"?>\r\n<gradient_styles>\r\n"
                                                  "\t<GRADIENT NAME=\"Sunset\">\r\n"
                                                  "\t\t<color value=\"#FF8000\" position=\"0.25\" alpha=\"128\"/>\r\n"
                                                  "\t\t<Color Value=\"#0000FF\" Position=\"1.00\" alpha=\"\" "
                                                  "position-y=\"0.5\" size=\"40\"/>\r\n"
                                                  "\t\t<stop value=\"#00FF00\"/>\r\n"
                                                  "\t</GRADIENT>\r\n</gradient_styles>\r\n");
    std::vector<CGradientColor> plain;
    LoadGradientList(path, false, plain);
    ASSERT_EQ(plain.size(), 1u);
    const CGradientColor& sunset = plain[0];
    EXPECT_EQ(sunset.m_name, "Sunset");
    EXPECT_FALSE(sunset.m_mesh);
    ASSERT_EQ(sunset.GetCount(), 2);
    EXPECT_EQ(sunset.m_colors[0], wxColour(255, 128, 0, 128));
    EXPECT_DOUBLE_EQ(sunset.m_positions[0], 0.25);
    EXPECT_EQ(sunset.m_colors[1], wxColour(0, 0, 255, 255)); // empty alpha reads as opaque
    // The plain file does not read the mesh fields.
    EXPECT_DOUBLE_EQ(sunset.m_positionsY[1], 0.0);
    EXPECT_EQ(sunset.m_sizes[1], 0);

    std::vector<CGradientColor> mesh;
    LoadGradientList(path, true, mesh);
    ASSERT_EQ(mesh.size(), 1u);
    EXPECT_TRUE(mesh[0].m_mesh);
    EXPECT_DOUBLE_EQ(mesh[0].m_positionsY[1], 0.5);
    EXPECT_EQ(mesh[0].m_sizes[1], 40);
}

TEST_F(DataFiles, gradient_positions_ignore_the_interface_locale)
{
    const wxString path =
        m_folder.Write("g.dat", "<g><gradient name=\"a\"><color value=\"#000000\" position=\"0.75\"/></gradient></g>");
    const char* previous = setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    const bool german = setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    std::vector<CGradientColor> list;
    LoadGradientList(path, false, list);
    setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0].m_positions[0], 0.75) << (german ? "with a decimal comma locale" : "");
}

TEST_F(DataFiles, a_gradient_keeps_at_most_sixteen_stops)
{
    std::string xml = "<g><gradient name=\"many\">";
    for (int i = 0; i < 20; ++i)
        xml += "<color value=\"#101010\" position=\"0.1\"/>";
    xml += "</gradient></g>";
    std::vector<CGradientColor> list;
    LoadGradientList(m_folder.Write("g.dat", xml), false, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].GetCount(), MaxGradientStops);
}

TEST_F(DataFiles, missing_gradient_files_give_the_built_in_gradients)
{
    std::vector<CGradientColor> mesh{CGradientColor()};
    LoadGradientList(m_folder.File("none.dat"), true, mesh);
    ASSERT_EQ(mesh.size(), 1u);
    EXPECT_EQ(mesh[0].m_name, "Dreamy Nebula");
    EXPECT_TRUE(mesh[0].m_mesh);
    ASSERT_EQ(mesh[0].GetCount(), 4);
    EXPECT_EQ(mesh[0].m_colors[1], wxColour(219, 39, 119, 178));
    EXPECT_EQ(mesh[0].m_sizes[2], 47);
    EXPECT_DOUBLE_EQ(mesh[0].m_positionsY[3], 0.83);

    std::vector<CGradientColor> plain;
    LoadGradientList(wxString(), false, plain);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].m_name, "BlackWhite");
    EXPECT_EQ(plain[0].m_colors[1], wxColour(255, 255, 255));
    EXPECT_DOUBLE_EQ(plain[0].m_positions[1], 1.0);
}

TEST_F(DataFiles, gradient_lookup_by_display_name)
{
    CAppContext& context = CAppContext::Get();
    LoadGradientList(m_folder.Write("p.dat", "<g><gradient name=\"First\"/><gradient name=\"Ocean\"/></g>"), false,
                     context.GetGradients());
    LoadGradientList(m_folder.Write("m.dat", "<g><gradient name=\"Aurora\"/></g>"), true, context.GetMeshGradients());
    const struct
    {
        const char* name;
        const char* found;
        bool mesh;
    } cases[] = {
        {"aurora [mesh]", "Aurora", true},
        {"OCEAN [mesh]", "Ocean", false}, // no mesh gradient of that name: the plain
                                          // one
        {"ocean", "Ocean", false},
        {"Nowhere [mesh]", "First", false},
        {"Nowhere", "First", false},
    };
    for (const auto& c : cases)
    {
        const CGradientColor* found = context.FindGradient(c.name);
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->m_name, c.found) << c.name;
        EXPECT_EQ(found->m_mesh, c.mesh) << c.name;
    }
    context.GetGradients().clear();
    EXPECT_EQ(context.FindGradient("Ocean"), nullptr);
}

TEST_F(DataFiles, animations_read_under_any_top_element)
{
    const wxString path = m_folder.Write("a.dat", "<effects>"
                                                  "<animation name=\"fade\" alias=\"Fade in\">"
                                                  "<keyframe position=\"0\" property=\"opacity\" value=\"0\"/>"
                                                  "<KEYFRAME position=\"100\" value=\"1\"/>"
                                                  "<note/>"
                                                  "</animation>"
                                                  "<animation/>"
                                                  "</effects>");
    CAnimationKeyFramesArray list;
    LoadAnimationList(path, list);
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list[0].name, "fade");
    EXPECT_EQ(list[0].alias, "Fade in");
    ASSERT_EQ(list[0].keyFrames.GetCount(), 2u);
    EXPECT_EQ(list[0].keyFrames[0].property, "opacity");
    EXPECT_EQ(list[0].keyFrames[1].position, 100);
    EXPECT_EQ(list[0].keyFrames[1].property, ""); // not the record's "all"
    // Absent attributes read as empty, not as the record's defaults.
    EXPECT_EQ(list[1].name, "");

    LoadAnimationList(m_folder.File("missing.dat"), list);
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST_F(DataFiles, prompts_go_to_their_category_with_defaults_for_empty_lists)
{
    wxArrayString text, image, code, vision, website;
    const PromptLists lists{text, image, code, vision, website};

    LoadPromptLists(m_folder.Write("p1.dat", "<prompts>"
                                             "<prompt category=\"image\">A cat &amp; a dog</prompt>"
                                             "<prompt category=\"Image\">capital</prompt>"
                                             "<prompt category=\"code\">c</prompt>"
                                             "<prompt category=\"website\">w</prompt>"
                                             "<prompt>none</prompt>"
                                             "</prompts>"),
                    lists);
    EXPECT_EQ(image.GetCount(), 1u);
    EXPECT_EQ(image[0], "A cat & a dog");
    EXPECT_EQ(code.GetCount(), 1u);
    EXPECT_EQ(website.GetCount(), 1u);
    // The capitalised category and the one without any land in the text
    // prompts, so no text defaults are added; vision gets its three.
    ASSERT_EQ(text.GetCount(), 2u);
    EXPECT_EQ(text[0], "capital");
    EXPECT_EQ(text[1], "none");
    ASSERT_EQ(vision.GetCount(), 3u);
    EXPECT_EQ(vision[0], "What's in this image?");

    // Loading again replaces the lists; no file gives only the defaults.
    LoadPromptLists(m_folder.File("missing.dat"), lists);
    ASSERT_EQ(text.GetCount(), 2u);
    EXPECT_EQ(text[0], "Write a catchy slogan about [text]");
    EXPECT_EQ(text[1], "Write a tagline about [text]");
    EXPECT_EQ(image.GetCount(), 0u);
    EXPECT_EQ(vision.GetCount(), 3u);
}

TEST_F(DataFiles, shipped_data_files_read)
{
    CAppContext::Get().SetResourcesFolder(CORVELA_RESOURCES_DIR);
    std::vector<CGradientColor> gradients;
    LoadGradientList(CAppContext::Get().GetDataFilePath("gradients.dat"), false, gradients);
    ASSERT_GT(gradients.size(), 1u);
    EXPECT_EQ(gradients[0].m_name, "Apple Glass"); // the themes' default gradient
    for (const CGradientColor& gradient : gradients)
        EXPECT_FALSE(gradient.GetCss(0).empty()) << gradient.m_name;

    CAnimationKeyFramesArray animations;
    LoadAnimationList(CAppContext::Get().GetDataFilePath("animations.dat"), animations);
    ASSERT_GT(animations.GetCount(), 0u);
    for (size_t i = 0; i < animations.GetCount(); ++i)
        EXPECT_TRUE(animations[i].GetKeyFramesCss().Contains("@keyframes " + animations[i].name)) << animations[i].name;
}
