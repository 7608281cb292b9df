// A changed property of the page's sheet applied to the page: the stored
// value, the side effects on the sheet and the view, the master page object,
// and the inspector's page branch with its undo snapshot and modified flag.
#include "tests/document/PageSheetSupport.h"

#include "core/CssParser.h"
#include "document/DocumentServices.h"
#include "document/WebMasterPage.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

#include <functional>

namespace
{

// A view bound to the site's document that counts what the page asks of it.
struct PageView : public CountingView
{
    bool LoadPageBackgroundImage(bool) override
    {
        ++backgroundLoads;
        return true;
    }
    void SetCanvasSize(int width, int height, bool) override { canvasSize = wxSize(width, height); }
    void RemoveBreakpointStates(CTessaraObject* object) override { forgotten.push_back(object); }
    void OnUpdate(wxView*, wxObject*) override { ++updates; }

    int backgroundLoads = 0;
    int updates = 0;
    wxSize canvasSize;
    std::vector<CTessaraObject*> forgotten;
};

class TessaraPagePropertyChangesTest : public PageSheetFixture
{
protected:
    void SetUp() override
    {
        PageSheetFixture::SetUp();
        master = site.AddItem("master");
        other = site.AddItem("other");
        view.pageItem = item;
    }
    void TearDown() override
    {
        CDocumentServices::Get().SetDeselector(nullptr);
        view.SetDocument(nullptr);
        PageSheetFixture::TearDown();
    }

    // Binds the view to the document and makes it the main frame's view.
    void AttachView()
    {
        view.SetDocument(&site.document);
        CPropertyServices::Get().SetViewProvider([this] { return &view; });
    }

    // Gives the sheet's property the value as the user would and hands it to
    // the page.
    void Change(const wxString& name, const wxVariant& value)
    {
        wxPGProperty* property = Get(name);
        ASSERT_TRUE(property) << name;
        property->SetValue(value);
        EXPECT_TRUE(page->OnPropertyChanged(property));
    }
    void Clear(const wxString& name)
    {
        wxPGProperty* property = Get(name);
        ASSERT_TRUE(property) << name;
        property->SetValueToUnspecified();
        EXPECT_TRUE(page->OnPropertyChanged(property));
    }
    static wxString Css(const wxColour& colour) { return colour.GetAsString(wxC2S_CSS_SYNTAX); }
    static wxVariant Colour(const wxColour& colour)
    {
        wxVariant value;
        value << colour;
        return value;
    }

    std::vector<CWebMasterPage*> MasterObjects() const
    {
        std::vector<CWebMasterPage*> found;
        for (wxList::compatibility_iterator node = page->m_objects.GetFirst(); node; node = node->GetNext())
            if (node->GetData()->IsKindOf(wxCLASSINFO(CWebMasterPage)))
                found.push_back(static_cast<CWebMasterPage*>(node->GetData()));
        return found;
    }

    CTessaraPageItem* master = nullptr;
    CTessaraPageItem* other = nullptr;
    PageView view;
};

} // namespace

TEST_F(TessaraPagePropertyChangesTest, each_property_stores_its_value_in_the_page)
{
    Build();
    struct Case
    {
        const char* name;
        wxVariant value;
        std::function<bool()> stored;
    };
    const Case cases[] = {
        {"Title", wxVariant("Welcome"), [&] { return page->m_title == "Welcome"; }},
        {"Direction", wxVariant(1L), [&] { return page->m_direction == 1; }},
        {"Document Type", wxVariant(2L), [&] { return page->m_documentType == 2; }},
        {"File Extension", wxVariant("php"), [&] { return page->m_fileExtension == "php"; }},
        {"Center in Browser Window", wxVariant(true), [&] { return page->m_centerInBrowser; }},
        {"Class", wxVariant("Custom"), [&] { return page->m_class == "Custom"; }},
        {"Background Size", wxVariant("cover"), [&] { return page->m_style.BackgroundSize[0] == "cover"; }},
        {"Gradient Style", wxVariant(5L), [&] { return page->m_style.GradientStyle[0] == 5; }},
        {"Repeat", wxVariant(3L), [&] { return page->m_style.BackgroundRepeat[0] == 3; }},
        {"Background Color", Colour(wxColour(1, 2, 3)),
         [&] { return page->m_style.BackgroundColor[0] == wxColour(1, 2, 3); }},
        {"Link Color (visited)", Colour(wxColour(9, 8, 7)),
         [&] { return page->m_linkColorVisited == wxColour(9, 8, 7); }},
        {"Underline Mode", wxVariant(2L), [&] { return page->m_underlineMode == 2; }},
        {"Keywords", wxVariant("a, b"), [&] { return page->m_keywords == "a, b"; }},
        {"Open Graph Type", wxVariant("video.movie"), [&] { return page->m_ogType == "video.movie"; }},
        {"Delay", wxVariant(15L), [&] { return page->m_redirectDelay == 15; }},
        {"URL", wxVariant("https://example.com/"), [&] { return page->m_redirectUrl == "https://example.com/"; }},
        {"Robots", wxVariant(4L), [&] { return page->m_robots == 4; }},
        {"jQuery Version", wxVariant(2L), [&] { return page->m_jQueryVersion == 2; }},
        {"Lightbox Script", wxVariant(0L), [&] { return page->m_lightboxScript == "fancybox"; }},
        {"Preloader Alpha", wxVariant(128L), [&] { return page->m_preloaderAlpha == 128; }},
        {"Scrollbar Width", wxVariant(10L), [&] { return page->m_scrollbarWidth == 10; }},
        {"Thumb Color", Colour(wxColour(4, 5, 6)), [&] { return page->m_thumbColor == wxColour(4, 5, 6); }},
        {"Minimum Width", wxVariant("600"), [&] { return page->m_minimumWidth == "600"; }},
        {"Font Family", wxVariant(0L), [&] { return page->m_fontFamily == "Arial"; }},
        {"Text Color", Colour(wxColour(7, 7, 7)), [&] { return page->m_textColor == wxColour(7, 7, 7); }},
        {"Use Theme", wxVariant(true), [&] { return page->m_useTheme; }},
    };
    for (const Case& c : cases)
    {
        Change(c.name, c.value);
        EXPECT_TRUE(c.stored()) << c.name;
    }
}

