// Page lookups by id and link, the folder path from one page to another and
// the resolution of page links into relative URLs; the anchor and target
// lists of link dialogs.
#include "document/DocumentServices.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"
#include "objects/media/WebInlineFrame.h"

#include <wx/choice.h>

#include <unordered_set>

namespace
{
const wxString kPageLinkPrefix = wxS("smartlink://page");

CTessaraPageItem* FindIdIn(const std::vector<CTessaraPageItem*>& items, int pageId)
{
    for (CTessaraPageItem* item : items)
    {
        if (item->m_pageId == pageId)
            return item;
        if (CTessaraPageItem* found = FindIdIn(item->m_children, pageId))
            return found;
    }
    return nullptr;
}

CTessaraPageItem* FindParentIn(CTessaraPageItem* parent, CTessaraPageItem* item)
{
    for (CTessaraPageItem* child : parent->m_children)
    {
        if (child == item)
            return parent;
        if (CTessaraPageItem* found = FindParentIn(child, item))
            return found;
    }
    return nullptr;
}

CTessaraObject* ObjectOf(wxList::compatibility_iterator node)
{
    return static_cast<CTessaraObject*>(node->GetData());
}
} // namespace

int CTessaraDoc::GetPageIdOfLink(const wxString& link)
{
    const int at = link.Find(kPageLinkPrefix);
    if (at == wxNOT_FOUND)
        return -1;
    // Leading digits only, as a C string-to-integer conversion reads them.
    const wxString digits = link.Mid(at + kPageLinkPrefix.length(), 5);
    int id = 0;
    for (size_t i = 0; i < digits.length() && digits[i] >= '0' && digits[i] <= '9'; ++i)
        id = id * 10 + (digits[i] - '0');
    return id;
}

wxString CTessaraDoc::MakePageLink(int pageId)
{
    return wxString::Format(wxS("smartlink://page%05d"), pageId);
}

CTessaraPageItem* CTessaraDoc::FindPageById(int pageId, CTessaraPageItem* start) const
{
    return FindIdIn(start ? start->m_children : m_pageItems, pageId);
}

CTessaraPageItem* CTessaraDoc::FindPageByLink(const wxString& link) const
{
    const int id = GetPageIdOfLink(link);
    return id < 0 ? nullptr : FindPageById(id);
}

CTessaraPageItem* CTessaraDoc::FindParentItem(CTessaraPageItem* item, CTessaraPageItem* node) const
{
    if (!item)
        return nullptr;
    if (node)
        return FindParentIn(node, item);
    for (CTessaraPageItem* top : m_pageItems)
    {
        if (top == item)
            return top;
        if (CTessaraPageItem* found = FindParentIn(top, item))
            return found;
    }
    return nullptr;
}

namespace
{
// The items from the top level down to the item (the item last); false when
// it is not in the tree. One walk instead of a parent search per level.
bool FindChain(const std::vector<CTessaraPageItem*>& items, const CTessaraPageItem* item,
               std::vector<CTessaraPageItem*>& chain)
{
    for (CTessaraPageItem* candidate : items)
    {
        chain.push_back(candidate);
        if (candidate == item || FindChain(candidate->m_children, item, chain))
            return true;
        chain.pop_back();
    }
    return false;
}
} // namespace

wxString CTessaraDoc::GetRelativeFolder(CTessaraPageItem* target, CTessaraPageItem* from) const
{
    if (!target || target == from)
        return wxString();

    std::vector<CTessaraPageItem*> chain;
    FindChain(m_pageItems, target, chain);
    // A page below a page shares its parent page's folder.
    if (chain.size() >= 2 && !chain[chain.size() - 2]->m_folder)
        return GetRelativeFolder(chain[chain.size() - 2], from);
    // The target's own name when it is a folder, then the folders above it
    // up to the first item that is no folder.
    wxString path = target->m_folder ? target->m_name + wxS("/") : wxString();
    for (size_t i = chain.size() >= 2 ? chain.size() - 1 : 0; i-- > 0 && chain[i]->m_folder;)
        path = chain[i]->m_name + wxS("/") + path;
    if (!from)
        return path;

    // The from item's folder: every folder among its ancestors.
    std::vector<CTessaraPageItem*> fromChain;
    FindChain(m_pageItems, from, fromChain);
    wxString fromPath = from->m_folder ? from->m_name + wxS("/") : wxString();
    for (size_t i = fromChain.empty() ? 0 : fromChain.size() - 1; i-- > 0;)
        if (fromChain[i]->m_folder)
            fromPath = fromChain[i]->m_name + wxS("/") + fromPath;

    const wxArrayString to = wxSplit(path, '/', '\0');
    const wxArrayString base = wxSplit(fromPath, '/', '\0');
    // wxSplit leaves an empty last field behind the closing "/".
    const size_t toCount = to.empty() ? 0 : to.size() - 1;
    const size_t baseCount = base.empty() ? 0 : base.size() - 1;
    size_t common = 0;
    while (common < toCount && common < baseCount && to[common] == base[common])
        ++common;
    wxString relative;
    for (size_t i = common; i < baseCount; ++i)
        relative += wxS("../");
    for (size_t i = common; i < toCount; ++i)
        relative += to[i] + wxS("/");
    return relative.empty() ? wxString(wxS("./")) : relative;
}

