// Icon libraries as web fonts of the page: every library other than Font
// Awesome (which has its own style sheet) becomes a web-font entry
// "library|eot|svg|ttf|woff|woff2" with the font files of its folder.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <algorithm>

namespace
{

// The folder of a library: the program's own for Material Icons, the user's
// sub-folder of that name for the others. Empty when the name would lead
// out of the user's icon-library folder.
wxString IconLibraryFolder(const wxString& library)
{
    const CAppContext& context = CAppContext::Get();
    if (library == wxS("Material Icons"))
        return wxFileName(context.GetResourcesFolder(), wxS("materialicons")).GetFullPath();
    const wxString root = wxFileName(context.GetUserDataFolder(), wxS("iconlibraries")).GetFullPath();
    // One folder level only: a name with a separator is no library name.
    if (library.find_first_of(wxS("/\\")) != wxString::npos)
        return wxString();
    wxString folder;
    return ResolvePathInFolder(root, library, folder) ? folder : wxString();
}

enum Slot
{
    SlotEot,
    SlotSvg,
    SlotTtf,
    SlotWoff,
    SlotWoff2,
    SlotCount,
    SlotNone = SlotCount
};

Slot SlotOf(const wxString& fileName)
{
    const wxString name = fileName.Lower();
    if (name.Contains(wxS(".eot")))
        return SlotEot;
    if (name.Contains(wxS(".svg")))
        return SlotSvg;
    if (name.Contains(wxS(".ttf")) || name.Contains(wxS(".otf")))
        return SlotTtf;
    if (name.Contains(wxS(".woff2")))
        return SlotWoff2;
    if (name.Contains(wxS(".woff")))
        return SlotWoff;
    return SlotNone;
}

} // namespace

void CHtmlGenerator::AddIconLibraryFonts()
{
    for (const wxString& library : m_iconLibraries)
    {
        if (library == wxS("Font Awesome"))
            continue;
        wxString paths[SlotCount];
        const wxString folder = IconLibraryFolder(library);
        wxDir dir;
        if (!folder.empty() && wxDir::Exists(folder) && dir.Open(folder))
        {
            // Sorted, so that the same folder always gives the same entry.
            std::vector<wxString> files;
            wxString name;
            for (bool more = dir.GetFirst(&name, wxS("*.*"), wxDIR_FILES); more; more = dir.GetNext(&name))
                files.push_back(name);
            std::sort(files.begin(), files.end());
            for (const wxString& file : files)
            {
                const Slot slot = SlotOf(file);
                if (slot != SlotNone)
                    paths[slot] = wxFileName(folder, file).GetFullPath();
            }
        }
        wxString entry = library;
        for (const wxString& path : paths)
            entry << wxS("|") << path;
        m_fontFaceEntries.push_back(entry);
    }
}
