// The page: defaults, clearing, copying another page, its background colour
// through master pages and class styles, renaming references and its files.
#include "document/TessaraPage.h"
#include "core/AppContext.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

namespace
{
struct PageTest : public ::testing::Test
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem("index");
    CTessaraPage& page = item->m_page;

    CTessaraPageItem* Add(const wxString& name) { return site.AddItem(name); }
    static wxString LinkTo(const CTessaraPageItem* target)
    {
        return wxString::Format("smartlink://page%05d", target->m_pageId);
    }
};
} // namespace

TEST_F(PageTest, new_page_defaults)
{
    CTessaraPage fresh;
    EXPECT_EQ(fresh.m_title, wxGetTranslation("Untitled Page"));
    EXPECT_EQ(fresh.m_width, 994);
    EXPECT_EQ(fresh.m_height, 768);
    EXPECT_EQ(fresh.m_fontFamily, "Arial");
    EXPECT_EQ(fresh.m_fontSize, 10);
    EXPECT_EQ(fresh.m_lineHeight, "1.1875");
    EXPECT_EQ(fresh.m_characterSet, "UTF-8");
    EXPECT_EQ(fresh.m_fileExtension, "html");
    EXPECT_EQ(fresh.m_theme, "bootstrap");
    EXPECT_EQ(fresh.m_lightboxScript, "magnificpopup");
    EXPECT_EQ(fresh.m_minimumWidth, "768");
    EXPECT_EQ(fresh.m_documentType, 3);
    EXPECT_EQ(fresh.m_underlineMode, 1);
    EXPECT_EQ(fresh.m_scrollbarWidth, 16);
    EXPECT_EQ(fresh.m_preloaderAlpha, 255);
    EXPECT_EQ(fresh.m_jQueryVersion, 3);
    EXPECT_TRUE(fresh.m_viewportMeta);
    EXPECT_EQ(fresh.m_activeBreakpoint, -1);
    EXPECT_EQ(fresh.m_style.BackgroundColor[0], wxColour(255, 255, 255));
    EXPECT_EQ(fresh.m_style.GradientColor[0], wxColour(255, 255, 255));
    EXPECT_EQ(fresh.m_textColor, wxColour(0, 0, 0));
    EXPECT_FALSE(fresh.m_thumbColor.IsOk());
    EXPECT_EQ(fresh.m_wizardData, "Design");
    EXPECT_EQ(fresh.m_generator.BeforeFirst(' '), "Corvela");
    EXPECT_EQ(fresh.GetUndoCount(), 0u);
    EXPECT_NE(wxClassInfo::FindClass("CTessaraPage"), nullptr);
}

TEST_F(PageTest, delete_contents_keeps_settings_and_breakpoint_index)
{
    site.Place(item, new CTessaraObject(wxRect(0, 0, 10, 10)), "Box");
    page.m_guideLines.Add(CGuideLine());
    page.m_events.Add(CEventEx());
    CBreakPoint breakpoint;
    page.m_breakpoints.Add(breakpoint);
    page.m_title = "Kept";
    page.m_width = 1200;
    page.m_activeBreakpoint = 0;
    page.DeleteContents();
    EXPECT_EQ(page.GetObjectCount(), 0u);
    EXPECT_TRUE(page.m_guideLines.IsEmpty());
    EXPECT_TRUE(page.m_events.IsEmpty());
    EXPECT_TRUE(page.m_breakpoints.IsEmpty());
    EXPECT_EQ(page.m_title, "Kept");
    EXPECT_EQ(page.m_width, 1200);
    EXPECT_EQ(page.m_activeBreakpoint, 0);
}

TEST_F(PageTest, copy_takes_objects_and_settings_but_not_the_twitter_card)
{
    CTessaraPageItem* source = Add("source");
    CTessaraObject* first = site.Place(source, new CTessaraObject(wxRect(1, 2, 3, 4)), "One");
    first->m_includeVisibility = false;
    site.Place(source, new CTessaraObject(wxRect(5, 6, 7, 8)), "Two");
    if (const wxClassInfo* badge = wxClassInfo::FindClass("CWebBuiltWith"))
        site.Place(source, static_cast<CTessaraObject*>(badge->CreateObject()), "Badge");
    source->m_page.m_title = "Source";
    source->m_page.m_width = 1280;
    source->m_page.m_twitterCardType = 2;
    source->m_page.m_twitterTitle = "card";
    source->m_page.m_wizardData = "Shop";
    source->m_page.m_hreflang.Add("de");
    CBreakPoint breakpoint;
    breakpoint.m_deviceWidth = 480;
    breakpoint.AddState(first->m_id, true, wxRect(9, 9, 9, 9), CTessaraStyle());
    source->m_page.m_breakpoints.Add(breakpoint);

    page.CopyFrom(source->m_page);
    ASSERT_EQ(page.GetObjectCount(), 2u);
    EXPECT_EQ(page.GetObject(0)->m_name, "One");
    EXPECT_EQ(page.GetObject(0)->m_id, first->m_id);
    EXPECT_FALSE(page.GetObject(0)->m_includeVisibility);
    EXPECT_EQ(page.GetObject(0)->m_pageItem, item);
    EXPECT_EQ(page.m_title, "Source");
    EXPECT_EQ(page.m_width, 1280);
    EXPECT_EQ(page.m_twitterCardType, 0);
    EXPECT_EQ(page.m_twitterTitle, "");
    EXPECT_EQ(page.m_wizardData, "Design");
    EXPECT_EQ(page.m_hreflang.GetCount(), 1u);
    ASSERT_EQ(page.m_breakpoints.GetCount(), 1u);
    EXPECT_NE(&page.m_breakpoints[0], &source->m_page.m_breakpoints[0]);
    EXPECT_TRUE(page.m_breakpoints[0].HasStateRect(first->m_id));
    EXPECT_TRUE(page.m_pagePublishFlag);
    EXPECT_TRUE(page.m_publishPending2);
    EXPECT_TRUE(page.m_publishPending3);
    EXPECT_FALSE(page.m_publishPending1);

    // Onto itself nothing changes.
    page.CopyFrom(page);
    EXPECT_EQ(page.GetObjectCount(), 2u);
}

