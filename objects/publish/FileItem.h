// One entry of a File Publisher's tree: a local file that is copied into the
// generated site, or a folder that becomes a sub-folder of the output and
// holds further entries. An entry owns its children.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class wxSerialize;
class CFileItem;

// An ordered list of entries; whoever holds the list owns the entries.
using CFileItemList = std::vector<CFileItem*>;

class CFileItem : public wxObject
{
public:
    // Deeper entries of a stored tree are read past and dropped, so that no
    // walk over a tree can exhaust the stack.
    enum
    {
        MaxDepth = 512
    };

    // An empty file entry.
    CFileItem() = default;
    // Copies the fields and a deep copy of every child, in order.
    CFileItem(const CFileItem& other);
    CFileItem& operator=(const CFileItem&) = delete;
    ~CFileItem() override;

    // Reads or writes the entry and its subtree. The local path goes through
    // the archive's file-path conversion while the archive is bound to a
    // document or project folder. Reading replaces the children. True while
    // the archive is good.
    virtual bool Serialize(wxSerialize& archive);

    // For a folder the name of the sub-folder it becomes; for a file the
    // name shown in the editor.
    wxString Name;
    // The source file on the local disk; empty for a folder.
    wxString LocalPath;
    bool IsFolder = false;
    // Owned.
    CFileItemList Children;

private:
    wxDECLARE_DYNAMIC_CLASS(CFileItem);
};

// True when the text can name a folder entry's sub-folder: not empty, not
// "." or "..", no "/", "\\" or NUL, no leading "~"; a name that names one
// folder inside its parent and nothing else.
bool IsPlainFolderName(const wxString& name);

// Deletes every entry of the list and empties it.
void DeleteFileItems(CFileItemList& items);
// Appends a deep copy of every entry of `source` to `target`.
void CopyFileItems(const CFileItemList& source, CFileItemList& target);
// Replaces the entries of `target` with deep copies of `source`.
void ReplaceFileItems(CFileItemList& target, const CFileItemList& source);

// Visits every entry of the list depth first in list order: each entry, then
// its children, then the next one. The visitor returns false to stop.
template <typename Visitor> void ForEachFileItem(const CFileItemList& items, Visitor visit)
{
    struct Position
    {
        const CFileItemList* list;
        size_t index;
    };
    std::vector<Position> stack{{&items, 0}};
    while (!stack.empty())
    {
        Position& top = stack.back();
        if (top.index >= top.list->size())
        {
            stack.pop_back();
            continue;
        }
        CFileItem* item = (*top.list)[top.index++];
        if (!visit(item))
            return;
        if (!item->Children.empty())
            stack.push_back({&item->Children, 0});
    }
}
