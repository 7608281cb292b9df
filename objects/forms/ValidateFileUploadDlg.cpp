#include "objects/forms/ValidateFileUploadDlg.h"

#include "core/DialogHelpers.h"
#include "objects/forms/SelectValidationControls.h"
#include "objects/forms/ValidationModes.h"

#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CValidateFileUploadDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CValidateFileUploadDlg, wxDialog)
    EVT_CHOICE(ValidationModeChoiceId, CValidateFileUploadDlg::OnModeChanged) wxEND_EVENT_TABLE()

        CValidateFileUploadDlg::CValidateFileUploadDlg() = default;

CValidateFileUploadDlg::CValidateFileUploadDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxPoint& position, const wxSize& size, long style)
{
    // A size the caller asks for wins over the fitted one.
    CreateCodeBuiltDialog(this, parent, id, title, position, size, style, [this] { CreateControls(); }, true);
}

void CValidateFileUploadDlg::CreateControls()
{
    SelectValidationBindings bindings;
    bindings.modeCount = ValidationModeCount;
    bindings.mode = &m_nMode;
    bindings.errorLabel = _("&Error message:");
    bindings.errorText = &m_strErrorText;
    bindings.requiredLabel = _("Data required (the user must specify a filename)");
    bindings.required = &m_bRequired;
    wxSizer* column = BuildSelectValidationControls(this, bindings, m_pErrorText);

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 1, wxEXPAND | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _("&Extensions:")), 0, wxALL, 5);
    m_pExtensionsList = new wxListBox(this, wxID_ANY);
    row->Add(m_pExtensionsList, 1, wxEXPAND | wxALL, 5);

    CreateOkCancelSizer(this, GetSizer(), 0);
}

void CValidateFileUploadDlg::InitControls()
{
    if (m_pErrorText)
        m_pErrorText->Enable(m_nMode != ValidationModeHtml5);
    if (m_pExtensionsList)
        m_pExtensionsList->Set(m_arrExtensions);
}

void CValidateFileUploadDlg::CollectExtensions()
{
    if (!m_pExtensionsList)
        return;
    m_arrExtensions = m_pExtensionsList->GetStrings();
}

void CValidateFileUploadDlg::OnModeChanged(wxCommandEvent& event)
{
    m_nMode = event.GetSelection();
    if (m_pErrorText)
        m_pErrorText->Enable(m_nMode != ValidationModeHtml5);
    event.Skip();
}
