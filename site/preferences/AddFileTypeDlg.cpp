#include "site/preferences/AddFileTypeDlg.h"

#include "core/DialogHelpers.h"
#include "site/preferences/OptionsPageHelpers.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAddFileTypeDlg, wxDialog);

CAddFileTypeDlg::CAddFileTypeDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                 const wxSize& size, long style)
{
    Create(parent, id, title, position, size, style);
}

bool CAddFileTypeDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                             const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, title, position, size, style, [this] { CreateControls(); });
    return true;
}

void CAddFileTypeDlg::CreateControls()
{
    UseSmallFontIfSet(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* extensionRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(extensionRow, 0, wxEXPAND | wxALL, 5);
    extensionRow->Add(new wxStaticText(this, wxID_STATIC, _("&Extension:"), wxDefaultPosition,
                                       wxSize(DialogUnitsWide(this, 40), -1)),
                      0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 5);
    auto* extension =
        new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(DialogUnitsWide(this, 40), -1));
    extensionRow->Add(extension, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);

    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(folderRow, 0, wxEXPAND | wxALL, 5);
    folderRow->Add(new wxStaticText(this, wxID_STATIC, _("&Folder:"), wxDefaultPosition,
                                    wxSize(DialogUnitsWide(this, 40), -1)),
                   0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    auto* folder =
        new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(DialogUnitsWide(this, 120), -1));
    folderRow->Add(folder, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    CreateOkCancelSizer(this, top, wxALL);

    extension->SetValidator(wxGenericValidator(&m_Extension));
    folder->SetValidator(wxGenericValidator(&m_Folder));
}
