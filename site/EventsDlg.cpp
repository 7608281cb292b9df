#include "site/EventsDlg.h"

#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CEventsDlg, wxPanel);

namespace
{
constexpr int ListId = 11027;
} // namespace

CEventsDlg::CEventsDlg() = default;

CEventsDlg::CEventsDlg(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

CEventsDlg::CEventsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                       const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

CEventsDlg::~CEventsDlg()
{
    DeleteRowEvents();
}

bool CEventsDlg::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, position, size, style, wxS("panel")))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    return true;
}

void CEventsDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_List = new wxListCtrl(this, ListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 150)),
                            wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator, wxS("listCtrl"));
    m_List->AppendColumn(_("Event"));
    m_List->AppendColumn(_("Action"));
    m_List->AppendColumn(_("Target"));
    top->Add(m_List, 1, wxEXPAND | wxALL, 5);
}

void CEventsDlg::SetEventOwner(CTessaraDoc* document, CTessaraPageItem* pageItem, int objectKind)
{
    m_Document = document;
    m_Page = pageItem;
    m_ObjectKind = objectKind;
}

void CEventsDlg::FillEventList()
{
    if (!m_List)
        return;
    const bool slider = m_ObjectKind == KindSlider;
    for (size_t i = 0; i < m_Events.GetCount(); ++i)
    {
        const CEventEx& event = m_Events[i];
        const long row = m_List->InsertItem(m_List->GetItemCount(), event.m_EventName);
        if (slider)
        {
            m_List->SetItem(row, 1, event.m_Action == 0 ? _("Set Value") : _("Custom Code"));
            m_List->SetItem(row, 2, event.m_Target);
        }
        else
        {
            m_List->SetItem(row, 1, event.GetActionDisplayText());
            m_List->SetItem(row, 2, event.GetTargetDisplayText());
        }
        m_List->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(new CEventEx(event)));
    }
}

void CEventsDlg::CollectEvents()
{
    m_Events.Empty();
    if (!m_List)
        return;
    for (int row = 0; row < m_List->GetItemCount(); ++row)
    {
        if (const CEventEx* event = reinterpret_cast<const CEventEx*>(m_List->GetItemData(row)))
            m_Events.Add(*event);
    }
}

void CEventsDlg::DeleteRowEvents()
{
    if (!m_List)
        return;
    for (int row = 0; row < m_List->GetItemCount(); ++row)
    {
        delete reinterpret_cast<CEventEx*>(m_List->GetItemData(row));
        m_List->SetItemPtrData(row, 0);
    }
}
