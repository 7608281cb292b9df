#include "objects/properties/wxEventsProperty.h"

#include "core/records/EventEx.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"
#include "objects/properties/CollectionProperty.h"
#include "objects/properties/PropertyServices.h"

#include <wx/bookctrl.h>
#include <wx/intl.h>
#include <wx/propdlg.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxEventsProperty, wxPGProperty);

wxEventsProperty::wxEventsProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    InitCollectionProperty(this);
}

wxEventsProperty::~wxEventsProperty() = default;

const wxPGEditor* wxEventsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxEventsProperty::ValueToString(wxVariant& value, int flags) const
{
    return GetCollectionText();
}

CEventExArray* wxEventsProperty::GetEditedEvents() const
{
    if (m_object)
        return &m_object->m_events;
    if (m_pageItem)
        return &m_pageItem->m_page.m_events;
    return nullptr;
}

bool wxEventsProperty::StoreEvents(const CEventExArray& events)
{
    CEventExArray* target = GetEditedEvents();
    if (!target)
        return false;
    if (target != &events)
        *target = events;
    return true;
}

bool wxEventsProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (!IsCollectionButtonEvent(grid, event))
        return false;
    CEventExArray* events = GetEditedEvents();
    if (!events)
        return false;

    CPropertyServices& services = CPropertyServices::Get();
    wxPropertySheetDialog dialog;
    dialog.Create(services.GetMainFrame(), wxID_ANY, _("Events"), wxDefaultPosition, wxDefaultSize,
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, wxS("dialog"));
    wxBookCtrlBase* book = dialog.GetBookCtrl();
    if (services.IsSmallFont())
    {
        dialog.SetFont(*wxSMALL_FONT);
        book->SetFont(*wxSMALL_FONT);
    }
    dialog.SetExtraStyle(0);
    dialog.CreateButtons(wxOK | wxCANCEL);
    book->SetExtraStyle(0);

    CEventsPanelAccess* panel = services.CreateEventsPanel(book);
    if (!panel)
        return false;
    book->AddPage(panel->GetPanelWindow(), _("Events"), true);
    panel->SetEventOwner(m_document, m_pageItem, m_objectKind);
    panel->GetEventList() = *events;
    panel->FillEventList();
    dialog.LayoutDialog(wxBOTH);
    book->SetSelection(0);
    if (dialog.ShowModal() != wxID_OK)
        return false;

    panel->CollectEvents();
    StoreEvents(panel->GetEventList());
    ReportCollectionChanged(this);
    return true;
}
