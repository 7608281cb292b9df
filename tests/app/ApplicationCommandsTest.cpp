// Application commands that reach outside the window: a new workspace
// starts the program again without a shell, and Examples leaves the
// template chooser's category as it found it.
#include "app/ApplicationCommands.h"

#include "core/SettingsStore.h"

#include "tests/support/ScopedHome.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <sys/stat.h>

TEST(ApplicationCommands, new_workspace_passes_an_odd_program_path_unchanged)
{
    ScratchFolder folder;
    // Blanks, quotes, a semicolon and a command substitution: a shell would
    // split or run them.
    const wxString odd = folder.File("my app's \"dir\"; $(touch hacked)");
    ASSERT_TRUE(wxFileName::Mkdir(odd));
    const wxString program = odd + "/corvela";
    {
        wxFFile script(program, "w");
        script.Write("#!/bin/sh\nprintf '%s' \"$0\" > \"$(dirname \"$0\")/started\"\n");
    }
    chmod(program.utf8_str(), 0755);

    const wxString cwd = wxGetCwd();
    wxSetWorkingDirectory(folder.Path());
    EXPECT_GT(StartNewWorkspace(program), 0);
    wxString started;
    for (int wait = 0; wait < 100 && started.empty(); ++wait)
    {
        wxMilliSleep(50);
        if (!wxFileName::FileExists(odd + "/started"))
            continue;
        wxFFile marker(odd + "/started", "r");
        marker.ReadAll(&started);
    }
    wxSetWorkingDirectory(cwd);
    EXPECT_EQ(started, program);
    EXPECT_FALSE(wxFileName::FileExists(folder.File("hacked")));
}

TEST(ApplicationCommands, examples_open_the_chooser_on_the_online_examples_and_restore_the_category)
{
    ScopedHome home;
    OpenSettingsStore()->Write("/Category", "business");
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "examples");
    wxString seen;
    frame->Bind(wxEVT_MENU,
                [&seen](wxCommandEvent&)
                {
                    // The chooser reads the category, and the user picks another.
                    seen = OpenSettingsStore()->Read("/Category", "");
                    OpenSettingsStore()->Write("/Category", "shop");
                },
                12192);
    RunExamples(frame);
    EXPECT_EQ(seen, "(online examples)");
    EXPECT_EQ(OpenSettingsStore()->Read("/Category", ""), "business");

    // Never set: the default comes back.
    OpenSettingsStore()->DeleteEntry("/Category");
    RunExamples(frame);
    EXPECT_EQ(OpenSettingsStore()->Read("/Category", ""), "cvl13");
    frame->Destroy();
}
