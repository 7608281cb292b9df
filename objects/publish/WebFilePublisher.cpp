#include "objects/publish/WebFilePublisher.h"

#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "objects/properties/PropertyServices.h"
#include "objects/publish/FilePublisherProperty.h"

#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>

#include <cstdio>
#include <sys/stat.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebFilePublisher, CTessaraObject);

CWebFilePublisher::CWebFilePublisher()
{
    InitPublisherDefaults();
}

CWebFilePublisher::CWebFilePublisher(const wxRect& rect) : CTessaraObject(rect)
{
    InitPublisherDefaults();
}

void CWebFilePublisher::InitPublisherDefaults()
{
    // No opacity, named style or theme of its own.
    m_hideGeneralOpacity = true;
    m_hideGeneralClass = true;
    m_hideGeneralUseTheme = true;
    m_textAlign = 0;
    m_verticalAlign = 0;
}

CWebFilePublisher::~CWebFilePublisher()
{
    DeleteFileItems(Items);
}

void CWebFilePublisher::SetPublishPending(bool pending)
{
    m_publishPending1 = pending;
}

// ---------------------------------------------------------------------------
// File references

CFileItem* CWebFilePublisher::FindFileItem(int index) const
{
    if (index < 0)
        return nullptr;
    CFileItem* found = nullptr;
    int number = 0;
    ForEachFileItem(Items,
                    [&](CFileItem* item)
                    {
                        if (item->IsFolder)
                            return true;
                        if (number++ == index)
                        {
                            found = item;
                            return false;
                        }
                        return true;
                    });
    return found;
}

int CWebFilePublisher::GetFileCount()
{
    if (NoFileReferences)
        return 0;
    int count = 0;
    ForEachFileItem(Items,
                    [&](CFileItem* item)
                    {
                        if (!item->IsFolder)
                            ++count;
                        return true;
                    });
    return count;
}

wxString CWebFilePublisher::GetFile(int index)
{
    const CFileItem* item = FindFileItem(index);
    return item ? item->LocalPath : wxString();
}

void CWebFilePublisher::SetFile(int index, const wxString& path)
{
    CFileItem* item = FindFileItem(index);
    if (!item)
        return;
    item->LocalPath = path;
    item->Name = GetFileName(path);
    SetPublishPending(true);
}

// ---------------------------------------------------------------------------
// Canvas

void CWebFilePublisher::Draw(wxDC& dc)
{
    wxRect rect = m_rect;
    FillRect(dc, rect, wxColour(246, 246, 246));

    const wxFont guiFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    dc.SetFont(guiFont);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(174, 182, 188), 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(rect);

    const wxFont titleFont(14, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxS("Courier"));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxColour(77, 77, 77));

    wxDCClipper clipper(dc, rect);
    if (!Description.empty() && rect.height >= 50)
    {
        const wxRect band(rect.x, rect.y + rect.height / 2, rect.width, 24);
        dc.DrawLabel(Description, band, wxALIGN_CENTER);
        rect.height -= dc.GetTextExtent(Description).y;
    }
    dc.SetFont(titleFont);
    dc.DrawLabel(_("File Publisher"), rect, wxALIGN_CENTER);
}

// ---------------------------------------------------------------------------
// Editing and copying

void CWebFilePublisher::Edit()
{
    CFileItemList working;
    CopyFileItems(Items, working);
    if (!wxFilePublisherProperty::EditItems(CPropertyServices::Get().GetMainFrame(), working))
    {
        DeleteFileItems(working);
        return;
    }
    DeleteFileItems(Items);
    Items.swap(working);
    if (m_document)
        m_document->SetPageModified(m_pageItem);
    if (CTessaraPage* page = GetPage())
        page->SaveUndoState();
    SetPublishPending(true);
}

CTessaraObject* CWebFilePublisher::Clone(CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    CWebFilePublisher* copy = new CWebFilePublisher(m_rect);
    copy->m_htmlBeforeTag = m_htmlBeforeTag;
    copy->m_htmlInsideTag = m_htmlInsideTag;
    copy->m_htmlAfterTag = m_htmlAfterTag;
    copy->NoFileReferences = NoFileReferences;
    CopyFileItems(Items, copy->Items);
    copy->Description = Description;
    if (document)
        document->AddObjectToPage(pageItem, copy, true);
    copy->m_id = m_id;
    copy->m_containerId = m_containerId;
    copy->m_name = m_name;
    copy->m_visible = m_visible;
    copy->m_groupId = m_groupId;
    copy->m_locked = m_locked;
    return copy;
}

// ---------------------------------------------------------------------------
// Record

bool CWebFilePublisher::Serialize(wxSerialize& archive)
{
    CTessaraObject::Serialize(archive);
    if (archive.IsStoring())
    {
        archive << Description << NoFileReferences << static_cast<int>(Items.size());
        for (CFileItem* item : Items)
        {
            if (!archive.GetDocument() && m_document)
                archive.SetDocument(m_document);
            if (!item->Serialize(archive))
                break;
        }
        return archive.IsOk();
    }

    archive >> Description >> NoFileReferences;
    int count = 0;
    archive >> count;
    DeleteFileItems(Items);
    for (int i = 0; i < count && archive.IsOk(); ++i)
    {
        CFileItem* item = new CFileItem();
        if (item->Serialize(archive))
            Items.push_back(item);
        else
            delete item;
    }
    return archive.IsOk();
}

