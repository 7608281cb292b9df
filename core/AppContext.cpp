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
