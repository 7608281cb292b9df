#include "platform/BrowserLauncher.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <vector>

bool OpenInDefaultBrowser(const wxString& path)
{
    const wxString address = wxFileName::FileNameToURL(wxFileName(path));
    return wxLaunchDefaultBrowser(address);
}

wxArrayString MakeBrowserArguments(const wxString& command, const wxString& pagePath)
{
    wxString line = command;
    line.Replace(wxS("Google Chrome.app"), wxS("Google\\ Chrome.app"));
    wxArrayString arguments = wxCmdLineParser::ConvertStringToArgs(line, wxCMD_LINE_SPLIT_UNIX);
    if (arguments.empty() || arguments[0].empty())
        return wxArrayString();
    arguments.Add(wxS("file://") + pagePath);
    return arguments;
}

namespace
{
// The program that a command word names: a path as it stands, a bare name
// looked up in PATH as exec does. Empty when there is no such program; a
// process started without waiting cannot report that itself.
wxString FindProgram(const wxString& word)
{
    if (word.Find(wxS('/')) != wxNOT_FOUND)
        return wxFileName::IsFileExecutable(word) ? word : wxString();
    wxPathList paths;
    paths.AddEnvList(wxS("PATH"));
    const wxString found = paths.FindAbsoluteValidPath(word);
    return !found.empty() && wxFileName::IsFileExecutable(found) ? found : wxString();
}
} // namespace

bool StartBrowserCommand(const wxString& command, const wxString& pagePath)
{
    const wxArrayString arguments = MakeBrowserArguments(command, pagePath);
    if (arguments.empty() || FindProgram(arguments[0]).empty())
        return false;
    std::vector<const wchar_t*> argv;
    argv.reserve(arguments.size() + 1);
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}
