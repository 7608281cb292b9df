// File paths in stored records. A local path is kept absolute in memory and
// stored relative to the folder of the project file, so that a project can
// be moved together with its files.
#pragma once

#include <wx/string.h>

#include <functional> // added by FILE

class wxSerialize;

// Reads or writes one file path as a string item.
//
// Writing: a path that contains a "." and is not exactly one of the marker
// texts "<", ">", "{", "}" is written relative to the archive's project
// folder when it is an absolute local path; web addresses, relative paths and
// everything else are written unchanged, and so is every path while the
// archive has no project folder.
//
// Reading: a text that contains a "." and is no marker has its backslashes
// turned into slashes (web addresses stay as read) and is made absolute
// against the project folder when the file exists there; otherwise the text
// is kept as stored. On a failed read the path is left unchanged.
//
// Returns whether the archive is OK afterwards.
bool SerializeFilePath(wxSerialize& archive, wxString& path);

// The file-path item of the records: SerializeFilePath while the archive is
// bound to a document or a project folder, a plain string item otherwise.
// Both forms have the same layout in the archive.
bool SerializeFilePathItem(wxSerialize& archive, wxString& path);

// --- added by FILE: the site document converts paths its own way (against
// its project path, its current file and its asset folder, keeping stored
// paths inside the project folder). While a scope lives, SerializeFilePath
// and SerializeFilePathItem on its archive call the scope's handler.
class CFilePathScope
{
public:
    using Handler = std::function<bool(wxSerialize& archive, wxString& path)>;
    CFilePathScope(wxSerialize& archive, Handler handler);
    ~CFilePathScope();
    CFilePathScope(const CFilePathScope&) = delete;
    CFilePathScope& operator=(const CFilePathScope&) = delete;

    // The innermost scope of the archive; null without one.
    static CFilePathScope* Find(const wxSerialize& archive);
    bool Call(wxSerialize& archive, wxString& path) { return m_handler(archive, path); }

private:
    const wxSerialize* m_archive;
    Handler m_handler;
    CFilePathScope* m_previous;
};
// --- end FILE
