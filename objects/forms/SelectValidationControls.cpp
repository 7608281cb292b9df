#include "objects/forms/SelectValidationControls.h"

#include "objects/forms/ValidationModes.h"
#include "objects/properties/PropertyServices.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxSizer* BuildSelectValidationControls(wxDialog* dialog, const SelectValidationBindings& bindings,
                                       wxTextCtrl*& errorText)
{
    if (CPropertyServices::Get().IsSmallFont())
        dialog->SetFont(*wxSMALL_FONT);

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    dialog->SetSizer(top);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxStaticBoxSizer* general = new wxStaticBoxSizer(wxVERTICAL, dialog, _("General"));
    column->Add(general, 0, wxEXPAND | wxALL, 5);
    wxWindow* box = general->GetStaticBox();

    wxBoxSizer* modeRow = new wxBoxSizer(wxHORIZONTAL);
    general->Add(modeRow, 0, wxEXPAND);
    modeRow->Add(new wxStaticText(box, wxID_STATIC, _("&Mode:"), wxDefaultPosition,
                                  dialog->ConvertDialogToPixels(wxSize(50, -1))),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxChoice* modeChoice =
        new wxChoice(box, ValidationModeChoiceId, wxDefaultPosition, dialog->ConvertDialogToPixels(wxSize(97, -1)),
                     GetValidationModeNames(bindings.modeCount));
    modeChoice->SetValidator(wxGenericValidator(bindings.mode));
    modeRow->Add(modeChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxBoxSizer* errorRow = new wxBoxSizer(wxHORIZONTAL);
    general->Add(errorRow, 0, wxEXPAND);
    errorRow->Add(new wxStaticText(box, wxID_STATIC, bindings.errorLabel, wxDefaultPosition,
                                   dialog->ConvertDialogToPixels(wxSize(50, -1))),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    const wxSize errorSize =
        bindings.errorWidth > 0 ? dialog->ConvertDialogToPixels(wxSize(bindings.errorWidth, -1)) : wxDefaultSize;
    errorText = new wxTextCtrl(box, ValidationErrorTextId, wxString(), wxDefaultPosition, errorSize);
    errorText->SetValidator(wxGenericValidator(bindings.errorText));
    errorRow->Add(errorText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxCheckBox* required = new wxCheckBox(box, wxID_ANY, bindings.requiredLabel);
    required->SetValidator(wxGenericValidator(bindings.required));
    general->Add(required, 0, wxALL, 5);

    if (bindings.disallowFirst)
    {
        wxCheckBox* disallow = new wxCheckBox(box, wxID_ANY, _("&Disallow first choice"));
        disallow->SetValidator(wxGenericValidator(bindings.disallowFirst));
        general->Add(disallow, 0, wxALL, 5);
    }
    return column;
}
