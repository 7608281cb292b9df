// "sitemap.xml" and "robots.txt", written into the root of a generated site.
#include "document/TessaraDoc.h"

#include "core/TextHelpers.h"
#include "core/XmlDocument.h"
#include "document/TessaraPageItem.h"
#include "output/SiteTextFile.h"

#include <wx/filename.h>

namespace
{
const wxChar* const ChangeFrequencies[] = {wxS("always"),  wxS("hourly"), wxS("daily"), wxS("weekly"),
                                           wxS("monthly"), wxS("yearly"), wxS("never")};
const wxChar* const Priorities[] = {wxS("1.0"), wxS("0.9"), wxS("0.8"), wxS("0.7"), wxS("0.6"), wxS("0.5"),
                                    wxS("0.4"), wxS("0.3"), wxS("0.2"), wxS("0.1"), wxS("0")};
const int ChangeFrequencyCount = 7;
const int PriorityCount = 11;

wxString WithTrailingSlash(const wxString& url)
{
    return url.EndsWith(wxS("/")) ? url : url + wxS("/");
}

wxString InFolder(const wxString& outputFolder, const wxString& name)
{
    return outputFolder.empty() ? name : WithTrailingSlash(outputFolder) + name;
}

// The folder that the item's sub-items lie in, given the folder of the item
// itself (both within the site, ending in "/" unless empty).
wxString ChildFolder(const CTessaraPageItem* item, const wxString& folder)
{
    return item->m_folder ? folder + item->m_name + wxS("/") : folder;
}

// The folder that holds the item: what GetRelativeFolder gives for it,
// without a folder item's own name. Asked once per walk, so that the walk
// itself builds the folders as it descends.
wxString ParentFolder(const CTessaraDoc& document, CTessaraPageItem* item)
{
    wxString folder = document.GetRelativeFolder(item);
    folder.Replace(wxS("\\"), wxS("/"));
    if (item->m_folder && folder.EndsWith(item->m_name + wxS("/")))
        folder.RemoveLast(item->m_name.length() + 1);
    return folder;
}

void SetAttribute(CXmlElement* element, const wxString& name, const wxString& value)
{
    const int index = element->m_attributeNames.Index(name);
    if (index == wxNOT_FOUND)
    {
        element->m_attributeNames.Add(name);
        element->m_attributeValues.Add(value);
    }
    else
        element->m_attributeValues[index] = value;
}

void AddEntries(CTessaraDoc& document, CXmlDocument& xml, CXmlElement* root, CTessaraPageItem* item,
                const wxString& base, const wxString& folder)
{
    CTessaraPage& page = item->m_page;
    if (!item->m_folder && !page.m_excludeFromSitemap)
    {
        CXmlElement* url = xml.AddElement(root, wxS("url"));
        wxString fileName = item->m_name;
        if (!item->m_externalFile)
            fileName += wxS(".") + page.m_fileExtension;
        if (fileName == wxS("index.html") || fileName == wxS("index.php"))
            fileName.clear();
        xml.AddElement(url, wxS("loc"), base + folder + fileName);
        // A page always carries its time of last change; one read from a
        // damaged record may not, and then the element is left out.
        if (page.m_dateModified.IsValid())
            xml.AddElement(url, wxS("lastmod"), page.m_dateModified.Format(wxS("%Y-%m-%d")));
        if (page.m_sitemapChangeFrequency < 0 || page.m_sitemapChangeFrequency >= ChangeFrequencyCount)
            page.m_sitemapChangeFrequency = 0;
        xml.AddElement(url, wxS("changefreq"), ChangeFrequencies[page.m_sitemapChangeFrequency]);
        if (page.m_sitemapPriority < 0 || page.m_sitemapPriority >= PriorityCount)
            page.m_sitemapPriority = 5;
        xml.AddElement(url, wxS("priority"), Priorities[page.m_sitemapPriority]);
        for (const wxString& entry : page.m_hreflang)
        {
            CXmlElement* link = xml.AddElement(url, wxS("xhtml:link"));
            link->m_shortEmptyForm = true;
            // Both values come from the user: escaped with quotes, so that
            // neither can end the attribute.
            SetAttribute(link, wxS("href"), CXmlDocument::EscapeText(entry.AfterFirst('|'), true));
            SetAttribute(link, wxS("hreflang"), CXmlDocument::EscapeText(entry.BeforeFirst('|'), true));
            SetAttribute(link, wxS("rel"), wxS("alternate"));
        }
    }
    const wxString childFolder = ChildFolder(item, folder);
    for (CTessaraPageItem* child : item->m_children)
        AddEntries(document, xml, root, child, base, childFolder);
}

void AddFolderRules(wxString& text, CTessaraPageItem* item, const wxString& folder)
{
    const wxString childFolder = ChildFolder(item, folder);
    if (item->m_folder && item->m_page.m_robots != 0)
        text << (item->m_page.m_robots == 1 ? wxS("Allow: /") : wxS("Disallow: /")) << childFolder << wxS("\n");
    for (CTessaraPageItem* child : item->m_children)
        AddFolderRules(text, child, childFolder);
}
} // namespace

