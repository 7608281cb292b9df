// The FTP, FTPS and SFTP publish workers against real ProFTPD servers on
// 127.0.0.1: what arrives on the server, what the run reports, and which
// files it reports as sent.
#include "output/publish/FtpPublishThread.h"
#include "output/publish/FtpsPublishThread.h"
#include "output/publish/PublishTrust.h"
#include "output/publish/PublishWorkers.h"
#include "output/publish/SftpPublishThread.h"
#include "tests/output/PublishServers.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using publishservers::Kind;
using publishservers::PublishServer;

namespace
{

using filebytes::Payload;
using filebytes::ReadAll;

const char* const kWrongPassword = "Wrong-Pw-5521";

using Tree = std::map<wxString, std::string>;

wxArrayString Paths(std::initializer_list<const char*> paths)
{
    wxArrayString list;
    for (const char* path : paths)
        list.Add(path);
    return list;
}

// Every file below a folder by its "/"-separated relative path.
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
        tree[name.GetFullPath(wxPATH_UNIX)] = ReadAll(file);
    }
    return tree;
}

// Collects the events of one run.
class RunRecord : public wxEvtHandler
{
public:
    RunRecord() { Bind(wxEVT_MENU, &RunRecord::OnEvent, this); }

    bool LogHas(const wxString& text) const
    {
        return std::any_of(log.begin(), log.end(), [&](const wxString& line) { return line.Contains(text); });
    }

    std::vector<wxString> log;
    std::vector<long> progress;
    int ends = 0;
    wxString endText;
    std::function<void(long percent)> onProgress;

private:
    void OnEvent(wxCommandEvent& event)
    {
        if (event.GetId() == PublishEventLog)
            log.push_back(event.GetString());
        else if (event.GetId() == PublishEventProgress)
        {
            if (event.GetExtraLong() == -1)
            {
                ++ends;
                endText = event.GetString();
            }
            else
            {
                progress.push_back(event.GetExtraLong());
                if (onProgress)
                    onProgress(event.GetExtraLong());
            }
        }
    }
};

class PublishThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_work = m_scratch.MakeFolder("~publish");
        m_root = m_scratch.MakeFolder("server");
    }

    bool StartServer(Kind kind, const wxString& extraConfig = wxString())
    {
        m_kind = kind;
        return m_server.Start(kind, m_root, extraConfig);
    }

    // The site that generation would have written.
    Tree WriteSite(const Tree& site)
    {
        for (const auto& [path, bytes] : site)
            m_scratch.Write("~publish/" + path, bytes);
        return site;
    }

    static Tree StandardSite()
    {
        return Tree{{"index.html", "<html><body>\xC3\x9C</body></html>\n"},
                    {"css/site.css", "body { color: red; }\n"},
                    {"images/thumbs/a b.png", Payload(300 * 1024 + 17, 3)},
                    {"images/empty.txt", ""},
                    {"it's docs/page.html", "<p>quoted folder</p>"}};
    }

    // The remote folder each kind publishes into, and where that is on disk.
    wxString RemoteFolder() const { return m_kind == Kind::Sftp ? "/www/site" : "www"; }
    wxString ServerFolder() const { return m_root + (m_kind == Kind::Sftp ? "/www/site" : "/www"); }

    PublishTransferSettings Settings(const wxString& password = publishservers::kPassword) const
    {
        PublishTransferSettings settings;
        settings.host = "127.0.0.1";
        settings.port = static_cast<unsigned>(m_server.Port());
        settings.user = publishservers::kUser;
        settings.password = password;
        settings.remoteFolder = RemoteFolder();
        settings.logLevel = 2;
        settings.connectionTimeout = 10;
        settings.mode = m_kind == Kind::ExplicitTls ? 3 : 1;
        settings.trustedCertFingerprint = m_server.CertFingerprint();
        settings.knownHostsFile = m_server.StateFile("known_hosts");
        if (m_kind == Kind::Sftp)
            settings.acceptedHostKeyFingerprint = m_server.HostKeyFingerprint();
        return settings;
    }

    // Runs a worker of the server's kind over the work folder, as the
    // publish run does (scan, total, Entry on this thread).
    wxArrayString Publish(const PublishTransferSettings& settings, RunRecord& record,
                          std::function<void(wxPublishThread&)> prepare = nullptr)
    {
        if (m_kind == Kind::Ftp)
            wxFileName::Mkdir(m_root + "/www", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        if (m_kind == Kind::ExplicitTls)
            wxFileName::Mkdir(m_root + "/www", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxArrayString files;
        wxDir::GetAllFiles(m_work, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        files.Sort();
        wxArrayString folders;
        uint64_t total = 0;
        for (const wxString& file : files)
        {
            total += wxFileName::GetSize(file).GetValue();
            wxFileName name(file);
            name.MakeRelativeTo(m_work);
            wxString folder;
            for (const wxString& part : name.GetDirs())
            {
                folder += (folder.empty() ? "" : "/") + part;
                if (folders.Index(folder) == wxNOT_FOUND)
                    folders.Add(folder);
            }
        }
        folders.Sort();
        std::unique_ptr<wxPublishThread> worker;
        if (m_kind == Kind::Ftp)
            worker = std::make_unique<wxPublishThreadFTP>(settings, m_work, folders, files, wxString(), &record);
        else if (m_kind == Kind::ExplicitTls)
            worker = std::make_unique<wxPublishThreadFTPS>(settings, m_work, folders, files, wxString(), &record);
        else
            worker = std::make_unique<wxPublishThreadSecureFTP>(settings, m_work, folders, files, wxString(), &record);
        worker->SetTotalByteCount(total);
        if (prepare)
            prepare(*worker);
        worker->Entry();
        EXPECT_EQ(record.ends, 1);
        for (const wxString& line : record.log)
        {
            EXPECT_FALSE(line.Contains(settings.password)) << "the password reached the log";
        }
        EXPECT_FALSE(wxDir::Exists(m_work)) << "the work folder is removed after every run";
        return worker->GetSentFiles();
    }

    ScratchFolder m_scratch;
    wxString m_work;
    wxString m_root;
    Kind m_kind = Kind::Ftp;
    PublishServer m_server;
};

struct KindCase
{
    const char* name;
    Kind kind;
};

std::string CaseName(const ::testing::TestParamInfo<KindCase>& info)
{
    return info.param.name;
}

class PublishEachProtocol : public PublishThreadTest, public ::testing::WithParamInterface<KindCase>
{
protected:
    void SetUp() override
    {
        PublishThreadTest::SetUp();
        if (!publishservers::Available(GetParam().kind))
            GTEST_SKIP() << "proftpd with mod_tls and mod_sftp (proftpd-basic, proftpd-mod-crypto) is needed";
    }
};

TEST_P(PublishEachProtocol, published_tree_is_byte_identical_to_the_work_folder)
{
    ASSERT_TRUE(StartServer(GetParam().kind));
    const Tree site = WriteSite(StandardSite());
    RunRecord record;
    const wxArrayString sent = Publish(Settings(), record);
    EXPECT_EQ(record.endText, "") << record.log.back();
    EXPECT_TRUE(ReadTree(ServerFolder()) == site);
    EXPECT_EQ(sent.size(), site.size());
    for (const auto& [path, bytes] : site)
        EXPECT_NE(sent.Index(path), wxNOT_FOUND) << path;
    ASSERT_FALSE(record.progress.empty());
    EXPECT_EQ(record.progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(record.progress.begin(), record.progress.end()));
    EXPECT_TRUE(record.LogHas("Succesfully connected."));
}

TEST_P(PublishEachProtocol, refused_file_fails_the_run_and_is_not_reported_sent)
{
    ASSERT_TRUE(StartServer(GetParam().kind, "PathDenyFilter \"refused\\.txt$\""));
    WriteSite(Tree{{"a.html", "a"}, {"refused.txt", "no"}, {"z.html", "z"}});
    RunRecord record;
    const wxArrayString sent = Publish(Settings(), record);
    EXPECT_FALSE(record.endText.empty());
    EXPECT_EQ(sent, Paths({"a.html"}));
    EXPECT_EQ(ReadTree(ServerFolder()), (Tree{{"a.html", "a"}}));
}

TEST_P(PublishEachProtocol, folder_that_cannot_be_created_is_reported)
{
    ASSERT_TRUE(StartServer(GetParam().kind));
    // A file on the server stands where the site needs a folder.
    wxFileName::Mkdir(ServerFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile(ServerFolder() + "/blocked", "w").Write("in the way");
    WriteSite(Tree{{"blocked/page.html", "p"}});
    RunRecord record;
    const wxArrayString sent = Publish(Settings(), record);
    EXPECT_TRUE(record.LogHas("blocked")) << "the folder's failure is in the log";
    EXPECT_FALSE(record.endText.empty());
    EXPECT_TRUE(sent.empty());
}

TEST_P(PublishEachProtocol, wrong_password_fails_with_a_reason_and_sends_nothing)
{
    ASSERT_TRUE(StartServer(GetParam().kind));
    WriteSite(Tree{{"index.html", "x"}});
    RunRecord record;
    const wxArrayString sent = Publish(Settings(kWrongPassword), record);
    EXPECT_EQ(record.endText, "General exception!");
    ASSERT_GE(record.log.size(), 2u);
    EXPECT_FALSE(record.log[record.log.size() - 2].empty()) << "the reason precedes the end";
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(ReadTree(m_root).empty());
}

INSTANTIATE_TEST_SUITE_P(Protocols, PublishEachProtocol,
                         ::testing::Values(KindCase{"Ftp", Kind::Ftp}, KindCase{"ExplicitTls", Kind::ExplicitTls},
                                           KindCase{"Sftp", Kind::Sftp}),
                         CaseName);

TEST_F(PublishThreadTest, changed_host_key_stops_the_run_before_anything_is_sent)
{
    if (!publishservers::Available(Kind::Sftp))
        GTEST_SKIP() << "proftpd with mod_sftp is needed";
    ASSERT_TRUE(StartServer(Kind::Sftp));
    // The known-hosts file remembers another key for this address.
    wxFFile(m_server.StateFile("known_hosts"), "w")
        .Write(wxString::Format("[127.0.0.1]:%d ", m_server.Port()) +
               wxString::FromUTF8(ReadAll(m_server.OtherPublicKey())));
    WriteSite(Tree{{"index.html", "x"}});
    RunRecord record;
    const wxArrayString sent = Publish(Settings(), record);
    EXPECT_EQ(record.endText, "General exception!");
    EXPECT_TRUE(record.LogHas("host key"));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(ReadTree(m_root).empty());
}

TEST_F(PublishThreadTest, untrusted_certificate_stops_the_run_before_anything_is_sent)
{
    if (!publishservers::Available(Kind::ExplicitTls))
        GTEST_SKIP() << "proftpd with mod_tls is needed";
    ASSERT_TRUE(StartServer(Kind::ExplicitTls));
    WriteSite(Tree{{"index.html", "x"}});
    PublishTransferSettings settings = Settings();
    settings.trustedCertFingerprint.clear();
    RunRecord record;
    const wxArrayString sent = Publish(settings, record);
    EXPECT_EQ(record.endText, "General exception!");
    EXPECT_TRUE(record.LogHas("certificate"));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(ReadTree(m_root + "/www").empty());
}

TEST_F(PublishThreadTest, connection_dropped_midway_fails_and_reports_only_what_arrived)
{
    if (!publishservers::Available(Kind::Ftp))
        GTEST_SKIP() << "proftpd is needed";
    ASSERT_TRUE(StartServer(Kind::Ftp));
    const Tree site = WriteSite(Tree{{"a.bin", Payload(400000, 1)}, {"b.bin", Payload(400000, 2)}});
    RunRecord record;
    // The server goes away once the first file is through.
    record.onProgress = [this](long percent)
    {
        if (percent >= 50)
            m_server.Stop();
    };
    const wxArrayString sent = Publish(Settings(), record);
    EXPECT_FALSE(record.endText.empty());
    EXPECT_EQ(sent, Paths({"a.bin"}));
    EXPECT_EQ(ReadAll(ServerFolder() + "/a.bin"), site.at("a.bin"));
}

TEST_F(PublishThreadTest, cancel_ends_after_the_current_file_with_canceled_by_user)
{
    if (!publishservers::Available(Kind::Sftp))
        GTEST_SKIP() << "proftpd with mod_sftp is needed";
    ASSERT_TRUE(StartServer(Kind::Sftp));
    WriteSite(Tree{{"a.bin", Payload(1000, 1)}, {"b.bin", Payload(1000, 2)}});
    RunRecord record;
    wxPublishThread* running = nullptr;
    record.onProgress = [&running](long)
    {
        if (running)
            running->RequestCancel();
    };
    const wxArrayString sent = Publish(Settings(), record, [&running](wxPublishThread& worker) { running = &worker; });
    EXPECT_EQ(record.endText, "Canceled by user.");
    EXPECT_EQ(sent, Paths({"a.bin"}));
}

TEST(PublishThreadFilter, only_whole_extensions_of_the_filter_are_sent)
{
    RunRecord record;
    wxPublishThreadFTP worker(PublishTransferSettings(), "/tmp/~publish", wxArrayString(), wxArrayString(), "html, php",
                              &record);
    EXPECT_TRUE(worker.IsFileTypeSelected("/tmp/~publish/index.HTML"));
    EXPECT_FALSE(worker.IsFileTypeSelected("/tmp/~publish/old.htm"));
    EXPECT_FALSE(worker.IsFileTypeSelected("/tmp/~publish/README"));
    EXPECT_FALSE(worker.IsFileTypeSelected("/tmp/~publish/site.css"));
}

} // namespace

namespace
{

TEST(PublishWorkerChoice, location_type_and_port_choose_the_worker)
{
    struct Case
    {
        int type;
        int port;
        const char* worker; // empty: none
    } const cases[] = {
        {1, 0, "ftp"}, {1, 2121, "ftps"}, {2, 0, "ftps"}, {3, 21, "ftps"}, {4, 22, "sftp"}, {0, 0, ""}, {7, 21, ""},
    };
    for (const Case& c : cases)
    {
        PublishWorkerInput input;
        input.location.Type = c.type;
        input.location.Port = c.port;
        std::unique_ptr<wxPublishThread> worker = CreatePublishThread(input, nullptr);
        std::string kind;
        if (dynamic_cast<wxPublishThreadFTPS*>(worker.get()))
            kind = "ftps";
        else if (dynamic_cast<wxPublishThreadFTP*>(worker.get()))
            kind = "ftp";
        else if (dynamic_cast<wxPublishThreadSecureFTP*>(worker.get()))
            kind = "sftp";
        EXPECT_EQ(kind, c.worker) << "type " << c.type << " port " << c.port;
        EXPECT_EQ(CreatePublishTransfer(input, nullptr) != nullptr, kind != "") << "type " << c.type;
    }
}

} // namespace

namespace
{

// The user's answers to trust questions, and what was asked.
struct TrustAnswers
{
    bool answer = false;
    std::vector<PeerTrustRequest> asked;
    ConfirmPeerTrust Confirm()
    {
        return [this](const PeerTrustRequest& request)
        {
            asked.push_back(request);
            return answer;
        };
    }
};

TEST_F(PublishThreadTest, unknown_host_key_is_asked_about_and_once_trusted_recorded_for_the_next_run)
{
    if (!publishservers::Available(Kind::Sftp))
        GTEST_SKIP() << "proftpd with mod_sftp is needed";
    ASSERT_TRUE(StartServer(Kind::Sftp));
    const Tree site = WriteSite(Tree{{"index.html", "x"}});
    TrustAnswers trust;
    trust.answer = true;
    PublishTransferSettings settings = Settings();
    settings.acceptedHostKeyFingerprint.clear();
    settings.confirmTrust = trust.Confirm();
    RunRecord first;
    EXPECT_EQ(Publish(settings, first), Paths({"index.html"}));
    EXPECT_EQ(first.endText, "");
    ASSERT_EQ(trust.asked.size(), 1u);
    EXPECT_EQ(trust.asked[0].kind, PeerTrustRequest::Kind::HostKey);
    EXPECT_EQ(trust.asked[0].fingerprint, m_server.HostKeyFingerprint());
    EXPECT_EQ(trust.asked[0].port, m_server.Port());
    EXPECT_TRUE(ReadTree(ServerFolder()) == site);

    // The key is known now: no question, whatever the answer would be.
    WriteSite(Tree{{"index.html", "x"}});
    trust.answer = false;
    RunRecord second;
    EXPECT_EQ(Publish(settings, second), Paths({"index.html"}));
    EXPECT_EQ(second.endText, "");
    EXPECT_EQ(trust.asked.size(), 1u);
}

TEST_F(PublishThreadTest, unknown_host_key_that_is_not_trusted_ends_the_run_before_the_password_is_sent)
{
    if (!publishservers::Available(Kind::Sftp))
        GTEST_SKIP() << "proftpd with mod_sftp is needed";
    ASSERT_TRUE(StartServer(Kind::Sftp));
    WriteSite(Tree{{"index.html", "x"}});
    TrustAnswers trust;
    PublishTransferSettings settings = Settings();
    settings.acceptedHostKeyFingerprint.clear();
    settings.confirmTrust = trust.Confirm();
    RunRecord record;
    EXPECT_TRUE(Publish(settings, record).empty());
    EXPECT_EQ(trust.asked.size(), 1u);
    EXPECT_EQ(record.endText, "General exception!");
    EXPECT_TRUE(record.LogHas("host key"));
    EXPECT_FALSE(wxFileExists(settings.knownHostsFile));
    EXPECT_TRUE(ReadTree(m_root).empty());
    // The server never saw a login attempt.
    const std::string serverLog = filebytes::ReadAll(m_server.StateFile("sftp.log"));
    EXPECT_EQ(serverLog.find("userauth"), std::string::npos) << serverLog;
}

TEST_F(PublishThreadTest, changed_host_key_is_never_offered_for_trust)
{
    if (!publishservers::Available(Kind::Sftp))
        GTEST_SKIP() << "proftpd with mod_sftp is needed";
    ASSERT_TRUE(StartServer(Kind::Sftp));
    wxFFile(m_server.StateFile("known_hosts"), "w")
        .Write(wxString::Format("[127.0.0.1]:%d ", m_server.Port()) +
               wxString::FromUTF8(ReadAll(m_server.OtherPublicKey())));
    WriteSite(Tree{{"index.html", "x"}});
    TrustAnswers trust;
    trust.answer = true;
    PublishTransferSettings settings = Settings();
    settings.acceptedHostKeyFingerprint.clear();
    settings.confirmTrust = trust.Confirm();
    RunRecord record;
    EXPECT_TRUE(Publish(settings, record).empty());
    EXPECT_TRUE(trust.asked.empty());
    EXPECT_EQ(record.endText, "General exception!");
    EXPECT_TRUE(ReadTree(m_root).empty());
    const std::string serverLog = filebytes::ReadAll(m_server.StateFile("sftp.log"));
    EXPECT_EQ(serverLog.find("userauth"), std::string::npos) << "no password was sent";
}

TEST_F(PublishThreadTest, untrusted_certificate_is_asked_about_and_its_trust_is_handed_back)
{
    if (!publishservers::Available(Kind::ExplicitTls))
        GTEST_SKIP() << "proftpd with mod_tls is needed";
    for (const bool answer : {false, true})
    {
        SCOPED_TRACE(answer ? "trusted" : "refused");
        PublishServer server;
        ScratchFolder root;
        ASSERT_TRUE(server.Start(Kind::ExplicitTls, root.Path()));
        wxFileName::Mkdir(root.Path() + "/www", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        m_work = m_scratch.MakeFolder("~publish");
        m_scratch.Write("~publish/index.html", "<p>tls</p>");
        wxArrayString files;
        files.Add(m_work + "/index.html");
        PublishTransferSettings settings;
        settings.host = "127.0.0.1";
        settings.port = static_cast<unsigned>(server.Port());
        settings.user = publishservers::kUser;
        settings.password = publishservers::kPassword;
        settings.remoteFolder = "www";
        settings.mode = 3;
        settings.connectionTimeout = 10;
        TrustAnswers trust;
        trust.answer = answer;
        settings.confirmTrust = trust.Confirm();
        RunRecord record;
        wxPublishThreadFTPS worker(settings, m_work, wxArrayString(), files, wxString(), &record);
        worker.SetTotalByteCount(10);
        worker.Entry();
        ASSERT_EQ(trust.asked.size(), 1u);
        EXPECT_EQ(trust.asked[0].kind, PeerTrustRequest::Kind::Certificate);
        EXPECT_TRUE(trust.asked[0].fingerprint.IsSameAs(server.CertFingerprint(), false));
        EXPECT_EQ(record.ends, 1);
        if (answer)
        {
            EXPECT_EQ(record.endText, "");
            EXPECT_EQ(worker.GetSentFiles(), Paths({"index.html"}));
            EXPECT_EQ(worker.GetAcceptedCertificate(), trust.asked[0].fingerprint);
            EXPECT_EQ(ReadAll(root.Path() + "/www/index.html"), "<p>tls</p>");
        }
        else
        {
            EXPECT_EQ(record.endText, "General exception!");
            EXPECT_TRUE(record.LogHas("certificate"));
            EXPECT_TRUE(worker.GetSentFiles().empty());
            EXPECT_TRUE(worker.GetAcceptedCertificate().empty());
            EXPECT_FALSE(wxFileExists(root.Path() + "/www/index.html"));
        }
    }
}

} // namespace
