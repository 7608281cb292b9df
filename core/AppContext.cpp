#include "core/AppContext.h"

#include "core/FileHelpers.h"
#include "core/records/ThemeFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cmath>

namespace
{
wxString Normalised(const wxString& folder)
{
    if (folder.empty())
        return folder;
    wxFileName name = wxFileName::DirName(folder);
    name.MakeAbsolute();
    wxString path = name.GetPath(wxPATH_GET_VOLUME);
    return path;
}

// A data file of the program: the user data folder's copy when it exists,
// else the one in the resources folder.
wxString FindDataFile(const wxString& userFolder, const wxString& resourcesFolder, const wxString& name)
{
    if (!userFolder.empty())
    {
        const wxString user = userFolder + wxFILE_SEP_PATH + name;
        if (wxFileName::FileExists(user))
            return user;
    }
    return resourcesFolder.empty() ? wxString() : resourcesFolder + wxFILE_SEP_PATH + name;
}

// Whether the theme's folder under "themes" of the given folder holds a
// preview picture. A theme name that would lead out of the themes folder
// has no folder there.
bool HasThemePreview(const wxString& folder, const wxString& themeName)
{
    if (folder.empty())
        return false;
    wxString path;
    if (!ResolvePathInFolder(folder + wxFILE_SEP_PATH + "themes", themeName + "/preview.png", path))
        return false;
    return wxFileName::FileExists(path);
}
} // namespace

wxString CAppContext::GetDataFilePath(const wxString& name) const
{
    return FindDataFile(m_userDataFolder, m_resourcesFolder, name);
}

CAppContext& CAppContext::Get()
{
    static CAppContext context;
    return context;
}

void CAppContext::SetUserDataFolder(const wxString& folder)
{
    m_userDataFolder = Normalised(folder);
}

void CAppContext::SetResourcesFolder(const wxString& folder)
{
    m_resourcesFolder = Normalised(folder);
}

int CAppContext::ScaleFontSize(int size) const
{
    if (m_screenPPI == 96)
        return size;
    const double scaled = 96.0 / m_screenPPI * size;
    return int(scaled < 0 ? -std::floor(-scaled + 0.5) : std::floor(scaled + 0.5));
}

double CAppContext::GetContentScaleFactor() const
{
    return m_contentScale ? m_contentScale() : 1.0;
}

CGradientColor* CAppContext::FindGradient(const wxString& name)
{
    wxString wanted = name;
    const int mesh = wanted.Find(" [mesh]");
    if (mesh != wxNOT_FOUND)
    {
        wanted.Truncate(size_t(mesh));
        for (CGradientColor& gradient : m_meshGradients)
            if (gradient.m_name.IsSameAs(wanted, false))
            {
                gradient.m_mesh = true;
                return &gradient;
            }
    }
    for (CGradientColor& gradient : m_gradients)
        if (gradient.m_name.IsSameAs(wanted, false))
            return &gradient;
    return m_gradients.empty() ? nullptr : &m_gradients.front();
}

wxString CAppContext::GetPublishFolder(const wxString& path, const CTessaraObject* object) const
{
    return m_publishFolder ? m_publishFolder(path, object) : wxString();
}

CTheme* CAppContext::FindTheme(const wxString& name)
{
    for (size_t i = 0; i < m_themes.GetCount(); ++i)
        if (m_themes[i].m_name == name)
            return &m_themes[i];
    return nullptr;
}

CTheme* CAppContext::GetTheme(const wxString& name)
{
    if (CTheme* found = FindTheme(name))
        return found;
    CTheme theme;
    theme.m_name = name;
    if (name == "bootstrap-dark")
        theme.SetDefaultColors(true);
    else if (name.Contains("-dark"))
        return nullptr;
    m_themes.Add(theme);
    return &m_themes.Last();
}

void CAppContext::LoadThemes()
{
    m_themes.Clear();
    ReadThemeFile(FindDataFile(m_userDataFolder, m_resourcesFolder, "themes-v2.dat"), m_themes);
    if (m_themes.IsEmpty())
        AddBuiltInThemes(m_themes);
    if (!m_themeFilesWriter)
        return;
    for (size_t i = 0; i < m_themes.GetCount(); ++i)
    {
        const CTheme& theme = m_themes[i];
        wxString folder;
        // A name that is no plain folder name inside "themes" gets no files.
        if (!ResolvePathInFolder("themes", theme.m_name, folder))
            continue;
        if (!HasThemePreview(m_userDataFolder, theme.m_name) && !HasThemePreview(m_resourcesFolder, theme.m_name))
            m_themeFilesWriter(theme);
    }
}
