// The page's property sheet: every category and property that the property
// inspector shows while no object is selected, and the rules that hide the
// properties which do not apply to the page's background mode, redirect and
// master page settings. Every property is named by its translated label, so
// that help texts, visibility rules and the change handler find it by name.
#include "document/TessaraPage.h"

#include "core/AppContext.h"
#include "core/CharacterSet.h"
#include "core/GradientTypes.h"
#include "core/LanguageID.h"
#include "core/TextHelpers.h"
#include "core/WebFontNames.h"
#include "core/records/Style.h"
#include "document/PageMetaProperties.h"
#include "document/TessaraDoc.h"
#include "objects/properties/wxColourPropertyCvx.h"
#include "objects/properties/wxEventsProperty.h"
#include "objects/properties/wxFilePropertyEx.h"
#include "objects/properties/wxLinkProperty.h"
#include "objects/properties/wxPhotoAlbumImagesProperty.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <iterator>

namespace
{

// The page kind's identifier for the events editor (it offers page events).
const int kPageObjectKind = 16000;

const int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  16,  18,  20,  22,  24,  26,  28, 32,
                          36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};

wxString ImageFilter()
{
    return _("Images (*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg)|*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg|GIF Images "
             "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|WEBP Images "
             "(*.webp)|*.webp|SVG Images (*.svg)|*.svg|All Files (*.*)|*.*");
}

// Appends the property and gives it its help text (none when empty).
wxPGProperty* Add(wxPropertyGridInterface* grid, wxPGProperty* property, const wxString& help = wxString())
{
    grid->Append(property);
    if (!help.empty())
        grid->SetPropertyHelpString(property, help);
    return property;
}

wxPGProperty* AddCategory(wxPropertyGridInterface* grid, const wxString& label, const wxString& help = wxString())
{
    return Add(grid, new wxPropertyCategory(label), help);
}

wxPGProperty* AddBool(wxPropertyGridInterface* grid, const wxString& label, bool value, const wxString& help)
{
    return Add(grid, new wxBoolProperty(label, wxPG_LABEL, value), help);
}

wxPGProperty* AddText(wxPropertyGridInterface* grid, const wxString& label, const wxString& value,
                      const wxString& help = wxString())
{
    return Add(grid, new wxStringProperty(label, wxPG_LABEL, value), help);
}

wxPGProperty* AddLongText(wxPropertyGridInterface* grid, const wxString& label, const wxString& value,
                          const wxString& help)
{
    return Add(grid, new wxLongStringProperty(label, wxPG_LABEL, value), help);
}

wxPGProperty* AddEnum(wxPropertyGridInterface* grid, const wxString& label, wxPGChoices choices, int selection,
                      const wxString& help = wxString())
{
    return Add(grid, new wxEnumProperty(label, wxPG_LABEL, choices, selection), help);
}

wxPGProperty* AddEditEnum(wxPropertyGridInterface* grid, const wxString& label, wxPGChoices choices,
                          const wxString& value, const wxString& help = wxString())
{
    return Add(grid, new wxEditEnumProperty(label, wxPG_LABEL, choices, value), help);
}

wxPGProperty* AddColour(wxPropertyGridInterface* grid, const wxString& label, const wxColour& colour,
                        const wxString& help)
{
    return Add(grid, new wxColourPropertyCvx(label, wxPG_LABEL, colour), help);
}

// A colour that may be not set: the null colour shows as no value.
wxPGProperty* AddOptionalColour(wxPropertyGridInterface* grid, const wxString& label, const wxColour& colour,
                                const wxString& help)
{
    wxPGProperty* property = new wxColourPropertyCvx(label, wxPG_LABEL, colour.IsOk() ? colour : *wxWHITE);
    if (!colour.IsOk())
        property->SetValueToUnspecified();
    return Add(grid, property, help);
}

// An integer edited with the spin control between the limits.
wxPGProperty* AddSpin(wxPropertyGridInterface* grid, const wxString& label, int value, int minimum, int maximum,
                      const wxString& help)
{
    wxPropertyGrid::RegisterAdditionalEditors();
    wxPGProperty* property = Add(grid, new wxIntProperty(label, wxPG_LABEL, value), help);
    grid->SetPropertyEditor(property, wxPGEditor_SpinCtrl);
    property->SetAttribute(wxPG_ATTR_MIN, minimum);
    property->SetAttribute(wxPG_ATTR_MAX, maximum);
    return property;
}

