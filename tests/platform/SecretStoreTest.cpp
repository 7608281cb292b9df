// The secret store against a real Secret Service: the outer tests run this
// test program again inside a private D-Bus session with a fresh unlocked
// gnome-keyring (tests/data/netkit/keyring-session.sh), where the inner
// tests do the work; the inner tests skip when run on their own.
#include "platform/SecretStore.h"
#include "tests/support/InnerRun.h"
#include "tests/platform/TestServers.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{

const char* const kInnerVariable = "CORVELA_SECRET_STORE_INNER";
const char* const kMarkVariable = "CORVELA_SECRET_STORE_MARK"; // made by an inner test that passed

void MarkPassed()
{
    innerrun::MarkPassed(kMarkVariable);
}

using innerrun::SelfPath;

std::string InnerMode()
{
    return innerrun::Mode(kInnerVariable);
}

bool HaveKeyringTools()
{
    return testservers::IsExecutable("/usr/bin/dbus-run-session") &&
           testservers::IsExecutable("/usr/bin/gnome-keyring-daemon");
}

} // namespace

TEST(SecretStore, stores_looks_up_and_deletes_in_a_keyring_session)
{
    if (!InnerMode().empty())
        GTEST_SKIP() << "outer test";
    if (!HaveKeyringTools())
        GTEST_SKIP() << "dbus-run-session and gnome-keyring-daemon (packages dbus, gnome-keyring) are needed";
    const std::string script = std::string(CORVELA_TEST_DATA_DIR) + "/netkit/keyring-session.sh";
    ScratchFolder marks;
    const std::string mark = marks.File("done").utf8_string();
    EXPECT_EQ(testservers::Run({"/bin/sh", script, SelfPath(), "--gtest_filter=SecretStoreInner.KeyringSession"},
                               {std::string(kInnerVariable) + "=keyring", std::string(kMarkVariable) + "=" + mark},
                               120),
              0);
    EXPECT_TRUE(wxFileName::FileExists(mark)) << "the inner test did not run to its end";
}

TEST(SecretStore, without_a_secret_service_storing_fails_and_writes_nothing)
{
    if (!InnerMode().empty())
        GTEST_SKIP() << "outer test";
    ScratchFolder home;
    ScratchFolder marks;
    const std::string mark = marks.File("done").utf8_string();
    // A session bus address where nothing listens, and a home of our own to
    // see that nothing lands in a file instead.
    EXPECT_EQ(
        testservers::Run({SelfPath(), "--gtest_filter=SecretStoreInner.NoService"},
                         {std::string(kInnerVariable) + "=noservice",
                          "DBUS_SESSION_BUS_ADDRESS=unix:path=" + home.File("no-bus").utf8_string(),
                          "HOME=" + home.Path().utf8_string(), "XDG_DATA_HOME=" + home.File("data").utf8_string(),
                          "XDG_CONFIG_HOME=" + home.File("config").utf8_string(),
                          "XDG_RUNTIME_DIR=" + home.File("run").utf8_string(), std::string(kMarkVariable) + "=" + mark},
                         60),
        0);
    EXPECT_TRUE(wxFileName::FileExists(mark)) << "the inner test did not run to its end";
    wxArrayString files;
    wxDir::GetAllFiles(home.Path(), &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    EXPECT_TRUE(files.empty()) << files[0];
}

TEST(SecretStoreInner, KeyringSession)
{
    if (InnerMode() != "keyring")
        GTEST_SKIP() << "runs inside keyring-session.sh";
    const wxString key = "PublishLocation0";
    const wxString secret = wxString::FromUTF8("pässwörd \xE2\x9C\x93 with spaces");
    wxString found;
    EXPECT_EQ(SecretStore::Lookup(key, found).status, SecretStatus::NotFound);
    EXPECT_TRUE(found.empty());

    const SecretResult stored = SecretStore::Store(key, secret);
    ASSERT_TRUE(stored.IsOk()) << stored.message;
    ASSERT_TRUE(SecretStore::Lookup(key, found).IsOk());
    EXPECT_EQ(found, secret);

    // One item per key path: storing again replaces, other keys stay apart.
    ASSERT_TRUE(SecretStore::Store(key, "second").IsOk());
    ASSERT_TRUE(SecretStore::Store("PublishLocation1", "other").IsOk());
    ASSERT_TRUE(SecretStore::Lookup(key, found).IsOk());
    EXPECT_EQ(found, "second");
    ASSERT_TRUE(SecretStore::Lookup("PublishLocation1", found).IsOk());
    EXPECT_EQ(found, "other");
    // The item is the program's: other programs see it under its schema.
    EXPECT_EQ(
        testservers::Capture({"/usr/bin/secret-tool", "lookup", "xdg:schema", "Corvela 13", "key", "PublishLocation1"}),
        testservers::IsExecutable("/usr/bin/secret-tool") ? "other" : "");

    EXPECT_TRUE(SecretStore::Delete(key).IsOk());
    EXPECT_EQ(SecretStore::Lookup(key, found).status, SecretStatus::NotFound);
    EXPECT_EQ(SecretStore::Delete(key).status, SecretStatus::NotFound);
    ASSERT_TRUE(SecretStore::Lookup("PublishLocation1", found).IsOk());
    MarkPassed();
}

TEST(SecretStoreInner, NoService)
{
    if (InnerMode() != "noservice")
        GTEST_SKIP() << "runs with an unreachable session bus";
    const SecretResult stored = SecretStore::Store("PublishLocation0", "secret");
    EXPECT_EQ(stored.status, SecretStatus::NoService);
    EXPECT_FALSE(stored.message.empty());
    EXPECT_EQ(stored.message.Find("secret\n"), wxNOT_FOUND);
    wxString found = "left over";
    EXPECT_FALSE(SecretStore::Lookup("PublishLocation0", found).IsOk());
    EXPECT_TRUE(found.empty());
    MarkPassed();
}
