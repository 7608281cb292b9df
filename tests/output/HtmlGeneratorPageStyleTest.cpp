// The page style block and the media queries of the page's breakpoints.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/records/ResponsiveStyle.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GeneratedCssChecks.h"
#include "tests/output/GenerationTestSite.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace
{

const wxString StyleOpen = wxS("<style type=\"text/css\">\r\n");
const wxString StyleClose = wxS("</style>\r\n");

// The CSS between the style tags of a block.
wxString Inner(const wxString& block)
{
    wxString css = block.AfterFirst('\n');
    return css.Left(css.Find(StyleClose));
}

struct HtmlGeneratorPageStyle : public ::testing::Test
{
    wxString Block(CHtmlGenerator::PageStyleFacts facts = CHtmlGenerator::PageStyleFacts(),
                   CTessaraPageItem* item = nullptr)
    {
        wxString page;
        generator.AppendPageStyleBlock(page, item, wxString(), facts);
        return page;
    }

    CHtmlGenerator generator;
};

} // namespace

TEST_F(HtmlGeneratorPageStyle, plain_page_gives_a_well_formed_body_rule)
{
    generator.m_pageStyle.BackgroundColor[0] = *wxWHITE;
    const wxString page = Block();
    EXPECT_TRUE(page.StartsWith(StyleOpen));
    EXPECT_TRUE(page.EndsWith(StyleClose));
    EXPECT_EQ(Inner(page), wxS("body\r\n{\r\n   background-color: #FFFFFF;\r\n   color: #000000;\r\n"
                               "   font-family: Arial;\r\n   font-weight: normal;\r\n   font-size: 13px;\r\n"
                               "   margin: 0;\r\n   padding: 0;\r\n}\r\n"));
}

TEST_F(HtmlGeneratorPageStyle, full_page_size_fills_the_window_and_has_no_breakpoint_container)
{
    generator.m_fullHeight = generator.m_centerInBrowser = generator.m_fullPageSize = true;
    const wxString css = Inner(Block());
    EXPECT_TRUE(css.StartsWith(wxS("html, body, #container\r\n{\r\n   width: 100%;\r\n   height: 100%;\r\n}\r\n")));
    EXPECT_NE(css.Find(wxS("   margin: 0;\r\n   padding: 0;\r\n}")), wxNOT_FOUND);
    EXPECT_EQ(CssShapeProblems(css), "");

    CBreakPoint narrow;
    narrow.m_deviceWidth = 480;
    narrow.m_pageWidth = 480;
    generator.m_breakpoints.Add(narrow);
    wxList none;
    EXPECT_EQ(generator.GetMediaQueriesCss(CHtmlGenerator::MediaQueriesPage, nullptr, none, wxString())
                  .Find(wxS("div#container")),
              wxNOT_FOUND);
}

TEST_F(HtmlGeneratorPageStyle, full_height_without_centring_centres_vertically_by_half_the_height)
{
    generator.m_fullHeight = generator.m_fullPageSize = true;
    for (int height : {768, 767})
    {
        generator.m_pageHeight = height;
        EXPECT_NE(Block().Find(wxS("   margin-bottom: -") + wxString::Format("%d", height / 2) + wxS("px;\r\n")),
                  wxNOT_FOUND)
            << height;
    }
}

TEST_F(HtmlGeneratorPageStyle, theme_class_drops_page_background_colour_and_family)
{
    generator.m_bodyClass = wxS("ts-theme-content");
    const wxString css = Inner(Block());
    EXPECT_EQ(css, wxS("body\r\n{\r\n   border-width: 0 !important;\r\n   font-weight: normal;\r\n"
                       "   font-size: 13px;\r\n   margin: 0;\r\n   padding: 0;\r\n}\r\n"));
    generator.m_bodyClass = wxS("mine");
    EXPECT_EQ(Inner(Block()).Find(wxS("border-width")), wxNOT_FOUND);
}

