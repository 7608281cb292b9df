// Start-up loading of the program-wide lists through the application object,
// from a fresh user data folder and the shipped resources.
#include "app/TessaraApp.h"
#include "core/AppContext.h"
#include "core/WebFontNames.h"
#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

TEST(ProgramLists, start_up_fills_every_list_and_installs_the_icon_library)
{
    ScopedHome home;
    const wxString user = home.Folder().MakeFolder("data/corvela");
    home.Folder().Write("data/corvela/fonts/orphan.ttf", "x");
    CAppContext& context = CAppContext::Get();
    context.SetUserDataFolder(user);
    context.SetResourcesFolder(CORVELA_RESOURCES_DIR);

    // The application object of the tests stays the running one.
    wxAppConsole* running = wxApp::GetInstance();
    {
        CTessaraApp app;
        wxApp::SetInstance(running);
        app.WebSafeFonts = false;
        app.LoadProgramLists();

        EXPECT_FALSE(context.GetGradients().empty());
        ASSERT_EQ(context.GetMeshGradients().size(), 1u);
        EXPECT_EQ(context.GetMeshGradients()[0].m_name, "Dreamy Nebula");
        EXPECT_GT(context.GetAnimations().GetCount(), 0u);
        EXPECT_EQ(context.GetThemes().GetCount(), 2u); // the built-in pair
        EXPECT_EQ(app.m_aiTextPrompts.GetCount(), 2u);
        EXPECT_EQ(app.m_aiVisionPrompts.GetCount(), 3u);
        EXPECT_EQ(app.m_fileTypes.GetCount(), 5u);
        EXPECT_TRUE(app.m_googleFonts.empty());
        EXPECT_TRUE(wxDirExists(user + "/iconlibraries/Material Icons"));
        // No font list anywhere: the fonts folder is left alone.
        EXPECT_TRUE(wxFileExists(user + "/fonts/orphan.ttf"));
        // The publish folders now follow the file types.
        EXPECT_EQ(context.GetPublishFolder("photo.PNG", nullptr), "images");
        EXPECT_EQ(app.FindGradient("no such gradient"), &context.GetGradients().front());
        EXPECT_FALSE(GetWebFontNames().IsEmpty());

        app.ReleaseProgramLists();
        EXPECT_EQ(context.GetPublishFolder("photo.PNG", nullptr), "");
    }
    // Destroying it forgot the running one.
    wxApp::SetInstance(running);
    context.GetGradients().clear();
    context.GetMeshGradients().clear();
    context.GetAnimations().Clear();
    context.GetThemes().Clear();
    context.SetUserDataFolder("");
    context.SetResourcesFolder("");
}
