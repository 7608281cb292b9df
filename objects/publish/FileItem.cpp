#include "objects/publish/FileItem.h"

#include "core/records/SerializeFilePath.h"
#include "core/wxSerialize.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(CFileItem, wxObject);

// The trees are walked with explicit stacks: a tree read from a file may be
// nested far deeper than the call stack would allow.

CFileItem::CFileItem(const CFileItem& other)
    : wxObject(), Name(other.Name), LocalPath(other.LocalPath), IsFolder(other.IsFolder)
{
    std::vector<std::pair<const CFileItem*, CFileItem*>> pending{{&other, this}};
    while (!pending.empty())
    {
        const auto [source, target] = pending.back();
        pending.pop_back();
        target->Children.reserve(source->Children.size());
        for (const CFileItem* child : source->Children)
        {
            CFileItem* copy = new CFileItem();
            copy->Name = child->Name;
            copy->LocalPath = child->LocalPath;
            copy->IsFolder = child->IsFolder;
            target->Children.push_back(copy);
            if (!child->Children.empty())
                pending.emplace_back(child, copy);
        }
    }
}

CFileItem::~CFileItem()
{
    CFileItemList pending;
    pending.swap(Children);
    while (!pending.empty())
    {
        CFileItem* item = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), item->Children.begin(), item->Children.end());
        item->Children.clear();
        delete item;
    }
}

namespace
{

bool SerializeFields(wxSerialize& archive, CFileItem& item)
{
    if (archive.IsStoring())
    {
        archive << item.Name;
        SerializeFilePathItem(archive, item.LocalPath);
        archive << item.IsFolder;
        return archive.IsOk();
    }
    archive >> item.Name;
    SerializeFilePathItem(archive, item.LocalPath);
    archive >> item.IsFolder;
    return archive.IsOk();
}

} // namespace

bool CFileItem::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
    {
        // Each entry's fields, its number of children, then its children.
        CFileItemList pending{this};
        while (!pending.empty() && archive.IsOk())
        {
            CFileItem* item = pending.back();
            pending.pop_back();
            SerializeFields(archive, *item);
            archive << static_cast<int>(item->Children.size());
            for (auto child = item->Children.rbegin(); child != item->Children.rend(); ++child)
                pending.push_back(*child);
        }
        return archive.IsOk();
    }

    SerializeFields(archive, *this);
    for (CFileItem* child : Children)
        delete child;
    Children.clear();

    // Each level knows how many children it still has to read; entries
    // beyond the depth limit are read and dropped (target null).
    struct Level
    {
        CFileItem* target;
        int remaining;
    };
    int count = 0;
    archive >> count;
    std::vector<Level> levels{{this, count}};
    bool dropped = false;
    while (!levels.empty() && archive.IsOk())
    {
        Level& level = levels.back();
        if (level.remaining <= 0)
        {
            levels.pop_back();
            continue;
        }
        --level.remaining;
        CFileItem* parent = level.target;
        CFileItem* child = new CFileItem();
        SerializeFields(archive, *child);
        int children = 0;
        archive >> children;
        if (!archive.IsOk())
        {
            delete child;
            break;
        }
        if (parent && levels.size() < MaxDepth)
            parent->Children.push_back(child);
        else
        {
            delete child;
            child = nullptr;
            dropped = true;
        }
        levels.push_back({child, children});
    }
    if (dropped)
        wxLogWarning(_("A File Publisher's folder tree is nested more than %d levels deep; the deeper entries were "
                       "left out."),
                     static_cast<int>(MaxDepth));
    return archive.IsOk();
}

bool IsPlainFolderName(const wxString& name)
{
    if (name.empty() || name == wxS(".") || name == wxS("..") || name.StartsWith(wxS("~")))
        return false;
    for (const wxUniChar c : name)
        if (c == wxS('/') || c == wxS('\\') || c == wxUniChar(0))
            return false;
    return true;
}

void DeleteFileItems(CFileItemList& items)
{
    for (CFileItem* item : items)
        delete item;
    items.clear();
}

void CopyFileItems(const CFileItemList& source, CFileItemList& target)
{
    target.reserve(target.size() + source.size());
    for (const CFileItem* item : source)
        target.push_back(new CFileItem(*item));
}

void ReplaceFileItems(CFileItemList& target, const CFileItemList& source)
{
    if (&target == &source)
        return;
    DeleteFileItems(target);
    CopyFileItems(source, target);
}