TEST_F(HtmlGeneratorPageStyle, link_rules_are_written_only_for_changed_link_settings)
{
    EXPECT_EQ(Block().Find(wxS("a\r\n{")), wxNOT_FOUND);
    generator.m_linkColorHover = wxColour(255, 0, 255);
    const wxString css = Inner(Block());
    EXPECT_NE(css.Find(wxS("a\r\n{\r\n   color: #0000FF;\r\n   text-decoration: underline;\r\n}\r\n")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS("a:hover\r\n{\r\n   color: #FF00FF;\r\n   text-decoration: underline;\r\n}\r\n")),
              wxNOT_FOUND);
    // Visited and active links keep their own colours against the changed
    // rule for all links.
    EXPECT_NE(css.Find(wxS("a:visited\r\n{\r\n   color: #800080;\r\n}\r\n")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS("a:active\r\n{\r\n   color: #FF0000;\r\n}\r\n")), wxNOT_FOUND);
    generator.m_linkColorVisited = generator.m_linkColorActive = generator.m_linkColor;
    EXPECT_EQ(Block().Find(wxS("a:visited")), wxNOT_FOUND);
    EXPECT_EQ(Block().Find(wxS("a:active")), wxNOT_FOUND);
    generator.m_underlineMode = 3;
    EXPECT_NE(Block().Find(wxS("   text-decoration: line-through;")), wxNOT_FOUND);
}

TEST_F(HtmlGeneratorPageStyle, scrollbar_width_decides_the_thin_scrollbar)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("index"));
    item->m_page.m_thumbColor = wxColour(10, 20, 30);
    item->m_page.m_trackColor = wxColour(200, 200, 200, 128);
    struct Case
    {
        int width;
        bool thin;
    };
    for (const Case c : {Case{16, false}, Case{15, true}, Case{0, false}})
    {
        item->m_page.m_scrollbarWidth = c.width;
        const wxString css = Inner(Block(CHtmlGenerator::PageStyleFacts(), item));
        EXPECT_EQ(css.Find(wxS("scrollbar-width: thin")) != wxNOT_FOUND, c.thin) << c.width;
        EXPECT_NE(css.Find(wxString::Format(wxS("*::-webkit-scrollbar\r\n{\r\n   width: %dpx;"), c.width)),
                  wxNOT_FOUND);
        EXPECT_NE(css.Find(wxS("scrollbar-color: rgba(10, 20, 30, 1.00) rgba(200, 200, 200, 0.50);")), wxNOT_FOUND);
        EXPECT_EQ(CssShapeProblems(css), "");
    }
    EXPECT_EQ(Block().Find(wxS("scrollbar")), wxNOT_FOUND);
}

TEST_F(HtmlGeneratorPageStyle, preloader_alpha_is_written_as_a_short_opacity)
{
    generator.m_preloaderImage = wxS("spinner");
    generator.m_preloaderAlpha = 128;
    const wxString css = Inner(Block());
    EXPECT_NE(css.Find(wxS("#preloader\r\n{\r\n   background: #FFFFFF url(\"spinner.gif\") no-repeat center center;\r\n"
                           "   bottom: 0;\r\n   opacity: 0.5;\r\n")),
              wxNOT_FOUND)
        << css;
}

// A picture named with its extension is not given a second one.
TEST_F(HtmlGeneratorPageStyle, preloader_picture_named_with_its_extension_gets_no_second_one)
{
    const struct
    {
        const wchar_t* name;
        const char* url;
    } cases[] = {
        {L"spinner", "url(\"spinner.gif\")"},
        {L"wait.gif", "url(\"wait.gif\")"},
        {L"wait.GIF", "url(\"wait.GIF\")"},
        {L"gif", "url(\"gif.gif\")"},
    };
    for (const auto& c : cases)
    {
        generator.m_preloaderImage = c.name;
        const wxString css = Inner(Block());
        EXPECT_NE(css.Find(wxString::FromUTF8(c.url)), wxNOT_FOUND) << c.name << "\n" << css;
        EXPECT_EQ(css.Find(wxS(".gif.gif")), wxNOT_FOUND) << css;
    }
}

