// The pages tree: adding, naming, finding and deleting items, the site
// navigation refresh, page dependencies and the Site Manager's tree.
#include "core/FileHelpers.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
void CollectIds(const std::vector<CTessaraPageItem*>& items, std::unordered_set<int>& ids)
{
    for (const CTessaraPageItem* item : items)
    {
        ids.insert(item->m_pageId);
        CollectIds(item->m_children, ids);
    }
}

void CollectLowerNames(const std::vector<CTessaraPageItem*>& items,
                       std::unordered_set<wxString, wxStringHash, wxStringEqual>& names)
{
    for (const CTessaraPageItem* item : items)
    {
        names.insert(item->m_name.Lower());
        CollectLowerNames(item->m_children, names);
    }
}

// "<base><n>" with the first n from 1 that no item of the tree carries,
// letter case ignored.
wxString MakeUniqueName(const std::vector<CTessaraPageItem*>& items, const wxString& base)
{
    std::unordered_set<wxString, wxStringHash, wxStringEqual> names;
    CollectLowerNames(items, names);
    for (int counter = 1;; ++counter)
    {
        const wxString candidate = wxString::Format(wxS("%s%d"), base, counter);
        if (!names.count(candidate.Lower()))
            return candidate;
    }
}

CTessaraPageItem* FindNameIn(const std::vector<CTessaraPageItem*>& items, const wxString& name)
{
    for (CTessaraPageItem* item : items)
    {
        if (item->m_name.IsSameAs(name, false))
            return item;
        if (CTessaraPageItem* found = FindNameIn(item->m_children, name))
            return found;
    }
    return nullptr;
}

CTessaraObject* ObjectOf(wxList::compatibility_iterator node)
{
    return static_cast<CTessaraObject*>(node->GetData());
}
} // namespace

// What a navigation batch keeps: the whole-tree refreshes asked for, and the
// page ids in use (gathered at the first new item, extended by each one).
struct CTessaraDoc::NavigationBatchState
{
    int depth = 0;
    std::vector<std::pair<int, bool>> pending;
    bool idsReady = false;
    std::unordered_set<int> ids;
    // No id below it is free.
    int lowestFree = 0;
};

CTessaraDoc::NavigationBatch::NavigationBatch(CTessaraDoc& document) : m_document(document)
{
    if (!m_document.m_navigationBatch)
        m_document.m_navigationBatch = new NavigationBatchState();
    ++m_document.m_navigationBatch->depth;
}

CTessaraDoc::NavigationBatch::~NavigationBatch()
{
    NavigationBatchState* state = m_document.m_navigationBatch;
    if (--state->depth > 0)
        return;
    // Taken off first: the refreshes below run as they would without a batch.
    m_document.m_navigationBatch = nullptr;
    const std::vector<std::pair<int, bool>> pending = std::move(state->pending);
    delete state;
    for (const auto& [kind, flag] : pending)
        m_document.UpdateSiteNavigation(kind, nullptr, flag);
}

int CTessaraDoc::GetFreePageId() const
{
    if (NavigationBatchState* batch = m_navigationBatch)
    {
        if (!batch->idsReady)
        {
            batch->ids.clear();
            CollectIds(m_pageItems, batch->ids);
            batch->lowestFree = 0;
            batch->idsReady = true;
        }
        while (batch->ids.count(batch->lowestFree))
            ++batch->lowestFree;
        return batch->lowestFree;
    }
    std::unordered_set<int> ids;
    CollectIds(m_pageItems, ids);
    int candidate = 0;
    while (ids.count(candidate))
        ++candidate;
    return candidate;
}

wxString CTessaraDoc::MakeUniquePageName() const
{
    return MakeUniqueName(m_pageItems, _("page"));
}

wxString CTessaraDoc::MakeUniqueFolderName() const
{
    return MakeUniqueName(m_pageItems, _("folder"));
}

CTessaraPageItem* CTessaraDoc::FindPageByName(const wxString& name, CTessaraPageItem* node) const
{
    return FindNameIn(node ? node->m_children : m_pageItems, name);
}

