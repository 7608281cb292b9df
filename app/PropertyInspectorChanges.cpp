// The Property Inspector's two events on the main frame: a changed value is
// applied to the inspected object (or the current page) with its follow-up
// work, and a double click offers copying the value as text to the
// clipboard or pasting text from it.
#include "app/MainFrame.h"

#include "core/records/TessaraStyle.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "objects/TessaraObject.h"
#include "objects/properties/wxColourPropertyCvx.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>

namespace
{

// True for a value that holds no colour.
bool IsNullColour(const wxVariant& value)
{
    if (value.IsNull())
        return true;
    if (value.GetType() == wxS("wxColourPropertyValue"))
    {
        wxColourPropertyValue colour;
        colour << value;
        return !colour.m_colour.IsOk();
    }
    if (value.GetType() == wxS("wxColour"))
    {
        wxColour colour;
        colour << value;
        return !colour.IsOk();
    }
    return false;
}

// The two colour properties whose value may be cleared without a change.
bool IsClearableColour(const wxPGProperty* property)
{
    if (!wxDynamicCast(property, wxColourPropertyCvx))
        return false;
    const wxString name = property->GetName();
    return name == _("Focus State Color") || name == _("Background Color ");
}

} // namespace

void CMainFrame::OnPropertyChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* property = event.GetProperty();
    if (!property)
        return;
    if (IsClearableColour(property) && IsNullColour(property->GetValue()))
        return;

    CTessaraView* view = GetView();
    if (CTessaraObject* object = m_inspectedObject)
    {
        const CTessaraStyle before = object->m_style;
        object->OnPropertyChanged(property);
        object->UpdateAllViews();
        if (view)
            view->ApplyStyleToBreakpoints(object, before);
        UpdateMarginPane();
        UpdatePaddingPane();
        CTessaraPageItem* item = view ? view->GetPageItem() : nullptr;
        CTessaraDoc* document = view ? view->GetTessaraDoc() : nullptr;
        if (item && document)
        {
            item->m_page.SaveUndoState();
            document->SetPageModified(item);
        }
        return;
    }
    if (CTessaraPageItem* item = view ? view->GetPageItem() : nullptr)
        item->m_page.ApplyPropertyChange(property, view);
}

void CMainFrame::OnPropertyDoubleClick(wxPropertyGridEvent& event)
{
    wxPGProperty* property = event.GetProperty();
    if (!property)
        return;
    wxMenu menu;
    menu.Append(wxID_COPY, _("Copy"));
    menu.Append(wxID_PASTE, _("Paste"));
    const int choice = choosePropertyAction ? choosePropertyAction(menu)
                                            : GetPopupMenuSelectionFromUser(menu, ScreenToClient(wxGetMousePosition()));
    if (choice == wxID_COPY)
    {
        const wxString text = property->GetValueAsString();
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->SetData(new wxTextDataObject(text));
            wxTheClipboard->Close();
        }
    }
    else if (choice == wxID_PASTE)
    {
        if (!wxTheClipboard->Open())
            return;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
        {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data))
            {
                property->SetValueFromString(data.GetText(), wxPG_PROGRAMMATIC_VALUE);
                if (m_propertyGrid && m_propertyGrid->GetPageByName(_("Properties")) >= 0)
                    m_propertyGrid->GetGrid()->ChangePropertyValue(property, property->GetValue());
            }
        }
        wxTheClipboard->Close();
    }
}