TEST_F(HtmlGeneratorPageStyle, gradient_animations_and_tablet_queries_follow_the_object_pass)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("index"));
    item->m_page.m_safariBackgroundFix = true;
    generator.m_pageStyle.BackgroundMode[0] = 1;
    generator.m_pageStyle.BackgroundImage[0] = wxS("https://example.com/bg.png");
    generator.m_pageStyle.BackgroundSize[0] = wxS("cover");
    CHtmlGenerator::PageStyleFacts facts;
    facts.usesGradientFlash = true;
    facts.usesGradientRotate = true;
    facts.fixedBackgroundSelectors.push_back(wxS("#ts_a"));
    facts.fixedBackgroundSelectors.push_back(wxS("#b"));
    facts.headExtraHtml = wxS("<meta name=\"x\" content=\"y\">\r\n");
    const wxString page = Block(facts, item);
    const wxString css = Inner(page);
    EXPECT_TRUE(page.EndsWith(StyleClose + facts.headExtraHtml));
    EXPECT_LT(css.Find(wxS("@keyframes gradient-rotate")), css.Find(wxS("@keyframes gradient-flash")));
    EXPECT_EQ(css.Find(wxS("gradient-pulse")), wxNOT_FOUND);
    // The background moves to a fixed layer without its attachment.
    EXPECT_EQ(css.Find(wxS("   background-attachment: scroll;")), wxNOT_FOUND);
    EXPECT_EQ(css.Find(wxS("   background-attachment: fixed;")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS("body:after\r\n{\r\n   background-color:")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS("(orientation : landscape)\r\n{\r\n   #ts_a, #b\r\n   {\r\n      background-attachment: "
                           "scroll !important;\r\n   }\r\n}\r\n")),
              wxNOT_FOUND);
    EXPECT_EQ(CssShapeProblems(css), "");
}

// ---------------------------------------------------------------------------
// Media queries

namespace
{

struct HtmlGeneratorMediaQueries : public ::testing::Test
{
    void AddBreakpoint(int width, int orientation = 0)
    {
        CBreakPoint breakpoint;
        breakpoint.m_deviceWidth = width;
        breakpoint.m_pageWidth = width;
        breakpoint.m_pageHeight = 600;
        breakpoint.m_orientation = orientation;
        generator.m_breakpoints.Add(breakpoint);
    }
    wxString Queries(int mode = CHtmlGenerator::MediaQueriesPage)
    {
        wxList none;
        return generator.GetMediaQueriesCss(mode, nullptr, none, wxString());
    }
    // The query lines, in order.
    std::vector<std::string> QueryLines(const wxString& css)
    {
        std::vector<std::string> lines;
        wxString rest = css;
        while (rest.Contains(wxS("@media")))
        {
            rest = rest.AfterFirst('@');
            lines.push_back(("@" + rest.BeforeFirst('\r')).utf8_string());
        }
        return lines;
    }

    CHtmlGenerator generator;
};

} // namespace

TEST_F(HtmlGeneratorMediaQueries, smaller_and_larger_modes_give_the_ranges_of_the_breakpoints)
{
    AddBreakpoint(480);
    AddBreakpoint(768);
    generator.m_pageWidth = 994;
    EXPECT_EQ(QueryLines(Queries()), (std::vector<std::string>{"@media only screen and (max-width: 768px)",
                                                               "@media only screen and (max-width: 480px)"}));
    generator.m_breakpointsWhenLarger = true;
    EXPECT_EQ(QueryLines(Queries()),
              (std::vector<std::string>{"@media only screen and (min-width: 768px) and (max-width: 993px)",
                                        "@media only screen and (max-width: 767px)"}));
}

TEST_F(HtmlGeneratorMediaQueries, single_larger_breakpoint_has_no_minimum)
{
    AddBreakpoint(600);
    generator.m_breakpointsWhenLarger = true;
    EXPECT_EQ(QueryLines(Queries()), (std::vector<std::string>{"@media only screen and (max-width: 993px)"}));
}

