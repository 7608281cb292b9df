// Names of the pictures that page objects publish, the members' avatar
// folder and the URL scheme of the published site.
#include "core/TextHelpers.h"
#include "document/DocumentServices.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <unordered_set>

namespace
{
CTessaraObject* ObjectOf(wxList::compatibility_iterator node)
{
    return static_cast<CTessaraObject*>(node->GetData());
}

// The kinds whose output picture names count as used.
bool ProducesImage(const CTessaraObject* object)
{
    static const char* const names[] = {"CWebLogo",  "CWebShape", "CDrawLine",   "CDrawPolygon",
                                        "CWebImage", "CWebText",  "CWebMenuBar", "CWebMergedObject"};
    static std::vector<const wxClassInfo*> kinds;
    if (kinds.empty())
        for (const char* name : names)
            kinds.push_back(FindObjectKind(wxString::FromUTF8(name)));
    for (const wxClassInfo* kind : kinds)
        if (IsObjectOfKind(object, kind))
            return true;
    return false;
}

// The lower-case base names (without extension) of the pictures that the
// items and their sub-items write.
using NameSet = std::unordered_set<wxString, wxStringHash, wxStringEqual>;

wxString BaseName(const wxString& name)
{
    const int dot = name.Find('.', true);
    return (dot == wxNOT_FOUND ? name : name.Left(dot)).Lower();
}

void CollectImageNames(const CTessaraPageItem* item, NameSet& names)
{
    static const wxClassInfo* navigationBar = FindObjectKind(wxS("CWebNavigationBar"));
    for (wxList::compatibility_iterator node = item->m_page.m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = ObjectOf(node);
        if (ProducesImage(object))
        {
            if (!object->m_outputImageName.empty())
                names.insert(BaseName(object->m_outputImageName));
        }
        else if (IsObjectOfKind(object, navigationBar))
        {
            for (const wxString& image : CDocumentServices::Get().GetNavigationBarImages(object))
                if (!image.empty())
                    names.insert(BaseName(image));
        }
    }
    for (const CTessaraPageItem* child : item->m_children)
        CollectImageNames(child, names);
}
} // namespace

bool CTessaraDoc::IsSameImageName(const wxString& first, const wxString& second)
{
    return BaseName(first) == BaseName(second);
}

bool CTessaraDoc::IsImageNameUsed(const wxString& name, CTessaraPageItem* pageItem) const
{
    NameSet names;
    if (pageItem)
        CollectImageNames(pageItem, names);
    else
        for (const CTessaraPageItem* item : m_pageItems)
            CollectImageNames(item, names);
    return names.count(BaseName(name)) != 0;
}

wxString CTessaraDoc::MakeUniqueImageName(CTessaraPageItem*, const wxString& extension)
{
    // One pass over the site for the whole search, instead of one per
    // candidate.
    NameSet names;
    for (const CTessaraPageItem* item : m_pageItems)
        CollectImageNames(item, names);
    wxString name;
    do
    {
        ++m_imageCounter;
        name = wxString::Format(wxS("img%04d.%s"), m_imageCounter, extension);
    } while (names.count(BaseName(name)));
    return name;
}

wxString CTessaraDoc::ApplyImagePrefix(CTessaraPageItem* pageItem, CTessaraObject* object, const wxString& name) const
{
    CTessaraPageItem* naming = pageItem;
    if (m_currentPageItem)
    {
        naming = m_currentPageItem;
        // An object of the page itself (not one of the master page) keeps
        // its own page while the master frame is written into it.
        if (pageItem && object && object->m_id < MasterFrameIdOffset && pageItem->m_page.m_masterPageType == 0 &&
            GetPageIdOfLink(pageItem->m_page.m_masterPage) == m_currentPageItem->m_pageId)
            naming = pageItem;
    }
    const CDocumentServices& services = CDocumentServices::Get();
    wxString result = name;
    if (services.UsePageName && naming)
        result.Replace(wxS("img"), naming->m_name + wxS("_"));
    else if (services.ImagesPrefix != wxS("img"))
        result.Replace(wxS("img"), services.ImagesPrefix);
    return result;
}

wxString CTessaraDoc::GetAvatarFolderPath(CTessaraPageItem* pageItem, bool fromRoot) const
{
    static const wxClassInfo* admin = FindObjectKind(wxS("CWebProtectAdmin"));
    const std::vector<CTessaraPageItem*> items = GetAllPageItems();
    for (CTessaraPageItem* item : items)
    {
        for (wxList::compatibility_iterator node = item->m_page.m_objects.GetFirst(); node; node = node->GetNext())
        {
            CTessaraObject* object = ObjectOf(node);
            if (!IsObjectOfKind(object, admin))
                continue;
            CTessaraPageItem* base = fromRoot ? items.front() : pageItem;
            return GetRelativeFolder(item, base) + CDocumentServices::Get().GetAvatarFolder(object);
        }
    }
    return wxS("avatars");
}

wxString CTessaraDoc::GetSiteUrlScheme() const
{
    if (!LastPublishLocation.empty() &&
        CDocumentServices::Get().GetPublishLocationUrl(LastPublishLocation).Contains(wxS("https:")))
        return wxS("https://");
    return wxS("http://");
}
