#include "document/TessaraDoc.h"

#include "core/AppContext.h"
#include "core/records/Theme.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"
#include "objects/content/WebEmbeddedPage.h"

#include <wx/colourdata.h>
#include <wx/hashset.h>

#include <unordered_set>

wxIMPLEMENT_DYNAMIC_CLASS(CTessaraDoc, wxDocument);

namespace
{
const wxString kPageLinkPrefix = wxS("smartlink://page");

// The page id that a "smartlink://page%05d" reference names: the leading
// digits of the five characters after the prefix; -1 without the prefix.
int PageIdOfLink(const wxString& link)
{
    const int at = link.Find(kPageLinkPrefix);
    if (at == wxNOT_FOUND)
        return -1;
    const wxString digits = link.Mid(at + kPageLinkPrefix.length(), 5);
    long id = 0;
    size_t count = 0;
    while (count < digits.length() && digits[count] >= '0' && digits[count] <= '9')
        ++count;
    if (count == 0 || !digits.Left(count).ToLong(&id))
        return 0;
    return static_cast<int>(id);
}

CTessaraObject* ObjectOf(wxList::compatibility_iterator node)
{
    return static_cast<CTessaraObject*>(node->GetData());
}

struct BuiltInStyle
{
    const char* name;
    const char* fontFamily;
    const char* fontSize;
    const char* bold;
    const char* italic;
    wxColour textColor;
    const char* element;
};
} // namespace

CTessaraDoc::CTessaraDoc()
{
    for (int i = 0; i < RecentColorCount; ++i)
        RecentColors[i] = wxColour(i * 16, i * 16, i * 16);
    SiteUrl = wxS("https://www.example.com/");
    WebsiteAddress = SiteUrl;
    CreateDefaultStyles();
}

CTessaraDoc::~CTessaraDoc()
{
    for (CTessaraPageItem* item : m_pageItems)
        delete item;
    m_pageItems.clear();
}

bool CTessaraDoc::DeleteContents()
{
    for (CTessaraPageItem* item : m_pageItems)
        delete item;
    m_pageItems.clear();
    return wxDocument::DeleteContents();
}

void CTessaraDoc::CreateDefaultStyles()
{
    const BuiltInStyle styles[] = {
        {"Heading 1", "Arial", "24", "True", "", *wxBLACK, "h1"},
        {"Heading 2", "Arial", "20", "True", "", *wxBLACK, "h2"},
        {"Heading 3", "Arial", "18", "", "", *wxBLACK, "h3"},
        {"Heading 4", "Arial", "16", "", "True", *wxBLACK, "h4"},
        {"Heading 5", "Arial", "14", "", "", *wxBLACK, "h5"},
        {"Heading 6", "Arial", "12", "", "", *wxBLACK, "h6"},
        {"CustomStyle", "Courier New", "12", "True", "", wxColour(0, 0, 128), ""},
    };
    int number = 1;
    for (const BuiltInStyle& entry : styles)
    {
        CStyle style;
        style.Name = wxString::FromUTF8(entry.name);
        style.FontFamily = wxString::FromUTF8(entry.fontFamily);
        style.FontSize = wxString::FromUTF8(entry.fontSize);
        style.Bold = wxString::FromUTF8(entry.bold);
        style.Italic = wxString::FromUTF8(entry.italic);
        style.TextColor = entry.textColor;
        style.Element = wxString::FromUTF8(entry.element);
        style.StyleNumber = number++;
        const bool heading = !style.Element.empty();
        const wxString spacing = heading ? wxS("0") : wxString();
        style.MarginLeft = style.MarginTop = style.MarginBottom = style.MarginRight = spacing;
        style.PaddingLeft = style.PaddingTop = style.PaddingBottom = style.PaddingRight = spacing;
        style.CustomCss = heading ? wxS("display: inline;") : wxString();
        m_styles.Add(style);
    }
}

// ---------------------------------------------------------------------------
// Pages tree

namespace
{
CTessaraPageItem* FindIdIn(const std::vector<CTessaraPageItem*>& items, int pageId)
{
    for (CTessaraPageItem* item : items)
    {
        if (item->m_pageId == pageId)
            return item;
        if (CTessaraPageItem* found = FindIdIn(item->m_children, pageId))
            return found;
    }
    return nullptr;
}

CTessaraPageItem* FindParentIn(CTessaraPageItem* parent, CTessaraPageItem* item)
{
    for (CTessaraPageItem* child : parent->m_children)
    {
        if (child == item)
            return parent;
        if (CTessaraPageItem* found = FindParentIn(child, item))
            return found;
    }
    return nullptr;
}
} // namespace

CTessaraPageItem* CTessaraDoc::FindPageById(int pageId, CTessaraPageItem* start) const
{
    return FindIdIn(start ? start->m_children : m_pageItems, pageId);
}

