#include "site/publish/PublishFileTypesDlg.h"

#include "core/DialogHelpers.h"
#include "objects/properties/PropertyServices.h"
#include "output/publish/PublishFileTypes.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/intl.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CPublishSelectDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CPublishSelectDlg, wxDialog)
    EVT_BUTTON(CPublishSelectDlg::ID_CHECK_ALL, CPublishSelectDlg::OnCheckAll)
    EVT_BUTTON(CPublishSelectDlg::ID_UNCHECK_ALL, CPublishSelectDlg::OnUncheckAll)
wxEND_EVENT_TABLE()
    // clang-format on

    CPublishSelectDlg::CPublishSelectDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void CPublishSelectDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    wxBoxSizer* body = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    body->Add(row, 1, wxEXPAND, 0);

    m_list = new wxCheckListBox(this, ID_LIST, wxDefaultPosition, FromDIP(wxSize(250, 150)),
                                PublishFileTypes::GetCategoryLabels(), 0, wxDefaultValidator, wxS("listBox"));
    row->Add(m_list, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    row->Add(column, 0, 0, 0);
    m_checkAll = new wxButton(this, ID_CHECK_ALL, _("Check All"));
    column->Add(m_checkAll, 0, wxEXPAND | wxALL, 5);
    m_uncheckAll = new wxButton(this, ID_UNCHECK_ALL, _("Uncheck All"));
    column->Add(m_uncheckAll, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    CreateOkCancelSizer(this, top, wxALL);
}

void CPublishSelectDlg::ApplyFileTypes()
{
    wxArrayString labels;
    for (unsigned int i = 0; i < m_list->GetCount(); ++i)
        labels.Add(m_list->GetString(i));
    const std::vector<bool> checked = PublishFileTypes::ApplyFileTypes(m_FileTypes, labels);
    for (unsigned int i = 0; i < checked.size(); ++i)
    {
        if (checked[i])
            m_list->Check(i, true);
    }
    Centre(wxBOTH);
}

void CPublishSelectDlg::CollectFileTypes()
{
    wxArrayString labels;
    std::vector<bool> checked;
    for (unsigned int i = 0; i < m_list->GetCount(); ++i)
    {
        labels.Add(m_list->GetString(i));
        checked.push_back(m_list->IsChecked(i));
    }
    m_FileTypes = PublishFileTypes::CollectFileTypes(checked, labels);
}

void CPublishSelectDlg::CheckEvery(bool check)
{
    for (unsigned int i = 0; i < m_list->GetCount(); ++i)
        m_list->Check(i, check);
}

void CPublishSelectDlg::OnCheckAll(wxCommandEvent& event)
{
    CheckEvery(true);
    event.Skip();
}

void CPublishSelectDlg::OnUncheckAll(wxCommandEvent& event)
{
    CheckEvery(false);
    event.Skip();
}
