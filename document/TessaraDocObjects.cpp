// Objects on pages: inserting and removing them, ids, group numbers and
// element names, hit tests, and the modified flags of the document and its
// pages with the passing on of a change to the pages that show the page.
#include "core/AppContext.h"
#include "document/DocumentServices.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"
#include "objects/content/WebBadge.h"
#include "objects/forms/WebForm.h"

namespace
{
CTessaraObject* ObjectOf(wxList::compatibility_iterator node)
{
    return static_cast<CTessaraObject*>(node->GetData());
}

// The master frame page of the page: Enable Master Page on, a page link and
// the type master frame (0); null otherwise or when it is the page itself.
CTessaraPageItem* MasterFrameOf(const CTessaraDoc& document, CTessaraPageItem* pageItem)
{
    const CTessaraPage& page = pageItem->m_page;
    if (!page.m_enableMasterPage || page.m_masterPageType != 0 || page.m_masterPage.empty())
        return nullptr;
    CTessaraPageItem* master = document.FindPageByLink(page.m_masterPage);
    return master == pageItem ? nullptr : master;
}

// The size that the top-level objects of the page an embedded-page object
// shows cover; 0 x 0 when it shows none.
wxSize EmbeddedContentSize(CWebEmbeddedPage* embedded)
{
    CTessaraPageItem* shown = embedded->GetEmbeddedPage();
    wxSize size(0, 0);
    if (!shown)
        return size;
    for (wxList::compatibility_iterator node = shown->m_page.m_objects.GetFirst(); node; node = node->GetNext())
    {
        const CTessaraObject* object = ObjectOf(node);
        if (object->m_containerId != -1)
            continue;
        size.x = wxMax(size.x, object->m_rect.x + object->m_rect.width);
        size.y = wxMax(size.y, object->m_rect.y + object->m_rect.height);
    }
    return size;
}

// Fits an embedded-page object to the content of the page it shows.
void Refit(CWebEmbeddedPage* embedded)
{
    static const wxClassInfo* masterPage = FindObjectKind(wxS("CWebMasterPage"));
    if (IsObjectOfKind(embedded, masterPage))
        return;
    const bool locked = embedded->m_locked;
    embedded->m_locked = false;
    embedded->SetRect(embedded->m_rect, embedded->m_view);
    embedded->m_locked = locked;
}

// Stores the content size of the embedded-page object in its state of the
// layout record, when the record has one.
void StoreSize(CWebEmbeddedPage* embedded, CBreakPoint& record)
{
    for (size_t i = 0; i < record.m_states.GetCount(); ++i)
    {
        CBreakPointState& state = record.m_states[i];
        if (state.m_objectId != embedded->m_id)
            continue;
        const wxSize size = EmbeddedContentSize(embedded);
        state.m_rect.width = size.x;
        state.m_rect.height = size.y;
        return;
    }
}

int FindCorresponding(const CTessaraPage& page, const CBreakPoint& breakpoint)
{
    return page.FindBreakpoint(breakpoint.m_deviceWidth, breakpoint.m_orientation);
}
} // namespace

int CTessaraDoc::AddObjectToPage(CTessaraPageItem* pageItem, CTessaraObject* object, bool refresh)
{
    if (!pageItem || !object)
        return -1;
    CTessaraPage& page = pageItem->m_page;
    CPageObjectIndex& index = pageItem->GetObjectIndex();
    page.m_objects.Append(object);
    // Indexed with the id and name it carries in: both count as used.
    index.Added(page.m_objects, object);
    MarkPageModified(pageItem);

    object->m_document = this;
    object->m_pageItem = pageItem;
    if (object->m_style.BackgroundMode[0] == 2)
        object->InheritPageBackground(page.GetBackgroundColour());
    // Both are chosen while the object still carries its old id and name.
    const int newId = pageItem->GetObjectIndex().GetFreeId();
    const wxString newName = MakeUniqueObjectName(pageItem, object->GetTypeName());
    const int oldId = object->m_id;
    const wxString oldName = object->m_name;
    object->m_id = newId;
    object->m_name = newName;
    index.Reindexed(page.m_objects, object, oldId, oldName);
    object->OnCopied();
    object->m_includeVisibility = IncludeVisibilityDefault;
    if (refresh && !m_detached)
        CAppContext::Get().RefreshObjectManager(true);
    return object->m_id;
}

