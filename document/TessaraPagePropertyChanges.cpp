// Applies a changed property of the page's sheet to the page: the value is
// stored in the setting that the property shows (converted where the page
// keeps another form), then the side effects follow: dependent properties
// are hidden, shown, enabled or disabled, the canvas is resized or reloads
// the page background, the theme is applied again, and the page's master
// page object is created, re-pointed or removed.
#include "document/TessaraPage.h"

#include "core/CharacterSet.h"
#include "core/CssParser.h"
#include "core/DialogHelpers.h"
#include "core/LanguageID.h"
#include "core/TextHelpers.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "document/WebMasterPage.h"
#include "objects/TessaraObject.h"
#include "objects/properties/PropertyServices.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

#include <iterator>

namespace
{

// How a property's value is read.
enum class Kind
{
    // The whole number; for a choice list the chosen entry's position.
    Number,
    Flag,
    // The value converted to text.
    Text,
    // The text the property shows: a choice's label, an edited choice's text.
    ShownText,
    Colour
};

// A property whose value is stored without further steps.
struct Field
{
    const char* label;
    Kind kind;
    bool* flag = nullptr;
    int* number = nullptr;
    wxString* text = nullptr;
    wxColour* colour = nullptr;
    // A colour that may be "not set" (the null colour): clearing it stores
    // that; any other cleared colour leaves the page as it was.
    bool optional = false;
};

Field Flag(const char* label, bool& target)
{
    Field field{label, Kind::Flag};
    field.flag = &target;
    return field;
}

Field Number(const char* label, int& target)
{
    Field field{label, Kind::Number};
    field.number = &target;
    return field;
}

Field Text(const char* label, wxString& target, Kind kind = Kind::Text)
{
    Field field{label, kind};
    field.text = &target;
    return field;
}

Field Colour(const char* label, wxColour& target, bool optional = false)
{
    Field field{label, Kind::Colour};
    field.colour = &target;
    field.optional = optional;
    return field;
}

wxString TextOf(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    if (value.IsNull())
        return wxString();
    if (value.GetType() == wxS("string"))
        return value.GetString();
    return property->GetValueAsString();
}

long NumberOf(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    if (value.IsNull())
        return 0;
    if (value.GetType() == wxS("bool"))
        return value.GetBool() ? 1 : 0;
    if (value.GetType() == wxS("long") || value.GetType() == wxS("longlong"))
        return value.GetLong();
    long number = 0;
    return value.GetString().ToLong(&number) ? number : 0;
}

bool FlagOf(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    return !value.IsNull() && value.GetType() == wxS("bool") ? value.GetBool() : NumberOf(property) != 0;
}

// The property's colour; false when it holds none (cleared).
bool ColourOf(wxPGProperty* property, wxColour& colour)
{
    const wxVariant value = property->GetValue();
    if (value.IsNull())
        return false;
    if (value.GetType() == wxS("wxColourPropertyValue"))
    {
        wxColourPropertyValue holder;
        holder << value;
        colour = holder.m_colour;
    }
    else
        colour << value;
    return colour.IsOk();
}

// A decimal whole number at the start of the text: leading blanks skipped,
// an optional sign, then the digits up to the first other character; 0
// without digits.
int LeadingNumber(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                                 text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long number = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (number < 0x7fffffff)
            number = number * 10 + (text[i] - '0');
    if (number > 0x7fffffff)
        number = 0x7fffffff;
    return static_cast<int>(negative ? -number : number);
}

bool Is(const wxString& name, const char* label)
{
    return name == wxGetTranslation(label);
}

// The property of that label in the grid, or null.
wxPGProperty* Find(wxPropertyGrid* grid, const char* label)
{
    return grid ? grid->GetPropertyByName(wxGetTranslation(label)) : nullptr;
}

void EnableIn(wxPropertyGrid* grid, const char* label, bool enable)
{
    if (wxPGProperty* property = Find(grid, label))
        grid->EnableProperty(property, enable);
}

// The view of the page's document; null without one.
CTessaraViewBase* DocumentView(CTessaraDoc* document)
{
    return document ? dynamic_cast<CTessaraViewBase*>(document->GetFirstView()) : nullptr;
}

CWebMasterPage* FirstMasterPageObject(wxList& objects)
{
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
    {
        wxObject* object = node->GetData();
        if (object && object->IsKindOf(wxCLASSINFO(CWebMasterPage)))
            return static_cast<CWebMasterPage*>(object);
    }
    return nullptr;
}

} // namespace

