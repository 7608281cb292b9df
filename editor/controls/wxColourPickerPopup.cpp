#include "editor/controls/wxColourPickerPopup.h"

#include "document/TessaraDoc.h"
#include "editor/controls/ColourToolBarOwner.h"
#include "editor/controls/wxColourCtrl.h"
#include "editor/controls/wxColourPicker.h"
#include "objects/properties/PropertyServices.h"
#include "objects/properties/wxColourPropertyCvx.h"

#include <wx/colourdata.h>
#include <wx/display.h>
#include <wx/propgrid/propgrid.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

wxIMPLEMENT_ABSTRACT_CLASS(wxColourPickerPopup, wxPopupTransientWindow);

namespace
{
// The placement tests always use the height of a popup with recent row.
constexpr int kPlacementHeight = 261;
constexpr int kPlacementWidth = 256;
} // namespace

wxColourPickerPopup::wxColourPickerPopup(wxWindow* parent, int style) : wxPopupTransientWindow(parent, style)
{
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK,
          wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW,
          wxEVT_MOUSEWHEEL})
        Bind(type, &wxColourPickerPopup::OnMouse, this);
}

wxColourPickerPopup::wxColourPickerPopup(wxWindow* parent, CColourToolBarOwner* toolBar, bool showRecentColours)
    : wxColourPickerPopup(parent, wxBORDER_NONE)
{
    CreateContents(showRecentColours);
    m_colourCtrl->m_ownerToolBar = toolBar;
}

wxColourPickerPopup::~wxColourPickerPopup()
{
    if (m_colourCtrl)
        m_colourCtrl->ClearOwners();
}

void wxColourPickerPopup::CreateContents(bool showRecentColours)
{
    const int height = showRecentColours ? wxColourCtrl::HeightWithRecent : wxColourCtrl::HeightWithoutRecent;
    m_panel = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "panel");
    m_panel->SetBackgroundColour(wxColour(192, 192, 192));
    m_panel->Bind(wxEVT_MOTION, &wxColourPickerPopup::OnMouse, this);

    m_colourCtrl = new wxColourCtrl(m_panel, wxID_ANY, wxDefaultPosition, wxSize(wxColourCtrl::Width, height),
                                    wxBORDER_NONE, "control");
    m_colourCtrl->ClearOwners();
    m_colourCtrl->m_showRecentColours = showRecentColours;

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_colourCtrl, 0, wxALL, 0);
    m_panel->SetSizer(sizer);
    sizer->Fit(m_panel);

    SetClientSize(wxColourCtrl::Width, height);
    m_colourCtrl->Raise();
    m_colourCtrl->SetFocus();
}

wxPoint wxColourPickerPopup::ComputePosition(wxWindow* reference)
{
    const wxSize full = reference->GetSize();
    const wxPoint bottomLeft = reference->ClientToScreen(wxPoint(0, full.y));
    wxRect area;
    const int index = wxDisplay::GetFromPoint(bottomLeft);
    if (index != wxNOT_FOUND)
        area = wxDisplay(static_cast<unsigned>(index)).GetGeometry();
    else
        area = wxRect(wxPoint(0, 0), wxGetDisplaySize());

    wxPoint position = bottomLeft;
    if (bottomLeft.y > kPlacementHeight && bottomLeft.y + kPlacementHeight > area.y + area.height)
        position.y = reference->ClientToScreen(wxPoint(0, -kPlacementHeight)).y;
    if (bottomLeft.x > kPlacementWidth && bottomLeft.x + kPlacementWidth > area.x + area.width)
        position.x = reference->ClientToScreen(wxPoint(full.x - kPlacementWidth, 0)).x;
    return position;
}

void wxColourPickerPopup::PlaceAndShow(wxWindow* reference)
{
    Move(ComputePosition(reference));
    Popup();
}

void wxColourPickerPopup::Popup(wxWindow*)
{
    wxPopupTransientWindow::Popup(nullptr);
}

void wxColourPickerPopup::Dismiss()
{
    wxPopupTransientWindow::Dismiss();
    if (!m_colourCtrl || m_colourCtrl->m_busy)
        return;
    wxColourPicker* picker = m_colourCtrl->m_ownerPicker;
    wxColourPropertyCvx* property = m_colourCtrl->m_ownerProperty;
    CColourToolBarOwner* toolBar = m_colourCtrl->m_ownerToolBar;
    m_colourCtrl->ClearOwners();
    if (picker)
    {
        if (picker->m_popup == this)
            picker->DestroyPopup();
    }
    else if (property)
    {
        if (property->m_popup == this)
            DestroyPropertyPopup(property);
    }
    else if (toolBar)
    {
        toolBar->ClosePopup();
    }
}

bool wxColourPickerPopup::ProcessLeftDown(wxMouseEvent& event)
{
    if (m_colourCtrl)
        m_colourCtrl->HandleLeftDown(event.GetPosition());
    return false;
}

bool wxColourPickerPopup::Destroy()
{
    if (m_colourCtrl)
        m_colourCtrl->ClearOwners();
    if (wxPendingDelete.Member(this))
        return true;
    return wxPopupTransientWindow::Destroy();
}

void wxColourPickerPopup::OnMouse(wxMouseEvent& event)
{
    if (m_colourCtrl)
        m_colourCtrl->HandleHover(event.GetPosition());
    event.Skip();
}

void wxColourPickerPopup::DestroyPropertyPopup(wxColourPropertyCvx* property)
{
    if (!property || !property->m_popup)
        return;
    wxWindow* popup = property->m_popup;
    property->m_popup = nullptr;
    popup->Destroy();
}

wxColourPickerPopup* wxColourPickerPopup::OpenForProperty(wxColourPropertyCvx* property, wxPropertyGrid* grid,
                                                          wxWindow* primary)
{
    // The property has already closed a popup that was still open.
    wxColourPickerPopup* popup = new wxColourPickerPopup(grid->GetParent(), wxBORDER_NONE);
    popup->CreateContents(true);
    wxColourCtrl* control = popup->GetColourCtrl();
    control->m_ownerProperty = property;

    const wxPoint position = ComputePosition(primary);
    const wxVariant value = property->GetValue();
    wxColour colour;
    if (value.GetType() == "wxColour")
        colour << value;
    control->SetColour(colour);
    if (CTessaraDoc* document = CPropertyServices::Get().GetDocument())
    {
        wxColourData data;
        document->GetRecentColors(data);
        for (int k = 0; k < wxColourCtrl::RecentCount; ++k)
            control->m_recentColours[k] = data.GetCustomColour(k);
    }
    popup->Move(position);
    popup->Popup();
    return popup;
}

void wxColourPickerPopup::RegisterPropertyPopup()
{
    CPropertyServices::Get().SetColourPopupOpener(
        [](wxColourPropertyCvx* property, wxPropertyGrid* grid, wxWindow* primary) -> wxWindow*
        { return OpenForProperty(property, grid, primary); });
}
