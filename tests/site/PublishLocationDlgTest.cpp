// "Add Publish Location" driven through its controls: the layout for each
// type, the default ports, the warning where an unencrypted choice is made,
// Browse, Explore, and the connection test against real servers.
#include "site/publish/PublishLocationDlg.h"

#include "output/PublishServices.h"
#include "output/publish/PublishWorkers.h"
#include "site/publish/FtpFileManagerDlg.h"
#include "site/publish/FtpsFileManagerDlg.h"
#include "site/publish/PublishExplore.h"
#include "site/publish/SftpFileManagerDlg.h"
#include "tests/output/PublishServers.h"
#include "tests/output/WorkFolderEnvironment.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

using publishservers::Kind;
using publishservers::PublishServer;

namespace
{
class PublishLocationDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog = new CPublishLocationDlg(nullptr, wxID_ANY, wxS("Add Publish Location"));
        dialog->m_showMessage = [this](const wxString& text, long icon)
        {
            messages.push_back(text);
            icons.push_back(icon);
        };
    }
    void TearDown() override
    {
        dialog->Destroy();
        PublishExploreServerHook() = OpenFileManager;
    }

    // What the owner does for Add, then shows the dialog.
    void OpenAs(int type)
    {
        dialog->m_Type = type;
        if (type == 0)
            dialog->ShowLocalControls();
        else
            dialog->ShowRemoteControls();
        dialog->TransferDataToWindow();
        dialog->Show();
    }

    template <typename T> T* Find(int id) const { return dynamic_cast<T*>(dialog->FindWindow(id)); }
    wxString Text(int id) const { return Find<wxTextCtrl>(id)->GetValue(); }
    bool Shown(int id) const { return dialog->FindWindow(id)->IsShown(); }

    void ChooseType(int type)
    {
        wxChoice* choice = Find<wxChoice>(CPublishLocationDlg::ID_TYPE);
        choice->SetSelection(type);
        wxCommandEvent event(wxEVT_CHOICE, CPublishLocationDlg::ID_TYPE);
        event.SetInt(type);
        event.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(event);
    }

    void Press(int id)
    {
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    void Tick(int id, bool value)
    {
        wxCheckBox* box = Find<wxCheckBox>(id);
        box->SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetInt(value);
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    }

    WorkFolderEnvironment env;
    CPublishLocationDlg* dialog = nullptr;
    std::vector<wxString> messages;
    std::vector<long> icons;
};

TEST_F(PublishLocationDlgTest, add_opens_as_an_ftp_server_with_the_defaults)
{
    OpenAs(1);
    EXPECT_EQ(Find<wxChoice>(CPublishLocationDlg::ID_TYPE)->GetStringSelection(), wxS("FTP server"));
    EXPECT_EQ(Text(CPublishLocationDlg::ID_PORT), wxS("21"));
    EXPECT_EQ(Text(CPublishLocationDlg::ID_URL), wxS("http://"));
    EXPECT_EQ(Text(CPublishLocationDlg::ID_NAME), wxS("New location"));
    EXPECT_TRUE(Find<wxCheckBox>(CPublishLocationDlg::ID_PASSIVE)->GetValue());
    EXPECT_EQ(Find<wxChoice>(CPublishLocationDlg::ID_LOG_LEVEL)->GetStringSelection(), wxS("info"));
    EXPECT_TRUE(Shown(CPublishLocationDlg::ID_HOST));
    EXPECT_TRUE(Shown(CPublishLocationDlg::ID_TEST));
    EXPECT_FALSE(Shown(CPublishLocationDlg::ID_BROWSE));
    EXPECT_FALSE(Shown(CPublishLocationDlg::ID_CLEAR_CONTROL_CHANNEL));
    EXPECT_EQ(Find<wxStaticText>(CPublishLocationDlg::ID_FOLDER_LABEL)->GetLabel(), wxS("Remote &folder:"));
}

