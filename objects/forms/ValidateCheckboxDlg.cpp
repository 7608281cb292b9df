#include "objects/forms/ValidateCheckboxDlg.h"

#include "core/DialogHelpers.h"
#include "objects/forms/SelectValidationControls.h"
#include "objects/forms/ValidationModes.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CValidateCheckboxDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CValidateCheckboxDlg, wxDialog)
    EVT_CHOICE(ValidationModeChoiceId, CValidateCheckboxDlg::OnModeChanged) wxEND_EVENT_TABLE()

        CValidateCheckboxDlg::CValidateCheckboxDlg() = default;

CValidateCheckboxDlg::CValidateCheckboxDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& position, const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, title, position, size, style, [this] { CreateControls(); });
}

void CValidateCheckboxDlg::CreateControls()
{
    SelectValidationBindings bindings;
    bindings.modeCount = ValidationModeHtml5 + 1;
    bindings.mode = &m_nMode;
    bindings.errorLabel = _("Error message:");
    bindings.errorText = &m_strErrorText;
    bindings.requiredLabel = _("&Selection required");
    bindings.required = &m_bRequired;
    BuildSelectValidationControls(this, bindings, m_pErrorText);
    CreateOkCancelSizer(this, GetSizer(), 0);
}

void CValidateCheckboxDlg::InitControls()
{
    if (m_pErrorText)
        m_pErrorText->Enable(m_nMode != ValidationModeHtml5);
}

void CValidateCheckboxDlg::OnModeChanged(wxCommandEvent& event)
{
    m_nMode = event.GetSelection();
    InitControls();
    event.Skip();
}
