// The "Validation" entry of form fields: a read-only "(Collection)" cell
// whose button opens the validation dialog of the field's kind on the field's
// settings and writes them back on OK. Kinds: 16005 edit box and 16006 text
// area (CValidateDlg), 16007 checkbox (CValidateCheckboxDlg), 16009 combo box
// (CValidateComboboxDlg), 16032 file upload (CValidateFileUploadDlg). The
// field exchanges its settings through CValidatedField.
#pragma once

#include <wx/propgrid/property.h>

class CTessaraDoc;
class CTessaraObject;
class CTessaraPageItem;

class wxValidateProperty : public wxPGProperty
{
public:
    enum
    {
        KindEditBox = 16005,
        KindTextArea = 16006,
        KindCheckbox = 16007,
        KindComboBox = 16009,
        KindFileUpload = 16032
    };

    wxValidateProperty(const wxString& label = wxString(), const wxString& name = wxString());
    ~wxValidateProperty() override;

    // Always the translated "(Collection)".
    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    // The grid's main button: the validation dialog of the kind; nothing
    // without an object, for any other kind or for an object that keeps no
    // settings for that dialog.
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // The insert-tool identifier of the field's kind.
    int m_objectKind = 16003;
    // Not owned.
    CTessaraObject* m_object = nullptr;
    CTessaraDoc* m_document = nullptr;
    CTessaraPageItem* m_pageItem = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxValidateProperty);

protected:
    const wxPGEditor* DoGetEditorClass() const override;

private:
    // Shows the dialog on the field's settings; true when they were changed
    // (OK).
    template <typename Dialog> bool EditSettings(Dialog& dialog);
};
