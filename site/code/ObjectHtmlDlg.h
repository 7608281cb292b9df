// The modal "Object HTML" window of one page object: above, the HTML the
// object generates with the user's custom code put in place (read-only);
// below, a notebook of edit pages for that code. Every change in an edit page
// rebuilds the view. The window never touches the object: the caller hands in
// copies and reads the public texts back after OK.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxStyledTextCtrl;
class wxTextCtrl;

class CObjectHtmlDlg : public wxDialog
{
public:
    // Kinds: 0 page objects (pages "Before Tag", "Inside Tag", "After Tag",
    // "Custom Style"; a compound object has no "Inside Tag" and "Custom
    // Style"), 2 table cells (with "Inside Cell" instead of "Custom Style"),
    // 3 objects that can carry a link (with "Inside Anchor" when the HTML
    // holds a link element).
    enum
    {
        KindObject = 0,
        KindCell = 2,
        KindLinkable = 3
    };

    CObjectHtmlDlg();
    CObjectHtmlDlg(wxWindow* parent, int kind, const wxString& html, const wxString& before, const wxString& inside,
                   const wxString& after, const wxString& cellCode, const wxString& customStyle, bool compound,
                   wxWindowID id = wxID_ANY, const wxString& caption = wxString(),
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    // Rebuilds the view from the HTML and the code texts.
    void UpdateHtmlPreview();
    // The text changes that showing the dialog causes do not rebuild the view.
    bool Show(bool show = true) override;

    // The HTML as shown in the view (the object's HTML with its code).
    wxString GetPreviewText() const;

    // Results, read after ShowModal returned wxID_OK.
    wxString m_before;
    wxString m_inside;
    wxString m_after;
    wxString m_cellCode;
    wxString m_customStyle;

private:
    void CreateControls();
    void OnTextChanged(wxCommandEvent& event);
    // The composed text of the view.
    wxString ComposeHtml();

    bool m_updating = false;
    wxStyledTextCtrl* m_codeView = nullptr;
    wxTextCtrl* m_beforeCtrl = nullptr;
    wxTextCtrl* m_insideCtrl = nullptr;
    wxTextCtrl* m_afterCtrl = nullptr;
    wxTextCtrl* m_cellCtrl = nullptr;
    wxTextCtrl* m_styleCtrl = nullptr;
    wxString m_html;
    bool m_compound = false;
    int m_kind = KindObject;

    wxDECLARE_DYNAMIC_CLASS(CObjectHtmlDlg);
    wxDECLARE_EVENT_TABLE();
};

// Makes this window the one that page objects open (ShowObjectHTML); the
// application calls it once at start-up.
void RegisterObjectHtmlDlg();
