#include "app/Extensions.h"

#include "app/MainFrame.h"
#include "core/AppContext.h"
#include "core/DataFileXml.h"
#include "core/TextHelpers.h"
#include "core/XmlDocument.h"
#include "editor/controls/wxToolBox.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <memory>

namespace
{

constexpr size_t MaxEntryBytes = 16u * 1024 * 1024;

bool ReadEntry(wxZipInputStream& zip, const wxZipEntry& entry, wxMemoryBuffer& data)
{
    const wxFileOffset size = entry.GetSize();
    if (size > 0 && size_t(size) > MaxEntryBytes)
        return false;
    char block[8192];
    while (true)
    {
        zip.Read(block, sizeof block);
        const size_t got = zip.LastRead();
        if (got == 0)
            break;
        if (data.GetDataLen() + got > MaxEntryBytes)
            return false;
        data.AppendData(block, got);
    }
    return true;
}

} // namespace

ExtensionPackage ReadExtensionPackage(const wxString& path)
{
    ExtensionPackage package;
    package.caption = wxFileName(path).GetName();

    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return package;
    const wxFileOffset length = file.Length();
    if (length < 2)
        return package;
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        return package;
    std::reverse(bytes.begin(), bytes.end());
    bytes[0] = 0x50;
    bytes[1] = 0x4B;

    wxMemoryInputStream memory(bytes.data(), bytes.size());
    wxZipInputStream zip(memory);
    std::unique_ptr<wxZipEntry> entry;
    while (entry.reset(zip.GetNextEntry()), entry)
    {
        const wxString name = ReverseString(entry->GetName(wxPATH_UNIX));
        const bool picture = name.Contains(wxS(".bmp"));
        if (!picture && !name.Contains(wxS(".xml")))
            continue;
        wxMemoryBuffer data;
        if (!ReadEntry(zip, *entry, data))
            continue;
        if (picture)
        {
            wxMemoryInputStream stream(data.GetData(), data.GetDataLen());
            wxImage image;
            wxLogNull quiet;
            if (image.LoadFile(stream, wxBITMAP_TYPE_ANY))
                package.picture = image;
        }
        else
        {
            const wxString text(static_cast<const char*>(data.GetData()), *wxConvCurrent, data.GetDataLen());
            CXmlDocument document;
            if (!text.empty() && document.Parse(text))
                package.caption = GetDataFileAttribute(*document.GetRoot(), wxS("title"));
        }
    }
    return package;
}

wxImage GetDefaultExtensionPicture()
{
    // A puzzle-piece grey square with a lighter frame, 16 by 16 pixels.
    wxImage image(16, 16);
    image.InitAlpha();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const bool frame = x == 1 || y == 1 || x == 14 || y == 14;
            const bool inside = x > 1 && y > 1 && x < 14 && y < 14;
            const bool knob = (x >= 6 && x <= 9 && y == 0) || (y >= 6 && y <= 9 && x == 15);
            if (frame || knob)
                image.SetRGB(x, y, 96, 96, 96);
            else if (inside)
                image.SetRGB(x, y, 176, 176, 176);
            image.SetAlpha(x, y, (frame || inside || knob) ? 255 : 0);
        }
    return image;
}

const ExtensionEntry& CExtensionList::Add(const wxString& caption, const wxString& path)
{
    int id = FirstId;
    for (const ExtensionEntry& entry : m_entries)
        if (entry.id >= id)
            id = entry.id + 1;
    m_entries.push_back({id, caption, path});
    return m_entries.back();
}

int CExtensionList::Remove(const wxString& path)
{
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        if (m_entries[i].path.IsSameAs(path, false))
        {
            m_entries.erase(m_entries.begin() + std::ptrdiff_t(i));
            return int(i);
        }
    }
    return -1;
}

wxString CExtensionList::GetPath(int id) const
{
    for (const ExtensionEntry& entry : m_entries)
        if (entry.id == id)
            return entry.path;
    return wxString();
}

// ---------------------------------------------------------------------------
// The main frame's extensions

void CMainFrame::AddExtension(const wxString& path)
{
    const ExtensionPackage package = ReadExtensionPackage(path);
    const ExtensionEntry& entry = m_extensions.Add(package.caption, path);
    if (m_toolBox)
        m_toolBox->AddTool(_("Extensions"), entry.caption,
                           wxBitmap(package.picture.IsOk() ? package.picture : GetDefaultExtensionPicture()), entry.id);
}

void CMainFrame::RemoveExtension(const wxString& path)
{
    const int index = m_extensions.Remove(path);
    if (index >= 0 && m_toolBox)
        m_toolBox->RemoveTool(_("Extensions"), index);
}

void CMainFrame::AddInstalledExtensions()
{
    const wxString folder = CAppContext::Get().GetUserDataFolder() + wxFILE_SEP_PATH + wxS("extensions");
    if (!wxDirExists(folder))
        return;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    wxArrayString paths;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxS("*.xmz"), wxDIR_FILES); more; more = dir.GetNext(&name))
        paths.Add(folder + wxFILE_SEP_PATH + name);
    for (const wxString& path : paths)
        AddExtension(path);
}

wxString CMainFrame::GetExtensionPath(int id) const
{
    return m_extensions.GetPath(id);
}
