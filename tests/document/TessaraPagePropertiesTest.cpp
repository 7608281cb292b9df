// The page's property sheet in a real property grid: its categories and
// names, the values it shows for a page, the lists read from the resources
// folder and the application, and its visibility rules.
#include "tests/document/PageSheetSupport.h"
#include "tests/support/ScratchFolder.h"

#include "core/records/Style.h"

#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <vector>

namespace
{

class TessaraPagePropertiesTest : public PageSheetFixture
{
protected:
    // The top-level categories of the sheet, in order.
    std::vector<wxString> Categories() const
    {
        std::vector<wxString> names;
        for (unsigned int i = 0; i < grid->GetRoot()->GetChildCount(); ++i)
            names.push_back(grid->GetRoot()->Item(i)->GetName());
        return names;
    }
    std::vector<wxString> Choices(const wxString& name) const
    {
        std::vector<wxString> labels;
        const wxPGChoices& choices = Get(name)->GetChoices();
        for (unsigned int i = 0; i < choices.GetCount(); ++i)
            labels.push_back(choices.GetLabel(i));
        return labels;
    }
};

} // namespace

TEST_F(TessaraPagePropertiesTest, categories_follow_each_other_in_order)
{
    Build();
    const std::vector<wxString> expected = {"General",
                                            "Background",
                                            "Theme ",
                                            "Links",
                                            "Meta Tags",
                                            "Open Graph Meta Tags",
                                            "Redirect",
                                            "Search Engine Optimization",
                                            "Master Page ",
                                            "Advanced",
                                            "Compatibility",
                                            "Preloader",
                                            "Debug",
                                            "Scrollbars",
                                            "Scrolling Events and Transitions",
                                            "Size",
                                            "Defaults",
                                            "Web Icons"};
    EXPECT_EQ(Categories(), expected);
    // "Theme " (category) and "Theme" (property) are two names.
    EXPECT_TRUE(Get("Theme ")->IsCategory());
    EXPECT_FALSE(Get("Theme")->IsCategory());
    EXPECT_EQ(Get("Theme")->GetParent()->GetName(), "Theme ");
    EXPECT_FALSE(Get("Debug")->IsExpanded());
    EXPECT_FALSE(Get("Scrolling Events and Transitions")->IsExpanded());
    EXPECT_TRUE(Get("Size")->IsExpanded());
    EXPECT_EQ(grid->GetPropertyHelpString(Get("General")), "General Properties.");
    EXPECT_EQ(grid->GetPropertyHelpString(Get("Twitter Card")),
              "Attach rich photos, videos and media experiences to Tweets.");
}

