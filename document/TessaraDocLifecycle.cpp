// New, open, save, save as and close of the site document; numbered backups
// and the collection of the site's files into the project's asset folder.
#include "document/TessaraDoc.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/SafeFileWriter.h"
#include "core/TextHelpers.h"
#include "document/DocumentServices.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/hashmap.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <cstring>
#include <unordered_map>
#include <vector>

struct CTessaraDoc::CollectedNames
{
    // Copy path in the asset folder -> the source it was copied from.
    std::unordered_map<wxString, wxString, wxStringHash, wxStringEqual> sources;
};

namespace
{
CTessaraObject* ObjectOf(wxList::compatibility_iterator node)
{
    return static_cast<CTessaraObject*>(node->GetData());
}

bool SameFile(const wxString& first, const wxString& second)
{
    return wxFileName(first).SameAs(wxFileName(second));
}

// True when both files hold the same bytes.
bool SameContent(const wxString& first, const wxString& second)
{
    if (wxFileName::GetSize(first) != wxFileName::GetSize(second))
        return false;
    wxFileInputStream a(first);
    wxFileInputStream b(second);
    if (!a.IsOk() || !b.IsOk())
        return false;
    char bufferA[65536];
    char bufferB[65536];
    for (;;)
    {
        const size_t readA = a.Read(bufferA, sizeof bufferA).LastRead();
        const size_t readB = b.Read(bufferB, sizeof bufferB).LastRead();
        if (readA != readB || std::memcmp(bufferA, bufferB, readA) != 0)
            return false;
        if (readA == 0)
            return true;
    }
}

// The whole file in one read.
bool ReadWholeFile(const wxString& path, std::vector<char>& bytes)
{
    wxFile file;
    {
        wxLogNull quiet;
        if (!wxFileExists(path) || !file.Open(path, wxFile::read))
            return false;
    }
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    bytes.resize(static_cast<size_t>(length));
    return length == 0 || file.Read(bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// "photo.png", "photo_2.png", "photo_3.png", ...
wxString NumberedName(const wxString& folder, const wxString& name, int number)
{
    if (number <= 1)
        return folder + wxS("/") + name;
    wxFileName file(name);
    const wxString ext = file.HasExt() ? wxS(".") + file.GetExt() : wxString();
    return folder + wxS("/") + wxString::Format(wxS("%s_%d%s"), file.GetName(), number, ext);
}
} // namespace

int CDocumentServices::MessageBox(const wxString& message, const wxString& caption, long style) const
{
    if (ShowMessage)
        return ShowMessage(message, caption, style);
    return wxMessageBox(message, caption, style, nullptr);
}

// ---------------------------------------------------------------------------
// New site

bool CTessaraDoc::OnNewDocument()
{
    // The framework's step names the document after the document manager;
    // a document made without one keeps its name.
    if (GetDocumentManager() != nullptr && !wxDocument::OnNewDocument())
        return false;
    if (m_detached)
        return true;
    for (CTessaraPageItem* item : m_pageItems)
        delete item;
    m_pageItems.clear();

    CTessaraPageItem* item = new CTessaraPageItem;
    item->m_name = wxS("index");
    item->m_pageId = GetFreePageId();
    item->m_page.m_document = this;
    item->m_page.m_pageItem = item;
    item->m_page.m_menuName = wxS("index");
    item->m_page.SetModified(true);
    m_pageItems.push_back(item);

    UpdateSiteManager();
    const CDocumentServices& services = CDocumentServices::Get();
    if (GetFirstView() != nullptr && services.ShowPage)
        services.ShowPage(this);
    return true;
}

// ---------------------------------------------------------------------------
// Opening

bool CTessaraDoc::OnOpenDocument(const wxString& path)
{
    wxBusyCursor busy;
    CDocumentServices& services = CDocumentServices::Get();
    m_projectPath = path;
    services.MissingImageCount = 0;
    const bool hasView = GetFirstView() != nullptr;
    if (hasView && services.SetViewLoading)
        services.SetViewLoading(this, true);
    const bool opened = wxDocument::OnOpenDocument(path);
    if (hasView && services.SetViewLoading)
        services.SetViewLoading(this, false);
    if (!opened)
    {
        // The document is bound to no file: nothing that was read can be
        // saved over the refused or damaged project, nor over the file the
        // document held before (its content is gone).
        m_projectPath.clear();
        SetFilename(wxEmptyString, true);
        m_savedYet = false;
        return false;
    }

    SetTitle(wxFileName(path).GetFullName());
    if (!m_detached)
    {
        UpdateSiteManager();
        if (services.RestartTimers)
            services.RestartTimers(this);
    }
    if (hasView)
    {
        if (services.ShowPage)
            services.ShowPage(this);
        if (services.MissingImageCount > 0)
        {
            services.MissingImageCount = -1;
            services.MessageBox(_("One or more images were not found.\nPlease make sure the images are still in the "
                                  "right folder.\nAlternatively you can use the Asset Manager to update the location."),
                                _("Failed to load image(s)"), wxOK | wxICON_WARNING);
        }
    }
    return true;
}

bool CTessaraDoc::DoOpenDocument(const wxString& path)
{
    std::vector<char> bytes;
    if (!ReadWholeFile(path, bytes))
    {
        wxLogError(_("File \"%s\" could not be opened for reading."), path);
        return false;
    }
    // The archive reads the items straight from the memory of this stream.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    LoadObject(stream);
    if (stream.GetLastError() != wxSTREAM_NO_ERROR && stream.GetLastError() != wxSTREAM_EOF)
    {
        // A newer project has had its message already.
        if (m_loadedFileVersion <= CurrentFileVersion)
            wxLogError(_("The project \"%s\" is damaged and could not be opened."), path);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Saving

bool CTessaraDoc::Save()
{
    m_saveAs = false;
    if (wxDocument::Save())
        return true;
    if (m_saveAs)
        return false;
    return SaveAs();
}

wxString CTessaraDoc::AddProjectExtension(const wxString& path)
{
    if (path.empty() || wxFileName(path).HasExt())
        return path;
    return path + wxS(".cvl");
}

bool CTessaraDoc::SaveAs()
{
    m_saveAs = true;
    wxDocTemplate* docTemplate = GetDocumentTemplate();
    if (docTemplate == nullptr)
        return false;
    wxString filter = docTemplate->GetDescription() + wxS(" (") + docTemplate->GetFileFilter() + wxS(")|") +
                      docTemplate->GetFileFilter();
    wxDocManager* manager = GetDocumentManager();
    if (manager != nullptr)
        for (wxList::compatibility_iterator node = manager->GetTemplates().GetFirst(); node; node = node->GetNext())
        {
            wxDocTemplate* other = static_cast<wxDocTemplate*>(node->GetData());
            if (other == docTemplate || !other->IsVisible() ||
                other->GetDocumentName() != docTemplate->GetDocumentName() ||
                other->GetViewName() != docTemplate->GetViewName())
                continue;
            filter += wxS("|") + other->GetDescription() + wxS(" (") + other->GetFileFilter() + wxS(") |") +
                      other->GetFileFilter();
        }
    wxString folder = docTemplate->GetDirectory();
    if (folder.empty())
        folder = wxFileName(GetFilename()).GetPath();
    if (folder.empty() && manager != nullptr)
        folder = manager->GetLastDirectory();

    wxString path = wxFileSelector(_("Save As"), folder, wxFileName(GetFilename()).GetFullName(),
                                   docTemplate->GetDefaultExtension(), filter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                                   GetDocumentWindow());
    if (path.empty())
        return false;
    path = AddProjectExtension(path);
    if (!OnSaveDocument(path))
        return false;
    SetTitle(wxFileName(path).GetFullName());
    SetFilename(path, true);
    if (manager != nullptr && docTemplate->FileMatchesTemplate(path))
        manager->AddFileToHistory(path);
    return true;
}

bool CTessaraDoc::OnSaveDocument(const wxString& path)
{
    if (path.empty())
        return false;
    MakeNumberedBackup(path);
    const wxString previousProject = m_projectPath;
    m_projectPath = path;
    const CDocumentServices& services = CDocumentServices::Get();
    if (services.EnableAssetManagement)
    {
        CollectSiteFiles(nullptr);
        if (services.RefreshPropertyInspector)
            services.RefreshPropertyInspector(this);
    }
    if (!wxDocument::OnSaveDocument(path))
    {
        m_projectPath = previousProject;
        return false;
    }
    if (m_detached)
        return true;
    if (wxTreeCtrl* tree = services.GetSiteManagerTree())
    {
        const wxTreeItemId root = tree->GetRootItem();
        if (root.IsOk())
            tree->SetItemText(root, wxFileName(path).GetFullName());
    }
    if (services.RestartTimers)
        services.RestartTimers(this);
    return true;
}

bool CTessaraDoc::DoSaveDocument(const wxString& path)
{
    wxString error;
    if (WriteProjectCopy(path, &error))
        return true;
    if (wxFileExists(path))
        wxLogError(_("The project could not be saved as \"%s\"; the previous file was kept.\n%s"), path, error);
    else
        wxLogError(_("The project could not be saved as \"%s\".\n%s"), path, error);
    return false;
}

bool CTessaraDoc::WriteProjectCopy(const wxString& path, wxString* error)
{
    return CSafeFileWriter::Write(
        path,
        [this](wxOutputStream& stream)
        {
            SaveObject(stream);
            return stream.IsOk();
        },
        error);
}

// ---------------------------------------------------------------------------
// Closing

bool CTessaraDoc::OnCloseDocument()
{
    const CDocumentServices& services = CDocumentServices::Get();
    if (services.EndTextEdit)
    {
        try
        {
            services.EndTextEdit(this);
        }
        catch (...)
        {
        }
    }
    if (wxTreeCtrl* tree = services.GetSiteManagerTree())
        tree->DeleteAllItems();
    const bool closed = wxDocument::OnCloseDocument();
    if (closed && services.ClearObjectManager)
        services.ClearObjectManager(this);
    return closed;
}

// ---------------------------------------------------------------------------
// Numbered backups

bool CTessaraDoc::MakeNumberedBackup(const wxString& path)
{
    const CDocumentServices& services = CDocumentServices::Get();
    if (services.MaxBackups <= 0)
        return true;
    wxString folder = services.BackupFolder;
    if (folder.empty())
        folder = CAppContext::Get().GetUserDataFolder() + wxS("/backups");
    if (!MakeDirectory(folder))
        return false;
    const wxString base = wxFileName(path).GetName();
    const auto backupName = [&](int number)
    { return folder + wxS("/") + wxString::Format(wxS("%s_%02d.cvl"), base, number); };
    int number = 1;
    while (wxFileExists(backupName(number)))
        ++number;
    if (number > services.MaxBackups)
    {
        if (!wxRemoveFile(backupName(1)))
            return false;
        for (int k = 2; k < number; ++k)
            if (!wxRenameFile(backupName(k), backupName(k - 1), true))
                return false;
        --number;
    }
    if (!wxFileExists(path))
        return true;
    return CSafeFileWriter::CopyFile(path, backupName(number));
}

// ---------------------------------------------------------------------------
// Asset collection

bool CTessaraDoc::CollectSiteFiles(CTessaraPageItem* item)
{
    if (item != nullptr)
    {
        const wxString folder = GetAssetFolder();
        if (m_projectPath.empty() || folder.empty())
            return false;
        MakeDirectory(folder);
        CollectItemFiles(item, folder);
        return true;
    }

    // One run for the whole site: names handed out stay taken for the rest
    // of it.
    CollectedNames names;
    CollectedNames* outer = m_collectedNames;
    if (outer == nullptr)
        m_collectedNames = &names;
    for (CTessaraPageItem* top : m_pageItems)
        CollectSiteFiles(top);
    bool result = true;
    const wxString folder = GetAssetFolder();
    if (!m_projectPath.empty() && !folder.empty())
    {
        for (wxString& entry : FontFaceFonts)
        {
            wxString paths[5];
            bool collected = true;
            for (int i = 0; i < 5 && collected; ++i)
            {
                paths[i] = GetToken(entry, i + 1, wxS('|'));
                collected = CollectFile(folder, paths[i]);
            }
            if (!collected)
                continue;
            wxString rebuilt = GetToken(entry, 0, wxS('|'));
            for (const wxString& path : paths)
                rebuilt += wxS("|") + path;
            entry = rebuilt;
        }
    }
    m_collectedNames = outer;
    return result;
}

void CTessaraDoc::CollectItemFiles(CTessaraPageItem* item, const wxString& folder)
{
    CTessaraPage& page = item->m_page;
    for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = ObjectOf(node);
        const int count = object->GetFileCount();
        for (int i = 0; i < count; ++i)
        {
            wxString path = object->GetFile(i);
            const wxString before = path;
            if (CollectFile(folder, path) && path != before)
                object->SetFile(i, path);
        }
    }
    CollectFile(folder, page.m_defaultLayout.m_style.BackgroundImage[0]);
    for (size_t i = 0; i < page.m_defaultLayout.m_states.GetCount(); ++i)
        CollectFile(folder, page.m_defaultLayout.m_states[i].m_style.BackgroundImage[0]);
    for (size_t b = 0; b < page.m_breakpoints.GetCount(); ++b)
    {
        CBreakPoint& breakpoint = page.m_breakpoints[b];
        CollectFile(folder, breakpoint.m_style.BackgroundImage[0]);
        for (size_t i = 0; i < breakpoint.m_states.GetCount(); ++i)
            CollectFile(folder, breakpoint.m_states[i].m_style.BackgroundImage[0]);
    }
    const int count = page.GetFileCount();
    for (int i = 0; i < count; ++i)
    {
        wxString path = page.GetFile(i);
        const wxString before = path;
        if (CollectFile(folder, path) && path != before)
            page.SetFile(i, path);
    }
    for (CTessaraPageItem* child : item->m_children)
        CollectItemFiles(child, folder);
}

bool CTessaraDoc::CollectFile(const wxString& folder, wxString& path)
{
    if (path.empty())
        return true;
    if (IsHttpUrl(path))
        return false;
    wxFileName name(path.AfterLast(wxS('\\')).AfterLast(wxS('/')));
    if (name.GetFullName().empty())
        return true;
    if (name.HasExt())
        name.SetExt(name.GetExt().Lower());
    wxString target;
    if (!GetFileNameInFolder(folder, name.GetFullName(), target))
        return true;
    if (SameFile(target, path))
        return false;
    if (!wxFileExists(path))
        return true;

    // A name already given to another file (in this run, or a different file
    // left in the folder by an earlier save) is not overwritten: the file
    // gets the next free numbered name instead.
    for (int number = 1;; ++number)
    {
        target = NumberedName(folder, name.GetFullName(), number);
        if (SameFile(target, path))
            return false;
        if (m_collectedNames != nullptr)
        {
            auto taken = m_collectedNames->sources.find(target);
            if (taken != m_collectedNames->sources.end())
            {
                if (SameFile(taken->second, path))
                {
                    path = target;
                    return true;
                }
                continue;
            }
        }
        if (!wxFileExists(target) || SameContent(target, path))
            break;
    }
    if (wxFileExists(target) && SameContent(target, path))
    {
        if (m_collectedNames != nullptr)
            m_collectedNames->sources[target] = path;
        path = target;
        return true;
    }
    if (CSafeFileWriter::CopyFile(path, target))
    {
        if (m_collectedNames != nullptr)
            m_collectedNames->sources[target] = path;
        path = target;
    }
    return true;
}
