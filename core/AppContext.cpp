#include "core/AppContext.h"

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
} // namespace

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
