#include "document/TessaraPageItem.h"

#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTessaraPageItem, wxObject);

CTessaraPageItem::CTessaraPageItem()
{
    m_page.m_pageItem = this;
}

CTessaraPageItem::~CTessaraPageItem()
{
    for (CTessaraPageItem* child : m_children)
        delete child;
    m_children.clear();
}

CPageObjectIndex& CTessaraPageItem::GetObjectIndex()
{
    m_objectIndex.Validate(m_page.m_objects);
    return m_objectIndex;
}

// ---------------------------------------------------------------------------
// CPageObjectIndex

namespace
{
CTessaraObject* ObjectOf(wxList::compatibility_iterator node)
{
    return static_cast<CTessaraObject*>(node->GetData());
}

// Decrements a count; true when the key is gone.
template <typename Map, typename Key> bool Release(Map& counts, const Key& key)
{
    auto found = counts.find(key);
    if (found == counts.end())
        return false;
    if (--found->second > 0)
        return false;
    counts.erase(found);
    return true;
}
} // namespace

CPageObjectIndex::Fingerprint CPageObjectIndex::Take(const wxList& objects)
{
    Fingerprint print;
    print.count = objects.GetCount();
    if (print.count)
    {
        print.first = ObjectOf(objects.GetFirst());
        print.last = ObjectOf(objects.GetLast());
        print.firstId = print.first->m_id;
        print.lastId = print.last->m_id;
        print.firstGroup = print.first->m_groupId;
        print.lastGroup = print.last->m_groupId;
        print.firstName = print.first->m_name;
        print.lastName = print.last->m_name;
    }
    return print;
}

bool CPageObjectIndex::Matches(const wxList& objects) const
{
    const Fingerprint& print = m_fingerprint;
    if (objects.GetCount() != print.count)
        return false;
    if (!print.count)
        return true;
    const CTessaraObject* first = ObjectOf(objects.GetFirst());
    const CTessaraObject* last = ObjectOf(objects.GetLast());
    return first == print.first && last == print.last && first->m_id == print.firstId && last->m_id == print.lastId &&
           first->m_groupId == print.firstGroup && last->m_groupId == print.lastGroup &&
           first->m_name == print.firstName && last->m_name == print.lastName;
}

void CPageObjectIndex::Validate(const wxList& objects)
{
    if (m_stale || !Matches(objects))
        Rebuild(objects);
}

void CPageObjectIndex::Rebuild(const wxList& objects)
{
    m_firstById.clear();
    m_idCount.clear();
    m_groupCount.clear();
    m_nameCount.clear();
    m_nameHints.clear();
    m_embedded.clear();
    m_freeIdHint = 0;
    m_freeGroupHint = 0;
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
        Insert(ObjectOf(node));
    m_fingerprint = Take(objects);
    m_stale = false;
    ++m_generation;
}

void CPageObjectIndex::Insert(CTessaraObject* object)
{
    m_firstById.emplace(object->m_id, object);
    ++m_idCount[object->m_id];
    ++m_groupCount[object->m_groupId];
    ++m_nameCount[object->m_name];
    if (object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)))
        m_embedded.push_back(static_cast<CWebEmbeddedPage*>(object));
}

void CPageObjectIndex::Added(const wxList& objects, CTessaraObject* object)
{
    if (m_stale)
        return;
    Insert(object);
    m_fingerprint = Take(objects);
}

void CPageObjectIndex::Removed(const wxList& objects, CTessaraObject* object)
{
    if (m_stale)
        return;
    ++m_generation;
    const bool idFree = Release(m_idCount, object->m_id);
    if (idFree)
    {
        m_firstById.erase(object->m_id);
        if (object->m_id >= 0 && object->m_id < m_freeIdHint)
            m_freeIdHint = object->m_id;
    }
    else if (FindId(object->m_id) == object)
    {
        // Another object of the page carries the same id: find the first.
        m_stale = true;
        return;
    }
    if (Release(m_groupCount, object->m_groupId) && object->m_groupId >= 0 && object->m_groupId < m_freeGroupHint)
        m_freeGroupHint = object->m_groupId;
    ReleaseName(object->m_name);
    if (object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)))
        for (auto it = m_embedded.begin(); it != m_embedded.end(); ++it)
            if (*it == object)
            {
                m_embedded.erase(it);
                break;
            }
    m_fingerprint = Take(objects);
}

void CPageObjectIndex::ReleaseName(const wxString& name)
{
    // A numbered name that comes free may be the lowest free one of its
    // prefix again.
    if (Release(m_nameCount, name) && !name.empty() && wxIsdigit(name.Last()))
        m_nameHints.clear();
}

void CPageObjectIndex::Reindexed(const wxList& objects, CTessaraObject* object, int oldId, const wxString& oldName)
{
    if (m_stale)
        return;
    if (Release(m_idCount, oldId))
    {
        if (FindId(oldId) == object)
            m_firstById.erase(oldId);
        if (oldId >= 0 && oldId < m_freeIdHint)
            m_freeIdHint = oldId;
    }
    m_firstById.emplace(object->m_id, object);
    ++m_idCount[object->m_id];
    ReleaseName(oldName);
    ++m_nameCount[object->m_name];
    m_fingerprint = Take(objects);
}

CTessaraObject* CPageObjectIndex::FindId(int id) const
{
    auto found = m_firstById.find(id);
    return found == m_firstById.end() ? nullptr : found->second;
}

int CPageObjectIndex::GetFreeId()
{
    while (m_idCount.count(m_freeIdHint))
        ++m_freeIdHint;
    return m_freeIdHint;
}

int CPageObjectIndex::GetFreeGroupId()
{
    while (m_groupCount.count(m_freeGroupHint))
        ++m_freeGroupHint;
    return m_freeGroupHint;
}

int CPageObjectIndex::GetNameCounterHint(const wxString& prefix, unsigned long stamp) const
{
    auto found = m_nameHints.find(prefix);
    if (found == m_nameHints.end() || found->second.stamp != stamp)
        return 1;
    return found->second.counter;
}

void CPageObjectIndex::SetNameCounterHint(const wxString& prefix, unsigned long stamp, int counter)
{
    m_nameHints[prefix] = NameHint{stamp, counter};
}
