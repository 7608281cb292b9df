// Auto-backup and auto-save, driven tick by tick as the frame's one-minute
// timers would drive them.
#include "app/AutoBackup.h"
#include "app/AppSettings.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

namespace
{

class AutoBackup : public testing::Test
{
protected:
    void SetUp() override
    {
        CDocumentServices& services = CDocumentServices::Get();
        m_savedMaxBackups = services.MaxBackups;
        services.MaxBackups = 0;
        m_settings.BackupFolder = m_folder.File("backups");
        m_document.SetFilename(m_folder.File("sites/site.cvl"));
        m_document.SetTitle("site.cvl");
        m_document.SetDocumentSaved(true); // as after opening it
        m_folder.MakeFolder("sites");
    }
    void TearDown() override
    {
        CDocumentServices::Get().MaxBackups = m_savedMaxBackups;
        CDocumentServices::Get().RestartTimers = nullptr;
    }

    // Ticks the timer n times.
    static void Tick(CAutoBackup& backup, const wxTimer* timer, int n)
    {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(backup.OnTimer(timer));
    }
    wxString BackupPath() const { return CAutoBackup::GetAutoBackupPath(m_settings.BackupFolder, m_document); }

    ScratchFolder m_folder;
    CAppSettings m_settings;
    CTessaraDoc m_document;
    wxEvtHandler m_frame;
    int m_savedMaxBackups = 0;
};

} // namespace

TEST_F(AutoBackup, each_timer_counts_its_own_ticks)
{
    m_settings.AutoBackup = 1;
    m_settings.AutoSave = 1;
    CAutoBackup backup(&m_frame, m_settings, [this] { return &m_document; });
    backup.StartAutoBackupTimer();
    backup.StartAutoSaveTimer();
    ASSERT_NE(backup.GetAutoBackupTimer(), nullptr);
    ASSERT_NE(backup.GetAutoSaveTimer(), nullptr);
    EXPECT_TRUE(backup.GetAutoBackupTimer()->IsRunning());
    EXPECT_EQ(backup.GetAutoBackupTimer()->GetInterval(), 60000);

    Tick(backup, backup.GetAutoSaveTimer(), 3);
    Tick(backup, backup.GetAutoBackupTimer(), 4);
    EXPECT_FALSE(wxFileExists(BackupPath()));
    EXPECT_EQ(backup.GetBackupCount(), 4);
    EXPECT_EQ(backup.GetSaveCount(), 3);

    // The events reach the handler through the frame, as the timer sends them.
    wxTimerEvent event(*const_cast<wxTimer*>(backup.GetAutoBackupTimer()));
    m_frame.ProcessEvent(event);
    EXPECT_TRUE(wxFileExists(BackupPath()));
    EXPECT_EQ(backup.GetBackupCount(), 0);
    // The site itself was not saved and stays as it was.
    EXPECT_FALSE(wxFileExists(m_document.GetFilename()));
    EXPECT_FALSE(m_document.IsModified());

    // Another timer of the frame is not taken.
    wxTimer other(&m_frame);
    EXPECT_FALSE(backup.OnTimer(&other));
}

