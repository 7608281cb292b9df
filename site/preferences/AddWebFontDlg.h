// One @font-face entry of the Fonts page: a family and its five font files.
#pragma once

#include <wx/dialog.h>

class CAddWebFontDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAddWebFontDlg);
    wxDECLARE_EVENT_TABLE();

public:
    CAddWebFontDlg() = default;
    CAddWebFontDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    void CreateControls();

    void OnBrowseEot(wxCommandEvent& event);
    void OnBrowseSvg(wxCommandEvent& event);
    void OnBrowseTtf(wxCommandEvent& event);
    void OnBrowseWoff(wxCommandEvent& event);
    void OnBrowseWoff2(wxCommandEvent& event);

    wxString m_Eot;
    wxString m_Svg;
    wxString m_Ttf;
    wxString m_Woff;
    wxString m_Woff2;
    wxString m_Family;

    // The file selector; replaceable by tests. Returns an empty path when
    // cancelled.
    static wxString (*SelectFile)();

private:
    void Browse(wxString& member);
};
