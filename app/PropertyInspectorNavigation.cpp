// What the Property Inspector's page "Properties" shows and when it is
// rebuilt, the cheap refreshes of single values after the canvas moved or
// resized something, the jump to an object's events, and the Margin and
// Padding panes. Properties are named by their translated captions; the
// sides of a composed margin are its children "top", "right", "bottom" and
// "left".
#include "app/MainFrame.h"

#include "app/ContextToolbars.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "objects/TessaraObject.h"

#include <wx/propgrid/manager.h>

namespace
{

wxVariant IntToVariant(int value)
{
    return wxVariant(long(value), wxString());
}

// Sets the integer child of the parent when its value differs.
void UpdateChildIntProperty(wxPropertyGridPage* page, wxPGProperty* parent, const wxString& name, int value)
{
    wxPGProperty* child = parent ? parent->GetPropertyByName(name) : nullptr;
    if (child && child->GetValue().GetLong() != value)
        page->SetPropertyValue(child, IntToVariant(value));
}

wxPropertyGridPage* PropertiesPage(wxPropertyGridManager* manager)
{
    if (!manager)
        return nullptr;
    const int index = manager->GetPageByName(_("Properties"));
    return index >= 0 ? manager->GetPage(unsigned(index)) : nullptr;
}
} // namespace

void CMainFrame::UpdatePropertyInspector()
{
    UpdatePropertyInspector(nullptr);
}

void CMainFrame::UpdatePropertyInspector(CTessaraView* view)
{
    if (m_inspectorBusy || !m_propertyGrid)
        return;
    if (!view)
        view = GetView();
    m_inspectorBusy = true;
    m_propertyGrid->CommitChangesFromEditor();
    if (wxPropertyGridPage* page = PropertiesPage(m_propertyGrid))
    {
        m_propertyGrid->Freeze();
        CTessaraObject* first = view ? view->GetFirstSelected() : nullptr;
        if (!first)
        {
            m_inspectedObject = nullptr;
            page->Clear();
            if (view && view->GetPageItem())
                view->GetPageItem()->m_page.CreateProperties(page);
        }
        else if (first != m_inspectedObject)
        {
            m_inspectedObject = first;
            page->Clear();
            m_propertyGrid->SelectPage(page);
            first->CreateProperties(m_propertyGrid->GetGrid());
            ShowContextToolbar(GetContextToolbarCode(first));
        }
        m_propertyGrid->SetDescription(wxString(), wxString());
        m_propertyGrid->Thaw();
    }
    if (m_canvas && IsShownOnScreen())
        m_canvas->SetFocus();
    m_inspectorBusy = false;
    UpdateMarginPane();
    UpdatePaddingPane();
}

void CMainFrame::RefreshObjectProperties(CTessaraObject* object)
{
    m_inspectedObject = nullptr;
    UpdatePropertyInspector(object ? wxDynamicCast(object->m_view, CTessaraView) : nullptr);
    m_inspectedObject = object;
}

void CMainFrame::ShowObjectEvents()
{
    wxPropertyGridPage* page = PropertiesPage(m_propertyGrid);
    wxPGProperty* events = page ? page->GetPropertyByName(_("Events")) : nullptr;
    if (!events)
        return;
    m_propertyGrid->SelectProperty(events, true);
    wxPropertyGrid* grid = m_propertyGrid->GetGrid();
    wxWindow* button = grid->GetEditorControlSecondary();
    if (!button)
        return;
    wxWindow* target = button->GetChildren().empty() ? button : button->GetChildren().front();
    wxCommandEvent click(wxEVT_BUTTON, target->GetId());
    click.SetEventObject(target);
    events->OnEvent(grid, this, click);
}

void CMainFrame::UpdatePageSizeProperties(CTessaraPageItem* item)
{
    wxPropertyGridPage* page = PropertiesPage(m_propertyGrid);
    wxPGProperty* size = page && item ? page->GetPropertyByName(_("Size")) : nullptr;
    if (!size)
        return;
    UpdateChildIntProperty(page, size, _("Width"), item->m_page.m_width);
    UpdateChildIntProperty(page, size, _("Height"), item->m_page.m_height);
}

void CMainFrame::UpdateObjectGeometryProperties(CTessaraObject* object)
{
    wxPropertyGridPage* page = PropertiesPage(m_propertyGrid);
    wxPGProperty* general = page && object ? page->GetPropertyByName(_("General")) : nullptr;
    wxPGProperty* position = general ? general->GetPropertyByName(_("Position")) : nullptr;
    if (!position)
        return;
    wxVariant point;
    point << wxPoint(object->m_rect.x, object->m_rect.y);
    page->SetPropertyValue(position, point);
    if (object->m_hideGeneralSize)
        return;
    if (wxPGProperty* size = general->GetPropertyByName(_("Size")))
    {
        wxVariant extent;
        extent << wxSize(object->m_rect.width, object->m_rect.height);
        page->SetPropertyValue(size, extent);
    }
}

void CMainFrame::UpdateMarginProperties(CTessaraObject* object)
{
    wxPropertyGridPage* page = PropertiesPage(m_propertyGrid);
    wxPGProperty* general = page && object ? page->GetPropertyByName(_("General")) : nullptr;
    wxPGProperty* margin = general ? general->GetPropertyByName(_("Margin")) : nullptr;
    if (!margin)
        return;
    UpdateChildIntProperty(page, margin, _("top"), object->GetOwnMarginTop());
    UpdateChildIntProperty(page, margin, _("right"), object->GetOwnMarginRight());
    UpdateChildIntProperty(page, margin, _("bottom"), object->GetOwnMarginBottom());
    UpdateChildIntProperty(page, margin, _("left"), object->GetOwnMarginLeft());
}

void CMainFrame::UpdateMarginPane()
{
    const wxAuiPaneInfo& pane = m_auiManager.GetPane(wxS("Margin"));
    if (pane.IsOk() && pane.IsShown() && loadMarginPanel)
        loadMarginPanel(m_inspectedObject);
}

void CMainFrame::UpdatePaddingPane()
{
    const wxAuiPaneInfo& pane = m_auiManager.GetPane(wxS("Padding"));
    if (pane.IsOk() && pane.IsShown() && loadPaddingPanel)
        loadPaddingPanel(m_inspectedObject);
}

void CMainFrame::SyncObjectManagerSelection(CTessaraView* view)
{
    // The Object Manager selects and reveals the first selected object once
    // the pane has its tree; until then there is nothing to show it in.
    (void)view;
}
