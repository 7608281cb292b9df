// The base share of a page object in the published page (empty defaults
// that object kinds override), the publish sub-folders of its files, smart
// links turned into page addresses or scripts, and linked local files
// ("file://" links) copied into the published site.
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "document/LinkDisplayText.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/text/WebText.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <vector>

namespace
{

const wxString SmartLinkPrefix = wxS("smartlink://");
const wxString PageToken = wxS("smartlink://page");
const wxString FileToken = wxS("file://");
// "smartlink://page" and five digits.
const size_t PageTokenLength = 21;

// Stand-in for the output folder when a sub-folder is only checked.
const wxString CheckFolder = wxS("/output");

// The items of the list that holds the page item: its parent's sub-items, or
// the document's top-level items.
const std::vector<CTessaraPageItem*>* GetSiblings(CTessaraDoc* document, CTessaraPageItem* item)
{
    CTessaraPageItem* parent = document->FindParentItem(item);
    if (!parent)
        return nullptr;
    return parent == item ? &document->m_pageItems : &parent->m_children;
}

CTessaraPageItem* GetSibling(CTessaraDoc* document, CTessaraPageItem* item, int step)
{
    const std::vector<CTessaraPageItem*>* siblings = GetSiblings(document, item);
    if (!siblings)
        return nullptr;
    for (size_t i = 0; i < siblings->size(); ++i)
    {
        if ((*siblings)[i] != item)
            continue;
        const long long next = static_cast<long long>(i) + step;
        if (next < 0 || next >= static_cast<long long>(siblings->size()))
            return nullptr;
        return (*siblings)[static_cast<size_t>(next)];
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Output defaults

bool CTessaraObject::WriteFiles(const wxString& outputFolder, bool onlyChanged)
{
    return true;
}

wxString CTessaraObject::GetHTML(bool bare, bool inFlow)
{
    return wxString();
}

wxString CTessaraObject::GetHeadExtraHTML()
{
    return wxString();
}

wxString CTessaraObject::GetHeadHTML()
{
    return wxString();
}

wxString CTessaraObject::GetValidationScript()
{
    return wxString();
}

wxString CTessaraObject::GetValidationPHP()
{
    return wxString();
}

wxString CTessaraObject::GetPHPHeader()
{
    return wxString();
}

wxString CTessaraObject::GetExtraHTML()
{
    return wxString();
}

wxString CTessaraObject::GetCSS()
{
    return wxString();
}

bool CTessaraObject::UsesValidation()
{
    return false;
}

wxString CTessaraObject::GetScript()
{
    return wxString();
}

wxString CTessaraObject::GetPageScript()
{
    return wxString();
}

void CTessaraObject::AppendPageScript(wxString& list) {}

// ---------------------------------------------------------------------------
// Publish folders

wxString CTessaraObject::GetPublishSubFolder(const wxString& path)
{
    const wxString folder = CAppContext::Get().GetPublishFolder(path, this);
    if (folder.empty())
        return folder;
    // The folder comes from the project (an asset folder) or the settings:
    // files go into the page folder unless it stays inside the output.
    wxString checked;
    return ResolvePathInFolder(CheckFolder, folder, checked) ? folder : wxString();
}

wxString CTessaraObject::PrepareOutputFolder(const wxString& outputFolder, const wxString& fileName)
{
    const wxString subFolder = GetPublishSubFolder(fileName);
    wxString folder = outputFolder;
    if (!subFolder.empty() && !ResolvePathInFolder(outputFolder, subFolder, folder))
        return wxString();
    if (!wxDirExists(folder))
        MakeDirectory(folder);
    return subFolder;
}

// ---------------------------------------------------------------------------
// Smart links

wxString CTessaraObject::ResolveSmartLinks(const wxString& link)
{
    if (!link.Contains(SmartLinkPrefix))
        return link;

    wxString result = link;
    struct Script
    {
        const wxChar* keyword;
        const wxChar* replacement;
    };
    enum Relative
    {
        Parent,
        Child,
        Next,
        Previous
    };
    static const wxChar* const relativeKeywords[] = {wxS("smartlink://parent"), wxS("smartlink://child"),
                                                     wxS("smartlink://next"), wxS("smartlink://previous")};
    static const Script scripts[] = {
        {wxS("smartlink://back"), wxS("javascript:history.back()")},
        {wxS("smartlink://close"), wxS("javascript:window.open('','_parent','');window.close()")},
        {wxS("smartlink://print"), wxS("javascript:window.print()")},
        {wxS("smartlink://reload"), wxS("javascript:window.location.reload()")}};

    CTessaraPageItem* target = nullptr;
    wxString keyword;
    for (int relative = Parent; relative <= Previous && keyword.empty(); ++relative)
    {
        if (!link.Contains(relativeKeywords[relative]))
            continue;
        keyword = relativeKeywords[relative];
        if (!m_document || !m_pageItem)
            break;
        switch (relative)
        {
        case Parent:
            target = m_document->FindParentItem(m_pageItem);
            break;
        case Child:
            target = m_pageItem->m_children.empty() ? nullptr : m_pageItem->m_children.front();
            break;
        case Next:
            target = GetSibling(m_document, m_pageItem, 1);
            break;
        default:
            target = GetSibling(m_document, m_pageItem, -1);
            break;
        }
    }
    if (keyword.empty())
    {
        for (const Script& script : scripts)
        {
            if (link.Contains(script.keyword))
            {
                result.Replace(script.keyword, script.replacement);
                return result;
            }
        }
        const int position = link.Find(PageToken);
        if (position == wxNOT_FOUND)
            return link;
        keyword = link.Mid(position, PageTokenLength);
        if (m_document)
            target = m_document->FindPageById(wxAtoi(keyword.Mid(PageToken.length())));

        // An anchor on the own page that names a text whose id sits on its
        // wrapper element addresses that wrapper.
        const int hash = link.Find('#');
        if (target && target == m_pageItem && hash != wxNOT_FOUND)
        {
            const wxString name = link.Mid(hash + 1);
            if (IsObjectOfClass(name, wxCLASSINFO(CWebText)) && IsAnchorTarget(name))
                result.Replace(wxS("#") + name, wxS("#ts_") + name);
        }
    }

    wxString replacement = wxS("#");
    if (target)
    {
        wxString folder = wxS("./") + (m_document ? m_document->GetRelativeFolder(target, m_pageItem) : wxString());
        folder.Replace(wxS("././"), wxS("./"));
        replacement = folder + target->m_name;
        if (!target->m_linkWithoutExtension)
            replacement << wxS(".") << target->m_page.m_fileExtension;
    }
    result.Replace(keyword, replacement);
    return result;
}

wxString ResolveLinkText(const wxString& link, CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    const wxString url = GetLinkUrl(link);
    if (!url.Contains(PageToken))
        return GetLinkDisplayText(url, document);
    CTessaraObject carrier;
    carrier.m_document = document;
    carrier.m_pageItem = pageItem;
    return carrier.ResolveSmartLinks(url);
}

// ---------------------------------------------------------------------------
// Links inside HTML

void CTessaraObject::ResolveLinksInHtml(wxString& html, bool smartLinks)
{
    const wxString& token = smartLinks ? SmartLinkPrefix : FileToken;
    size_t position = html.find(token);
    if (position == wxString::npos)
        return;

    wxString result;
    result.reserve(html.length());
    size_t done = 0;
    while (position != wxString::npos)
    {
        const size_t quote = html.find('"', position);
        if (quote == wxString::npos)
            return;
        const wxString link = html.substr(position, quote - position);
        result.append(html, done, position - done);
        if (smartLinks)
        {
            result << ResolveSmartLinks(link);
        }
        else
        {
            const wxString path = link.Mid(token.length());
            const int separator = path.Find('/', true);
            if (separator == wxNOT_FOUND)
            {
                result << link;
            }
            else
            {
                const wxString subFolder = GetPublishSubFolder(link.BeforeFirst('\''));
                result << wxS("./") << (subFolder.empty() ? subFolder : AddTrailingSlash(subFolder))
                       << path.Mid(separator + 1);
            }
        }
        result << wxS("\"");
        done = quote + 1;
        position = html.find(token, done);
    }
    result.append(html, done, wxString::npos);
    html = result;
}

// ---------------------------------------------------------------------------
// Linked files

void CTessaraObject::PublishLinkedFile(const wxString& outputFolder, const wxString& link)
{
    const wxString path = GetLinkFilePath(link);
    if (path.empty() || !wxFileExists(path))
        return;
    wxString folder = outputFolder;
    const wxString subFolder = GetPublishSubFolder(path);
    if (!subFolder.empty() && !ResolvePathInFolder(outputFolder, subFolder, folder))
        return;
    // The copy takes the file's own name, which must name a file inside the
    // folder (not "." or "..").
    wxString target;
    if (!GetFileNameInFolder(folder, path, target))
        return;
    MakeDirectory(folder);
    wxCopyFile(path, target, true);
}

void CTessaraObject::PublishLinkedFiles(const wxString& outputFolder, const wxString& text)
{
    size_t position = text.find(FileToken);
    while (position != wxString::npos)
    {
        const size_t quote = text.find('"', position);
        // A link without a closing quote ends the scan.
        if (quote == wxString::npos)
            return;
        wxString link = text.substr(position, quote - position);
        const int apostrophe = link.Find('\'');
        if (apostrophe != wxNOT_FOUND)
            link.Truncate(apostrophe);
        PublishLinkedFile(outputFolder, link);
        position = text.find(FileToken, quote + 1);
    }
}