TEST_F(PublishLocationDlgTest, unencrypted_choices_are_named_where_they_are_made)
{
    OpenAs(1);
    // Plain FTP.
    EXPECT_TRUE(Shown(CPublishLocationDlg::ID_UNENCRYPTED_WARNING));
    EXPECT_TRUE(Find<wxStaticText>(CPublishLocationDlg::ID_UNENCRYPTED_WARNING)->GetLabel().Contains("unencrypted"));
    // TLS without CCC is silent; with CCC the commands go unencrypted.
    ChooseType(3);
    EXPECT_FALSE(Shown(CPublishLocationDlg::ID_UNENCRYPTED_WARNING));
    Tick(CPublishLocationDlg::ID_CLEAR_CONTROL_CHANNEL, true);
    EXPECT_TRUE(Shown(CPublishLocationDlg::ID_UNENCRYPTED_WARNING));
    EXPECT_TRUE(Find<wxStaticText>(CPublishLocationDlg::ID_UNENCRYPTED_WARNING)->GetLabel().Contains("Clear Control"));
    Tick(CPublishLocationDlg::ID_CLEAR_CONTROL_CHANNEL, false);
    EXPECT_FALSE(Shown(CPublishLocationDlg::ID_UNENCRYPTED_WARNING));
    ChooseType(4);
    EXPECT_FALSE(Shown(CPublishLocationDlg::ID_UNENCRYPTED_WARNING));
    ChooseType(1);
    EXPECT_TRUE(Shown(CPublishLocationDlg::ID_UNENCRYPTED_WARNING));
}

TEST_F(PublishLocationDlgTest, each_type_sets_its_port_and_layout)
{
    OpenAs(1);
    struct Case
    {
        int type;
        const char* port;
        bool clearControlChannel;
    };
    for (const Case& c : {Case{2, "990", true}, Case{4, "22", false}, Case{1, "21", false}, Case{3, "21", true}})
    {
        SCOPED_TRACE(c.type);
        Find<wxTextCtrl>(CPublishLocationDlg::ID_PORT)->ChangeValue(wxS("2121"));
        ChooseType(c.type);
        EXPECT_EQ(dialog->m_Type, c.type);
        EXPECT_EQ(Text(CPublishLocationDlg::ID_PORT), wxString(c.port)) << "a typed port is overwritten";
        EXPECT_EQ(Shown(CPublishLocationDlg::ID_CLEAR_CONTROL_CHANNEL), c.clearControlChannel);
    }
    const wxSize remoteSize = dialog->GetSize();
    Find<wxTextCtrl>(CPublishLocationDlg::ID_PORT)->ChangeValue(wxS("2121"));
    ChooseType(0);
    EXPECT_EQ(Text(CPublishLocationDlg::ID_PORT), wxS("2121"));
    for (int id : {CPublishLocationDlg::ID_HOST, CPublishLocationDlg::ID_USER, CPublishLocationDlg::ID_PASSWORD,
                   CPublishLocationDlg::ID_PASSIVE, CPublishLocationDlg::ID_LOG_LEVEL, CPublishLocationDlg::ID_TEST,
                   CPublishLocationDlg::ID_EXPLORE})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_TRUE(Shown(CPublishLocationDlg::ID_BROWSE));
    EXPECT_EQ(Find<wxStaticText>(CPublishLocationDlg::ID_FOLDER_LABEL)->GetLabel(), wxS("&Folder:"));
    EXPECT_LT(dialog->GetSize().GetHeight(), remoteSize.GetHeight());
}

TEST_F(PublishLocationDlgTest, browse_keeps_what_was_typed_and_a_cancelled_choice_changes_nothing)
{
    OpenAs(0);
    Find<wxTextCtrl>(CPublishLocationDlg::ID_NAME)->ChangeValue(wxS("Typed name"));
    dialog->m_chooseFolder = [] { return wxString(); };
    Press(CPublishLocationDlg::ID_BROWSE);
    EXPECT_EQ(Text(CPublishLocationDlg::ID_FOLDER), wxS(""));
    dialog->m_chooseFolder = [] { return wxString("/srv/www"); };
    Press(CPublishLocationDlg::ID_BROWSE);
    EXPECT_EQ(Text(CPublishLocationDlg::ID_FOLDER), wxS("/srv/www"));
    EXPECT_EQ(Text(CPublishLocationDlg::ID_NAME), wxS("Typed name"));
    ASSERT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(dialog->m_Folder, wxS("/srv/www"));
}

