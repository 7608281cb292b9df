#include "document/TessaraPage.h"

#include "core/AppContext.h"
#include "core/CssParser.h"
#include "core/CssWriters.h"
#include "core/TextHelpers.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <wx/intl.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CTessaraPage, wxObject);

namespace
{
const wxString kPageLinkPrefix = wxS("smartlink://page");

// The page id of a "smartlink://page%05d" reference: the five characters
// after the prefix read as a number; -1 without the prefix or digits.
int PageIdOfLink(const wxString& link)
{
    const int at = link.Find(kPageLinkPrefix);
    if (at == wxNOT_FOUND)
        return -1;
    const wxString digits = link.Mid(at + kPageLinkPrefix.length(), 5);
    size_t count = 0;
    while (count < digits.length() && digits[count] >= '0' && digits[count] <= '9')
        ++count;
    long id = 0;
    if (count == 0 || !digits.Left(count).ToLong(&id))
        return -1;
    return static_cast<int>(id);
}

// Splits a "|" list; an empty text has no entries.
wxArrayString SplitBarList(const wxString& text)
{
    wxArrayString entries;
    if (!text.empty())
        entries = wxSplit(text, '|', '\0');
    return entries;
}

// The colour rules of GetBackgroundColour; `visited` holds the pages whose
// colour is being asked for, so that a master page met again ends the chain.
wxColour PageBackgroundColour(const CTessaraPage& page, std::vector<const CTessaraPage*>& visited)
{
    visited.push_back(&page);
    if (!page.m_masterPage.empty() && page.m_masterPageType == 1 && page.m_document)
    {
        const int id = PageIdOfLink(page.m_masterPage);
        const CTessaraPageItem* item = id >= 0 ? page.m_document->FindPageById(id) : nullptr;
        if (item)
        {
            const CTessaraPage& master = item->m_page;
            bool seen = false;
            for (const CTessaraPage* p : visited)
                seen = seen || p == &master;
            if (!seen && master.m_style.BackgroundMode[0] != 0)
                return PageBackgroundColour(master, visited);
        }
    }
    const bool dark = CAppContext::Get().IsDarkSchemeShown();
    if (!page.m_class.empty() && page.m_document)
    {
        const CStyle* style = page.m_document->FindStyle(page.m_class, page.m_pageItem, 1, page.m_useTheme);
        if (style && style->BackgroundColor.IsOk())
        {
            if (dark && style->DarkBackgroundColor.IsOk())
                return style->DarkBackgroundColor;
            return style->BackgroundColor;
        }
    }
    if (page.m_invertBackgroundInDark && dark)
        return InvertColor(page.m_style.BackgroundColor[0]);
    return page.m_style.BackgroundColor[0];
}
} // namespace

CTessaraPage::CTessaraPage() : m_title(_("Untitled Page")), m_dateModified(wxDateTime::Now())
{
    m_generator = wxString::Format(wxS("%s - %s"), wxS("Corvela"), wxS("https://www.corvela.app"));
    m_style.BackgroundColor[0] = wxColour(255, 255, 255);
    m_style.BackgroundImage[0].clear();
    m_style.BackgroundMode[0] = 0;
    m_style.BackgroundRepeat[0] = 0;
    m_style.BackgroundHAlign[0] = 0;
    m_style.BackgroundVAlign[0] = 0;
    m_style.BackgroundSize[0].clear();
    m_style.GradientColor[0] = m_style.BackgroundColor[0];
    m_style.GradientStyle[0] = 0;
}

CTessaraPage::~CTessaraPage()
{
    DeleteContents();
    delete m_themeCache;
    m_themeCache = nullptr;
}

void CTessaraPage::DeleteContents()
{
    for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
        delete static_cast<CTessaraObject*>(node->GetData());
    m_objects.Clear();
    m_guideLines.Clear();
    m_events.Clear();
    m_breakpoints.Clear();
    // Objects read back later may come to lie at the addresses of the deleted
    // ones: the item's index must not trust them.
    if (m_pageItem)
        m_pageItem->InvalidateObjectIndex();
}

