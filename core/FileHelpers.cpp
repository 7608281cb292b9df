#include "core/FileHelpers.h"

#include "core/EncodingHelpers.h"
#include "core/TextHelpers.h"
#include "core/XmlElement.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace
{

const wxString kFileScheme = wxS("file://");
const wxString kPopupCall = wxS("javascript:popupwnd(");
const wxString kLightboxCall = wxS("javascript:displaylightbox(");

// Splits a path at "/" and "\" and resolves "." and ".." lexically. False
// when a ".." would leave the start of the path.
bool NormalizeComponents(const wxString& path, std::vector<wxString>& parts)
{
    wxString part;
    auto flush = [&]()
    {
        if (part.empty() || part == wxS("."))
        {
            part.clear();
            return true;
        }
        if (part == wxS(".."))
        {
            if (parts.empty())
                return false;
            parts.pop_back();
        }
        else
        {
            parts.push_back(part);
        }
        part.clear();
        return true;
    };
    for (const wxUniChar c : path)
    {
        if (c == '/' || c == '\\')
        {
            if (!flush())
                return false;
        }
        else
        {
            part += c;
        }
    }
    return flush();
}

wxString JoinComponents(const std::vector<wxString>& parts)
{
    wxString path;
    for (const wxString& part : parts)
        path << wxS('/') << part;
    return path;
}

bool IsAbsolute(const wxString& path)
{
    return !path.empty() && (path[0] == '/' || path[0] == '\\');
}

// Lists the entries of a folder first, so that changes made while walking
// them do not disturb the listing.
wxArrayString ListEntries(const wxString& folder, int flags)
{
    wxArrayString names;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool found = dir.GetFirst(&name, wxEmptyString, flags); found; found = dir.GetNext(&name))
        names.Add(name);
    return names;
}

wxString WithSlash(const wxString& path)
{
    if (!path.empty() && (path.Last() == '/' || path.Last() == '\\'))
        return path;
    return path + wxS('/');
}

} // namespace

// ---------------------------------------------------------------------------
// Paths and addresses

wxString GetFileName(const wxString& path)
{
    return path.AfterLast('/');
}

wxString GetFileExtension(const wxString& path)
{
    return wxFileName(path, wxPATH_UNIX).GetExt().Lower();
}

wxString ChangeFileExtension(const wxString& fileName, const wxString& extension)
{
    const size_t point = fileName.rfind('.');
    if (point == wxString::npos)
        return fileName;
    return fileName.Left(point + 1) + extension;
}

wxString AddTrailingSlash(const wxString& path)
{
    if (!path.empty() && path.Last() == '/')
        return path;
    return path + wxS('/');
}

bool IsHttpUrl(const wxString& text)
{
    const wxString lower = text.Lower();
    return lower.Contains(wxS("http://")) || lower.Contains(wxS("https://"));
}

bool IsFileUrl(const wxString& text)
{
    return text.Contains(kFileScheme);
}

wxString GetVideoId(const wxString& address)
{
    wxString id = address;
    id.Replace(wxS("watch?v="), wxEmptyString);
    if (id.Contains(wxS("/")))
        id = id.AfterLast('/');
    if (id.Contains(wxS("?")))
        id = id.BeforeFirst('?');
    return id;
}

// ---------------------------------------------------------------------------
// Checked paths

bool ResolvePathInFolder(const wxString& folder, const wxString& relativePath, wxString& fullPath)
{
    if (folder.empty() || relativePath.empty() || IsAbsolute(relativePath) || relativePath[0] == '~' ||
        relativePath.find(wxUniChar(0)) != wxString::npos)
        return false;
    std::vector<wxString> parts;
    if (!NormalizeComponents(relativePath, parts) || parts.empty())
        return false;
    wxString base = folder;
    while (base.length() > 1 && base.Last() == '/')
        base.RemoveLast();
    if (base == wxS("/"))
        base.clear();
    fullPath = base + JoinComponents(parts);
    return true;
}

bool GetFileNameInFolder(const wxString& folder, const wxString& pathOrAddress, wxString& fullPath)
{
    return ResolvePathInFolder(folder, GetFileName(pathOrAddress), fullPath);
}

bool GetLinkFilePathInFolder(const wxString& link, const wxString& folder, wxString& fullPath)
{
    const wxString path = GetLinkFilePath(link);
    if (path.empty())
        return false;
    if (!IsAbsolute(path))
        return ResolvePathInFolder(folder, path, fullPath);
    if (folder.empty() || path.find(wxUniChar(0)) != wxString::npos)
        return false;
    std::vector<wxString> pathParts;
    std::vector<wxString> folderParts;
    if (!NormalizeComponents(path, pathParts) || !NormalizeComponents(folder, folderParts))
        return false;
    if (pathParts.size() <= folderParts.size() ||
        !std::equal(folderParts.begin(), folderParts.end(), pathParts.begin()))
        return false;
    fullPath = JoinComponents(pathParts);
    return true;
}