CTessaraPageItem* CTessaraDoc::FindParentItem(CTessaraPageItem* item, CTessaraPageItem* node) const
{
    if (!item)
        return nullptr;
    if (node)
        return FindParentIn(node, item);
    for (CTessaraPageItem* top : m_pageItems)
    {
        if (top == item)
            return top;
        if (CTessaraPageItem* found = FindParentIn(top, item))
            return found;
    }
    return nullptr;
}

wxString CTessaraDoc::GetRelativeFolder(CTessaraPageItem* target, CTessaraPageItem* from) const
{
    if (!target || target == from)
        return wxString();

    wxString path = target->m_folder ? target->m_name + wxS("/") : wxString();
    CTessaraPageItem* parent = FindParentItem(target);
    if (parent && parent != target)
    {
        // A page below a page shares its parent page's folder.
        if (!parent->m_folder)
            return GetRelativeFolder(parent, from);
        for (;;)
        {
            path = parent->m_name + wxS("/") + path;
            CTessaraPageItem* next = FindParentItem(parent);
            if (!next || next == parent || !next->m_folder)
                break;
            parent = next;
        }
    }
    if (!from)
        return path;

    // The from item's folder: every folder among its ancestors.
    wxString fromPath = from->m_folder ? from->m_name + wxS("/") : wxString();
    for (CTessaraPageItem* current = from;;)
    {
        CTessaraPageItem* up = FindParentItem(current);
        if (!up || up == current)
            break;
        if (up->m_folder)
            fromPath = up->m_name + wxS("/") + fromPath;
        current = up;
    }

    const wxArrayString to = wxSplit(path, '/', '\0');
    const wxArrayString base = wxSplit(fromPath, '/', '\0');
    // wxSplit leaves an empty last field behind the closing "/".
    const size_t toCount = to.empty() ? 0 : to.size() - 1;
    const size_t baseCount = base.empty() ? 0 : base.size() - 1;
    size_t common = 0;
    while (common < toCount && common < baseCount && to[common] == base[common])
        ++common;
    wxString relative;
    for (size_t i = common; i < baseCount; ++i)
        relative += wxS("../");
    for (size_t i = common; i < toCount; ++i)
        relative += to[i] + wxS("/");
    return relative.empty() ? wxString(wxS("./")) : relative;
}

// ---------------------------------------------------------------------------
// Objects on pages

int CTessaraDoc::AddObjectToPage(CTessaraPageItem* pageItem, CTessaraObject* object, bool refresh)
{
    if (!pageItem || !object)
        return -1;
    CTessaraPage& page = pageItem->m_page;
    page.m_objects.Append(object);
    SetPageModified(pageItem);

    object->m_document = this;
    object->m_pageItem = pageItem;
    if (object->m_style.BackgroundMode[0] == 2)
        object->InheritPageBackground(page.GetBackgroundColour());
    // Searched after the object joined the list: an id it still carries
    // counts as used.
    object->m_id = GetFreeObjectId(pageItem);
    object->m_name = MakeUniqueObjectName(pageItem, object->GetTypeName());
    object->OnCopied();
    object->m_includeVisibility = IncludeVisibilityDefault;
    return object->m_id;
}

void CTessaraDoc::RemoveObjectFromPage(CTessaraPageItem* pageItem, CTessaraObject* object)
{
    if (!pageItem || !object)
        return;
    pageItem->m_page.m_objects.DeleteObject(object);
    SetPageModified(pageItem);
}

CTessaraObject* CTessaraDoc::FindObjectById(CTessaraPageItem* pageItem, int id) const
{
    if (!pageItem)
        return nullptr;
    for (wxList::compatibility_iterator node = pageItem->m_page.m_objects.GetFirst(); node; node = node->GetNext())
        if (ObjectOf(node)->m_id == id)
            return ObjectOf(node);
    return nullptr;
}

namespace
{
// The smallest non-negative number not in the set.
int SmallestUnused(const std::unordered_set<int>& used)
{
    int candidate = 0;
    while (used.count(candidate))
        ++candidate;
    return candidate;
}
} // namespace

int CTessaraDoc::GetFreeObjectId(CTessaraPageItem* pageItem) const
{
    std::unordered_set<int> used;
    if (pageItem)
        for (wxList::compatibility_iterator node = pageItem->m_page.m_objects.GetFirst(); node; node = node->GetNext())
            used.insert(ObjectOf(node)->m_id);
    return SmallestUnused(used);
}

int CTessaraDoc::GetFreeGroupId(CTessaraPageItem* pageItem) const
{
    std::unordered_set<int> used;
    if (pageItem)
        for (wxList::compatibility_iterator node = pageItem->m_page.m_objects.GetFirst(); node; node = node->GetNext())
            used.insert(ObjectOf(node)->m_groupId);
    return SmallestUnused(used);
}

