#include "platform/FtpsClient.h"
#include "tests/platform/TestServers.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <grp.h>
#include <map>
#include <memory>
#include <pwd.h>
#include <string>
#include <sys/stat.h>

using testservers::ServerProcess;

namespace
{

using filebytes::Payload;
using filebytes::ReadAll;

const char* const kPython = "/usr/bin/python3";
const char* const kUser = "publisher";
const char* const kPassword = "Pw-7x!q9secret";

std::string ServerScript()
{
    return std::string(CORVELA_TEST_DATA_DIR) + "/netkit/ftp_server.py";
}

bool HavePyftpdlib()
{
    return testservers::IsExecutable(kPython) &&
           testservers::Run({kPython, "-c", "import pyftpdlib.handlers, OpenSSL"}) == 0;
}

// A self-signed certificate for "localhost" and 127.0.0.1, made once.
struct Certificate
{
    ScratchFolder folder;
    std::string cert;
    std::string key;
    wxString fingerprint; // "AB:CD:..."
    bool ok = false;

    Certificate()
    {
        cert = folder.File("cert.pem").utf8_string();
        key = folder.File("key.pem").utf8_string();
        ok = testservers::Run({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                               "-out", cert, "-days", "2", "-subj", "/CN=localhost", "-addext",
                               "subjectAltName=DNS:localhost,IP:127.0.0.1"}) == 0;
        const std::string output =
            testservers::Capture({"/usr/bin/openssl", "x509", "-noout", "-fingerprint", "-sha256", "-in", cert});
        const size_t equals = output.find('=');
        if (equals != std::string::npos)
            fingerprint = wxString(output.substr(equals + 1)).Trim();
        ok = ok && !fingerprint.empty();
    }
};

Certificate& TestCertificate()
{
    static Certificate certificate;
    return certificate;
}

const char* const kProftpd = "/usr/sbin/proftpd";

// ProFTPD with TLS (explicit, or implicit from the first byte; CCC allowed)
// and one user, kUser with kPassword, from its own password file: a real
// password login that needs no system account. The user's home (and root)
// is <root>. Data connections must resume the control connection's TLS
// session, as ProFTPD and vsftpd require by default.
bool StartProftpd(ServerProcess& server, const ScratchFolder& root, const ScratchFolder& state,
                  bool implicitTls = false)
{
    if (!testservers::IsExecutable(kProftpd) || !TestCertificate().ok)
        return false;
    const int port = testservers::FreePort();
    wxString config = testservers::ProftpdBaseConfig(state.Path(), kUser, kPassword, root.Path(), port);
    if (config.empty())
        return false;
    config << "LoadModule mod_tls.c\nTLSEngine on\nTLSRequired auth+data\n"
           << "TLSRSACertificateFile " << TestCertificate().cert << "\nTLSRSACertificateKeyFile "
           << TestCertificate().key << "\nTLSProtocol TLSv1.2 TLSv1.3\nTLSLog " << state.File("tls.log") << "\n"
           << (implicitTls ? "TLSOptions UseImplicitSSL\n" : "");
    const wxString configFile = state.File("proftpd.conf");
    wxFFile(configFile, "w").Write(config);
    return server.StartOnPort({kProftpd, "-n", "-c", configFile.utf8_string()}, port);
}

class FtpsClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!HavePyftpdlib())
            GTEST_SKIP() << "python3-pyftpdlib and python3-openssl are needed for the FTP tests";
        wxFileName::Mkdir(m_root.File("locked"), wxS_DIR_DEFAULT);
    }

    // Starts the server with extra arguments.
    bool StartServer(bool tls, const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> argv = {kPython,      ServerScript(), "--root",     m_root.Path().utf8_string(),
                                         "--user",     kUser,          "--password", kPassword,
                                         "--readonly", "locked"};
        if (tls)
        {
            if (!TestCertificate().ok)
                return false;
            argv.insert(argv.end(),
                        {"--tls", "explicit", "--cert", TestCertificate().cert, "--key", TestCertificate().key});
        }
        argv.insert(argv.end(), extra.begin(), extra.end());
        return m_server.StartReportingPort(argv);
    }

    std::unique_ptr<FtpsClient> MakeClient(FtpsClient::Security security, bool passive = true,
                                           const wxString& password = kPassword)
    {
        auto client = std::make_unique<FtpsClient>();
        client->SetKeepSessionLog(true);
        client->SetLogCallback([this](const wxString& line) { m_callbackLines += line + "\n"; });
        client->SetHostname("127.0.0.1");
        client->SetUsername(kUser);
        client->SetPassword(password);
        client->SetSecurity(security);
        client->SetPort(m_server.Port());
        client->SetPassive(passive);
        client->SetConnectTimeout(10);
        client->SetIdleTimeout(20);
        client->SetTypeBinary();
        if (security != FtpsClient::Security::None)
            client->SetTrustedCertFingerprint(TestCertificate().fingerprint);
        return client;
    }

    void ExpectNoPassword(const FtpsClient& client)
    {
        EXPECT_EQ(client.GetSessionLog().Find(kPassword), wxNOT_FOUND);
        EXPECT_EQ(m_callbackLines.Find(kPassword), wxNOT_FOUND);
        EXPECT_EQ(client.GetLastErrorText().Find(kPassword), wxNOT_FOUND);
    }

    ScratchFolder m_root;  // what the server serves
    ScratchFolder m_local; // the client's side
    ScratchFolder m_state; // server configuration and logs
    ServerProcess m_server;
    wxString m_callbackLines;
};