TEST_F(AutoBackup, intervals_of_the_settings)
{
    const struct
    {
        int setting;
        int ticks;
    } cases[] = {{0, 0}, {1, 5}, {2, 15}, {3, 30}, {7, 30}, {-1, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(CAutoBackup::GetInterval(c.setting), c.ticks) << c.setting;
}

TEST_F(AutoBackup, auto_save_keeps_the_interval_its_label_gives)
{
    // "Every 5 minutes" saves after five ticks, not after one.
    m_settings.AutoSave = 1;
    CAutoBackup backup(&m_frame, m_settings, [this] { return &m_document; });
    backup.StartAutoSaveTimer();
    m_document.Modify(true);
    Tick(backup, backup.GetAutoSaveTimer(), 4);
    EXPECT_FALSE(wxFileExists(m_document.GetFilename()));
    Tick(backup, backup.GetAutoSaveTimer(), 1);
    EXPECT_TRUE(wxFileExists(m_document.GetFilename()));
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(AutoBackup, one_auto_save_timer_after_many_saves)
{
    m_settings.AutoSave = 2;
    CAutoBackup backup(&m_frame, m_settings, [this] { return &m_document; });
    int restarts = 0;
    CDocumentServices::Get().RestartTimers = [&](CTessaraDoc*)
    {
        ++restarts;
        backup.StartAutoBackupTimer();
        backup.StartAutoSaveTimer();
    };
    backup.StartAutoSaveTimer();
    for (int save = 0; save < 20; ++save)
    {
        m_document.Modify(true);
        Tick(backup, backup.GetAutoSaveTimer(), 15);
        ASSERT_NE(backup.GetAutoSaveTimer(), nullptr);
        EXPECT_TRUE(backup.GetAutoSaveTimer()->IsRunning());
        EXPECT_EQ(backup.GetSaveCount(), 0);
    }
    EXPECT_EQ(restarts, 20);

    // Not modified: nothing is written, and the timer still runs.
    wxRemoveFile(m_document.GetFilename());
    Tick(backup, backup.GetAutoSaveTimer(), 15);
    EXPECT_FALSE(wxFileExists(m_document.GetFilename()));
    ASSERT_NE(backup.GetAutoSaveTimer(), nullptr);
    EXPECT_TRUE(backup.GetAutoSaveTimer()->IsRunning());
}

TEST_F(AutoBackup, auto_save_saves_sites_in_folders_named_unnamed)
{
    m_settings.AutoSave = 2;
    m_folder.MakeFolder("unnamed sites");
    m_document.SetFilename(m_folder.File("unnamed sites/site.cvl"));
    m_document.Modify(true);
    CAutoBackup backup(&m_frame, m_settings, [this] { return &m_document; });
    backup.StartAutoSaveTimer();
    Tick(backup, backup.GetAutoSaveTimer(), 15);
    EXPECT_TRUE(wxFileExists(m_folder.File("unnamed sites/site.cvl")));
}

TEST_F(AutoBackup, sites_never_saved_are_backed_up_but_not_saved)
{
    m_settings.AutoBackup = 1;
    m_settings.AutoSave = 1;
    CTessaraDoc unsaved;
    unsaved.SetTitle("unnamed");
    unsaved.Modify(true);
    CAutoBackup backup(&m_frame, m_settings, [&] { return &unsaved; });
    backup.StartAutoBackupTimer();
    backup.StartAutoSaveTimer();
    Tick(backup, backup.GetAutoSaveTimer(), 5); // would open Save As if it tried
    Tick(backup, backup.GetAutoBackupTimer(), 5);
    const wxString path = CAutoBackup::GetAutoBackupPath(m_settings.BackupFolder, unsaved);
    EXPECT_TRUE(wxFileExists(path));
    EXPECT_TRUE(unsaved.IsModified());
    EXPECT_TRUE(unsaved.GetFilename().empty());
}

TEST_F(AutoBackup, auto_backups_of_same_titled_and_unsaved_sites_never_collide)
{
    const wxString folder = m_folder.File("backups");
    CTessaraDoc other;
    other.SetFilename(m_folder.File("elsewhere/site.cvl"));
    other.SetTitle("site.cvl");
    CTessaraDoc unsaved;
    unsaved.SetTitle("site.cvl");
    CTessaraDoc upper;
    upper.SetFilename(m_folder.File("sites/Site.CVL"));
    upper.SetTitle("Site.CVL");

    const wxString first = CAutoBackup::GetAutoBackupPath(folder, m_document);
    EXPECT_NE(first, CAutoBackup::GetAutoBackupPath(folder, other));
    EXPECT_NE(first, CAutoBackup::GetAutoBackupPath(folder, unsaved));
    EXPECT_EQ(first, CAutoBackup::GetAutoBackupPath(folder, m_document)); // stable for one site
    EXPECT_TRUE(first.StartsWith(folder + "/site-"));
    EXPECT_TRUE(first.EndsWith("_autobackup.cvl"));
    EXPECT_TRUE(CAutoBackup::GetAutoBackupPath(folder, upper).StartsWith(folder + "/Site-"));
}

TEST_F(AutoBackup, auto_backup_never_overwrites_the_project_file)
{
    // The backup folder is the site's own folder, and the file name has no
    // ".cvl" in that letter case to replace.
    m_settings.AutoBackup = 1;
    m_settings.BackupFolder = m_folder.File("sites");
    m_document.SetFilename(m_folder.File("sites/Site.CVL"));
    m_document.SetTitle("Site.CVL");
    m_folder.Write("sites/Site.CVL", "the project");
    CAutoBackup backup(&m_frame, m_settings, [this] { return &m_document; });
    backup.StartAutoBackupTimer();
    Tick(backup, backup.GetAutoBackupTimer(), 5);
    EXPECT_EQ(filebytes::ReadAll(m_folder.File("sites/Site.CVL")), "the project");
    EXPECT_TRUE(wxFileExists(BackupPath()));
}

TEST_F(AutoBackup, settings_at_never_stop_the_timers_and_missing_sites_use_up_the_tick)
{
    m_settings.AutoBackup = 1;
    m_settings.AutoSave = 1;
    CAutoBackup backup(&m_frame, m_settings, [] { return nullptr; });
    backup.StartAutoBackupTimer();
    backup.StartAutoSaveTimer();
    Tick(backup, backup.GetAutoBackupTimer(), 5);
    EXPECT_EQ(backup.GetBackupCount(), 0);
    EXPECT_FALSE(wxDirExists(m_settings.BackupFolder));

    m_settings.AutoBackup = 0;
    m_settings.AutoSave = 0;
    backup.StartAutoBackupTimer();
    backup.StartAutoSaveTimer();
    EXPECT_EQ(backup.GetAutoBackupTimer(), nullptr);
    EXPECT_EQ(backup.GetAutoSaveTimer(), nullptr);
}
