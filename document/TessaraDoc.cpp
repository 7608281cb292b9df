#include "document/TessaraDoc.h"

#include "core/AppContext.h"
#include "core/EncodingHelpers.h"
#include "core/records/ResponsiveStyle.h"
#include "core/records/Theme.h"
#include "document/DocumentServices.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "objects/TessaraObject.h"

#include <wx/bitmap.h>
#include <wx/colourdata.h>
#include <wx/ctrlsub.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/richtext/richtextstyles.h>

wxIMPLEMENT_DYNAMIC_CLASS(CTessaraDoc, wxDocument);

namespace
{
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

bool IsFlagSet(const wxString& flag)
{
    return flag.IsSameAs(wxS("true"), false);
}

// Calls the action for every page of the items and their sub-items, depth
// first, an item before its sub-items.
template <typename Action> void ForEachPage(const std::vector<CTessaraPageItem*>& items, Action& action)
{
    for (CTessaraPageItem* item : items)
    {
        action(*item);
        ForEachPage(item->m_children, action);
    }
}

template <typename Action> void ForEachObject(CTessaraPage& page, Action action)
{
    for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
        action(ObjectOf(node));
}
} // namespace

CTessaraDoc::CTessaraDoc()
{
    for (int i = 0; i < RecentColorCount; ++i)
        RecentColors[i] = wxColour(i * 16, i * 16, i * 16);
    SiteUrl = wxS("https://www.example.com/");
    WebsiteAddress = SiteUrl;
    UserRoles.Add(wxS("Administrator"));
    UserRoles.Add(wxS("Member"));
    UserRoles.Add(wxS("Guest"));
    m_styleSheet = new wxRichTextStyleSheet();
    CreateDefaultStyles();
    RebuildStyleSheet(true);
    FileTypeFolders = CDocumentServices::Get().FileTypes;
}