enum class ServerKind
{
    Pyftpdlib,       // plain FTP
    ProftpdExplicit, // AUTH TLS
    ProftpdImplicit, // TLS from the first byte
};

struct TransferMode
{
    const char* name;
    ServerKind server;
    bool passive;
};

class FtpsRoundTrip : public FtpsClientTest, public ::testing::WithParamInterface<TransferMode>
{
};

TEST_P(FtpsRoundTrip, uploaded_tree_lists_and_downloads_byte_identical)
{
    const TransferMode mode = GetParam();
    FtpsClient::Security security = FtpsClient::Security::None;
    if (mode.server == ServerKind::Pyftpdlib)
    {
        m_root.MakeFolder("pub");
        ASSERT_TRUE(StartServer(false));
    }
    else
    {
        if (!testservers::IsExecutable(kProftpd))
            GTEST_SKIP() << "proftpd (proftpd-basic, proftpd-mod-crypto) is needed for the FTPS round trips";
        const bool implicitTls = mode.server == ServerKind::ProftpdImplicit;
        m_root.MakeFolder("pub");
        ASSERT_TRUE(StartProftpd(m_server, m_root, m_state, implicitTls));
        security = implicitTls ? FtpsClient::Security::Implicit : FtpsClient::Security::Explicit;
    }
    const std::string page = "<html><body>\xC3\x9C"
                             "n\xC3\xAF"
                             "code \xE2\x9C\x93</body></html>\n";
    const std::string picture = Payload(300 * 1024 + 17, 3);
    const wxString pageFile = m_local.Write("site/index.html", page);
    const wxString pictureFile = m_local.Write("site/img/a b.bin", picture);
    const wxString emptyFile = m_local.Write("site/img/empty.txt", "");

    if (security != FtpsClient::Security::None && !mode.passive && !FtpsClient::ActiveTlsSupported())
        GTEST_SKIP() << "this libcurl cannot do active mode with TLS";
    auto client = MakeClient(security, mode.passive);
    ASSERT_TRUE(client->Connect()) << client->GetLastErrorText();
    EXPECT_TRUE(client->IsConnected());
    wxString folder;
    ASSERT_TRUE(client->GetCurrentRemoteDir(folder));
    EXPECT_EQ(folder, "/");

    ASSERT_TRUE(client->CreateRemoteDir("pub/www")) << client->GetLastErrorText();
    ASSERT_TRUE(client->ChangeRemoteDir("pub/www")) << client->GetLastErrorText();
    ASSERT_TRUE(client->GetCurrentRemoteDir(folder));
    EXPECT_EQ(folder, "/pub/www");
    ASSERT_TRUE(client->CreateRemoteDir("img"));
    ASSERT_TRUE(client->PutFile(pageFile, "index.html")) << client->GetLastErrorText() << client->GetSessionLog();
    ASSERT_TRUE(client->PutFile(pictureFile, "img/a b.bin")) << client->GetLastErrorText();
    ASSERT_TRUE(client->PutFile(emptyFile, "/pub/www/img/empty.txt")) << client->GetLastErrorText();

    // What the server holds is what was sent.
    EXPECT_TRUE(ReadAll(m_root.File("pub/www/index.html")) == page);
    EXPECT_TRUE(ReadAll(m_root.File("pub/www/img/a b.bin")) == picture);

    ASSERT_EQ(client->GetDirCount(), 2) << client->GetLastErrorText();
    std::map<wxString, RemoteEntry> entries;
    for (const RemoteEntry& entry : client->GetEntries())
        entries[entry.name] = entry;
    ASSERT_TRUE(entries.count("img"));
    ASSERT_TRUE(entries.count("index.html"));
    EXPECT_TRUE(entries["img"].isFolder);
    EXPECT_FALSE(entries["index.html"].isFolder);
    EXPECT_EQ(entries["index.html"].size, static_cast<int64_t>(page.size()));
    EXPECT_TRUE(entries["index.html"].modified.IsValid());
    EXPECT_EQ(entries["index.html"].permissions, 0644);

    ASSERT_TRUE(client->ChangeRemoteDir("img"));
    ASSERT_EQ(client->GetDirCount(), 2);
    const int index = client->GetFilename(0) == "a b.bin" ? 0 : 1;
    EXPECT_EQ(client->GetFilename(index), "a b.bin");
    EXPECT_EQ(client->GetSize(index), static_cast<int64_t>(picture.size()));
    EXPECT_FALSE(client->GetIsDirectory(index));

    m_local.MakeFolder("back");
    ASSERT_TRUE(client->GetFile("a b.bin", m_local.File("back/picture.bin"))) << client->GetLastErrorText();
    ASSERT_TRUE(client->GetFile("../index.html", m_local.File("back/index.html"))) << client->GetLastErrorText();
    ASSERT_TRUE(client->GetFile("empty.txt", m_local.File("back/empty.txt"))) << client->GetLastErrorText();
    EXPECT_TRUE(ReadAll(m_local.File("back/picture.bin")) == picture);
    EXPECT_TRUE(ReadAll(m_local.File("back/index.html")) == page);
    EXPECT_TRUE(wxFileName::FileExists(m_local.File("back/empty.txt")));
    EXPECT_EQ(ReadAll(m_local.File("back/empty.txt")), "");

    EXPECT_TRUE(client->Disconnect());
    EXPECT_FALSE(client->IsConnected());
    ExpectNoPassword(*client);
}

