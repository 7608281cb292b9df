// The Preferences page "Backups": the backup folder, how many backups are
// kept, and how often the site is backed up and saved automatically.
#pragma once

#include <wx/panel.h>

class COptionsPage6 : public wxPanel
{
    wxDECLARE_DYNAMIC_CLASS(COptionsPage6);
    wxDECLARE_EVENT_TABLE();

public:
    COptionsPage6() = default;
    COptionsPage6(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls();

    void OnBrowse(wxCommandEvent& event);

    wxString m_BackupFolder;
    int m_MaxBackups = 0;
    // Index of "Never", "Every 5 minutes", "Every 15 minutes",
    // "Every 30 minutes"; the timers turn it into their interval.
    int m_AutoBackup = 0;
    int m_AutoSave = 0;

    // The folder chooser (message, start folder); empty when cancelled.
    // Replaceable by tests.
    static wxString (*ChooseFolder)(wxWindow* parent, const wxString& start);
};
