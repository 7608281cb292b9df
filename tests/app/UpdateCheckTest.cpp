// The update check against a local https server whose certificate comes from
// a certificate authority made for the test run.
#include "app/UpdateCheck.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/hyperlink.h>

TEST(UpdateCheck, versions_compare_number_by_number)
{
    const struct
    {
        const char* latest;
        bool newer;
    } cases[] = {
        {"13.2.1", false}, {"13.2.2", true}, {"14.0.0", true},   {"13.3", true},  {"13.2.10", true},
        {"9.5.3", false},  {"13.2", false},  {"13.2.1.1", true}, {"13.10", true}, {"12.99.99", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNewerVersion("13.2.1", c.latest), c.newer) << c.latest;
}

TEST(UpdateCheck, version_at_the_start_of_a_reply)
{
    const struct
    {
        const char* reply;
        const char* version;
    } cases[] = {
        {"13.2.2\n", "13.2.2"},  {"  13.2.2\r\n", "13.2.2"},
        {"9.5.3 beta", "9.5.3"}, {"13.2.10", "13.2.10"},
        {"13.", "13"},           {"", ""},
        {"<html>", ""},          {"v13.2.2", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLatestVersion(c.reply), c.version) << c.reply;
}

TEST(UpdateCheck, asks_the_endpoint_with_an_empty_form_post)
{
    ScratchFolder folder;
    LocalHttpsServer server(folder.Path());
    ASSERT_TRUE(server.IsReady()) << "openssl could not make the test certificates";

    const struct
    {
        int status;
        const char* body;
        UpdateCheckOutcome::Result result;
        const char* version;
    } cases[] = {
        {200, "13.2.2\n", UpdateCheckOutcome::Newer, "13.2.2"},
        {200, "13.3", UpdateCheckOutcome::Newer, "13.3"},
        {200, "13.2.1", UpdateCheckOutcome::UpToDate, "13.2.1"},
        {200, "9.5.3 beta", UpdateCheckOutcome::UpToDate, "9.5.3"},
        // A reply without a version is a failed check, never "up to date".
        {200, "<html>maintenance</html>", UpdateCheckOutcome::Failed, ""},
        {200, "", UpdateCheckOutcome::Failed, ""},
        {500, "13.9.9", UpdateCheckOutcome::Failed, ""},
    };
    for (const auto& c : cases)
    {
        server.Serve("/version.php", c.body, c.status);
        const UpdateCheckOutcome outcome = QueryLatestVersion(server.Url("/version.php"), server.CaFile());
        EXPECT_EQ(outcome.result, c.result) << c.body;
        if (c.result != UpdateCheckOutcome::Failed)
        {
            EXPECT_EQ(outcome.latestVersion, c.version) << c.body;
        }
    }
    ASSERT_FALSE(server.RequestLog().empty());
    EXPECT_EQ(server.RequestLog().front().method, "POST");
    EXPECT_EQ(server.RequestLog().front().path, "/version.php");
}

TEST(UpdateCheck, untrusted_servers_and_plain_http_fail)
{
    ScratchFolder folder;
    LocalHttpsServer server(folder.Path());
    ASSERT_TRUE(server.IsReady());
    server.Serve("/version.php", "99.0.0");
    // The system's authorities do not know the test authority.
    EXPECT_EQ(QueryLatestVersion(server.Url("/version.php")).result, UpdateCheckOutcome::Failed);
    wxString plain = server.Url("/version.php");
    plain.Replace("https://", "http://");
    EXPECT_EQ(QueryLatestVersion(plain, server.CaFile()).result, UpdateCheckOutcome::Failed);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(UpdateCheck, notice_shows_both_versions)
{
    CUpdateAvailableDlg dialog(nullptr, wxID_ANY, "Corvela Update");
    EXPECT_EQ(dialog.GetCurrentVersion(), "1.0.0");
    dialog.SetCurrentVersion(ProgramVersion);
    dialog.SetNewVersion("13.2.2");
    EXPECT_EQ(dialog.GetCurrentVersion(), "13.2.1");
    EXPECT_EQ(dialog.GetNewVersion(), "13.2.2");
    EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
    EXPECT_TRUE(GetDownloadPage().StartsWith("https://"));
    EXPECT_TRUE(GetUpdateEndpoint().EndsWith("/version.php"));
}
