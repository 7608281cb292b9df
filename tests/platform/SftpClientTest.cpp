// SFTP against OpenSSH's sshd, started on a free port with host keys made in
// a scratch folder. Password logins need PAM or the shadow file, which an
// unprivileged test cannot offer, so successful sessions log in with a key;
// a wrong password is still tested against the real server.
#include "platform/SftpClient.h"
#include "tests/platform/TestServers.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <grp.h>
#include <map>
#include <pwd.h>
#include <sys/stat.h>

using testservers::ServerProcess;

namespace
{

using filebytes::Payload;
using filebytes::ReadAll;

const char* const kSshd = "/usr/sbin/sshd";
const char* const kKeygen = "/usr/bin/ssh-keygen";
const char* const kWrongPassword = "Not-The-Pw-8812";

std::string CurrentUser()
{
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_name : "";
}

bool MakeKey(const wxString& path)
{
    return testservers::Run({kKeygen, "-q", "-t", "ed25519", "-N", "", "-f", path.utf8_string()}) == 0;
}

// "SHA256:..." of a public key file, as ssh-keygen shows it.
wxString KeyFingerprint(const wxString& publicKey)
{
    const std::string output = testservers::Capture({kKeygen, "-l", "-E", "sha256", "-f", publicKey.utf8_string()});
    const size_t start = output.find("SHA256:");
    if (start == std::string::npos)
        return wxString();
    return wxString(output.substr(start, output.find(' ', start) - start));
}

class SftpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testservers::IsExecutable(kSshd) || !testservers::IsExecutable(kKeygen))
            GTEST_SKIP() << "openssh-server and openssh-client are needed for the SFTP tests";
        // sshd started by root needs its privilege separation folder, which
        // the service manager normally makes; unprivileged sshd does not.
        if (geteuid() == 0)
            wxFileName::Mkdir("/run/sshd", 0755, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(MakeKey(m_keys.File("hostkey")));
        ASSERT_TRUE(MakeKey(m_keys.File("otherhostkey")));
        ASSERT_TRUE(MakeKey(m_keys.File("userkey")));
        ASSERT_TRUE(wxCopyFile(m_keys.File("userkey.pub"), m_keys.File("authorized_keys")));
        m_knownHosts = m_keys.File("state/known_hosts");
        m_user = CurrentUser();
        ASSERT_FALSE(m_user.empty());
    }

    bool StartServer(const wxString& hostKey, bool readOnly = false)
    {
        const int port = testservers::FreePort();
        wxString config;
        config << "Port " << port << "\nListenAddress 127.0.0.1\nHostKey " << hostKey << "\nPidFile "
               << m_keys.File("sshd.pid") << "\nAuthorizedKeysFile " << m_keys.File("authorized_keys")
               << "\nStrictModes no\nUsePAM no\nPasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
               << "PubkeyAuthentication yes\nPermitRootLogin yes\nLogLevel ERROR\n"
               << "Subsystem sftp internal-sftp -d " << m_root.Path() << (readOnly ? " -R" : "") << "\n";
        const wxString configFile = m_keys.File("sshd_config");
        wxFFile file(configFile, "w");
        file.Write(config);
        file.Close();
        return m_server.StartOnPort({kSshd, "-D", "-e", "-f", configFile.utf8_string()}, port);
    }

    SftpClient& Client()
    {
        if (!m_client)
        {
            m_client = std::make_unique<SftpClient>();
            m_client->SetKeepSessionLog(true);
            m_client->SetLogCallback([this](const wxString& line) { m_callbackLines += line + "\n"; });
            m_client->SetConnectTimeoutMs(10000);
            m_client->SetIdleTimeoutMs(20000);
            m_client->SetKnownHostsFile(m_knownHosts);
        }
        return *m_client;
    }

    // Connects, accepting the server's key, logs in with the user key and
    // starts SFTP.
    void OpenSession()
    {
        Client().SetAcceptedHostKeyFingerprint(KeyFingerprint(m_keys.File("hostkey.pub")));
        ASSERT_TRUE(Client().Connect("127.0.0.1", m_server.Port())) << Client().GetLastErrorText();
        ASSERT_TRUE(Client().AuthenticatePk(m_user, m_keys.File("userkey"), wxString())) << Client().GetLastErrorText();
        ASSERT_TRUE(Client().InitializeSftp()) << Client().GetLastErrorText();
    }

    wxString Remote(const wxString& relative) const { return m_root.File(relative); }

    ScratchFolder m_keys;
    ScratchFolder m_root;  // what the server's files live in
    ScratchFolder m_local; // the client's side
    ServerProcess m_server;
    std::unique_ptr<SftpClient> m_client;
    wxString m_knownHosts;
    std::string m_user;
    wxString m_callbackLines;
};

