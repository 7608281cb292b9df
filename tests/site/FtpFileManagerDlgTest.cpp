// The remote file managers in a real window, driven through their buttons
// and prompts against real servers: plain FTP (wxFTP and transfer threads)
// on pyftpdlib, FTPS and SFTP on ProFTPD with password logins.
#include "site/publish/FtpFileManagerDlg.h"
#include "site/publish/FtpPermissionsDlg.h"
#include "site/publish/FtpsFileManagerDlg.h"
#include "site/publish/SftpFileManagerDlg.h"

#include "tests/output/PublishServers.h"
#include "tests/site/FtpTestServer.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <sys/stat.h>

#include <functional>
#include <vector>

using filebytes::Payload;
using filebytes::ReadAll;
using testservers::ServerProcess;

namespace
{

// Answers the dialogs that the managers show modally.
class ModalAnswer : public wxModalDialogHook
{
public:
    ModalAnswer() { Register(); }
    ~ModalAnswer() override { Unregister(); }

    std::function<int(wxDialog*)> onShow;
    std::vector<wxString> shown; // class names of the dialogs asked

protected:
    int Enter(wxDialog* dialog) override
    {
        shown.push_back(dialog->GetClassInfo()->GetClassName());
        return onShow ? onShow(dialog) : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// A manager in a shown window, destroyed with the test.
template <class Dialog> struct Window
{
    Window() : dialog(new Dialog(nullptr)) { dialog->Show(); }
    ~Window()
    {
        dialog->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    Dialog* operator->() { return dialog; }
    Dialog* dialog;
};

void Press(wxDialog* dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog->FindWindow(id));
    dialog->GetEventHandler()->ProcessEvent(event);
}

wxString LogText(const CFtpManagerDlg* dialog)
{
    wxString text;
    for (const wxString& line : dialog->GetLogList()->GetStrings())
        text << line << "\n";
    return text;
}

std::vector<wxString> Rows(const CFtpManagerDlg* dialog)
{
    std::vector<wxString> rows;
    for (long row = 0; row < dialog->GetFileList()->GetItemCount(); ++row)
        rows.push_back(dialog->GetFileList()->GetItemText(row));
    return rows;
}

void Select(CFtpManagerDlg* dialog, const wxString& name)
{
    const long row = dialog->FindRow(name);
    ASSERT_GE(row, 0) << name;
    dialog->GetFileList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

bool ActionsEnabled(const CFtpManagerDlg* dialog)
{
    return dialog->FindWindow(CFtpManagerDlg::ID_UPLOAD)->IsEnabled() &&
           !dialog->FindWindow(CFtpManagerDlg::ID_CONNECT)->IsEnabled();
}

int ModeOf(const wxString& path)
{
    struct stat info
    {
    };
    stat(path.utf8_string().c_str(), &info);
    return static_cast<int>(info.st_mode & 0777);
}

struct TrustScope
{
    explicit TrustScope(TrustPeerPrompt prompt) : saved(CFtpManagerDlg::TrustPeerHook())
    {
        CFtpManagerDlg::TrustPeerHook() = std::move(prompt);
    }
    ~TrustScope() { CFtpManagerDlg::TrustPeerHook() = saved; }
    TrustPeerPrompt saved;
};

} // namespace

// ---------------------------------------------------------------------------
// Rows, sorting and paths, without a server

TEST(FtpManagerRows, folders_first_names_ignore_case_and_up_row_leads)
{
    Window<CFtpManagerDlg> window;
    const wxDateTime early(1, wxDateTime::Jan, 2020), late(1, wxDateTime::Jan, 2024);
    window->AddListItem("b.txt", 10, late, false, 0x644);
    window->AddListItem("Zeta", 0, early, true, 0x755);
    window->AddListItem("A.txt", 500, early, false, 0);
    window->AddListItem("..", 0, late, true, 0);
    window->AddListItem("alpha", 4096, late, true, 0);
    EXPECT_EQ(window->AddListItem("..", 0, late, true, 0), window->FindRow(".."));

    struct Case
    {
        int column;
        std::vector<wxString> order;
    };
    for (const Case& c :
         {Case{0, {"..", "alpha", "Zeta", "A.txt", "b.txt"}}, Case{1, {"..", "Zeta", "alpha", "b.txt", "A.txt"}},
          Case{2, {"..", "Zeta", "alpha", "A.txt", "b.txt"}}})
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, CFtpManagerDlg::ID_FILE_LIST);
        click.m_col = c.column;
        window->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(Rows(window.dialog), c.order) << "column " << c.column;
    }
    const long up = window->FindRow("..");
    EXPECT_EQ(window->GetFileList()->GetItemText(up, 1), "[UP-DIR]");
    EXPECT_EQ(window->GetFileList()->GetItemText(window->FindRow("alpha"), 1), "[SUB-DIR]");
    EXPECT_EQ(window->GetFileList()->GetItemText(window->FindRow("A.txt"), 1), "500");
}

TEST(FtpManagerRows, folders_are_normalised)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\\pub\\site//", "/pub/site"}, {"///", "/"}, {"", "/"}, {"/web/", "/web"}, {".", "."}, {"./web/", "./web"}};
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(CFtpManagerDlg::NormaliseFolder(given), expected) << given;
}