CTessaraDoc::~CTessaraDoc()
{
    for (CTessaraPageItem* item : m_pageItems)
        delete item;
    m_pageItems.clear();
    m_styles.Clear();
    m_hyperlinkStyles.Clear();
    delete m_styleSheet;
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

std::vector<CTessaraPageItem*> CTessaraDoc::GetAllPageItems() const
{
    std::vector<CTessaraPageItem*> items;
    auto collect = [&items](CTessaraPageItem& item) { items.push_back(&item); };
    ForEachPage(m_pageItems, collect);
    return items;
}

// ---------------------------------------------------------------------------
// Styles and colours

namespace
{
// The style's label in the selector and the menu: the name, with the HTML
// tag in angle brackets when it has one.
wxString StyleDisplayName(const CStyle& style)
{
    if (style.Element.empty())
        return style.Name;
    wxString name = style.Name;
    const int cut = name.Find(wxS(" <"));
    if (cut != wxNOT_FOUND)
        name.Truncate(cut);
    return name + wxS(" <") + style.Element + wxS(">");
}

// The styles that the selector, the menu and the style sheet list: the
// first 99, without state styles such as "a:hover".
template <typename Action> void ForEachListedStyle(const CStyleArray& styles, Action action)
{
    const size_t count = wxMin(styles.GetCount(), size_t(CTessaraDoc::MaxMenuStyles));
    for (size_t i = 0; i < count; ++i)
        if (!styles[i].Name.Contains(wxS(":")))
            action(styles[i]);
}

// The responsive variant of the style for the page's active breakpoint;
// null when the page shows its default layout or the style has none.
CStyle* FindVariant(CStyle& style, CTessaraPageItem* pageItem)
{
    if (!pageItem || style.ResponsiveStyles.IsEmpty())
        return nullptr;
    int orientation = 0;
    const int width = pageItem->m_page.GetActiveBreakpointWidth(orientation);
    if (width < 0)
        return nullptr;
    for (size_t i = 0; i < style.ResponsiveStyles.GetCount(); ++i)
    {
        CResponsiveStyle& variant = style.ResponsiveStyles[i];
        if (variant.BreakpointWidth == width && variant.Orientation == orientation)
            return &variant;
    }
    return nullptr;
}

void AddListStyles(wxRichTextStyleSheet& sheet)
{
    auto* bullets = new wxRichTextListStyleDefinition(wxS("Bullet List"));
    auto* numbers = new wxRichTextListStyleDefinition(wxS("Numbered List"));
    for (int level = 0; level < 10; ++level)
    {
        const wxString bulletName = level == 1 || level == 3 ? wxS("standard/square") : wxS("standard/circle");
        bullets->SetAttributes(level, 60 * (level + 1), 60, wxTEXT_ATTR_BULLET_STYLE_STANDARD, bulletName);
        int numberStyle = wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
        if (level == 1)
            numberStyle = wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
        else if (level == 2)
            numberStyle = wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
        else if (level == 3)
            numberStyle = wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
        numbers->SetAttributes(level, 60 * (level + 1), 60, numberStyle | wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT,
                               wxString());
    }
    sheet.AddListStyle(bullets);
    sheet.AddListStyle(numbers);
}
} // namespace

void CTessaraDoc::RebuildStyleSheet(bool updateSelectors)
{
    CDocumentServices& services = CDocumentServices::Get();
    wxControlWithItems* selector = services.GetStyleSelector();
    if (!selector)
        return;
    wxMenu* menu = services.GetStyleMenu();
    // The selector and the menu show the open site, never a detached
    // document's styles.
    if (m_detached)
        updateSelectors = false;

    m_styleSheet->DeleteStyles();
    if (updateSelectors)
    {
        selector->Clear();
        selector->Append(_("(None)"));
        if (menu)
        {
            while (menu->GetMenuItemCount())
                menu->Destroy(menu->FindItemByPosition(0));
            menu->Append(StyleMenuBaseId, wxS("(None)"));
        }
    }

    auto* view = wxDynamicCast(GetFirstView(), CTessaraViewBase);
    CTessaraPageItem* shown = view ? view->GetPageItem() : nullptr;

    int added = 0;
    ForEachListedStyle(m_styles,
                       [&](const CStyle& listed)
                       {
                           const wxString display = StyleDisplayName(listed);
                           wxString definitionName = display;
                           const int open = display.Find('<');
                           if (open != wxNOT_FOUND)
                               definitionName = display.Mid(open + 1).BeforeFirst('>');
                           auto* definition = new wxRichTextCharacterStyleDefinition(HtmlEncode(definitionName));

                           CStyle& style = const_cast<CStyle&>(listed);
                           const CStyle* source = FindVariant(style, shown);
                           if (!source)
                               source = &style;
                           wxRichTextAttr attributes;
                           attributes.SetFontFaceName(source->FontFamily.empty() ? wxString(wxS("Arial"))
                                                                                 : source->FontFamily);
                           attributes.SetFontSize(source->FontSize.empty() ? 10 : wxAtoi(source->FontSize));
                           attributes.SetFontWeight(IsFlagSet(source->Bold) ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
                           attributes.SetFontStyle(IsFlagSet(source->Italic) ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
                           attributes.SetFontUnderlined(IsFlagSet(source->Underline));
                           if (IsFlagSet(source->LineThrough))
                               attributes.SetTextEffects(wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
                           if (source->TextColor.IsOk())
                               attributes.SetTextColour(source->TextColor);
                           if (source->BackgroundColor.IsOk())
                               attributes.SetBackgroundColour(source->BackgroundColor);
                           definition->SetStyle(attributes);
                           m_styleSheet->AddCharacterStyle(definition);
                           ++added;
                           if (updateSelectors)
                           {
                               selector->Append(display);
                               if (menu)
                                   menu->Append(StyleMenuBaseId + added, display);
                           }
                       });
    AddListStyles(*m_styleSheet);
}

void CTessaraDoc::RefreshStyleMenu()
{
    wxMenu* menu = CDocumentServices::Get().GetStyleMenu();
    if (!menu || m_detached)
        return;
    while (menu->GetMenuItemCount())
        menu->Destroy(menu->FindItemByPosition(0));
    menu->Append(StyleMenuBaseId, _("(None)"));
    int added = 0;
    ForEachListedStyle(m_styles,
                       [&](const CStyle& style) { menu->Append(StyleMenuBaseId + ++added, StyleDisplayName(style)); });
}

// --- added by TEXTE: style labels for menus built elsewhere
wxArrayString CTessaraDoc::GetStyleMenuLabels() const
{
    wxArrayString labels;
    ForEachListedStyle(m_styles, [&](const CStyle& style) { labels.Add(StyleDisplayName(style)); });
    return labels;
}
// --- end TEXTE

CStyle* CTessaraDoc::FindStyle(const wxString& name, CTessaraPageItem* pageItem, int state, bool useTheme)
{
    if (useTheme && pageItem)
    {
        CAppContext& context = CAppContext::Get();
        const wxString& themeName = pageItem->m_page.m_theme;
        CTheme* theme = nullptr;
        if (context.IsDarkSchemeShown())
            theme = context.FindTheme(themeName + wxS("-dark"));
        if (!theme)
            theme = context.FindTheme(themeName);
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

    for (size_t i = 0; i < m_styles.GetCount(); ++i)
    {
        if (!m_styles[i].Name.IsSameAs(name, false))
            continue;
        CStyle* variant = FindVariant(m_styles[i], pageItem);
        return variant ? variant : &m_styles[i];
    }
    return nullptr;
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

// ---------------------------------------------------------------------------
// Site-wide walks

void CTessaraDoc::RenameTheme(const wxString& oldName, const wxString& newName)
{
    auto rename = [&](CTessaraPageItem& item)
    {
        if (item.m_page.m_theme != oldName)
            return;
        item.m_page.m_theme = newName;
        ForEachObject(item.m_page, [](CTessaraObject* object) { object->ApplyTheme(); });
    };
    ForEachPage(m_pageItems, rename);
    if (wxView* view = GetFirstView())
        view->OnUpdate(nullptr, nullptr);
}

void CTessaraDoc::ResetOutputNames()
{
    auto reset = [](CTessaraPageItem& item)
    { ForEachObject(item.m_page, [](CTessaraObject* object) { object->m_outputImageName.clear(); }); };
    ForEachPage(m_pageItems, reset);
}

void CTessaraDoc::ShowAllChildObjects()
{
    auto show = [](CTessaraPageItem& item)
    { ForEachObject(item.m_page, [](CTessaraObject* object) { object->ShowAllChildObjects(); }); };
    ForEachPage(m_pageItems, show);
}

void CTessaraDoc::ClearShadowCaches(CTessaraPageItem* item)
{
    auto clear = [](CTessaraPageItem& page)
    { ForEachObject(page.m_page, [](CTessaraObject* object) { object->ClearShadowCache(); }); };
    if (item)
    {
        clear(*item);
        ForEachPage(item->m_children, clear);
    }
    else
        ForEachPage(m_pageItems, clear);
}

// ---------------------------------------------------------------------------
// What lies under an object

void DrawPageUnderObject(wxDC& target, CTessaraPageItem* pageItem, CTessaraObject* object, int width, int height,
                         bool onlyBelow)
{
    if (!pageItem || !object)
        return;
    CTessaraPage& page = pageItem->m_page;
    wxRect rect = object->GetVisibleRect();
    const int bitmapWidth = wxMax(rect.GetRight() + 1, 1);
    const int bitmapHeight = wxMax(rect.GetBottom() + 1, 1);
    wxBitmap bitmap(bitmapWidth, bitmapHeight, 32);
    wxMemoryDC dc(bitmap);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(page.GetBackgroundColour()));
    dc.DrawRectangle(0, 0, bitmapWidth, bitmapHeight);

    wxView* view = page.m_document ? page.m_document->GetFirstView() : nullptr;
    for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* other = ObjectOf(node);
        if (other == object)
        {
            if (onlyBelow)
                break;
            continue;
        }
        if (other->m_containerId != -1 || !other->IsVisible())
            continue;
        if (!other->m_view)
            other->m_view = wxDynamicCast(view, CTessaraViewBase);
        other->Draw(dc);
    }
    dc.SelectObject(wxNullBitmap);
    wxMemoryDC source(bitmap);
    target.Blit(0, 0, width, height, &source, rect.x, rect.y);
}