wxPGChoices MakeChoices(std::initializer_list<wxString> labels)
{
    wxPGChoices choices;
    for (const wxString& label : labels)
        choices.Add(label);
    return choices;
}

void SetDisabled(wxPropertyGridInterface* grid, const wxString& name, bool disabled)
{
    if (wxPGProperty* property = grid->GetPropertyByName(name))
        property->ChangeFlag(wxPG_PROP_DISABLED, disabled);
}

void ShowIf(wxPropertyGridInterface* grid, const wxString& name, bool shown)
{
    if (grid->GetPropertyByName(name))
        grid->HideProperty(name, !shown, wxPG_RECURSE);
}

// The names of the loaded themes offered for pages, sorted.
wxArrayString GetPageThemeNames()
{
    wxArrayString names;
    CThemeArray& themes = CAppContext::Get().GetThemes();
    for (size_t i = 0; i < themes.GetCount(); ++i)
        if (!themes[i].m_name.Contains(wxS("-dark")))
            names.Add(themes[i].m_name);
    names.Sort();
    return names;
}

// The position of the last entry equal to the text, else the fallback.
int FindLast(const wxArrayString& entries, const wxString& text, int fallback)
{
    int found = fallback;
    for (size_t i = 0; i < entries.GetCount(); ++i)
        if (entries[i] == text)
            found = static_cast<int>(i);
    return found;
}

wxString ResourceFolder(const wxString& name)
{
    return CAppContext::Get().GetResourcesFolder() + wxFILE_SEP_PATH + name;
}

// The optional lightbox scripts shipped with the program, in the order the
// file system lists their folders.
wxArrayString GetLightboxFolders()
{
    wxArrayString names;
    const wxString folder = ResourceFolder(wxS("lightbox"));
    if (!wxDirExists(folder))
        return names;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
        if (IsLightboxScriptFolder(name))
            names.Add(name);
    return names;
}

// The animated preloader images shipped with the program (names without
// ".gif"), sorted.
wxArrayString GetPreloaderNames()
{
    wxArrayString names;
    const wxString folder = ResourceFolder(wxS("preloaders"));
    if (!wxDirExists(folder))
        return names;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxS("*.gif"), wxDIR_FILES); more; more = dir.GetNext(&name))
        names.Add(wxFileName(name).GetName());
    names.Sort();
    return names;
}