TEST(FtpManagerRows, nothing_but_connect_works_before_connecting)
{
    Window<CFtpManagerDlg> window;
    EXPECT_FALSE(ActionsEnabled(window.dialog));
    EXPECT_TRUE(window->FindWindow(CFtpManagerDlg::ID_CONNECT)->IsEnabled());
    EXPECT_FALSE(window->GetFileList()->IsEnabled());
    EXPECT_TRUE(window->FindWindow(wxID_OK)->IsEnabled());
}

// ---------------------------------------------------------------------------
// Plain FTP over wxFTP

class FtpManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!ftptest::HavePyftpdlib())
            GTEST_SKIP() << "python3-pyftpdlib and python3-openssl are needed for the FTP tests";
        m_root.MakeFolder("site/img");
        m_root.MakeFolder("locked");
        m_root.Write("site/index.html", "<p>home</p>");
        m_root.Write("locked/keep.txt", "keep");
    }

    void Connect(const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> argv = {"--readonly", "locked"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        ASSERT_TRUE(ftptest::StartFtpServer(m_server, m_root, argv));
        m_window->m_Host = "127.0.0.1";
        m_window->m_Port = m_server.Port();
        m_window->m_UserName = ftptest::kUser;
        m_window->m_Password = ftptest::kPassword;
        m_window->m_Passive = true;
        m_window->m_HomeFolder = "/home-of-location";
        Press(m_window.dialog, CFtpManagerDlg::ID_CONNECT);
        ASSERT_TRUE(ActionsEnabled(m_window.dialog)) << LogText(m_window.dialog);
    }

    void Open(const wxString& name)
    {
        Select(m_window.dialog, name);
        Press(m_window.dialog, CFtpManagerDlg::ID_DOWNLOAD);
    }

    void WaitForTransfers()
    {
        ASSERT_TRUE(ftptest::PumpUntil([this] { return m_window->GetRunningTransfers() == 0; }));
    }

    ScratchFolder m_root;
    ScratchFolder m_local;
    ServerProcess m_server;
    Window<CFtpManagerDlg> m_window;
    ModalAnswer m_answer;
};

