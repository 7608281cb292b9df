// The project file: the archive framing, the document record with its
// file-version gates, and the conversion of stored file paths.
#include "document/TessaraDoc.h"

#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "core/records/SerializeFilePath.h"
#include "core/wxSerialize.h"
#include "document/DocumentServices.h"
#include "document/TessaraPageItem.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>

#include <memory>
#include <vector>

namespace
{
enum
{
    OldestFileVersion = 100,
    NewestReadableFileVersion = 32000
};

bool IsMarker(const wxString& path)
{
    return path == wxS("<") || path == wxS(">") || path == wxS("{") || path == wxS("}");
}

// Paths that the conversions leave alone: the markers and texts without a
// dot.
bool IsConvertible(const wxString& path)
{
    return !IsMarker(path) && path.Find(wxS('.')) != wxNOT_FOUND;
}

wxString FolderOf(const wxString& path)
{
    return path.empty() ? wxString() : wxFileName(path).GetPath();
}

// An absolute path as seen from the folder ("../x" when outside); any other
// path unchanged.
wxString RelativeTo(const wxString& path, const wxString& folder)
{
    wxFileName name(path);
    if (folder.empty() || !name.IsAbsolute() || !name.MakeRelativeTo(folder))
        return path;
    return name.GetFullPath();
}

// "14", "13.11", "14.2": a file version as the program version that wrote it.
wxString VersionText(int fileVersion)
{
    wxString text = FormatFixed(fileVersion / 100.0, 2);
    if (text.Find(wxS('.')) != wxNOT_FOUND)
    {
        TrimRightChars(text, wxS("0"));
        TrimRightChars(text, wxS("."));
    }
    return text;
}

// Writes or reads a list as an int count and that many texts; reading
// empties the list first.
bool SerializeRoles(wxSerialize& archive, wxArrayString& list)
{
    if (archive.IsStoring())
    {
        archive << static_cast<int>(list.GetCount());
        for (const wxString& entry : list)
            archive << entry;
        return archive.IsOk();
    }
    list.Clear();
    int count = 0;
    if (!archive.ReadInt(count))
        return false;
    for (int i = 0; i < count && archive.IsOk(); ++i)
    {
        wxString entry;
        archive >> entry;
        if (archive.IsOk())
            list.Add(entry);
    }
    return archive.IsOk();
}
} // namespace

// ---------------------------------------------------------------------------
// Framing

wxOutputStream& CTessaraDoc::SaveObject(wxOutputStream& stream)
{
    bool ok = false;
    if (CDocumentServices::Get().OptimizedStorage)
    {
        wxMemoryOutputStream memory;
        {
            wxSerialize archive(memory, 1, wxEmptyString);
            ok = Serialize(archive);
        }
        const size_t size = memory.GetLength();
        if (ok && size > 0)
        {
            std::vector<char> bytes(size);
            memory.CopyTo(bytes.data(), size);
            stream.Write(bytes.data(), size);
        }
    }
    else
    {
        wxSerialize archive(stream, 1, wxEmptyString);
        ok = Serialize(archive);
    }
    // The framework judges the save by the stream: a record that could not
    // be written must not count as saved.
    if (!ok && stream.IsOk())
        stream.Reset(wxSTREAM_WRITE_ERROR);
    return stream;
}

wxInputStream& CTessaraDoc::LoadObject(wxInputStream& stream)
{
    bool ok = false;
    if (CDocumentServices::Get().OptimizedStorage)
    {
        const wxFileOffset length = stream.GetLength();
        if (length > 0)
        {
            wxMemoryOutputStream memory;
            stream.Read(memory);
            const size_t size = memory.GetLength();
            std::vector<char> bytes(size);
            memory.CopyTo(bytes.data(), size);
            wxMemoryInputStream input(bytes.data(), size);
            wxSerialize archive(input);
            ok = Serialize(archive);
        }
    }
    else
    {
        wxSerialize archive(stream);
        ok = Serialize(archive);
    }
    // A refused or damaged project fails the open instead of opening as a
    // document that a later save would write over the original.
    if (!ok)
        stream.Reset(wxSTREAM_READ_ERROR);
    else if (stream.GetLastError() == wxSTREAM_EOF)
        stream.Reset();
    return stream;
}

// ---------------------------------------------------------------------------
// The document record

