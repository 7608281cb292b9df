#include "objects/forms/ConditionsDlg.h"

#include "core/DialogHelpers.h"
#include "objects/properties/PropertyServices.h"

#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CConditionsDlg, wxDialog);

namespace
{
constexpr int ListId = 11027;
} // namespace

CConditionsDlg::CConditionsDlg() = default;

CConditionsDlg::CConditionsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                               const wxSize& size, long style)
{
    Create(parent, id, title, position, size, style);
}

CConditionsDlg::~CConditionsDlg()
{
    DeleteRowConditions();
}

bool CConditionsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                            const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, title, position, size, style, [this] { CreateControls(); });
    return true;
}

void CConditionsDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);

    m_pListCtrl = new wxListCtrl(this, ListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                                 wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME);
    m_pListCtrl->AppendColumn(_("Condition"));
    m_pListCtrl->AppendColumn(_("Action"));
    m_pListCtrl->AppendColumn(_("Target"));
    inner->Add(m_pListCtrl, 1, wxEXPAND | wxTOP | wxBOTTOM | wxLEFT, 5);

    CreateOkCancelSizer(this, inner, wxBOTTOM);
}

void CConditionsDlg::AppendRow(const CCondition& condition)
{
    const long row = m_pListCtrl->InsertItem(m_pListCtrl->GetItemCount(), condition.m_Condition);
    m_pListCtrl->SetItem(row, 1, condition.GetActionName());
    m_pListCtrl->SetItem(row, 2, condition.m_Target);
    m_pListCtrl->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(new CCondition(condition)));
}

void CConditionsDlg::FillList()
{
    if (!m_pListCtrl)
        return;
    for (size_t i = 0; i < m_Conditions.GetCount(); ++i)
        AppendRow(m_Conditions[i]);
}

void CConditionsDlg::ReadList()
{
    m_Conditions.Empty();
    if (!m_pListCtrl)
        return;
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row)
    {
        if (const CCondition* condition = reinterpret_cast<const CCondition*>(m_pListCtrl->GetItemData(row)))
            m_Conditions.Add(*condition);
    }
}

void CConditionsDlg::DeleteRowConditions()
{
    if (!m_pListCtrl)
        return;
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row)
    {
        delete reinterpret_cast<CCondition*>(m_pListCtrl->GetItemData(row));
        m_pListCtrl->SetItemPtrData(row, 0);
    }
}
