// The hyperlink dialog: what a link points to (a web address, a page of the
// site, an e-mail address, a file, a smart link, a phone number, ...), how it
// opens (same window, new window, popup window, frame, lightbox) and its
// title. Openers set the document, the page item and the link members, call
// ParseLink, show the dialog modally and, after OK, call BuildLink and read
// the members back.
#pragma once

#include "core/records/PopupWindowInfo.h"

#include <wx/dialog.h>

class wxChoice;
class wxStaticText;
class wxTextCtrl;
class CTessaraDoc;
class CTessaraPageItem;

class CLinkDlg : public wxDialog
{
public:
    enum
    {
        DialogId = 10002
    };

    // For creation by class name: no window.
    CLinkDlg();
    // Without `showAppearance` there is no "Appearance" group; with
    // `webAndPageOnly` the "&Link to:" choice offers only "Web Site" and
    // "Page in this project", the target group is hidden and the group
    // "URL Parameters for Internal Links" left out.
    CLinkDlg(wxWindow* parent, bool showAppearance, bool webAndPageOnly, wxWindowID id, const wxString& caption,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CLinkDlg() override;

    // Spreads the link text and the target over the members and controls.
    void ParseLink();
    // Composes the link text (and the target) from the members after OK.
    void BuildLink();

    // The whole link, in and out.
    wxString m_link;
    // The target window or frame name, in and out.
    wxString m_target;
    // The address part shown in the URL field.
    wxString m_url;
    // The query parameters of a link to a page of the site.
    wxString m_urlParameters;
    wxString m_title;
    // Not owned: the site whose pages the dialog offers, and the page being
    // edited.
    CTessaraDoc* m_document = nullptr;
    CTessaraPageItem* m_pageItem = nullptr;
    CPopupWindowInfo m_popupWindowInfo;
    wxString m_lightboxSettings;
    int m_linkKind = 0;
    int m_targetIndex = -1;
    int m_smartLinkIndex = 0;
    // 1 nofollow, 2 noopener, 4 noreferrer, 8 sponsored, 16 ugc.
    int m_relFlags = 0;
    wxString m_linkStyleName;
    bool m_showAppearance = false;
    bool m_fillBookmarks = true;
    bool m_showParameters = false;
    bool m_webAndPageOnly = false;

    // Controls that the link operations touch; null when absent.
    wxChoice* m_linkKindChoice = nullptr;
    wxStaticText* m_urlLabel = nullptr;
    wxTextCtrl* m_urlText = nullptr;
    wxChoice* m_smartLinkChoice = nullptr;
    wxChoice* m_targetChoice = nullptr;
    wxTextCtrl* m_parametersText = nullptr;

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(CLinkDlg);
};

// What the link property's button shows: the dialog with the parent, the
// title "Link", no appearance group, the restriction, the document and page
// item, loaded with the link. On OK the composed link replaces `link` (true).
bool EditLink(wxWindow* parent, bool restricted, CTessaraDoc* document, CTessaraPageItem* pageItem, wxString& link);
