#include "site/preferences/OptionsPage6.h"

#include "site/preferences/OptionsPageHelpers.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

namespace
{
enum
{
    ID_BROWSE = 10261
};

wxString ChooseFolderWithDialog(wxWindow* parent, const wxString& start)
{
    wxDirDialog dialog(parent, _("Select a backup folder"), start,
                       wxDD_DEFAULT_STYLE | wxRESIZE_BORDER | wxDD_DIR_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}
} // namespace

wxString (*COptionsPage6::ChooseFolder)(wxWindow* parent, const wxString& start) = ChooseFolderWithDialog;

wxIMPLEMENT_DYNAMIC_CLASS(COptionsPage6, wxPanel);

wxBEGIN_EVENT_TABLE(COptionsPage6, wxPanel)
    EVT_BUTTON(ID_BROWSE, COptionsPage6::OnBrowse)
wxEND_EVENT_TABLE()

COptionsPage6::COptionsPage6(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

bool COptionsPage6::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxPanel::Create(parent, id, position, size, style, wxS("panel"));
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void COptionsPage6::CreateControls()
{
    UseSmallFontIfSet(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 1, wxEXPAND | wxALL, 5);

    wxArrayString intervals;
    intervals.Add(_("Never"));
    intervals.Add(_("Every 5 minutes"));
    intervals.Add(_("Every 15 minutes"));
    intervals.Add(_("Every 30 minutes"));

    wxStaticBoxSizer* backups = AddGroup(this, column, _("Backups"), wxHORIZONTAL, wxLEFT | wxRIGHT | wxTOP);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    backups->Add(rows, 1, wxALIGN_CENTER_VERTICAL, 0);

    wxBoxSizer* folderRow = AddLabelRow(this, rows, _("Backup &folder:"), 60);
    auto* folder = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(DialogUnitsWide(this, 150), -1));
    AddToRow(folderRow, folder, 1);
    folderRow->Add(new wxButton(this, ID_BROWSE, _("&Browse...")), 0,
                   wxALIGN_CENTER_VERTICAL | wxTOP | wxRIGHT | wxBOTTOM, 5);

    wxBoxSizer* countRow = AddLabelRow(this, rows, _("&Total backups:"), 60);
    auto* count = new wxSpinCtrl(this, wxID_ANY, wxS("0"), wxDefaultPosition, SpinSize(this, 35), wxSP_ARROW_KEYS, 0, 100, 0);
    AddToRow(countRow, count);

    wxBoxSizer* backupRow = AddLabelRow(this, rows, _("Auto backup:"), 60);
    auto* autoBackup =
        new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(DialogUnitsWide(this, 100), -1), intervals);
    AddToRow(backupRow, autoBackup);

    wxStaticBoxSizer* autoSaveGroup = AddGroup(this, column, _("Auto-Save"), wxHORIZONTAL, wxLEFT | wxRIGHT | wxTOP);
    auto* saveRows = new wxBoxSizer(wxVERTICAL);
    autoSaveGroup->Add(saveRows, 1, wxALIGN_CENTER_VERTICAL, 0);
    wxBoxSizer* saveRow = AddLabelRow(this, saveRows, _("Interval:"), 60);
    auto* autoSave =
        new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(DialogUnitsWide(this, 100), -1), intervals);
    AddToRow(saveRow, autoSave);

    folder->SetValidator(wxTextValidator(wxFILTER_NONE, &m_BackupFolder));
    count->SetValidator(wxGenericValidator(&m_MaxBackups));
    autoBackup->SetValidator(wxGenericValidator(&m_AutoBackup));
    autoSave->SetValidator(wxGenericValidator(&m_AutoSave));
}

void COptionsPage6::OnBrowse(wxCommandEvent&)
{
    const wxString chosen = ChooseFolder(this, m_BackupFolder);
    if (chosen.empty())
        return;
    TransferDataFromWindow();
    m_BackupFolder = chosen;
    TransferDataToWindow();
}