// ---------------------------------------------------------------------------
// Folders and files

bool MakeDirectory(const wxString& path)
{
    if (path.empty())
        return false;
    if (!wxDirExists(path))
    {
        wxLogNull noLog;
        wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    return wxDirExists(path);
}

bool DeleteDirectory(const wxString& path)
{
    // A short path is most likely a system folder ("/", "/Users", "/home").
    if (path.length() <= 6 || !wxDirExists(path))
        return false;
    const wxString folder = WithSlash(path);
    wxLogNull noLog;
    // Symbolic links are listed as files and removed themselves; their
    // targets outside the folder are never touched.
    for (const wxString& name : ListEntries(folder, wxDIR_FILES | wxDIR_NO_FOLLOW))
    {
        if (!wxRemoveFile(folder + name))
            return false;
    }
    for (const wxString& name : ListEntries(folder, wxDIR_DIRS | wxDIR_NO_FOLLOW))
    {
        if (!DeleteDirectory(folder + name))
            return false;
    }
    return wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE);
}

bool CopyDirectory(const wxString& source, const wxString& target)
{
    const wxString from = WithSlash(source);
    const wxString to = WithSlash(target);
    if (!wxDirExists(from))
    {
        wxLogError("%s does not exist!\r\nCan not copy directory", from);
        return false;
    }
    if (!wxDirExists(to) && !MakeDirectory(to))
    {
        wxLogError("%s could not be created!", to);
        return false;
    }
    wxDir dir(from);
    if (!dir.IsOpened())
        return true;
    std::vector<std::pair<wxString, bool>> entries;
    {
        wxString name;
        for (bool found = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); found;
             found = dir.GetNext(&name))
            entries.emplace_back(name, wxDirExists(from + name));
    }
    for (const auto& [name, isFolder] : entries)
    {
        if (isFolder)
        {
            CopyDirectory(from + name, to + name);
            continue;
        }
        const wxString sourceFile = from + name;
        const wxString targetFile = to + name;
        if (wxFileExists(targetFile))
            continue;
        bool copied;
        {
            wxLogNull noLog;
            copied = wxCopyFile(sourceFile, targetFile, false);
        }
        if (!copied)
        {
            wxLogError("Could not copy %s to %s !", sourceFile, targetFile);
            return false;
        }
    }
    return true;
}

void WriteEmbeddedFile(const wxString& fileName, const wxString& folder, const void* data, size_t size)
{
    const wxString path = folder.empty() ? fileName : WithSlash(folder) + fileName;
    wxLogNull noLog;
    wxFile file;
    if (!file.Create(path, true, wxS_DEFAULT))
        return;
    if (size > 0 && data != nullptr)
        file.Write(data, size);
}

void ParseFtpListLine(const wxString& line, wxString& name, bool& isFolder, unsigned int& permissions, long long& size,
                      wxDateTime& modified)
{
    // Collapse runs of spaces into one.
    wxString text;
    text.reserve(line.length());
    for (const wxUniChar c : line)
    {
        if (c == ' ' && !text.empty() && text.Last() == ' ')
            continue;
        text += c;
    }
    name = text;

    const wxString mode = text.BeforeFirst(' ');
    isFolder = mode.StartsWith(wxS("d"));
    static const struct
    {
        size_t position;
        wxChar letter;
        unsigned int bit;
    } modeBits[] = {
        {1, 'r', 0x400}, {2, 'w', 0x200}, {3, 'x', 0x100}, {4, 'r', 0x40}, {5, 'w', 0x20},
        {6, 'x', 0x10},  {7, 'r', 0x4},   {8, 'w', 0x2},   {9, 'x', 0x1},
    };
    permissions = 0;
    for (const auto& bit : modeBits)
    {
        if (bit.position < mode.length() && mode[bit.position] == bit.letter)
            permissions |= bit.bit;
    }

    size = 0;
    long long number = 0;
    if (GetToken(text, 4, ' ').ToLongLong(&number, 10))
        size = number;

    const wxString month = GetToken(text, 5, ' ');
    const wxString day = GetToken(text, 6, ' ');
    const wxString yearOrTime = GetToken(text, 7, ' ');
    const bool hasTime = yearOrTime.Contains(wxS(":"));
    const wxString dateText = month + wxS(' ') + day + wxS(' ') +
                              (hasTime ? wxString::Format("%d", wxDateTime::GetCurrentYear()) : yearOrTime);
    wxDateTime date;
    if (date.ParseDate(dateText) && date.IsValid())
    {
        modified = date;
        if (hasTime)
        {
            wxDateTime time;
            if (time.ParseTime(yearOrTime) && time.IsValid())
                modified.SetHour(time.GetHour()).SetMinute(time.GetMinute()).SetSecond(time.GetSecond());
        }
    }
    else
    {
        modified = wxDateTime::Now();
    }

    size_t spaces = 0;
    for (size_t i = 0; i < text.length(); ++i)
    {
        if (text[i] == ' ' && ++spaces == 8)
        {
            name = text.Mid(i + 1);
            break;
        }
    }

    if (mode.StartsWith(wxS("l")))
    {
        const int arrow = name.Find(wxS(" -> "));
        if (arrow != wxNOT_FOUND)
        {
            name = name.Left(arrow);
            isFolder = true;
        }
    }
}