TEST_F(TessaraPagePropertyChangesTest, choices_stored_as_texts_are_converted)
{
    Build();
    struct Case
    {
        const char* name;
        long position;
        std::function<wxString()> stored;
        const char* expected;
    };
    const Case cases[] = {
        {"Character Set", 0, [&] { return page->m_characterSet; }, ""},
        {"Character Set", 1, [&] { return page->m_characterSet; }, "ISO-8859-6"},
        {"Character Set", 24, [&] { return page->m_characterSet; }, "UTF-8"},
        {"Page Language", 0, [&] { return page->m_pageLanguage; }, ""},
        {"Page Language", 1, [&] { return page->m_pageLanguage; }, "af"},
        {"Page Language", 89, [&] { return page->m_pageLanguage; }, "mk"},
        {"Font Size", 6, [&] { return wxString::Format("%d", page->m_fontSize); }, "12"},
        {"Font Size", 34, [&] { return wxString::Format("%d", page->m_fontSize); }, "160"},
        {"Preloader Image", 0, [&] { return page->m_preloaderImage; }, ""},
        {"Theme", 0, [&] { return page->m_theme; }, "Darkly"},
    };
    for (const Case& c : cases)
    {
        Change(c.name, wxVariant(c.position));
        EXPECT_EQ(c.stored(), c.expected) << c.name << " " << c.position;
    }
}

TEST_F(TessaraPagePropertyChangesTest, favourite_icons_always_keep_three_fields)
{
    struct Case
    {
        const char* before;
        const char* name;
        const char* path;
        const char* after;
    };
    const Case cases[] = {
        {"", "Favorites Icon (64x64)", "big.png", "||big.png"},
        {"a.ico|b.png|c.png", "Favorites Icon", "new.ico", "new.ico|b.png|c.png"},
        {"a.ico", "Favorites Icon (32x32)", "mid.png", "a.ico|mid.png|"},
    };
    for (const Case& c : cases)
    {
        page->m_favoritesIcon = c.before;
        Build();
        Change(c.name, wxVariant(c.path));
        EXPECT_EQ(page->m_favoritesIcon, c.after) << c.before;
    }
}

