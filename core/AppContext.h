// What the engine layers need to know of the running application: its
// folders, the screen resolution measured at start-up and the main window's
// content scale. The application object fills it in during start-up; engine
// code and tests read it without depending on the application layer.
#pragma once

#include "core/records/GradientColor.h"

#include <wx/string.h>

#include <functional>
#include <vector>

class CTessaraObject;

class CAppContext
{
public:
    static CAppContext& Get();

    // The per-user writable data folder (templates, themes, blocks,
    // "iconlibraries", the download cache "import"), full path without a
    // trailing separator.
    const wxString& GetUserDataFolder() const { return m_userDataFolder; }
    void SetUserDataFolder(const wxString& folder);

    // The program's read-only resources folder ("fontawesome",
    // "materialicons", "lightbox", "placeholder.png", ...).
    const wxString& GetResourcesFolder() const { return m_resourcesFolder; }
    void SetResourcesFolder(const wxString& folder);

    // The screen resolution measured at start-up, in pixels per inch.
    int GetScreenPPI() const { return m_screenPPI; }
    void SetScreenPPI(int ppi) { m_screenPPI = ppi > 0 ? ppi : 96; }

    // A font size meant for a 96 ppi screen, scaled to the measured one:
    // unchanged at 96 ppi, else the nearest integer of 96 / ppi x size
    // (halves away from zero).
    int ScaleFontSize(int size) const;

    // The main window's content scale factor (2 on high-resolution screens);
    // 1 while no main window exists.
    double GetContentScaleFactor() const;
    void SetContentScaleProvider(std::function<double()> provider) { m_contentScale = std::move(provider); }

    // The application's named gradients and mesh gradients, in list order;
    // the application loads them at start-up.
    std::vector<CGradientColor>& GetGradients() { return m_gradients; }
    std::vector<CGradientColor>& GetMeshGradients() { return m_meshGradients; }

    // The gradient of that name, compared without regard to case. A name
    // holding " [mesh]" is cut there and looked up among the mesh gradients
    // first (a hit is marked as mesh). Without a hit the first plain gradient;
    // nullptr when there is none.
    CGradientColor* FindGradient(const wxString& name);

    // The sub-folder of the generated site to which a support file used by
    // an object is written (the object's own asset folder, else the folder
    // that the file types give its extension); empty for the page folder and
    // while the application has not said how to find it.
    using PublishFolderProvider = std::function<wxString(const wxString& path, const CTessaraObject* object)>;
    wxString GetPublishFolder(const wxString& path, const CTessaraObject* object) const;
    void SetPublishFolderProvider(PublishFolderProvider provider) { m_publishFolder = std::move(provider); }

private:
    CAppContext() = default;

    wxString m_userDataFolder;
    wxString m_resourcesFolder;
    int m_screenPPI = 96;
    std::function<double()> m_contentScale;
    std::vector<CGradientColor> m_gradients;
    std::vector<CGradientColor> m_meshGradients;
    PublishFolderProvider m_publishFolder;
};
