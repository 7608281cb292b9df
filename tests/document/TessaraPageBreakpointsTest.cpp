// Switching a page between its default layout and its breakpoints, hiding
// and scaling objects that a layout does not know, and the font-size ladders.
#include "core/AppContext.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

namespace
{
// An object that scales only its position with the layout.
class FixedSizeObject : public CTessaraObject
{
public:
    explicit FixedSizeObject(const wxRect& rect) : CTessaraObject(rect) {}
    bool ScalesWithBreakpoint() override { return false; }
};

struct SettingsGuard
{
    CAppContext& context = CAppContext::Get();
    bool hide = context.GetHideNewObjects();
    bool scale = context.GetScaleNewObjects();
    int minimum = context.GetMinimumFontSize();
    ~SettingsGuard()
    {
        context.SetHideNewObjects(hide);
        context.SetScaleNewObjects(scale);
        context.SetMinimumFontSize(minimum);
    }
};

struct BreakpointTest : public ::testing::Test
{
    SettingsGuard settings;
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem("index");
    CTessaraPage& page = item->m_page;

    void AddBreakpoint(int deviceWidth, int orientation = 0, int pageWidth = -1)
    {
        CBreakPoint breakpoint;
        breakpoint.m_deviceWidth = deviceWidth;
        breakpoint.m_orientation = orientation;
        breakpoint.m_pageWidth = pageWidth < 0 ? deviceWidth : pageWidth;
        page.m_breakpoints.Add(breakpoint);
    }
};
} // namespace

TEST(FontSizeLadder, rounds_down_and_up_to_the_ladder)
{
    struct Case
    {
        int size, down, up;
    };
    const Case cases[] = {{5, 5, 6},      {6, 6, 6},       {7, 7, 7},       {17, 16, 18},    {19, 18, 20}, {33, 32, 36},
                          {100, 96, 104}, {159, 152, 160}, {160, 160, 160}, {200, 160, 200}, {-3, -3, 6},  {0, 0, 6}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(FontSizeLadderDown(c.size), c.down) << c.size;
        EXPECT_EQ(FontSizeLadderUp(c.size), c.up) << c.size;
    }
}

TEST_F(BreakpointTest, selecting_the_active_or_a_missing_index_changes_nothing)
{
    AddBreakpoint(480);
    CTessaraObject* box = site.Place(item, new CTessaraObject(wxRect(10, 20, 30, 40)), "Box");
    page.SelectBreakpoint(-1, false, true, false);
    page.SelectBreakpoint(1, false, true, false);
    EXPECT_EQ(page.m_activeBreakpoint, -1);
    EXPECT_TRUE(page.m_defaultLayout.m_states.IsEmpty());
    EXPECT_EQ(box->m_rect, wxRect(10, 20, 30, 40));
}

TEST_F(BreakpointTest, round_trip_gives_every_value_back)
{
    AddBreakpoint(480, 0, 500);
    CTessaraObject* box = site.Place(item, new CTessaraObject(wxRect(10, 20, 300, 40)), "Box");
    box->m_style.BackgroundColor[0] = wxColour(9, 9, 9);
    CGuideLine guide;
    guide.m_position = 77;
    page.m_guideLines.Add(guide);
    page.m_style.BackgroundColor[0] = wxColour(200, 200, 200);

    page.SelectBreakpoint(0, false, true, false);
    EXPECT_EQ(page.m_width, 500);
    EXPECT_TRUE(page.m_guideLines.IsEmpty());
    // The never-stored breakpoint style took the default layout's.
    EXPECT_EQ(page.m_style.BackgroundColor[0], wxColour(200, 200, 200));
    box->m_rect = wxRect(1, 2, 100, 20);
    box->m_style.BackgroundColor[0] = wxColour(1, 1, 1);
    box->m_style.FontName = "Verdana";
    box->m_visible = false;
    page.m_height = 1200;

    page.SelectBreakpoint(-1, false, true, false);
    EXPECT_EQ(box->m_rect, wxRect(10, 20, 300, 40));
    EXPECT_EQ(box->m_style.BackgroundColor[0], wxColour(9, 9, 9));
    EXPECT_TRUE(box->m_visible);
    EXPECT_EQ(box->m_style.FontName, "Verdana"); // the family never switches
    EXPECT_EQ(page.m_width, 994);
    EXPECT_EQ(page.m_height, 768);
    ASSERT_EQ(page.m_guideLines.GetCount(), 1u);
    EXPECT_EQ(page.m_guideLines[0].m_position, 77);

    page.SelectBreakpoint(0, false, true, false);
    EXPECT_EQ(box->m_rect, wxRect(1, 2, 100, 20));
    EXPECT_FALSE(box->m_visible);
    EXPECT_EQ(page.m_height, 1200);
}

