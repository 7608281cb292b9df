// Templates (".cvlt"): the project archive followed by the files that every
// page uses, and the small page pictures of the template and block pickers.
#include "document/TessaraDoc.h"

#include "core/AppContext.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/SafeFileWriter.h"
#include "core/wxSerialize.h"
#include "document/TemplateServices.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <cmath>
#include <memory>

namespace
{
// Texts that objects keep in place of a file name.
bool IsMarkerName(const wxString& name)
{
    return name == wxS("<") || name == wxS(">") || name == wxS("{") || name == wxS("}");
}

// The last component of a stored name, whichever separator it uses.
wxString BaseName(const wxString& name)
{
    const size_t separator = name.find_last_of(wxS("/\\"));
    return separator == wxString::npos ? name : name.substr(separator + 1);
}

// Reads the data record that follows a file record when there is one. Older
// writers put a record after records that readers do not expect one after
// (a file of length 0, a name without "."); skipping it keeps the reader in
// step. Every other item that can follow a file record is a name.
bool SkipStrayRecord(wxSerialize& archive, wxMemoryBuffer& data)
{
    wxInputStream* stream = archive.GetInputStream();
    if (!archive.IsOk() || !stream || stream->Eof())
        return false;
    const char next = stream->Peek();
    if (stream->LastRead() == 0 || next != 'r')
        return false;
    return archive.ReadRecord(data);
}

} // namespace

wxString CTessaraDoc::GetTemplateDataFolder() const
{
    const wxString base = CAppContext::Get().GetUserDataFolder() + wxS("/templatedata");
    wxString name = BaseName(GetTitle());
    if (name.Find(wxS('.'), true) != wxNOT_FOUND)
        name = name.BeforeLast('.');
    wxString folder;
    // The title names a sub-folder; one that would lead elsewhere is not
    // used.
    return ResolvePathInFolder(base, name, folder) ? folder : base;
}

void CTessaraDoc::WriteTemplateFile(wxSerialize& archive, const wxString& path)
{
    wxLogNull noLog;
    const bool written = !path.empty() && !m_templateWrittenPaths.insert(path).second;
    if (path.empty())
    {
        archive.WriteString(wxString());
        archive.WriteInt(0);
        return;
    }
    archive.WriteString(GetFileName(path));

    wxMemoryBuffer data;
    wxFile file;
    if (!written && file.Open(path, wxFile::read))
    {
        const wxFileOffset length = file.Length();
        if (length > 0 && length < 0x7fffffff)
        {
            if (file.Read(data.GetWriteBuf(length), length) == length)
                data.UngetWriteBuf(length);
            else
                data.UngetWriteBuf(0);
        }
    }
    // Only data that a reader takes back is written: a file of length 0 and
    // a name without "." (which readers give back as a name) carry none.
    if (data.GetDataLen() == 0 || GetFileName(path).Find(wxS('.')) == wxNOT_FOUND)
    {
        archive.WriteInt(0);
        return;
    }
    archive.WriteInt(static_cast<int>(data.GetDataLen()));
    archive.WriteRecord(data);
}

wxString CTessaraDoc::ReadTemplateFile(wxSerialize& archive)
{
    wxString name;
    int size = 0;
    if (!archive.ReadString(name) || !archive.ReadInt(size))
        return wxString();

    wxMemoryBuffer data;
    const bool hasData = size != 0 ? archive.ReadRecord(data) : SkipStrayRecord(archive, data);
    if (name.empty() || IsMarkerName(name))
        return name;

    // Only the last component of a stored name is used, and only inside the
    // extraction folder: a template can neither write elsewhere nor point
    // an object at a file outside that folder.
    const wxString base = BaseName(name);
    if (base.empty() || base == wxS(".") || base == wxS(".."))
    {
        wxLogWarning(_("The template file \"%s\" was not extracted: its name is not a file name."), name);
        return wxString();
    }
    if (base.Find(wxS('.')) == wxNOT_FOUND)
        return base == name ? name : wxString();

    const wxString folder = GetTemplateDataFolder();
    wxString path;
    if (!ResolvePathInFolder(folder, base, path))
    {
        wxLogWarning(_("The template file \"%s\" was not extracted: its name is not a file name."), name);
        return wxString();
    }
    MakeDirectory(folder);
    if (hasData)
    {
        wxString error;
        const bool saved = CSafeFileWriter::Write(
            path,
            [&data](wxOutputStream& stream)
            {
                stream.Write(data.GetData(), data.GetDataLen());
                return stream.IsOk();
            },
            &error);
        if (!saved)
            wxLogWarning(wxS("%s"), error);
    }
    return path;
}

void CTessaraDoc::SerializeTemplateFiles(wxSerialize& archive, CTessaraPageItem* item)
{
    const std::vector<CTessaraPageItem*>& items = item ? item->m_children : m_pageItems;
    for (CTessaraPageItem* child : items)
    {
        if (!archive.IsOk())
            return;
        // The items may just have been read.
        child->m_page.m_document = this;
        child->m_page.m_pageItem = child;
        child->m_page.SerializeFiles(archive);
        SerializeTemplateFiles(archive, child);
    }
}

