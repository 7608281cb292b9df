// Publish locations in the settings file and their passwords in the secret
// store. The tests that touch the secret store run this program again inside
// a private D-Bus session with a fresh gnome-keyring
// (tests/data/netkit/keyring-session.sh), or with an unreachable session bus;
// run on their own they skip.
#include "output/PublishLocation.h"
#include "platform/SecretStore.h"
#include "tests/support/InnerRun.h"
#include "tests/platform/TestServers.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
const char* const kInnerVariable = "CORVELA_PUBLISH_LOCATION_INNER";
const char* const kMarkVariable = "CORVELA_PUBLISH_LOCATION_MARK";

std::string InnerMode()
{
    return innerrun::Mode(kInnerVariable);
}

// Every inner test that passed leaves its name in the mark folder.
void MarkPassed(const char* name)
{
    innerrun::MarkPassed(kMarkVariable, name);
}

using innerrun::SelfPath;

std::unique_ptr<wxFileConfig> OpenStore(const wxString& file)
{
    return std::make_unique<wxFileConfig>(wxS("Corvela 13"), wxS("Tenvik"), file, wxEmptyString,
                                          wxCONFIG_USE_LOCAL_FILE);
}

wxString FileText(const wxString& path)
{
    wxString text;
    wxFFile(path).ReadAll(&text);
    return text;
}

CPublishLocation Server(const wxString& name, const wxString& password)
{
    CPublishLocation location;
    location.Type = 4;
    location.Name = name;
    location.Host = wxS("example.org");
    location.UserName = wxS("web");
    location.Password = password;
    location.Folder = wxS("/var/www");
    location.Port = 2222;
    location.Passive = false;
    location.ClearControlChannel = true;
    location.LogLevel = 2;
    location.ForceUTF8 = true;
    location.URL = wxS("https://example.org/");
    location.TrustedCertFingerprint = wxS("AB:CD:EF");
    return location;
}

void ExpectSameLocation(const CPublishLocation& a, const CPublishLocation& b)
{
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Host, b.Host);
    EXPECT_EQ(a.UserName, b.UserName);
    EXPECT_EQ(a.Password, b.Password);
    EXPECT_EQ(a.Folder, b.Folder);
    EXPECT_EQ(a.Port, b.Port);
    EXPECT_EQ(a.Passive, b.Passive);
    EXPECT_EQ(a.ClearControlChannel, b.ClearControlChannel);
    EXPECT_EQ(a.LogLevel, b.LogLevel);
    EXPECT_EQ(a.ForceUTF8, b.ForceUTF8);
    EXPECT_EQ(a.URL, b.URL);
    EXPECT_EQ(a.TrustedCertFingerprint, b.TrustedCertFingerprint);
}

// The keyring session is shared by the inner tests: each starts without
// entries.
void ClearSecrets()
{
    for (int i = 0; i < 4; ++i)
        SecretStore::Delete(wxString::Format(wxS("PublishLocation%d"), i));
}

bool HaveKeyringTools()
{
    return testservers::IsExecutable("/usr/bin/dbus-run-session") &&
           testservers::IsExecutable("/usr/bin/gnome-keyring-daemon");
}
} // namespace

TEST(PublishLocation, copy_and_self_assignment_keep_every_field)
{
    const CPublishLocation original = Server(wxS("Site"), wxS("pw"));
    CPublishLocation copy(original);
    ExpectSameLocation(copy, original);
    CPublishLocation assigned;
    assigned = original;
    CPublishLocation& same = assigned;
    assigned = same;
    ExpectSameLocation(assigned, original);
    EXPECT_EQ(CPublishLocation().URL, wxS("http://"));
    EXPECT_EQ(CPublishLocation().Port, 21);
    wxObject* created = wxCreateDynamicObject(wxS("CPublishLocation"));
    EXPECT_NE(wxDynamicCast(created, CPublishLocation), nullptr);
    delete created;
}

