// The kinds of files a publish run can be limited to. The user ticks
// categories; the choice is kept as one text of extensions joined by ", "
// (the "PublishFileTypes" setting) and the run uploads only files whose
// extension is one of them.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace PublishFileTypes
{
// Number of categories (eight).
size_t GetCategoryCount();

// The category's label, shown as written ("Image Files (jpg, jpeg, ...)").
wxString GetCategoryLabel(size_t index);

// The extensions of a label: the text after its first "(" without the
// closing ")", split at ","; the whole label when it has no "(".
wxString GetLabelExtensionText(const wxString& label);
wxArrayString GetLabelExtensions(const wxString& label);

// Which labels the stored text names: a label is ticked when one of its
// extensions equals one of the text's pieces (split at ",", trimmed, single
// quotes removed; exact, case-sensitive comparison). Pieces that match no
// label are ignored. One flag per label.
std::vector<bool> ApplyFileTypes(const wxString& fileTypes, const wxArrayString& labels);

// The text for the ticked labels in order: their extension texts joined by
// ", "; empty when nothing is ticked.
wxString CollectFileTypes(const std::vector<bool>& checked, const wxArrayString& labels);

// All category labels in order.
wxArrayString GetCategoryLabels();
} // namespace PublishFileTypes

// The publish run's file filter, built once from the stored text and asked
// per file. A file passes when the filter names no extension at all, or when
// the file's whole extension (lower-cased, without its point) equals one of
// the filter's extensions: "js" does not let "data.json" through, and a name
// without an extension passes only an empty filter. The filter's own pieces
// are compared as written, so an upper-case piece matches nothing.
class CPublishFileFilter
{
public:
    CPublishFileFilter() = default;
    explicit CPublishFileFilter(const wxString& filterText);

    // True when the filter names no extension, so every file passes.
    bool IsEmpty() const { return m_extensions.empty(); }
    // Whether a file of this name or path is published.
    bool Matches(const wxString& fileName) const;

private:
    std::unordered_set<std::wstring> m_extensions;
};
