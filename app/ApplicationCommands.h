// The commands that belong to the whole program rather than to the site on
// the canvas: About, Help, the maker's pages, Examples, Check for Updates,
// Extensions Manager, a new workspace, the website wizard, the
// AI-generated website and the page's HTML.
#pragma once

#include <wx/aboutdlg.h>
#include <wx/string.h>

#include <functional>

class CMainFrame;
class CTessaraPage;
class wxWindow;

// The dialogs of the template, wizard and AI subsystems that these commands
// open. Each subsystem sets its entry at start-up; a command whose dialog is
// not set does nothing.
struct CApplicationDialogs
{
    // Runs the website wizard and builds the site when the user finishes it.
    std::function<void(wxWindow* parent)> websiteWizard;
    // Asks for a description and builds the site with AI on OK.
    std::function<void(wxWindow* parent)> aiWebsite;
    // Lists the installed and available extensions.
    std::function<void(wxWindow* parent)> extensionsManager;
    // Shows the generated HTML of a page with its code sections.
    std::function<void(wxWindow* parent, CTessaraPage& page)> pageHtml;

    static CApplicationDialogs& Get();
};

// "Corvela", its version, its developer and the maker's site as the link.
wxAboutDialogInfo MakeAboutInfo();

// Starts a further instance of the program from that executable, without a
// shell and without waiting; the process id, 0 when it could not start.
long StartNewWorkspace(const wxString& executable);

// The manual to open for the interface language, or the manual of the
// extension that `extensionFile` names when it has one (empty: none).
wxString FindHelpFile(const wxString& extensionFile);

// Runs New Website from Template of the frame with the template chooser
// opening on the online examples; the chooser's stored category ("Category")
// is the same afterwards as before.
void RunExamples(wxWindow* frame);