TEST_F(PublishLocationDlgTest, explore_opens_the_manager_of_the_type_and_takes_its_home_folder)
{
    std::vector<ExploreRequest> requests;
    wxString answer = "/chosen/home";
    bool ok = true;
    PublishExploreServerHook() = [&](wxWindow*, const ExploreRequest& request, wxString& home)
    {
        requests.push_back(request);
        home = answer;
        return ok;
    };
    OpenAs(1);
    struct Case
    {
        int type;
        const char* port;
        ExploreRequest::Manager manager;
        int expectedPort;
        int mode;
    };
    for (const Case& c :
         {Case{1, "0", ExploreRequest::Manager::Ftp, 21, 0}, Case{1, "21", ExploreRequest::Manager::Ftps, 21, 0},
          Case{2, "990", ExploreRequest::Manager::Ftps, 990, 1}, Case{3, "21", ExploreRequest::Manager::Ftps, 21, 2},
          Case{4, "2222", ExploreRequest::Manager::Sftp, 2222, 0}})
    {
        SCOPED_TRACE(c.type);
        ChooseType(c.type);
        Find<wxTextCtrl>(CPublishLocationDlg::ID_PORT)->ChangeValue(c.port);
        Find<wxTextCtrl>(CPublishLocationDlg::ID_FOLDER)->ChangeValue(wxS("/before"));
        Press(CPublishLocationDlg::ID_EXPLORE);
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back().manager, c.manager);
        EXPECT_EQ(requests.back().port, c.expectedPort);
        EXPECT_EQ(requests.back().mode, c.mode);
        EXPECT_EQ(requests.back().folder, wxS("/before"));
        EXPECT_EQ(Text(CPublishLocationDlg::ID_FOLDER), wxS("/chosen/home"));
    }
    // Closed without OK: nothing changes.
    ok = false;
    Find<wxTextCtrl>(CPublishLocationDlg::ID_FOLDER)->ChangeValue(wxS("/kept"));
    Press(CPublishLocationDlg::ID_EXPLORE);
    EXPECT_EQ(Text(CPublishLocationDlg::ID_FOLDER), wxS("/kept"));
}

TEST_F(PublishLocationDlgTest, explore_opens_the_file_manager_of_the_type_with_the_location)
{
    struct Case
    {
        int type;
        int port;
        const char* manager;
        int securityMode;
    };
    OpenAs(1);
    for (const Case& c : {Case{1, 0, "ftp", 0}, Case{3, 2121, "ftps", 2}, Case{4, 2222, "sftp", 0}})
    {
        SCOPED_TRACE(c.manager);
        ChooseType(c.type);
        Find<wxTextCtrl>(CPublishLocationDlg::ID_HOST)->ChangeValue(wxS("files.example.org"));
        Find<wxTextCtrl>(CPublishLocationDlg::ID_PORT)->ChangeValue(wxString::Format("%d", c.port));
        Find<wxTextCtrl>(CPublishLocationDlg::ID_FOLDER)->ChangeValue(wxS("/www"));
        std::string seen;
        int seenPort = -1;
        int seenMode = -1;
        wxString seenHome;
        wxTheApp->CallAfter(
            [&]
            {
                CFtpManagerDlg* manager = nullptr;
                for (wxWindow* window : wxTopLevelWindows)
                    if (auto* shown = dynamic_cast<CFtpManagerDlg*>(window); shown && shown->IsModal())
                        manager = shown;
                ASSERT_NE(manager, nullptr);
                seen = dynamic_cast<CSecureFtpManagerDlg*>(manager) ? "sftp"
                       : dynamic_cast<CFtpsManagerDlg*>(manager)    ? "ftps"
                                                                    : "ftp";
                seenPort = manager->m_Port;
                seenMode = manager->m_SecurityMode;
                seenHome = manager->m_HomeFolder;
                EXPECT_EQ(manager->m_Host, wxS("files.example.org"));
                manager->m_HomeFolder = "/www/made-home";
                manager->EndModal(wxID_OK);
            });
        Press(CPublishLocationDlg::ID_EXPLORE);
        EXPECT_EQ(seen, c.manager);
        EXPECT_EQ(seenPort, c.port == 0 ? 21 : c.port);
        EXPECT_EQ(seenMode, c.securityMode);
        EXPECT_EQ(seenHome, wxS("/www"));
        EXPECT_EQ(Text(CPublishLocationDlg::ID_FOLDER), wxS("/www/made-home"));
    }
}

