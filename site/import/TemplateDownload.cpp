#include "site/import/TemplateDownload.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/SafeFileWriter.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

bool ExtractTemplateArchive(const wxString& archive, const wxString& folder, wxString& templatePath,
                            wxString& error)
{
    wxFFileInputStream file(archive);
    if (!file.IsOk())
    {
        error = wxString::Format(_("Cannot read \"%s\"."), archive);
        return false;
    }
    wxLogNull quiet; // a file that is no archive is reported below
    wxZipInputStream zip(file);
    if (!zip.IsOk() || zip.GetTotalEntries() <= 0)
    {
        error = _("The downloaded file is not a template archive.");
        return false;
    }
    wxString found;
    bool anyEntry = false;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        anyEntry = true;
        if (entry->IsDir())
            continue;
        const wxString name = entry->GetInternalName();
        const bool isTemplate = name.Contains(wxS(".cvlt"));
        if (!isTemplate && !name.Contains(wxS(".jpg")) && !name.Contains(wxS(".png")))
            continue;
        wxString target;
        if (!ResolvePathInFolder(folder, name, target))
            continue;
        const wxString targetFolder = wxFileName(target).GetPath();
        if (!wxFileName::DirExists(targetFolder) && !MakeDirectory(targetFolder))
        {
            error = wxString::Format(_("Cannot create the folder \"%s\"."), targetFolder);
            return false;
        }
        wxString writeError;
        if (!CSafeFileWriter::Write(
                target,
                [&zip](wxOutputStream& out)
                {
                    zip.Read(out);
                    return zip.GetLastError() == wxSTREAM_EOF || zip.GetLastError() == wxSTREAM_NO_ERROR;
                },
                &writeError))
        {
            error = writeError.empty() ? wxString::Format(_("Cannot unpack \"%s\"."), name) : writeError;
            return false;
        }
        if (isTemplate)
            found = target;
    }
    if (!anyEntry)
    {
        error = _("The downloaded file is not a template archive.");
        return false;
    }
    if (!found.empty())
        templatePath = found;
    return true;
}

bool DownloadTemplate(wxString& url, const TemplateDownloadOptions& options)
{
    auto report = [&options](const wxString& message)
    {
        if (options.report)
            options.report(message);
        else
            wxMessageBox(message, wxS("Corvela"), wxOK | wxICON_ERROR);
    };

    wxString folder = options.templatesFolder;
    if (folder.empty())
        folder = CAppContext::Get().GetUserDataFolder() + wxFILE_SEP_PATH + wxS("templates");
    if (!wxFileName::DirExists(folder))
        MakeDirectory(folder);

    // The archive's name is the program's own, never taken from the address.
    const wxString archive = wxFileName::CreateTempFileName(folder + wxFILE_SEP_PATH + wxS("download-"));
    if (archive.empty())
    {
        report(_("Failed to download:\n") + url);
        return false;
    }
    const DownloadResult result = DownloadToFile(url, archive, options.download);
    if (!result.IsOk())
    {
        wxRemoveFile(archive);
        report(_("Failed to download:\n") + url);
        return false;
    }

    wxString templatePath;
    wxString error;
    if (!ExtractTemplateArchive(archive, folder, templatePath, error))
    {
        wxRemoveFile(archive);
        report(error + wxS("\n") + url);
        return false;
    }
    wxRemoveFile(archive);
    if (templatePath.empty())
    {
        report(_("The downloaded archive holds no template:\n") + url);
        return false;
    }
    url = templatePath;
    return true;
}