TEST_F(TessaraPagePropertyChangesTest, background_mode_clears_the_image_and_updates_the_sheet)
{
    page->m_style.BackgroundMode[0] = 1;
    page->m_style.BackgroundImage[0] = "back.png";
    Build();
    ASSERT_FALSE(Get("Background Image")->HasFlag(wxPG_PROP_HIDDEN));
    Change("Background Mode", wxVariant(0L));
    EXPECT_EQ(page->m_style.BackgroundMode[0], 0);
    EXPECT_EQ(page->m_style.BackgroundImage[0], "");
    EXPECT_TRUE(Get("Background Image")->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_FALSE(Get("Background Color")->HasFlag(wxPG_PROP_HIDDEN));
    // The hidden property keeps the path it showed.
    EXPECT_EQ(Get("Background Image")->GetValue().GetString(), "back.png");
    Change("Background Mode", wxVariant(1L));
    EXPECT_EQ(page->m_style.BackgroundImage[0], "");
    EXPECT_FALSE(Get("Background Image")->HasFlag(wxPG_PROP_HIDDEN));
}

TEST_F(TessaraPagePropertyChangesTest, switches_enable_and_show_their_dependent_properties)
{
    Build();
    Change("Use 100% page width/height", wxVariant(true));
    EXPECT_TRUE(page->m_use100Percent);
    EXPECT_TRUE(page->m_fullSizeCompanion);
    EXPECT_TRUE(page->m_centerInBrowser);
    EXPECT_FALSE(Get("Center in Browser Window")->IsEnabled());
    Change("Use 100% page width/height", wxVariant(false));
    EXPECT_FALSE(page->m_fullSizeCompanion);
    EXPECT_TRUE(page->m_centerInBrowser);
    EXPECT_TRUE(Get("Center in Browser Window")->IsEnabled());

    Change("Automatic Page Size", wxVariant(true));
    EXPECT_FALSE(Get("Width")->IsEnabled());
    EXPECT_FALSE(Get("Height")->IsEnabled());
    Change("Automatic Page Size", wxVariant(false));
    EXPECT_TRUE(Get("Width")->IsEnabled());

    Change("Enable Redirect", wxVariant(true));
    EXPECT_TRUE(page->m_enableRedirect);
    EXPECT_FALSE(Get("Delay")->HasFlag(wxPG_PROP_HIDDEN));
    Change("Enable Redirect", wxVariant(false));
    EXPECT_TRUE(Get("URL")->HasFlag(wxPG_PROP_HIDDEN));
}

TEST_F(TessaraPagePropertyChangesTest, size_and_background_image_reach_the_document_view)
{
    Build();
    // Without a view the values are stored all the same.
    Change("Width", wxVariant(1200L));
    EXPECT_EQ(page->m_width, 1200);
    AttachView();
    Change("Height", wxVariant(900L));
    EXPECT_EQ(page->m_height, 900);
    EXPECT_EQ(view.canvasSize, wxSize(1200, 900));
    Change("Background Image", wxVariant("images/back.png"));
    EXPECT_EQ(page->m_style.BackgroundImage[0], "images/back.png");
    EXPECT_EQ(view.backgroundLoads, 1);
    EXPECT_TRUE(page->m_publishPending2);
}

TEST_F(TessaraPagePropertyChangesTest, theme_change_drops_the_cached_style_sheet)
{
    Build();
    page->m_themeCache = new CCssParser();
    Change("Theme", wxVariant(3L));
    EXPECT_EQ(page->m_theme, "smoothness");
    EXPECT_EQ(page->m_themeCache, nullptr);
}

TEST_F(TessaraPagePropertyChangesTest, cleared_colours_only_unset_the_optional_ones)
{
    page->m_thumbColor = wxColour(1, 1, 1);
    Build();
    Clear("Link Color");
    EXPECT_EQ(page->m_linkColor, wxColour(0, 0, 255));
    Clear("Thumb Color");
    EXPECT_FALSE(page->m_thumbColor.IsOk());
}

TEST_F(TessaraPagePropertyChangesTest, unknown_and_collection_names_leave_the_page_unchanged)
{
    Build();
    page->m_title = "Kept";
    wxStringProperty stray("Not a page setting", wxPG_LABEL, "x");
    EXPECT_TRUE(page->OnPropertyChanged(&stray));
    for (const char* name : {"Twitter Card", "hreflang", "Events", "Apple Touch Icons"})
        EXPECT_TRUE(page->OnPropertyChanged(Get(name))) << name;
    EXPECT_EQ(page->m_title, "Kept");
    EXPECT_TRUE(page->m_objects.IsEmpty());
}

TEST_F(TessaraPagePropertyChangesTest, master_page_object_follows_type_and_reference)
{
    AttachView();
    std::vector<CTessaraObject*> deselected;
    CDocumentServices::Get().SetDeselector([&](wxView*, CTessaraObject* object) { deselected.push_back(object); });
    page->m_enableMasterPage = true;
    Build();
    Change("Type", wxVariant(1L));
    EXPECT_TRUE(MasterObjects().empty());

    Change("Page", wxVariant(CTessaraDoc::MakePageLink(master->m_pageId)));
    ASSERT_EQ(MasterObjects().size(), 1u);
    CWebMasterPage* object = MasterObjects()[0];
    EXPECT_EQ(object->m_page, "smartlink://page00002");
    EXPECT_EQ(object->m_rect, wxRect(0, 0, 100, 100));
    EXPECT_EQ(object->m_pageItem, item);
    EXPECT_EQ(object->m_name, "MasterPage1");
    EXPECT_GE(object->m_id, 0);

    // Another page re-points the same object.
    object->m_embeddedPageItem = master;
    Change("Page", wxVariant(CTessaraDoc::MakePageLink(other->m_pageId)));
    ASSERT_EQ(MasterObjects().size(), 1u);
    EXPECT_EQ(MasterObjects()[0], object);
    EXPECT_EQ(object->m_page, "smartlink://page00003");
    EXPECT_EQ(object->m_embeddedPageItem, nullptr);

    // A master frame removes the object but keeps the reference.
    Change("Type", wxVariant(0L));
    EXPECT_TRUE(MasterObjects().empty());
    EXPECT_EQ(page->m_masterPage, "smartlink://page00003");
    EXPECT_EQ(deselected, std::vector<CTessaraObject*>{object});
    EXPECT_EQ(view.forgotten, std::vector<CTessaraObject*>{object});

    // Switching the master page off empties the reference and the cell.
    Change("Type", wxVariant(1L));
    ASSERT_EQ(MasterObjects().size(), 1u);
    Change("Enable Master Page", wxVariant(false));
    EXPECT_EQ(page->m_masterPage, "");
    EXPECT_EQ(Get("Page")->GetValue().GetString(), "");
    EXPECT_TRUE(Get("Page")->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(MasterObjects().empty());
}

TEST_F(TessaraPagePropertyChangesTest, only_the_first_master_page_object_is_repointed_or_removed)
{
    AttachView();
    CWebMasterPage* first = site.Place(item, new CWebMasterPage(wxRect(0, 0, 10, 10)), "First");
    CWebMasterPage* second = site.Place(item, new CWebMasterPage(wxRect(0, 0, 10, 10)), "Second");
    page->m_masterPageType = 1;
    page->m_masterPage = CTessaraDoc::MakePageLink(master->m_pageId);
    page->UpdateMasterPageObject();
    EXPECT_EQ(first->m_page, page->m_masterPage);
    EXPECT_EQ(second->m_page, "");
    page->m_masterPage.clear();
    page->UpdateMasterPageObject();
    EXPECT_EQ(MasterObjects(), std::vector<CWebMasterPage*>{second});
}

TEST_F(TessaraPagePropertyChangesTest, without_a_main_frame_view_the_master_page_object_stays)
{
    CWebMasterPage* object = site.Place(item, new CWebMasterPage(wxRect(0, 0, 10, 10)), "Kept");
    page->m_masterPageType = 0;
    page->UpdateMasterPageObject();
    EXPECT_EQ(MasterObjects(), std::vector<CWebMasterPage*>{object});
}

TEST_F(TessaraPagePropertyChangesTest, inspector_change_redraws_snapshots_and_sets_modified)
{
    AttachView();
    page->m_pageItem = nullptr;
    Build();
    site.document.Modify(false);
    const size_t snapshots = page->GetUndoCount();
    Get("Title")->SetValue(wxVariant("After"));
    page->ApplyPropertyChange(Get("Title"), &view);
    EXPECT_EQ(page->m_pageItem, item);
    EXPECT_EQ(page->m_title, "After");
    EXPECT_EQ(view.updates, 1);
    EXPECT_EQ(page->GetUndoCount(), snapshots + 1);
    EXPECT_TRUE(site.document.IsModified());

    // A name the page does not handle still counts as an edit.
    wxStringProperty stray("Not a page setting", wxPG_LABEL, "x");
    page->ApplyPropertyChange(&stray, &view);
    EXPECT_EQ(page->GetUndoCount(), snapshots + 2);
}

TEST_F(TessaraPagePropertyChangesTest, page_style_change_reaches_breakpoints_only_from_the_default_layout)
{
    AttachView();
    Build();
    const wxColour white(255, 255, 255);
    CBreakPoint same;
    same.m_style.BackgroundColor[0] = white;
    CBreakPoint own;
    own.m_style.BackgroundColor[0] = wxColour(10, 10, 10);
    page->m_breakpoints.Add(same);
    page->m_breakpoints.Add(own);

    Get("Background Color")->SetValue(Colour(wxColour(0, 128, 0)));
    page->ApplyPropertyChange(Get("Background Color"), &view);
    EXPECT_EQ(Css(page->m_style.BackgroundColor[0]), "rgb(0, 128, 0)");
    EXPECT_EQ(Css(page->m_breakpoints[0].m_style.BackgroundColor[0]), "rgb(0, 128, 0)");
    EXPECT_EQ(Css(page->m_breakpoints[1].m_style.BackgroundColor[0]), "rgb(10, 10, 10)");

    // While a breakpoint is shown the other breakpoints keep their styles.
    page->m_activeBreakpoint = 1;
    Get("Background Color")->SetValue(Colour(wxColour(0, 0, 128)));
    page->ApplyPropertyChange(Get("Background Color"), &view);
    page->m_activeBreakpoint = -1;
    EXPECT_EQ(Css(page->m_style.BackgroundColor[0]), "rgb(0, 0, 128)");
    EXPECT_EQ(Css(page->m_breakpoints[0].m_style.BackgroundColor[0]), "rgb(0, 128, 0)");
}
