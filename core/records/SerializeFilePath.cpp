#include "core/records/SerializeFilePath.h"

#include "core/FileHelpers.h"
#include "core/wxSerialize.h"

#include <wx/filename.h>

namespace
{
// Texts that stand for something other than a file and are never converted.
bool IsMarker(const wxString& path)
{
    return path == wxS("<") || path == wxS(">") || path == wxS("{") || path == wxS("}");
}

bool IsConvertible(const wxString& path)
{
    return !IsMarker(path) && path.Find(wxS('.')) != wxNOT_FOUND;
}

wxString MakeRelativePath(const wxString& path, const wxString& folder)
{
    if (path.empty() || folder.empty() || IsHttpUrl(path))
        return path;
    wxFileName name(path);
    // Only an absolute path has a meaning relative to the project folder; a
    // relative one would first be resolved against the working folder.
    if (!name.IsAbsolute())
        return path;
    if (!name.MakeRelativeTo(folder))
        return path;
    return name.GetFullPath();
}

wxString MakeAbsolutePath(const wxString& path, const wxString& folder)
{
    if (path.empty() || folder.empty())
        return path;
    wxFileName name(path);
    if (!name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE, folder))
        return path;
    if (name.FileExists())
        return name.GetFullPath();
    return path;
}
} // namespace

bool SerializeFilePath(wxSerialize& archive, wxString& path)
{
    if (CFilePathScope* scope = CFilePathScope::Find(archive)) // added by FILE
        return scope->Call(archive, path);
    if (archive.IsStoring())
    {
        if (IsConvertible(path))
            archive << MakeRelativePath(path, archive.GetProjectFolder());
        else
            archive << path;
        return archive.IsOk();
    }

    wxString stored;
    archive >> stored;
    if (!archive.IsOk())
        return false;
    if (IsConvertible(stored) && !IsHttpUrl(stored))
    {
        stored.Replace(wxS("\\"), wxS("/"));
        stored = MakeAbsolutePath(stored, archive.GetProjectFolder());
    }
    path = stored;
    return true;
}

bool SerializeFilePathItem(wxSerialize& archive, wxString& path)
{
    if (CFilePathScope::Find(archive) != nullptr) // added by FILE
        return SerializeFilePath(archive, path);
    if (archive.GetDocument() != nullptr || !archive.GetProjectFolder().empty())
        return SerializeFilePath(archive, path);
    if (archive.IsStoring())
        archive << path;
    else
        archive >> path;
    return archive.IsOk();
}

// --- added by FILE: path scopes of the site document.
namespace
{
thread_local CFilePathScope* g_innermostScope = nullptr;
}

CFilePathScope::CFilePathScope(wxSerialize& archive, Handler handler)
    : m_archive(&archive), m_handler(std::move(handler)), m_previous(g_innermostScope)
{
    g_innermostScope = this;
}

CFilePathScope::~CFilePathScope()
{
    g_innermostScope = m_previous;
}

CFilePathScope* CFilePathScope::Find(const wxSerialize& archive)
{
    for (CFilePathScope* scope = g_innermostScope; scope; scope = scope->m_previous)
        if (scope->m_archive == &archive)
            return scope;
    return nullptr;
}
// --- end FILE
