// Preview: the page on the canvas, or the whole site, generated into the
// private preview work folder and opened in a browser.
#include "document/TessaraDoc.h"

#include "core/FileHelpers.h"
#include "core/WorkFolders.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "output/PublishServices.h"

#include <wx/log.h>
#include <wx/msgdlg.h>

namespace
{
// Command ids of the Preview menu: the default browser, then the
// configured browsers from 0 on.
const int PreviewDefaultBrowserId = 12155;
const int PreviewFirstBrowserId = 12156;

wxString FailureMessage()
{
    return _("Failed to generate files for preview. Please verify the permissions of temporatry folder.");
}
} // namespace

void CTessaraDoc::Preview(int commandId)
{
    CTessaraViewBase* view = wxDynamicCast(GetFirstView(), CTessaraViewBase);
    if (!view)
        return;
    CPublishServices& services = CPublishServices::Get();
    if (services.endTextEdit)
        services.endTextEdit(this);
    CTessaraPageItem* item = view->GetPageItem();
    if (!item)
        return;

    try
    {
        const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
        const bool removeFiles = settings->ReadBool(wxS("RemovePreviewFiles"), true);
        const bool removePhp = settings->ReadBool(wxS("PreviewRemovePHP"), true);
        const long scope = settings->ReadLong(wxS("PreviewScope"), 0);

        const wxString folder = PrepareWorkFolder(WorkFolderPreview, removeFiles);
        if (folder.empty())
        {
            wxLogError(wxS("%s"), FailureMessage());
            return;
        }

        CTessaraPage& page = item->m_page;
        if (page.m_fileExtension.empty())
            page.m_fileExtension = wxS("html");
        const wxString extension =
            removePhp && page.m_fileExtension == wxS("php") ? wxString(wxS("html")) : page.m_fileExtension;
        wxString relative = GetRelativeFolder(item);
        relative.Replace(wxS("\\"), wxS("/"));
        wxString pagePath;
        // Names from the project stay inside the preview folder.
        bool named = ResolvePathInFolder(folder, relative + item->m_name + wxS(".") + extension, pagePath);

        std::vector<GeneratedFile> generated;
        if (scope == 0)
        {
            const bool excluded = page.m_excludeFromPublish;
            page.m_excludeFromPublish = false;
            GeneratePages(view, item, false, 0, folder, true, &generated);
            page.m_excludeFromPublish = excluded;
        }
        else if (scope == 1)
        {
            for (CTessaraPageItem* top : m_pageItems)
            {
                GeneratePages(view, top, true, 0, folder, true, &generated);
                if (!services.isActivePage || !services.isActivePage(top))
                    top->m_page.InvalidateObjects();
            }
            WriteSearchIndex(folder);
        }

        // The name the generation gave the page's file is the one opened.
        for (const GeneratedFile& file : generated)
        {
            if (file.item == item && !file.path.empty())
            {
                pagePath = file.path;
                named = true;
            }
        }
        if (!named)
            return;
        if (commandId == PreviewDefaultBrowserId)
        {
            if (services.openDefaultBrowser)
                services.openDefaultBrowser(pagePath);
            return;
        }
        const std::unique_ptr<wxConfigBase> store = CPublishServices::OpenSettings();
        store->SetPath(wxString::Format(wxS("/Preview/Browser%d"), commandId - PreviewFirstBrowserId));
        const wxString command = store->Read(wxS("Command"), wxEmptyString);
        if (services.startBrowser && !services.startBrowser(command, pagePath))
            wxLogError(_("The browser command \"%s\" could not be started."), command);
    }
    catch (...)
    {
        wxMessageBox(FailureMessage(), _("Preview Exception"), wxOK | wxICON_EXCLAMATION);
    }
}