void CTessaraDoc::RemoveObjectFromPage(CTessaraPageItem* pageItem, CTessaraObject* object)
{
    if (!pageItem || !object)
        return;
    CTessaraPage& page = pageItem->m_page;
    CPageObjectIndex& index = pageItem->GetObjectIndex();
    if (page.m_objects.DeleteObject(object))
        index.Removed(page.m_objects, object);
    MarkPageModified(pageItem);
    if (m_detached)
        return;
    CDocumentServices::Get().Deselect(GetFirstView(), object);
    CAppContext::Get().RefreshObjectManager(true);
}

CTessaraObject* CTessaraDoc::FindObjectById(CTessaraPageItem* pageItem, int id) const
{
    if (!pageItem)
        return nullptr;
    CTessaraObject* found = pageItem->GetObjectIndex().FindId(id);
    if (!found || found->m_id == id)
        return found;
    // The object's id changed behind the index's back.
    pageItem->InvalidateObjectIndex();
    found = pageItem->GetObjectIndex().FindId(id);
    return found && found->m_id == id ? found : nullptr;
}

int CTessaraDoc::GetFreeObjectId(CTessaraPageItem* pageItem) const
{
    return pageItem ? pageItem->GetObjectIndex().GetFreeId() : 0;
}

int CTessaraDoc::GetFreeGroupId(CTessaraPageItem* pageItem) const
{
    return pageItem ? pageItem->GetObjectIndex().GetFreeGroupId() : 0;
}

wxString CTessaraDoc::MakeUniqueObjectName(CTessaraPageItem* pageItem, const wxString& typeName) const
{
    wxString prefix = typeName;
    if (IncludePageNameInID && (pageItem || !m_generatingPageName.empty()))
        prefix = (m_generatingPageName.empty() ? pageItem->m_name : m_generatingPageName) + typeName;
    if (!pageItem)
        return prefix + wxS("1");

    CPageObjectIndex& own = pageItem->GetObjectIndex();
    // The pages whose names count too: those that the page's embedded-page
    // objects show and its master frame page.
    std::vector<CPageObjectIndex*> others;
    const std::vector<CWebEmbeddedPage*> embedded = own.GetEmbeddedPages();
    for (CWebEmbeddedPage* object : embedded)
        if (CTessaraPageItem* shown = object->GetEmbeddedPage())
            if (shown != pageItem)
                others.push_back(&shown->GetObjectIndex());
    if (CTessaraPageItem* master = MasterFrameOf(*this, pageItem))
        others.push_back(&master->GetObjectIndex());
    // Names elsewhere may have come free when another page's index changed.
    unsigned long stamp = others.size();
    for (const CPageObjectIndex* other : others)
        stamp = stamp * 1000003UL + other->GetGeneration() * 7919UL + reinterpret_cast<uintptr_t>(other);

    for (int counter = own.GetNameCounterHint(prefix, stamp);; ++counter)
    {
        const wxString candidate = wxString::Format(wxS("%s%d"), prefix, counter);
        bool used = own.IsNameUsed(candidate);
        for (size_t i = 0; !used && i < others.size(); ++i)
            used = others[i]->IsNameUsed(candidate);
        if (!used)
        {
            own.SetNameCounterHint(prefix, stamp, counter);
            return candidate;
        }
    }
}

void CTessaraDoc::MarkPageModified(CTessaraPageItem* pageItem)
{
    Modify(true);
    if (!pageItem)
        return;
    pageItem->m_page.SetModified(true);
    // Passing a change on walks the whole pages tree: skipped while no page
    // can show another, so bulk edits stay linear.
    if (m_propagationDepth == 0 && CWebEmbeddedPage::GetLiveCount() > 0)
        PropagatePageChange(pageItem, nullptr);
}

void CTessaraDoc::SetPageModified(CTessaraPageItem* pageItem)
{
    // The edit may have changed ids, names or group numbers directly (not
    // so the refitting of an embedded page while a change is passed on).
    if (pageItem && m_propagationDepth == 0)
        pageItem->InvalidateObjectIndex();
    MarkPageModified(pageItem);
}