bool CTessaraPage::OnPropertyChanged(wxPGProperty* property)
{
    if (!property)
        return true;
    const wxString name = property->GetName();
    wxPropertyGrid* grid = property->GetGrid();

    // Settings with a step of their own.
    if (Is(name, wxTRANSLATE("Character Set")))
    {
        const long n = NumberOf(property);
        m_characterSet = n <= 0 ? wxString() : CCharacterSet().GetCharset(static_cast<int>(n - 1));
        return true;
    }
    if (Is(name, wxTRANSLATE("Page Language")))
    {
        const long n = NumberOf(property);
        m_pageLanguage = n <= 0 ? wxString() : CLanguageID().GetCode(static_cast<int>(n - 1));
        return true;
    }
    const char* const iconLabels[] = {wxTRANSLATE("Favorites Icon"), wxTRANSLATE("Favorites Icon (32x32)"),
                                      wxTRANSLATE("Favorites Icon (64x64)")};
    for (size_t i = 0; i < std::size(iconLabels); ++i)
    {
        if (!Is(name, iconLabels[i]))
            continue;
        wxString parts[3];
        for (int part = 0; part < 3; ++part)
            parts[part] = GetToken(m_favoritesIcon, part, '|');
        parts[i] = TextOf(property);
        m_favoritesIcon = parts[0] + wxS("|") + parts[1] + wxS("|") + parts[2];
        return true;
    }
    if (Is(name, wxTRANSLATE("Background Mode")))
    {
        m_style.BackgroundMode[0] = static_cast<int>(NumberOf(property));
        if (m_style.BackgroundMode[0] != 1)
            m_style.BackgroundImage[0].clear();
        UpdatePropertyVisibility(grid);
        RefreshSiblingProperties(property);
        return true;
    }
    if (Is(name, wxTRANSLATE("Background Image")))
    {
        m_style.BackgroundImage[0] = TextOf(property);
        if (CTessaraViewBase* view = DocumentView(m_document))
            view->LoadPageBackgroundImage(true);
        m_publishPending2 = true;
        return true;
    }
    if (Is(name, wxTRANSLATE("Use 100% page width/height")))
    {
        const bool on = FlagOf(property);
        m_use100Percent = on;
        m_fullSizeCompanion = on;
        m_centerInBrowser = true;
        EnableIn(grid, wxTRANSLATE("Center in Browser Window"), !on);
        return true;
    }
    if (Is(name, wxTRANSLATE("Automatic Page Size")))
    {
        m_autoPageSize = FlagOf(property);
        EnableIn(grid, wxTRANSLATE("Height"), !m_autoPageSize);
        EnableIn(grid, wxTRANSLATE("Width"), !m_autoPageSize);
        return true;
    }
    if (Is(name, wxTRANSLATE("Width")) || Is(name, wxTRANSLATE("Height")))
    {
        (Is(name, wxTRANSLATE("Width")) ? m_width : m_height) = static_cast<int>(NumberOf(property));
        if (CTessaraViewBase* view = DocumentView(m_document))
            view->SetCanvasSize(m_width, m_height, true);
        return true;
    }
    if (Is(name, wxTRANSLATE("Theme")))
    {
        m_theme = property->GetValueAsString();
        delete m_themeCache;
        m_themeCache = nullptr;
        for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
            static_cast<CTessaraObject*>(node->GetData())->ApplyTheme();
        return true;
    }
    if (Is(name, wxTRANSLATE("Enable Redirect")))
    {
        m_enableRedirect = FlagOf(property);
        UpdatePropertyVisibility(grid);
        RefreshSiblingProperties(property);
        return true;
    }
    if (Is(name, wxTRANSLATE("Enable Master Page")))
    {
        m_enableMasterPage = FlagOf(property);
        UpdatePropertyVisibility(grid);
        RefreshSiblingProperties(property);
        if (!m_enableMasterPage)
        {
            m_masterPage.clear();
            if (wxPGProperty* page = Find(grid, wxTRANSLATE("Page")))
            {
                page->SetValue(wxVariant(wxString()));
                grid->RefreshProperty(page);
            }
        }
        UpdateMasterPageObject();
        return true;
    }
    if (Is(name, wxTRANSLATE("Page")))
    {
        m_masterPage = TextOf(property);
        RefreshSiblingProperties(property);
        UpdateMasterPageObject();
        return true;
    }
    if (Is(name, wxTRANSLATE("Type")))
    {
        m_masterPageType = static_cast<int>(NumberOf(property));
        UpdateMasterPageObject();
        return true;
    }
    if (Is(name, wxTRANSLATE("Preloader Image")))
    {
        // The list shows "(none)" untranslated; either form means none.
        const wxString text = property->GetValueAsString();
        m_preloaderImage = text == wxS("(none)") || text == _("(none)") ? wxString() : text;
        return true;
    }
    if (Is(name, wxTRANSLATE("Font Size")))
    {
        m_fontSize = LeadingNumber(property->GetValueAsString());
        return true;
    }

    // Settings stored as they are.
    const Field fields[] = {
        Flag(wxTRANSLATE("Center in Browser Window"), m_centerInBrowser),
        Number(wxTRANSLATE("Direction"), m_direction),
        Number(wxTRANSLATE("Document Type"), m_documentType),
        Text(wxTRANSLATE("File Extension"), m_fileExtension, Kind::ShownText),
        Text(wxTRANSLATE("Menu Name"), m_menuName),
        Text(wxTRANSLATE("Title"), m_title),
        Text(wxTRANSLATE("Class"), m_class, Kind::ShownText),
        Colour(wxTRANSLATE("Background Color"), m_style.BackgroundColor[0]),
        Text(wxTRANSLATE("Background Size"), m_style.BackgroundSize[0], Kind::ShownText),
        Number(wxTRANSLATE("Horizontal Alignment"), m_style.BackgroundHAlign[0]),
        Colour(wxTRANSLATE("Gradient Color"), m_style.GradientColor[0]),
        Number(wxTRANSLATE("Gradient Style"), m_style.GradientStyle[0]),
        Number(wxTRANSLATE("Repeat"), m_style.BackgroundRepeat[0]),
        Number(wxTRANSLATE("Vertical Alignment"), m_style.BackgroundVAlign[0]),
        Flag(wxTRANSLATE("Use Theme"), m_useTheme),
        Colour(wxTRANSLATE("Link Color"), m_linkColor),
        Colour(wxTRANSLATE("Link Color (active)"), m_linkColorActive),
        Colour(wxTRANSLATE("Link Color (hover)"), m_linkColorHover),
        Colour(wxTRANSLATE("Link Color (visited)"), m_linkColorVisited),
        Number(wxTRANSLATE("Underline Mode"), m_underlineMode),
        Text(wxTRANSLATE("Author"), m_author),
        Text(wxTRANSLATE("Description"), m_description),
        Text(wxTRANSLATE("Generator"), m_generator),
        Text(wxTRANSLATE("Keywords"), m_keywords),
        Text(wxTRANSLATE("User Defined"), m_userDefinedMeta),
        Text(wxTRANSLATE("App ID"), m_appId),
        Text(wxTRANSLATE("Open Graph Title"), m_ogTitle),
        Text(wxTRANSLATE("Open Graph Description"), m_ogDescription),
        Text(wxTRANSLATE("Open Graph Image"), m_ogImage),
        Text(wxTRANSLATE("Open Graph Type"), m_ogType, Kind::ShownText),
        Text(wxTRANSLATE("Open Graph URL"), m_ogUrl),
        Number(wxTRANSLATE("Delay"), m_redirectDelay),
        Text(wxTRANSLATE("URL"), m_redirectUrl),
        Text(wxTRANSLATE("Canonical URL"), m_canonicalUrl),
        Number(wxTRANSLATE("Robots"), m_robots),
        Number(wxTRANSLATE("Revisit After"), m_revisitAfter),
        Text(wxTRANSLATE("Expires After"), m_expiresAfter),
        Number(wxTRANSLATE("jQuery Version"), m_jQueryVersion),
        Text(wxTRANSLATE("Lightbox Script"), m_lightboxScript, Kind::ShownText),
        Number(wxTRANSLATE("Overflow-x"), m_overflowX),
        Number(wxTRANSLATE("Overflow-y"), m_overflowY),
        Flag(wxTRANSLATE("Include a byte order mark (BOM)"), m_includeBom),
        Flag(wxTRANSLATE("Use Safari mobile background fix"), m_safariBackgroundFix),
        Number(wxTRANSLATE("Preloader Alpha"), m_preloaderAlpha),
        Colour(wxTRANSLATE("Preloader Overlay"), m_preloaderOverlay),
        Flag(wxTRANSLATE("Disable CSS media queries"), m_disableMediaQueries),
        Flag(wxTRANSLATE("Disable Custom Code"), m_disableCustomCode),
        Flag(wxTRANSLATE("Disable HTML/CSS formatting"), m_disableFormatting),
        Number(wxTRANSLATE("Border Radius"), m_scrollbarBorderRadius),
        Number(wxTRANSLATE("Border Width"), m_scrollbarBorderWidth),
        Number(wxTRANSLATE("Scrollbar Width"), m_scrollbarWidth),
        Colour(wxTRANSLATE("Thumb Border Color"), m_thumbBorderColor, true),
        Colour(wxTRANSLATE("Thumb Border Color - hover"), m_thumbBorderColorHover, true),
        Colour(wxTRANSLATE("Thumb Color"), m_thumbColor, true),
        Colour(wxTRANSLATE("Thumb Color - hover"), m_thumbColorHover, true),
        Colour(wxTRANSLATE("Track Color"), m_trackColor, true),
        Flag(wxTRANSLATE("Disable scroll events on small screens"), m_disableScrollEventsSmall),
        Flag(wxTRANSLATE("Disable scroll transitions on small screens"), m_disableScrollTransitionsSmall),
        Flag(wxTRANSLATE("Disable CSS animations and transitions on small screens"), m_disableAnimationsSmall),
        Flag(wxTRANSLATE("Disable CSS animations and transitions for 'prefers-reduced-motion'"),
             m_disableAnimationsReducedMotion),
        Text(wxTRANSLATE("Exclude Browsers"), m_excludeBrowsers),
        Text(wxTRANSLATE("Minimum Width"), m_minimumWidth),
        Text(wxTRANSLATE("Font Family"), m_fontFamily, Kind::ShownText),
        Text(wxTRANSLATE("Line Height"), m_lineHeight),
        Colour(wxTRANSLATE("Text Color"), m_textColor),
    };
    for (const Field& field : fields)
    {
        if (!Is(name, field.label))
            continue;
        switch (field.kind)
        {
        case Kind::Number:
            *field.number = static_cast<int>(NumberOf(property));
            break;
        case Kind::Flag:
            *field.flag = FlagOf(property);
            break;
        case Kind::Text:
            *field.text = TextOf(property);
            break;
        case Kind::ShownText:
            *field.text = property->GetValueAsString();
            break;
        case Kind::Colour:
        {
            wxColour colour;
            if (ColourOf(property, colour))
                *field.colour = colour;
            else if (field.optional)
                *field.colour = wxNullColour;
            break;
        }
        }
        return true;
    }
    // The collection properties ("Twitter Card", "hreflang", "Events",
    // "Apple Touch Icons") have already written their edits.
    return true;
}

