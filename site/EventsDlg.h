// The "Events" page that property-sheet dialogs embed to edit the events of
// one owner (a page object, the page, or an item of an object): a report list
// of event, action and target. The embedding dialog sets the members, fills
// m_Events with copies of the owner's events and calls FillEventList; after
// its OK it calls CollectEvents and copies m_Events back into the owner.
// Every row owns its own copy of its event.
#pragma once

#include "core/records/EventEx.h"
#include "objects/properties/PropertyServices.h"

#include <wx/panel.h>

class wxListCtrl;
class CTessaraDoc;
class CTessaraPageItem;

class CEventsDlg : public wxPanel, public CEventsPanelAccess
{
public:
    enum
    {
        // Object kinds that change what the panel shows.
        KindPage = 16000,
        KindSlider = 16083
    };

    // For creation by class name: no window.
    CEventsDlg();
    CEventsDlg(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // The caption is not used (callers that name the page pass it).
    CEventsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // Deletes the rows' events.
    ~CEventsDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Appends one row per event of m_Events, each holding a copy.
    void FillEventList() override;
    // Replaces m_Events with copies of the rows' events, in row order.
    void CollectEvents() override;

    wxWindow* GetPanelWindow() override { return this; }
    void SetEventOwner(CTessaraDoc* document, CTessaraPageItem* pageItem, int objectKind) override;
    CEventExArray& GetEventList() override { return m_Events; }

    wxListCtrl* m_List = nullptr;
    CEventExArray m_Events;
    // Not owned.
    CTessaraDoc* m_Document = nullptr;
    CTessaraPageItem* m_Page = nullptr;
    // The insert-tool identifier of the owner's kind.
    int m_ObjectKind = 16003;

private:
    void CreateControls();
    void DeleteRowEvents();

    wxDECLARE_DYNAMIC_CLASS(CEventsDlg);
};