// ---------------------------------------------------------------------------
// Link values

wxString GetLinkUrl(const wxString& link)
{
    wxString result = link;
    wxArrayString items;
    const int popup = result.Find(kPopupCall);
    if (popup != wxNOT_FOUND)
    {
        if (SplitString(result.Mid(popup + kPopupCall.length()), wxS(","), items) == 11)
            result = items[0];
    }
    const int lightbox = result.Find(kLightboxCall);
    if (lightbox != wxNOT_FOUND)
    {
        if (SplitString(result.Mid(lightbox + kLightboxCall.length()), wxS(","), items) >= 1)
            result = RemoveChar(items[0], '\'');
    }
    return result;
}

wxString GetLinkFilePath(const wxString& link)
{
    const wxString url = GetLinkUrl(link);
    const int start = url.Find(kFileScheme);
    if (start == wxNOT_FOUND)
        return wxString();
    return url.Mid(start + kFileScheme.length());
}

void SetLinkFilePath(wxString& link, const wxString& path)
{
    size_t keep = wxString::npos;
    const int popup = link.Find(kPopupCall);
    if (popup != wxNOT_FOUND)
    {
        keep = popup + kPopupCall.length() + 1;
    }
    else
    {
        const int lightbox = link.Find(kLightboxCall);
        if (lightbox != wxNOT_FOUND)
            keep = lightbox + kLightboxCall.length() + 1;
    }
    if (keep == wxString::npos)
    {
        link = kFileScheme + path;
        return;
    }
    // Keep the call and its opening quote, replace the address up to the
    // closing quote.
    const size_t quote = link.find('\'', keep);
    wxString result = link.Left(keep) + kFileScheme + path;
    if (quote != wxString::npos)
        result += link.Mid(quote);
    link = result;
}

void CollectLinkClasses(const wxString& html, wxArrayString& classes)
{
    const wxString tag = wxS("<a href=");
    size_t found = html.find(tag);
    while (found != wxString::npos)
    {
        const size_t start = found + 3;
        const size_t close = html.find('>', start);
        const wxString attributes = close == wxString::npos ? html.Mid(start) : html.Mid(start, close - start);
        CXmlElement element;
        element.ParseAttributes(attributes);
        const int index = element.m_attributeNames.Index(wxS("class"), true);
        if (index != wxNOT_FOUND && !element.m_attributeValues[index].empty())
            AddUnique(classes, element.m_attributeValues[index]);
        if (close == wxString::npos)
            break;
        found = html.find(tag, close);
    }
}

void AddFileReference(wxString* text, CFileReferenceList& list, bool fileLinksOnly)
{
    if (text == nullptr)
        return;
    if (fileLinksOnly ? text->Contains(kFileScheme) : !text->empty())
        list.push_back(text);
}

// ---------------------------------------------------------------------------
// HTML attributes

void AppendHtmlTitleAttributes(wxString& html, const wxString& titleValue)
{
    const wxString title = GetToken(titleValue, 0, '^');
    const wxString label = GetToken(titleValue, 1, '^');
    if (!title.empty())
        html << wxS(" title=\"") << XmlEncode(title, true) << wxS("\"");
    if (!label.empty())
        html << wxS(" aria-label=\"") << XmlEncode(label, true) << wxS("\"");
}

void AppendHtmlRelAttribute(wxString& html, int relFlags)
{
    if (relFlags == 0)
        return;
    static const struct
    {
        int flag;
        const wxChar* word;
    } words[] = {{1, wxS("nofollow ")},
                 {2, wxS("noopener ")},
                 {4, wxS("noreferrer ")},
                 {8, wxS("sponsored ")},
                 {16, wxS("ugc ")}};
    wxString rel;
    for (const auto& word : words)
    {
        if (relFlags & word.flag)
            rel << word.word;
    }
    if (!rel.empty())
        rel.RemoveLast();
    html << wxS(" rel=\"") << rel << wxS("\"");
}

void AppendHtmlSizeAttributes(wxString& html, int width, int height)
{
    html << wxS(" width=\"") << IntToString(width) << wxS("\" height=\"") << IntToString(height) << wxS("\"");
}