void CTessaraPage::SaveUndoState()
{
    m_dateModified = wxDateTime::Now();
    if (!m_archiveDocument)
        m_archiveDocument = m_document;
    CUndo::Checkpoint();
}

void CTessaraPage::Checkpoint()
{
    SaveUndoState();
}

CTessaraObject* CTessaraPage::GetObject(size_t index) const
{
    if (index >= m_objects.GetCount())
        return nullptr;
    return static_cast<CTessaraObject*>(m_objects.Item(index)->GetData());
}

int CTessaraPage::GetLayoutWidth() const
{
    if (m_mobileView && m_document)
        return m_document->MobileViewWidth;
    return m_width;
}

wxColour CTessaraPage::GetBackgroundColour() const
{
    std::vector<const CTessaraPage*> visited;
    return PageBackgroundColour(*this, visited);
}

void CTessaraPage::RenameReferences(const wxString& oldName, const wxString& newName)
{
    for (size_t i = 0; i < m_events.GetCount(); ++i)
        if (m_events[i].m_Target == oldName)
            m_events[i].m_Target = newName;
    for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
        static_cast<CTessaraObject*>(node->GetData())->RenameReferences(oldName, newName);
}

// ---------------------------------------------------------------------------
// The page's own files.

int CTessaraPage::GetFileCount()
{
    int count = 0;
    if (!m_style.BackgroundImage[0].empty())
        ++count;
    if (!m_ogImage.empty())
        ++count;
    count += static_cast<int>(SplitBarList(m_favoritesIcon).GetCount());
    count += static_cast<int>(SplitBarList(m_appleTouchIcons).GetCount());
    return count;
}

wxString CTessaraPage::GetFile(int index)
{
    if (index < 0)
        return wxString();
    if (!m_style.BackgroundImage[0].empty() && index-- == 0)
        return m_style.BackgroundImage[0];
    if (!m_ogImage.empty() && index-- == 0)
        return m_ogImage;
    const wxArrayString icons = SplitBarList(m_favoritesIcon);
    if (index < static_cast<int>(icons.GetCount()))
        return icons[index];
    index -= static_cast<int>(icons.GetCount());
    const wxArrayString touch = SplitBarList(m_appleTouchIcons);
    if (index < static_cast<int>(touch.GetCount()))
        return touch[index];
    return wxString();
}

void CTessaraPage::SetFile(int index, const wxString& path)
{
    if (index < 0)
        return;
    if (!m_style.BackgroundImage[0].empty() && index-- == 0)
    {
        m_style.BackgroundImage[0] = path;
        return;
    }
    if (!m_ogImage.empty() && index-- == 0)
    {
        m_ogImage = path;
        return;
    }
    wxArrayString icons = SplitBarList(m_favoritesIcon);
    if (index < static_cast<int>(icons.GetCount()))
    {
        icons[index] = path;
        m_favoritesIcon = wxJoin(icons, '|', '\0');
        return;
    }
    index -= static_cast<int>(icons.GetCount());
    wxArrayString touch = SplitBarList(m_appleTouchIcons);
    if (index < static_cast<int>(touch.GetCount()))
    {
        touch[index] = path;
        m_appleTouchIcons = wxJoin(touch, '|', '\0');
    }
}

// ---------------------------------------------------------------------------
// Copying a page.

