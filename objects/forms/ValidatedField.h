// What a form field offers to its "Validation" property: the exchange of its
// validation settings with the validation dialog of its kind. A form field
// that validates derives from this besides CTessaraObject and overrides the
// exchange for its dialog (edit boxes and text areas CValidateDlg, checkboxes
// CValidateCheckboxDlg, selects CValidateComboboxDlg, file uploads
// CValidateFileUploadDlg). Each exchange copies the field's settings into the
// dialog's members (toDialog) or the members back into the field, and returns
// false when the field has no settings for that dialog.
#pragma once

class CValidateCheckboxDlg;
class CValidateComboboxDlg;
class CValidateDlg;
class CValidateFileUploadDlg;

class CValidatedField
{
public:
    virtual ~CValidatedField() = default;

    virtual bool ExchangeValidation(CValidateDlg& dialog, bool toDialog) { return false; }
    virtual bool ExchangeValidation(CValidateCheckboxDlg& dialog, bool toDialog) { return false; }
    virtual bool ExchangeValidation(CValidateComboboxDlg& dialog, bool toDialog) { return false; }
    virtual bool ExchangeValidation(CValidateFileUploadDlg& dialog, bool toDialog) { return false; }
};
