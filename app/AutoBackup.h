// The auto-backup and auto-save timers of the main frame. Both are repeating
// one-minute timers whose events go to the frame; each counts only its own
// ticks. The frame owns one CAutoBackup and starts the timers through it when
// a site was opened or saved or the preferences changed; the CAutoBackup
// binds the owner's timer events and takes those of its own two timers.
#pragma once

#include <wx/string.h>
#include <wx/timer.h>

#include <functional>
#include <memory>

class CAppSettings;
class CTessaraDoc;

class CAutoBackup
{
public:
    // The open site of the main frame (through its canvas and view), or null.
    using DocumentProvider = std::function<CTessaraDoc*()>;

    // owner receives the timer events; settings are read at every start and
    // tick (AutoBackup, AutoSave, BackupFolder).
    CAutoBackup(wxEvtHandler* owner, const CAppSettings& settings, DocumentProvider document);
    ~CAutoBackup();

    CAutoBackup(const CAutoBackup&) = delete;
    CAutoBackup& operator=(const CAutoBackup&) = delete;

    // Reset the count and restart the timer; no timer while its setting is 0.
    void StartAutoBackupTimer();
    void StartAutoSaveTimer();

    // One tick of the timer that sent the event: every 5, 15 or 30 ticks (by
    // the setting 1, 2 or any other) the auto-backup writes a copy of the
    // site into the backup folder, and the auto-save saves a site that has a
    // file. False when the timer is neither of the two.
    bool OnTimer(const wxTimer* source);

    const wxTimer* GetAutoBackupTimer() const { return m_backupTimer.get(); }
    const wxTimer* GetAutoSaveTimer() const { return m_saveTimer.get(); }
    int GetBackupCount() const { return m_backupCount; }
    int GetSaveCount() const { return m_saveCount; }

    // Ticks between two backups or saves for a setting value (0 for none).
    static int GetInterval(int setting);
    // The backup file of the document in the folder: the title without its
    // ".cvl", "-", eight hex digits that tell its project path (or, for a site
    // never saved, its title and this process) apart, "_autobackup.cvl".
    static wxString GetAutoBackupPath(const wxString& folder, const CTessaraDoc& document);

private:
    void OnTimerEvent(wxTimerEvent& event);
    void StartTimer(std::unique_ptr<wxTimer>& timer, int& count, int setting);
    void WriteBackup();
    void AutoSave();

    wxEvtHandler* m_owner;
    const CAppSettings& m_settings;
    DocumentProvider m_document;
    std::unique_ptr<wxTimer> m_backupTimer;
    std::unique_ptr<wxTimer> m_saveTimer;
    int m_backupCount = 0;
    int m_saveCount = 0;
};
