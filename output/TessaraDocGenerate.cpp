// The site walk: which items of the pages tree become files, where each goes
// and under which name, and the one order in which a page is prepared and
// handed to the page generator.
#include "document/TessaraDoc.h"

#include "core/FileHelpers.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "document/WebEmbeddedPage.h" // added by GEN1
#include "objects/TessaraObject.h"    // added by GEN1
#include "output/HtmlGenerator.h"
#include "output/PublishServices.h"
#include "output/SiteGenerationScope.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <memory>
#include <optional>

namespace
{

// The application setting "Remove PHP code during preview." (on unless the
// user switched it off), from the settings store that the preview reads.
bool RemovePhpDuringPreview()
{
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    return settings && settings->ReadBool(wxS("PreviewRemovePHP"), true);
}

// The native path of a file or folder below the output folder. Item names
// come from the project file: a name that would lead outside the output
// folder is refused.
bool GetOutputPath(const wxString& outputFolder, const wxString& relative, wxString& path)
{
    if (relative.empty())
    {
        path = outputFolder;
        return true;
    }
    if (!ResolvePathInFolder(outputFolder, relative, path))
        return false;
    path.Replace(wxS("/"), wxString(wxFileName::GetPathSeparator()));
    return true;
}

// --- added by GEN1: pages with protected content are PHP pages
// Whether an object of the page, or of a page that one of its embedded or
// master page objects shows, is shown only under a PHP condition on the
// visitor's session.
bool HasProtectedContent(CTessaraPageItem* item)
{
    const auto any = [](const wxList& objects)
    {
        for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
        {
            CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
            if (object && object->HasProtectedContent())
                return true;
        }
        return false;
    };
    if (any(item->m_page.m_objects))
        return true;
    for (CWebEmbeddedPage* embedded : item->GetObjectIndex().GetEmbeddedPages())
        if (CTessaraPageItem* shown = embedded ? embedded->GetEmbeddedPage() : nullptr)
            if (shown != item && any(shown->m_page.m_objects))
                return true;
    return false;
}
// --- end GEN1

void Record(std::vector<CTessaraDoc::GeneratedFile>* files, CTessaraPageItem* item, const wxString& path, bool ok)
{
    if (files)
        files->push_back({item, path, ok});
}

} // namespace

bool CTessaraDoc::GeneratePages(CTessaraViewBase* view, CTessaraPageItem* item, bool recurse, int fileScope,
                                const wxString& outputFolder, bool preview, std::vector<GeneratedFile>* files)
{
    if (!item)
        return true;
    // Site-wide answers are worked out once for the whole walk.
    CSiteGenerationScope scope(this);
    bool ok = true;
    CTessaraPage* page = &item->m_page;
    const bool handled = fileScope != 2 || page->IsModified();
    if (!preview && CacheBusting)
        page->m_styleSheetVersion = page->m_styleSheetVersion < 65534 ? page->m_styleSheetVersion + 1 : 0;

    wxString relativeFolder = GetRelativeFolder(item);
    if (item->m_externalFile)
    {
        if (handled && !page->m_excludeFromPublish)
        {
            wxString target;
            const bool named = GetOutputPath(outputFolder, relativeFolder + item->m_name, target);
            bool copied =
                named && MakeDirectory(wxFileName(target).GetPath()) && wxCopyFile(item->m_externalPath, target, true);
            if (!copied)
                wxLogError(_("The file %s could not be copied to %s."), item->m_externalPath,
                           named ? target : outputFolder + wxS("/") + item->m_name);
            Record(files, item, target, copied);
            ok = copied;
        }
        // The sub-items of an external file are never written.
        return ok;
    }

    if (handled && item->m_folder)
    {
        wxString folder;
        if (!GetOutputPath(outputFolder, relativeFolder, folder) || !MakeDirectory(folder))
        {
            wxLogError(_("The folder %s could not be created."), outputFolder + wxS("/") + relativeFolder);
            ok = false;
        }
    }
    else if (handled && !page->m_excludeFromPublish)
    {
        // "File Extension" normalised in place.
        if (page->m_fileExtension.empty())
            page->m_fileExtension = wxS("html");
        else if (page->m_fileExtension.StartsWith(wxS(".")))
            page->m_fileExtension.Remove(0, 1);
        // --- added by GEN1: an ".html" page would hand its protected part to
        // every visitor, since the server never runs the PHP conditions
        // around it; the page becomes a PHP page (links to it follow).
        if (page->m_fileExtension != wxS("php") && HasProtectedContent(item))
            page->m_fileExtension = wxS("php");
        // --- end GEN1

        // The busy cursor, where there is a screen to show it on.
        std::optional<wxBusyCursor> busy;
        if (wxTheApp && wxTheApp->IsGUI())
            busy.emplace();
        CHtmlGenerator generator;
        wxString extension = page->m_fileExtension;
        if (preview && RemovePhpDuringPreview())
        {
            if (extension == wxS("php"))
                extension = wxS("html");
            generator.m_previewAsHtml = true;
        }
        wxString path;
        bool written = false;
        if (!GetOutputPath(outputFolder, relativeFolder + item->m_name + wxS(".") + extension, path))
            wxLogError(_("The page '%s' cannot be written: its name leads outside %s."), item->m_name, outputFolder);
        else
        {
            const int savedBreakpoint = page->m_activeBreakpoint;
            page->SelectBreakpoint(-1, false, false, false);
            SetupPageGenerator(page, &generator);
            if (fileScope == 2)
            {
                if (!page->m_publishPending2)
                    generator.m_writeCompanionFiles = false;
                page->m_publishPending2 = false;
            }
            generator.m_document = this;
            generator.m_view = view;
            m_generatingPageName = item->m_name;
            if (!ApplyMasterPage(item, &generator, path, fileScope, &written))
                written = generator.WritePage(item, page->m_objects, path, fileScope, false);
            m_generatingPageName.clear();
            page->SelectBreakpoint(savedBreakpoint, false, false, true);
        }
        Record(files, item, path, written);
        ok = written;
    }

    if (recurse)
        for (CTessaraPageItem* child : item->m_children)
        {
            if (!GeneratePages(view, child, true, fileScope, outputFolder, preview, files))
                ok = false;
            if (!view || view->GetPageItem() != child)
                child->m_page.InvalidateObjects();
        }
    return ok;
}
