// Browser commands are split into argument vectors and started without a
// shell.
#include "platform/BrowserLauncher.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <sys/stat.h>

namespace
{
struct SplitCase
{
    const char* command;
    std::vector<std::string> expected; // without the trailing page address
};

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    file.ReadAll(&text, wxConvUTF8);
    return text.utf8_string();
}
} // namespace

TEST(BrowserLauncher, CommandIsSplitIntoWordsAndThePageIsOneArgument)
{
    const SplitCase cases[] = {
        {"firefox", {"firefox"}},
        {"  /usr/bin/firefox   -new-tab ", {"/usr/bin/firefox", "-new-tab"}},
        {"\"/opt/My Browser/browser\" --private", {"/opt/My Browser/browser", "--private"}},
        {"'/opt/My Browser/browser' 'a \"b\"'", {"/opt/My Browser/browser", "a \"b\""}},
        {"open -a Google Chrome.app", {"open", "-a", "Google Chrome.app"}},
        {"open -a Google\\ Chrome.app", {"open", "-a", "Google Chrome.app"}},
        // Shell syntax is passed on as plain words, never run.
        {"browser; rm -rf ~ $(id) `id` | cat > x",
         {"browser;", "rm", "-rf", "~", "$(id)", "`id`", "|", "cat", ">", "x"}},
        {"browser %s", {"browser", "%s"}},
    };
    const wxString page = "/tmp/run dir/~preview/blog/post \"1\".html";
    for (const SplitCase& c : cases)
    {
        const wxArrayString arguments = MakeBrowserArguments(wxString::FromUTF8(c.command), page);
        ASSERT_EQ(arguments.size(), c.expected.size() + 1) << c.command;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(arguments[i].utf8_string(), c.expected[i]) << c.command;
        EXPECT_EQ(arguments.Last(), "file://" + page) << c.command;
    }
}

TEST(BrowserLauncher, EmptyCommandStartsNothing)
{
    for (const char* command : {"", "   ", "\"\""})
    {
        EXPECT_TRUE(MakeBrowserArguments(command, "/tmp/x.html").empty()) << command;
        EXPECT_FALSE(StartBrowserCommand(command, "/tmp/x.html")) << command;
    }
    EXPECT_FALSE(StartBrowserCommand("/nonexistent/corvela-browser", "/tmp/x.html"));
}

TEST(BrowserLauncher, CommandRunsWithoutAShellAndReceivesThePageWhole)
{
    ScratchFolder scratch;
    const wxString log = scratch.File("args.txt");
    const wxString marker = scratch.File("injected");
    const wxString script =
        scratch.Write("fake browser.sh", "#!/bin/sh\n"
                                         "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\n"
                                         "mv \"$0.tmp\" '" +
                                             log.utf8_string() + "'\n");
    ::chmod(script.fn_str(), 0755);
    const wxString page = scratch.File("my page.html");
    const wxString command = "'" + script + "' --new-window ';touch " + marker + "'";

    ASSERT_TRUE(StartBrowserCommand(command, page));
    for (int i = 0; i < 500 && !wxFileExists(log); ++i)
        wxMilliSleep(10);
    ASSERT_TRUE(wxFileExists(log));
    EXPECT_EQ(ReadFile(log), "--new-window\n;touch " + marker.utf8_string() + "\nfile://" + page.utf8_string() + "\n");
    EXPECT_FALSE(wxFileExists(marker));
}
