#include "objects/forms/ValidateDlg.h"

#include "core/DialogHelpers.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"
#include "objects/forms/ValidationModes.h"
#include "objects/properties/PropertyServices.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CValidateDlg, wxDialog);

namespace
{
enum
{
    ModeChoiceId = 12300,
    DataTypeChoiceId,
    MatchChoiceId
};

const char* const DataTypeNames[CValidateDlg::DataTypeCount] = {wxTRANSLATE("No Constraints"),
                                                                wxTRANSLATE("Text"),
                                                                wxTRANSLATE("Number"),
                                                                wxTRANSLATE("Email Address"),
                                                                wxTRANSLATE("All Major Creditcards"),
                                                                wxTRANSLATE("Creditcard - American Express"),
                                                                wxTRANSLATE("Creditcard - Dinersclub"),
                                                                wxTRANSLATE("Creditcard - Discover"),
                                                                wxTRANSLATE("Creditcard - Mastercard"),
                                                                wxTRANSLATE("Creditcard - Visa"),
                                                                wxTRANSLATE("Date - ddmmyyyy"),
                                                                wxTRANSLATE("Date - mmddyyyy"),
                                                                wxTRANSLATE("Date - yyyymmdd"),
                                                                wxTRANSLATE("IP Address"),
                                                                wxTRANSLATE("URL"),
                                                                wxTRANSLATE("AJAX"),
                                                                wxTRANSLATE("Custom")};

const char* const ComparisonNames[] = {wxTRANSLATE("Don't care"),
                                       wxTRANSLATE("Less than"),
                                       wxTRANSLATE("Greater than"),
                                       wxTRANSLATE("Less than or equal to"),
                                       wxTRANSLATE("Greater than or equal to"),
                                       wxTRANSLATE("Equal to"),
                                       wxTRANSLATE("Not equal to")};
constexpr int CompareGreaterOrEqual = 4;
constexpr int CompareLessOrEqual = 3;

const char* const MaskPresets[] = {"dd/mm/yyyy",     "mm/dd/yyyy",          "HH:MM:ss", "dd.mm.yyyy HH:MM:ss",
                                   "(999) 999-9999", "9999-9999-9999-9999", "99/99",    "[9-]AAA-999",
                                   "email address",  "ip address",          "url"};

template <size_t N> wxArrayString TranslatedList(const char* const (&names)[N])
{
    wxArrayString list;
    for (const char* name : names)
        list.Add(wxGetTranslation(name));
    return list;
}

// True for an object of the named class or of a class derived from it; false
// while no such class is linked in.
bool IsOfClass(wxObject* object, const char* className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && object->IsKindOf(info);
}
} // namespace

wxBEGIN_EVENT_TABLE(CValidateDlg, wxDialog) EVT_CHOICE(ModeChoiceId, CValidateDlg::OnModeChanged)
    EVT_CHOICE(DataTypeChoiceId, CValidateDlg::OnDataTypeChanged)
        EVT_CHOICE(MatchChoiceId, CValidateDlg::OnMatchChanged) wxEND_EVENT_TABLE()

            CValidateDlg::CValidateDlg() = default;

CValidateDlg::CValidateDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                           const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, title, position, size, style, [this] { CreateControls(); });
}

void CValidateDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);

    const wxSize labelSize = ConvertDialogToPixels(wxSize(50, -1));
    const wxSize choiceSize = ConvertDialogToPixels(wxSize(97, -1));
    const wxSize shortTextSize = ConvertDialogToPixels(wxSize(40, -1));

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 1, wxEXPAND | wxALL, 5);

    auto addBox = [&](const wxString& title)
    {
        wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, this, title);
        column->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
        return box;
    };
    auto addRow = [](wxStaticBoxSizer* box)
    {
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        box->Add(row, 0, wxEXPAND);
        return row;
    };
    auto addLabel = [&](wxStaticBoxSizer* box, wxSizer* row, const wxString& text, bool sized)
    {
        row->Add(new wxStaticText(box->GetStaticBox(), wxID_STATIC, text, wxDefaultPosition,
                                  sized ? labelSize : wxDefaultSize),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    auto addText = [&](wxStaticBoxSizer* box, wxSizer* row, wxString* value, bool stretch)
    {
        wxTextCtrl* text = new wxTextCtrl(box->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                                          stretch ? wxDefaultSize : shortTextSize);
        text->SetValidator(wxGenericValidator(value));
        row->Add(text, stretch ? 1 : 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return text;
    };
    auto addCheck = [&](wxStaticBoxSizer* box, wxSizer* row, const wxString& label, bool* value)
    {
        wxCheckBox* check = new wxCheckBox(box->GetStaticBox(), wxID_ANY, label);
        check->SetValidator(wxGenericValidator(value));
        row->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return check;
    };
    auto addChoice = [&](wxStaticBoxSizer* box, wxSizer* row, int id, const wxArrayString& entries, int* value)
    {
        wxChoice* choice = new wxChoice(box->GetStaticBox(), id, wxDefaultPosition, choiceSize, entries);
        if (value)
            choice->SetValidator(wxGenericValidator(value));
        row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return choice;
    };

    wxStaticBoxSizer* general = addBox(_("General"));
    wxBoxSizer* row = addRow(general);
    addLabel(general, row, _("&Mode:"), true);
    addChoice(general, row, ModeChoiceId, GetValidationModeNames(ValidationModeCount), &m_nMode);
    row = addRow(general);
    addLabel(general, row, _("Data &type:"), true);
    m_pDataTypeChoice = addChoice(general, row, DataTypeChoiceId, TranslatedList(DataTypeNames), &m_nDataType);
    row = addRow(general);
    addLabel(general, row, _("&Error message:"), true);
    m_pErrorText = addText(general, row, &m_strErrorText, true);

    wxStaticBoxSizer* length = addBox(_("Data Length"));
    row = addRow(length);
    addCheck(length, row, _("Data required"), &m_bRequired);
    row->AddStretchSpacer();
    addLabel(length, row, _("M&inimum:"), false);
    m_pLengthMinText = addText(length, row, &m_strLengthMin, false);
    row->AddStretchSpacer();
    addLabel(length, row, _("M&aximum:"), false);
    m_pLengthMaxText = addText(length, row, &m_strLengthMax, false);

    wxStaticBoxSizer* match = addBox(_("Match"));
    row = addRow(match);
    addLabel(match, row, _("This field must have the same value as:"), false);
    m_pMatchChoice = addChoice(match, row, MatchChoiceId, wxArrayString(), nullptr);
    row = addRow(match);
    addLabel(match, row, _("Match error:"), true);
    m_pMatchErrorText = addText(match, row, &m_strMatchError, true);

    m_pTextFormatSizer = addBox(_("Text Format"));
    row = addRow(m_pTextFormatSizer);
    m_pLettersCheck = addCheck(m_pTextFormatSizer, row, _("&Letters"), &m_bLetters);
    m_pDigitsCheck = addCheck(m_pTextFormatSizer, row, _("&Digits"), &m_bDigits);
    m_pWhitespaceCheck = addCheck(m_pTextFormatSizer, row, _("&Whitespace"), &m_bWhitespace);
    m_pOtherCheck = addCheck(m_pTextFormatSizer, row, _("&Other:"), &m_bOtherChars);
    m_pOtherCharsText = addText(m_pTextFormatSizer, row, &m_strOtherChars, false);

    m_pNumericFormatSizer = addBox(_("Numeric Format"));
    row = addRow(m_pNumericFormatSizer);
    addLabel(m_pNumericFormatSizer, row, _("&Field must be:"), true);
    m_pCompareMinChoice =
        addChoice(m_pNumericFormatSizer, row, wxID_ANY, TranslatedList(ComparisonNames), &m_nCompareMin);
    addLabel(m_pNumericFormatSizer, row, _("&Value:"), false);
    addText(m_pNumericFormatSizer, row, &m_strValueMin, false);
    row = addRow(m_pNumericFormatSizer);
    addLabel(m_pNumericFormatSizer, row, _("And must &be:"), true);
    m_pCompareMaxChoice =
        addChoice(m_pNumericFormatSizer, row, wxID_ANY, TranslatedList(ComparisonNames), &m_nCompareMax);
    addLabel(m_pNumericFormatSizer, row, _("Val&ue:"), false);
    addText(m_pNumericFormatSizer, row, &m_strValueMax, false);

    m_pCustomSizer = addBox(_("Custom Regular Expression"));
    row = addRow(m_pCustomSizer);
    addLabel(m_pCustomSizer, row, _("&Value:"), true);
    addText(m_pCustomSizer, row, &m_strRegex, true);

    m_pAjaxSizer = addBox(_("AJAX"));
    row = addRow(m_pAjaxSizer);
    addLabel(m_pAjaxSizer, row, _("&URL:"), true);
    addText(m_pAjaxSizer, row, &m_strAjaxUrl, true);

    wxStaticBoxSizer* mask = addBox(_("Input Mask"));
    row = addRow(mask);
    addLabel(mask, row, _("&Mask:"), true);
    wxArrayString presets;
    for (const char* preset : MaskPresets)
        presets.Add(preset);
    wxComboBox* maskBox = new wxComboBox(mask->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition, choiceSize,
                                         presets, wxCB_DROPDOWN);
    maskBox->SetValidator(wxGenericValidator(&m_strInputMask));
    row->Add(maskBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    CreateOkCancelSizer(this, top, 0);
}

void CValidateDlg::UpdateControls()
{
    const bool textFormat = m_nDataType == DataTypeText;
    for (wxWindow* control : {static_cast<wxWindow*>(m_pLettersCheck), static_cast<wxWindow*>(m_pDigitsCheck),
                              static_cast<wxWindow*>(m_pWhitespaceCheck), static_cast<wxWindow*>(m_pOtherCheck),
                              static_cast<wxWindow*>(m_pOtherCharsText)})
    {
        if (control)
            control->Enable(textFormat);
    }

    // HTML5 numbers compare with ">=" and "<=" only.
    const bool html5 = m_nMode == ValidationModeHtml5;
    const bool html5Number = html5 && m_nDataType == DataTypeNumber;
    if (m_pCompareMinChoice && m_pCompareMaxChoice)
    {
        if (html5Number)
        {
            m_pCompareMinChoice->SetSelection(CompareGreaterOrEqual);
            m_pCompareMaxChoice->SetSelection(CompareLessOrEqual);
        }
        m_pCompareMinChoice->Enable(!html5Number);
        m_pCompareMaxChoice->Enable(!html5Number);
    }

    for (wxWindow* control : {static_cast<wxWindow*>(m_pLengthMinText), static_cast<wxWindow*>(m_pLengthMaxText),
                              static_cast<wxWindow*>(m_pMatchChoice), static_cast<wxWindow*>(m_pMatchErrorText),
                              static_cast<wxWindow*>(m_pErrorText)})
    {
        if (control)
            control->Enable(!html5);
    }

    wxSizer* top = GetSizer();
    if (!top)
        return;
    top->Show(m_pTextFormatSizer, textFormat, true);
    top->Show(m_pNumericFormatSizer, m_nDataType == DataTypeNumber, true);
    top->Show(m_pAjaxSizer, m_nDataType == DataTypeAjax, true);
    top->Show(m_pCustomSizer, m_nDataType == DataTypeCustom, true);
    top->Layout();
    top->SetSizeHints(this);
}

void CValidateDlg::FillMatchChoice()
{
    if (!m_pMatchChoice)
        return;
    m_pMatchChoice->Clear();
    m_pMatchChoice->Append(_("(None)"));
    int selected = 0;
    if (m_pPageItem)
    {
        const CTessaraPage& page = m_pPageItem->m_page;
        for (size_t i = 0; i < page.GetObjectCount(); ++i)
        {
            CTessaraObject* object = page.GetObject(i);
            if (!object || !(IsOfClass(object, "CWebEditbox") || IsOfClass(object, "CWebTextArea")))
                continue;
            const int index =
                m_pMatchChoice->Append(object->m_name, reinterpret_cast<void*>(static_cast<wxIntPtr>(object->m_id)));
            if (object->m_id == m_nMatchId)
                selected = index;
        }
    }
    m_pMatchChoice->SetSelection(selected);
}

void CValidateDlg::InitControls()
{
    UpdateControls();
    FillMatchChoice();
}

void CValidateDlg::OnModeChanged(wxCommandEvent& event)
{
    m_nMode = event.GetSelection();
    // A text area has no data type in HTML5 mode.
    if (!m_bEditbox && m_pDataTypeChoice)
    {
        if (m_nMode == ValidationModeHtml5)
        {
            m_pDataTypeChoice->SetSelection(DataTypeNone);
            m_nDataType = DataTypeNone;
        }
        m_pDataTypeChoice->Enable(m_nMode != ValidationModeHtml5);
    }
    UpdateControls();
    event.Skip();
}

void CValidateDlg::OnDataTypeChanged(wxCommandEvent& event)
{
    m_nDataType = event.GetSelection();
    UpdateControls();
    event.Skip();
}

void CValidateDlg::OnMatchChanged(wxCommandEvent& event)
{
    const int index = event.GetSelection();
    if (index <= 0 || !m_pMatchChoice)
        m_nMatchId = -1;
    else
        m_nMatchId = reinterpret_cast<wxIntPtr>(m_pMatchChoice->GetClientData(index));
    event.Skip();
}