// The second half of the sheet, from "Search Engine Optimization" on.
void AppendAdvancedProperties(CTessaraPage& page, wxPropertyGridInterface* grid)
{
    // Search engines.
    AddCategory(grid, _("Search Engine Optimization"));
    AddText(grid, _("Canonical URL"), page.m_canonicalUrl, _("Specifies the canonical URL for this page."));
    {
        wxHrefLangProperty* hreflang = new wxHrefLangProperty(_("hreflang"), wxPG_LABEL, wxString());
        hreflang->m_page = &page;
        Add(grid, hreflang,
            _("The hreflang attribute tells Google which language you are using on a specific page, so the search "
              "engine can serve that result to users searching in that language."));
        hreflang->SetAttribute(wxPG_ATTR_HINT, _("(Collection)"));
    }
    AddEnum(grid, _("Robots"),
            MakeChoices({wxString(), wxS("index, follow"), wxS("index, nofollow"), wxS("noindex, follow"),
                         wxS("noindex, nofollow")}),
            page.m_robots,
            _("The Robots Meta Tag is used to tell search engines whether to index and/or crawl a page or not."));
    AddEnum(grid, _("Revisit After"),
            MakeChoices({wxString(), _("1 day"), _("7 days"), _("31 days"), _("180 days"), _("365 days")}),
            page.m_revisitAfter, _("The Revisit Meta Tag is used to tell search engines when to come back next."));
    AddText(grid, _("Expires After"), page.m_expiresAfter, _("The Expires Meta Tag."));

    // Master page.
    AddCategory(grid, _("Master Page "), _("Master frame/page properties"));
    AddBool(grid, _("Enable Master Page"), page.m_enableMasterPage,
            _("Specifies whether to use a master frame/page for this page"));
    {
        wxMasterFrameProperty* master = new wxMasterFrameProperty(_("Page"), wxPG_LABEL, page.m_masterPage);
        master->m_document = page.m_document;
        master->m_pageItem = page.m_pageItem;
        Add(grid, master, _("Specifies the page to use as master frame."));
        master->SetAttribute(wxPG_ATTR_HINT, _("Click the button to select a page"));
    }
    AddEnum(grid, _("Type"), MakeChoices({_("Master Frame (requires content place holder)"), _("Master Page")}),
            page.m_masterPageType, _("Specify whether to use a master page or master frame."));

    // Advanced.
    AddCategory(grid, _("Advanced"), _("Advanced properties"));
    {
        wxEventsProperty* events = new wxEventsProperty(_("Events"), wxPG_LABEL);
        events->m_document = page.m_document;
        events->m_pageItem = page.m_pageItem;
        events->m_object = nullptr;
        events->m_objectKind = kPageObjectKind;
        Add(grid, events, _("Trigger actions based on page events."));
        events->SetAttribute(wxPG_ATTR_HINT, _("(Collection)"));
    }
    AddEnum(grid, _("jQuery Version"),
            MakeChoices({wxS("jquery-1.7.2.min.js"), wxS("jquery-1.12.4.min.js"), wxS("jquery-4.0.0.min.js"),
                         wxS("jquery-3.7.1.min.js"), wxS("jquery-3.7.1.slim.min.js")}),
            page.m_jQueryVersion, _("Specifies which version of jQuery will be used."));
    {
        wxPGChoices choices = MakeChoices({wxS("fancybox"), wxS("magnificpopup")});
        int selection = page.m_lightboxScript == wxS("FancyBox") || page.m_lightboxScript == wxS("fancybox") ? 0 : 1;
        for (const wxString& name : GetLightboxFolders())
        {
            if (name == page.m_lightboxScript)
                selection = static_cast<int>(choices.GetCount());
            choices.Add(name);
        }
        AddEnum(grid, _("Lightbox Script"), choices, selection,
                _("Specifies the lightbox script that will be used for internal features like 'Open link in  "
                  "Lightbox' or in YouTube, Vimeo and HTML5 video."));
    }
    const wxPGChoices overflow = MakeChoices({_("none"), _("visible"), _("hidden"), _("scroll"), _("auto")});
    AddEnum(grid, _("Overflow-x"), overflow, page.m_overflowX,
            _("Overflow-x determines clipping at the left and right edges of the page."));
    AddEnum(grid, _("Overflow-y"), overflow, page.m_overflowY,
            _("Overflow-y determines clipping at the top and bottom edges of the page."));
    AddBool(grid, _("Include a byte order mark (BOM)"), page.m_includeBom,
            _("Specifies whether to save the HTML with a byte order mark (BOM)."));

    // Compatibility.
    AddCategory(grid, _("Compatibility"));
    AddBool(grid, _("Use Safari mobile background fix"), page.m_safariBackgroundFix,
            _("Implements a workaround for issues with full width (parallax/fixed/cover) background images on Safari "
              "mobile (iOS) browsers."));

    // Preloader.
    AddCategory(grid, _("Preloader"), _("Preloader properties"));
    {
        const wxArrayString names = GetPreloaderNames();
        wxPGChoices choices;
        choices.Add(wxS("(none)"));
        for (const wxString& name : names)
            choices.Add(name);
        const int found = page.m_preloaderImage.empty() ? -1 : FindLast(names, page.m_preloaderImage, -1);
        AddEnum(grid, _("Preloader Image"), choices, found + 1,
                _("Specifies the animated GIF image for the preloader."));
    }
    AddSpin(grid, _("Preloader Alpha"), page.m_preloaderAlpha, 0, 255,
            _("Specifies the alpha value of the overlay color."));
    AddColour(grid, _("Preloader Overlay"), page.m_preloaderOverlay,
              _("Specifies the backgroud color of the overlay."));

    // Debug (collapsed).
    wxPGProperty* debug = AddCategory(grid, _("Debug"), _("Debug properties"));
    AddBool(grid, _("Disable CSS media queries"), page.m_disableMediaQueries,
            _("When this option is enabled, then breakpoints/media queries will not be published."));
    AddBool(grid, _("Disable Custom Code"), page.m_disableCustomCode,
            _("When this option is enabled, then custom code with not be included in the published page."));
    AddBool(grid, _("Disable HTML/CSS formatting"), page.m_disableFormatting,
            _("This option disables beautify and minify options for the current page."));
    grid->Collapse(debug);

    // Scrollbars.
    AddCategory(grid, _("Scrollbars"));
    AddSpin(grid, _("Border Radius"), page.m_scrollbarBorderRadius, 0, 255, _("Specifies the border radius."));
    AddSpin(grid, _("Border Width"), page.m_scrollbarBorderWidth, 0, 255,
            _("Specifies the border width of the scrollbar."));
    AddSpin(grid, _("Scrollbar Width"), page.m_scrollbarWidth, 0, 255, _("Specifies the width of the scrollbar."));
    AddOptionalColour(grid, _("Thumb Border Color"), page.m_thumbBorderColor,
                      _("Specifies the border color of the scrollbar thumb."));
    AddOptionalColour(grid, _("Thumb Border Color - hover"), page.m_thumbBorderColorHover,
                      _("Specifies the hover border color of the scrollbar thumb."));
    AddOptionalColour(grid, _("Thumb Color"), page.m_thumbColor, _("Specifies the color of the scrollbar thumb."));
    AddOptionalColour(grid, _("Thumb Color - hover"), page.m_thumbColorHover,
                      _("Specifies the hover color of the scrollbar thumb."));
    AddOptionalColour(grid, _("Track Color"), page.m_trackColor, _("Specifies the color of the scrollbar track."));

    // Scrolling events and transitions (collapsed).
    wxPGProperty* scrolling = AddCategory(grid, _("Scrolling Events and Transitions"));
    AddBool(grid, _("Disable scroll events on small screens"), page.m_disableScrollEventsSmall,
            _("This option adds the ability to disable scroll events on small screens (e.g. phones)."));
    AddBool(grid, _("Disable scroll transitions on small screens"), page.m_disableScrollTransitionsSmall,
            _("This option adds the ability to disable scroll transitions on small screens (e.g. phones)."));
    AddBool(grid, _("Disable CSS animations and transitions on small screens"), page.m_disableAnimationsSmall,
            _("This option will disable all CSS animations and transitions on small screens (e.g. phones)."));
    AddBool(grid, _("Disable CSS animations and transitions for 'prefers-reduced-motion'"),
            page.m_disableAnimationsReducedMotion,
            _("Disable CSS animations and transitions if 'Reduce motion' is enabled in the user's system settings."));
    AddText(grid, _("Exclude Browsers"), page.m_excludeBrowsers,
            _("This option adds the ability to disable scroll events and transitions on specific browsers. For "
              "example: Android|iPhone|iPad|iPod|BlackBerry"));
    AddText(grid, _("Minimum Width"), page.m_minimumWidth,
            _("Specifies the width at which the scroll events/ transitions will be disabled."));
    grid->Collapse(scrolling);

    // Size.
    AddCategory(grid, _("Size"));
    AddBool(grid, _("Automatic Page Size"), page.m_autoPageSize,
            _("Specifies whether the page size should be automatically managed based on the page content."));
    AddSpin(grid, _("Height"), page.m_height, 0, CTessaraPage::MaxPageSize,
            _("Specifies the height of the workspace."));
    AddSpin(grid, _("Width"), page.m_width, 0, CTessaraPage::MaxPageSize, _("Specifies the width of the workspace."));
    SetDisabled(grid, _("Height"), page.m_autoPageSize);
    SetDisabled(grid, _("Width"), page.m_autoPageSize);
    AddBool(grid, _("Use 100% page width/height"), page.m_use100Percent,
            _("Enable this option if you are using 'Full Screen' floating layers."));
    SetDisabled(grid, _("Center in Browser Window"), page.m_use100Percent);

    // Defaults for new objects.
    AddCategory(grid, _("Defaults"), _("Defaults for new objects."));
    {
        const wxArrayString fonts = GetWebFontNames();
        wxPGChoices choices;
        for (const wxString& name : fonts)
            choices.Add(name);
        AddEnum(grid, _("Font Family"), choices, FindLast(fonts, page.m_fontFamily, 0));
    }
    {
        wxPGChoices choices;
        int selection = 0;
        for (size_t i = 0; i < std::size(kFontSizes); ++i)
        {
            choices.Add(wxString::Format(wxS("%d"), kFontSizes[i]));
            if (kFontSizes[i] == page.m_fontSize)
                selection = static_cast<int>(i);
        }
        AddEnum(grid, _("Font Size"), choices, selection);
    }
    AddText(grid, _("Line Height"), page.m_lineHeight, _("Specifies the default (CSS) line-height."));
    AddColour(grid, _("Text Color"), page.m_textColor, _("Specifies the text color."));

    page.UpdatePropertyVisibility(grid);

    // Web icons.
    AddCategory(grid, _("Web Icons"));
    {
        wxPhotoAlbumImagesProperty* icons = new wxPhotoAlbumImagesProperty(_("Apple Touch Icons"), wxPG_LABEL);
        icons->m_page = &page;
        Add(grid, icons,
            _("Specifies the Apple Touch icons. Common sizes:") + wxS("\n") + _("152x152 (iPad)") + wxS("\n") +
                _("167x167 (iPad Retina)") + wxS("\n") + _("180x180 (iPhone Retina)"));
        icons->SetAttribute(wxPG_ATTR_HINT, _("Collection"));
    }
    const wxString icoFilter = _("Icon Files (*.ico)|*.ico|All Files (*.*)|*.*");
    const wxString pngFilter = _("Icon Files (*.png)|*.png|SVG Images (*.svg)|*.svg|All Files (*.*)|*.*");
    struct IconRow
    {
        wxString label;
        const wxString& filter;
        wxString help;
    };
    const IconRow icons[] = {
        {_("Favorites Icon"), icoFilter,
         _("Specifies the icon (16x16) that will appear in the favorites menu of the browser.")},
        {_("Favorites Icon (32x32)"), pngFilter, _("Optional 32x32 favorite icon.")},
        {_("Favorites Icon (64x64)"), pngFilter, _("Optional 64x64 favorite icon or favicon.svg.")}};
    for (size_t i = 0; i < std::size(icons); ++i)
    {
        wxPGProperty* file =
            new wxFileProperty(icons[i].label, wxPG_LABEL, GetToken(page.m_favoritesIcon, static_cast<int>(i), '|'));
        file->SetAttribute(wxPG_FILE_WILDCARD, icons[i].filter);
        Add(grid, file, icons[i].help);
    }
}

} // namespace

