#include "app/FormatToolbar.h"

#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "document/TessaraDoc.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "editor/controls/wxColourCtrl.h"
#include "editor/controls/wxColourPickerPopup.h"

#include <wx/colordlg.h>
#include <wx/colourdata.h>
#include <wx/display.h>
#include <wx/timer.h>

wxIMPLEMENT_CLASS(wxAuiTessaraToolBar, wxAuiToolBar);

namespace
{
// The size of the palette with its row of recent colours, as the fitting
// rule assumes it.
constexpr int PopupWidth = 256;
constexpr int PopupHeight = 261;
} // namespace

wxAuiTessaraToolBar::wxAuiTessaraToolBar(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style)
    : wxAuiToolBar(parent, id, position, size, style)
{
}

wxAuiTessaraToolBar::~wxAuiTessaraToolBar()
{
    if (m_colourPopup)
    {
        m_colourPopup->GetColourCtrl()->ClearOwners();
        m_colourPopup->Destroy();
        m_colourPopup = nullptr;
    }
}

CMainFrame* wxAuiTessaraToolBar::FindMainFrame() const
{
    for (wxWindow* window = GetParent(); window; window = window->GetParent())
        if (auto* frame = dynamic_cast<CMainFrame*>(window))
            return frame;
    return GetMainFrame();
}

wxPoint wxAuiTessaraToolBar::ComputePopupPosition(const wxPoint& anchor, int toolBarTop, int toolLeft,
                                                  const wxRect& area)
{
    wxPoint position = anchor;
    if (anchor.y >= PopupHeight + 1 && anchor.y + PopupHeight > area.GetBottom())
        position.y = toolBarTop - PopupHeight;
    if (anchor.x >= PopupWidth + 1 && anchor.x + PopupWidth > area.GetRight())
        position.x = toolLeft - PopupWidth;
    return position;
}

void wxAuiTessaraToolBar::OnLeftDown(wxMouseEvent& event)
{
    wxAuiToolBar::OnLeftDown(event);
    if (m_dragging || !m_actionItem)
        return;
    const int toolId = m_actionItem->GetId();
    if (toolId != ID_BACKGROUND_COLOR && toolId != ID_TEXT_COLOR)
        return;
    if (HasCapture())
        ReleaseMouse();
    OpenColourPopup(toolId);
}

void wxAuiTessaraToolBar::OpenColourPopup(int toolId)
{
    const wxRect tool = GetToolRect(toolId);
    const wxPoint anchor = ClientToScreen(wxPoint(tool.x, tool.y + tool.height - 1));

    if (!m_colourPopup)
        m_colourPopup = new wxColourPickerPopup(this, this, true);

    const int display = wxDisplay::GetFromPoint(anchor);
    const wxRect area = display != wxNOT_FOUND ? wxDisplay(unsigned(display)).GetClientArea()
                                               : wxRect(wxPoint(0, 0), wxGetDisplaySize());
    const wxPoint position =
        ComputePopupPosition(anchor, ClientToScreen(wxPoint(0, 0)).y, ClientToScreen(tool.GetTopLeft()).x, area);

    m_popupTool = toolId;
    CMainFrame* frame = FindMainFrame();
    CTessaraCanvas* canvas = frame ? frame->m_canvas : nullptr;
    wxColour current;
    if (canvas)
        current = toolId == ID_BACKGROUND_COLOR ? canvas->GetCurrentBackgroundColor() : canvas->GetCurrentTextColor();
    m_colourPopup->GetColourCtrl()->SetColour(current);
    m_colourPopup->Move(position);

    CTessaraView* view = canvas ? canvas->GetView() : nullptr;
    if (CTessaraDoc* document = view ? view->GetTessaraDoc() : nullptr)
        for (size_t n = 0; n < wxColourCtrl::RecentCount; ++n)
            m_colourPopup->GetColourCtrl()->m_recentColours[n] = document->RecentColors[n];

    m_colourPopup->Popup();

    ToggleTool(toolId, true);
    m_actionPos = wxPoint(-1, -1);
    m_actionItem = nullptr;
    SetPressedItem(nullptr);
    Refresh(false);
}

void wxAuiTessaraToolBar::CloseColourPopup()
{
    if (m_colourPopup)
    {
        wxColourPickerPopup* popup = m_colourPopup;
        m_colourPopup = nullptr;
        popup->GetColourCtrl()->ClearOwners();
        popup->Destroy();
    }
    ToggleTool(ID_TEXT_COLOR, false);
    ToggleTool(ID_BACKGROUND_COLOR, false);
    Refresh();
    Update();
}

void wxAuiTessaraToolBar::ApplyPopupColour(const wxColour& colour)
{
    CMainFrame* frame = FindMainFrame();
    CTessaraCanvas* canvas = frame ? frame->m_canvas : nullptr;
    if (!canvas)
        return;
    if (m_popupTool == ID_BACKGROUND_COLOR)
        canvas->ApplyBackgroundColor(colour);
    else if (m_popupTool == ID_TEXT_COLOR)
        canvas->ApplyTextColor(colour);
}

void wxAuiTessaraToolBar::StartMoreColours(const wxColour& colour)
{
    m_rememberedColour = colour;
    m_dialogTimer = std::make_unique<wxTimer>(this);
    m_dialogTimer->StartOnce(50);
}

void wxAuiTessaraToolBar::OnTimer(wxTimerEvent&)
{
    if (!m_dialogTimer)
        return;
    m_dialogTimer.reset();
    ShowColourDialog(wxColour(m_rememberedColour));
}

void wxAuiTessaraToolBar::ShowColourDialog(const wxColour& colour)
{
    CMainFrame* frame = FindMainFrame();
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(colour);
    wxColourDialog dialog(frame, &data);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxColour chosen = dialog.GetColourData().GetColour();
    ApplyPopupColour(chosen);
    CTessaraCanvas* canvas = frame ? frame->m_canvas : nullptr;
    CTessaraView* view = canvas ? canvas->GetView() : nullptr;
    if (CTessaraDoc* document = view ? view->GetTessaraDoc() : nullptr)
        document->AddRecentColor(chosen);
}

// clang-format off
wxBEGIN_EVENT_TABLE(wxAuiTessaraToolBar, wxAuiToolBar)
    EVT_LEFT_DOWN(wxAuiTessaraToolBar::OnLeftDown)
    EVT_LEFT_DCLICK(wxAuiTessaraToolBar::OnLeftDown)
    EVT_TIMER(wxID_ANY, wxAuiTessaraToolBar::OnTimer)
wxEND_EVENT_TABLE()
    // clang-format on
