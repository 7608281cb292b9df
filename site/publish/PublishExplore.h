// How the publish dialog and the publish location dialog open a remote file
// manager ("Explore ") for a location: through PublishExploreServerHook,
// which opens the FTP, FTPS or SFTP file manager unless replaced (tests).
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <functional>

struct ExploreRequest
{
    enum class Manager
    {
        Ftp,  // over the plain FTP client, port 21 for 0
        Ftps, // plain FTP, implicit or explicit TLS by mode
        Sftp,
    };
    Manager manager = Manager::Ftp;
    wxString host;
    wxString userName;
    wxString password;
    bool passive = true;
    int port = 21;
    // The location's folder: the manager's home folder.
    wxString folder;
    bool clearControlChannel = false;
    // FTPS manager: 0 plain FTP, 1 implicit TLS, 2 explicit TLS.
    int mode = 0;
    // A certificate already trusted for the location (FTPS manager).
    wxString trustedCertFingerprint;
};

// Shows the manager modally over `parent` (id 10023, caption "Explore ");
// true when it closed with OK, with the home folder it then holds.
using ExploreServerHook = std::function<bool(wxWindow* parent, const ExploreRequest& request, wxString& homeFolder)>;
ExploreServerHook& PublishExploreServerHook();

// Opens the file manager of the request's kind modally over `parent`.
bool OpenFileManager(wxWindow* parent, const ExploreRequest& request, wxString& homeFolder);

// Runs the hook; false (and nothing shown) without one.
bool ExploreServer(wxWindow* parent, const ExploreRequest& request, wxString& homeFolder);