CTessaraPageItem* CTessaraDoc::InsertItem(CTessaraPageItem* item, int parentId)
{
    item->m_pageId = GetFreePageId();
    if (m_navigationBatch && m_navigationBatch->idsReady)
        m_navigationBatch->ids.insert(item->m_pageId);
    item->m_page.m_document = this;
    item->m_page.m_pageItem = item;
    item->m_page.m_menuName = item->m_name;
    CTessaraPageItem* parent = parentId == -1 ? nullptr : FindPageById(parentId);
    // An unknown parent id puts the item at the top level rather than losing it.
    (parent ? parent->m_children : m_pageItems).push_back(item);
    Modify(true);
    item->m_page.SetModified(true);
    UpdateSiteNavigation(0, nullptr, false);
    return item;
}

int CTessaraDoc::AddPage(const wxString& name, int parentId)
{
    auto* item = new CTessaraPageItem();
    item->m_name = name.empty() ? MakeUniquePageName() : name;
    return InsertItem(item, parentId)->m_pageId;
}

int CTessaraDoc::AddFolder(const wxString& name, int parentId)
{
    auto* item = new CTessaraPageItem();
    item->m_name = name.empty() ? MakeUniqueFolderName() : name;
    item->m_folder = true;
    return InsertItem(item, parentId)->m_pageId;
}

int CTessaraDoc::AddExternalFile(const wxString& path, int parentId)
{
    auto* item = new CTessaraPageItem();
    item->m_name = wxFileName(path).GetFullName();
    item->m_externalPath = path;
    item->m_externalFile = true;
    return InsertItem(item, parentId)->m_pageId;
}

bool CTessaraDoc::DeletePage(int pageId, CTessaraPageItem* node, bool destroy)
{
    std::vector<CTessaraPageItem*>& items = node ? node->m_children : m_pageItems;
    for (auto it = items.begin(); it != items.end(); ++it)
    {
        CTessaraPageItem* item = *it;
        if (item->m_pageId == pageId)
        {
            items.erase(it);
            if (destroy)
                delete item;
            // The ids of the item and its sub-items are free again.
            if (m_navigationBatch)
                m_navigationBatch->idsReady = false;
            Modify(true);
            UpdateSiteNavigation(0, nullptr, false);
            return true;
        }
        if (DeletePage(pageId, item, destroy))
            return true;
    }
    return false;
}

void CTessaraDoc::UpdateSiteNavigation(int kind, CTessaraPageItem* item, bool flag)
{
    if (!item)
    {
        if (m_navigationBatch)
        {
            std::vector<std::pair<int, bool>>& pending = m_navigationBatch->pending;
            const std::pair<int, bool> request(kind, flag);
            if (std::find(pending.begin(), pending.end(), request) == pending.end())
                pending.push_back(request);
            return;
        }
        // Copied: an object may change the tree while it synchronises.
        const std::vector<CTessaraPageItem*> top = m_pageItems;
        for (CTessaraPageItem* each : top)
            UpdateSiteNavigation(kind, each, flag);
        return;
    }
    for (wxList::compatibility_iterator node = item->m_page.m_objects.GetFirst(); node; node = node->GetNext())
        ObjectOf(node)->SynchronizeItems(kind, flag);
    for (CTessaraPageItem* child : item->m_children)
        UpdateSiteNavigation(kind, child, flag);
}

wxString CTessaraDoc::GetPageFileName(CTessaraPageItem* item) const
{
    return item ? item->m_name : wxString();
}

bool CTessaraDoc::PageUsesPage(CTessaraPageItem* a, CTessaraPageItem* b) const
{
    if (!a || !b || a == b)
        return false;
    const CTessaraPage& page = b->m_page;
    // The Enable Master Page option is not consulted: a page that names A as
    // its master frame depends on it.
    if (!page.m_masterPage.empty() && page.m_masterPageType == 0 && GetPageIdOfLink(page.m_masterPage) == a->m_pageId)
        return true;
    for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = ObjectOf(node);
        if (!object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)))
            continue;
        const int id = GetPageIdOfLink(static_cast<CWebEmbeddedPage*>(object)->m_page);
        if (id >= 0 && id == a->m_pageId)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Site Manager