class PublishLocationDlgServerTest : public PublishLocationDlgTest
{
protected:
    bool Start(Kind kind)
    {
        if (!publishservers::Available(kind))
            return false;
        root = env.Scratch().MakeFolder("server");
        return server.Start(kind, root);
    }
    void Fill(int type, const wxString& password)
    {
        OpenAs(type);
        Find<wxTextCtrl>(CPublishLocationDlg::ID_HOST)->ChangeValue(wxS("127.0.0.1"));
        Find<wxTextCtrl>(CPublishLocationDlg::ID_PORT)->ChangeValue(wxString::Format("%d", server.Port()));
        Find<wxTextCtrl>(CPublishLocationDlg::ID_USER)->ChangeValue(publishservers::kUser);
        Find<wxTextCtrl>(CPublishLocationDlg::ID_PASSWORD)->ChangeValue(password);
    }
    wxString root;
    PublishServer server;
    std::vector<PeerTrustRequest> asked;
    bool trust = true;
};

TEST_F(PublishLocationDlgServerTest, ftp_test_reports_success_and_a_wrong_password)
{
    if (!Start(Kind::Ftp))
        GTEST_SKIP() << "proftpd is needed";
    Fill(1, publishservers::kPassword);
    Press(CPublishLocationDlg::ID_TEST);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].StartsWith("Succesfully connected to the FTP server.")) << messages[0];
    EXPECT_EQ(icons[0], wxICON_INFORMATION);
    Find<wxTextCtrl>(CPublishLocationDlg::ID_PASSWORD)->ChangeValue(wxS("Wrong-Pw-5521"));
    Press(CPublishLocationDlg::ID_TEST);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].StartsWith("FTP Connection Error: ")) << messages[1];
    EXPECT_TRUE(messages[1].EndsWith("allows Corvela to connect to the Internet."));
    EXPECT_FALSE(messages[1].Contains("Wrong-Pw-5521"));
    EXPECT_EQ(icons[1], wxICON_ERROR);
}

TEST_F(PublishLocationDlgServerTest, sftp_test_asks_about_an_unknown_host_key_and_reports_a_wrong_password)
{
    if (!Start(Kind::Sftp))
        GTEST_SKIP() << "proftpd with mod_sftp is needed";
    CPublishServices::Get().confirmPeerTrust = [this](const PeerTrustRequest& request)
    {
        asked.push_back(request);
        return trust;
    };
    Fill(4, wxS("Wrong-Pw-5521"));
    // Refused key: the test ends before any password is sent.
    trust = false;
    Press(CPublishLocationDlg::ID_TEST);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fingerprint, server.HostKeyFingerprint());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(icons[0], wxICON_ERROR);
    EXPECT_EQ(filebytes::ReadAll(server.StateFile("sftp.log")).find("userauth"), std::string::npos);
    // Trusted: the key is recorded, and the wrong password is reported.
    trust = true;
    Press(CPublishLocationDlg::ID_TEST);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(icons[1], wxICON_ERROR);
    EXPECT_FALSE(messages[1].Contains("Chilkat"));
    EXPECT_FALSE(messages[1].StartsWith("Succesfully"));
    EXPECT_TRUE(wxFileExists(GetKnownHostsFile()));
    // The right password, and no more questions.
    Find<wxTextCtrl>(CPublishLocationDlg::ID_PASSWORD)->ChangeValue(publishservers::kPassword);
    Press(CPublishLocationDlg::ID_TEST);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(icons[2], wxICON_INFORMATION);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(PublishLocationDlgServerTest, ftps_test_keeps_a_certificate_the_user_trusted)
{
    if (!Start(Kind::ExplicitTls))
        GTEST_SKIP() << "proftpd with mod_tls is needed";
    CPublishServices::Get().confirmPeerTrust = [this](const PeerTrustRequest& request)
    {
        asked.push_back(request);
        return trust;
    };
    Fill(3, publishservers::kPassword);
    Press(CPublishLocationDlg::ID_TEST);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, PeerTrustRequest::Kind::Certificate);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(icons[0], wxICON_INFORMATION) << messages[0];
    EXPECT_TRUE(dialog->m_TrustedCertFingerprint.IsSameAs(server.CertFingerprint(), false));
    Press(CPublishLocationDlg::ID_TEST);
    EXPECT_EQ(asked.size(), 1u) << "trusted once for this location";
    EXPECT_EQ(icons.back(), wxICON_INFORMATION);
}
} // namespace
