// "Publish Website": the list of publish locations (added, edited, copied and
// deleted here, each change stored at once), the pages, the files and the
// backup of one publish. Also constructed without a window, only to read the
// stored list of locations.
#pragma once

#include "output/PublishLocation.h"

#include <wx/dialog.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class CTessaraDoc;
class CTessaraPageItem;
class CPublishLocationDlg;
class wxButton;
class wxChoice;
class wxListCtrl;
class wxListEvent;
class wxMouseEvent;
class wxTextCtrl;

class CPublishDlg : public wxDialog
{
public:
    enum
    {
        ID_LIST = 11051,
        ID_ADD = 11151,
        ID_EDIT = 11000,
        ID_COPY = 11107,
        ID_DELETE = 11045,
        ID_EXPLORE = 11131,
        ID_SCOPE = 11130,
        ID_PAGE = 11132,
        ID_SELECT_PAGE = 11047,
        ID_FILES = 11085,
        ID_FILTER = 10048,
        ID_BACKUP = 11149,
    };

    CPublishDlg();
    CPublishDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~CPublishDlg() override;

    void Init();
    void CreateControls();
    // Brings the controls into line with the fields the caller set.
    void InitControls();

    // Replaces m_Locations with the stored list; true when its count is not 0.
    bool LoadLocations();
    // Replaces m_Locations with copies of the rows and stores them.
    void UpdateLocations();
    // Stores m_Locations; a password the secret store did not take is not
    // saved anywhere, and the user is told so.
    void SaveLocations();

    // The record of a row (none outside the list).
    CPublishLocation* GetRowLocation(long row) const;
    long GetSelectedRow() const;
    wxListCtrl* GetList() const { return m_list; }

    // Seams for the dialogs this one opens, so that tests can answer them:
    // runs a child dialog modally (ShowModal unless replaced).
    static std::function<int(wxDialog& dialog)>& ModalRunner();
    // Asks for the folder of the first, local location ("" keeps the
    // documents folder).
    static std::function<wxString(const wxString& message)>& FolderChooser();
    // Tells the user something (a message box unless replaced).
    static std::function<void(const wxString& text, const wxString& caption)>& Notifier();

    CPublishLocation m_Location;
    wxString m_LocationName;
    int m_Scope = 0;
    int m_Files = 0;
    wxString m_FileTypes;
    CPublishLocationList m_Locations;
    CTessaraDoc* m_Doc = nullptr;
    CTessaraPageItem* m_Page = nullptr;
    int m_Backup = 0;

private:
    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnItemDeleted(wxListEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnScopeChanged(wxCommandEvent& event);
    void OnFilesChanged(wxCommandEvent& event);
    void OnSelectPage(wxCommandEvent& event);
    void OnFilter(wxCommandEvent& event);
    void OnExplore(wxCommandEvent& event);
    void OnListDoubleClick(wxMouseEvent& event);

    void EditSelected();
    void AppendRow(std::unique_ptr<CPublishLocation> location);
    void SetRowTexts(long row);
    void SelectOnly(long row);
    void AddDefaultLocation();
    // Fills the location dialog from a record.
    static void FillLocationDialog(CPublishLocationDlg& dialog, const CPublishLocation& location);
    // A record of the dialog's values (a new one starts from the defaults).
    static void TakeLocationDialog(const CPublishLocationDlg& dialog, CPublishLocation& location);
    void ShowPageName();

    std::vector<std::unique_ptr<CPublishLocation>> m_rows;
    wxListCtrl* m_list = nullptr;
    wxChoice* m_files = nullptr;
    wxChoice* m_scope = nullptr;
    wxTextCtrl* m_pageText = nullptr;
    wxButton* m_selectPage = nullptr;
    wxButton* m_filter = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CPublishDlg);
    wxDECLARE_EVENT_TABLE();
};

// Lets the document's Publish command show this dialog over the main window.
void RegisterPublishDialog();
