// The document's side of the Publish command: the chosen pages and the
// site-wide files generated into the private publish work folder, handed to
// the publishing-progress dialog, and the publish flags cleared afterwards.
#include "document/TessaraDoc.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/WorkFolders.h"
#include "document/DocumentServices.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "output/PublishRun.h"
#include "output/PublishServices.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>

namespace
{
bool IsListed(const std::vector<CTessaraPageItem*>* items, CTessaraPageItem* item)
{
    // The list is sorted: the filter may hold back every page.
    return items && std::binary_search(items->begin(), items->end(), item, std::less<CTessaraPageItem*>());
}

wxString RelativeToWorkFolder(const wxString& path, const wxString& folder)
{
    wxString relative = path.StartsWith(folder) ? path.Mid(folder.length()) : path;
    relative.Replace(wxS("\\"), wxS("/"));
    while (relative.StartsWith(wxS("/")))
        relative.Remove(0, 1);
    return relative;
}

// Which generated pages did not reach the location: those not written and
// those whose file did not arrive (held back by the filter, refused, or
// after the point where the run stopped). False when a file that was to be
// sent and is not a page file did not arrive: it may belong to any page
// (an image, a script, a style sheet), so no page counts as published.
// After a failed run only the pages whose files arrived count as published.
bool PagesThatDidNotArrive(CTessaraDoc& document, const std::vector<CTessaraDoc::GeneratedFile>& generated,
                           const wxString& folder, const PublishOutcome& outcome,
                           std::vector<CTessaraPageItem*>& failed)
{
    std::unordered_set<std::wstring> sent;
    for (const wxString& file : outcome.sent)
        sent.insert(file.ToStdWstring());
    std::unordered_set<std::wstring> pageFiles;
    for (const CTessaraDoc::GeneratedFile& file : generated)
    {
        const std::wstring relative = RelativeToWorkFolder(file.path, folder).ToStdWstring();
        pageFiles.insert(relative);
        if (!file.ok || sent.count(relative) == 0)
            failed.push_back(file.item);
    }
    for (const wxString& file : outcome.attempted)
    {
        const std::wstring relative = file.ToStdWstring();
        if (sent.count(relative) == 0 && pageFiles.count(relative) == 0)
            return false;
    }
    if (!outcome.success)
    {
        std::sort(failed.begin(), failed.end(), std::less<CTessaraPageItem*>());
        std::vector<CTessaraPageItem*> arrived;
        for (const CTessaraDoc::GeneratedFile& file : generated)
            if (!IsListed(&failed, file.item))
                arrived.push_back(file.item);
        std::sort(arrived.begin(), arrived.end(), std::less<CTessaraPageItem*>());
        failed.clear();
        for (CTessaraPageItem* item : document.GetAllPageItems())
            if (!IsListed(&arrived, item))
                failed.push_back(item);
    }
    std::sort(failed.begin(), failed.end(), std::less<CTessaraPageItem*>());
    return true;
}
} // namespace

void CTessaraDoc::ClearPublishFlags(CTessaraPageItem* item, bool recurse, bool clearModified, bool clearPending,
                                    const std::vector<CTessaraPageItem*>* failed)
{
    if (!item)
        return;
    // A page that could not be written keeps its flags, so that the next
    // publish of modified pages sends it again.
    if (!item->m_folder && !item->m_page.m_excludeFromPublish && !IsListed(failed, item))
    {
        if (clearModified)
            item->m_page.SetModified(false);
        if (clearPending)
            item->m_page.SetPublishPending(false);
    }
    if (!recurse)
        return;
    for (CTessaraPageItem* child : item->m_children)
        ClearPublishFlags(child, true, clearModified, clearPending, failed);
}

