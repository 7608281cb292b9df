#include "core/WebFontFiles.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"

#include <wx/filefn.h>

wxString GetWebFontFolder()
{
    return CAppContext::Get().GetUserDataFolder() + wxFILE_SEP_PATH + wxS("fonts");
}

wxString GetWebFontFilePath(const wxString& address)
{
    const wxString folder = GetWebFontFolder();
    wxString path;
    if (!GetFileNameInFolder(folder, address, path))
        return wxString();
    if (!wxDirExists(folder))
        MakeDirectory(folder);
    return path;
}
