#include "core/records/MenuBarItem.h"

#include "core/TextHelpers.h"
#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>
#include <wx/intl.h>
#include <wx/propgrid/property.h>

#include <utility>
#include <vector>

WX_DEFINE_OBJARRAY(CMenuBarItemArray);

wxIMPLEMENT_DYNAMIC_CLASS(CMenuBarItem, wxObject);

namespace
{
// Versions of the project format that added fields to the record.
constexpr int VersionEvents = 480;
constexpr int VersionRel = 580;
constexpr int VersionProtection = 980;

// Takes every item out of the array without deleting it.
void DetachAll(CMenuBarItemArray& items, std::vector<CMenuBarItem*>& to)
{
    for (size_t i = items.GetCount(); i > 0; --i)
        to.push_back(items.Detach(i - 1));
}

// Deletes the items of the array with their whole sub-item trees, one item
// at a time.
void DeleteTree(CMenuBarItemArray& items)
{
    std::vector<CMenuBarItem*> pending;
    DetachAll(items, pending);
    while (!pending.empty())
    {
        CMenuBarItem* item = pending.back();
        pending.pop_back();
        if (item == nullptr)
            continue;
        DetachAll(item->SubItems, pending);
        delete item;
    }
}

// The part of an item before its sub-items: the five texts, then the count
// of sub-items. On reading, the item's sub-items are deleted first and the
// count comes back in `count`.
void SerializeHead(wxSerialize& archive, CMenuBarItem& item, int& count)
{
    if (archive.IsStoring())
    {
        archive << item.Text << item.Url << item.Target << item.Image << item.Title << int(item.SubItems.GetCount());
        return;
    }
    archive >> item.Text >> item.Url >> item.Target >> item.Image >> item.Title;
    DeleteTree(item.SubItems);
    count = 0;
    archive >> count;
}

// The part after the sub-items: the events, then (bound to a document)
// RelFlags, Roles and Protection.
void SerializeTail(wxSerialize& archive, CMenuBarItem& item)
{
    const bool bound = archive.GetDocument() != nullptr;
    if (archive.IsStoring())
    {
        archive << int(item.Events.GetCount());
        for (size_t i = 0; i < item.Events.GetCount() && archive.IsOk(); ++i)
            item.Events[i].Serialize(archive);
        if (bound)
            archive << item.RelFlags << item.Roles << item.Protection;
        return;
    }

    const int version = archive.GetFileVersion();
    if (version >= VersionEvents)
    {
        item.Events.Clear();
        int count = 0;
        archive >> count;
        for (int i = 0; i < count && archive.IsOk(); ++i)
        {
            CEventEx event;
            if (event.Serialize(archive))
                item.Events.Add(event);
        }
    }
    if (!bound)
        return;
    if (version >= VersionRel)
        archive >> item.RelFlags;
    if (version >= VersionProtection)
        archive >> item.Roles >> item.Protection;
}

// A role name as the body of a single-quoted PHP string.
wxString EscapePhpSingleQuoted(const wxString& text)
{
    wxString escaped;
    escaped.reserve(text.length());
    for (const wxUniChar c : text)
    {
        if (c == '\\' || c == '\'')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

const char* const kMenuIconAnimationNames[] = {
    wxTRANSLATE("(none)"),   wxTRANSLATE("transform"),  wxTRANSLATE("one bar"),    wxTRANSLATE("spinner"),
    wxTRANSLATE("rotate"),   wxTRANSLATE("90 degrees"), wxTRANSLATE("arrow left"), wxTRANSLATE("arrow right"),
    wxTRANSLATE("arrow up"), wxTRANSLATE("arrow down"), wxTRANSLATE("minus"),      wxTRANSLATE("plus"),
    wxTRANSLATE("times"),    wxTRANSLATE("multiply"),   wxTRANSLATE("split"),      wxTRANSLATE("divide"),
    wxTRANSLATE("slide"),    wxTRANSLATE("circle"),     wxTRANSLATE("snake"),      wxTRANSLATE("smooth"),
    wxTRANSLATE("elegant"),  wxTRANSLATE("morph"),      wxTRANSLATE("sling"),
};
} // namespace

CMenuBarItem::CMenuBarItem() = default;

CMenuBarItem::CMenuBarItem(const CMenuBarItem& other) : wxObject()
{
    CopyOwnValues(other);
    CopySubItems(other);
}

CMenuBarItem& CMenuBarItem::operator=(const CMenuBarItem& other)
{
    if (&other == this)
        return *this;
    // Copy first: the other item may lie in this item's own tree.
    CMenuBarItem copy(other);
    CopyOwnValues(copy);
    DeleteTree(SubItems);
    std::vector<CMenuBarItem*> children;
    DetachAll(copy.SubItems, children);
    for (size_t i = children.size(); i > 0; --i)
        SubItems.Add(children[i - 1]);
    return *this;
}

CMenuBarItem::~CMenuBarItem()
{
    DeleteTree(SubItems);
}

void CMenuBarItem::CopyOwnValues(const CMenuBarItem& other)
{
    Text = other.Text;
    Url = other.Url;
    Target = other.Target;
    Image = other.Image;
    Title = other.Title;
    RelFlags = other.RelFlags;
    Protection = other.Protection;
    Roles = other.Roles;
    Events = other.Events;
}

void CMenuBarItem::CopySubItems(const CMenuBarItem& other)
{
    std::vector<std::pair<const CMenuBarItem*, CMenuBarItem*>> pending{{&other, this}};
    while (!pending.empty())
    {
        const CMenuBarItem* source = pending.back().first;
        CMenuBarItem* target = pending.back().second;
        pending.pop_back();
        for (size_t i = 0; i < source->SubItems.GetCount(); ++i)
        {
            const CMenuBarItem& child = source->SubItems[i];
            CMenuBarItem* copy = new CMenuBarItem();
            copy->CopyOwnValues(child);
            target->SubItems.Add(copy);
            pending.emplace_back(&child, copy);
        }
    }
}

bool CMenuBarItem::Serialize(wxSerialize& archive)
{
    // The items whose sub-items are being stored or read, with the number of
    // sub-items still to do (writing: the index of the next one).
    struct Level
    {
        CMenuBarItem* item;
        int next;
        int count;
    };
    int count = 0;
    SerializeHead(archive, *this, count);
    if (archive.IsStoring())
        count = int(SubItems.GetCount());
    std::vector<Level> levels{{this, 0, count}};
    while (!levels.empty() && archive.IsOk())
    {
        Level& level = levels.back();
        if (level.next >= level.count)
        {
            SerializeTail(archive, *level.item);
            levels.pop_back();
            continue;
        }
        CMenuBarItem* child;
        if (archive.IsStoring())
            child = &level.item->SubItems[size_t(level.next)];
        else
        {
            child = new CMenuBarItem();
            level.item->SubItems.Add(child);
        }
        ++level.next;
        int childCount = 0;
        SerializeHead(archive, *child, childCount);
        if (archive.IsStoring())
            childCount = int(child->SubItems.GetCount());
        levels.push_back({child, 0, childCount});
    }
    return archive.IsOk();
}

wxString CMenuBarItem::GetProtectionPhp(bool opening) const
{
    switch (Protection)
    {
    case ProtectionMembers:
    case ProtectionGuests:
        break;
    case ProtectionRoles:
        if (Roles.empty())
            return wxString();
        break;
    default:
        return wxString();
    }
    if (!opening)
        return wxS("<?php } ?>\r\n");
    if (Protection == ProtectionMembers)
        return wxS("<?php if (isset($_SESSION['username'])) { ?>\r\n");
    if (Protection == ProtectionGuests)
        return wxS("<?php if (!isset($_SESSION['username'])) { ?>\r\n");

    wxArrayString roles;
    SplitString(Roles, wxS("|"), roles);
    wxString php = wxS("<?php if (");
    for (size_t i = 0; i < roles.GetCount(); ++i)
    {
        if (i > 0)
            php += wxS(" || ");
        php += wxS("$_SESSION['role'] == '") + EscapePhpSingleQuoted(roles[i]) + wxS("'");
    }
    php += wxS(") { ?>\r\n");
    return php;
}

void AddMenuItemFiles(CFileReferenceList& files, CMenuBarItemArray& items)
{
    std::vector<CMenuBarItem*> pending;
    for (size_t i = items.GetCount(); i > 0; --i)
        pending.push_back(&items[i - 1]);
    while (!pending.empty())
    {
        CMenuBarItem* item = pending.back();
        pending.pop_back();
        AddFileReference(&item->Image, files, false);
        for (size_t i = item->SubItems.GetCount(); i > 0; --i)
            pending.push_back(&item->SubItems[i - 1]);
    }
}

void FillMenuIconAnimationChoices(wxPGChoices& choices)
{
    for (const char* name : kMenuIconAnimationNames)
        choices.Add(wxGetTranslation(name));
}
