// The validation dialog of a drop-down select: the validation mode, the
// error message, "&Selection required" and "&Disallow first choice". The
// field's "Validation" property copies the field's settings into the public
// members, shows the dialog and copies them back after OK.
#pragma once

#include "objects/forms/BubbleStyle.h"

#include <wx/dialog.h>

class wxTextCtrl;
class CTessaraDoc;
class CTessaraPageItem;

class CValidateComboboxDlg : public wxDialog
{
public:
    CValidateComboboxDlg();
    CValidateComboboxDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    // Enables the error message in every mode but HTML5; call after setting
    // the members, before the modal loop.
    void InitControls();

    wxTextCtrl* m_pErrorText = nullptr;
    // Not used by the dialog; set by the caller.
    CTessaraDoc* m_pDocument = nullptr;
    CTessaraPageItem* m_pPageItem = nullptr;
    CBubbleStyle m_BubbleStyle;
    // 0 to 4 (ValidationModes.h).
    int m_nMode = 0;
    bool m_bRequired = false;
    wxString m_strErrorText;
    bool m_bDisallowFirst = false;

private:
    void CreateControls();
    void OnModeChanged(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CValidateComboboxDlg);
    wxDECLARE_EVENT_TABLE();
};
