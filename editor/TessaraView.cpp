#include "editor/TessaraView.h"

#include "core/SettingsStore.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraCanvas.h"
#include "objects/TessaraObject.h"

#include <wx/dc.h>
#include <wx/fileconf.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(CTessaraView, wxView);

namespace
{
CTessaraView::CanvasProvider& CanvasProviderSlot()
{
    static CTessaraView::CanvasProvider provider;
    return provider;
}

CTessaraView::PageShownHook& PageShownSlot()
{
    static CTessaraView::PageShownHook hook;
    return hook;
}

// Room around the page on the canvas.
constexpr int PageMargin = 25;

CTessaraPageItem* FirstPageBelow(const std::vector<CTessaraPageItem*>& items)
{
    for (CTessaraPageItem* item : items)
    {
        if (item->IsPage())
            return item;
        if (CTessaraPageItem* found = FirstPageBelow(item->m_children))
            return found;
    }
    return nullptr;
}
} // namespace

CTessaraView::CTessaraView()
{
    const std::unique_ptr<wxFileConfig> settings = OpenSettingsStore();
    if (settings->ReadBool(wxS("/UseGlobalZoom"), true))
        m_zoom = std::clamp(int(settings->ReadLong(wxS("/ZoomLevel"), 100)), 10, 1000);
    const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
    m_margin = 2 * (scrollbar > 0 ? scrollbar : 16);
}

CTessaraView::~CTessaraView()
{
    if (m_canvas && m_canvas->GetView() == this)
        m_canvas->SetView(nullptr);
}

void CTessaraView::SetCanvasProvider(CanvasProvider provider)
{
    CanvasProviderSlot() = std::move(provider);
}

void CTessaraView::SetPageShownHook(PageShownHook hook)
{
    PageShownSlot() = std::move(hook);
}

bool CTessaraView::OnCreate(wxDocument* document, long flags)
{
    if (!wxView::OnCreate(document, flags))
        return false;
    if (CanvasProviderSlot())
        m_canvas = CanvasProviderSlot()();
    if (m_canvas)
    {
        m_canvas->SetView(this);
        SetFrame(wxGetTopLevelParent(m_canvas));
    }
    return true;
}

bool CTessaraView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow))
        return false;
    Activate(false);
    m_selection.Clear();
    m_pageItem = nullptr;
    if (m_canvas)
    {
        if (m_canvas->GetView() == this)
            m_canvas->SetView(nullptr);
        m_canvas->Refresh();
    }
    m_canvas = nullptr;
    return true;
}

CTessaraDoc* CTessaraView::GetTessaraDoc() const
{
    return wxDynamicCast(GetDocument(), CTessaraDoc);
}

void CTessaraView::OnChangeFilename()
{
    wxWindow* frame = GetFrame();
    wxDocument* document = GetDocument();
    if (frame && document)
        frame->SetLabel(document->GetUserReadableName() + wxS(" - Corvela"));
}

void CTessaraView::Deselect(CTessaraObject* object)
{
    m_selection.DeleteObject(object);
}

CTessaraPageItem* CTessaraView::GetFirstPage() const
{
    const CTessaraDoc* document = GetTessaraDoc();
    return document ? FirstPageBelow(document->m_pageItems) : nullptr;
}

void CTessaraView::ShowStartPage()
{
    CTessaraDoc* document = GetTessaraDoc();
    if (!document)
        return;
    if (!m_pageItem)
    {
        const std::unique_ptr<wxFileConfig> settings = OpenSettingsStore();
        if (settings->ReadBool(wxS("/MRUPage"), false) && !document->LastPageName.empty())
        {
            CTessaraPageItem* named = document->FindPageByName(document->LastPageName);
            if (named && named->IsPage())
                m_pageItem = named;
        }
        if (!m_pageItem)
            m_pageItem = GetFirstPage();
        if (m_pageItem)
        {
            CTessaraPage& page = m_pageItem->m_page;
            page.m_document = document;
            page.m_pageItem = m_pageItem;
            SetCanvasSize(page.m_width, page.m_height, true);
            page.SaveUndoState();
        }
    }
    if (PageShownSlot())
        PageShownSlot()(this);
    OnUpdate(nullptr, nullptr);
}

void CTessaraView::SetZoom(int zoom)
{
    m_zoom = std::clamp(zoom, 10, 1000);
    {
        const std::unique_ptr<wxFileConfig> settings = OpenSettingsStore();
        if (settings->ReadBool(wxS("/UseGlobalZoom"), true))
            settings->Write(wxS("/ZoomLevel"), long(m_zoom));
    }
    if (m_pageItem)
        SetCanvasSize(m_pageItem->m_page.m_width, m_pageItem->m_page.m_height, true);
    OnUpdate(nullptr, nullptr);
}

void CTessaraView::OnUpdate(wxView*, wxObject*)
{
    if (m_canvas)
        m_canvas->Refresh(false);
}

void CTessaraView::OnDraw(wxDC* dc)
{
    if (!dc)
        return;
    dc->SetBackground(*wxWHITE_BRUSH);
    dc->Clear();
    if (!m_pageItem || m_loading)
        return;
    CTessaraPage& page = m_pageItem->m_page;
    const double scale = m_zoom / 100.0;
    double userX = 1.0;
    double userY = 1.0;
    dc->GetUserScale(&userX, &userY);
    dc->SetUserScale(userX * scale, userY * scale);
    const wxSize size = page.GetWorkspaceSize();
    const wxColour background = page.GetBackgroundColour();
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(background.IsOk() ? background : *wxWHITE));
    dc->DrawRectangle(0, 0, size.GetWidth() + m_margin, size.GetHeight() + m_margin);
    for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
        static_cast<CTessaraObject*>(node->GetData())->Draw(*dc);
    dc->SetUserScale(userX, userY);
}

void CTessaraView::PageToClient(wxRect& rect) const
{
    const double scale = m_zoom / 100.0;
    rect = wxRect(int(std::lround(rect.x * scale)), int(std::lround(rect.y * scale)),
                  int(std::lround(rect.width * scale)), int(std::lround(rect.height * scale)));
    if (m_canvas)
    {
        const wxPoint origin = m_canvas->CalcScrolledPosition(wxPoint(0, 0));
        rect.Offset(origin);
    }
}

void CTessaraView::RefreshObject(CTessaraObject* object)
{
    if (!m_canvas || !object)
        return;
    wxRect area = object->m_rect;
    area.Inflate(4);
    PageToClient(area);
    m_canvas->RefreshRect(area, false);
}

bool CTessaraView::LoadPageBackgroundImage(bool)
{
    // The page background is drawn from the page's values at each paint;
    // no bitmap is cached yet.
    return false;
}

void CTessaraView::SetCanvasSize(int width, int height, bool)
{
    if (!m_canvas)
        return;
    const double scale = m_zoom / 100.0;
    m_canvas->SetVirtualSize(int(std::lround((width + PageMargin) * scale)),
                             int(std::lround((height + PageMargin) * scale)));
}
