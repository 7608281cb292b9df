#include "core/WorkFolders.h"

#include "core/FileHelpers.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cerrno>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

const wxChar WorkFolderPreview[] = wxS("~preview");
const wxChar WorkFolderPublish[] = wxS("~publish");
const wxChar WorkFolderPageWeight[] = wxS("~pageweight");

namespace
{
enum class EntryKind
{
    Missing,
    Folder,
    Link,
    Other
};

EntryKind GetEntryKind(const wxString& path, struct stat* info = nullptr)
{
    struct stat st;
    if (::lstat(path.fn_str(), &st) != 0)
        return EntryKind::Missing;
    if (info)
        *info = st;
    if (S_ISLNK(st.st_mode))
        return EntryKind::Link;
    return S_ISDIR(st.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

// A real folder (no link) that belongs to this user and that nobody else may
// enter or change.
bool IsPrivateFolder(const wxString& path)
{
    struct stat st;
    return GetEntryKind(path, &st) == EntryKind::Folder && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// "corvela" inside $XDG_RUNTIME_DIR, made private; empty when the variable
// names no private folder of this user.
wxString GetRuntimeRoot()
{
    wxString runtime;
    if (!wxGetEnv(wxS("XDG_RUNTIME_DIR"), &runtime) || runtime.empty() || !wxIsAbsolutePath(runtime))
        return wxString();
    if (!IsPrivateFolder(runtime))
        return wxString();
    const wxString root = runtime + wxS("/corvela");
    if (GetEntryKind(root) == EntryKind::Missing && ::mkdir(root.fn_str(), 0700) != 0 && errno != EEXIST)
        return wxString();
    struct stat st;
    if (GetEntryKind(root, &st) != EntryKind::Folder || st.st_uid != ::getuid())
        return wxString();
    if ((st.st_mode & 077) != 0 && ::chmod(root.fn_str(), 0700) != 0)
        return wxString();
    return root;
}

// The folder made by GetProcessRoot, removed when the process ends.
std::string g_processRoot;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);
    return 0;
}

void RemoveProcessRoot()
{
    // Depth first, without following links: a link inside is removed, never
    // what it points at.
    if (!g_processRoot.empty())
        ::nftw(g_processRoot.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// A fresh private folder in the system's temporary folder, made once per
// process and removed again at its end.
wxString GetProcessRoot()
{
    static wxString root;
    if (!root.empty() && IsPrivateFolder(root))
        return root;
    wxString base = wxFileName::GetTempDir();
    if (base.empty())
        base = wxS("/tmp");
    std::string pattern = (base + wxS("/corvela-XXXXXX")).fn_str().data();
    // mkdtemp creates the folder with mode 0700 under a name nobody could
    // have chosen in advance.
    if (::mkdtemp(pattern.data()) == nullptr)
        return wxString();
    root = wxString(pattern.c_str(), *wxConvFileName);
    if (g_processRoot.empty())
        std::atexit(RemoveProcessRoot);
    g_processRoot = pattern.c_str();
    return root;
}
} // namespace

wxString GetPrivateWorkRoot()
{
    const wxString runtime = GetRuntimeRoot();
    return runtime.empty() ? GetProcessRoot() : runtime;
}

wxString GetWorkFolder(const wxString& name)
{
    const wxString root = GetPrivateWorkRoot();
    if (root.empty() || name.empty())
        return wxString();
    return root + wxS("/") + name;
}

bool ClearWorkFolder(const wxString& folder)
{
    switch (GetEntryKind(folder))
    {
    case EntryKind::Missing:
        return true;
    case EntryKind::Folder:
        // DeleteDirectory removes links inside the folder without following
        // them; the folder itself was checked above.
        DeleteDirectory(folder);
        return GetEntryKind(folder) == EntryKind::Missing;
    default:
        return false;
    }
}

wxString PrepareWorkFolder(const wxString& name, bool clear)
{
    const wxString folder = GetWorkFolder(name);
    if (folder.empty())
        return wxString();
    const EntryKind kind = GetEntryKind(folder);
    if (kind == EntryKind::Link || kind == EntryKind::Other)
        return wxString();
    if (clear && kind == EntryKind::Folder && !ClearWorkFolder(folder))
        return wxString();
    if (GetEntryKind(folder) == EntryKind::Missing && ::mkdir(folder.fn_str(), 0777) != 0 && errno != EEXIST)
        return wxString();
    return GetEntryKind(folder) == EntryKind::Folder ? folder : wxString();
}
