// Program settings from the settings store, and secret settings moving out
// of the file into a real credential store (a private gnome-keyring session).
#include "app/AppSettings.h"
#include "core/SettingsStore.h"
#include "tests/support/InnerRun.h"
#include "tests/platform/TestServers.h"
#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/memconf.h>
#include <wx/filename.h>

#include <cstdlib>
#include <unistd.h>

namespace
{

const char* const InnerVariable = "CORVELA_SETTINGS_INNER";
const char* const MarkVariable = "CORVELA_SETTINGS_MARK";

using innerrun::SelfPath;

bool IsInner()
{
    return std::getenv(InnerVariable) != nullptr;
}

wxString SettingsFileText()
{
    wxString text;
    wxFFile(wxFileConfig::GetLocalFile("Corvela 13", wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_SUBDIR).GetFullPath())
        .ReadAll(&text);
    return text;
}

} // namespace

TEST(AppSettings, first_start_gives_every_default)
{
    if (IsInner())
        GTEST_SKIP();
    ScopedHome home;
    CAppSettings settings;
    // No keyring here: the secret reads come back empty without a wait.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home.Folder().File("no-bus").utf8_string()).c_str(), 1);
    LoadSettings(settings, "/home/user/.local/share/corvela", true);
    EXPECT_TRUE(settings.CopyTemplates);
    EXPECT_FALSE(settings.ShowGrid);
    EXPECT_TRUE(settings.WebSafeFonts);
    EXPECT_TRUE(settings.SimplifiedIcons); // dark appearance at start
    EXPECT_EQ(settings.HorzSpace, 10);
    EXPECT_EQ(settings.ZoomLevel, 100);
    EXPECT_EQ(settings.TimeoutAI, 360);
    EXPECT_EQ(settings.ImagesPrefix, "img");
    EXPECT_EQ(settings.Language, "English");
    EXPECT_EQ(settings.OllamaAddress, "http://127.0.0.1:11434");
    EXPECT_EQ(settings.BackupFolder, "/home/user/.local/share/corvela/backups/");
    EXPECT_EQ(settings.GridColor, wxColour(0, 0, 0));
    EXPECT_EQ(settings.GuideColor, wxColour(192, 192, 192));
    EXPECT_EQ(settings.ProtectedContent, wxColour(50, 205, 50));
    EXPECT_TRUE(settings.EnableLogging);
    EXPECT_EQ(settings.PublishTimeout, 30);
    EXPECT_TRUE(settings.OpenAIApiKey.empty());
    // Reading wrote nothing.
    EXPECT_FALSE(wxFileConfig::GetLocalFile("Corvela 13", wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_SUBDIR).FileExists());
}

TEST(AppSettings, stored_values_with_their_rules)
{
    if (IsInner())
        GTEST_SKIP();
    struct Case
    {
        long stored;
        int expected;
    };
    const Case spacings[] = {{0, 4}, {3, 4}, {-5, 4}, {4, 4}, {5, 5}};
    for (const Case& c : spacings)
    {
        wxMemoryConfig store;
        store.Write("/HorzSpace", c.stored);
        store.Write("/VertSpace", c.stored);
        CAppSettings settings;
        settings.Load(store, "/data", false);
        EXPECT_EQ(settings.HorzSpace, c.expected) << c.stored;
        EXPECT_EQ(settings.VertSpace, c.expected) << c.stored;
    }

    wxMemoryConfig store;
    store.Write("/GridColor", 12632256L);
    store.Write("/GuideColor", 0x7F0A0B0CL);
    store.Write("/SimplifiedIcons", 0L);
    store.Write("/Publish/ConnectionTimeout", 12L);
    store.Write("/Publish/EnableLogging", 0L);
    store.Write("/BackupFolder", "/elsewhere");
    CAppSettings settings;
    settings.Load(store, "/data", true);
    EXPECT_EQ(settings.GridColor, wxColour(192, 192, 192));
    EXPECT_EQ(settings.GuideColor, wxColour(0x0C, 0x0B, 0x0A));
    EXPECT_FALSE(settings.SimplifiedIcons);
    EXPECT_EQ(settings.PublishTimeout, 12);
    EXPECT_FALSE(settings.EnableLogging);
    EXPECT_EQ(settings.BackupFolder, "/elsewhere");
}

TEST(AppSettings, plain_api_key_moves_into_the_credential_store)
{
    if (IsInner())
        GTEST_SKIP();
    if (!testservers::IsExecutable("/usr/bin/dbus-run-session") ||
        !testservers::IsExecutable("/usr/bin/gnome-keyring-daemon"))
        GTEST_SKIP() << "dbus-run-session and gnome-keyring-daemon are needed";
    ScopedHome home;
    const std::string mark = home.Folder().File("done").utf8_string();
    const std::string script = std::string(CORVELA_TEST_DATA_DIR) + "/netkit/keyring-session.sh";
    EXPECT_EQ(testservers::Run({"/bin/sh", script, SelfPath(), "--gtest_filter=AppSettingsInner.*"},
                               {std::string(InnerVariable) + "=1", std::string(MarkVariable) + "=" + mark}, 120),
              0);
    EXPECT_TRUE(wxFileName::FileExists(mark)) << "the inner test did not run to its end";
}

TEST(AppSettingsInner, SecretMigration)
{
    if (!IsInner())
        GTEST_SKIP() << "runs inside keyring-session.sh";
    {
        const std::unique_ptr<wxFileConfig> store = OpenSettingsStore();
        store->Write("/OpenAIApiKey", "sk-old-plain");
        store->Write("/ZoomLevel", 150L);
    }
    CAppSettings settings;
    LoadSettings(settings, "/data", false);
    EXPECT_EQ(settings.OpenAIApiKey, "sk-old-plain");
    EXPECT_EQ(settings.ZoomLevel, 150);
    EXPECT_EQ(SettingsFileText().Find("sk-old-plain"), wxNOT_FOUND);
    EXPECT_NE(SettingsFileText().Find("ZoomLevel"), wxNOT_FOUND);
    wxString stored;
    ASSERT_TRUE(SecretStore::Lookup("OpenAIApiKey", stored).IsOk());
    EXPECT_EQ(stored, "sk-old-plain");

    // Later reads come from the credential store; writing never touches the
    // file, and an empty value removes the item.
    EXPECT_EQ(ReadSecretSetting("/OpenAIApiKey"), "sk-old-plain");
    ASSERT_TRUE(WriteSecretSetting("/GeminiAIApiKey", "gm-new").IsOk());
    EXPECT_EQ(ReadSecretSetting("/GeminiAIApiKey"), "gm-new");
    EXPECT_EQ(SettingsFileText().Find("gm-new"), wxNOT_FOUND);
    ASSERT_TRUE(WriteSecretSetting("/GeminiAIApiKey", "").IsOk());
    EXPECT_EQ(SecretStore::Lookup("GeminiAIApiKey", stored).status, SecretStatus::NotFound);

    if (const char* path = std::getenv(MarkVariable); path && !testing::Test::HasFailure())
        wxFFile(wxString::FromUTF8(path), "w").Write("ok");
}