bool CTessaraDoc::Serialize(wxSerialize& archive)
{
    archive.SetDocument(this);
    archive.SetProjectFolder(FolderOf(m_projectPath));
    CFilePathScope paths(archive, [this](wxSerialize& a, wxString& path) { return SerializeFilePath(a, path); });

    if (archive.IsStoring())
    {
        archive.SetFileVersion(CurrentFileVersion);
        archive << static_cast<int>(CurrentFileVersion);
        archive << m_projectText;
        archive << static_cast<int>(m_pageItems.size());
        for (CTessaraPageItem* item : m_pageItems)
            if (!item->Serialize(archive))
                return false;
        archive << static_cast<int>(m_hyperlinkStyles.GetCount());
        for (size_t i = 0; i < m_hyperlinkStyles.GetCount(); ++i)
            m_hyperlinkStyles[i].Serialize(archive);
        archive << PublishScope << FurtherText1 << LastPublishLocation << FurtherText2 << FurtherText3;
        archive << FurtherBool1 << GenerateSitemap << SiteUrl << FurtherInt1 << FurtherInt2;
        archive << static_cast<int>(m_styles.GetCount());
        for (size_t i = 0; i < m_styles.GetCount(); ++i)
            m_styles[i].Serialize(archive);
        archive << wxString();
        archive << GenerateSearchIndex << SearchIndexFile << SearchIndexSource << SearchIndexOption;
        for (wxColour& colour : RecentColors)
            SerializeColor(archive, colour);
        archive << SearchIndexAbsoluteLinks << WebsiteAddress;
        SerializeStringArray(archive, FontFaceFonts);
        archive << IncludePageNameInID << FurtherBool2 << ExternalStyleSheet << SyncMySqlSettings;
        archive << ExternalGlobalStyleSheet << UseCSS3Gradients << false << FontFaceMode << OptimizeInlineStyles;
        archive << KeepInlineStylesResponsive << IncludeVisibilityDefault;
        SerializeStringArray(archive, SiteVariables);
        archive << ExternalJavaScript << UseUnobtrusiveJavaScript << HtmlFormatting << CssFormatting
                << JavaScriptFormatting;
        archive << HTML5SemanticTags << UseUnobtrusiveCSS << VisibilityDisplayNone;
        archive << LoadJavaScriptAsynchronously;
        SerializeRoles(archive, UserRoles);
        archive << FurtherInt3 << SearchIndexAllText;
        archive << SvgIcons;
        SerializeStringArray(archive, FileTypeFolders);
        archive << LastPageName;
        archive << CacheBusting;
        archive << GenerateRobotsTxt << RobotsRule << ImageSizeAttributes << StructuredData << EcommerceSettings;
        archive << DarkColorScheme;
        archive << FontAwesomeVersion;
        archive << CustomHtmlComments << MobileViewWidth;
        return archive.IsOk();
    }

    // Reading. Whatever happens, later records are read and written with the
    // current version again.
    struct VersionReset
    {
        CTessaraDoc& document;
        ~VersionReset() { document.m_fileVersion = CurrentFileVersion; }
    } versionReset{*this};

    for (CTessaraPageItem* item : m_pageItems)
        delete item;
    m_pageItems.clear();

    int version = 0;
    if (!archive.ReadInt(version))
        return false;
    if (version < OldestFileVersion || version > NewestReadableFileVersion)
        version = OldestFileVersion;
    m_fileVersion = version;
    m_loadedFileVersion = version;
    archive.SetFileVersion(version);
    if (version > CurrentFileVersion)
    {
        CDocumentServices::Get().MessageBox(
            wxString::Format(wxS("This project was created in a newer version of Corvela.\r\n\r\nThe required "
                                 "version is %s or higher."),
                             VersionText(version)),
            wxS("Unsupported Project Format"), wxOK | wxICON_ERROR);
        return false;
    }

    archive >> m_projectText;
    int count = 0;
    if (!archive.ReadInt(count))
        return false;
    for (int i = 0; i < count; ++i)
    {
        CTessaraPageItem* item = new CTessaraPageItem;
        item->m_page.m_document = this;
        item->m_page.m_pageItem = item;
        m_pageItems.push_back(item);
        if (!item->Serialize(archive))
            return false;
    }

    m_hyperlinkStyles.Clear();
    count = 0;
    if (!archive.ReadInt(count))
        return false;
    for (int i = 0; i < count && archive.IsOk(); ++i)
    {
        CHyperLinkStyle style;
        if (style.Serialize(archive))
            m_hyperlinkStyles.Add(style);
    }

    archive >> PublishScope >> FurtherText1 >> LastPublishLocation >> FurtherText2 >> FurtherText3;
    archive >> FurtherBool1 >> GenerateSitemap >> SiteUrl >> FurtherInt1 >> FurtherInt2;

    m_styles.Clear();
    count = 0;
    if (!archive.ReadInt(count))
        return false;
    for (int i = 0; i < count && archive.IsOk(); ++i)
    {
        CStyle style;
        if (style.Serialize(archive))
            m_styles.Add(style);
    }

    wxString discarded;
    archive >> discarded;
    archive >> GenerateSearchIndex >> SearchIndexFile >> SearchIndexSource >> SearchIndexOption;

    const CDocumentServices& services = CDocumentServices::Get();
    bool oldHtmlFormatting = false;
    if (version >= 103)
        for (wxColour& colour : RecentColors)
            SerializeColor(archive, colour);
    if (version >= 188)
    {
        archive >> SearchIndexAbsoluteLinks >> WebsiteAddress;
        SerializeStringArray(archive, FontFaceFonts);
        archive >> IncludePageNameInID >> FurtherBool2 >> ExternalStyleSheet >> SyncMySqlSettings;
        archive >> ExternalGlobalStyleSheet >> UseCSS3Gradients >> oldHtmlFormatting >> FontFaceMode >>
            OptimizeInlineStyles;
    }
    else
    {
        IncludePageNameInID = services.DefaultIncludePageNameInID;
        ExternalStyleSheet = services.DefaultExternalStyleSheet;
        ExternalGlobalStyleSheet = services.DefaultExternalGlobalStyleSheet;
        UseCSS3Gradients = services.DefaultUseCSS3Gradients;
    }
    if (version >= 290)
        archive >> KeepInlineStylesResponsive >> IncludeVisibilityDefault;
    else
        ShowAllChildObjects();
    if (version >= 400)
    {
        SerializeStringArray(archive, SiteVariables);
        archive >> ExternalJavaScript >> UseUnobtrusiveJavaScript >> HtmlFormatting >> CssFormatting >>
            JavaScriptFormatting;
    }
    else
        HtmlFormatting = oldHtmlFormatting ? 1 : 0;
    if (version >= 480)
        archive >> HTML5SemanticTags >> UseUnobtrusiveCSS >> VisibilityDisplayNone;
    if (version >= 580)
    {
        archive >> LoadJavaScriptAsynchronously;
        SerializeRoles(archive, UserRoles);
        archive >> FurtherInt3 >> SearchIndexAllText;
    }
    else
        FurtherInt3 = 0;
    if (version >= 680)
    {
        archive >> SvgIcons;
        SerializeStringArray(archive, FileTypeFolders);
        // The project's file types and the application's are exchanged.
        if (!FileTypeFolders.IsEmpty())
            CDocumentServices::Get().FileTypes = FileTypeFolders;
        else
            FileTypeFolders = services.FileTypes;
        archive >> LastPageName;
    }
    else
        FileTypeFolders = services.FileTypes;
    if (version >= 780)
        archive >> CacheBusting;
    if (version >= 880)
        archive >> GenerateRobotsTxt >> RobotsRule >> ImageSizeAttributes >> StructuredData >> EcommerceSettings;
    if (version >= 980)
        archive >> DarkColorScheme;
    if (version >= 1080)
        archive >> FontAwesomeVersion;
    else
        SyncMySqlSettings = false;
    if (version >= 1280)
        archive >> CustomHtmlComments >> MobileViewWidth;

    const bool ok = archive.IsOk();
    m_fileVersion = CurrentFileVersion;
    RebuildStyleSheet(true);
    return ok;
}