INSTANTIATE_TEST_SUITE_P(Modes, FtpsRoundTrip,
                         ::testing::Values(TransferMode{"PlainPassive", ServerKind::Pyftpdlib, true},
                                           TransferMode{"PlainActive", ServerKind::Pyftpdlib, false},
                                           TransferMode{"ExplicitTlsPassive", ServerKind::ProftpdExplicit, true},
                                           TransferMode{"ImplicitTlsPassive", ServerKind::ProftpdImplicit, true}),
                         [](const ::testing::TestParamInfo<TransferMode>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(ActiveTls, FtpsRoundTrip,
                         ::testing::Values(TransferMode{"ExplicitTlsActive", ServerKind::ProftpdExplicit, false}),
                         [](const ::testing::TestParamInfo<TransferMode>& info) { return info.param.name; });

TEST_F(FtpsClientTest, active_tls_on_old_libcurl_is_refused_rather_than_sent_in_clear)
{
    if (FtpsClient::ActiveTlsSupported())
        GTEST_SKIP() << "this libcurl protects active data connections";
    ASSERT_TRUE(StartServer(true));
    auto client = MakeClient(FtpsClient::Security::Explicit, false);
    EXPECT_FALSE(client->Connect());
    EXPECT_NE(client->GetLastErrorText().Find("passive"), wxNOT_FOUND);
    EXPECT_EQ(client->GetSessionLog().Find("USER"), wxNOT_FOUND); // nothing was sent
}

TEST_F(FtpsClientTest, password_is_masked_in_the_transcript)
{
    ASSERT_TRUE(StartServer(false));
    auto client = MakeClient(FtpsClient::Security::None);
    ASSERT_TRUE(client->Connect());
    EXPECT_NE(client->GetSessionLog().Find("PASS ****"), wxNOT_FOUND);
    EXPECT_FALSE(client->ChangeRemoteDir(wxString("missing-") + kPassword)); // even when a path holds it
    ExpectNoPassword(*client);
    EXPECT_FALSE(m_callbackLines.empty());
}

TEST_F(FtpsClientTest, server_that_keeps_part_of_a_confirmed_upload_fails_the_upload)
{
    ASSERT_TRUE(StartServer(false, {"--truncate", "cut.bin"}));
    const wxString file = m_local.Write("cut.bin", Payload(50000, 4));
    auto client = MakeClient(FtpsClient::Security::None);
    ASSERT_TRUE(client->Connect());
    EXPECT_FALSE(client->PutFile(file, "cut.bin"));
    EXPECT_EQ(client->GetLastError(), RemoteError::Incomplete);
}

TEST_F(FtpsClientTest, cleared_control_channel_keeps_protected_transfers_working)
{
    if (!testservers::IsExecutable(kProftpd))
        GTEST_SKIP() << "proftpd is needed for the CCC test";
    ASSERT_TRUE(StartProftpd(m_server, m_root, m_state));
    const std::string data = Payload(120000, 5);
    const wxString file = m_local.Write("ccc.bin", data);
    auto client = MakeClient(FtpsClient::Security::Explicit);
    ASSERT_TRUE(client->Connect()) << client->GetLastErrorText();
    wxString folder;
    ASSERT_TRUE(client->GetCurrentRemoteDir(folder));
    ASSERT_TRUE(client->CreateRemoteDir("site"));
    ASSERT_TRUE(client->ChangeRemoteDir("site"));
    EXPECT_TRUE(client->ClearControlChannel()) << client->GetLastErrorText();
    EXPECT_NE(client->GetSessionLog().Find("> CCC"), wxNOT_FOUND);
    ASSERT_TRUE(client->GetCurrentRemoteDir(folder));
    EXPECT_TRUE(folder.EndsWith("/site")) << folder;
    ASSERT_TRUE(client->PutFile(file, "ccc.bin")) << client->GetLastErrorText();
    EXPECT_TRUE(ReadAll(m_root.File("site/ccc.bin")) == data);
    ASSERT_EQ(client->GetDirCount(), 1);
    EXPECT_EQ(client->GetFilename(0), "ccc.bin");
    m_local.MakeFolder("back");
    ASSERT_TRUE(client->GetFile("ccc.bin", m_local.File("back/ccc.bin"))) << client->GetLastErrorText();
    EXPECT_TRUE(ReadAll(m_local.File("back/ccc.bin")) == data);
    ExpectNoPassword(*client);
}

TEST_F(FtpsClientTest, refused_clear_control_channel_keeps_the_session_usable)
{
    m_root.MakeFolder("pub");
    ASSERT_TRUE(StartServer(true));
    auto client = MakeClient(FtpsClient::Security::Explicit);
    ASSERT_TRUE(client->Connect()) << client->GetLastErrorText();
    ASSERT_TRUE(client->ChangeRemoteDir("/pub"));
    // pyftpdlib does not offer CCC: the call fails, the session goes on encrypted.
    EXPECT_FALSE(client->ClearControlChannel());
    EXPECT_EQ(client->GetLastError(), RemoteError::Refused);
    EXPECT_TRUE(client->IsConnected());
    wxString folder;
    ASSERT_TRUE(client->GetCurrentRemoteDir(folder));
    EXPECT_EQ(folder, "/pub");
    const wxString file = m_local.Write("after-ccc.txt", "still fine");
    EXPECT_TRUE(client->PutFile(file, "after-ccc.txt")) << client->GetLastErrorText();
    EXPECT_EQ(ReadAll(m_root.File("pub/after-ccc.txt")), "still fine");
    ExpectNoPassword(*client);
}

TEST_F(FtpsClientTest, folder_and_file_operations_act_on_the_server)
{
    ASSERT_TRUE(StartServer(false));
    m_root.Write("docs/old.txt", "old");
    m_root.Write("docs/gone.txt", "gone");
    m_root.MakeFolder("docs/empty");
    auto client = MakeClient(FtpsClient::Security::None);
    ASSERT_TRUE(client->Connect());
    ASSERT_TRUE(client->ChangeRemoteDir("/docs"));

    EXPECT_TRUE(client->RenameRemoteFile("old.txt", "new name.txt")) << client->GetLastErrorText();
    EXPECT_EQ(ReadAll(m_root.File("docs/new name.txt")), "old");
    EXPECT_FALSE(wxFileName::FileExists(m_root.File("docs/old.txt")));

    EXPECT_TRUE(client->SetPermissions("new name.txt", 0604)) << client->GetLastErrorText();
    struct stat info;
    ASSERT_EQ(stat(m_root.File("docs/new name.txt").utf8_string().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0604u);

    EXPECT_TRUE(client->DeleteRemoteFile("gone.txt"));
    EXPECT_FALSE(wxFileName::FileExists(m_root.File("docs/gone.txt")));
    EXPECT_TRUE(client->RemoveRemoteDir("/docs/empty"));
    EXPECT_FALSE(wxFileName::DirExists(m_root.File("docs/empty")));

    // A missing file or folder is a reported failure.
    EXPECT_FALSE(client->DeleteRemoteFile("gone.txt"));
    EXPECT_EQ(client->GetLastError(), RemoteError::Refused);
    EXPECT_FALSE(client->RemoveRemoteDir("nothing-here"));
    EXPECT_FALSE(client->GetFile("nothing.txt", m_local.File("nothing.txt")));
    EXPECT_FALSE(wxFileName::FileExists(m_local.File("nothing.txt")));
}

TEST_F(FtpsClientTest, failed_change_of_folder_is_reported_and_keeps_the_folder)
{
    ASSERT_TRUE(StartServer(false));
    m_root.MakeFolder("www");
    auto client = MakeClient(FtpsClient::Security::None);
    ASSERT_TRUE(client->Connect());
    ASSERT_TRUE(client->ChangeRemoteDir("www"));
    EXPECT_FALSE(client->ChangeRemoteDir("missing"));
    EXPECT_EQ(client->GetLastError(), RemoteError::Refused);
    EXPECT_FALSE(client->GetLastErrorText().empty());
    wxString folder;
    ASSERT_TRUE(client->GetCurrentRemoteDir(folder));
    EXPECT_EQ(folder, "/www");
    // Uploads by bare name still go to the folder that is shown.
    const wxString file = m_local.Write("a.txt", "a");
    EXPECT_TRUE(client->PutFile(file, "a.txt"));
    EXPECT_TRUE(wxFileName::FileExists(m_root.File("www/a.txt")));
}

TEST_F(FtpsClientTest, refused_file_is_a_failed_upload)
{
    ASSERT_TRUE(StartServer(false, {"--refuse", "refused.bin"}));
    const wxString file = m_local.Write("refused.bin", Payload(70000, 1));
    auto client = MakeClient(FtpsClient::Security::None);
    ASSERT_TRUE(client->Connect());
    EXPECT_FALSE(client->PutFile(file, "refused.bin"));
    EXPECT_EQ(client->GetLastError(), RemoteError::Refused);
    EXPECT_NE(client->GetLastErrorText().Find("552"), wxNOT_FOUND) << client->GetLastErrorText();
    // The connection stays usable.
    const wxString other = m_local.Write("fine.bin", "fine");
    EXPECT_TRUE(client->PutFile(other, "fine.bin")) << client->GetLastErrorText();
}

TEST_F(FtpsClientTest, folder_without_write_permission_refuses_uploads_and_folders)
{
    ASSERT_TRUE(StartServer(false));
    const wxString file = m_local.Write("a.txt", "a");
    auto client = MakeClient(FtpsClient::Security::None);
    ASSERT_TRUE(client->Connect());
    EXPECT_FALSE(client->PutFile(file, "/locked/a.txt"));
    EXPECT_EQ(client->GetLastError(), RemoteError::Refused);
    EXPECT_FALSE(wxFileName::FileExists(m_root.File("locked/a.txt")));
    EXPECT_FALSE(client->CreateRemoteDir("/locked/sub"));
    EXPECT_EQ(client->GetLastError(), RemoteError::Refused);
    EXPECT_FALSE(wxFileName::DirExists(m_root.File("locked/sub")));
}

TEST_F(FtpsClientTest, short_download_fails_and_leaves_the_local_file)
{
    ASSERT_TRUE(StartServer(false, {"--short", "short.bin"}));
    m_root.Write("short.bin", Payload(200000, 2));
    const wxString target = m_local.Write("short.bin", "previous content");
    auto client = MakeClient(FtpsClient::Security::None);
    ASSERT_TRUE(client->Connect());
    EXPECT_FALSE(client->GetFile("short.bin", target));
    EXPECT_EQ(client->GetLastError(), RemoteError::Incomplete);
    EXPECT_EQ(ReadAll(target), "previous content");
    wxArrayString files;
    wxDir::GetAllFiles(m_local.Path(), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u); // no partial file left behind
}

TEST_F(FtpsClientTest, wrong_password_fails_login_without_showing_it)
{
    ASSERT_TRUE(StartServer(false));
    const wxString wrong = "Wrong-pw-5511";
    auto client = MakeClient(FtpsClient::Security::None, true, wrong);
    EXPECT_FALSE(client->Connect());
    EXPECT_EQ(client->GetLastError(), RemoteError::LoginFailed);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(client->GetSessionLog().Find(wrong), wxNOT_FOUND);
    EXPECT_EQ(m_callbackLines.Find(wrong), wxNOT_FOUND);
    EXPECT_EQ(client->GetLastErrorText().Find(wrong), wxNOT_FOUND);
    const wxString file = m_local.Write("a.txt", "a");
    EXPECT_FALSE(client->PutFile(file, "a.txt"));
    EXPECT_EQ(client->GetLastError(), RemoteError::NotConnected);
}

TEST_F(FtpsClientTest, untrusted_certificate_is_refused_with_its_fingerprint)
{
    ASSERT_TRUE(StartServer(true));
    auto client = MakeClient(FtpsClient::Security::Explicit);
    client->SetTrustedCertFingerprint(wxString());
    EXPECT_FALSE(client->Connect());
    EXPECT_EQ(client->GetLastError(), RemoteError::UntrustedCertificate);
    EXPECT_EQ(client->GetServerCertFingerprint(), TestCertificate().fingerprint);
    // Self-signed: subject and issuer are the same name.
    EXPECT_EQ(client->GetServerCertSubject(), "CN = localhost");
    EXPECT_EQ(client->GetServerCertIssuer(), "CN = localhost");
    EXPECT_NE(client->GetLastErrorText().Find(TestCertificate().fingerprint), wxNOT_FOUND);
    EXPECT_FALSE(client->IsConnected());
    ExpectNoPassword(*client);
    // No login was attempted before the certificate was accepted.
    EXPECT_EQ(client->GetSessionLog().Find("PASS"), wxNOT_FOUND);

    // A confirmed fingerprint of another certificate does not help.
    client->SetTrustedCertFingerprint("00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:"
                                      "00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF");
    EXPECT_FALSE(client->Connect());
    EXPECT_EQ(client->GetLastError(), RemoteError::UntrustedCertificate);

    // The confirmed one is accepted, in any spelling.
    client->SetTrustedCertFingerprint(TestCertificate().fingerprint.Lower());
    EXPECT_TRUE(client->Connect()) << client->GetLastErrorText();
}

TEST_F(FtpsClientTest, plain_server_does_not_satisfy_explicit_tls)
{
    ASSERT_TRUE(StartServer(false));
    auto client = MakeClient(FtpsClient::Security::Explicit);
    EXPECT_FALSE(client->Connect());
    EXPECT_NE(client->GetLastError(), RemoteError::None);
    // The password never went out in the clear.
    EXPECT_EQ(client->GetSessionLog().Find("PASS"), wxNOT_FOUND);
}

TEST_F(FtpsClientTest, line_breaks_in_remote_paths_are_refused)
{
    ASSERT_TRUE(StartServer(false));
    m_root.Write("keep.txt", "keep");
    auto client = MakeClient(FtpsClient::Security::None);
    ASSERT_TRUE(client->Connect());
    EXPECT_FALSE(client->CreateRemoteDir("x\r\nDELE /keep.txt"));
    EXPECT_EQ(client->GetLastError(), RemoteError::BadName);
    EXPECT_FALSE(client->DeleteRemoteFile(wxString("keep.txt\nx")));
    EXPECT_TRUE(wxFileName::FileExists(m_root.File("keep.txt")));
}

TEST_F(FtpsClientTest, line_break_in_the_password_is_refused_before_connecting)
{
    FtpsClient client;
    client.SetHostname("127.0.0.1");
    client.SetPort(testservers::FreePort());
    client.SetUsername("user");
    client.SetPassword("pw\r\nDELE /keep.txt");
    EXPECT_FALSE(client.Connect());
    EXPECT_EQ(client.GetLastError(), RemoteError::BadName);
    EXPECT_EQ(client.GetLastErrorText().Find("DELE"), wxNOT_FOUND);
}

TEST_F(FtpsClientTest, operations_need_a_connection)
{
    FtpsClient client;
    wxString folder;
    EXPECT_FALSE(client.GetCurrentRemoteDir(folder));
    EXPECT_EQ(client.GetLastError(), RemoteError::NotConnected);
    EXPECT_LT(client.GetDirCount(), 0);
    EXPECT_FALSE(client.ChangeRemoteDir("/"));
}

TEST_F(FtpsClientTest, connection_refused_is_reported)
{
    const int port = testservers::FreePort();
    FtpsClient client;
    client.SetHostname("127.0.0.1");
    client.SetPort(port);
    client.SetUsername("x");
    client.SetPassword("y");
    EXPECT_FALSE(client.Connect());
    EXPECT_EQ(client.GetLastError(), RemoteError::CannotConnect);
}

} // namespace

TEST(FtpListLine, lines_parse_into_entries)
{
    const wxDateTime now(15, wxDateTime::Jun, 2026, 12, 0);
    struct Case
    {
        const char* line;
        bool parsed;
        const char* name;
        int64_t size;
        bool folder;
        int permissions;
        int year;
    };
    const Case cases[] = {
        {"-rw-r--r--   1 owner group     1234 Mar  5 10:20 index.html", true, "index.html", 1234, false, 0644, 2026},
        {"drwxr-xr-x   2 owner group     4096 Dec 24  2024 images", true, "images", 4096, true, 0755, 2024},
        {"-rw-r--r--   1 owner group       10 Jul 30 23:59 later.txt", true, "later.txt", 10, false, 0644, 2025},
        {"-rw-------   1 owner group        5 Jan  1 00:00 two  spaces .txt", true, "two  spaces .txt", 5, false, 0600,
         2026},
        {"lrwxrwxrwx   1 owner group        7 Jan  1  2020 link -> target", true, "link", 7, false, 0777, 2020},
        {"-rwxr-x---   1 owner 99999999 Feb  2  2022 nogroup", true, "nogroup", 99999999, false, 0750, 2022},
        {"-rw-r--r--   1 owner group 5000000000 Feb  2  2022 big.iso", true, "big.iso", 5000000000LL, false, 0644,
         2022},
        {"12-17-26  10:40PM       <DIR>          Web Folder", true, "Web Folder", 0, true, -1, 2026},
        {"01-02-99  09:05AM                 1234 old.txt", true, "old.txt", 1234, false, -1, 1999},
        {"total 12", false, "", 0, false, 0, 0},
        {"", false, "", 0, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        RemoteEntry entry;
        const bool parsed = FtpsClient::ParseListLine(wxString::FromUTF8(c.line), entry, now);
        EXPECT_EQ(parsed, c.parsed) << c.line;
        if (!parsed || !c.parsed)
            continue;
        EXPECT_EQ(entry.name, wxString::FromUTF8(c.name)) << c.line;
        EXPECT_EQ(entry.size, c.size) << c.line;
        EXPECT_EQ(entry.isFolder, c.folder) << c.line;
        EXPECT_EQ(entry.permissions, c.permissions) << c.line;
        ASSERT_TRUE(entry.modified.IsValid()) << c.line;
        EXPECT_EQ(entry.modified.GetYear(), c.year) << c.line;
    }
}

TEST(RemoteNames, names_that_cannot_be_files_are_refused)
{
    EXPECT_TRUE(IsAcceptableRemoteName("index.html"));
    EXPECT_TRUE(IsAcceptableRemoteName("..hidden"));
    EXPECT_TRUE(IsAcceptableRemoteName(wxString::FromUTF8("ünï cödé")));
    EXPECT_FALSE(IsAcceptableRemoteName(""));
    EXPECT_FALSE(IsAcceptableRemoteName("."));
    EXPECT_FALSE(IsAcceptableRemoteName(".."));
    EXPECT_FALSE(IsAcceptableRemoteName("a/b"));
    EXPECT_FALSE(IsAcceptableRemoteName("/"));
    EXPECT_FALSE(IsAcceptableRemoteName(wxString("a\0b", 3)));
}

TEST(RemoteNames, remote_paths_resolve_against_the_folder)
{
    EXPECT_EQ(ResolveRemotePath("/www", "img/a.png"), "/www/img/a.png");
    EXPECT_EQ(ResolveRemotePath("/www", "/other//x/"), "/other/x");
    EXPECT_EQ(ResolveRemotePath("/www/img", "../index.html"), "/www/index.html");
    EXPECT_EQ(ResolveRemotePath("/", "../../etc"), "/etc");
    EXPECT_EQ(ResolveRemotePath("/www", "."), "/www");
    EXPECT_EQ(ResolveRemotePath("/", ".."), "/");
}
