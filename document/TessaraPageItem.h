// A node of the document's pages tree: a page, a folder or an external file.
// Every item carries a page, so that folders and external files go through
// the same code as pages.
#pragma once

#include "document/TessaraPage.h"

#include <wx/hashmap.h>
#include <wx/object.h>
#include <wx/string.h>
#include <wx/treebase.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

class CTessaraObject;
class wxSerialize; // added by FILE
class CWebEmbeddedPage;

// The ids, group numbers and element names of a page's objects, so that the
// document's lookups and the choice of a free id or name take constant time.
// The document keeps it in step with its own insertions and removals; any
// other change of the page's object list is noticed by comparing the list's
// count, its first and last objects and their ids, names and group numbers
// with what the index saw (so an object renamed right after it was placed
// is noticed), and a hit by id is checked against the object's current id. Code that
// changes ids, names or group numbers of objects in the middle of the list
// directly calls Invalidate (the document does so in SetPageModified).
class CPageObjectIndex
{
public:
    // Rebuilds the index when it is marked stale or the list changed.
    void Validate(const wxList& objects);
    void Invalidate() { m_stale = true; }

    // The first object in list order that had the id when it was indexed
    // (null without one); the caller checks its current id.
    CTessaraObject* FindId(int id) const;
    bool IsIdUsed(int id) const { return m_idCount.count(id) != 0; }
    bool IsNameUsed(const wxString& name) const { return m_nameCount.count(name) != 0; }
    int GetFreeId();
    int GetFreeGroupId();
    // The embedded-page objects of the page, in list order.
    const std::vector<CWebEmbeddedPage*>& GetEmbeddedPages() const { return m_embedded; }

    // The lowest counter worth trying for an element name with that prefix;
    // stamp tells whether the other pages whose names were checked changed.
    int GetNameCounterHint(const wxString& prefix, unsigned long stamp) const;
    void SetNameCounterHint(const wxString& prefix, unsigned long stamp, int counter);
    // Counts rebuilds and removals: names and ids only come back into use
    // when it changes.
    unsigned long GetGeneration() const { return m_generation; }

    // The document appended the object (already in the list, with its final
    // id and name) or took it out of the list.
    void Added(const wxList& objects, CTessaraObject* object);
    void Removed(const wxList& objects, CTessaraObject* object);
    // The document gave the appended object a new id and name in place of
    // those it carried in.
    void Reindexed(const wxList& objects, CTessaraObject* object, int oldId, const wxString& oldName);

private:
    struct Fingerprint
    {
        size_t count = 0;
        const CTessaraObject* first = nullptr;
        const CTessaraObject* last = nullptr;
        int firstId = 0;
        int lastId = 0;
        int firstGroup = 0;
        int lastGroup = 0;
        wxString firstName;
        wxString lastName;
    };
    struct NameHint
    {
        unsigned long stamp;
        int counter;
    };

    static Fingerprint Take(const wxList& objects);
    bool Matches(const wxList& objects) const;
    void Rebuild(const wxList& objects);
    void Insert(CTessaraObject* object);
    void ReleaseName(const wxString& name);

    bool m_stale = true;
    Fingerprint m_fingerprint;
    unsigned long m_generation = 0;
    std::unordered_map<int, CTessaraObject*> m_firstById;
    std::unordered_map<int, int> m_idCount;
    std::unordered_map<int, int> m_groupCount;
    std::unordered_map<wxString, int, wxStringHash, wxStringEqual> m_nameCount;
    std::unordered_map<wxString, NameHint, wxStringHash, wxStringEqual> m_nameHints;
    std::vector<CWebEmbeddedPage*> m_embedded;
    // Lower bounds of the smallest free id and group number.
    int m_freeIdHint = 0;
    int m_freeGroupHint = 0;
};

class CTessaraPageItem : public wxObject
{
public:
    CTessaraPageItem();
    // Deletes the sub-items first, then the page.
    ~CTessaraPageItem() override;

    CTessaraPageItem(const CTessaraPageItem&) = delete;
    CTessaraPageItem& operator=(const CTessaraPageItem&) = delete;

    bool IsFolder() const { return m_folder; }
    bool IsExternalFile() const { return m_externalFile; }
    bool IsPage() const { return !m_folder && !m_externalFile; }

    // The index of the page's objects, brought up to date first.
    CPageObjectIndex& GetObjectIndex();
    // Marks the index stale: the next lookup rebuilds it. For code that
    // changes objects' ids, names or group numbers directly.
    void InvalidateObjectIndex() { m_objectIndex.Invalidate(); }

    // Owned sub-items, in Site Manager order.
    std::vector<CTessaraPageItem*> m_children;
    // The item's page; empty in folders and external files.
    CTessaraPage m_page;
    // The name in the Site Manager; for a page also its file name without
    // extension.
    wxString m_name;
    // Unique in the document, 0 or more; the number of "smartlink://page%05d".
    int m_pageId = 0;
    bool m_folder = false;
    bool m_externalFile = false;
    // Full path of an external file.
    wxString m_externalPath;
    // Links to the page are written without the page's extension.
    bool m_linkWithoutExtension = false;

    // --- added by FILE: the item's record in the project file
    // (TessaraPageItemRecord.cpp). Reads or writes the item, its sub-items
    // and its page; true while the archive stays sound.
    bool Serialize(wxSerialize& archive);
    // --- end FILE

private:
    CPageObjectIndex m_objectIndex;

    wxDECLARE_DYNAMIC_CLASS(CTessaraPageItem);
};

// The data of a Site Manager tree entry: the item it stands for (not owned).
class CTessaraTreeItemData : public wxTreeItemData
{
public:
    explicit CTessaraTreeItemData(CTessaraPageItem* item) : m_item(item) {}
    CTessaraPageItem* GetPageItem() const { return m_item; }

private:
    CTessaraPageItem* m_item;
};