TEST_F(HtmlGeneratorMediaQueries, equal_width_breakpoints_get_matching_media_ranges)
{
    AddBreakpoint(768, 1);
    AddBreakpoint(480, 0);
    AddBreakpoint(768, 2);
    AddBreakpoint(480, 1);
    generator.m_breakpointsWhenLarger = true;
    const std::vector<std::string> lines = QueryLines(Queries());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "@media only screen and (min-width: 768px) and (max-width: 993px) and (orientation: portrait)",
                  "@media only screen and (min-width: 768px) and (max-width: 993px) and (orientation: landscape)",
                  "@media only screen and (max-width: 767px) and (orientation: landscape)",
                  "@media only screen and (max-width: 767px)"}));
    // No range is empty or inverted.
    const std::regex range("min-width: (\\d+)px\\) and \\(max-width: (\\d+)px");
    for (const std::string& line : lines)
    {
        std::smatch match;
        if (std::regex_search(line, match, range))
        {
            EXPECT_LE(std::stoi(match[1]), std::stoi(match[2])) << line;
        }
    }
}

TEST_F(HtmlGeneratorMediaQueries, named_style_mode_writes_every_breakpoint_with_its_variants)
{
    AddBreakpoint(768);
    AddBreakpoint(480);
    CStyle style;
    style.Name = wxS("title");
    CResponsiveStyle variant(style);
    variant.BreakpointWidth = 480;
    variant.TextColor = wxColour(255, 0, 0);
    style.ResponsiveStyles.Add(variant);
    generator.m_styles.Add(style);
    const wxString css = Queries(CHtmlGenerator::MediaQueriesNamedStyles);
    EXPECT_EQ(css, wxS("@media only screen and (max-width: 768px)\r\n{\r\n}\r\n"
                       "@media only screen and (max-width: 480px)\r\n{\r\n.title\r\n{\r\n"
                       "   text-decoration: none;\r\n   color: #FF0000;\r\n   --color: #FF0000;\r\n}\r\n}\r\n"));
    EXPECT_EQ(CssShapeProblems(css), "");
}

TEST_F(HtmlGeneratorMediaQueries, page_mode_writes_container_changed_backgrounds_and_objects)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("index"));
    CTestBox* box = site.Place(item, new CTestBox(wxRect(10, 10, 100, 50)), wxS("box"));
    generator.m_centerInBrowser = true;
    generator.m_pageStyle.BackgroundColor[0] = *wxWHITE;
    AddBreakpoint(768);
    AddBreakpoint(480);
    // The same background as the page at 768, another one at 480.
    generator.m_breakpoints[0].m_style = generator.m_pageStyle;
    generator.m_breakpoints[0].AddState(box->m_id, true, wxRect(5, 5, 300, 40), box->m_style);
    generator.m_breakpoints[1].m_style.BackgroundMode[0] = 0;
    generator.m_breakpoints[1].m_style.BackgroundColor[0] = wxColour(1, 2, 3);
    const wxString css =
        generator.GetMediaQueriesCss(CHtmlGenerator::MediaQueriesPage, item, item->m_page.m_objects, wxString());
    const wxString wide = css.BeforeLast('@');
    const wxString narrow = css.AfterLast('@');
    EXPECT_NE(wide.Find(wxS("div#container\r\n{\r\n   width: 768px;\r\n}\r\n")), wxNOT_FOUND);
    EXPECT_NE(narrow.Find(wxS("div#container\r\n{\r\n   width: 480px;\r\n}\r\n")), wxNOT_FOUND);
    EXPECT_NE(narrow.Find(wxS("body\r\n{\r\n   background-color: #010203;\r\n   background-image: none;\r\n}")),
              wxNOT_FOUND)
        << narrow;
    EXPECT_EQ(wide.Find(wxS("body\r\n{")), wxNOT_FOUND) << wide;
    EXPECT_NE(wide.Find(wxS("box")), wxNOT_FOUND) << wide;
    EXPECT_EQ(CssShapeProblems(css), "");
}