TEST_F(BreakpointTest, new_objects_are_hidden_or_scaled_in_other_layouts)
{
    struct Case
    {
        bool hide, scale, scalesSize;
        bool visible;
        wxRect rect;
    };
    // Added at breakpoint 0 (page width 497, half of 994) at (100, 50,
    // 80 x 20), then the default layout entered interactively.
    const Case cases[] = {
        {true, false, true, false, wxRect(100, 50, 80, 20)},
        {false, false, true, true, wxRect(100, 50, 80, 20)},
        {true, true, true, true, wxRect(200, 100, 160, 40)},
        {true, true, false, true, wxRect(200, 100, 80, 20)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hide << c.scale << c.scalesSize);
        CTessaraPageItem* own = site.AddItem(wxString::Format("p%d", site.lastPageId + 1));
        CTessaraPage& p = own->m_page;
        CBreakPoint small;
        small.m_deviceWidth = 480;
        small.m_pageWidth = 497;
        p.m_breakpoints.Add(small);
        CAppContext::Get().SetHideNewObjects(c.hide);
        CAppContext::Get().SetScaleNewObjects(c.scale);
        p.SelectBreakpoint(0, false, true, false);
        CTessaraObject* added =
            c.scalesSize ? new CTessaraObject(wxRect(100, 50, 80, 20)) : new FixedSizeObject(wxRect(100, 50, 80, 20));
        site.Place(own, added, "Added");
        p.SelectBreakpoint(-1, true, true, false);
        EXPECT_EQ(added->m_visible, c.visible);
        EXPECT_EQ(added->m_rect, c.rect);
        EXPECT_EQ(CAppContext::Get().GetScaleNewObjects(), c.scale);
    }
}

TEST_F(BreakpointTest, a_temporary_switch_never_scales_and_keeps_the_setting)
{
    CAppContext::Get().SetScaleNewObjects(true);
    CBreakPoint small;
    small.m_deviceWidth = 480;
    small.m_pageWidth = 497;
    page.m_breakpoints.Add(small);
    page.SelectBreakpoint(0, false, true, false);
    CTessaraObject* added = site.Place(item, new CTessaraObject(wxRect(100, 50, 80, 20)), "Added");
    page.SelectBreakpoint(-1, false, false, false);
    EXPECT_EQ(added->m_rect, wxRect(100, 50, 80, 20));
    EXPECT_TRUE(CAppContext::Get().GetScaleNewObjects());
}

TEST_F(BreakpointTest, scale_source_prefers_the_narrowest_wider_layout)
{
    for (int width : {1200, 800, 600, 800})
        AddBreakpoint(width);
    const int id = 7;
    auto place = [&](size_t index)
    { page.m_breakpoints[index].AddState(id, true, wxRect(1, 1, 1, 1), CTessaraStyle()); };
    place(0);
    place(1);
    place(3);
    place(2);
    EXPECT_EQ(page.FindScaleSource(id, 700, false), &page.m_breakpoints[1]);  // 800, the earlier of two
    EXPECT_EQ(page.FindScaleSource(id, 1300, false), &page.m_breakpoints[0]); // no wider: widest narrower
    EXPECT_EQ(page.FindScaleSource(id, 800, false), &page.m_breakpoints[0]);  // equal width is no source
    EXPECT_EQ(page.FindScaleSource(99, 700, false), nullptr);
    page.m_defaultLayout.AddState(99, true, wxRect(1, 1, 1, 1), CTessaraStyle());
    EXPECT_EQ(page.FindScaleSource(99, 700, true), &page.m_defaultLayout);
}