TEST_F(TessaraPagePropertiesTest, a_new_page_shows_its_defaults)
{
    Build();
    const std::pair<const char*, const char*> shown[] = {
        {"Character Set", "Unicode (UTF-8)"},
        {"Page Language", "None"},
        {"Document Type", "HTML 5"},
        {"File Extension", "html"},
        {"Background Mode", "solid"},
        {"Theme", "bootstrap"},
        {"Underline Mode", "always"},
        {"Robots", ""},
        {"Revisit After", ""},
        {"jQuery Version", "jquery-3.7.1.min.js"},
        {"Lightbox Script", "magnificpopup"},
        {"Overflow-x", "none"},
        {"Overflow-y", "none"},
        {"Preloader Image", "(none)"},
        {"Preloader Alpha", "255"},
        {"Scrollbar Width", "16"},
        {"Width", "994"},
        {"Height", "768"},
        {"Minimum Width", "768"},
        {"Font Family", "Arial"},
        {"Font Size", "10"},
        {"Line Height", "1.1875"},
        {"Twitter Card", "(Collection)"},
        {"hreflang", "(Collection)"},
        {"Type", "Master Frame (requires content place holder)"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(Shown(name), text) << name;
    EXPECT_TRUE(Get("Width")->IsEnabled());
    EXPECT_TRUE(Get("Height")->IsEnabled());
    EXPECT_TRUE(Get("Center in Browser Window")->IsEnabled());
    for (const char* name :
         {"Thumb Border Color", "Thumb Border Color - hover", "Thumb Color", "Thumb Color - hover", "Track Color"})
        EXPECT_TRUE(Get(name)->IsValueUnspecified()) << name;
    EXPECT_FALSE(Get("Preloader Overlay")->IsValueUnspecified());
    EXPECT_FALSE(Get("Text Color")->IsValueUnspecified());
    EXPECT_EQ(Get("Twitter Card")->GetAttribute(wxPG_ATTR_HINT).GetString(), "(Collection)");
    EXPECT_TRUE(Get("Twitter Card")->HasFlag(wxPG_PROP_NOEDITOR));
    EXPECT_EQ(Get("Delay")->GetAttribute(wxPG_ATTR_MAX).GetLong(), 9999);
    EXPECT_EQ(Get("Width")->GetAttribute(wxPG_ATTR_MAX).GetLong(), 32767);
    EXPECT_EQ(Get("Preloader Alpha")->GetAttribute(wxPG_ATTR_MAX).GetLong(), 255);
    EXPECT_EQ(Get("Background Image")->GetAttribute(wxPG_FILE_DIALOG_STYLE).GetLong(), 257);
}

TEST_F(TessaraPagePropertiesTest, looked_up_lists_match_texts_exactly_and_fall_back_to_the_first_entry)
{
    struct Case
    {
        const char* characterSet;
        const char* language;
        const char* theme;
        int fontSize;
        const char* fontFamily;
        const char* shownCharset;
        const char* shownLanguage;
        const char* shownTheme;
        const char* shownSize;
        const char* shownFont;
    };
    const Case cases[] = {
        {"ISO-8859-1", "mk", "smoothness", 12, "Verdana", "US/Western European (ISO-8859-1)", "Macedonian (FYROM)",
         "smoothness", "12", "Verdana"},
        {"utf-8", "", "bootstrap-dark", 17, "Tahoma", "None", "None", "Darkly", "6", "Arial"},
        {"", "EN", "missing", 160, "Courier New", "None", "None", "Darkly", "160", "Courier New"},
        {"Latin", "en-gb", "Darkly", 6, "", "None", "English (United Kingdom)", "Darkly", "6", "Arial"},
    };
    for (const Case& c : cases)
    {
        page->m_characterSet = c.characterSet;
        page->m_pageLanguage = c.language;
        page->m_theme = c.theme;
        page->m_fontSize = c.fontSize;
        page->m_fontFamily = c.fontFamily;
        Build();
        EXPECT_EQ(Shown("Character Set"), c.shownCharset) << c.characterSet;
        EXPECT_EQ(Shown("Page Language"), c.shownLanguage) << c.language;
        EXPECT_EQ(Shown("Theme"), c.shownTheme) << c.theme;
        EXPECT_EQ(Shown("Font Size"), c.shownSize) << c.fontSize;
        EXPECT_EQ(Shown("Font Family"), c.shownFont) << c.fontFamily;
        // Nothing is written back while the sheet is built.
        EXPECT_EQ(page->m_theme, c.theme);
    }
    // Themes: sorted, case-sensitive, without "-dark" names.
    EXPECT_EQ(Choices("Theme"), (std::vector<wxString>{"Darkly", "bootstrap", "cupertino", "smoothness"}));
    EXPECT_EQ(Choices("Character Set").size(), 29u);
    EXPECT_EQ(Choices("Page Language").size(), 150u);
    EXPECT_EQ(Choices("Gradient Style").size(), 36u);
    EXPECT_EQ(Choices("Font Size").size(), 35u);
}

TEST_F(TessaraPagePropertiesTest, class_offers_the_site_styles_without_state_variants)
{
    site.document.m_styles.Clear();
    Build();
    EXPECT_EQ(Choices("Class"), std::vector<wxString>{""});
    CStyle heading;
    heading.Name = "Heading 1";
    site.document.m_styles.Add(heading);
    heading.Name = "Heading 1:hover";
    site.document.m_styles.Add(heading);
    page->m_class = "Custom";
    Build();
    EXPECT_EQ(Choices("Class"), (std::vector<wxString>{"", "Heading 1"}));
    EXPECT_EQ(Shown("Class"), "Custom");
}

TEST_F(TessaraPagePropertiesTest, lightbox_and_preloader_lists_come_from_the_shipped_folders)
{
    ScratchFolder resources;
    resources.MakeFolder("lightbox/venobox");
    resources.MakeFolder("lightbox/notascript");
    resources.Write("lightbox/colorbox", "a plain file is no script folder");
    for (const char* name : {"spin.gif", "Bars.gif", "arrow.gif", "readme.txt"})
        resources.Write(wxString("preloaders/") + name, "GIF89a");
    CAppContext::Get().SetResourcesFolder(resources.Path());

    page->m_lightboxScript = "venobox";
    page->m_preloaderImage = "spin";
    Build();
    EXPECT_EQ(Choices("Lightbox Script"), (std::vector<wxString>{"fancybox", "magnificpopup", "venobox"}));
    EXPECT_EQ(Shown("Lightbox Script"), "venobox");
    EXPECT_EQ(Choices("Preloader Image"), (std::vector<wxString>{"(none)", "Bars", "arrow", "spin"}));
    EXPECT_EQ(Get("Preloader Image")->GetChoiceSelection(), 3);

    page->m_lightboxScript = "FancyBox";
    page->m_preloaderImage = "missing";
    Build();
    EXPECT_EQ(Shown("Lightbox Script"), "fancybox");
    EXPECT_EQ(Shown("Preloader Image"), "(none)");

    // Without the folders only the built-in entries are offered.
    CAppContext::Get().SetResourcesFolder(resources.File("nowhere"));
    page->m_lightboxScript = "venobox";
    Build();
    EXPECT_EQ(Choices("Lightbox Script"), (std::vector<wxString>{"fancybox", "magnificpopup"}));
    EXPECT_EQ(Shown("Lightbox Script"), "magnificpopup");
    EXPECT_EQ(Choices("Preloader Image"), std::vector<wxString>{"(none)"});
}

TEST_F(TessaraPagePropertiesTest, size_options_disable_their_dependent_properties)
{
    page->m_autoPageSize = true;
    page->m_use100Percent = true;
    page->m_width = 1200;
    Build();
    EXPECT_FALSE(Get("Width")->IsEnabled());
    EXPECT_FALSE(Get("Height")->IsEnabled());
    EXPECT_EQ(Shown("Width"), "1200");
    EXPECT_FALSE(Get("Center in Browser Window")->IsEnabled());
}

TEST_F(TessaraPagePropertiesTest, favourite_icons_show_one_field_each)
{
    page->m_favoritesIcon = "a.ico||c.png";
    Build();
    EXPECT_EQ(Get("Favorites Icon")->GetValue().GetString(), "a.ico");
    EXPECT_EQ(Get("Favorites Icon (32x32)")->GetValue().GetString(), "");
    EXPECT_EQ(Get("Favorites Icon (64x64)")->GetValue().GetString(), "c.png");
    page->m_favoritesIcon = "only.ico";
    Build();
    EXPECT_EQ(Get("Favorites Icon")->GetValue().GetString(), "only.ico");
    EXPECT_EQ(Get("Favorites Icon (64x64)")->GetValue().GetString(), "");
}

TEST_F(TessaraPagePropertiesTest, visibility_follows_background_mode_redirect_and_master_page)
{
    const char* const background[] = {"Background Color", "Background Image", "Background Size", "Horizontal Alignment",
                                      "Gradient Color",   "Gradient Style",   "Repeat",          "Vertical Alignment"};
    struct Case
    {
        int mode;
        std::vector<wxString> shown;
    };
    const Case cases[] = {
        {0, {"Background Color"}},
        {1, {"Background Image", "Background Size", "Horizontal Alignment", "Repeat", "Vertical Alignment"}},
        {2, {"Background Color", "Gradient Color", "Gradient Style"}},
        {3, {}},
    };
    for (const Case& c : cases)
    {
        page->m_style.BackgroundMode[0] = c.mode;
        Build();
        for (const char* name : background)
        {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
            EXPECT_EQ(Visible(name), expected) << "mode " << c.mode << ": " << name;
        }
        EXPECT_TRUE(Visible("Class"));
        EXPECT_TRUE(Visible("Background Mode"));
    }

    for (bool on : {false, true})
    {
        page->m_enableRedirect = on;
        page->m_enableMasterPage = on;
        page->m_redirectDelay = 30;
        Build();
        for (const char* name : {"Delay", "URL", "Page", "Type"})
            EXPECT_EQ(Visible(name), on) << name;
        EXPECT_EQ(Shown("Delay"), "30");
    }

    // The rules read the page, not the grid, and skip what the grid lacks.
    page->m_enableRedirect = false;
    Build();
    page->m_enableRedirect = true;
    grid->DeleteProperty(Get("URL"));
    page->UpdatePropertyVisibility(grid);
    EXPECT_TRUE(Visible("Delay"));
}

TEST_F(TessaraPagePropertiesTest, sheet_fills_the_inspector_page_of_a_grid_manager)
{
    wxPropertyGridManager* manager = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(480, 380),
                                                               wxPG_TOOLBAR | wxPG_DESCRIPTION);
    wxPropertyGridPage* properties = manager->AddPage("Properties");
    page->m_style.BackgroundMode[0] = 3;
    page->CreateProperties(properties);
    EXPECT_TRUE(properties->GetPropertyByName("Favorites Icon (64x64)"));
    EXPECT_TRUE(properties->GetPropertyByName("Background Color")->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(properties->GetPropertyByName("Delay")->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_FALSE(properties->GetPropertyByName("Background Mode")->HasFlag(wxPG_PROP_HIDDEN));
    properties->Clear();
    manager->Destroy();
}

TEST_F(TessaraPagePropertiesTest, stored_numbers_outside_a_choice_list_build_without_a_selection)
{
    page->m_direction = 9;
    page->m_jQueryVersion = -1;
    page->m_style.BackgroundMode[0] = 5;
    Build();
    EXPECT_EQ(Get("Direction")->GetChoiceSelection(), wxNOT_FOUND);
    EXPECT_EQ(Get("jQuery Version")->GetChoiceSelection(), wxNOT_FOUND);
    // A mode that the sheet does not offer shows no background property.
    EXPECT_FALSE(Visible("Background Color"));
    EXPECT_FALSE(Visible("Background Image"));
}