// ---------------------------------------------------------------------------
// File paths

bool CTessaraDoc::SerializeFilePath(wxSerialize& archive, wxString& path)
{
    if (archive.IsStoring())
    {
        archive << (IsConvertible(path) ? MakeRelativePath(path) : path);
        return archive.IsOk();
    }
    wxString stored;
    archive >> stored;
    if (!archive.IsOk())
        return false;
    if (IsMarker(stored) || IsHttpUrl(stored))
        path = stored;
    else if (IsConvertible(stored))
    {
        stored.Replace(wxS("\\"), wxS("/"));
        path = MakeAbsolutePath(stored);
    }
    else if (wxFileName(stored).IsAbsolute() || stored.StartsWith(wxS("~")))
        path = RefuseOutsidePath(stored);
    else
        path = stored;
    return true;
}

wxString CTessaraDoc::MakeRelativePath(const wxString& path) const
{
    if (path.empty() || IsHttpUrl(path) || m_projectPath.empty())
        return path;
    wxFileName name(path);
    // A relative path has no meaning of its own here; it is kept.
    if (!name.IsAbsolute() || !name.MakeRelativeTo(FolderOf(m_projectPath)))
        return path;
    return name.GetFullPath();
}

wxString CTessaraDoc::MakeAbsolutePath(const wxString& path) const
{
    if (path.empty())
        return path;
    wxString full;
    // Beside the project file, then beside the document's current file:
    // only places inside those folders count.
    for (const wxString& folder : {FolderOf(m_projectPath), FolderOf(GetFilename())})
        if (!folder.empty() && ResolvePathInFolder(folder, RelativeTo(path, folder), full) && wxFileExists(full))
            return full;
    // By its bare name in the asset folder.
    const wxString assetFolder = GetAssetFolder();
    if (!assetFolder.empty())
    {
        const wxString name = path.AfterLast(wxS('\\')).AfterLast(wxS('/'));
        if (!name.empty() && GetFileNameInFolder(assetFolder, name, full) && wxFileExists(full))
            return full;
    }
    return RefuseOutsidePath(path);
}

wxString CTessaraDoc::RefuseOutsidePath(const wxString& path) const
{
    const wxString folder = FolderOf(m_projectPath);
    wxString ignored;
    if (ResolvePathInFolder(folder.empty() ? wxString(wxS("/folder")) : folder, RelativeTo(path, folder), ignored))
        return path;
    // An absolute path or one that leads out of the project folder would let
    // a received project publish any file of this computer.
    wxLogWarning(_("The project refers to the file \"%s\" outside its folder; the reference was left out."), path);
    return wxString();
}

wxString CTessaraDoc::GetAssetFolder() const
{
    const wxFileName project(m_projectPath);
    if (m_projectPath.empty() || !project.HasExt())
        return wxString();
    return project.GetPathWithSep() + project.GetName();
}