wxString CTessaraDoc::MakeUniqueObjectName(CTessaraPageItem* pageItem, const wxString& typeName) const
{
    WX_DECLARE_HASH_SET(wxString, wxStringHash, wxStringEqual, NameSet);
    NameSet names;
    auto collect = [&names](const CTessaraPage& page)
    {
        for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
            names.insert(ObjectOf(node)->m_name);
    };
    // The names on the pages that embedded-page objects of the page show.
    auto collectEmbedded = [&collect, pageItem](const CTessaraPage& page)
    {
        for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
            if (auto* embedded = wxDynamicCast(ObjectOf(node), CWebEmbeddedPage))
                if (CTessaraPageItem* shown = embedded->GetEmbeddedPage())
                    if (shown != pageItem)
                        collect(shown->m_page);
    };
    if (pageItem)
    {
        const CTessaraPage& page = pageItem->m_page;
        collect(page);
        collectEmbedded(page);
        if (page.m_enableMasterPage && page.m_masterPageType == 0)
        {
            const int masterId = PageIdOfLink(page.m_masterPage);
            const CTessaraPageItem* master = masterId >= 0 ? FindPageById(masterId) : nullptr;
            if (master && master != pageItem)
                collect(master->m_page);
        }
    }

    const wxString prefix = IncludePageNameInID && pageItem ? pageItem->m_name + typeName : typeName;
    for (int counter = 1;; ++counter)
    {
        const wxString candidate = wxString::Format(wxS("%s%d"), prefix, counter);
        if (names.find(candidate) == names.end())
            return candidate;
    }
}

void CTessaraDoc::SetPageModified(CTessaraPageItem* pageItem)
{
    Modify(true);
    if (pageItem)
        pageItem->m_page.SetModified(true);
}

// ---------------------------------------------------------------------------
// Styles and colours

CStyle* CTessaraDoc::FindStyle(const wxString& name, CTessaraPageItem* pageItem, int state, bool useTheme)
{
    if (useTheme && pageItem)
    {
        CTheme* theme = CAppContext::Get().FindTheme(pageItem->m_page.m_theme);
        if (theme && state >= 0 && state < CTheme::StateCount)
        {
            m_themeStyle = CStyle();
            m_themeStyle.TextColor = theme->m_textColor[state];
            switch (theme->m_backgroundMode[state])
            {
            case 1:
                m_themeStyle.BackgroundColor = theme->m_backgroundColor[state];
                m_themeStyle.BackgroundColor.Set(m_themeStyle.BackgroundColor.Red(),
                                                 m_themeStyle.BackgroundColor.Green(),
                                                 m_themeStyle.BackgroundColor.Blue(), theme->m_backgroundAlpha[state]);
                m_themeStyle.BackgroundAlpha = theme->m_backgroundAlpha[state];
                break;
            case 2:
                m_themeStyle.BackgroundImage = theme->m_backgroundImage[state];
                m_themeStyle.BackgroundSize = theme->m_backgroundSize[state];
                break;
            case 3:
                m_themeStyle.BackgroundColor = theme->m_backgroundColor[state];
                m_themeStyle.GradientColor = theme->m_gradientColor[state];
                m_themeStyle.GradientStyle = theme->m_gradientStyle[state];
                break;
            default:
                break;
            }
            m_themeStyle.BorderWidth = wxString::Format(wxS("%d"), theme->m_borderWidth[state]);
            m_themeStyle.BorderColor = theme->m_borderColor[state];
            m_themeStyle.BorderStyle = wxMin(wxMax(theme->m_borderStyle[state], 0), 3) + 1;
            m_themeStyle.BorderRadius = theme->m_radius;
        }
        return &m_themeStyle;
    }

    CStyle* style = nullptr;
    for (size_t i = 0; i < m_styles.GetCount(); ++i)
        if (m_styles[i].Name.IsSameAs(name, false))
        {
            style = &m_styles[i];
            break;
        }
    return style;
}

void CTessaraDoc::AddRecentColor(const wxColour& colour)
{
    if (!colour.IsOk())
        return;
    int at = RecentColorCount - 1;
    for (int i = 0; i < RecentColorCount; ++i)
        if (RecentColors[i] == colour)
        {
            at = i;
            break;
        }
    for (int i = at; i > 0; --i)
        RecentColors[i] = RecentColors[i - 1];
    RecentColors[0] = colour;
}

void CTessaraDoc::GetRecentColors(wxColourData& data) const
{
    for (int i = 0; i < RecentColorCount; ++i)
        data.SetCustomColour(i, RecentColors[i]);
}