void CTessaraPage::UpdateMasterPageObject()
{
    if (m_masterPageType == 1 && !m_masterPage.empty())
    {
        CWebMasterPage* master = FirstMasterPageObject(m_objects);
        if (master)
            master->m_embeddedPageItem = nullptr;
        else
        {
            master = new CWebMasterPage(wxRect(0, 0, 100, 100));
            master->m_document = m_document;
            master->m_pageItem = m_pageItem;
            if (m_document && m_pageItem)
            {
                // Id and name are chosen before the object joins the page.
                master->m_id = m_document->GetFreeObjectId(m_pageItem);
                master->m_name = m_document->MakeUniqueObjectName(m_pageItem, master->GetTypeName());
            }
            m_objects.Append(master);
            if (m_pageItem)
                m_pageItem->InvalidateObjectIndex();
        }
        master->m_page = m_masterPage;
        return;
    }
    if (m_masterPageType != 0 && !m_masterPage.empty())
        return;

    CWebMasterPage* master = FirstMasterPageObject(m_objects);
    if (!master)
        return;
    CTessaraViewBase* view = CPropertyServices::Get().GetView();
    if (!view)
        return;
    CDocumentServices::Get().Deselect(view, master);
    m_objects.DeleteObject(master);
    if (m_pageItem)
        m_pageItem->InvalidateObjectIndex();
    view->RemoveBreakpointStates(master);
    master->Delete(m_pageItem);
}

void CTessaraPage::ApplyPropertyChange(wxPGProperty* property, CTessaraViewBase* view)
{
    if (!property || !view)
        return;
    if (!m_pageItem)
        m_pageItem = view->GetPageItem();
    const CTessaraStyle before = m_style;
    OnPropertyChanged(property);
    view->OnUpdate(nullptr, nullptr);
    if (m_activeBreakpoint < 0)
        for (size_t i = 0; i < m_breakpoints.GetCount(); ++i)
            m_breakpoints[i].m_style.CopyChangedValues(before, m_style);
    CTessaraDoc* document = dynamic_cast<CTessaraDoc*>(view->GetDocument());
    if (!document)
        return;
    SaveUndoState();
    document->SetPageModified(m_pageItem);
}
