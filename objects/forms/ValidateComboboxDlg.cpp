#include "objects/forms/ValidateComboboxDlg.h"

#include "core/DialogHelpers.h"
#include "objects/forms/SelectValidationControls.h"
#include "objects/forms/ValidationModes.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CValidateComboboxDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CValidateComboboxDlg, wxDialog)
    EVT_CHOICE(ValidationModeChoiceId, CValidateComboboxDlg::OnModeChanged) wxEND_EVENT_TABLE()

        CValidateComboboxDlg::CValidateComboboxDlg() = default;

CValidateComboboxDlg::CValidateComboboxDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& position, const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, title, position, size, style, [this] { CreateControls(); });
}

void CValidateComboboxDlg::CreateControls()
{
    SelectValidationBindings bindings;
    bindings.modeCount = ValidationModeCount;
    bindings.mode = &m_nMode;
    bindings.errorLabel = _("&Error message:");
    bindings.errorWidth = 238;
    bindings.errorText = &m_strErrorText;
    bindings.requiredLabel = _("&Selection required");
    bindings.required = &m_bRequired;
    bindings.disallowFirst = &m_bDisallowFirst;
    BuildSelectValidationControls(this, bindings, m_pErrorText);
    CreateOkCancelSizer(this, GetSizer(), 0);
}

void CValidateComboboxDlg::InitControls()
{
    if (m_pErrorText)
        m_pErrorText->Enable(m_nMode != ValidationModeHtml5);
}

void CValidateComboboxDlg::OnModeChanged(wxCommandEvent& event)
{
    m_nMode = event.GetSelection();
    InitControls();
    event.Skip();
}
