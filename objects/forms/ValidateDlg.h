// The validation dialog of an edit box or a text area: how the browser and
// the server check the field's value (mode, data type, length, match with
// another field, text and numeric format, custom expression, server check,
// input mask). The field's "Validation" property copies the field's settings
// into the public members, calls InitControls, shows the dialog and copies
// the members back after OK; the dialog never touches the field itself.
#pragma once

#include "objects/forms/BubbleStyle.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxStaticBoxSizer;
class wxTextCtrl;
class CTessaraDoc;
class CTessaraPageItem;

class CValidateDlg : public wxDialog
{
public:
    // Data types (the "Data &type:" choice).
    enum
    {
        DataTypeNone = 0,
        DataTypeText = 1,
        DataTypeNumber = 2,
        DataTypeAjax = 15,
        DataTypeCustom = 16,
        DataTypeCount = 17
    };

    CValidateDlg();
    CValidateDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL | wxRESIZE_BORDER);

    // Prepares the controls that depend on the members (enabled and shown
    // states, the match list); call after setting the members, before the
    // modal loop.
    void InitControls();

    wxChoice* m_pMatchChoice = nullptr;
    wxChoice* m_pCompareMinChoice = nullptr;
    wxChoice* m_pCompareMaxChoice = nullptr;
    wxChoice* m_pDataTypeChoice = nullptr;
    wxCheckBox* m_pLettersCheck = nullptr;
    wxCheckBox* m_pDigitsCheck = nullptr;
    wxCheckBox* m_pWhitespaceCheck = nullptr;
    wxCheckBox* m_pOtherCheck = nullptr;
    wxTextCtrl* m_pOtherCharsText = nullptr;
    wxTextCtrl* m_pLengthMinText = nullptr;
    wxTextCtrl* m_pLengthMaxText = nullptr;
    wxTextCtrl* m_pMatchErrorText = nullptr;
    wxTextCtrl* m_pErrorText = nullptr;
    wxStaticBoxSizer* m_pTextFormatSizer = nullptr;
    wxStaticBoxSizer* m_pNumericFormatSizer = nullptr;
    wxStaticBoxSizer* m_pCustomSizer = nullptr;
    wxStaticBoxSizer* m_pAjaxSizer = nullptr;

    bool m_bWhitespace = false;
    bool m_bOtherChars = false;
    // Set by the caller; not used by the dialog.
    CTessaraDoc* m_pDocument = nullptr;
    // The page item that holds the field; its page's fields fill the match
    // list.
    CTessaraPageItem* m_pPageItem = nullptr;
    CBubbleStyle m_BubbleStyle;
    // 0 to 16.
    int m_nDataType = 0;
    bool m_bLetters = false;
    bool m_bDigits = false;
    wxString m_strOtherChars;
    // 0 "Don't care" to 6 "Not equal to".
    int m_nCompareMin = 0;
    int m_nCompareMax = 0;
    wxString m_strValueMax;
    wxString m_strValueMin;
    wxString m_strLengthMax;
    wxString m_strLengthMin;
    bool m_bRequired = false;
    wxString m_strErrorText;
    wxString m_strAjaxUrl;
    wxString m_strRegex;
    wxString m_strMatchError;
    // 0 to 4 (ValidationModes.h).
    int m_nMode = 0;
    // Numeric id of the field whose value this one must repeat; -1 none.
    wxIntPtr m_nMatchId = -1;
    // True for an edit box, false for a text area.
    bool m_bEditbox = false;
    wxString m_strInputMask;

private:
    void CreateControls();
    // Enabled and shown states by mode and data type.
    void UpdateControls();
    void FillMatchChoice();

    void OnModeChanged(wxCommandEvent& event);
    void OnDataTypeChanged(wxCommandEvent& event);
    void OnMatchChanged(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CValidateDlg);
    wxDECLARE_EVENT_TABLE();
};