TEST_F(FtpManagerTest, connect_lists_the_login_folder_and_moves_through_folders)
{
    Connect();
    EXPECT_EQ(m_window->GetCurrentFolder(), "/");
    EXPECT_EQ(Rows(m_window.dialog), (std::vector<wxString>{"locked", "site"}));
    EXPECT_TRUE(m_window->IsChmodSupported());
    EXPECT_NE(LogText(m_window.dialog).Find("Current directory is '/'"), wxNOT_FOUND);

    Open("site");
    EXPECT_EQ(m_window->GetCurrentFolder(), "/site");
    EXPECT_EQ(Rows(m_window.dialog), (std::vector<wxString>{"..", "img", "index.html"}));
    Open("img");
    EXPECT_EQ(m_window->GetCurrentFolder(), "/site/img");
    EXPECT_EQ(Rows(m_window.dialog), std::vector<wxString>{".."});

    Open("..");
    EXPECT_EQ(m_window->GetCurrentFolder(), "/site");
    EXPECT_EQ(m_window->GetFileList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED),
              m_window->FindRow("img"));
    Open("..");
    EXPECT_EQ(m_window->GetCurrentFolder(), "/");

    // A folder the server refuses leaves the list as it was.
    EXPECT_FALSE(m_window->ListFolder("/no-such-folder"));
    EXPECT_EQ(m_window->GetCurrentFolder(), "/");
    EXPECT_NE(LogText(m_window.dialog).Find("ERROR: 550"), wxNOT_FOUND);

    // Make Home takes the server's folder, not the location's.
    Open("site");
    Press(m_window.dialog, CFtpManagerDlg::ID_MAKE_HOME);
    EXPECT_EQ(m_window->m_HomeFolder, "/site");

    Press(m_window.dialog, CFtpManagerDlg::ID_DISCONNECT);
    EXPECT_FALSE(ActionsEnabled(m_window.dialog));
    EXPECT_EQ(LogText(m_window.dialog).Find(ftptest::kPassword), wxNOT_FOUND);
}

TEST_F(FtpManagerTest, listed_name_with_a_line_break_is_left_out)
{
    m_root.Write("site/evil\rname.html", "x");
    Connect();
    Open("site");
    for (const wxString& row : Rows(m_window.dialog))
        EXPECT_EQ(row.Find('\r'), wxNOT_FOUND);
    EXPECT_NE(LogText(m_window.dialog).Find("Left out a listed entry whose name cannot be used: evil?name.html"),
              wxNOT_FOUND);
}

TEST_F(FtpManagerTest, upload_and_download_run_on_threads_and_arrive_whole)
{
    Connect();
    Open("site");
    const std::string data = Payload(1024 * 1024 + 3, 11);
    const wxString local = m_local.Write("upload.bin", data);
    // The button asks for the file; cancelling starts nothing.
    Press(m_window.dialog, CFtpManagerDlg::ID_UPLOAD);
    ASSERT_EQ(m_answer.shown.size(), 1u);
    EXPECT_EQ(m_window->GetRunningTransfers(), 0);
    m_window->UploadFile(local);
    // Closing waits for the transfer.
    EXPECT_FALSE(m_window->Validate());
    WaitForTransfers();
    EXPECT_TRUE(m_window->Validate());
    EXPECT_TRUE(ReadAll(m_root.File("site/upload.bin")) == data);
    EXPECT_GE(m_window->FindRow("upload.bin"), 0);
    EXPECT_NE(LogText(m_window.dialog).Find("Succesfully uploaded: upload.bin"), wxNOT_FOUND);
    EXPECT_NE(LogText(m_window.dialog).Find("Uploading 'upload.bin' (100%)..."), wxNOT_FOUND);

    m_root.Write("site/data.bin", Payload(500000, 12));
    ASSERT_TRUE(m_window->ListFolder("/site"));
    Select(m_window.dialog, "data.bin");
    // A chosen path that names no file in a folder fetches nothing.
    m_window->DownloadSelectedTo(m_local.Path() + "/");
    EXPECT_EQ(m_window->GetRunningTransfers(), 0);
    EXPECT_NE(LogText(m_window.dialog).Find("Failed to download: data.bin"), wxNOT_FOUND);
    const wxString target = m_local.File("fetched/data.bin");
    wxFileName::Mkdir(m_local.File("fetched"));
    m_window->DownloadSelectedTo(target);
    WaitForTransfers();
    EXPECT_TRUE(ReadAll(target) == Payload(500000, 12));
    EXPECT_NE(LogText(m_window.dialog).Find("Succesfully downloaded: data.bin"), wxNOT_FOUND);
}