TEST_F(SftpClientTest, unknown_host_key_is_reported_then_recorded_once_accepted)
{
    ASSERT_TRUE(StartServer(m_keys.File("hostkey")));
    const wxString fingerprint = KeyFingerprint(m_keys.File("hostkey.pub"));
    ASSERT_FALSE(fingerprint.empty());

    EXPECT_FALSE(Client().Connect("127.0.0.1", m_server.Port()));
    EXPECT_EQ(Client().GetLastError(), RemoteError::UnknownHostKey);
    EXPECT_EQ(Client().GetHostKeyFingerprint(), fingerprint);
    EXPECT_NE(Client().GetLastErrorText().Find(fingerprint), wxNOT_FOUND);
    EXPECT_FALSE(Client().IsConnected());
    EXPECT_FALSE(wxFileName::FileExists(m_knownHosts));

    // Another fingerprint than the server's does not let it in.
    Client().SetAcceptedHostKeyFingerprint(KeyFingerprint(m_keys.File("otherhostkey.pub")));
    EXPECT_FALSE(Client().Connect("127.0.0.1", m_server.Port()));
    EXPECT_EQ(Client().GetLastError(), RemoteError::UnknownHostKey);

    Client().SetAcceptedHostKeyFingerprint(fingerprint);
    ASSERT_TRUE(Client().Connect("127.0.0.1", m_server.Port())) << Client().GetLastErrorText();
    EXPECT_TRUE(Client().IsConnected());
    EXPECT_TRUE(wxFileName::FileExists(m_knownHosts));
    struct stat info;
    ASSERT_EQ(stat(m_knownHosts.utf8_string().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    Client().Disconnect();

    // A new client knows the key from the file.
    SftpClient later;
    later.SetKnownHostsFile(m_knownHosts);
    EXPECT_TRUE(later.Connect("127.0.0.1", m_server.Port())) << later.GetLastErrorText();
}

TEST_F(SftpClientTest, changed_host_key_stops_before_any_password_is_sent)
{
    // Record the key of one server, then meet another key on the same address.
    ASSERT_TRUE(StartServer(m_keys.File("otherhostkey")));
    Client().SetAcceptedHostKeyFingerprint(KeyFingerprint(m_keys.File("otherhostkey.pub")));
    ASSERT_TRUE(Client().Connect("127.0.0.1", m_server.Port()));
    Client().Disconnect();
    const int port = m_server.Port();
    m_server.Stop();

    ServerProcess impostor;
    wxString config = wxString::FromUTF8(ReadAll(m_keys.File("sshd_config")));
    config.Replace(m_keys.File("otherhostkey"), m_keys.File("hostkey"));
    wxFFile(m_keys.File("sshd_config"), "w").Write(config);
    ASSERT_TRUE(impostor.StartOnPort({kSshd, "-D", "-e", "-f", m_keys.File("sshd_config").utf8_string()}, port));

    Client().ClearSessionLog();
    // Even a fingerprint accepted for an unknown key does not override a recorded one.
    Client().SetAcceptedHostKeyFingerprint(KeyFingerprint(m_keys.File("hostkey.pub")));
    EXPECT_FALSE(Client().Connect("127.0.0.1", port));
    EXPECT_EQ(Client().GetLastError(), RemoteError::ChangedHostKey);
    EXPECT_FALSE(Client().IsConnected());
    EXPECT_FALSE(Client().AuthenticatePw(m_user, kWrongPassword));
    EXPECT_EQ(Client().GetLastError(), RemoteError::NotConnected);
    EXPECT_EQ(Client().GetSessionLog().Find("Authenticating"), wxNOT_FOUND);
    EXPECT_EQ(Client().GetSessionLog().Find(kWrongPassword), wxNOT_FOUND);
}

TEST_F(SftpClientTest, recorded_key_of_another_type_counts_as_changed)
{
    ASSERT_TRUE(StartServer(m_keys.File("hostkey")));
    ASSERT_EQ(testservers::Run({kKeygen, "-q", "-t", "ecdsa", "-N", "", "-f", m_keys.File("ecdsa").utf8_string()}), 0);
    wxFileName::Mkdir(m_keys.File("state"), 0700);
    wxFFile(m_knownHosts, "w")
        .Write(wxString::Format("[127.0.0.1]:%d ", m_server.Port()) +
               wxString::FromUTF8(ReadAll(m_keys.File("ecdsa.pub"))));
    Client().SetAcceptedHostKeyFingerprint(KeyFingerprint(m_keys.File("hostkey.pub")));
    EXPECT_FALSE(Client().Connect("127.0.0.1", m_server.Port()));
    EXPECT_EQ(Client().GetLastError(), RemoteError::ChangedHostKey);
    EXPECT_FALSE(Client().IsConnected());
}

TEST_F(SftpClientTest, wrong_password_fails_and_never_shows_it)
{
    ASSERT_TRUE(StartServer(m_keys.File("hostkey")));
    Client().SetAcceptedHostKeyFingerprint(KeyFingerprint(m_keys.File("hostkey.pub")));
    ASSERT_TRUE(Client().Connect("127.0.0.1", m_server.Port()));
    EXPECT_FALSE(Client().AuthenticatePw(m_user, kWrongPassword));
    EXPECT_EQ(Client().GetLastError(), RemoteError::LoginFailed);
    EXPECT_FALSE(Client().InitializeSftp());
    EXPECT_FALSE(Client().GetSessionLog().empty());
    EXPECT_EQ(Client().GetSessionLog().Find(kWrongPassword), wxNOT_FOUND);
    EXPECT_EQ(m_callbackLines.Find(kWrongPassword), wxNOT_FOUND);
    EXPECT_EQ(Client().GetLastErrorText().Find(kWrongPassword), wxNOT_FOUND);
}

TEST_F(SftpClientTest, uploaded_tree_lists_and_downloads_byte_identical)
{
    ASSERT_TRUE(StartServer(m_keys.File("hostkey")));
    OpenSession();
    const std::string page = "<p>\xC3\xBC</p>\n";
    // Larger than the upload buffer: the file goes out in several reads.
    const std::string picture = Payload(2560 * 1024 + 5, 1);
    const wxString pageFile = m_local.Write("site/index.html", page);
    const wxString pictureFile = m_local.Write("site/img/a b.bin", picture);

    const wxString www = Remote("www");
    EXPECT_EQ(Client().FileExists(www, false), 0);
    ASSERT_TRUE(Client().CreateDir(www)) << Client().GetLastErrorText();
    ASSERT_TRUE(Client().CreateDir(www + "/img"));
    EXPECT_EQ(Client().FileExists(www, false), 2);
    ASSERT_TRUE(Client().UploadFileByName(www + "/index.html", pageFile)) << Client().GetLastErrorText();

    // The publish worker's way: open, upload into the handle, close.
    const wxString handle = Client().OpenFile(www + "/img/a b.bin", "writeOnly", "createTruncate");
    ASSERT_FALSE(handle.empty()) << Client().GetLastErrorText();
    ASSERT_TRUE(Client().UploadFile(handle, pictureFile)) << Client().GetLastErrorText();
    ASSERT_TRUE(Client().CloseHandle(handle));
    EXPECT_EQ(Client().FileExists(www + "/index.html", false), 1);
    EXPECT_TRUE(ReadAll(Remote("www/img/a b.bin")) == picture);

    const wxString folder = Client().OpenDir(www);
    ASSERT_FALSE(folder.empty()) << Client().GetLastErrorText();
    std::vector<RemoteEntry> entries;
    ASSERT_TRUE(Client().ReadDir(folder, entries)) << Client().GetLastErrorText();
    ASSERT_TRUE(Client().CloseHandle(folder));
    std::map<wxString, RemoteEntry> byName;
    for (const RemoteEntry& entry : entries)
        byName[entry.name] = entry;
    EXPECT_EQ(byName.size(), 2u); // "." and ".." are not entries
    ASSERT_TRUE(byName.count("img"));
    ASSERT_TRUE(byName.count("index.html"));
    EXPECT_TRUE(byName["img"].isFolder);
    EXPECT_FALSE(byName["index.html"].isFolder);
    EXPECT_EQ(byName["index.html"].size, static_cast<int64_t>(page.size()));
    EXPECT_TRUE(byName["index.html"].modified.IsValid());
    EXPECT_EQ(byName["index.html"].permissions, 0644);

    m_local.MakeFolder("back");
    ASSERT_TRUE(Client().DownloadFileByName(www + "/img/a b.bin", m_local.File("back/a b.bin")))
        << Client().GetLastErrorText();
    ASSERT_TRUE(Client().DownloadFileByName(www + "/index.html", m_local.File("back/index.html")));
    EXPECT_TRUE(ReadAll(m_local.File("back/a b.bin")) == picture);
    EXPECT_TRUE(ReadAll(m_local.File("back/index.html")) == page);
}

TEST_F(SftpClientTest, file_operations_act_on_the_server)
{
    ASSERT_TRUE(StartServer(m_keys.File("hostkey")));
    OpenSession();
    m_root.Write("docs/old.txt", "old");
    m_root.MakeFolder("docs/empty");
    ASSERT_EQ(symlink("old.txt", m_root.File("docs/link").utf8_string().c_str()), 0);

    EXPECT_EQ(Client().FileExists(Remote("docs/link"), false), 3);
    EXPECT_EQ(Client().FileExists(Remote("docs/link"), true), 1);
    EXPECT_TRUE(Client().RenameFileOrDir(Remote("docs/old.txt"), Remote("docs/new.txt")));
    EXPECT_EQ(ReadAll(Remote("docs/new.txt")), "old");
    EXPECT_TRUE(Client().SetPermissions(Remote("docs/new.txt"), 0640));
    struct stat info;
    ASSERT_EQ(stat(Remote("docs/new.txt").utf8_string().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_TRUE(Client().RemoveFile(Remote("docs/new.txt")));
    EXPECT_FALSE(wxFileName::FileExists(Remote("docs/new.txt")));
    EXPECT_TRUE(Client().RemoveDir(Remote("docs/empty")));
    EXPECT_FALSE(wxFileName::DirExists(Remote("docs/empty")));

    EXPECT_FALSE(Client().RemoveFile(Remote("docs/new.txt")));
    EXPECT_EQ(Client().GetLastError(), RemoteError::Refused);
    EXPECT_FALSE(Client().RemoveDir(Remote("docs"))); // not empty
    const wxString target = m_local.Write("kept.txt", "kept");
    EXPECT_FALSE(Client().DownloadFileByName(Remote("docs/missing.txt"), target));
    EXPECT_EQ(ReadAll(target), "kept");
}

TEST_F(SftpClientTest, refused_file_is_a_failed_upload)
{
    ASSERT_TRUE(StartServer(m_keys.File("hostkey")));
    OpenSession();
    m_root.Write("plain-file", "x");
    const wxString file = m_local.Write("a.txt", "a");
    // The server cannot create a file below something that is not a folder.
    EXPECT_FALSE(Client().UploadFileByName(Remote("plain-file/a.txt"), file));
    EXPECT_EQ(Client().GetLastError(), RemoteError::Refused);
    EXPECT_FALSE(Client().GetLastErrorText().empty());
    // The session goes on.
    EXPECT_TRUE(Client().UploadFileByName(Remote("a.txt"), file)) << Client().GetLastErrorText();
}

TEST_F(SftpClientTest, folder_without_write_permission_refuses_uploads)
{
    // Root writes everywhere, so a root test uses a read-only SFTP server
    // for the same refusal.
    const bool asRoot = geteuid() == 0;
    ASSERT_TRUE(StartServer(m_keys.File("hostkey"), asRoot));
    const wxString locked = m_root.MakeFolder("locked");
    chmod(locked.utf8_string().c_str(), 0555);
    OpenSession();
    const wxString file = m_local.Write("a.txt", "a");
    EXPECT_FALSE(Client().UploadFileByName(Remote("locked/a.txt"), file));
    EXPECT_EQ(Client().GetLastError(), RemoteError::Refused);
    EXPECT_FALSE(wxFileName::FileExists(Remote("locked/a.txt")));
    EXPECT_FALSE(Client().CreateDir(Remote("locked/sub")));
    EXPECT_FALSE(wxFileName::DirExists(Remote("locked/sub")));
    chmod(locked.utf8_string().c_str(), 0755);
}

// ProFTPD's SFTP module checks passwords against its own password file, so a
// successful password login can be tested without a system account.
TEST_F(SftpClientTest, password_login_with_proftpd_sftp)
{
    const char* const proftpd = "/usr/sbin/proftpd";
    if (!testservers::IsExecutable(proftpd) || !wxFileName::FileExists("/usr/lib/proftpd/mod_sftp.so"))
        GTEST_SKIP() << "proftpd with mod_sftp (proftpd-basic, proftpd-mod-crypto) is needed";
    const char* const password = "Pw-7x!q9secret";
    ASSERT_EQ(testservers::Run(
                  {kKeygen, "-q", "-t", "ecdsa", "-m", "PEM", "-N", "", "-f", m_keys.File("pemhostkey").utf8_string()}),
              0);
    const int port = testservers::FreePort();
    wxString config = testservers::ProftpdBaseConfig(m_keys.Path(), "publisher", password, m_root.Path(), port);
    ASSERT_FALSE(config.empty());
    config << "LoadModule mod_sftp.c\nSFTPEngine on\nSFTPHostKey " << m_keys.File("pemhostkey")
           << "\nSFTPAuthMethods password\nSFTPLog " << m_keys.File("sftp.log") << "\n";
    wxFFile(m_keys.File("proftpd.conf"), "w").Write(config);
    ASSERT_TRUE(m_server.StartOnPort({proftpd, "-n", "-c", m_keys.File("proftpd.conf").utf8_string()}, port));

    Client().SetAcceptedHostKeyFingerprint(KeyFingerprint(m_keys.File("pemhostkey.pub")));
    ASSERT_TRUE(Client().Connect("127.0.0.1", port)) << Client().GetLastErrorText();
    EXPECT_FALSE(Client().AuthenticatePw("publisher", kWrongPassword));
    EXPECT_EQ(Client().GetLastError(), RemoteError::LoginFailed);
    if (!Client().IsConnected()) // some servers end the connection after a failed attempt
    {
        ASSERT_TRUE(Client().Connect("127.0.0.1", port));
    }
    ASSERT_TRUE(Client().AuthenticatePw("publisher", password)) << Client().GetLastErrorText();
    ASSERT_TRUE(Client().InitializeSftp()) << Client().GetLastErrorText();

    const std::string data = Payload(90000, 7);
    const wxString file = m_local.Write("a.bin", data);
    ASSERT_TRUE(Client().CreateDir("/www")) << Client().GetLastErrorText();
    ASSERT_TRUE(Client().UploadFileByName("/www/a.bin", file)) << Client().GetLastErrorText();
    EXPECT_TRUE(ReadAll(m_root.File("www/a.bin")) == data);
    ASSERT_TRUE(Client().DownloadFileByName("/www/a.bin", m_local.File("b.bin")));
    EXPECT_TRUE(ReadAll(m_local.File("b.bin")) == data);

    for (const wxString& text : {Client().GetSessionLog(), m_callbackLines, Client().GetLastErrorText()})
    {
        EXPECT_EQ(text.Find(password), wxNOT_FOUND);
        EXPECT_EQ(text.Find(kWrongPassword), wxNOT_FOUND);
    }
}

TEST_F(SftpClientTest, operations_need_a_session)
{
    SftpClient client;
    EXPECT_EQ(client.FileExists("/", false), -1);
    EXPECT_EQ(client.GetLastError(), RemoteError::NotConnected);
    EXPECT_TRUE(client.OpenDir("/").empty());
    EXPECT_FALSE(client.AuthenticatePw("user", "pw"));
    EXPECT_FALSE(client.Connect("127.0.0.1", testservers::FreePort()));
    EXPECT_EQ(client.GetLastError(), RemoteError::CannotConnect);
}

} // namespace
