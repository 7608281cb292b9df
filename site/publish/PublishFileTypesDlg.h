// The "Select Files to Publish" window: eight file-type categories as a check
// list. The owner sets m_FileTypes, calls ApplyFileTypes, shows the window
// and, after OK, calls CollectFileTypes and reads m_FileTypes back.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>
#include <wx/translation.h>

class wxButton;
class wxCheckListBox;

class CPublishSelectDlg : public wxDialog
{
public:
    enum
    {
        ID_CHECK_ALL = 10779,
        ID_UNCHECK_ALL = 10780,
        ID_LIST = 11082
    };

    CPublishSelectDlg() = default;
    CPublishSelectDlg(wxWindow* parent, wxWindowID id = 10758,
                      const wxString& caption = wxGetTranslation(wxS("Select Files to Publish")),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    // Ticks the categories that m_FileTypes names (never unticks) and
    // centres the window.
    void ApplyFileTypes();
    // Rebuilds m_FileTypes from the ticked categories.
    void CollectFileTypes();

    wxCheckListBox* GetList() const { return m_list; }

    // The extensions joined by ", "; empty when no type is chosen.
    wxString m_FileTypes;

private:
    void CreateControls();
    void OnCheckAll(wxCommandEvent& event);
    void OnUncheckAll(wxCommandEvent& event);
    void CheckEvery(bool check);

    wxCheckListBox* m_list = nullptr;
    wxButton* m_checkAll = nullptr;
    wxButton* m_uncheckAll = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CPublishSelectDlg);
    wxDECLARE_EVENT_TABLE();
};
