#include "site/EditHrefLangDlg.h"

#include "core/DialogHelpers.h"
#include "core/TextHelpers.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

CEditHrefLangDlg::CEditHrefLangDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                   const wxSize& size, long style)
{
    CreateCodeBuiltDialog(
        this, parent, id, title, position, size, style, [this] { CreateControls(); }, true);
}

CEditHrefLangDlg::~CEditHrefLangDlg() = default;

void CEditHrefLangDlg::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    m_list = new wxListCtrl(this, ListId, wxDefaultPosition, wxSize(200, 100), wxLC_REPORT | wxLC_SINGLE_SEL);
    m_list->AppendColumn(_("Language"));
    m_list->AppendColumn(_("URL"), wxLIST_FORMAT_LEFT, 150);
    row->Add(m_list, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxALL, 5);
    const std::pair<int, wxString> labels[] = {
        {AddId, _("&Add...")}, {EditId, _("&Edit...")}, {RemoveId, _("&Remove")}};
    for (const auto& [buttonId, label] : labels)
        buttons->Add(new wxButton(this, buttonId, label), 0, wxEXPAND | wxBOTTOM, 5);
    Bind(wxEVT_BUTTON, &CEditHrefLangDlg::OnAdd, this, AddId);
    Bind(wxEVT_BUTTON, &CEditHrefLangDlg::OnEdit, this, EditId);
    Bind(wxEVT_BUTTON, &CEditHrefLangDlg::OnRemove, this, RemoveId);
    CreateOkCancelSizer(this, top, wxALL);
}

void CEditHrefLangDlg::FillList()
{
    m_list->DeleteAllItems();
    for (size_t i = 0; i < m_entries.GetCount(); ++i)
    {
        const long row = m_list->InsertItem(static_cast<long>(i), GetToken(m_entries[i], 0, '|'));
        m_list->SetItem(row, 1, GetToken(m_entries[i], 1, '|'));
    }
}

void CEditHrefLangDlg::ReadList()
{
    m_entries.clear();
    for (long row = 0; row < m_list->GetItemCount(); ++row)
        m_entries.Add(m_list->GetItemText(row, 0) + wxS("|") + m_list->GetItemText(row, 1));
}

bool CEditHrefLangDlg::EditEntry(wxString& language, wxString& url)
{
    wxDialog dialog;
    CreateCodeBuiltDialog(
        &dialog, this, wxID_ANY, _("hreflang"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
        [&]
        {
            wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
            dialog.SetSizer(top);
            wxFlexGridSizer* rows = new wxFlexGridSizer(2, 0, 0);
            rows->AddGrowableCol(1);
            top->Add(rows, 1, wxEXPAND | wxALL, 5);
            const std::pair<int, wxString*> fields[] = {{LanguageId, &language}, {UrlId, &url}};
            const wxString labels[] = {_("Language:"), _("URL:")};
            for (size_t i = 0; i < 2; ++i)
            {
                rows->Add(new wxStaticText(&dialog, wxID_STATIC, labels[i]), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
                wxTextCtrl* text =
                    new wxTextCtrl(&dialog, fields[i].first, wxString(), wxDefaultPosition, wxSize(250, -1));
                text->SetValidator(wxGenericValidator(fields[i].second));
                rows->Add(text, 1, wxEXPAND | wxALL, 5);
            }
            CreateOkCancelSizer(&dialog, top, wxALL);
        });
    return dialog.ShowModal() == wxID_OK;
}

void CEditHrefLangDlg::OnAdd(wxCommandEvent&)
{
    wxString language;
    wxString url;
    if (!EditEntry(language, url))
        return;
    const long row = m_list->InsertItem(m_list->GetItemCount(), language);
    m_list->SetItem(row, 1, url);
}

void CEditHrefLangDlg::OnEdit(wxCommandEvent&)
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    wxString language = m_list->GetItemText(row, 0);
    wxString url = m_list->GetItemText(row, 1);
    if (!EditEntry(language, url))
        return;
    m_list->SetItem(row, 0, language);
    m_list->SetItem(row, 1, url);
}

void CEditHrefLangDlg::OnRemove(wxCommandEvent&)
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row >= 0)
        m_list->DeleteItem(row);
}

bool EditHrefLangList(wxWindow* parent, wxArrayString& entries)
{
    CEditHrefLangDlg dialog(parent, wxID_ANY, _("Annotations"), wxDefaultPosition, wxSize(300, 181));
    dialog.m_entries = entries;
    dialog.Centre(wxBOTH);
    dialog.FillList();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.ReadList();
    entries = dialog.m_entries;
    return true;
}