// Not copied: the Twitter card, the wizard data, m_auxMode, m_auxText1, the
// translation language, the first publish-pending flag, the version fields,
// the active breakpoint, the default-layout record, the links to document,
// item and theme cache, and the undo history.
CTessaraPage& CTessaraPage::CopyFrom(const CTessaraPage& other)
{
    if (&other == this)
        return *this;

    m_title = other.m_title;
    m_style.BackgroundColor[0] = other.m_style.BackgroundColor[0];
    m_textColor = other.m_textColor;
    m_linkColor = other.m_linkColor;
    m_linkColorVisited = other.m_linkColorVisited;
    m_linkColorActive = other.m_linkColorActive;
    m_linkColorHover = other.m_linkColorHover;
    m_underlineMode = other.m_underlineMode;
    m_style.BackgroundImage[0] = other.m_style.BackgroundImage[0];
    m_style.BackgroundSize[0] = other.m_style.BackgroundSize[0];
    m_width = other.m_width;
    m_height = other.m_height;
    m_autoPageSize = other.m_autoPageSize;
    m_fontFamily = other.m_fontFamily;
    m_fontSize = other.m_fontSize;
    m_lineHeight = other.m_lineHeight;
    m_htmlStartOfPage = other.m_htmlStartOfPage;
    m_htmlHead = other.m_htmlHead;
    m_htmlInsideHtml = other.m_htmlInsideHtml;
    m_htmlInsideBody = other.m_htmlInsideBody;
    m_htmlAfterBody = other.m_htmlAfterBody;
    m_htmlBeforeBodyEnd = other.m_htmlBeforeBodyEnd;
    m_htmlEndOfPage = other.m_htmlEndOfPage;
    m_ogTitle = other.m_ogTitle;
    m_appId = other.m_appId;
    m_ogImage = other.m_ogImage;
    m_ogDescription = other.m_ogDescription;
    m_ogType = other.m_ogType;
    m_ogUrl = other.m_ogUrl;
    m_ogReserved = other.m_ogReserved;
    m_auxInt3 = other.m_auxInt3;
    m_disableMediaQueries = other.m_disableMediaQueries;
    m_disableCustomCode = other.m_disableCustomCode;
    m_disableFormatting = other.m_disableFormatting;
    m_minimumWidth = other.m_minimumWidth;
    m_excludeBrowsers = other.m_excludeBrowsers;
    m_disableScrollEventsSmall = other.m_disableScrollEventsSmall;
    m_disableScrollTransitionsSmall = other.m_disableScrollTransitionsSmall;
    m_disableAnimationsSmall = other.m_disableAnimationsSmall;
    m_disableAnimationsReducedMotion = other.m_disableAnimationsReducedMotion;
    m_safariBackgroundFix = other.m_safariBackgroundFix;
    m_style.BackgroundMode[0] = other.m_style.BackgroundMode[0];
    m_style.BackgroundRepeat[0] = other.m_style.BackgroundRepeat[0];
    m_style.BackgroundHAlign[0] = other.m_style.BackgroundHAlign[0];
    m_style.BackgroundVAlign[0] = other.m_style.BackgroundVAlign[0];
    m_auxFlag1 = other.m_auxFlag1;
    m_favoritesIcon = other.m_favoritesIcon;
    m_includeBom = other.m_includeBom;
    m_redirectUrl = other.m_redirectUrl;
    m_redirectDelay = other.m_redirectDelay;
    m_enableRedirect = other.m_enableRedirect;
    m_overflowX = other.m_overflowX;
    m_overflowY = other.m_overflowY;
    m_auxInt5 = other.m_auxInt5;
    m_style.GradientColor[0] = other.m_style.GradientColor[0];
    m_style.GradientStyle[0] = other.m_style.GradientStyle[0];
    m_appleTouchIcons = other.m_appleTouchIcons;
    m_lightboxScript = other.m_lightboxScript;
    m_fileExtension = other.m_fileExtension;
    m_excludeFromPublish = other.m_excludeFromPublish;
    m_auxFlag2 = other.m_auxFlag2;
    m_excludeFromSearchIndex = other.m_excludeFromSearchIndex;
    m_excludeFromSitemap = other.m_excludeFromSitemap;
    m_robots = other.m_robots;
    m_revisitAfter = other.m_revisitAfter;
    m_expiresAfter = other.m_expiresAfter;
    m_auxInt4 = other.m_auxInt4;
    m_auxInt2 = other.m_auxInt2;
    m_characterSet = other.m_characterSet;
    m_pageLanguage = other.m_pageLanguage;
    m_direction = other.m_direction;
    m_centerInBrowser = other.m_centerInBrowser;
    m_fullSizeCompanion = other.m_fullSizeCompanion;
    m_use100Percent = other.m_use100Percent;
    m_description = other.m_description;
    m_keywords = other.m_keywords;
    m_author = other.m_author;
    m_generator = other.m_generator;
    m_categories = other.m_categories;
    m_userDefinedMeta = other.m_userDefinedMeta;
    m_canonicalUrl = other.m_canonicalUrl;
    m_sitemapPriority = other.m_sitemapPriority;
    m_sitemapChangeFrequency = other.m_sitemapChangeFrequency;
    m_dateModified = other.m_dateModified;
    m_styleSheetVersion = other.m_styleSheetVersion;
    m_documentType = other.m_documentType;
    m_enableMasterPage = other.m_enableMasterPage;
    m_masterPage = other.m_masterPage;
    m_masterPageType = other.m_masterPageType;
    m_jQueryVersion = other.m_jQueryVersion;
    if (m_theme != other.m_theme)
    {
        delete m_themeCache;
        m_themeCache = nullptr;
    }
    m_theme = other.m_theme;
    m_useTheme = other.m_useTheme;
    m_viewportMeta = other.m_viewportMeta;
    m_auxInt1 = other.m_auxInt1;
    m_activateWhenLarger = other.m_activateWhenLarger;
    m_auxInt6 = other.m_auxInt6;
    m_preloaderImage = other.m_preloaderImage;
    m_preloaderOverlay = other.m_preloaderOverlay;
    m_preloaderAlpha = other.m_preloaderAlpha;
    m_hreflang = other.m_hreflang;
    m_thumbColor = other.m_thumbColor;
    m_thumbBorderColor = other.m_thumbBorderColor;
    m_thumbColorHover = other.m_thumbColorHover;
    m_thumbBorderColorHover = other.m_thumbBorderColorHover;
    m_trackColor = other.m_trackColor;
    m_scrollbarWidth = other.m_scrollbarWidth;
    m_scrollbarBorderRadius = other.m_scrollbarBorderRadius;
    m_scrollbarBorderWidth = other.m_scrollbarBorderWidth;
    m_invertBackgroundInDark = other.m_invertBackgroundInDark;
    m_class = other.m_class;

    // The clones keep their sources' ids, so the copied breakpoint states
    // apply to them.
    const wxClassInfo* builtWith = FindObjectKind(wxS("CWebBuiltWith"));
    const bool throughDocument = m_document && m_pageItem && &m_pageItem->m_page == this;
    for (wxList::compatibility_iterator node = other.m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* source = static_cast<CTessaraObject*>(node->GetData());
        if (IsObjectOfKind(source, builtWith))
            continue;
        CTessaraObject* clone = source->Clone(throughDocument ? m_document : nullptr, m_pageItem);
        if (!clone)
            continue;
        if (!throughDocument)
        {
            clone->m_document = m_document;
            clone->m_pageItem = m_pageItem;
            m_objects.Append(clone);
        }
        clone->m_includeVisibility = source->m_includeVisibility;
    }

    m_guideLines.Clear();
    CopyGuideLines(m_guideLines, other.m_guideLines);
    m_events.Clear();
    for (size_t i = 0; i < other.m_events.GetCount(); ++i)
        m_events.Add(other.m_events[i]);
    m_breakpoints.Clear();
    for (size_t i = 0; i < other.m_breakpoints.GetCount(); ++i)
        m_breakpoints.Add(other.m_breakpoints[i]);
    // The index shown must stay valid for the copied list.
    if (m_activeBreakpoint >= static_cast<int>(m_breakpoints.GetCount()))
        m_activeBreakpoint = -1;

    m_pagePublishFlag = true;
    m_publishPending2 = true;
    m_publishPending3 = true;
    return *this;
}

bool IsLightboxScriptFolder(const wxString& name)
{
    static const char* const names[] = {"colorbox", "lightcase", "lightgallery", "prettyphoto",
                                        "swipebox", "tosrus",    "venobox"};
    for (const char* known : names)
        if (name == wxString::FromAscii(known))
            return true;
    return false;
}
