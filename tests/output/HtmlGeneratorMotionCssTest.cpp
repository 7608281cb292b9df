// Reduced-motion queries, the page's dark-theme rules and the named styles
// with their dark-theme copies.
#include "output/HtmlGenerator.h"

#include "core/records/ResponsiveStyle.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GeneratedCssChecks.h"

#include <gtest/gtest.h>

namespace
{

struct HtmlGeneratorMotionCss : public ::testing::Test
{
    HtmlGeneratorMotionCss() { item = site.AddItem(wxS("index")); }

    CTessaraPage& Page() { return item->m_page; }

    ObjectTestSite site;
    CTessaraPageItem* item = nullptr;
    CHtmlGenerator generator;
};

CStyle Named(const wxString& name)
{
    CStyle style;
    style.Name = name;
    return style;
}

} // namespace

TEST_F(HtmlGeneratorMotionCss, small_screens_and_reduced_motion_switch_animations_off)
{
    Page().m_disableAnimationsSmall = true;
    Page().m_minimumWidth = wxS("600");
    Page().m_disableAnimationsReducedMotion = true;
    const wxString css = generator.GetMotionAndDarkThemeCss(item);
    EXPECT_EQ(css, wxS("@media all and (max-width:600px)\r\n{\r\n*\r\n{\r\n   transition-property: none !important;\r\n"
                       "   animation: none !important;\r\n}\r\n}\r\n"
                       "@media (prefers-reduced-motion: reduce)\r\n{\r\n*\r\n{\r\n"
                       "   transition-property: none !important;\r\n   animation: none !important;\r\n}\r\n}\r\n"));
    EXPECT_EQ(CssShapeProblems(css), "");

    Page().m_minimumWidth.clear();
    Page().m_disableAnimationsReducedMotion = false;
    EXPECT_EQ(generator.GetMotionAndDarkThemeCss(item), wxS(""));
    EXPECT_EQ(generator.GetMotionAndDarkThemeCss(nullptr), wxS(""));
}

TEST_F(HtmlGeneratorMotionCss, manual_dark_scheme_inverts_background_and_listed_objects)
{
    Page().m_invertBackgroundInDark = true;
    generator.m_pageStyle.BackgroundMode[0] = 0;
    generator.m_pageStyle.BackgroundColor[0] = wxColour(255, 255, 240);
    generator.m_invertedIds.push_back(wxS("a"));
    generator.m_invertedIds.push_back(wxS("b"));
    EXPECT_EQ(generator.GetMotionAndDarkThemeCss(item),
              wxS(".darktheme body\r\n{\r\n   background-color: #00000F;\r\n}\r\n"
                  ".darktheme #a,\r\n.darktheme #b\r\n{\r\n   filter: invert(100%);\r\n}\r\n"));

    // Only a solid background is inverted; the objects still are.
    generator.m_pageStyle.BackgroundMode[0] = 2;
    EXPECT_EQ(generator.GetMotionAndDarkThemeCss(item),
              wxS(".darktheme #a,\r\n.darktheme #b\r\n{\r\n   filter: invert(100%);\r\n}\r\n"));
}

TEST_F(HtmlGeneratorMotionCss, media_query_dark_scheme_wraps_the_rules_in_one_block)
{
    generator.m_darkSchemeMode = 1;
    Page().m_invertBackgroundInDark = true;
    generator.m_pageStyle.BackgroundColor[0] = *wxWHITE;
    EXPECT_EQ(
        generator.GetMotionAndDarkThemeCss(item),
        wxS("@media (prefers-color-scheme: dark)\r\n{\r\nbody\r\n{\r\n   background-color: #000000;\r\n}\r\n}\r\n"));
    generator.m_invertedIds.push_back(wxS("logo"));
    const wxString css = generator.GetMotionAndDarkThemeCss(item);
    EXPECT_EQ(css, wxS("@media (prefers-color-scheme: dark)\r\n{\r\nbody\r\n{\r\n   background-color: #000000;\r\n}\r\n"
                       "#logo\r\n{\r\n   filter: invert(100%);\r\n}\r\n}\r\n"));
    EXPECT_EQ(CssShapeProblems(css), "");
}

