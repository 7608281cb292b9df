// Whole publish runs through the "Publishing..." dialog against real servers
// on 127.0.0.1: what arrives is byte-identical to the generated site, and
// every injected fault (a refused file, a folder without write permission, a
// connection dropped mid-upload, a wrong password, a changed host key, an
// untrusted certificate) ends with its reason in the log, "Publish failed!"
// and no file reported as sent that did not arrive.
#include "site/publish/PublishProgressDlg.h"

#include "output/PublishLocation.h"
#include "output/publish/PublishWorkers.h"
#include "tests/output/PublishServers.h"
#include "tests/output/WorkFolderEnvironment.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <functional>
#include <map>

using publishservers::Kind;
using publishservers::PublishServer;

namespace
{
using Tree = std::map<wxString, std::string>;

Tree ReadTree(const wxString& root)
{
    Tree tree;
    if (!wxDir::Exists(root))
        return tree;
    wxArrayString files;
    wxDir::GetAllFiles(root, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& file : files)
    {
        wxFileName name(file);
        name.MakeRelativeTo(root);
        tree[name.GetFullPath(wxPATH_UNIX)] = filebytes::ReadAll(file);
    }
    return tree;
}

Tree StandardSite()
{
    return Tree{{"index.html", "<html><body>\xC3\x9C</body></html>\n"},
                {"css/site.css", "body { color: red; }\n"},
                {"images/a b.png", filebytes::Payload(200 * 1024 + 3, 5)},
                {"images/empty.txt", ""}};
}

struct RunResult
{
    bool success = false;
    wxString log;
    PublishOutcome outcome;
    std::vector<PeerTrustRequest> asked;
};

class PublishRunFaults : public ::testing::Test
{
protected:
    void SetUp() override { m_root = m_env.Scratch().MakeFolder("server"); }

    bool Start(Kind kind, const wxString& extraConfig = wxString())
    {
        m_kind = kind;
        if (!publishservers::Available(kind))
            return false;
        return m_server.Start(kind, m_root, extraConfig);
    }

    wxString ServerFolder() const { return m_root + "/www"; }

    CPublishLocation Location(const wxString& password = publishservers::kPassword) const
    {
        CPublishLocation location;
        location.Name = "Test server";
        location.Type = m_kind == Kind::Sftp ? 4 : m_kind == Kind::ExplicitTls ? 3 : 1;
        location.Host = "127.0.0.1";
        location.Port = m_server.Port();
        location.UserName = publishservers::kUser;
        location.Password = password;
        location.Folder = m_kind == Kind::Sftp ? "/www" : "www";
        location.LogLevel = 1;
        return location;
    }

    void WriteSite(const Tree& site)
    {
        for (const auto& [path, bytes] : site)
            m_env.Scratch().Write("~publish/" + path, bytes);
    }