void CTessaraDoc::Publish()
{
    CTessaraViewBase* view = wxDynamicCast(GetFirstView(), CTessaraViewBase);
    if (!view)
        return;
    CPublishServices& services = CPublishServices::Get();
    if (services.endTextEdit)
        services.endTextEdit(this);
    if (!services.publishDialog)
        return;

    PublishChoices choices;
    choices.document = this;
    choices.pageItem = view->GetPageItem();
    choices.scope = PublishScope;
    choices.locationName = LastPublishLocation;
    {
        const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
        settings->SetPath(wxS("/Publish"));
        choices.files = static_cast<int>(settings->ReadLong(wxS("FilesToPublish"), 0));
    }
    if (!services.publishDialog(choices))
        return;

    const wxString folder = PrepareWorkFolder(WorkFolderPublish, true);
    if (folder.empty())
    {
        wxLogError(_("The publish folder could not be prepared in \"%s\"."), GetPrivateWorkRoot());
        return;
    }
    {
        const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
        settings->SetPath(wxS("/Publish"));
        settings->Write(wxS("FilesToPublish"), static_cast<long>(choices.files));
    }
    if (choices.scope != PublishScope || choices.locationName != LastPublishLocation)
        Modify(true);
    PublishScope = choices.scope;
    LastPublishLocation = choices.locationName;

    const bool siteFiles = choices.files != 3;
    const int files = choices.files == 3 ? 0 : choices.files;
    m_imageCounter = 0;

    std::vector<GeneratedFile> generated;
    CTessaraPageItem* chosen = choices.pageItem;
    switch (PublishScope)
    {
    case 0:
        for (CTessaraPageItem* item : m_pageItems)
        {
            GeneratePages(view, item, true, files, folder, false, &generated);
            if (!services.isActivePage || !services.isActivePage(item))
                item->m_page.InvalidateObjects();
        }
        break;
    case 1:
        GeneratePages(view, chosen, false, files, folder, false, &generated);
        break;
    case 2:
        GeneratePages(view, chosen, true, files, folder, false, &generated);
        break;
    default:
        break;
    }

    // The writers log their own failures; the pages are published anyway.
    if (siteFiles)
    {
        WriteSitemap(folder);
        WriteRobotsTxt(folder);
    }
    WriteSearchIndex(folder);

    // The project backup goes to the local backup folder, never into the
    // work folder: everything there is published to the web.
    if (choices.backup != 0)
    {
        wxString backupFolder = CDocumentServices::Get().BackupFolder;
        if (backupFolder.empty())
            backupFolder = CAppContext::Get().GetUserDataFolder();
        if (backupFolder.empty())
            backupFolder = wxStandardPaths::Get().GetUserDataDir();
        if (CDocumentServices::Get().BackupFolder.empty())
            backupFolder += wxS("/backups");
        if (!MakeDirectory(backupFolder))
            wxLogError(_("The backup folder \"%s\" could not be created."), backupFolder);
        else if (choices.backup == 2)
        {
            // Only the title's file name, inside the backup folder.
            wxString zipName = wxFileName(GetTitle()).GetFullName();
            if (zipName.Replace(wxS(".cvl"), wxS(".zip")) == 0)
                zipName += wxS(".zip");
            ExportZip(AddTrailingSlash(backupFolder) + zipName);
        }
        else
            BackupProjectFile(backupFolder);
    }

    PublishRun run;
    run.location = choices.location;
    run.folder = folder;
    if (choices.files == 4)
        run.filter = choices.filter;
    if (chosen)
    {
        wxString relative = GetRelativeFolder(chosen);
        relative.Replace(wxS("\\"), wxS("/"));
        run.pagePath = wxS("/") + relative + chosen->m_name + wxS(".") + chosen->m_page.m_fileExtension;
    }
    const PublishOutcome outcome = services.publishProgress ? services.publishProgress(run) : PublishOutcome();
    std::vector<CTessaraPageItem*> failed;
    if (!PagesThatDidNotArrive(*this, generated, folder, outcome, failed))
        return;

    const bool pending = files != 1;
    switch (PublishScope)
    {
    case 0:
        for (CTessaraPageItem* item : m_pageItems)
            ClearPublishFlags(item, true, true, pending, &failed);
        break;
    case 1:
        if (chosen && !chosen->m_folder && !chosen->m_page.m_excludeFromPublish && !IsListed(&failed, chosen))
        {
            chosen->m_page.SetModified(false);
            if (pending)
                chosen->m_page.SetPublishPending(false);
        }
        break;
    case 2:
        ClearPublishFlags(chosen, true, true, pending, &failed);
        break;
    default:
        break;
    }
}