TEST_F(BreakpointTest, scaled_fonts_follow_the_ladder_with_the_minimum)
{
    // Menus scale their style font size with the ladder-up.
    const wxClassInfo* kind = wxClassInfo::FindClass("CWebCssMenu");
    ASSERT_NE(kind, nullptr);
    CAppContext::Get().SetScaleNewObjects(true);
    CAppContext::Get().SetMinimumFontSize(8);
    struct Case
    {
        int size, pageWidth, expected;
    };
    // Factor = 994 / pageWidth of the source breakpoint.
    const Case cases[] = {{17, 994, 18}, {5, 994, 8}, {10, 497, 20}, {200, 994, 200}};
    for (const Case& c : cases)
    {
        CTessaraPageItem* own = site.AddItem(wxString::Format("p%d", site.lastPageId + 1));
        CTessaraPage& p = own->m_page;
        CTessaraObject* menu = static_cast<CTessaraObject*>(kind->CreateObject());
        site.Place(own, menu, "Menu");
        CBreakPoint source;
        source.m_deviceWidth = 1200;
        source.m_pageWidth = c.pageWidth;
        CTessaraStyle style = menu->m_style;
        style.FontSize = c.size;
        source.AddState(menu->m_id, true, wxRect(10, 10, 100, 30), style);
        p.m_breakpoints.Add(source);
        EXPECT_TRUE(p.ScaleNewObject(menu, 994, false));
        EXPECT_EQ(menu->m_style.FontSize, c.expected) << c.size << " at " << c.pageWidth;
    }
}

TEST_F(BreakpointTest, breakpoint_queries)
{
    AddBreakpoint(768, 2);
    AddBreakpoint(768, 0);
    EXPECT_EQ(page.FindBreakpoint(768, 0), 1);
    EXPECT_EQ(page.FindBreakpoint(768, 1), -1);
    int orientation = 42;
    EXPECT_EQ(page.GetActiveBreakpointWidth(orientation), -1);
    EXPECT_EQ(orientation, 42);
    page.SelectBreakpoint(0, false, true, false);
    EXPECT_EQ(page.GetActiveBreakpointWidth(orientation), 768);
    EXPECT_EQ(orientation, 2);
}

TEST_F(BreakpointTest, theme_widgets_take_only_their_font_and_spacing_from_a_layout)
{
    const wxClassInfo* kind = wxClassInfo::FindClass("CWebjQueryButton");
    ASSERT_NE(kind, nullptr);
    CTessaraObject* button = static_cast<CTessaraObject*>(kind->CreateObject());
    site.Place(item, button, "Button");
    button->m_style.FontSize = 12;
    button->m_style.BackgroundColor[0] = wxColour(1, 2, 3);
    button->m_style.MarginLeft = 4;
    button->m_style.PaddingLeft = 5;
    CBreakPoint small;
    small.m_deviceWidth = 480;
    small.m_pageWidth = 480;
    CTessaraStyle layout = button->m_style;
    layout.FontSize = 20;
    layout.Bold = true;
    layout.BackgroundColor[0] = wxColour(9, 9, 9);
    layout.MarginLeft = 14;
    layout.PaddingLeft = 15;
    small.AddState(button->m_id, true, wxRect(1, 1, 80, 30), layout);
    page.m_breakpoints.Add(small);

    page.SelectBreakpoint(0, false, true, false);
    EXPECT_EQ(button->m_rect, wxRect(1, 1, 80, 30));
    EXPECT_EQ(button->m_style.FontSize, 20);
    EXPECT_TRUE(button->m_style.Bold);
    EXPECT_EQ(button->m_style.MarginLeft, 14);
    EXPECT_EQ(button->m_style.PaddingLeft, 15);
    EXPECT_EQ(button->m_style.BackgroundColor[0], wxColour(1, 2, 3));
}