    // One run through the dialog, as the document starts it. `trust`
    // answers the questions about unverified servers; `onProgress` sees
    // every percentage.
    RunResult Publish(const CPublishLocation& location, bool trust, std::function<void(long)> onProgress = nullptr)
    {
        wxFileName::Mkdir(ServerFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        RunResult run;
        CPublishServices::Get().confirmPeerTrust = [&run, trust](const PeerTrustRequest& request)
        {
            run.asked.push_back(request);
            return trust;
        };
        CPublishWebsiteDlg dialog(nullptr, wxID_ANY, wxS("Publishing..."));
        dialog.m_PublishFolder = m_env.Scratch().File("~publish");
        dialog.m_Location = location;
        dialog.m_LogFolder = m_env.Scratch().File("data");
        if (onProgress)
            dialog.Bind(
                wxEVT_MENU,
                [onProgress](wxCommandEvent& event)
                {
                    if (event.GetExtraLong() >= 0)
                        onProgress(event.GetExtraLong());
                    event.Skip();
                },
                PublishEventProgress);
        dialog.RunPublish();
        run.success = dialog.m_Success;
        run.log = dialog.GetLogText();
        run.outcome = dialog.GetOutcome();
        EXPECT_FALSE(run.log.Contains(location.Password)) << "the password reached the log";
        EXPECT_FALSE(wxDirExists(m_env.Scratch().File("~publish")));
        return run;
    }

    // Every file reported as sent is on the server with the site's bytes,
    // and nothing else is there.
    void ExpectSentMatchesServer(const RunResult& run, const Tree& site)
    {
        const Tree onServer = ReadTree(ServerFolder());
        for (const wxString& file : run.outcome.sent)
        {
            ASSERT_TRUE(onServer.count(file)) << file << " reported as sent but not on the server";
            EXPECT_TRUE(onServer.at(file) == site.at(file)) << file;
        }
        for (const auto& [path, bytes] : onServer)
            EXPECT_NE(run.outcome.sent.Index(path), wxNOT_FOUND) << path << " arrived but was not reported";
    }

    void ExpectFailed(const RunResult& run, const wxString& reason)
    {
        EXPECT_FALSE(run.success);
        EXPECT_FALSE(run.outcome.success);
        EXPECT_TRUE(run.log.Contains("Publish failed!\r\n*** END OF PUBLISH ***\r\n")) << run.log;
        EXPECT_TRUE(run.log.Lower().Contains(reason.Lower())) << "no '" << reason << "' in:\n" << run.log;
        EXPECT_FALSE(run.log.Contains("Successfully published!"));
    }

    WorkFolderEnvironment m_env;
    wxString m_root;
    Kind m_kind = Kind::Ftp;
    PublishServer m_server;
};

struct KindCase
{
    const char* name;
    Kind kind;
};

class PublishRunEachProtocol : public PublishRunFaults, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(PublishRunEachProtocol, published_tree_is_byte_identical_and_every_file_is_reported_sent)
{
    if (!Start(GetParam().kind))
        GTEST_SKIP() << "proftpd with mod_tls and mod_sftp is needed";
    const Tree site = StandardSite();
    WriteSite(site);
    // An unknown host key or certificate is trusted once when asked.
    const RunResult run = Publish(Location(), true);
    EXPECT_TRUE(run.success) << run.log;
    EXPECT_TRUE(run.log.Contains("Successfully published!\r\n*** END OF PUBLISH ***\r\n"));
    EXPECT_TRUE(ReadTree(ServerFolder()) == site);
    EXPECT_EQ(run.outcome.sent.size(), site.size());
    EXPECT_EQ(run.outcome.attempted.size(), site.size());
    ExpectSentMatchesServer(run, site);
    EXPECT_EQ(run.asked.size(), GetParam().kind == Kind::Ftp ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Protocols, PublishRunEachProtocol,
                         ::testing::Values(KindCase{"Ftp", Kind::Ftp}, KindCase{"ExplicitTls", Kind::ExplicitTls},
                                           KindCase{"Sftp", Kind::Sftp}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(PublishRunFaults, server_that_refuses_a_file_fails_the_run)
{
    if (!Start(Kind::Ftp, "PathDenyFilter \"refused\\.txt$\""))
        GTEST_SKIP() << "proftpd is needed";
    const Tree site{{"a.html", "a"}, {"refused.txt", "no"}, {"z.html", "z"}};
    WriteSite(site);
    const RunResult run = Publish(Location(), false);
    ExpectFailed(run, "refused.txt");
    ExpectSentMatchesServer(run, site);
    EXPECT_EQ(run.outcome.sent.Index("refused.txt"), wxNOT_FOUND);
}

TEST_F(PublishRunFaults, folder_without_write_permission_fails_the_run)
{
    const wxString locked = m_root + "/www/locked";
    wxFileName::Mkdir(locked, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    if (!Start(Kind::Sftp, "<Directory " + locked + ">\n<Limit WRITE>\nDenyAll\n</Limit>\n</Directory>"))
        GTEST_SKIP() << "proftpd with mod_sftp is needed";
    const Tree site{{"index.html", "i"}, {"locked/page.html", "p"}};
    WriteSite(site);
    const RunResult run = Publish(Location(), true);
    ExpectFailed(run, "locked/page.html");
    ExpectSentMatchesServer(run, site);
    EXPECT_FALSE(wxFileExists(locked + "/page.html"));
}

TEST_F(PublishRunFaults, connection_dropped_mid_upload_fails_and_reports_only_what_arrived)
{
    if (!Start(Kind::Ftp))
        GTEST_SKIP() << "proftpd is needed";
    const Tree site{{"a.bin", filebytes::Payload(400000, 1)}, {"b.bin", filebytes::Payload(400000, 2)}};
    WriteSite(site);
    const RunResult run = Publish(Location(), false,
                                  [this](long percent)
                                  {
                                      if (percent >= 50)
                                          m_server.Stop();
                                  });
    ExpectFailed(run, "b.bin");
    ExpectSentMatchesServer(run, site);
    EXPECT_EQ(run.outcome.sent.Index("b.bin"), wxNOT_FOUND);
}

TEST_F(PublishRunFaults, wrong_password_fails_the_run_and_sends_nothing)
{
    for (const Kind kind : {Kind::Ftp, Kind::Sftp})
    {
        SCOPED_TRACE(kind == Kind::Ftp ? "ftp" : "sftp");
        m_server.Stop();
        if (!Start(kind))
            GTEST_SKIP() << "proftpd with mod_sftp is needed";
        WriteSite(Tree{{"index.html", "x"}});
        const RunResult run = Publish(Location("Wrong-Pw-5521"), true);
        ExpectFailed(run, kind == Kind::Ftp ? "login" : "auth");
        EXPECT_TRUE(run.outcome.sent.empty());
        EXPECT_TRUE(ReadTree(ServerFolder()).empty());
    }
}

TEST_F(PublishRunFaults, changed_host_key_stops_the_run_before_the_password_is_sent)
{
    if (!Start(Kind::Sftp))
        GTEST_SKIP() << "proftpd with mod_sftp is needed";
    const wxString knownHosts = GetKnownHostsFile();
    wxFileName::Mkdir(wxFileName(knownHosts).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile(knownHosts, "w")
        .Write(wxString::Format("[127.0.0.1]:%d ", m_server.Port()) +
               wxString::FromUTF8(filebytes::ReadAll(m_server.OtherPublicKey())));
    WriteSite(Tree{{"index.html", "x"}});
    const RunResult run = Publish(Location(), true);
    ExpectFailed(run, "host key");
    EXPECT_TRUE(run.asked.empty()) << "a changed key is never offered for trust";
    EXPECT_TRUE(run.outcome.sent.empty());
    EXPECT_TRUE(ReadTree(ServerFolder()).empty());
    EXPECT_EQ(filebytes::ReadAll(m_server.StateFile("sftp.log")).find("userauth"), std::string::npos);
}

TEST_F(PublishRunFaults, untrusted_certificate_that_the_user_refuses_fails_the_run)
{
    if (!Start(Kind::ExplicitTls))
        GTEST_SKIP() << "proftpd with mod_tls is needed";
    WriteSite(Tree{{"index.html", "x"}});
    const RunResult run = Publish(Location(), false);
    ExpectFailed(run, "certificate");
    ASSERT_EQ(run.asked.size(), 1u);
    EXPECT_EQ(run.asked[0].kind, PeerTrustRequest::Kind::Certificate);
    EXPECT_TRUE(run.outcome.sent.empty());
    EXPECT_TRUE(ReadTree(ServerFolder()).empty());
}

TEST_F(PublishRunFaults, trusted_certificate_is_kept_with_the_stored_location)
{
    if (!Start(Kind::ExplicitTls))
        GTEST_SKIP() << "proftpd with mod_tls is needed";
    CPublishLocation location = Location();
    {
        // The list as the publish dialog stored it (the password may not
        // reach a secret store here; it does not matter for the run).
        CPublishLocation stored = location;
        stored.Password.clear();
        const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
        SavePublishLocations(*settings, {CPublishLocation(), stored});
    }
    WriteSite(Tree{{"index.html", "x"}});
    const RunResult first = Publish(location, true);
    ASSERT_TRUE(first.success) << first.log;
    ASSERT_EQ(first.asked.size(), 1u);
    CPublishLocationList stored;
    {
        const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
        LoadPublishLocations(*settings, stored);
    }
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored[0].TrustedCertFingerprint.empty());
    EXPECT_EQ(stored[1].TrustedCertFingerprint, first.asked[0].fingerprint);

    // The next run of the stored location asks no more.
    WriteSite(Tree{{"index.html", "y"}});
    location.TrustedCertFingerprint = stored[1].TrustedCertFingerprint;
    const RunResult second = Publish(location, false);
    EXPECT_TRUE(second.success) << second.log;
    EXPECT_TRUE(second.asked.empty());
    EXPECT_EQ(filebytes::ReadAll(ServerFolder() + "/index.html"), "y");
}

} // namespace
