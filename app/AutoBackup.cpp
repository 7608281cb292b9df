#include "app/AutoBackup.h"

#include "app/AppSettings.h"
#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "core/EncodingHelpers.h"
#include "core/FileHelpers.h"
#include "document/TessaraDoc.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <unistd.h>

namespace
{
constexpr int TickMilliseconds = 60000;
}

CAutoBackup::CAutoBackup(wxEvtHandler* owner, const CAppSettings& settings, DocumentProvider document)
    : m_owner(owner), m_settings(settings), m_document(std::move(document))
{
    if (m_owner)
        m_owner->Bind(wxEVT_TIMER, &CAutoBackup::OnTimerEvent, this);
}

CAutoBackup::~CAutoBackup()
{
    if (m_owner)
        m_owner->Unbind(wxEVT_TIMER, &CAutoBackup::OnTimerEvent, this);
    if (m_backupTimer)
        m_backupTimer->Stop();
    if (m_saveTimer)
        m_saveTimer->Stop();
}

int CAutoBackup::GetInterval(int setting)
{
    switch (setting)
    {
    case 0:
        return 0;
    case 1:
        return 5;
    case 2:
        return 15;
    default:
        return 30;
    }
}

void CAutoBackup::StartTimer(std::unique_ptr<wxTimer>& timer, int& count, int setting)
{
    count = 0;
    if (timer)
        timer->Stop();
    timer.reset();
    if (setting == 0)
        return;
    timer = std::make_unique<wxTimer>(m_owner);
    timer->Start(TickMilliseconds, wxTIMER_CONTINUOUS);
}

void CAutoBackup::StartAutoBackupTimer()
{
    StartTimer(m_backupTimer, m_backupCount, m_settings.AutoBackup);
}

void CAutoBackup::StartAutoSaveTimer()
{
    StartTimer(m_saveTimer, m_saveCount, m_settings.AutoSave);
}

void CAutoBackup::OnTimerEvent(wxTimerEvent& event)
{
    if (!OnTimer(&event.GetTimer()))
        event.Skip();
}

bool CAutoBackup::OnTimer(const wxTimer* source)
{
    if (source == nullptr)
        return false;
    if (source == m_backupTimer.get())
    {
        if (++m_backupCount >= GetInterval(m_settings.AutoBackup))
        {
            m_backupCount = 0;
            WriteBackup();
        }
        return true;
    }
    if (source == m_saveTimer.get())
    {
        if (++m_saveCount >= GetInterval(m_settings.AutoSave))
        {
            m_saveCount = 0;
            AutoSave();
        }
        return true;
    }
    return false;
}

wxString CAutoBackup::GetAutoBackupPath(const wxString& folder, const CTessaraDoc& document)
{
    const wxString title = document.GetTitle();
    const wxString path = document.GetFilename();
    wxString stem = title;
    if (stem.length() > 4 && stem.Right(4).IsSameAs(wxS(".cvl"), false))
        stem.RemoveLast(4);
    // Sites of the same title in other folders, and sites never saved (here
    // or in another running program), each get their own backup.
    const wxString identity =
        path.empty() ? wxString::Format(wxS("unsaved:%ld:%s"), long(getpid()), title) : wxFileName(path).GetFullPath();
    const wxString name = stem + wxS("-") + MD5String(identity).Left(8) + wxS("_autobackup.cvl");
    return wxFileName(folder, name).GetFullPath();
}

void CAutoBackup::WriteBackup()
{
    CTessaraDoc* document = m_document ? m_document() : nullptr;
    if (document == nullptr)
        return;
    wxString folder = m_settings.BackupFolder;
    if (folder.empty())
        return;
    MakeDirectory(folder);
    const wxString path = GetAutoBackupPath(folder, *document);
    // The backup never replaces the project file itself.
    if (!document->GetFilename().empty() && wxFileName(path).SameAs(wxFileName(document->GetFilename())))
        return;
    wxString error;
    if (!document->WriteProjectCopy(path, &error))
        wxLogError(_("The auto-backup could not be written to \"%s\".\n%s"), path, error);
}

void CAutoBackup::AutoSave()
{
    CTessaraDoc* document = m_document ? m_document() : nullptr;
    // A site that was never saved has no file of its own to save to.
    if (document == nullptr || document->GetFilename().empty() || !document->GetDocumentSaved())
        return;
    if (m_saveTimer)
        m_saveTimer->Stop();
    m_saveTimer.reset();
    document->Save();
    // The save restarts the timers through the frame when it wrote the file;
    // otherwise the auto-save goes on with a timer of its own.
    if (!m_saveTimer)
    {
        m_saveCount = 0;
        m_saveTimer = std::make_unique<wxTimer>(m_owner);
        m_saveTimer->Start(TickMilliseconds, wxTIMER_CONTINUOUS);
    }
}

// ---------------------------------------------------------------------------
// The main frame's timers

namespace
{
std::unique_ptr<CAutoBackup> MakeAutoBackup(CMainFrame* frame)
{
    // Without the application object (a frame made by a test) the defaults
    // apply: no auto-backup and no auto-save.
    static const CAppSettings defaults;
    const CTessaraApp* app = dynamic_cast<CTessaraApp*>(wxTheApp);
    return std::make_unique<CAutoBackup>(frame, app ? static_cast<const CAppSettings&>(*app) : defaults,
                                         [frame]() -> CTessaraDoc*
                                         {
                                             wxDocManager* manager = frame->GetDocumentManager();
                                             return manager ? wxDynamicCast(manager->GetCurrentDocument(), CTessaraDoc)
                                                            : nullptr;
                                         });
}
} // namespace

void CMainFrame::StartAutoBackupTimer()
{
    if (!m_autoBackup)
        m_autoBackup = MakeAutoBackup(this);
    m_autoBackup->StartAutoBackupTimer();
}

void CMainFrame::StartAutoSaveTimer()
{
    if (!m_autoBackup)
        m_autoBackup = MakeAutoBackup(this);
    m_autoBackup->StartAutoSaveTimer();
}
