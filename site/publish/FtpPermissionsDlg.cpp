#include "site/publish/FtpPermissionsDlg.h"

#include "core/DialogHelpers.h"
#include "objects/properties/PropertyServices.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <utility>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CFtpPermissionsDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CFtpPermissionsDlg, wxDialog)
    EVT_TEXT(CFtpPermissionsDlg::ID_PERMISSIONS_TEXT, CFtpPermissionsDlg::OnPermissionsText)
    EVT_CHECKBOX(CFtpPermissionsDlg::ID_OWNER_READ, CFtpPermissionsDlg::OnPermissionCheckBox)
    EVT_CHECKBOX(CFtpPermissionsDlg::ID_OWNER_WRITE, CFtpPermissionsDlg::OnPermissionCheckBox)
    EVT_CHECKBOX(CFtpPermissionsDlg::ID_OWNER_EXECUTE, CFtpPermissionsDlg::OnPermissionCheckBox)
    EVT_CHECKBOX(CFtpPermissionsDlg::ID_GROUP_READ, CFtpPermissionsDlg::OnPermissionCheckBox)
    EVT_CHECKBOX(CFtpPermissionsDlg::ID_GROUP_WRITE, CFtpPermissionsDlg::OnPermissionCheckBox)
    EVT_CHECKBOX(CFtpPermissionsDlg::ID_GROUP_EXECUTE, CFtpPermissionsDlg::OnPermissionCheckBox)
    EVT_CHECKBOX(CFtpPermissionsDlg::ID_PUBLIC_READ, CFtpPermissionsDlg::OnPermissionCheckBox)
    EVT_CHECKBOX(CFtpPermissionsDlg::ID_PUBLIC_WRITE, CFtpPermissionsDlg::OnPermissionCheckBox)
    EVT_CHECKBOX(CFtpPermissionsDlg::ID_PUBLIC_EXECUTE, CFtpPermissionsDlg::OnPermissionCheckBox)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{
    // The permissions text has exactly three octal digits.
    const size_t kDigits = 3;

    bool IsOctalText(const wxString& text)
    {
        for (const wxUniChar ch : text)
        {
            if (ch < '0' || ch > '7')
                return false;
        }
        return true;
    }
} // namespace

CFtpPermissionsDlg::CFtpPermissionsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void CFtpPermissionsDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    wxBoxSizer* textRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(textRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    textRow->Add(
        new wxStaticText(this, wxID_STATIC, _("Permissions:"), wxDefaultPosition, wxDefaultSize, 0, wxS("staticText")),
        0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_text = new wxTextCtrl(this, ID_PERMISSIONS_TEXT, wxString(), wxDefaultPosition,
                            ConvertDialogToPixels(wxSize(30, -1)), 0, wxDefaultValidator, wxS("text"));
    textRow->Add(m_text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxBoxSizer* boxRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(boxRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    struct Box
    {
        const char* caption;
        int readId;
        bool* read;
        bool* write;
        bool* execute;
    };
    const Box boxes[] = {{"Owner", ID_OWNER_READ, &OwnerRead, &OwnerWrite, &OwnerExecute},
                         {"Group", ID_GROUP_READ, &GroupRead, &GroupWrite, &GroupExecute},
                         {"Public", ID_PUBLIC_READ, &PublicRead, &PublicWrite, &PublicExecute}};
    std::vector<std::pair<wxCheckBox*, bool*>> bindings;
    for (const Box& box : boxes)
    {
        wxStaticBox* group = new wxStaticBox(this, wxID_ANY, wxGetTranslation(box.caption), wxDefaultPosition,
                                             wxDefaultSize, 0, wxS("groupBox"));
        wxStaticBoxSizer* groupSizer = new wxStaticBoxSizer(group, wxVERTICAL);
        boxRow->Add(groupSizer, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        const char* const labels[] = {"Read", "Write", "Execute"};
        bool* const flags[] = {box.read, box.write, box.execute};
        for (int i = 0; i < 3; ++i)
        {
            // Children of the dialog itself, placed in the group's sizer.
            wxCheckBox* check = new wxCheckBox(this, box.readId + i, wxGetTranslation(labels[i]), wxDefaultPosition,
                                               wxDefaultSize, 0, wxDefaultValidator, wxS("check"));
            check->SetValue(false);
            groupSizer->Add(check, 0, wxALL, 5);
            bindings.emplace_back(check, flags[i]);
        }
    }

    CreateOkCancelSizer(this, top, wxALL);

    for (const auto& binding : bindings)
        binding.first->SetValidator(wxGenericValidator(binding.second));
}

long CFtpPermissionsDlg::GetPermissionNumber() const
{
    long number = 0;
    const struct
    {
        bool flag;
        long bit;
    } bits[] = {{OwnerRead, 0x400}, {OwnerWrite, 0x200}, {OwnerExecute, 0x100},
                {GroupRead, 0x40},  {GroupWrite, 0x20},  {GroupExecute, 0x10},
                {PublicRead, 0x4},  {PublicWrite, 0x2},  {PublicExecute, 0x1}};
    for (const auto& entry : bits)
    {
        if (entry.flag)
            number += entry.bit;
    }
    return number;
}

void CFtpPermissionsDlg::SetPermissionNumber(long number)
{
    OwnerRead = (number & 0x400) != 0;
    OwnerWrite = (number & 0x200) != 0;
    OwnerExecute = (number & 0x100) != 0;
    GroupRead = (number & 0x40) != 0;
    GroupWrite = (number & 0x20) != 0;
    GroupExecute = (number & 0x10) != 0;
    PublicRead = (number & 0x4) != 0;
    PublicWrite = (number & 0x2) != 0;
    PublicExecute = (number & 0x1) != 0;
}

void CFtpPermissionsDlg::OnPermissionsText(wxCommandEvent& event)
{
    event.Skip();
    const wxString text = m_text->GetValue();
    if (!IsOctalText(text))
    {
        // Only octal digits are taken: the field goes back to the
        // permissions the boxes show.
        m_text->ChangeValue(wxString::Format(wxS("%lX"), GetPermissionNumber()));
        m_text->SetInsertionPointEnd();
        return;
    }
    // One or two digits are a value still being typed.
    if (text.length() != kDigits)
        return;
    unsigned long number = 0;
    text.ToULong(&number, 16);
    SetPermissionNumber(long(number));
    TransferDataToWindow();
}

void CFtpPermissionsDlg::OnPermissionCheckBox(wxCommandEvent& event)
{
    TransferDataFromWindow();
    m_text->SetValue(wxString::Format(wxS("%lX"), GetPermissionNumber()));
    event.Skip();
}

void CFtpPermissionsDlg::UpdatePermissions()
{
    TransferDataToWindow();
    wxCommandEvent empty;
    OnPermissionCheckBox(empty);
}