wxString CTessaraDoc::ResolveSmartLink(const wxString& link, CTessaraPageItem* from) const
{
    if (!link.Contains(kPageLinkPrefix))
        return link;
    CTessaraPageItem* target = FindPageById(GetPageIdOfLink(link));
    if (!target)
        return link;
    const wxString folder = GetRelativeFolder(target, from);
    return (from ? folder : wxS("/") + folder) + target->m_name + wxS(".") + target->m_page.m_fileExtension;
}

// ---------------------------------------------------------------------------
// Link dialogs

void AddInlineFrameTargets(wxChoice* choice, CTessaraPageItem* pageItem)
{
    if (!choice || !pageItem)
        return;
    for (wxList::compatibility_iterator node = pageItem->m_page.m_objects.GetFirst(); node; node = node->GetNext())
        if (ObjectOf(node)->IsKindOf(wxCLASSINFO(CWebInlineFrame)))
            choice->Append(static_cast<CWebInlineFrame*>(ObjectOf(node))->m_frameName);
}

namespace
{
void AddAnchorsOf(wxChoice* choice, CTessaraPageItem* pageItem, std::unordered_set<CTessaraPageItem*>& visited)
{
    // A page embedded in itself, directly or through others, is listed once.
    if (!visited.insert(pageItem).second)
        return;
    static const wxClassInfo* tabs = FindObjectKind(wxS("CWebTabs"));
    static const wxClassInfo* bookmark = FindObjectKind(wxS("CWebBookmark"));
    static const wxClassInfo* layer = FindObjectKind(wxS("CWebLayer"));
    static const wxClassInfo* grid = FindObjectKind(wxS("CWebLayoutGridPro"));
    static const wxClassInfo* publisher = FindObjectKind(wxS("CWebFilePublisher"));
    static const wxClassInfo* timer = FindObjectKind(wxS("CWebTimer"));
    const bool all = CDocumentServices::Get().DisplayAllAnchors;
    for (wxList::compatibility_iterator node = pageItem->m_page.m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = ObjectOf(node);
        const bool embedded = object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage));
        if (all)
        {
            if (!embedded && !IsObjectOfKind(object, publisher) && !IsObjectOfKind(object, timer))
                choice->Append(object->m_name);
            continue;
        }
        if (IsObjectOfKind(object, tabs))
            continue;
        if (IsObjectOfKind(object, bookmark) || IsObjectOfKind(object, layer) || IsObjectOfKind(object, grid))
            choice->Append(object->m_name);
        if (embedded && object->m_document)
        {
            auto* shown = static_cast<CWebEmbeddedPage*>(object);
            if (CTessaraPageItem* page = object->m_document->FindPageByLink(shown->m_page))
                AddAnchorsOf(choice, page, visited);
        }
    }
}
} // namespace

void AddPageAnchors(wxChoice* choice, CTessaraPageItem* pageItem)
{
    if (!choice || !pageItem)
        return;
    std::unordered_set<CTessaraPageItem*> visited;
    AddAnchorsOf(choice, pageItem, visited);
}

void FillAnchorChoice(bool enabled, wxChoice* choice, CTessaraPageItem* pageItem)
{
    if (!enabled || !choice || !pageItem)
        return;
    choice->Clear();
    choice->Append(wxS(" "));
    AddPageAnchors(choice, pageItem);
    const CTessaraPage& page = pageItem->m_page;
    if (page.m_enableMasterPage && !page.m_masterPage.empty() && page.m_document && page.m_masterPageType == 0)
        if (CTessaraPageItem* master = page.m_document->FindPageByLink(page.m_masterPage))
            AddPageAnchors(choice, master);
}
