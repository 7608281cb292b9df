#include "editor/controls/wxColourPicker.h"

#include "document/TessaraDoc.h"
#include "editor/controls/wxColourCtrl.h"
#include "editor/controls/wxColourPickerEventEx.h"
#include "editor/controls/wxColourPickerEventMoreColours.h"
#include "editor/controls/wxColourPickerPopup.h"
#include "objects/properties/PropertyServices.h"

#include <wx/colordlg.h>
#include <wx/settings.h>
#include <wx/timer.h>

wxColourPicker::wxColourPicker(wxWindow* parent, wxWindowID id)
    : wxBitmapButton(parent, id, MakeColourBitmap(*wxBLACK, 20, 20), wxDefaultPosition, wxDefaultSize, 0,
                     wxDefaultValidator, "button"),
      m_recentColours(wxColourCtrl::DefaultRecentColours())
{
    Bind(wxEVT_BUTTON, &wxColourPicker::OnClick, this, GetId());
}

wxColourPicker::~wxColourPicker()
{
    delete m_moreColoursTimer;
    m_moreColoursTimer = nullptr;
    DestroyPopup();
}

wxBitmap wxColourPicker::MakeColourBitmap(const wxColour& colour, int width, int height)
{
    const int w = width - 10;
    const int h = height - 10;
    if (w < 1 || h < 1)
        return wxBitmap();
    wxImage image(w, h, false);
    const unsigned char red = colour.IsOk() ? colour.Red() : 0;
    const unsigned char green = colour.IsOk() ? colour.Green() : 0;
    const unsigned char blue = colour.IsOk() ? colour.Blue() : 0;
    wxColour mask(255, 0, 255);
    if (colour.IsOk() && colour.GetRGBA() == wxColour(255, 0, 255, 255).GetRGBA())
        mask = wxColour(192, 192, 192);
    image.SetRGB(wxRect(0, 0, w, h), mask.Red(), mask.Green(), mask.Blue());

    if (width >= 23)
    {
        const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
        const int right = width - 23;
        const int bottom = height - 11;
        for (int y = 0; y <= bottom && y < h; ++y)
        {
            for (int x = 0; x <= right && x < w; ++x)
            {
                if (x == 0 || x == right || y == 0 || y == bottom)
                    image.SetRGB(x, y, shadow.Red(), shadow.Green(), shadow.Blue());
                else
                    image.SetRGB(x, y, red, green, blue);
            }
        }
    }
    if (width >= 17)
    {
        const int y0 = (height - 14) / 2;
        const auto arrowRow = [&](int y, int from, int to)
        {
            if (y < 0 || y >= h)
                return;
            for (int x = from; x <= to; ++x)
                if (x >= 0 && x < w)
                    image.SetRGB(x, y, 0, 0, 0);
        };
        arrowRow(y0, width - 17, width - 13);
        arrowRow(y0 + 1, width - 16, width - 14);
        arrowRow(y0 + 2, width - 15, width - 15);
    }
    wxBitmap bitmap(image, -1, 1.0);
    if (bitmap.IsOk())
        bitmap.SetMask(new wxMask(bitmap, mask));
    return bitmap;
}

void wxColourPicker::UpdateFace()
{
    wxSize size = GetSize();
    if (!m_firstSize)
        size -= wxSize(4, 4);
    const wxBitmap face = MakeColourBitmap(m_colour, size.x, size.y);
    if (face.IsOk())
        SetBitmapLabel(face);
}

void wxColourPicker::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    Freeze();
    wxBitmapButton::DoSetSize(x, y, width, height, sizeFlags);
    UpdateFace();
    m_firstSize = false;
    Thaw();
}

void wxColourPicker::SetColour(const wxColour& colour)
{
    m_colour = colour;
    Freeze();
    UpdateFace();
    Thaw();
    wxColourPickerEventEx event(GetId(), m_colour);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void wxColourPicker::DestroyPopup()
{
    if (!m_popup)
        return;
    wxColourPickerPopup* popup = m_popup;
    m_popup = nullptr;
    popup->Destroy();
}

void wxColourPicker::OpenPopup()
{
    if (m_popup)
    {
        wxColourPickerPopup* old = m_popup;
        m_popup = nullptr;
        old->GetColourCtrl()->ClearOwners();
        delete old;
    }
    wxColourPickerPopup* popup = new wxColourPickerPopup(GetParent(), wxBORDER_NONE);
    popup->CreateContents(m_showRecentColours);
    wxColourCtrl* control = popup->GetColourCtrl();
    control->m_ownerPicker = this;
    m_popup = popup;
    control->SetColour(m_colour);
    control->m_recentColours = m_recentColours;
    popup->PlaceAndShow(this);
}

void wxColourPicker::OnClick(wxCommandEvent&)
{
    OpenPopup();
}

void wxColourPicker::StartMoreColoursTimer()
{
    delete m_moreColoursTimer;
    m_moreColoursTimer = new wxTimer(this);
    Bind(wxEVT_TIMER, &wxColourPicker::OnMoreColoursTimer, this, m_moreColoursTimer->GetId());
    m_moreColoursTimer->StartOnce(50);
}

void wxColourPicker::OnMoreColoursTimer(wxTimerEvent&)
{
    if (m_moreColoursTimer)
        Unbind(wxEVT_TIMER, &wxColourPicker::OnMoreColoursTimer, this, m_moreColoursTimer->GetId());
    delete m_moreColoursTimer;
    m_moreColoursTimer = nullptr;

    if (m_sendMoreColoursEvent)
    {
        wxColourPickerEventMoreColours event(GetId());
        event.SetEventObject(this);
        GetEventHandler()->ProcessEvent(event);
        return;
    }
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(m_colour);
    wxColourDialog dialog(CPropertyServices::Get().GetMainFrame(), &data);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxColour chosen = dialog.GetColourData().GetColour();
    SetColour(chosen);
    if (CTessaraDoc* document = CPropertyServices::Get().GetDocument())
        document->AddRecentColor(chosen);
}