TEST(PublishLocation, trusted_certificate_is_remembered_with_its_own_location_only)
{
    ScratchFolder folder;
    const wxString file = folder.Write("settings.ini", "[PublishLocations]\nCount=2\n"
                                                       "[PublishLocation0]\nType=3\nName=Shop\nHost=ftp.example.org\n"
                                                       "UserName=web\nPort=21\n"
                                                       "[PublishLocation1]\nType=3\nName=Blog\nHost=ftp.example.org\n"
                                                       "UserName=web\nPort=21\n");
    CPublishLocation blog;
    blog.Type = 3;
    blog.Name = wxS("Blog");
    blog.Host = wxS("ftp.example.org");
    blog.UserName = wxS("web");
    {
        auto store = OpenStore(file);
        EXPECT_TRUE(RememberTrustedCertificate(*store, blog, wxS("12:34:56")));
        CPublishLocation unknown = blog;
        unknown.Host = wxS("other.example.org");
        EXPECT_FALSE(RememberTrustedCertificate(*store, unknown, wxS("99:99")));
    }
    const wxString text = FileText(file);
    EXPECT_EQ(text.Find(wxS("99:99")), wxNOT_FOUND);
    auto store = OpenStore(file);
    store->SetPath(wxS("/PublishLocation0"));
    CPublishLocation shop;
    shop.Load(*store);
    EXPECT_TRUE(shop.TrustedCertFingerprint.empty());
    store->SetPath(wxS("/PublishLocation1"));
    CPublishLocation loaded;
    loaded.Load(*store);
    EXPECT_EQ(loaded.TrustedCertFingerprint, wxS("12:34:56"));
}

TEST(PublishLocation, stored_and_read_back_in_a_keyring_session)
{
    if (!InnerMode().empty())
        GTEST_SKIP() << "outer test";
    if (!HaveKeyringTools())
        GTEST_SKIP() << "dbus-run-session and gnome-keyring-daemon are needed";
    const std::string script = std::string(CORVELA_TEST_DATA_DIR) + "/netkit/keyring-session.sh";
    ScratchFolder marks;
    EXPECT_EQ(testservers::Run({"/bin/sh", script, SelfPath(), "--gtest_filter=PublishLocationKeyring.*"},
                               {std::string(kInnerVariable) + "=keyring",
                                std::string(kMarkVariable) + "=" + marks.Path().utf8_string()},
                               120),
              0);
    for (const char* name : {"list", "legacy", "shrink", "missing"})
        EXPECT_TRUE(wxFileExists(marks.File(name))) << name << " did not pass inside the session";
}

TEST(PublishLocation, without_a_secret_service_no_password_reaches_the_settings_file)
{
    if (!InnerMode().empty())
        GTEST_SKIP() << "outer test";
    ScratchFolder home;
    ScratchFolder marks;
    EXPECT_EQ(testservers::Run({SelfPath(), "--gtest_filter=PublishLocationNoService.*"},
                               {std::string(kInnerVariable) + "=noservice",
                                "DBUS_SESSION_BUS_ADDRESS=unix:path=" + home.File("no-bus").utf8_string(),
                                "HOME=" + home.Path().utf8_string(),
                                std::string(kMarkVariable) + "=" + marks.Path().utf8_string()},
                               60),
              0);
    EXPECT_TRUE(wxFileExists(marks.File("noservice")));
}

TEST(PublishLocationKeyring, list)
{
    if (InnerMode() != "keyring")
        GTEST_SKIP() << "runs inside keyring-session.sh";
    ClearSecrets();
    ScratchFolder folder;
    const wxString file = folder.File("settings.ini");
    CPublishLocationList list;
    {
        auto store = OpenStore(file);
        EXPECT_FALSE(LoadPublishLocations(*store, list));
        EXPECT_TRUE(list.empty());
    }
    CPublishLocation local;
    local.Name = wxS("My Computer");
    local.Folder = wxS("/home/me/site");
    local.URL.clear();
    list = {local, Server(wxS("Server"), wxS("s3cret p\xC3\xA4ss"))};
    {
        auto store = OpenStore(file);
        wxString error;
        EXPECT_TRUE(SavePublishLocations(*store, list, &error)) << error;
    }
    EXPECT_EQ(FileText(file).Find(wxS("s3cret")), wxNOT_FOUND);
    EXPECT_EQ(FileText(file).Find(wxS("Password")), wxNOT_FOUND);
    wxString secret;
    ASSERT_TRUE(SecretStore::Lookup(wxS("PublishLocation1"), secret).IsOk());
    EXPECT_EQ(secret, list[1].Password);
    // An empty password has no entry.
    EXPECT_EQ(SecretStore::Lookup(wxS("PublishLocation0"), secret).status, SecretStatus::NotFound);

    CPublishLocationList loaded;
    auto store = OpenStore(file);
    EXPECT_TRUE(LoadPublishLocations(*store, loaded));
    ASSERT_EQ(loaded.size(), 2u);
    ExpectSameLocation(loaded[0], list[0]);
    ExpectSameLocation(loaded[1], list[1]);
    EXPECT_TRUE(loaded[0].URL.empty());
    MarkPassed("list");
}

