// The list editor of a form field's conditions. The field's "Conditions"
// property fills m_Conditions with copies of the field's conditions, calls
// FillList, shows the dialog and, after OK, calls ReadList and copies
// m_Conditions back into the field. Every list row owns its own copy of its
// condition, so that Cancel leaves the working list as it was.
#pragma once

#include "core/records/Condition.h"

#include <wx/dialog.h>

class wxListCtrl;
class CTessaraPageItem;

class CConditionsDlg : public wxDialog
{
public:
    CConditionsDlg();
    CConditionsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    // Deletes the rows' conditions.
    ~CConditionsDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL | wxRESIZE_BORDER);

    // Appends one row per condition of m_Conditions, each holding a copy.
    void FillList();
    // Replaces m_Conditions with copies of the rows' conditions, in row order.
    void ReadList();

    wxListCtrl* m_pListCtrl = nullptr;
    CConditionArray m_Conditions;
    // The object-tool identifier of the field's family; 16003 until set.
    int m_nFieldKind = 16003;
    // Not owned.
    CTessaraPageItem* m_pPageItem = nullptr;

private:
    void CreateControls();
    void AppendRow(const CCondition& condition);
    void DeleteRowConditions();

    wxDECLARE_DYNAMIC_CLASS(CConditionsDlg);
};