TEST_F(HtmlGeneratorMotionCss, object_css_becomes_a_style_element_only_when_not_empty)
{
    wxString page;
    wxString objectCss;
    generator.m_objectsHtml = wxS("<div style =\"left:0\"></div>");
    generator.AppendObjectStyleBlock(page, item, objectCss);
    EXPECT_EQ(page, wxS(""));
    EXPECT_EQ(generator.m_objectsHtml, wxS("<div style=\"left:0\"></div>"));

    objectCss = wxS("#a\r\n{\r\n   color: red;\r\n}\r\n");
    Page().m_disableAnimationsReducedMotion = true;
    generator.AppendObjectStyleBlock(page, item, objectCss);
    EXPECT_TRUE(page.StartsWith(wxS("<style type=\"text/css\">\r\n#a\r\n{")));
    EXPECT_NE(page.Find(wxS("prefers-reduced-motion")), wxNOT_FOUND);
    EXPECT_TRUE(page.EndsWith(wxS("}\r\n</style>\r\n")));
}

TEST_F(HtmlGeneratorMotionCss, dark_copy_of_a_named_style_carries_only_its_dark_colours)
{
    CStyle plain = Named(wxS("plain"));
    CStyle title = Named(wxS("title"));
    title.TextColor = wxColour(0, 0, 0);
    title.BlurRadius = 4;
    title.ShadowColor = wxColour(0, 0, 255);
    title.FontFamily = wxS("Georgia");
    title.DarkTextColor = wxColour(238, 238, 238);
    generator.m_styles.Add(plain);
    generator.m_styles.Add(title);
    const wxString css = generator.GetNamedStylesCss(item);
    EXPECT_EQ(css.Left(css.Find(wxS(".title"))), wxS(".plain\r\n{\r\n   text-decoration: none;\r\n}\r\n"));
    EXPECT_NE(css.Find(wxS(".darktheme .title\r\n{\r\n   text-decoration: none;\r\n   color: #EEEEEE;\r\n"
                           "   --color: #EEEEEE;\r\n}\r\n")),
              wxNOT_FOUND)
        << css;
    // The light rule's shadow is not repainted black in the dark theme.
    EXPECT_EQ(css.Mid(css.Find(wxS(".darktheme"))).Find(wxS("box-shadow")), wxNOT_FOUND);
    EXPECT_EQ(CssShapeProblems(css), "");

    generator.m_darkSchemeMode = 1;
    EXPECT_NE(generator.GetNamedStylesCss(item).Find(wxS("@media (prefers-color-scheme: dark)\r\n{\r\n.title\r\n{")),
              wxNOT_FOUND);
}

TEST_F(HtmlGeneratorMotionCss, disabled_media_queries_drop_dark_copies_and_variants_but_not_page_rules)
{
    CStyle title = Named(wxS("title"));
    title.DarkTextColor = *wxWHITE;
    CResponsiveStyle variant(title);
    variant.BreakpointWidth = 480;
    title.ResponsiveStyles.Add(variant);
    generator.m_styles.Add(title);
    CBreakPoint narrow;
    narrow.m_deviceWidth = 480;
    generator.m_breakpoints.Add(narrow);
    generator.m_invertedIds.push_back(wxS("logo"));

    const wxString full = generator.GetNamedStylesCss(item);
    EXPECT_NE(full.Find(wxS(".darktheme .title")), wxNOT_FOUND);
    EXPECT_NE(full.Find(wxS("@media only screen and (max-width: 480px)\r\n{\r\n.title")), wxNOT_FOUND);

    generator.m_disableMediaQueries = true;
    EXPECT_EQ(generator.GetNamedStylesCss(item), wxS(".title\r\n{\r\n   text-decoration: none;\r\n}\r\n"));
    EXPECT_NE(generator.GetMotionAndDarkThemeCss(item).Find(wxS(".darktheme #logo")), wxNOT_FOUND);
}