int CTessaraDoc::GetSiteManagerIcon(const CTessaraPageItem* item)
{
    if (item->m_externalFile)
        return 4;
    const bool excluded = item->m_page.m_excludeFromPublish;
    if (item->m_folder)
        return excluded ? 5 : 2;
    return excluded ? 3 : 1;
}

void CTessaraDoc::UpdateSiteManager()
{
    CDocumentServices& services = CDocumentServices::Get();
    wxTreeCtrl* tree = m_detached ? nullptr : services.GetSiteManagerTree();
    if (!tree)
        return;
    services.SetSiteManagerDocument(this);
    tree->Freeze();
    tree->DeleteAllItems();
    const wxTreeItemId root = tree->AddRoot(wxFileName(GetFilename()).GetFullName(), 0, 0);
    const wxString search = services.GetSiteManagerSearchText();
    for (CTessaraPageItem* item : m_pageItems)
    {
        wxTreeItemId entry = root;
        if (search.empty() || item->m_name.Lower().Contains(search))
        {
            const int icon = GetSiteManagerIcon(item);
            entry = tree->AppendItem(root, item->m_name, icon, icon, new CTessaraTreeItemData(item));
        }
        AddSiteManagerItems(tree, item, entry);
    }
    tree->Expand(root);
    tree->SelectItem(root);
    tree->Thaw();
    services.SetObjectManagerDocument(this);
}

void CTessaraDoc::AddSiteManagerItems(wxTreeCtrl* tree, CTessaraPageItem* item, const wxTreeItemId& entry)
{
    if (!tree || !item)
        return;
    const wxString search = CDocumentServices::Get().GetSiteManagerSearchText();
    for (CTessaraPageItem* child : item->m_children)
    {
        wxTreeItemId childEntry = entry;
        if (search.empty() || child->m_name.Lower().Contains(search))
        {
            const int icon = GetSiteManagerIcon(child);
            childEntry = tree->AppendItem(entry, child->m_name, icon, icon, new CTessaraTreeItemData(child));
        }
        AddSiteManagerItems(tree, child, childEntry);
    }
}

void CTessaraDoc::SyncPagesFromSiteManager()
{
    wxTreeCtrl* tree = m_detached ? nullptr : CDocumentServices::Get().GetSiteManagerTree();
    if (!tree || !tree->GetRootItem().IsOk())
        return;
    // Depth first, children in tree order: each entry's item with the item
    // of its parent entry (null below the root).
    std::vector<std::pair<CTessaraPageItem*, CTessaraPageItem*>> placed;
    struct Pending
    {
        wxTreeItemId entry;
        CTessaraPageItem* parent;
    };
    std::vector<Pending> stack;
    auto pushChildren = [&stack, tree](const wxTreeItemId& entry, CTessaraPageItem* parent)
    {
        std::vector<wxTreeItemId> children;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(entry, cookie); child.IsOk();
             child = tree->GetNextChild(entry, cookie))
            children.push_back(child);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(Pending{*it, parent});
    };
    pushChildren(tree->GetRootItem(), nullptr);
    while (!stack.empty())
    {
        const Pending pending = stack.back();
        stack.pop_back();
        auto* data = static_cast<CTessaraTreeItemData*>(tree->GetItemData(pending.entry));
        CTessaraPageItem* item = data ? data->GetPageItem() : nullptr;
        if (!item)
            continue;
        placed.emplace_back(item, pending.parent);
        pushChildren(pending.entry, item);
    }

    // A tree that does not show every item exactly once (filtered by the
    // search text, or out of step with the document) would drop pages: the
    // pages tree then stays as it is.
    const std::vector<CTessaraPageItem*> all = GetAllPageItems();
    std::unordered_set<CTessaraPageItem*> known(all.begin(), all.end());
    if (placed.size() != all.size())
        return;
    for (const auto& entry : placed)
        if (known.erase(entry.first) != 1)
            return;

    m_pageItems.clear();
    for (const auto& entry : placed)
        entry.first->m_children.clear();
    for (const auto& entry : placed)
        (entry.second ? entry.second->m_children : m_pageItems).push_back(entry.first);
    Modify(true);
    UpdateSiteNavigation(0, nullptr, false);
}
