#include "app/WebLinks.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

const char* const MakerHost = "www.tenvik.com";

wxString GetMakerSiteUrl()
{
    return wxS("https://") + wxString(MakerHost) + wxS("/");
}

wxString GetForumUrl()
{
    return wxS("https://") + wxString(MakerHost) + wxS("/forum/");
}

wxString GetWhatsNewUrl()
{
    return wxS("https://") + wxString(MakerHost) + wxS("/new_features.html");
}

wxString GetSocialPageUrl()
{
    return wxS("https://x.com/tenvik");
}

wxString FindManualFile(const wxString& resources, const wxString& language, const wxString& appName)
{
    const wxString manual = appName + wxS(".pdf");
    wxString folder = resources;
    wxDir dir(resources);
    if (language != wxS("English") && dir.IsOpened())
    {
        wxString name;
        for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
        {
            const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
            const wxString sub = resources + wxFILE_SEP_PATH + name;
            if (!info || !wxFileExists(sub + wxFILE_SEP_PATH + appName + wxS(".mo")) || info->Description != language)
                continue;
            if (wxFileExists(sub + wxFILE_SEP_PATH + manual))
                folder = sub;
            break;
        }
    }
    return folder + wxFILE_SEP_PATH + manual;
}

wxString FindExtensionManual(const wxString& userData, const wxString& extensionFile, const wxString& manual)
{
    const wxString name = wxFileName(extensionFile).GetName();
    if (name.empty())
        return manual;
    const wxString own = userData + wxFILE_SEP_PATH + wxS("extensions") + wxFILE_SEP_PATH + name + wxS(".pdf");
    return wxFileExists(own) ? own : manual;
}
