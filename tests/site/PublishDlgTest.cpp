// "Publish Website" driven through its controls: the stored list of
// locations (default location, add, edit, copy, delete, each stored at
// once), the preselected location, the page and file options, Explore, and
// the passwords in the secret store (inside keyring-session.sh, or with an
// unreachable session bus).
#include "site/publish/PublishDlg.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "output/PublishServices.h"
#include "platform/SecretStore.h"
#include "site/SelectPageDlg.h"
#include "site/publish/PublishExplore.h"
#include "site/publish/PublishFileTypesDlg.h"
#include "site/publish/PublishLocationDlg.h"
#include "tests/support/InnerRun.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/WorkFolderEnvironment.h"
#include "tests/platform/TestServers.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const char* const kInnerVariable = "CORVELA_PUBLISH_DLG_INNER";
const char* const kMarkVariable = "CORVELA_PUBLISH_DLG_MARK";

std::string InnerMode()
{
    return innerrun::Mode(kInnerVariable);
}

void MarkPassed(const char* name)
{
    innerrun::MarkPassed(kMarkVariable, name);
}

using innerrun::SelfPath;

CPublishLocation Server(const wxString& name, const wxString& password = wxString())
{
    CPublishLocation location;
    location.Type = 1;
    location.Name = name;
    location.Host = name.Lower() + wxS(".example.org");
    location.Password = password;
    return location;
}

class PublishDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedRunner = CPublishDlg::ModalRunner();
        m_savedChooser = CPublishDlg::FolderChooser();
        m_savedNotifier = CPublishDlg::Notifier();
        CPublishDlg::FolderChooser() = [this](const wxString&)
        {
            ++folderQuestions;
            return chosenFolder;
        };
        CPublishDlg::Notifier() = [this](const wxString& text, const wxString&) { notices.push_back(text); };
        CPublishDlg::ModalRunner() = [this](wxDialog& dialog)
        {
            if (!answer)
                return static_cast<int>(wxID_CANCEL);
            return answer(dialog);
        };
    }
    void TearDown() override
    {
        if (dialog)
            dialog->Destroy();
        CPublishDlg::ModalRunner() = m_savedRunner;
        CPublishDlg::FolderChooser() = m_savedChooser;
        CPublishDlg::Notifier() = m_savedNotifier;
        PublishExploreServerHook() = OpenFileManager;
    }

    void Store(const CPublishLocationList& list)
    {
        const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
        SavePublishLocations(*settings, list);
    }
    CPublishLocationList Stored()
    {
        CPublishLocationList list;
        const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
        LoadPublishLocations(*settings, list);
        return list;
    }
    bool HasGroup(int index)
    {
        const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
        return settings->HasGroup(wxString::Format("/PublishLocation%d", index));
    }

    void Open(const wxString& name = wxString(), int scope = 0, int files = 0)
    {
        if (dialog)
            dialog->Destroy();
        dialog = new CPublishDlg(nullptr, wxID_ANY, wxS("Publish Website"));
        dialog->m_LocationName = name;
        dialog->m_Scope = scope;
        dialog->m_Files = files;
        dialog->m_Page = page;
        dialog->m_Doc = document;
        dialog->InitControls();
        dialog->TransferDataToWindow();
        dialog->Show();
    }

    long Rows() const { return dialog->GetList()->GetItemCount(); }
    wxString Cell(long row, int column) const { return dialog->GetList()->GetItemText(row, column); }
    void Select(long row) { dialog->GetList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED); }

    void Press(int id)
    {
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    void Choose(int id, int selection)
    {
        auto* choice = dynamic_cast<wxChoice*>(dialog->FindWindow(id));
        ASSERT_NE(choice, nullptr);
        choice->SetSelection(selection);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetInt(selection);
        event.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(event);
    }

    WorkFolderEnvironment env;
    CPublishDlg* dialog = nullptr;
    int folderQuestions = 0;
    wxString chosenFolder = "/srv/chosen";
    std::vector<wxString> notices;
    std::function<int(wxDialog&)> answer;
    CTessaraDoc* document = nullptr;
    CTessaraPageItem* page = nullptr;

private:
    std::function<int(wxDialog&)> m_savedRunner;
    std::function<wxString(const wxString&)> m_savedChooser;
    std::function<void(const wxString&, const wxString&)> m_savedNotifier;
};