TEST_F(PageTest, background_colour_follows_the_master_page_by_its_mode)
{
    CTessaraPageItem* master = Add("master");
    master->m_page.m_style.BackgroundColor[0] = wxColour(10, 20, 30);
    page.m_style.BackgroundColor[0] = wxColour(1, 1, 1);
    page.m_masterPage = LinkTo(master);
    page.m_masterPageType = 1;

    master->m_page.m_style.BackgroundMode[0] = 0;
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(1, 1, 1));
    master->m_page.m_style.BackgroundMode[0] = 2;
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(10, 20, 30));
    page.m_masterPageType = 0;
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(1, 1, 1));
}

TEST_F(PageTest, master_pages_in_a_circle_stop_at_the_first_repeat)
{
    CTessaraPageItem* a = Add("a");
    CTessaraPageItem* b = Add("b");
    for (CTessaraPageItem* p : {a, b})
    {
        p->m_page.m_masterPageType = 1;
        p->m_page.m_style.BackgroundMode[0] = 2;
    }
    a->m_page.m_style.BackgroundColor[0] = wxColour(1, 0, 0);
    b->m_page.m_style.BackgroundColor[0] = wxColour(0, 1, 0);
    a->m_page.m_masterPage = LinkTo(b);
    b->m_page.m_masterPage = LinkTo(a);
    EXPECT_EQ(a->m_page.GetBackgroundColour(), wxColour(0, 1, 0));
    EXPECT_EQ(b->m_page.GetBackgroundColour(), wxColour(1, 0, 0));

    a->m_page.m_masterPage = LinkTo(a);
    EXPECT_EQ(a->m_page.GetBackgroundColour(), wxColour(1, 0, 0));
}

TEST_F(PageTest, class_style_and_dark_scheme_colours)
{
    CStyle style;
    style.Name = "Paper";
    style.BackgroundColor = wxColour(5, 5, 5);
    style.DarkBackgroundColor = wxColour(50, 50, 50);
    site.document.m_styles.Add(style);
    page.m_style.BackgroundColor[0] = wxColour(10, 20, 30);

    CAppContext& context = CAppContext::Get();
    const bool dark = context.IsDarkSchemeShown();
    page.m_invertBackgroundInDark = true;
    context.SetDarkSchemeShown(true);
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(245, 235, 225));
    page.m_class = "Paper";
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(50, 50, 50));
    context.SetDarkSchemeShown(false);
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(5, 5, 5));
    page.m_class = "Missing";
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(10, 20, 30));
    context.SetDarkSchemeShown(dark);
}

TEST_F(PageTest, rename_references_matches_ids_exactly)
{
    CEventEx exact;
    exact.m_Target = "Button1";
    CEventEx otherCase;
    otherCase.m_Target = "button1";
    page.m_events.Add(exact);
    page.m_events.Add(otherCase);
    page.RenameReferences("Button1", "Submit");
    EXPECT_EQ(page.m_events[0].m_Target, "Submit");
    EXPECT_EQ(page.m_events[1].m_Target, "button1");
}

TEST_F(PageTest, page_files_in_their_order)
{
    page.m_style.BackgroundImage[0] = "/site/bg.png";
    page.m_ogImage = "/site/og.png";
    page.m_favoritesIcon = "/site/16.ico|/site/32.png";
    page.m_appleTouchIcons = "/site/touch.png";
    ASSERT_EQ(page.GetFileCount(), 5);
    EXPECT_EQ(page.GetFile(0), "/site/bg.png");
    EXPECT_EQ(page.GetFile(1), "/site/og.png");
    EXPECT_EQ(page.GetFile(3), "/site/32.png");
    EXPECT_EQ(page.GetFile(4), "/site/touch.png");
    EXPECT_EQ(page.GetFile(5), "");
    page.SetFile(3, "/other/32.png");
    EXPECT_EQ(page.m_favoritesIcon, "/site/16.ico|/other/32.png");
    page.m_ogImage.clear();
    EXPECT_EQ(page.GetFile(1), "/site/16.ico");
}