TEST_F(FtpManagerTest, refused_upload_adds_no_row)
{
    Connect({"--refuse", "bad.html"});
    Open("site");
    m_window->UploadFile(m_local.Write("bad.html", Payload(100000, 13)));
    WaitForTransfers();
    EXPECT_LT(m_window->FindRow("bad.html"), 0);
    EXPECT_NE(LogText(m_window.dialog).Find("Failed to upload: bad.html"), wxNOT_FOUND);
    EXPECT_EQ(LogText(m_window.dialog).Find("Succesfully uploaded"), wxNOT_FOUND);
}

TEST_F(FtpManagerTest, new_folder_and_delete_act_on_the_server)
{
    Connect();
    Open("site");
    m_answer.onShow = [](wxDialog* dialog)
    {
        static_cast<wxTextEntryDialog*>(dialog)->SetValue("fresh");
        return wxID_OK;
    };
    Press(m_window.dialog, CFtpManagerDlg::ID_NEW_FOLDER);
    EXPECT_TRUE(wxFileName::DirExists(m_root.File("site/fresh")));
    EXPECT_EQ(Rows(m_window.dialog).back(), "fresh");
    EXPECT_NE(LogText(m_window.dialog).Find("Succesfully created directory: fresh"), wxNOT_FOUND);

    // The question is asked first; "No" leaves everything.
    Select(m_window.dialog, "index.html");
    m_answer.onShow = [](wxDialog*) { return wxID_NO; };
    Press(m_window.dialog, CFtpManagerDlg::ID_DELETE);
    EXPECT_TRUE(wxFileName::FileExists(m_root.File("site/index.html")));

    m_answer.onShow = [](wxDialog*) { return wxID_YES; };
    Press(m_window.dialog, CFtpManagerDlg::ID_DELETE);
    EXPECT_FALSE(wxFileName::FileExists(m_root.File("site/index.html")));
    EXPECT_LT(m_window->FindRow("index.html"), 0);
    Select(m_window.dialog, "fresh");
    Press(m_window.dialog, CFtpManagerDlg::ID_DELETE);
    EXPECT_FALSE(wxFileName::DirExists(m_root.File("site/fresh")));
    EXPECT_NE(LogText(m_window.dialog).Find("Succesfully removed directory: fresh"), wxNOT_FOUND);
}

TEST_F(FtpManagerTest, refused_folder_creation_and_delete_are_reported)
{
    Connect();
    Open("locked");
    m_window->CreateFolder("nope");
    EXPECT_FALSE(wxFileName::DirExists(m_root.File("locked/nope")));
    EXPECT_LT(m_window->FindRow("nope"), 0);
    EXPECT_NE(LogText(m_window.dialog).Find("Failed to create directory: nope"), wxNOT_FOUND);

    Select(m_window.dialog, "keep.txt");
    m_window->DeleteSelected();
    EXPECT_TRUE(wxFileName::FileExists(m_root.File("locked/keep.txt")));
    EXPECT_GE(m_window->FindRow("keep.txt"), 0);
    EXPECT_NE(LogText(m_window.dialog).Find("Failed to remove: keep.txt"), wxNOT_FOUND);

    // A name with a line break would smuggle in a second command.
    m_window->CreateFolder("a\r\nDELE keep.txt");
    EXPECT_TRUE(wxFileName::FileExists(m_root.File("locked/keep.txt")));
}

