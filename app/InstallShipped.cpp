#include "app/InstallShipped.h"

#include "app/TessaraApp.h"
#include "core/AppContext.h"
#include "core/FileHelpers.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/intl.h>

namespace
{

wxString Join(const wxString& folder, const wxString& name)
{
    return folder + wxFILE_SEP_PATH + name;
}

wxArrayString ListEntries(const wxString& folder, int flags)
{
    wxArrayString names;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, flags); more; more = dir.GetNext(&name))
        names.Add(name);
    return names;
}

void CopyIfMissing(const wxString& source, const wxString& target)
{
    if (!wxFileExists(target) && !wxDirExists(target))
        wxCopyFile(source, target, false);
}

wxString ResourceFolder(const char* name)
{
    return Join(CAppContext::Get().GetResourcesFolder(), name);
}

wxString UserFolder(const wxString& name)
{
    return Join(CAppContext::Get().GetUserDataFolder(), name);
}

} // namespace

void CopyMissingSubfolders(const wxString& source, const wxString& target)
{
    if (!wxDirExists(source))
        return;
    for (const wxString& name : ListEntries(source, wxDIR_DIRS))
        if (!wxDirExists(Join(target, name)))
            CopyDirectory(Join(source, name), Join(target, name));
}

void CopyMissingTemplates(const wxString& source, const wxString& target)
{
    if (!wxDirExists(source))
        return;
    MakeDirectory(target);
    for (const wxString& name : ListEntries(source, wxDIR_FILES))
        CopyIfMissing(Join(source, name), Join(target, name));
    for (const wxString& name : ListEntries(source, wxDIR_DIRS))
    {
        const wxString folder = Join(target, name);
        MakeDirectory(folder);
        for (const wxString& file : ListEntries(Join(source, name), wxDIR_FILES))
            CopyIfMissing(Join(Join(source, name), file), Join(folder, file));
    }
}

void CTessaraApp::InstallTemplates()
{
    if (CopyTemplates)
        CopyMissingTemplates(ResourceFolder("templates"), UserFolder(_("templates")));
}

void CTessaraApp::InstallThemes()
{
    if (CopyThemes)
        CopyMissingSubfolders(ResourceFolder("themes"), UserFolder(_("themes")));
}

void CTessaraApp::InstallBlocks()
{
    if (!CopyBlocks)
        return;
    CopyMissingSubfolders(ResourceFolder("blocks"), UserFolder(_("blocks")));
    CopyMissingSubfolders(ResourceFolder("blockslibraries"), UserFolder(wxS("blockslibraries")));
}