TEST_F(PublishDlgTest, first_use_makes_the_local_location_and_stores_it_at_once)
{
    Open();
    EXPECT_EQ(folderQuestions, 1);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 0), wxS("My Computer"));
    EXPECT_EQ(Cell(0, 1), wxS("/srv/chosen"));
    EXPECT_EQ(dialog->GetSelectedRow(), 0);
    // Stored even though the dialog is then cancelled.
    dialog->Destroy();
    dialog = nullptr;
    const CPublishLocationList stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Type, 0);
    EXPECT_EQ(stored[0].Folder, wxS("/srv/chosen"));

    // A cancelled chooser keeps the documents folder; deleting every row
    // brings the question back.
    Open();
    Select(0);
    Press(CPublishDlg::ID_DELETE);
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(Stored().empty());
    chosenFolder.clear();
    Open();
    EXPECT_EQ(folderQuestions, 2);
    ASSERT_EQ(Rows(), 1);
    EXPECT_FALSE(Cell(0, 1).empty());
}

TEST_F(PublishDlgTest, deleting_the_middle_row_rewrites_the_list_in_order)
{
    Store({Server("A"), Server("B"), Server("C")});
    Open();
    EXPECT_EQ(folderQuestions, 0);
    Select(1);
    Press(CPublishDlg::ID_DELETE);
    EXPECT_EQ(dialog->GetSelectedRow(), -1);
    const CPublishLocationList stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Name, wxS("A"));
    EXPECT_EQ(stored[1].Name, wxS("C"));
    EXPECT_TRUE(HasGroup(2)) << "left behind, never read";
    // Publish without a selected row does nothing.
    const wxString before = dialog->m_LocationName;
    Press(wxID_OK);
    EXPECT_EQ(dialog->m_LocationName, before);
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(PublishDlgTest, remembered_name_selects_its_row_ignoring_case)
{
    Store({Server("Alpha"), Server("Beta"), Server("beta")});
    struct Case
    {
        const char* name;
        long row;
    };
    for (const Case& c : {Case{"BETA", 1}, Case{"nothing", 0}, Case{"", 0}})
    {
        SCOPED_TRACE(c.name);
        Open(c.name);
        EXPECT_EQ(dialog->GetSelectedRow(), c.row);
    }
}

TEST_F(PublishDlgTest, add_edit_and_copy_go_through_the_location_dialog_and_are_stored)
{
    CPublishLocation utf = Server("Utf");
    utf.ForceUTF8 = true;
    Store({Server("First"), utf});
    Open();

    // Add, cancelled: nothing changes.
    Press(CPublishDlg::ID_ADD);
    EXPECT_EQ(Rows(), 2);

    // Add: the dialog opens as an FTP server; the new row comes last and is
    // selected.
    int openedType = -1;
    answer = [&openedType](wxDialog& shown)
    {
        auto& location = dynamic_cast<CPublishLocationDlg&>(shown);
        openedType = location.m_Type;
        location.m_Name = "Added";
        location.m_Host = "added.example.org";
        location.m_Type = 4;
        location.m_Port = 22;
        return static_cast<int>(wxID_OK);
    };
    Press(CPublishDlg::ID_ADD);
    EXPECT_EQ(openedType, 1);
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(2, 0), wxS("Added"));
    EXPECT_EQ(Cell(2, 1), wxS("added.example.org"));
    EXPECT_EQ(dialog->GetSelectedRow(), 2);
    ASSERT_EQ(Stored().size(), 3u);
    EXPECT_EQ(Stored()[2].Type, 4);
    EXPECT_FALSE(Stored()[2].ForceUTF8);

    // Copy of the location with ForceUTF8: the copy has it off, its name
    // offered as "Copy of ...".
    wxString offeredName;
    answer = [&offeredName](wxDialog& shown)
    {
        offeredName = dynamic_cast<CPublishLocationDlg&>(shown).m_Name;
        return static_cast<int>(wxID_OK);
    };
    Select(1);
    Press(CPublishDlg::ID_COPY);
    EXPECT_EQ(offeredName, wxS("Copy of Utf"));
    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(dialog->GetSelectedRow(), 3);
    EXPECT_FALSE(dialog->GetRowLocation(3)->ForceUTF8);
    EXPECT_TRUE(dialog->GetRowLocation(1)->ForceUTF8);

    // Edit keeps ForceUTF8 and rewrites the row's texts; a changed server
    // loses the certificate trusted for the old one.
    dialog->GetRowLocation(1)->TrustedCertFingerprint = "AA:BB";
    answer = [](wxDialog& shown)
    {
        auto& location = dynamic_cast<CPublishLocationDlg&>(shown);
        location.m_Host = "moved.example.org";
        return static_cast<int>(wxID_OK);
    };
    dialog->GetList()->SetItemState(3, 0, wxLIST_STATE_SELECTED);
    Select(1);
    Press(CPublishDlg::ID_EDIT);
    EXPECT_EQ(Cell(1, 1), wxS("moved.example.org"));
    const CPublishLocationList stored = Stored();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_TRUE(stored[1].ForceUTF8);
    EXPECT_EQ(stored[1].Host, wxS("moved.example.org"));
    EXPECT_TRUE(stored[1].TrustedCertFingerprint.empty());
}

