#include "objects/properties/wxValidateProperty.h"

#include "objects/TessaraObject.h"
#include "objects/forms/ValidateCheckboxDlg.h"
#include "objects/forms/ValidateComboboxDlg.h"
#include "objects/forms/ValidateDlg.h"
#include "objects/forms/ValidateFileUploadDlg.h"
#include "objects/forms/ValidatedField.h"
#include "objects/properties/CollectionProperty.h"
#include "objects/properties/PropertyServices.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxValidateProperty, wxPGProperty);

namespace
{
constexpr long FixedDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
} // namespace

wxValidateProperty::wxValidateProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    InitCollectionProperty(this);
}

wxValidateProperty::~wxValidateProperty() = default;

const wxPGEditor* wxValidateProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxValidateProperty::ValueToString(wxVariant& value, int flags) const
{
    return GetCollectionText();
}

template <typename Dialog> bool wxValidateProperty::EditSettings(Dialog& dialog)
{
    CValidatedField* field = dynamic_cast<CValidatedField*>(m_object);
    dialog.m_pDocument = m_document;
    dialog.m_pPageItem = m_pageItem;
    if (!field || !field->ExchangeValidation(dialog, true))
        return false;
    dialog.Centre(wxBOTH);
    dialog.InitControls();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    field->ExchangeValidation(dialog, false);
    return true;
}

bool wxValidateProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (!IsCollectionButtonEvent(grid, event) || !m_object)
        return false;

    wxWindow* parent = CPropertyServices::Get().GetMainFrame();
    bool changed = false;
    switch (m_objectKind)
    {
    case KindEditBox:
    case KindTextArea:
    {
        CValidateDlg dialog(parent, wxID_ANY, _("Validation Properties"), wxDefaultPosition, wxDefaultSize,
                            FixedDialogStyle | wxRESIZE_BORDER);
        // A text area has no data type in HTML5 mode.
        dialog.m_bEditbox = m_objectKind == KindEditBox;
        changed = EditSettings(dialog);
        break;
    }
    case KindCheckbox:
    {
        CValidateCheckboxDlg dialog(parent, wxID_ANY, _("Validate"), wxDefaultPosition, wxDefaultSize,
                                    FixedDialogStyle);
        changed = EditSettings(dialog);
        break;
    }
    case KindComboBox:
    {
        CValidateComboboxDlg dialog(parent, wxID_ANY, _("Validate"), wxDefaultPosition, wxDefaultSize,
                                    FixedDialogStyle);
        changed = EditSettings(dialog);
        break;
    }
    case KindFileUpload:
    {
        CValidateFileUploadDlg dialog(parent, wxID_ANY, _("Validate"), wxDefaultPosition, wxSize(320, 188),
                                      FixedDialogStyle);
        changed = EditSettings(dialog);
        break;
    }
    default:
        return false;
    }
    if (changed)
        ReportCollectionChanged(this);
    return changed;
}