bool CTessaraDoc::HasLanguageAlternates(CTessaraPageItem* item) const
{
    if (!item)
        return false;
    // Depth first with an explicit stack: a deep tree cannot overflow it.
    std::vector<CTessaraPageItem*> pending{item};
    while (!pending.empty())
    {
        CTessaraPageItem* current = pending.back();
        pending.pop_back();
        if (!current->m_page.m_hreflang.empty())
            return true;
        pending.insert(pending.end(), current->m_children.begin(), current->m_children.end());
    }
    return false;
}

void CTessaraDoc::AddSitemapEntries(CXmlDocument& xml, CXmlElement* root, CTessaraPageItem* item)
{
    if (item)
        AddEntries(*this, xml, root, item, WithTrailingSlash(SiteUrl), ParentFolder(*this, item));
}

bool CTessaraDoc::WriteSitemap(const wxString& outputFolder)
{
    if (!GenerateSitemap)
        return true;
    CXmlDocument xml;
    xml.SetEncoding(wxS("UTF-8"));
    CXmlElement* root = xml.GetRoot();
    root->m_name = wxS("urlset");
    SetAttribute(root, wxS("xmlns"), wxS("http://www.sitemaps.org/schemas/sitemap/0.9"));
    for (CTessaraPageItem* item : m_pageItems)
    {
        if (HasLanguageAlternates(item))
        {
            SetAttribute(root, wxS("xmlns:xhtml"), wxS("http://www.w3.org/1999/xhtml"));
            break;
        }
    }
    const wxString base = WithTrailingSlash(SiteUrl);
    for (CTessaraPageItem* item : m_pageItems)
        AddEntries(*this, xml, root, item, base, wxString());
    return WriteTextFile(InFolder(outputFolder, wxS("sitemap.xml")), xml.ToString());
}

void CTessaraDoc::AddRobotsFolderRules(wxString& text, CTessaraPageItem* item)
{
    if (item)
        AddFolderRules(text, item, ParentFolder(*this, item));
}

bool CTessaraDoc::WriteRobotsTxt(const wxString& outputFolder)
{
    if (!GenerateRobotsTxt)
        return true;
    wxString text = wxS("User-agent: *\n");
    text << (RobotsRule == 0 ? wxS("Allow: /\n") : wxS("Disallow: /\n"));
    for (CTessaraPageItem* item : m_pageItems)
        AddFolderRules(text, item, wxString());

    wxArrayString seen;
    for (const wxString& entry : FileTypeFolders)
    {
        const wxString folder = GetToken(entry, 1, '|');
        if (!AddUnique(seen, folder))
            continue;
        long rule = 0;
        if (!GetToken(entry, 2, '|').ToLong(&rule) || rule == 0)
            continue;
        text << (rule == 1 ? wxS("Allow: /") : wxS("Disallow: /")) << folder << wxS("/\n");
    }
    if (GenerateSitemap)
        text << wxS("Sitemap: ") << WithTrailingSlash(SiteUrl) << wxS("sitemap.xml\n");
    return WriteTextFile(InFolder(outputFolder, wxS("robots.txt")), text);
}