TEST(PublishLocationKeyring, legacy)
{
    if (InnerMode() != "keyring")
        GTEST_SKIP() << "runs inside keyring-session.sh";
    ClearSecrets();
    ScratchFolder folder;
    const wxString file = folder.Write("settings.ini", "[PublishLocations]\nCount=1\n[PublishLocation0]\nType=1\n"
                                                       "Name=Old\nHost=ftp.example.org\nPassword=oldpass\n");
    CPublishLocationList list;
    {
        auto store = OpenStore(file);
        EXPECT_TRUE(LoadPublishLocations(*store, list));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].Password, wxS("oldpass"));
        EXPECT_TRUE(SavePublishLocations(*store, list));
    }
    EXPECT_EQ(FileText(file).Find(wxS("oldpass")), wxNOT_FOUND);
    wxString secret;
    ASSERT_TRUE(SecretStore::Lookup(wxS("PublishLocation0"), secret).IsOk());
    EXPECT_EQ(secret, wxS("oldpass"));
    MarkPassed("legacy");
}

TEST(PublishLocationKeyring, shrink)
{
    if (InnerMode() != "keyring")
        GTEST_SKIP() << "runs inside keyring-session.sh";
    ClearSecrets();
    ScratchFolder folder;
    const wxString file = folder.File("settings.ini");
    CPublishLocationList list = {Server(wxS("A"), wxS("pa")), Server(wxS("B"), wxS("pb")), Server(wxS("C"), wxS("pc"))};
    {
        auto store = OpenStore(file);
        ASSERT_TRUE(SavePublishLocations(*store, list));
    }
    list.pop_back();
    {
        auto store = OpenStore(file);
        ASSERT_TRUE(SavePublishLocations(*store, list));
    }
    // The group stays in the file, unread; the deleted location's password
    // is gone from the secret store.
    EXPECT_NE(FileText(file).Find(wxS("[PublishLocation2]")), wxNOT_FOUND);
    wxString secret;
    EXPECT_EQ(SecretStore::Lookup(wxS("PublishLocation2"), secret).status, SecretStatus::NotFound);
    EXPECT_TRUE(SecretStore::Lookup(wxS("PublishLocation1"), secret).IsOk());
    CPublishLocationList loaded;
    auto store = OpenStore(file);
    LoadPublishLocations(*store, loaded);
    EXPECT_EQ(loaded.size(), 2u);
    MarkPassed("shrink");
}

TEST(PublishLocationKeyring, missing)
{
    if (InnerMode() != "keyring")
        GTEST_SKIP() << "runs inside keyring-session.sh";
    ClearSecrets();
    ScratchFolder folder;
    const wxString file = folder.Write("settings.ini", "[PublishLocations]\nCount=2\n[PublishLocation0]\nName=Only\n");
    CPublishLocationList list;
    auto store = OpenStore(file);
    EXPECT_TRUE(LoadPublishLocations(*store, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, wxS("Only"));
    const CPublishLocation& second = list[1];
    EXPECT_EQ(second.Type, 0);
    EXPECT_EQ(second.Port, 21);
    EXPECT_TRUE(second.Passive);
    EXPECT_EQ(second.LogLevel, 1);
    EXPECT_TRUE(second.URL.empty());
    EXPECT_TRUE(second.Password.empty());
    MarkPassed("missing");
}

TEST(PublishLocationNoService, noservice)
{
    if (InnerMode() != "noservice")
        GTEST_SKIP() << "runs with an unreachable session bus";
    ScratchFolder folder;
    const wxString file = folder.Write("settings.ini", "[PublishLocation0]\nPassword=legacy\n");
    {
        auto store = OpenStore(file);
        store->SetPath(wxS("/PublishLocation0"));
        CPublishLocation location;
        location.Load(*store);
        EXPECT_EQ(location.Password, wxS("legacy"));
        location.Password = wxS("brand-new");
        wxString error;
        EXPECT_FALSE(location.Save(*store, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.Find(wxS("brand-new")), wxNOT_FOUND);
    }
    const wxString text = FileText(file);
    EXPECT_EQ(text.Find(wxS("brand-new")), wxNOT_FOUND);
    // The older key is kept until the secret store holds the value.
    EXPECT_NE(text.Find(wxS("legacy")), wxNOT_FOUND);

    // A location without password needs no secret service.
    CPublishLocation local;
    local.Folder = wxS("/srv/site");
    auto store = OpenStore(folder.File("other.ini"));
    wxString error;
    EXPECT_TRUE(SavePublishLocations(*store, {local}, &error)) << error;
    MarkPassed("noservice");
}