TEST_F(FtpManagerTest, permissions_are_sent_and_kept_only_when_accepted)
{
    chmod(m_root.File("site/index.html").utf8_string().c_str(), 0644);
    Connect();
    Open("site");
    Select(m_window.dialog, "index.html");
    long shownNumber = -1;
    m_answer.onShow = [&](wxDialog* dialog)
    {
        auto* permissions = static_cast<CFtpPermissionsDlg*>(dialog);
        shownNumber = permissions->GetPermissionNumber();
        permissions->GroupWrite = true;
        permissions->OwnerExecute = true;
        return wxID_OK;
    };
    Press(m_window.dialog, CFtpManagerDlg::ID_PERMISSIONS);
    EXPECT_EQ(shownNumber, 0x644);
    EXPECT_EQ(ModeOf(m_root.File("site/index.html")), 0764);
    EXPECT_NE(LogText(m_window.dialog).Find("Sending SITE CHMOD 764 index.html..."), wxNOT_FOUND);
    EXPECT_EQ(m_window->GetRowItem(m_window->FindRow("index.html"))->Mode, 0x764);

    // A refusal is logged and the row keeps what the server has.
    Open("..");
    Open("locked");
    Select(m_window.dialog, "keep.txt");
    const int64_t before = m_window->GetRowItem(m_window->FindRow("keep.txt"))->Mode;
    Press(m_window.dialog, CFtpManagerDlg::ID_PERMISSIONS);
    EXPECT_EQ(m_window->GetRowItem(m_window->FindRow("keep.txt"))->Mode, before);
    EXPECT_NE(LogText(m_window.dialog).Find("550"), wxNOT_FOUND);
}

TEST_F(FtpManagerTest, refused_login_stays_disconnected_without_showing_the_password)
{
    ASSERT_TRUE(ftptest::StartFtpServer(m_server, m_root));
    m_window->m_Host = "127.0.0.1";
    m_window->m_Port = m_server.Port();
    m_window->m_UserName = ftptest::kUser;
    m_window->m_Password = "Wrong-Pw-4410";
    Press(m_window.dialog, CFtpManagerDlg::ID_CONNECT);
    EXPECT_FALSE(ActionsEnabled(m_window.dialog));
    EXPECT_NE(LogText(m_window.dialog).Find("FTP connection error: "), wxNOT_FOUND);
    EXPECT_EQ(LogText(m_window.dialog).Find("Wrong-Pw-4410"), wxNOT_FOUND);
}

// ---------------------------------------------------------------------------
// FTPS and SFTP through the program's clients

class SecureManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root.MakeFolder("web/img");
        m_root.Write("web/index.html", "<p>home</p>");
    }

    template <class Dialog> void Fill(Dialog* dialog)
    {
        dialog->m_Host = "127.0.0.1";
        dialog->m_Port = m_server.Port();
        dialog->m_UserName = publishservers::kUser;
        dialog->m_Password = publishservers::kPassword;
        dialog->m_Passive = true;
    }

    // Lists, creates a folder, uploads, downloads and deletes through the
    // manager; `webFolder` is how the manager names the web folder.
    void Exercise(CFtpManagerDlg* dialog, const wxString& webFolder)
    {
        Select(dialog, "web");
        Press(dialog, CFtpManagerDlg::ID_DOWNLOAD);
        EXPECT_EQ(dialog->GetCurrentFolder(), webFolder);
        EXPECT_EQ(Rows(dialog), (std::vector<wxString>{"..", "img", "index.html"}));

        dialog->CreateFolder("fresh");
        EXPECT_TRUE(wxFileName::DirExists(m_root.File("web/fresh")));
        EXPECT_EQ(Rows(dialog).back(), "fresh");

        const std::string data = Payload(700000, 21);
        dialog->UploadFile(m_local.Write("sent.bin", data));
        ftptest::PumpUntil([dialog] { return dialog->GetRunningTransfers() == 0; });
        EXPECT_TRUE(ReadAll(m_root.File("web/sent.bin")) == data);
        EXPECT_GE(dialog->FindRow("sent.bin"), 0);

        Select(dialog, "index.html");
        const wxString target = m_local.File("index.html");
        dialog->DownloadSelectedTo(target);
        EXPECT_EQ(ReadAll(target), "<p>home</p>");
        EXPECT_NE(LogText(dialog).Find("Succesfully downloaded: index.html"), wxNOT_FOUND);

        Select(dialog, "index.html");
        dialog->DeleteSelected();
        EXPECT_FALSE(wxFileName::FileExists(m_root.File("web/index.html")));
        Select(dialog, "fresh");
        dialog->DeleteSelected();
        EXPECT_FALSE(wxFileName::DirExists(m_root.File("web/fresh")));

        // Permissions are not offered by these servers' managers.
        Press(dialog, CFtpManagerDlg::ID_PERMISSIONS);
        ASSERT_FALSE(m_answer.shown.empty());
        EXPECT_EQ(m_answer.shown.back(), "wxMessageDialog");

        Select(dialog, "..");
        Press(dialog, CFtpManagerDlg::ID_DOWNLOAD);
        EXPECT_EQ(dialog->GetFileList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED),
                  dialog->FindRow("web"));
        EXPECT_EQ(LogText(dialog).Find(publishservers::kPassword), wxNOT_FOUND);
    }

    ScratchFolder m_root;
    ScratchFolder m_local;
    ScratchFolder m_state;
    publishservers::PublishServer m_server;
    ModalAnswer m_answer;
};

