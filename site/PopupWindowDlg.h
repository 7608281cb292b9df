// The popup-window settings dialog: the position and size of a browser popup
// window (four free texts) and which of its bars it shows. Callers copy the
// ten values of a CPopupWindowInfo into the like-named members, show the
// dialog modally and copy them back after OK (EditPopupWindowInfo does all of
// that).
#pragma once

#include <wx/dialog.h>

class CPopupWindowInfo;

class CPopupWindowDlg : public wxDialog
{
public:
    enum
    {
        DialogId = 10033
    };

    // For creation by class name: no window.
    CPopupWindowDlg();
    CPopupWindowDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);
    ~CPopupWindowDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    // Creates the controls and binds them to the members.
    void CreateControls();

    // Bound to "&Left:", "&Top:", "&Width:" and "&Height:"; free text.
    wxString m_Left;
    wxString m_Top;
    wxString m_Width;
    wxString m_Height;
    // Bound to "&Resizable", "&Menu Bar", "Lo&cation Bar", "Scroll&bars",
    // "&Status Bar" and "T&ool Bar".
    bool m_Resizable = false;
    bool m_MenuBar = false;
    bool m_LocationBar = false;
    bool m_ScrollBars = false;
    bool m_StatusBar = false;
    bool m_ToolBar = false;

    // The field-by-field copies between a record and the dialog.
    void LoadOptions(const CPopupWindowInfo& options);
    void StoreOptions(CPopupWindowInfo& options) const;

private:
    wxDECLARE_DYNAMIC_CLASS(CPopupWindowDlg);
};

// The callers' protocol: the dialog (id 10033, caption "Popup Window
// Settings", default style) with the parent, loaded with the options, shown
// modally; on OK the options receive the dialog's values and the result is
// true; otherwise they stay as they were.
bool EditPopupWindowInfo(wxWindow* parent, CPopupWindowInfo& options);
