// The hreflang dialog: the alternates of a page in other languages, one per
// row with the columns "Language" and "URL". The dialog keeps them as a text
// list, each entry the language, "|" and the URL.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListCtrl;

class CEditHrefLangDlg : public wxDialog
{
public:
    enum
    {
        ListId = 11320,
        AddId,
        EditId,
        RemoveId,
        // The entry dialog of "&Add..." and "&Edit...".
        LanguageId,
        UrlId
    };

    CEditHrefLangDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~CEditHrefLangDlg() override;

    // Fills the list control from m_entries: field 0 as the language, field
    // 1 as the URL.
    void FillList();
    // Rebuilds m_entries from the rows: language, "|", URL, in row order.
    void ReadList();

    wxArrayString m_entries;

private:
    void CreateControls();
    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    // The entry dialog titled "hreflang"; true on OK with the two texts.
    bool EditEntry(wxString& language, wxString& url);

    wxListCtrl* m_list = nullptr;
};

// The dialog titled "Annotations" on the entries, centred and modal; on OK
// the entries are rebuilt from its rows (true), on Cancel they stay (false).
bool EditHrefLangList(wxWindow* parent, wxArrayString& entries);
