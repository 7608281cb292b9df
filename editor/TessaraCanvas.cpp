#include "editor/TessaraCanvas.h"

#include "editor/TessaraView.h"

#include <wx/dc.h>

CTessaraCanvas::CTessaraCanvas(CTessaraView* view, wxWindow* parent, const wxPoint& position, const wxSize& size,
                               long style)
    : wxScrolledWindow(parent, wxID_ANY, position, size, style | wxHSCROLL | wxVSCROLL), m_view(view)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void CTessaraCanvas::OnDraw(wxDC& dc)
{
    if (m_view)
        m_view->OnDraw(&dc);
    else
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
}

// --- added by SHELL1: what the main frame's toolbars and status bar ask of
// the canvas.
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

namespace
{
template <typename Apply> void ApplyToSelection(CTessaraCanvas& canvas, CTessaraView* view, Apply apply)
{
    if (!view)
        return;
    for (wxList::compatibility_iterator node = view->GetSelection().GetFirst(); node; node = node->GetNext())
        apply(static_cast<CTessaraObject*>(node->GetData()));
    canvas.CommitPageChange();
}
} // namespace

CTessaraObject* CTessaraCanvas::GetSingleSelectedObject() const
{
    return m_view ? m_view->GetSingleSelectedObject() : nullptr;
}

void CTessaraCanvas::CommitPageChange()
{
    if (m_view)
        m_view->CommitPageChange();
}

wxColour CTessaraCanvas::GetCurrentTextColor() const
{
    CTessaraObject* object = GetSingleSelectedObject();
    return object && object->HasTextColor() ? object->GetTextColor() : *wxBLACK;
}

wxColour CTessaraCanvas::GetCurrentBackgroundColor() const
{
    CTessaraObject* object = GetSingleSelectedObject();
    return object && object->HasBackgroundColor() ? object->GetBackgroundColor() : *wxWHITE;
}

void CTessaraCanvas::ApplyTextColor(const wxColour& colour)
{
    if (CTessaraDoc* document = m_view ? m_view->GetTessaraDoc() : nullptr)
        document->AddRecentColor(colour);
    ApplyToSelection(*this, m_view,
                     [&](CTessaraObject* object)
                     {
                         if (object->HasTextColor())
                             object->SetTextColor(colour);
                     });
}

void CTessaraCanvas::ApplyBackgroundColor(const wxColour& colour)
{
    if (CTessaraDoc* document = m_view ? m_view->GetTessaraDoc() : nullptr)
        document->AddRecentColor(colour);
    ApplyToSelection(*this, m_view,
                     [&](CTessaraObject* object)
                     {
                         if (object->HasBackgroundColor())
                             object->SetBackgroundColor(colour);
                     });
}

wxString CTessaraCanvas::GetStatusPageText() const
{
    if (!m_view)
        return wxS(" ");
    CTessaraPageItem* item = m_view->GetPageItem();
    if (!item)
        return wxS("page: ");
    wxString caption = item->m_name;
    int orientation = 0;
    const int width = item->m_page.GetActiveBreakpointWidth(orientation);
    if (width >= 0)
    {
        caption += wxString::Format(wxS(" [%dpx"), width);
        if (orientation != 0)
            caption += wxS(" - ") + wxString(orientation == 1 ? wxS("landscape") : wxS("portrait"));
        caption += wxS("]");
    }
    return wxS("page: ") + caption;
}

wxString CTessaraCanvas::GetStatusIdText() const
{
    CTessaraObject* object = GetSingleSelectedObject();
    return object ? wxS("id: ") + object->m_name : wxString(wxS(" "));
}

wxSize CTessaraCanvas::GetStatusSize() const
{
    CTessaraObject* object = GetSingleSelectedObject();
    return object ? object->m_rect.GetSize() : wxSize(-1, 0);
}

wxPoint CTessaraCanvas::GetStatusPosition() const
{
    // The editing tools record no pointer position yet: without a single
    // selected object the position is the origin.
    CTessaraObject* object = GetSingleSelectedObject();
    return object ? object->m_rect.GetPosition() : wxPoint(0, 0);
}
// --- end SHELL1
