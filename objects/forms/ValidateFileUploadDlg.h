// The validation dialog of a file-upload field: the validation mode, the
// error message, whether a file must be chosen, and the accepted file
// extensions (without the leading dot). The field's "Validation" property
// copies the field's settings into the public members, shows the dialog and
// copies them back after OK.
#pragma once

#include "objects/forms/BubbleStyle.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListBox;
class wxTextCtrl;
class CTessaraDoc;
class CTessaraPageItem;

class CValidateFileUploadDlg : public wxDialog
{
public:
    CValidateFileUploadDlg();
    CValidateFileUploadDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    // Enables the error message in every mode but HTML5 and fills the list
    // from m_arrExtensions; call after setting the members, before the modal
    // loop.
    void InitControls();
    // Rebuilds m_arrExtensions from the list, first to last.
    void CollectExtensions();

    wxListBox* m_pExtensionsList = nullptr;
    wxTextCtrl* m_pErrorText = nullptr;
    // Not used by the dialog; set by the caller.
    CTessaraDoc* m_pDocument = nullptr;
    CTessaraPageItem* m_pPageItem = nullptr;
    CBubbleStyle m_BubbleStyle;
    // 0 to 4 (ValidationModes.h).
    int m_nMode = 0;
    bool m_bRequired = false;
    wxString m_strErrorText;
    wxArrayString m_arrExtensions;

private:
    void CreateControls();
    void OnModeChanged(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CValidateFileUploadDlg);
    wxDECLARE_EVENT_TABLE();
};
