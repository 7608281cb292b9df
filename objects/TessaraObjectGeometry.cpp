// Geometry of page objects on the design canvas: selection handles, hit
// tests, resizing by handles, rotated bounds, and the visibility chain
// through containers; with the small defaults beside them (deletion, the
// refresh request, the double-click and mouse hooks).
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/Geometry.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "objects/forms/WebForm.h"
#include "objects/layout/WebBootstrapCardContainer.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayoutGrid.h"
#include "objects/widgets/WebjQueryDialog.h"
#include "objects/widgets/WebjQueryWizard.h"

#include <wx/region.h>

#include <algorithm>

namespace
{

// Ids that objects of an embedded or master page carry while its output is
// generated within the current page.
const int EmbeddedIdOffset = 25000;

// Steps at most taken up a chain of containers. A chain longer than any page
// holds objects means the container ids form a loop (a damaged file).
const int MaxContainerDepth = 1000;

// The container that holds the object, or null. While the document generates
// an embedded page within the current page, objects of that page with raised
// ids find their container under its raised id.
CTessaraObject* LookUpContainer(const CTessaraObject* object)
{
    if (object->m_containerId == -1 || !object->m_document)
        return nullptr;
    const CTessaraDoc* document = object->m_document;
    CTessaraPageItem* embedded = document->m_currentPageItem;
    if (embedded && object->m_pageItem == embedded && object->m_id >= EmbeddedIdOffset)
        return document->FindObjectById(embedded, object->m_containerId + EmbeddedIdOffset);
    return document->FindObjectById(object->m_pageItem, object->m_containerId);
}

wxPoint GetCentre(const wxRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// The four corners of the raw rectangle, clockwise from the top-left.
void GetCorners(const wxRect& rect, wxPoint corners[4])
{
    corners[0] = wxPoint(rect.x, rect.y);
    corners[1] = wxPoint(rect.x + rect.width - 1, rect.y);
    corners[2] = wxPoint(rect.x + rect.width - 1, rect.y + rect.height - 1);
    corners[3] = wxPoint(rect.x, rect.y + rect.height - 1);
}

// The four corners turned as the hit test and the bounds turn them.
void GetTurnedCorners(const wxRect& rect, int rotation, wxPoint corners[4])
{
    GetCorners(rect, corners);
    RotatePoints(corners, 4, GetCentre(rect), -rotation);
}

bool HasPositiveOverlap(wxRect a, wxRect b)
{
    NormalizeRect(a);
    NormalizeRect(b);
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return right - left > 0 && bottom - top > 0;
}

bool ShowsEditButton(CTessaraObject* object)
{
    return object->HasEditButton() && CAppContext::Get().GetShowEditButtons();
}

} // namespace

// ---------------------------------------------------------------------------
// Selection handles

int CTessaraObject::GetHandleCount()
{
    return HasAddButton() || ShowsEditButton(this) ? 9 : 8;
}

wxPoint CTessaraObject::GetHandlePosition(int handle)
{
    if (handle < 1 || handle > 8)
        return wxPoint(0, 0);
    wxRect rect = m_rect;
    NormalizeRect(rect);
    const int centreX = rect.x + m_rect.width / 2;
    const int centreY = rect.y + m_rect.height / 2;
    int left = rect.x;
    int top = rect.y;
    int right = rect.x + rect.width - 2;
    int bottom = rect.y + rect.height - 2;
    if (m_editMode)
    {
        left = rect.x - 6;
        top = rect.y - 6;
        right = rect.x + rect.width + 5;
        bottom = rect.y + rect.height + 5;
    }
    switch (handle)
    {
    case 1:
        return wxPoint(left, top);
    case 2:
        return wxPoint(centreX, top);
    case 3:
        return wxPoint(right, top);
    case 4:
        return wxPoint(right, centreY);
    case 5:
        return wxPoint(right, bottom);
    case 6:
        return wxPoint(centreX, bottom);
    case 7:
        return wxPoint(left, bottom);
    default:
        return wxPoint(left, centreY);
    }
}

wxRect CTessaraObject::GetHandleRect(int handle)
{
    wxPoint point = GetHandlePosition(handle);
    if (m_rotation != 0)
        RotatePoint(point, GetCentre(m_rect), m_rotation);
    wxRect rect(point.x - 3, point.y - 3, 6, 6);
    if (handle != 9)
        return rect;

    // The buttons sit in the object's rectangle shrunk by its margins.
    const bool editButton = ShowsEditButton(this);
    if (HasAddButton() || editButton)
    {
        const int marginLeft = GetMarginLeft();
        const int marginTop = GetMarginTop();
        const int left = m_rect.x + marginLeft;
        const int top = m_rect.y + marginTop;
        const int width = m_rect.width - marginLeft - GetMarginRight();
        const int height = m_rect.height - marginTop - GetMarginBottom();
        if (editButton)
            rect = wxRect(left + width - 35, top + 10, 24, 24);
        else
            rect = wxRect(left + width - 13, top + (height - 24) / 2, 24, 24);
    }
    return rect;
}

wxCursor CTessaraObject::GetHandleCursor(int handle)
{
    int n = handle;
    if (m_rotation != 0 && n >= 1 && n <= 9)
    {
        const int angle = m_rotation;
        int shift;
        if (angle <= -165)
            shift = 4;
        else if (angle <= -120)
            shift = 5;
        else if (angle <= -75)
            shift = 6;
        else if (angle <= -30)
            shift = 7;
        else if (angle < 30)
            shift = 0;
        else if (angle < 75)
            shift = 1;
        else if (angle < 120)
            shift = 2;
        else if (angle < 165)
            shift = 3;
        else
            shift = 4;
        n += shift;
        if (n > 8)
            n -= 8;
    }
    switch (n)
    {
    case 1:
    case 5:
        return wxCursor(wxCURSOR_SIZENWSE);
    case 2:
    case 6:
        return wxCursor(wxCURSOR_SIZENS);
    case 3:
    case 7:
        return wxCursor(wxCURSOR_SIZENESW);
    case 4:
    case 8:
        return wxCursor(wxCURSOR_SIZEWE);
    case 9:
        if (HasAddButton() || ShowsEditButton(this))
            return wxCursor(wxCURSOR_HAND);
        return wxNullCursor;
    default:
        return wxNullCursor;
    }
}

// ---------------------------------------------------------------------------
// Hit tests

int CTessaraObject::HitTest(const wxPoint& point, bool handles)
{
    if (!IsVisible() || !IsShownInContainer() || m_editMode)
        return 0;
    if (handles)
    {
        const int count = GetHandleCount();
        for (int i = 1; i <= count; ++i)
        {
            const wxRect r = GetHandleRect(i);
            if (r.x <= point.x && point.x < r.x + r.width - 1 && r.y <= point.y && point.y < r.y + r.height - 1)
                return i;
        }
        return 0;
    }
    if (m_rotation == 0)
    {
        wxRect rect = m_rect;
        NormalizeRect(rect);
        const bool inside = rect.x <= point.x && point.x < rect.x + rect.width - 1 && rect.y <= point.y &&
                            point.y < rect.y + rect.height - 1;
        return inside ? 1 : 0;
    }
    wxPoint corners[4];
    GetTurnedCorners(m_rect, m_rotation, corners);
    return IsPointInPolygon(corners, 4, point, GetBoundingRect()) ? 1 : 0;
}

bool CTessaraObject::IntersectsRect(const wxRect& rect)
{
    if (!IsVisible() || !IsShownInContainer())
        return false;
    if (m_rotation == 0)
        return HasPositiveOverlap(m_rect, rect);
    wxPoint corners[4];
    GetCorners(m_rect, corners);
    RotatePoints(corners, 4, GetCentre(m_rect), m_rotation);
    const wxRegion region(4, corners, wxODDEVEN_RULE);
    return region.Contains(rect) != wxOutRegion;
}

bool CTessaraObject::IntersectsBounds(const wxRect& rect)
{
    if (!IsVisible() || !IsShownInContainer())
        return false;
    wxRect bounds = GetBoundingRect();
    NormalizeRect(bounds);
    if (bounds.width == 1)
        bounds.width = 2;
    if (bounds.height == 1)
        bounds.height = 2;
    return HasPositiveOverlap(bounds, rect);
}

// ---------------------------------------------------------------------------
// Position and size

void CTessaraObject::SetRect(const wxRect& rect, CTessaraViewBase* view)
{
    if (!view || !view->GetPageItem())
    {
        m_rect = rect;
        return;
    }
    const int right = rect.x + rect.width - 1;
    const int bottom = rect.y + rect.height - 1;
    if (m_rotation == 0 && (rect.x < 0 || rect.y < 0 || bottom < 0 || right < 0))
        return;
    if (rect.x >= right || rect.y >= bottom)
        return;
    if (rect == m_rect)
        return;
    if (view->IsBatchUpdate())
    {
        m_rect = rect;
        return;
    }
    view->RefreshObject(this);
    m_rect = rect;
    view->RefreshObject(this);
    view->UpdateAfterResize();
    if (m_document)
    {
        m_document->SetPageModified(m_pageItem);
        m_document->m_pendingSnapshot = true;
    }
}

void CTessaraObject::MoveHandle(int handle, const wxPoint& point, CTessaraViewBase* view)
{
    const int rotation = m_rotation;
    wxPoint p = point;
    if (rotation != 0)
        RotatePoint(p, GetCentre(m_rect), -rotation);

    const int left = m_rect.x;
    const int top = m_rect.y;
    const int width = m_rect.width;
    const int height = m_rect.height;
    const int right = left + width - 1;
    const int bottom = top + height - 1;

    wxRect next = m_rect;
    switch (handle)
    {
    case 1:
        next = wxRect(p, wxPoint(right, bottom));
        break;
    case 2:
        next = wxRect(wxPoint(left, p.y), wxPoint(right, bottom));
        break;
    case 3:
        next = wxRect(wxPoint(left, p.y), wxPoint(p.x, bottom));
        break;
    case 4:
        next = wxRect(wxPoint(left, top), wxPoint(p.x, bottom));
        break;
    case 5:
        next = wxRect(wxPoint(left, top), p);
        break;
    case 6:
        next = wxRect(wxPoint(left, top), wxPoint(right, p.y));
        break;
    case 7:
        next = wxRect(wxPoint(p.x, top), wxPoint(right, p.y));
        break;
    case 8:
        next = wxRect(wxPoint(p.x, top), wxPoint(right, bottom));
        break;
    default:
        break;
    }

    if (rotation == 0)
    {
        SetRect(next, view);
        return;
    }

    // A turned object keeps the handle opposite the dragged one in place on
    // the screen: it moves by half the turned change and grows or shrinks
    // symmetrically by half the unturned change.
    const int leftChange = next.x - left;
    const int topChange = next.y - top;
    const int rightChange = (next.x + next.width) - (left + width);
    const int bottomChange = (next.y + next.height) - (top + height);
    int dx = 0;
    int dy = 0;
    switch (handle)
    {
    case 1:
        dx = leftChange;
        dy = topChange;
        break;
    case 2:
        dy = topChange;
        break;
    case 3:
        dx = rightChange;
        dy = topChange;
        break;
    case 4:
        dx = p.x + 1 - width - left;
        break;
    case 5:
        dx = rightChange;
        dy = bottomChange;
        break;
    case 6:
        dy = bottomChange;
        break;
    case 7:
        dx = leftChange;
        dy = bottomChange;
        break;
    case 8:
        dx = leftChange;
        break;
    default:
        break;
    }
    const int u = static_cast<int>(Round(dx * 0.5));
    const int v = static_cast<int>(Round(dy * 0.5));
    const wxPoint turned = RotateVector(wxPoint(dx, dy), -rotation);
    const int hx = static_cast<int>(Round(turned.x * 0.5));
    const int hy = static_cast<int>(Round(turned.y * 0.5));

    int g = left + hx;
    int h = top + hy;
    int r = g + width - 1;
    int b = h + height - 1;
    switch (handle)
    {
    case 1:
        g += u, h += v, r -= u, b -= v;
        break;
    case 2:
        h += v, b -= v;
        break;
    case 3:
        g -= u, h += v, r += u, b -= v;
        break;
    case 4:
        g -= u, r += u;
        break;
    case 5:
        g -= u, h -= v, r += u, b += v;
        break;
    case 6:
        h -= v, b += v;
        break;
    case 7:
        g += u, h -= v, r -= u, b += v;
        break;
    case 8:
        g += u, r -= u;
        break;
    default:
        break;
    }
    SetRect(wxRect(wxPoint(g, h), wxPoint(r, b)), view);
}

// ---------------------------------------------------------------------------
// Rotated bounds

wxRect CTessaraObject::GetRotatedBounds()
{
    if (m_rotation == 0)
        return m_rect;
    wxPoint corners[4];
    GetTurnedCorners(m_rect, m_rotation, corners);
    // The box starts from the first corner, so that it is right wherever the
    // object lies, also at negative coordinates.
    int minX = corners[0].x;
    int minY = corners[0].y;
    int maxX = corners[0].x;
    int maxY = corners[0].y;
    for (const wxPoint& corner : corners)
    {
        minX = std::min(minX, corner.x);
        minY = std::min(minY, corner.y);
        maxX = std::max(maxX, corner.x);
        maxY = std::max(maxY, corner.y);
    }
    return wxRect(wxPoint(minX, minY), wxPoint(maxX, maxY));
}

void CTessaraObject::ExtendByRotatedCorners(wxRect& rect)
{
    wxPoint corners[4];
    GetTurnedCorners(m_rect, m_rotation, corners);
    int minX = std::min(rect.x, rect.x + rect.width - 1);
    int minY = std::min(rect.y, rect.y + rect.height - 1);
    int maxX = std::max(rect.x, rect.x + rect.width - 1);
    int maxY = std::max(rect.y, rect.y + rect.height - 1);
    for (const wxPoint& corner : corners)
    {
        minX = std::min(minX, corner.x);
        minY = std::min(minY, corner.y);
        maxX = std::max(maxX, corner.x);
        maxY = std::max(maxY, corner.y);
    }
    rect = wxRect(wxPoint(minX, minY), wxPoint(maxX, maxY));
}

// ---------------------------------------------------------------------------
// Containers

CTessaraObject* CTessaraObject::GetContainer()
{
    return LookUpContainer(this);
}

bool CTessaraObject::IsVisible()
{
    if (!m_visible)
        return false;
    const CTessaraObject* object = this;
    for (int depth = 0; depth < MaxContainerDepth; ++depth)
    {
        const CTessaraObject* container = LookUpContainer(object);
        if (!container || container == object)
            return true;
        if (!container->m_visible)
            return false;
        object = container;
    }
    return true;
}

// Whether the container shows the part of it that holds the child (one step
// of the chain).
static bool ContainerShowsChild(CTessaraObject* container, int childId)
{
    if (CWebLayoutGrid* grid = wxDynamicCast(container, CWebLayoutGrid))
        return grid->IsChildInShownColumn(childId);
    if (CWebFlexGrid* grid = wxDynamicCast(container, CWebFlexGrid))
        return grid->IsChildInShownItem(childId);
    if (CWebBootstrapCardContainer* cards = wxDynamicCast(container, CWebBootstrapCardContainer))
    {
        if (!cards->ShowsOnePage())
            return true;
        if (cards->m_CardPage < 0)
            return false;
        const size_t count = cards->m_ChildIds.GetCount();
        const long long first = static_cast<long long>(cards->m_CardPage) * cards->m_ColumnCount;
        const long long last = std::min(first + cards->m_ColumnCount, static_cast<long long>(count));
        for (long long i = std::max(first, 0LL); i < last; ++i)
        {
            if (cards->m_ChildIds[static_cast<size_t>(i)] == childId)
                return true;
        }
        return false;
    }
    if (CWebjQueryTabs* tabs = wxDynamicCast(container, CWebjQueryTabs))
    {
        const bool plainDialog =
            tabs->IsKindOf(wxCLASSINFO(CWebjQueryDialog)) && !tabs->IsKindOf(wxCLASSINFO(CWebjQueryWizard));
        if (!plainDialog)
            return tabs->IsChildOnActivePanel(childId);
    }
    return true;
}

bool CTessaraObject::IsShownInContainer()
{
    // Depth of the walk up the container chain in progress; ends a loop of
    // container ids.
    static int s_depth = 0;

    if (m_containerId == -1)
        return true;
    CTessaraObject* container = LookUpContainer(this);
    if (!container)
        return true;
    if (container == this)
    {
        m_containerId = -1;
        return true;
    }
    if (!ContainerShowsChild(container, m_id))
        return false;
    if (container->m_containerId == -1 || s_depth >= MaxContainerDepth)
        return true;
    ++s_depth;
    const bool shown = container->IsShownInContainer();
    --s_depth;
    return shown;
}

bool CTessaraObject::IsInLayoutContainer()
{
    CTessaraObject* container = LookUpContainer(this);
    if (!container)
        return false;
    if (container->IsKindOf(wxCLASSINFO(CWebLayoutGrid)))
        return true;
    if (const CWebBootstrapCardContainer* cards = wxDynamicCast(container, CWebBootstrapCardContainer))
        return cards->m_LayoutMode == CWebBootstrapCardContainer::TypeCardColumns;
    if (const CWebFlexGrid* grid = wxDynamicCast(container, CWebFlexGrid))
        return grid->m_layoutMode == 1;
    if (const CWebjQueryTabs* tabs = wxDynamicCast(container, CWebjQueryTabs))
        return tabs->m_PositionChildren == 1;
    if (const CWebLayer* layer = wxDynamicCast(container, CWebLayer))
        return layer->m_PositionChildren == 1 || layer->m_PositionChildren == 2;
    const wxClassInfo* table = wxClassInfo::FindClass(wxS("CWebTable"));
    return table && container->IsKindOf(table);
}

CTessaraObject* CTessaraObject::GetFlexContainer()
{
    CTessaraObject* container = LookUpContainer(this);
    if (!container)
        return nullptr;
    if (const CWebBootstrapCardContainer* cards = wxDynamicCast(container, CWebBootstrapCardContainer))
        return cards->m_LayoutMode == CWebBootstrapCardContainer::TypeCardDeck ? container : nullptr;
    if (container->IsKindOf(wxCLASSINFO(CWebFlexBoxContainer)))
        return container;
    if (const CWebFlexGrid* grid = wxDynamicCast(container, CWebFlexGrid))
        return grid->m_layoutMode == 0 ? container : nullptr;
    return nullptr;
}

bool CTessaraObject::HasFlexContainer()
{
    return GetFlexContainer() != nullptr;
}

// ---------------------------------------------------------------------------
// Small defaults

void CTessaraObject::UpdateAllViews()
{
    if (m_document)
        m_document->UpdateAllViews(nullptr, nullptr);
}

void CTessaraObject::Delete(CTessaraPageItem* pageItem)
{
    if (m_containerId != -1 && m_document)
    {
        CWebForm* form = wxDynamicCast(m_document->FindObjectById(pageItem, m_containerId), CWebForm);
        if (form && form != this)
            form->RemoveChild(m_id);
    }
    delete this;
}

void CTessaraObject::OnDoubleClick()
{
    const CTessaraStyle before = m_style;
    Edit();
    if (m_view)
        m_view->ApplyStyleToBreakpoints(this, before);
    CTessaraObject* container = LookUpContainer(this);
    if (container && container != this && container->IsKindOf(wxCLASSINFO(CWebLayoutGrid)))
    {
        const wxRect& r = container->m_rect;
        container->LayoutChildren(r.x, r.y, r.width, r.height);
    }
}

void CTessaraObject::Edit() {}

void CTessaraObject::OnMouseDown(CTessaraViewBase* view, wxMouseEvent& event, const wxPoint& point) {}

void CTessaraObject::OnMouseUp(CTessaraViewBase* view, wxMouseEvent& event, const wxPoint& point) {}

void CTessaraObject::OnMouseMove(CTessaraViewBase* view, wxMouseEvent& event, const wxPoint& point) {}

void CTessaraObject::OnCopied() {}

void CTessaraObject::InheritPageBackground(const wxColour& colour) {}