TEST_F(PublishDlgTest, ok_hands_back_the_selected_location_and_the_options)
{
    CPublishLocation chosen = Server("Chosen", "pw");
    chosen.ForceUTF8 = true;
    Store({Server("Other"), chosen});
    Open("chosen", 0, 3);
    auto* files = dynamic_cast<wxChoice*>(dialog->FindWindow(CPublishDlg::ID_FILES));
    EXPECT_EQ(files->GetSelection(), 3);
    dialog->Hide();
    dialog->CallAfter(
        [this]
        {
            Choose(CPublishDlg::ID_BACKUP, 2);
            Press(wxID_OK);
        });
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_EQ(dialog->m_LocationName, wxS("Chosen"));
    EXPECT_EQ(dialog->m_Location.Host, wxS("chosen.example.org"));
    EXPECT_TRUE(dialog->m_Location.ForceUTF8);
    EXPECT_EQ(dialog->m_Files, 3);
    EXPECT_EQ(dialog->m_Backup, 2);
}

TEST_F(PublishDlgTest, scope_files_and_filter_options)
{
    ObjectTestSite site;
    CTessaraPageItem* home = site.AddItem("home");
    CTessaraPageItem* other = site.AddItem("other");
    document = &site.document;
    page = home;
    Store({Server("One")});
    Open(wxString(), 1, 0);
    auto* pageText = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CPublishDlg::ID_PAGE));
    wxWindow* select = dialog->FindWindow(CPublishDlg::ID_SELECT_PAGE);
    wxWindow* filter = dialog->FindWindow(CPublishDlg::ID_FILTER);
    EXPECT_EQ(pageText->GetValue(), wxS("home"));
    EXPECT_TRUE(select->IsEnabled());
    EXPECT_FALSE(filter->IsEnabled());
    Choose(CPublishDlg::ID_SCOPE, 0);
    EXPECT_EQ(pageText->GetValue(), wxS(""));
    EXPECT_FALSE(select->IsEnabled());
    Choose(CPublishDlg::ID_SCOPE, 2);
    EXPECT_EQ(pageText->GetValue(), wxS("home"));

    // The page picker lists the site; the picked page is shown.
    answer = [other](wxDialog& shown)
    {
        auto& picker = dynamic_cast<CSelectPageDlg&>(shown);
        EXPECT_TRUE(picker.FindTreeItem(other).IsOk());
        picker.m_pickedItem = other;
        return static_cast<int>(wxID_OK);
    };
    Press(CPublishDlg::ID_SELECT_PAGE);
    EXPECT_EQ(dialog->m_Page, other);
    EXPECT_EQ(pageText->GetValue(), wxS("other"));

    // The filter only for option 4; its choice is stored at once.
    answer = [](wxDialog& shown)
    {
        auto& select = dynamic_cast<CPublishSelectDlg&>(shown);
        for (unsigned int i = 0; i < select.GetList()->GetCount(); ++i)
            select.GetList()->Check(i, i == 0);
        return static_cast<int>(wxID_OK);
    };
    Press(CPublishDlg::ID_FILTER);
    EXPECT_TRUE(dialog->m_FileTypes.empty());
    Choose(CPublishDlg::ID_FILES, 4);
    EXPECT_EQ(dialog->m_Files, 4);
    EXPECT_TRUE(filter->IsEnabled());
    Press(CPublishDlg::ID_FILTER);
    EXPECT_FALSE(dialog->m_FileTypes.empty());
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    EXPECT_EQ(settings->Read("/PublishFileTypes", wxString()), dialog->m_FileTypes);
    Choose(CPublishDlg::ID_FILES, 1);
    EXPECT_FALSE(filter->IsEnabled());
    dialog->Destroy();
    dialog = nullptr;
}

TEST_F(PublishDlgTest, explore_opens_the_manager_and_keeps_the_folder_without_storing_it)
{
    CPublishLocation ftp = Server("Ftp");
    ftp.Port = 2121;
    ftp.Folder = "/old";
    CPublishLocation tls = Server("Tls");
    tls.Type = 2;
    tls.ClearControlChannel = true;
    Store({ftp, tls});
    std::vector<ExploreRequest> requests;
    wxString home = "/new/home";
    PublishExploreServerHook() = [&](wxWindow*, const ExploreRequest& request, wxString& folder)
    {
        requests.push_back(request);
        folder = home;
        return true;
    };
    Open();
    Select(0);
    Press(CPublishDlg::ID_EXPLORE);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].manager, ExploreRequest::Manager::Ftp);
    EXPECT_EQ(requests[0].port, 2121);
    EXPECT_EQ(requests[0].folder, wxS("/old"));
    EXPECT_EQ(dialog->GetRowLocation(0)->Folder, wxS("/new/home"));
    EXPECT_EQ(Stored()[0].Folder, wxS("/old"));
    dialog->GetList()->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    Select(1);
    home.clear();
    Press(CPublishDlg::ID_EXPLORE);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].manager, ExploreRequest::Manager::Ftps);
    EXPECT_EQ(requests[1].mode, 1);
    EXPECT_TRUE(requests[1].clearControlChannel);
    EXPECT_EQ(dialog->GetRowLocation(1)->Folder, wxS("")) << "an empty answer changes nothing";
}