TEST_F(SecureManagerTest, ftps_unverified_certificate_is_refused_until_the_user_trusts_it)
{
    if (!m_server.Start(publishservers::Kind::ExplicitTls, m_root.Path()))
        GTEST_SKIP() << "proftpd with mod_tls is needed";
    Window<CFtpsManagerDlg> window;
    Fill(window.dialog);
    window->m_SecurityMode = 2;
    {
        TrustScope noPrompt(nullptr);
        Press(window.dialog, CFtpManagerDlg::ID_CONNECT);
    }
    EXPECT_FALSE(ActionsEnabled(window.dialog));
    EXPECT_EQ(window->GetFileList()->GetItemCount(), 0);
    const wxString refused = LogText(window.dialog);

    wxString offered;
    TrustScope trust(
        [&](wxWindow*, const wxString&, const wxString& fingerprint, bool sshHostKey)
        {
            offered = fingerprint;
            return !sshHostKey;
        });
    Press(window.dialog, CFtpManagerDlg::ID_CONNECT);
    ASSERT_TRUE(ActionsEnabled(window.dialog)) << refused << LogText(window.dialog);
    EXPECT_EQ(NormaliseFingerprint(offered), NormaliseFingerprint(m_server.CertFingerprint()));
    EXPECT_EQ(window->GetCurrentFolder(), "/");
    EXPECT_EQ(Rows(window.dialog), (std::vector<wxString>{"..", "web"}));
    Exercise(window.dialog, "/web");
    Press(window.dialog, CFtpManagerDlg::ID_MAKE_HOME);
    EXPECT_EQ(window->m_HomeFolder, "/");
}

TEST_F(SecureManagerTest, sftp_unknown_host_key_is_refused_until_the_user_accepts_it)
{
    if (!m_server.Start(publishservers::Kind::Sftp, m_root.Path()))
        GTEST_SKIP() << "proftpd with mod_sftp is needed";
    Window<CSecureFtpManagerDlg> window;
    Fill(window.dialog);
    window->m_KnownHostsFile = m_state.File("known_hosts");
    {
        TrustScope noPrompt(nullptr);
        Press(window.dialog, CFtpManagerDlg::ID_CONNECT);
    }
    EXPECT_FALSE(ActionsEnabled(window.dialog));
    EXPECT_NE(LogText(window.dialog).Find("is not known"), wxNOT_FOUND) << LogText(window.dialog);
    EXPECT_FALSE(wxFileName::FileExists(m_state.File("known_hosts")));

    TrustScope trust([](wxWindow*, const wxString&, const wxString&, bool sshHostKey) { return sshHostKey; });
    Press(window.dialog, CFtpManagerDlg::ID_CONNECT);
    ASSERT_TRUE(ActionsEnabled(window.dialog)) << LogText(window.dialog);
    EXPECT_TRUE(wxFileName::FileExists(m_state.File("known_hosts")));
    EXPECT_EQ(window->GetCurrentFolder(), ".");
    EXPECT_EQ(Rows(window.dialog), std::vector<wxString>{"web"});
    Exercise(window.dialog, "./web");
}

