// The Preferences page "Fonts": the site's @font-face fonts and web-font
// mode, hosting Google fonts locally, and the site's Font Awesome version.
#pragma once

#include <wx/arrstr.h>
#include <wx/panel.h>

#include <functional>

class wxButton;
class wxHyperlinkEvent;
class wxListCtrl;
class wxMouseEvent;

class COptionsPage2 : public wxPanel
{
    wxDECLARE_DYNAMIC_CLASS(COptionsPage2);
    wxDECLARE_EVENT_TABLE();

public:
    COptionsPage2() = default;
    COptionsPage2(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls();

    // Shows m_FontFaces in the list; the list and its buttons are enabled
    // only for the mode "Manually specify @font-face fonts".
    void FillList();
    // Takes the rows back into m_FontFaces (six fields joined by "|").
    void ReadList();

    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnListDoubleClick(wxMouseEvent& event);
    void OnSelectWebFontMode(wxCommandEvent& event);
    void OnLaunchGoogleFontsManager(wxHyperlinkEvent& event);

    // Entries "family|eot|svg|ttf|woff|woff2".
    wxArrayString m_FontFaces;
    // 0 no @font-face, 1 manually specified fonts, 2 Google Fonts.
    int m_WebFontMode = 0;
    bool m_HostLocally = false;
    // 0 Font Awesome 4, 1 Font Awesome 7.
    int m_FontAwesomeVersion = 0;

    // Runs the web-font manager with the page as parent; while none is
    // registered the page's link to it is disabled.
    static std::function<void(wxWindow* parent)> LaunchFontManager;

private:
    void EnableList(bool enable);

    wxListCtrl* m_list = nullptr;
    wxButton* m_add = nullptr;
    wxButton* m_edit = nullptr;
    wxButton* m_remove = nullptr;
};