bool HaveKeyringTools()
{
    return testservers::IsExecutable("/usr/bin/dbus-run-session") &&
           testservers::IsExecutable("/usr/bin/gnome-keyring-daemon");
}

TEST(PublishDlgSecrets, deleted_locations_lose_their_passwords_in_a_keyring_session)
{
    if (!InnerMode().empty())
        GTEST_SKIP() << "outer test";
    if (!HaveKeyringTools())
        GTEST_SKIP() << "dbus-run-session and gnome-keyring-daemon are needed";
    const std::string script = std::string(CORVELA_TEST_DATA_DIR) + "/netkit/keyring-session.sh";
    ScratchFolder marks;
    EXPECT_EQ(testservers::Run({"/bin/sh", script, SelfPath(), "--gtest_filter=PublishDlgInner*.keyring"},
                               {std::string(kInnerVariable) + "=keyring",
                                std::string(kMarkVariable) + "=" + marks.Path().utf8_string()},
                               120),
              0);
    EXPECT_TRUE(wxFileExists(marks.File("keyring")));
}

TEST(PublishDlgSecrets, without_a_secret_service_the_password_is_not_saved_and_the_user_is_told)
{
    if (!InnerMode().empty())
        GTEST_SKIP() << "outer test";
    ScratchFolder home;
    ScratchFolder marks;
    EXPECT_EQ(testservers::Run({SelfPath(), "--gtest_filter=PublishDlgInner*.noservice"},
                               {std::string(kInnerVariable) + "=noservice",
                                "DBUS_SESSION_BUS_ADDRESS=unix:path=" + home.File("no-bus").utf8_string(),
                                std::string(kMarkVariable) + "=" + marks.Path().utf8_string()},
                               60),
              0);
    EXPECT_TRUE(wxFileExists(marks.File("noservice")));
}

using PublishDlgInner = PublishDlgTest;

TEST_F(PublishDlgInner, keyring)
{
    if (InnerMode() != "keyring")
        GTEST_SKIP() << "runs inside keyring-session.sh";
    Store({Server("A", "pa"), Server("B", "pb"), Server("C", "pc")});
    wxString secret;
    ASSERT_TRUE(SecretStore::Lookup("PublishLocation2", secret).IsOk());
    Open();
    Select(2);
    Press(CPublishDlg::ID_DELETE);
    EXPECT_EQ(SecretStore::Lookup("PublishLocation2", secret).status, SecretStatus::NotFound);
    Select(0);
    Press(CPublishDlg::ID_DELETE);
    // B moved to the first place, with its password.
    ASSERT_TRUE(SecretStore::Lookup("PublishLocation0", secret).IsOk());
    EXPECT_EQ(secret, wxS("pb"));
    EXPECT_EQ(SecretStore::Lookup("PublishLocation1", secret).status, SecretStatus::NotFound);
    EXPECT_TRUE(notices.empty());
    MarkPassed("keyring");
}

TEST_F(PublishDlgInner, noservice)
{
    if (InnerMode() != "noservice")
        GTEST_SKIP() << "runs with an unreachable session bus";
    Store({Server("Local")});
    Open();
    answer = [](wxDialog& shown)
    {
        auto& location = dynamic_cast<CPublishLocationDlg&>(shown);
        location.m_Name = "Server";
        location.m_Password = "Never-In-File-77";
        return static_cast<int>(wxID_OK);
    };
    Press(CPublishDlg::ID_ADD);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].Contains("not be saved")) << notices[0];
    EXPECT_FALSE(notices[0].Contains("Never-In-File-77"));
    // The row still has it for a publish now; the settings file never does.
    EXPECT_EQ(dialog->GetRowLocation(1)->Password, wxS("Never-In-File-77"));
    const wxString file =
        wxFileConfig::GetLocalFile(wxS("Corvela 13"), wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_SUBDIR).GetFullPath();
    wxString text;
    wxFFile(file).ReadAll(&text);
    EXPECT_TRUE(text.Contains("Name=Server"));
    EXPECT_FALSE(text.Contains("Never-In-File-77"));
    MarkPassed("noservice");
}
} // namespace
