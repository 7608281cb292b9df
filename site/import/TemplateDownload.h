// Downloading an online template: the archive is fetched over https into the
// user's templates folder under a name the program makes, the template and
// its preview pictures are unpacked there, and the archive is removed.
#pragma once

#include "platform/Download.h"

#include <wx/string.h>

#include <functional>

struct TemplateDownloadOptions
{
    // Empty: "templates" in the user data folder.
    wxString templatesFolder;
    DownloadOptions download = HttpsDownloadOptions();
    // Tells the user why the download failed; a message box when empty.
    std::function<void(const wxString& message)> report;

    static DownloadOptions HttpsDownloadOptions()
    {
        DownloadOptions options;
        options.httpsOnly = true;
        return options;
    }
};

// Unpacks the entries of a ZIP archive whose names hold ".cvlt", ".jpg" or
// ".png" into the folder, keeping their relative paths; directory entries,
// other entries and entries whose path is absolute or leads out of the
// folder are skipped. templatePath becomes the path of the last ".cvlt"
// entry (untouched when there is none). False with the reason in `error`
// when the file is no ZIP archive or an entry cannot be written.
bool ExtractTemplateArchive(const wxString& archive, const wxString& folder, wxString& templatePath,
                            wxString& error);

// Downloads the template archive at the address and unpacks it. True with
// `url` replaced by the local path of the template file; false, after
// telling the user, when the download failed, the file is no template
// archive or holds no template, or an entry could not be written.
bool DownloadTemplate(wxString& url, const TemplateDownloadOptions& options = TemplateDownloadOptions());
