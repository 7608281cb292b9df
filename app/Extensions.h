// Installed extensions in the toolbox: each package (".xmz" in the user data
// folder's "extensions" folder) is one tool of the "Extensions" group under a
// command identifier of its own, from 18000 upward.
//
// A package holds a ZIP archive with its bytes in reverse order and its entry
// names reversed. An entry whose name contains ".bmp" is the tool picture (any
// format the toolkit reads); otherwise one whose name contains ".xml" is the
// description, whose top element's "title" is the caption.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <vector>

struct ExtensionPackage
{
    // The package file's name without extension, replaced by the title of a
    // readable description (empty when it has no "title").
    wxString caption;
    // Not OK when the package has no readable picture.
    wxImage picture;
};

// Reads the package; a file that is no such archive gives the default
// caption and no picture. Entries larger than 16 MB are not read.
ExtensionPackage ReadExtensionPackage(const wxString& path);

// The picture for a package without one.
wxImage GetDefaultExtensionPicture();

struct ExtensionEntry
{
    int id = 0;
    wxString caption;
    wxString path;
};

// The extensions of the toolbox, in the order of the group's tools.
class CExtensionList
{
public:
    static constexpr int FirstId = 18000;

    // Appends an entry under the next identifier: one more than the highest
    // in use, at least 18000.
    const ExtensionEntry& Add(const wxString& caption, const wxString& path);
    // Removes the first entry of that path (letter case ignored); its index
    // in the list, or -1 when there is none.
    int Remove(const wxString& path);
    // The package path of the identifier; empty when no entry has it.
    wxString GetPath(int id) const;

    const std::vector<ExtensionEntry>& GetEntries() const { return m_entries; }

private:
    std::vector<ExtensionEntry> m_entries;
};