// ---------------------------------------------------------------------------
// Properties

void CWebFilePublisher::CreateProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    CTessaraObject::CreateProperties(grid);
    grid->Append(new wxPropertyCategory(_("Miscellaneous")));

    wxPGProperty* description = grid->Append(new wxStringProperty(_("Description"), wxPG_LABEL, Description));
    grid->SetPropertyHelpString(
        description,
        _("This is used during design time only. It can be used to display a short description of the files."));

    wxFilePublisherProperty* files = new wxFilePublisherProperty(_("Files"));
    CopyFileItems(Items, files->m_items);
    grid->Append(files);
    grid->SetPropertyHelpString(files, _("The files to be published."));
    files->SetAttribute(wxPG_ATTR_HINT, _("Click the button to add/remove files"));
}

bool CWebFilePublisher::OnPropertyChanged(wxPGProperty* property)
{
    if (CTessaraObject::OnPropertyChanged(property))
        return true;
    if (!property)
        return true;
    const wxString name = property->GetName();
    if (name == _("Files"))
    {
        if (const wxFilePublisherProperty* files = dynamic_cast<const wxFilePublisherProperty*>(property))
        {
            ReplaceFileItems(Items, files->m_items);
            SetPublishPending(true);
        }
    }
    else if (name == _("Description"))
        Description = property->GetValue().GetString();
    return true;
}

// ---------------------------------------------------------------------------
// Output

namespace
{

bool IsSymbolicLink(const wxString& path)
{
    struct stat status;
    return ::lstat(path.fn_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A folder name must be one plain component that stays in its folder.
bool ResolveFolderName(const wxString& folder, const wxString& name, wxString& target)
{
    if (!IsPlainFolderName(name))
        return false;
    return ResolvePathInFolder(folder, name, target);
}

// Copies beside the destination first and renames over it, so that a link
// that stands where the copy goes is replaced, never written through.
bool CopyIntoFolder(const wxString& source, const wxString& folder, const wxString& destination)
{
    if (!wxFileName::FileExists(source))
        return false;
    const wxString temporary = wxFileName::CreateTempFileName(AddTrailingSlash(folder) + wxS(".cvl-copy-"));
    if (temporary.empty())
        return false;
    if (!wxCopyFile(source, temporary, true) || std::rename(temporary.fn_str(), destination.fn_str()) != 0)
    {
        wxRemoveFile(temporary);
        return false;
    }
    return true;
}

} // namespace

bool CWebFilePublisher::WriteFiles(const wxString& outputFolder, bool onlyChanged)
{
    bool written = true;
    m_writeErrors.clear();
    auto fail = [this, &written](const wxString& message)
    {
        m_writeErrors.push_back(message);
        written = false;
    };

    // Depth first in list order, so that a later entry replaces an earlier
    // copy of the same name.
    struct Pending
    {
        const CFileItem* item;
        wxString folder;
    };
    std::vector<Pending> pending;
    for (auto item = Items.rbegin(); item != Items.rend(); ++item)
        pending.push_back({*item, outputFolder});
    while (!pending.empty())
    {
        const Pending current = pending.back();
        pending.pop_back();
        const CFileItem& item = *current.item;
        wxString childFolder = current.folder;
        if (item.IsFolder)
        {
            if (!item.Name.empty())
            {
                if (!ResolveFolderName(current.folder, item.Name, childFolder))
                {
                    fail(wxString::Format(_("The File Publisher folder name '%s' is not a plain folder name."),
                                          item.Name));
                    continue;
                }
                if (IsSymbolicLink(childFolder))
                {
                    fail(wxString::Format(_("The File Publisher folder %s is a link and was not written."),
                                          childFolder));
                    continue;
                }
                if (!wxFileName::DirExists(childFolder) && !MakeDirectory(childFolder))
                {
                    fail(wxString::Format(_("The File Publisher folder %s could not be created."), childFolder));
                    continue;
                }
            }
        }
        else
        {
            wxString destination;
            if (item.LocalPath.empty() || !GetFileNameInFolder(current.folder, item.LocalPath, destination))
                fail(wxString::Format(_("The File Publisher file '%s' has no name that can be written into %s."),
                                      item.LocalPath.empty() ? item.Name : item.LocalPath, current.folder));
            else if (!CopyIntoFolder(item.LocalPath, current.folder, destination))
                fail(wxString::Format(_("The File Publisher could not copy %s to %s."), item.LocalPath, destination));
        }
        for (auto child = item.Children.rbegin(); child != item.Children.rend(); ++child)
            pending.push_back({*child, childFolder});
    }
    return written;
}

void CWebFilePublisher::TakeWriteErrors(wxArrayString& errors)
{
    for (const wxString& error : m_writeErrors)
        errors.push_back(error);
    m_writeErrors.clear();
}