void CTessaraPage::CreateProperties(wxPropertyGridInterface* grid)
{
    if (!grid)
        return;

    // General.
    AddCategory(grid, _("General"), _("General Properties."));
    AddBool(grid, _("Center in Browser Window"), m_centerInBrowser,
            _("Specifies whether to center the content of the page in the browser window."));
    {
        CCharacterSet charsets;
        wxPGChoices choices;
        choices.Add(_("None"));
        int selection = 0;
        for (int i = 0; i < charsets.GetCount(); ++i)
        {
            choices.Add(charsets.GetName(i));
            if (charsets.GetCharset(i) == m_characterSet)
                selection = i + 1;
        }
        AddEnum(grid, _("Character Set"), choices, selection, _("Specifies the character set of the page."));
    }
    AddEnum(grid, _("Direction"), MakeChoices({_("Left-to-Right"), _("Right-to-Left")}), m_direction,
            _("Specifies the default text direction for the content in the page."));
    AddEnum(grid, _("Document Type"),
            MakeChoices({_("None"), wxS("HTML 4.01 Transitional"), wxS("XHTML 1.0 Transitional"), wxS("HTML 5")}),
            m_documentType, _("Specifies the document type of the page."));
    AddEditEnum(grid, _("File Extension"), MakeChoices({wxS("htm"), wxS("html"), wxS("php")}), m_fileExtension,
                _("Specifies the extension of the output html page."));
    AddText(grid, _("Menu Name"), m_menuName,
            _("Specifies the text to be used for item names in navigation objects when the option 'Synchronize "
              "with Site Manager' is enabled."));
    {
        CLanguageID languages;
        wxPGChoices choices;
        choices.Add(_("None"));
        int selection = 0;
        for (int i = 0; i < languages.GetCount(); ++i)
        {
            choices.Add(languages.GetName(i));
            if (languages.GetCode(i) == m_pageLanguage)
                selection = i + 1;
        }
        AddEnum(grid, _("Page Language"), choices, selection, _("Specifies the language of the page."));
    }
    AddText(grid, _("Title"), m_title, _("This title will be displayed in the title bar of the browser's window."));

    // Background.
    AddCategory(grid, _("Background"));
    {
        wxPGChoices classes;
        classes.Add(wxString());
        if (m_document)
            for (size_t i = 0; i < m_document->m_styles.GetCount(); ++i)
            {
                const wxString& name = m_document->m_styles[i].Name;
                // State variants such as "Heading:hover" are not classes.
                if (!name.Contains(wxS(":")))
                    classes.Add(name);
            }
        AddEditEnum(grid, _("Class"), classes, m_class,
                    _("Specifies the specifies the classname (style) for the page."));
    }
    AddEnum(grid, _("Background Mode"), MakeChoices({_("solid"), _("image"), _("gradient"), _("transparent")}),
            m_style.BackgroundMode[0], _("Specifies the background mode."));
    AddColour(grid, _("Background Color"), m_style.BackgroundColor[0], _("Specifies the background color."));
    {
        wxPGProperty* image = new wxFilePropertyEx(_("Background Image"), wxPG_LABEL, m_style.BackgroundImage[0]);
        image->SetAttribute(wxPG_FILE_WILDCARD, ImageFilter());
        image->SetAttribute(wxPG_FILE_DIALOG_STYLE, 257);
        Add(grid, image, _("Specifies the background image."));
    }
    AddEditEnum(grid, _("Background Size"),
                MakeChoices({wxString(), _("fixed"), _("cover"), _("contain"), _("100% 100%"), _("50px 50px")}),
                m_style.BackgroundSize[0], _("Specifies the size of the background image."));
    AddEnum(grid, _("Horizontal Alignment"), MakeChoices({_("left"), _("center"), _("right")}),
            m_style.BackgroundHAlign[0]);
    AddColour(grid, _("Gradient Color"), m_style.GradientColor[0], _("Specifies the gradient color."));
    {
        wxPGChoices gradients = MakeChoices({_("horizontal"), _("vertical")});
        FillGradientTypeChoices(gradients);
        AddEnum(grid, _("Gradient Style"), gradients, m_style.GradientStyle[0]);
    }
    AddEnum(grid, _("Repeat"),
            MakeChoices({_("repeat in both directions"), _("repeat horizontally"), _("repeat vertically"),
                         _("no repeat"), _("space"), _("round")}),
            m_style.BackgroundRepeat[0]);
    AddEnum(grid, _("Vertical Alignment"), MakeChoices({_("top"), _("middle"), _("bottom")}),
            m_style.BackgroundVAlign[0]);

    // Theme.
    AddCategory(grid, _("Theme "));
    {
        const wxArrayString themes = GetPageThemeNames();
        wxPGChoices choices;
        for (const wxString& name : themes)
            choices.Add(name);
        AddEnum(grid, _("Theme"), choices, FindLast(themes, m_theme, 0),
                _("Specifies the theme for the page. This theme will be applied to all theme enabled objects on "
                  "the page."));
    }
    AddBool(grid, _("Use Theme"), m_useTheme,
            _("Specifies whether to use the color theme. This overrides local colors."));

    // Links.
    AddCategory(grid, _("Links"));
    AddColour(grid, _("Link Color"), m_linkColor, _("Color of unvisited links within the page."));
    AddColour(grid, _("Link Color (active)"), m_linkColorActive, _("Color of all active active links in the page."));
    AddColour(grid, _("Link Color (hover)"), m_linkColorHover, _("Color of all hover links in the page."));
    AddColour(grid, _("Link Color (visited)"), m_linkColorVisited,
              _("Color of links in the page that have already been visited."));
    AddEnum(grid, _("Underline Mode"), MakeChoices({_("never"), _("always"), _("hover only")}), m_underlineMode,
            _("Specifies underline behavior of links."));

    // Meta tags.
    AddCategory(grid, _("Meta Tags"));
    AddText(grid, _("Author"), m_author, _("Author Information."));
    AddLongText(grid, _("Description"), m_description, _("A short, plain language description of the web page."));
    AddText(grid, _("Generator"), m_generator, _("The name of the application used to create the page."));
    AddLongText(grid, _("Keywords"), m_keywords, _("Keywords used by search engines to index your web page."));
    AddLongText(grid, _("User Defined"), m_userDefinedMeta, _("Here you can insert your own custom meta tags."));

    // Open Graph and the Twitter card.
    AddCategory(grid, _("Open Graph Meta Tags"));
    AddText(grid, _("App ID"), m_appId, _("Facebook App ID."));
    AddText(grid, _("Open Graph Title"), m_ogTitle,
            _("The title of the article without any branding such as your site name."));
    AddLongText(grid, _("Open Graph Description"), m_ogDescription, _("A brief description of the content."));
    {
        wxPGProperty* image = new wxFileProperty(_("Open Graph Image"), wxPG_LABEL, m_ogImage);
        image->SetAttribute(wxPG_FILE_WILDCARD, ImageFilter());
        Add(grid, image, _("The image that appears when someone shares the content to Facebook."));
    }
    AddEditEnum(grid, _("Open Graph Type"),
                MakeChoices({_("article"),
                             _("books.author"),
                             _("books.book"),
                             _("books.genre"),
                             _("business.business"),
                             _("fitness.course"),
                             _("game.achievement"),
                             _("music.album"),
                             _("music.playlist"),
                             _("music.radio_station"),
                             _("music.song"),
                             _("place"),
                             _("product"),
                             _("product.group"),
                             _("product.item"),
                             _("profile"),
                             _("restaurant.menu"),
                             _("restaurant.menu_item"),
                             _("restaurant.menu_section"),
                             _("restaurant.restaurant"),
                             _("video.episode"),
                             _("video.movie"),
                             _("video.other"),
                             _("video.tv_show")}),
                m_ogType, _("Specifies the type of media of the content."));
    AddText(grid, _("Open Graph URL"), m_ogUrl, _("The canonical URL for the page."));
    {
        wxTwitterCardProperty* card = new wxTwitterCardProperty(_("Twitter Card"), wxPG_LABEL, wxString());
        card->m_page = this;
        Add(grid, card, _("Attach rich photos, videos and media experiences to Tweets."));
        card->SetAttribute(wxPG_ATTR_HINT, _("(Collection)"));
    }

    // Redirect.
    AddCategory(grid, _("Redirect"));
    AddBool(grid, _("Enable Redirect"), m_enableRedirect, _("Redirects the visitor to another page"));
    AddSpin(grid, _("Delay"), m_redirectDelay, 0, 9999, _("Specifies the redirect delay. '0' means no delay."));
    {
        wxLinkProperty* url = new wxLinkProperty(_("URL"), wxPG_LABEL, m_redirectUrl);
        url->m_document = m_document;
        url->m_page = this;
        url->m_restricted = false;
        Add(grid, url, _("Specifies the URL where the user will be redirected to."));
    }

    AppendAdvancedProperties(*this, grid);
}

void CTessaraPage::UpdatePropertyVisibility(wxPropertyGridInterface* grid)
{
    if (!grid)
        return;
    const int mode = m_style.BackgroundMode[0];
    ShowIf(grid, _("Gradient Color"), mode == 2);
    ShowIf(grid, _("Gradient Style"), mode == 2);
    ShowIf(grid, _("Background Color"), mode == 0 || mode == 2);
    ShowIf(grid, _("Background Image"), mode == 1);
    ShowIf(grid, _("Background Size"), mode == 1);
    ShowIf(grid, _("Horizontal Alignment"), mode == 1);
    ShowIf(grid, _("Repeat"), mode == 1);
    ShowIf(grid, _("Vertical Alignment"), mode == 1);
    ShowIf(grid, _("Delay"), m_enableRedirect);
    ShowIf(grid, _("URL"), m_enableRedirect);
    ShowIf(grid, _("Page"), m_enableMasterPage);
    ShowIf(grid, _("Type"), m_enableMasterPage);
}