void CTessaraDoc::PropagatePageChange(CTessaraPageItem* changed, CTessaraPageItem* start)
{
    if (!changed || start == changed)
        return;
    if (!start)
    {
        const std::vector<CTessaraPageItem*> top = m_pageItems;
        for (CTessaraPageItem* item : top)
            PropagatePageChange(changed, item);
        return;
    }

    ++m_propagationDepth;
    CTessaraPage& shown = changed->m_page;
    CTessaraPage& page = start->m_page;
    // A copy: refitting may mark the page and rebuild its index.
    const std::vector<CWebEmbeddedPage*> embedded = start->GetObjectIndex().GetEmbeddedPages();
    for (CWebEmbeddedPage* object : embedded)
    {
        if (GetPageIdOfLink(object->m_page) != changed->m_pageId)
            continue;
        if (shown.m_activeBreakpoint >= 0)
        {
            if (shown.m_activeBreakpoint < int(shown.m_breakpoints.GetCount()) && !page.m_breakpoints.IsEmpty())
            {
                const int corresponding = FindCorresponding(page, shown.m_breakpoints[shown.m_activeBreakpoint]);
                if (corresponding >= 0)
                {
                    if (page.m_activeBreakpoint == corresponding)
                        Refit(object);
                    else
                        StoreSize(object, page.m_breakpoints[corresponding]);
                }
            }
        }
        else if (page.m_activeBreakpoint < 0)
        {
            for (size_t i = 0; i < page.m_breakpoints.GetCount(); ++i)
                if (FindCorresponding(shown, page.m_breakpoints[i]) < 0)
                    StoreSize(object, page.m_breakpoints[i]);
            Refit(object);
        }
        else if (page.m_activeBreakpoint < int(page.m_breakpoints.GetCount()))
        {
            if (FindCorresponding(shown, page.m_breakpoints[page.m_activeBreakpoint]) < 0)
                Refit(object);
            StoreSize(object, page.m_defaultLayout);
        }
        page.SetModified(true);
    }
    --m_propagationDepth;

    for (CTessaraPageItem* child : start->m_children)
        PropagatePageChange(changed, child);
}

// ---------------------------------------------------------------------------
// Hit tests

namespace
{
bool IsHit(CTessaraObject* object, const wxPoint& point)
{
    return object->IntersectsRect(wxRect(point, wxSize(1, 1)));
}
} // namespace

CTessaraObject* CTessaraDoc::FindObjectAt(CTessaraPageItem* pageItem, const wxPoint& point) const
{
    if (!pageItem)
        return nullptr;
    const wxList& objects = pageItem->m_page.m_objects;
    for (wxList::compatibility_iterator node = objects.GetLast(); node; node = node->GetPrevious())
    {
        CTessaraObject* object = ObjectOf(node);
        if (object->IsKindOf(wxCLASSINFO(CWebBadge)) && IsHit(object, point) && object->IsVisible() &&
            object->IsShownInContainer())
            return object;
    }
    for (wxList::compatibility_iterator node = objects.GetLast(); node; node = node->GetPrevious())
    {
        CTessaraObject* object = ObjectOf(node);
        if (object->IsKindOf(wxCLASSINFO(CWebForm)) && IsHit(object, point) && object->IsVisible())
        {
            if (CTessaraObject* inside = FindObjectInContainer(pageItem, object, point))
                return inside;
            break;
        }
    }
    for (wxList::compatibility_iterator node = objects.GetLast(); node; node = node->GetPrevious())
    {
        CTessaraObject* object = ObjectOf(node);
        if (IsHit(object, point) && object->IsVisible() && object->IsShownInContainer())
            return object;
    }
    return nullptr;
}

CTessaraObject* CTessaraDoc::FindObjectInContainer(CTessaraPageItem* pageItem, CTessaraObject* container,
                                                   const wxPoint& point) const
{
    if (!pageItem || !container)
        return nullptr;
    const wxList& objects = pageItem->m_page.m_objects;
    for (wxList::compatibility_iterator node = objects.GetLast(); node; node = node->GetPrevious())
    {
        CTessaraObject* object = ObjectOf(node);
        if (object == container || object->m_containerId == -1 || !IsHit(object, point) || !object->IsVisible() ||
            !object->IsShownInContainer())
            continue;
        if (FindObjectById(pageItem, object->m_containerId) != container)
            continue;
        if (object->IsKindOf(wxCLASSINFO(CWebForm)))
            if (CTessaraObject* inside = FindObjectInContainer(pageItem, object, point))
                return inside;
        return object;
    }
    return nullptr;
}