bool CTessaraDoc::WriteTemplate(const wxString& path)
{
    wxString error;
    const bool written = CSafeFileWriter::Write(
        path,
        [this](wxOutputStream& stream)
        {
            wxSerialize archive(stream, 1, wxEmptyString);
            archive.SetDocument(this);
            if (!Serialize(archive))
                return false;
            SerializeTemplateFiles(archive, nullptr);
            return archive.IsOk();
        },
        &error);
    if (!written)
    {
        wxLogError(_("File \"%s\" could not be opened for writing."), path);
        if (!error.empty())
            wxLogError(wxS("%s"), error);
        return false;
    }
    // A picture beside the template shows the old template: it goes.
    wxFileName picture(path);
    picture.SetExt(wxS("jpg"));
    if (picture.FileExists())
        wxRemoveFile(picture.GetFullPath());
    return true;
}

void CTessaraDoc::OnFileSaveAsTemplate()
{
    wxString category;
    wxString name;
    const CTemplateServices& services = CTemplateServices::Get();
    if (!services.templateDialog || !services.templateDialog(this, category, name))
        return;
    // The name becomes a file in the templates folder; a category names a
    // sub-folder of it. Neither may lead elsewhere.
    wxString folder = CAppContext::Get().GetUserDataFolder() + wxS("/templates");
    if (!category.IsSameAs(_("Default"), false))
    {
        wxString sub;
        if (!ResolvePathInFolder(folder, category, sub))
        {
            wxLogError(_("File \"%s\" could not be opened for writing."), category);
            return;
        }
        folder = sub;
    }
    wxString path;
    if (!ResolvePathInFolder(folder, name + wxS(".cvlt"), path))
    {
        wxLogError(_("File \"%s\" could not be opened for writing."), name);
        return;
    }
    MakeDirectory(folder);
    WriteTemplate(path);
}

bool CTessaraDoc::LoadFromTemplate(const wxString& path)
{
    wxFileInputStream stream(path);
    if (!stream.IsOk())
    {
        wxLogError(_("File \"%s\" could not be opened for reading."), path);
        return false;
    }
    wxSerialize archive(stream);
    archive.SetDocument(this);
    if (!Serialize(archive))
    {
        wxLogError(_("The template \"%s\" is damaged and could not be read."), path);
        return false;
    }
    // The file records follow the data version of the template.
    const int current = m_fileVersion;
    m_fileVersion = m_loadedFileVersion;
    archive.SetFileVersion(m_loadedFileVersion);
    SerializeTemplateFiles(archive, nullptr);
    m_fileVersion = current;
    archive.SetFileVersion(current);
    if (!archive.IsOk())
    {
        wxLogError(_("The template \"%s\" is damaged and could not be read."), path);
        return false;
    }

    if (!m_detached)
        UpdateSiteManager();
    if (GetFirstView() && CTemplateServices::Get().pageShower)
        CTemplateServices::Get().pageShower(this);
    return true;
}

wxBitmap CTessaraDoc::ScalePreview(const wxBitmap& source, int width, int height, const wxColour& colour)
{
    wxBitmap result(std::max(width, 1), std::max(height, 1), source.GetDepth());
    wxMemoryDC dc(result);
    FillRect(dc, wxRect(0, 0, result.GetWidth(), result.GetHeight()), colour.IsOk() ? colour : *wxWHITE);
    {
        wxGCDC gc(dc);
        if (wxGraphicsContext* context = gc.GetGraphicsContext())
        {
            context->SetInterpolationQuality(wxINTERPOLATION_BEST);
            context->DrawBitmap(source, 0, 0, result.GetWidth(), result.GetHeight());
        }
    }
    dc.SelectObject(wxNullBitmap);
    return result;
}

bool CTessaraDoc::RenderPagePreview(wxBitmap& bitmap, int maxWidth, int maxHeight, CTessaraPageItem* item,
                                    const wxColour& background)
{
    if (m_pageItems.empty())
        return false;
    if (!item)
        item = m_pageItems.front();
    CTessaraPage& page = item->m_page;
    const wxSize size = page.GetWorkspaceSize();
    const int width = std::max(size.GetWidth(), 1);
    const int height = std::max(size.GetHeight(), 1);

    // A page of the largest size (from a template, say) would need
    // gigabytes at full size: such a page is drawn at a reduced scale
    // before the final scaling.
    const double maxPixels = 4.0 * 1024 * 1024;
    const double pixels = static_cast<double>(width) * height;
    const double drawScale = pixels > maxPixels ? std::sqrt(maxPixels / pixels) : 1.0;
    wxBitmap picture(std::max(1, static_cast<int>(width * drawScale)),
                     std::max(1, static_cast<int>(height * drawScale)), 24);
    {
        wxMemoryDC dc(picture);
        dc.SetUserScale(drawScale, drawScale);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxRect whole(0, 0, width, height);
        if (!background.IsOk())
            FillRect(dc, whole, *wxWHITE);
        else
        {
            // The page's own background: one taken from a master page, a
            // named style or a theme is not drawn.
            FillRect(dc, whole, page.m_style.BackgroundColor[0]);
            if (CTemplateServices::Get().pageBackgroundDrawer)
                CTemplateServices::Get().pageBackgroundDrawer(dc, item, wxSize(width, height));
        }
        for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
            static_cast<CTessaraObject*>(node->GetData())->Draw(dc);
        dc.SelectObject(wxNullBitmap);
    }

    const double scaleX = static_cast<double>(maxWidth) / width;
    const double scaleY = static_cast<double>(maxHeight) / height;
    if (scaleX < 1.0 || scaleY < 1.0)
    {
        const double factor = std::min(scaleX, scaleY);
        bitmap = ScalePreview(picture, static_cast<int>(std::lround(width * factor)),
                              static_cast<int>(std::lround(height * factor)), background);
    }
    else if (drawScale < 1.0)
        bitmap = ScalePreview(picture, width, height, background);
    else
        bitmap = picture;
    return true;
}
