#include "objects/properties/wxColourPropertyCvx.h"

#include "document/TessaraDoc.h"
#include "objects/properties/PropertyServices.h"

#include <wx/colordlg.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxColourPropertyCvx, wxColourPropertyEx);

wxColourPropertyCvx::wxColourPropertyCvx(const wxString& label, const wxString& name, const wxColour& colour)
    : wxColourPropertyEx(label, name, colour)
{
}

wxColourPropertyCvx::~wxColourPropertyCvx()
{
    if (m_popup)
    {
        wxWindow* popup = m_popup;
        m_popup = nullptr;
        popup->Destroy();
    }
}

const wxPGEditor* wxColourPropertyCvx::DoGetEditorClass() const
{
    return wxColourPropertyEx::DoGetEditorClass();
}

bool wxColourPropertyCvx::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    CPropertyServices& services = CPropertyServices::Get();
    if (!grid->IsMainButtonEvent(event) || !services.HasColourPopup())
        return wxColourPropertyEx::OnEvent(grid, primary, event);

    if (m_popup)
    {
        wxWindow* popup = m_popup;
        m_popup = nullptr;
        popup->Destroy();
    }
    m_popup = services.OpenColourPopup(this, grid, primary);
    return true;
}

void wxColourPropertyCvx::SetColourValue(const wxColour& colour)
{
    wxVariant variant;
    variant << colour;
    SetValue(variant, nullptr, wxPG_SETVAL_REFRESH_EDITOR);
    if (wxPropertyGrid* grid = GetGrid())
        grid->ChangePropertyValue(this, variant);
}

void wxColourPropertyCvx::ShowMoreColours(const wxColour& colour)
{
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(colour);
    wxColourDialog dialog(CPropertyServices::Get().GetMainFrame(), &data);
    dialog.Centre();
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxColour chosen = dialog.GetColourData().GetColour();
    SetColourValue(chosen);
    if (CTessaraDoc* document = CPropertyServices::Get().GetDocument())
        document->AddRecentColor(chosen);
}