TEST_F(SecureManagerTest, sftp_refused_password_leaves_the_manager_disconnected)
{
    if (!m_server.Start(publishservers::Kind::Sftp, m_root.Path()))
        GTEST_SKIP() << "proftpd with mod_sftp is needed";
    TrustScope trust([](wxWindow*, const wxString&, const wxString&, bool) { return true; });
    Window<CSecureFtpManagerDlg> window;
    Fill(window.dialog);
    window->m_Password = "Wrong-Pw-7781";
    window->m_KnownHostsFile = m_state.File("known_hosts");
    Press(window.dialog, CFtpManagerDlg::ID_CONNECT);
    EXPECT_FALSE(ActionsEnabled(window.dialog));
    EXPECT_TRUE(window->FindWindow(CFtpManagerDlg::ID_CONNECT)->IsEnabled());
    EXPECT_EQ(LogText(window.dialog).Find("Wrong-Pw-7781"), wxNOT_FOUND);
}

TEST_F(SecureManagerTest, ftps_implicit_tls_with_clear_control_channel_lists_and_uploads)
{
    const char* const proftpd = "/usr/sbin/proftpd";
    if (!testservers::IsExecutable(proftpd) || !wxFileName::FileExists("/usr/lib/proftpd/mod_tls.so"))
        GTEST_SKIP() << "proftpd with mod_tls is needed";
    const std::string cert = m_state.File("cert.pem").utf8_string();
    const std::string key = m_state.File("key.pem").utf8_string();
    ASSERT_EQ(testservers::Run({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                                "-out", cert, "-days", "2", "-subj", "/CN=localhost"}),
              0);
    const int port = testservers::FreePort();
    wxString config = testservers::ProftpdBaseConfig(m_state.Path(), publishservers::kUser, publishservers::kPassword,
                                                     m_root.Path(), port);
    ASSERT_FALSE(config.empty());
    config << "LoadModule mod_tls.c\nTLSEngine on\nTLSRequired auth+data\nTLSRSACertificateFile " << cert
           << "\nTLSRSACertificateKeyFile " << key << "\nTLSProtocol TLSv1.2 TLSv1.3\nTLSOptions UseImplicitSSL\n"
           << "TLSLog " << m_state.File("tls.log") << "\n";
    wxFFile(m_state.File("proftpd.conf"), "w").Write(config);
    ServerProcess server;
    ASSERT_TRUE(server.StartOnPort({proftpd, "-n", "-c", m_state.File("proftpd.conf").utf8_string()}, port));

    TrustScope trust([](wxWindow*, const wxString&, const wxString&, bool sshHostKey) { return !sshHostKey; });
    Window<CFtpsManagerDlg> window;
    window->m_Host = "127.0.0.1";
    window->m_Port = port;
    window->m_UserName = publishservers::kUser;
    window->m_Password = publishservers::kPassword;
    window->m_SecurityMode = 1;
    window->m_ClearControlChannel = true;
    window->GetClient().SetKeepSessionLog(true);
    Press(window.dialog, CFtpManagerDlg::ID_CONNECT);
    ASSERT_TRUE(ActionsEnabled(window.dialog)) << LogText(window.dialog);
    EXPECT_NE(window->GetClient().GetSessionLog().Find("> CCC"), wxNOT_FOUND);
    EXPECT_EQ(Rows(window.dialog), (std::vector<wxString>{"..", "web"}));
    Select(window.dialog, "web");
    Press(window.dialog, CFtpManagerDlg::ID_DOWNLOAD);
    const std::string data = Payload(300000, 31);
    window->UploadFile(m_local.Write("ccc.bin", data));
    ftptest::PumpUntil([&window] { return window->GetRunningTransfers() == 0; });
    EXPECT_TRUE(ReadAll(m_root.File("web/ccc.bin")) == data);
    EXPECT_GE(window->FindRow("ccc.bin"), 0);
    EXPECT_EQ(LogText(window.dialog).Find(publishservers::kPassword), wxNOT_FOUND);
}
