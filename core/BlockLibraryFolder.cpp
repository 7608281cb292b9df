#include "core/BlockLibraryFolder.h"

#include "core/AppContext.h"

#include <wx/filename.h>

wxString GetBlockLibraryFolder()
{
    const CAppContext& context = CAppContext::Get();
    const wxString& name = context.GetBlockLibraryName();
    const wxString separator = wxFileName::GetPathSeparator();
    if (!name.empty())
    {
        const wxString folder = context.GetUserDataFolder() + separator + "blockslibraries" + separator + name;
        if (wxFileName::DirExists(folder))
            return folder;
    }
    return context.GetUserDataFolder() + separator + "blocks";
}
