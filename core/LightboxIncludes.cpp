#include "core/LightboxIncludes.h"

#include "core/AppContext.h"

#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

namespace
{
// A library name names one folder below "lightbox": it may not climb out of
// it or reach into another folder.
bool IsPlainFolderName(const wxString& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == wxString::npos;
}

wxString BuiltInFolder(const wxString& library)
{
    return CAppContext::Get().GetResourcesFolder() + "/lightbox/" + library;
}

wxString UserFancyboxFolder()
{
    return CAppContext::Get().GetUserDataFolder() + "/lightbox/fancybox";
}

enum class Kind
{
    Skip,
    MainScript,
    Script,
    StyleSheet
};

Kind Classify(const wxString& fileName)
{
    if (fileName == "jquery.fancybox.js")
        return Kind::Skip;
    if (fileName == "jquery.fancybox.pack.js" || fileName == "lightgallery.min.js")
        return Kind::MainScript;
    if (fileName.Contains(".js"))
        return Kind::Script;
    if (fileName.Contains(".css"))
        return Kind::StyleSheet;
    return Kind::Skip;
}

struct Includes
{
    wxString styleSheets, mainScripts, scripts;

    // path is the reference relative to the page; top says whether the file
    // sits at the top of the library folder.
    void Add(const wxString& fileName, const wxString& path, bool top)
    {
        const wxString script = "<script type=\"text/javascript\" src=\"" + path + "\"></script>\r\n";
        switch (Classify(fileName))
        {
        case Kind::MainScript:
            mainScripts += script;
            break;
        case Kind::Script:
            scripts += script;
            break;
        case Kind::StyleSheet:
            styleSheets +=
                wxString("<link rel=\"stylesheet\" href=\"") + (top ? "./" : "") + path + "\" type=\"text/css\">\r\n";
            break;
        case Kind::Skip:
            break;
        }
    }
};
} // namespace

wxString GetLightboxIniPath(const wxString& library)
{
    if (!IsPlainFolderName(library))
        return wxString();
    return BuiltInFolder(library) + "/lightbox.ini";
}

bool LightboxUsesJQuery(const wxString& library)
{
    const wxString path = GetLightboxIniPath(library);
    if (path.empty() || !wxFileName::FileExists(path))
        return true;
    wxLogNull quiet;
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return true;
    wxFileConfig config(stream, wxConvAuto());
    wxString value;
    config.Read("/init/jquery", &value, wxString());
    return value != "false";
}

bool IsFancyboxInstalled()
{
    const wxString folder = UserFancyboxFolder();
    return wxFileName::DirExists(folder) && wxFileName::FileExists(folder + "/jquery.fancybox.min.js");
}

wxString GetLightboxIncludes(const wxString& library, const CTessaraObject* object)
{
    if (!IsPlainFolderName(library))
        return wxString();
    wxString folder = BuiltInFolder(library);
    if (library == "fancybox" && wxFileName::DirExists(UserFancyboxFolder()))
        folder = UserFancyboxFolder();
    if (!wxFileName::DirExists(folder))
        return wxString();

    wxLogNull quiet;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return wxString();

    Includes includes;
    wxString entry;
    for (bool more = dir.GetFirst(&entry, wxString(), wxDIR_FILES | wxDIR_DIRS); more; more = dir.GetNext(&entry))
    {
        const wxString full = folder + "/" + entry;
        if (!wxFileName::DirExists(full))
        {
            includes.Add(entry, library + "/" + entry, true);
            continue;
        }
        wxDir sub(full);
        if (!sub.IsOpened())
            continue;
        wxString file;
        for (bool subMore = sub.GetFirst(&file, wxString(), wxDIR_FILES); subMore; subMore = sub.GetNext(&file))
            includes.Add(file, library + "/" + entry + "/" + file, false);
    }
    return includes.styleSheets + includes.mainScripts + includes.scripts;
}
