// The "@media" block of an object's simple per-breakpoint override, its style
// at a page breakpoint, the comparison of its styles across breakpoints and
// the two text operations of the per-breakpoint CSS.
#include "core/TextHelpers.h"
#include "core/records/BreakPoint.h"
#include "document/TessaraPage.h"
#include "objects/ObjectBreakpointCss.h"
#include "objects/layout/WebBootstrapCardContainer.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "objects/text/WebText.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An object whose breakpoint answers the test chooses.
class MediaProbe : public CTessaraObject
{
public:
    MediaProbe() : CTessaraObject(wxRect(0, 0, 100, 40)) {}
    bool SupportsBreakpoints() override { return supports; }
    bool AutoSizesWithFont() override { return autoSizes; }
    bool HasWrapper() override { return false; }
    void GetBreakpointSelectors(wxString& textSelector, wxString& boxSelector) override
    {
        textSelector = text.empty() ? m_name : text;
        boxSelector = box.empty() ? m_name : box;
    }

    bool supports = true;
    bool autoSizes = false;
    wxString text;
    wxString box;
};

class ResponsiveObject : public testing::Test
{
protected:
    ResponsiveObject() { page = site.AddItem("index"); }

    template <typename T> T* Add(T* object, const wxString& name, int containerId = -1)
    {
        return site.Place(page, object, name, containerId);
    }

    // A layout grid that places its children in the page flow.
    CWebLayoutGridPro* AddGrid() { return Add(new CWebLayoutGridPro(wxRect(0, 0, 900, 300)), "Grid"); }

    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
};

const char* const kHead = "@media all and (max-width:768px) \r\n{\r\n";

// Texts compared as UTF-8, so that a failure shows them readably.
std::string Text(const wxString& text)
{
    return text.utf8_string();
}
} // namespace

TEST_F(ResponsiveObject, MediaBlockOfTheSimpleOverride)
{
    struct Case
    {
        const char* label;
        const char* width;
        int visibility;
        int fontSize;
        int alignment;
        const char* margin;
        const char* padding;
        const char* expected; // after the "@media" head
    };
    const Case cases[] = {
        {"width only", "768", 0, -1, 0, "", "", "#Box\r\n{\r\n}\r\n}\r\n"},
        {"hidden", "768", 1, -1, 0, "", "", "#Box\r\n{\r\n   display: none !important;\r\n}\r\n}\r\n"},
        {"shown", "768", 2, -1, 0, "", "", "#Box\r\n{\r\n   display: inline !important;\r\n}\r\n}\r\n"},
        {"float", "768", 3, -1, 0, "", "",
         "#Box\r\n{\r\n   display: inline !important;\r\n   position: relative !important;\r\n}\r\n}\r\n"},
        {"zero margin", "768", 0, -1, 0, "0|0|0|0", "", "#Box\r\n{\r\n   margin: 0;\r\n}\r\n}\r\n"},
        {"everything in one rule", "768", 0, 12, 2, "1|2|3|4", " 5|x|-7|8",
         "#Box\r\n{\r\n   margin: 1px 2px 3px 4px;\r\n   text-align: center;\r\n   font-size: 16px;\r\n"
         "   padding: 5px 0px -7px 8px;\r\n}\r\n}\r\n"},
    };
    MediaProbe* box = Add(new MediaProbe, "Box");
    for (const Case& c : cases)
    {
        box->m_breakpointEasy = CBreakPointEasy();
        box->m_breakpointEasy.m_breakpoint = c.width;
        box->m_breakpointEasy.m_visibility = c.visibility;
        box->m_breakpointEasy.m_fontSize = c.fontSize;
        box->m_breakpointEasy.m_alignment = c.alignment;
        box->m_breakpointEasy.m_margin = c.margin;
        box->m_breakpointEasy.m_padding = c.padding;
        EXPECT_EQ(Text(box->GetMediaCSS()), Text(wxString(kHead) + c.expected)) << c.label;
    }
}

TEST_F(ResponsiveObject, NoOverrideWritesNothing)
{
    MediaProbe* box = Add(new MediaProbe, "Box");
    box->m_breakpointEasy.m_visibility = 1;
    box->m_breakpointEasy.m_fontSize = 20;
    box->m_breakpointEasy.m_margin = "1|2|3|4";
    EXPECT_EQ(Text(box->GetMediaCSS()), Text(""));

    box->m_breakpointEasy.m_breakpoint = "768";
    box->supports = false;
    EXPECT_EQ(Text(box->GetMediaCSS()), Text(""));
}

TEST_F(ResponsiveObject, WrapperRuleComesFirst)
{
    // A layout grid carries its ID on a wrapper "ts_" + ID.
    CWebLayoutGridPro* grid = AddGrid();
    grid->m_breakpointEasy.m_breakpoint = "768";
    grid->m_breakpointEasy.m_visibility = 1;
    grid->m_breakpointEasy.m_margin = "0|5|0|5";
    grid->m_breakpointEasy.m_fontSize = 9;
    grid->m_breakpointEasy.m_padding = "1|1|1|1";
    grid->m_breakpointEasy.m_alignment = 3;
    EXPECT_EQ(Text(grid->GetMediaCSS()),
              Text(wxString(kHead) + "#ts_Grid\r\n{\r\n   display: none !important;\r\n   margin: 0px 5px 0px 5px;\r\n"
                                     "}\r\n#Grid\r\n{\r\n   font-size: 12px;\r\n   padding: 1px 1px 1px 1px;\r\n"
                                     "   text-align: right;\r\n}\r\n}\r\n"));
}

TEST_F(ResponsiveObject, BoxSelectorGetsItsOwnAlignmentRule)
{
    MediaProbe* box = Add(new MediaProbe, "Box");
    box->text = "Box_text";
    box->box = "Box_box";
    box->m_breakpointEasy.m_breakpoint = "768";
    box->m_breakpointEasy.m_alignment = 1;
    EXPECT_EQ(Text(box->GetMediaCSS()), Text(wxString(kHead) + "#Box\r\n{\r\n}\r\n#Box_text\r\n{\r\n}\r\n"
                                                               "#Box_box\r\n{\r\n   text-align: left;\r\n}\r\n}\r\n"));
}

TEST_F(ResponsiveObject, FullWidthTextInAGridTakesItsMarginsOffTheWidth)
{
    CWebLayoutGridPro* grid = AddGrid();
    CWebText* text = Add(new CWebText(wxRect(0, 0, 200, 50)), "Text", grid->m_id);
    text->m_widthMode = 1;
    text->m_breakpointEasy.m_breakpoint = "768";
    text->m_breakpointEasy.m_margin = "0|10|0|20";
    // In the flow the text carries its ID on a wrapper.
    EXPECT_EQ(Text(text->GetMediaCSS()),
              // --- changed by TEXT1: both selectors of a text are its wrapper's.
              Text(wxString(kHead) + "#ts_Text\r\n{\r\n   margin: 0px 10px 0px 20px;\r\n"
                                     "   width: calc(100% - 30px);\r\n}\r\n}\r\n"));

    // Outside the flow no width is written.
    text->m_containerId = -1;
    EXPECT_EQ(Text(text->GetMediaCSS()),
              // --- changed by TEXT1: a text carries its ID on its wrapper.
              Text(wxString(kHead) + "#ts_Text\r\n{\r\n   margin: 0px 10px 0px 20px;\r\n}\r\n}\r\n"));
}

TEST_F(ResponsiveObject, ObjectThatSizesWithItsFontGetsAutomaticSizes)
{
    CWebLayoutGridPro* grid = AddGrid();
    MediaProbe* input = Add(new MediaProbe, "Input");
    input->autoSizes = true;
    input->m_widthMode = 1;
    input->m_breakpointEasy.m_breakpoint = "768";
    input->m_breakpointEasy.m_fontSize = 12;
    EXPECT_EQ(Text(input->GetMediaCSS()),
              Text(wxString(kHead) + "#Input\r\n{\r\n   font-size: 16px;\r\n   height: auto !important;\r\n"
                                     "   width: auto !important;\r\n}\r\n}\r\n"));

    // Full Width in a layout grid keeps its width.
    input->m_containerId = grid->m_id;
    EXPECT_EQ(
        Text(input->GetMediaCSS()),
        Text(wxString(kHead) + "#Input\r\n{\r\n   font-size: 16px;\r\n   height: auto !important;\r\n}\r\n}\r\n"));
}

TEST_F(ResponsiveObject, FlexGridTurnsIntoOneColumnOfItsAreas)
{
    CWebFlexGrid* grid = Add(new CWebFlexGrid(wxRect(0, 0, 600, 300)), "Areas");
    grid->m_AreaLayout = "a b\n'a' c\n. d";
    grid->m_RowGap = 12;
    grid->m_breakpointEasy.m_breakpoint = "768";
    grid->m_breakpointEasy.m_columns = 1;
    const wxString columns = "{\r\n   grid-template-columns: 1fr;\r\n   grid-template-rows: auto;\r\n"
                             "   grid-template-areas:       \"a\"\r\n      \"b\"\r\n      \"c\"\r\n      \"d\";\r\n"
                             "   grid-column-gap: 0;\r\n   grid-row-gap: 12px;\r\n}\r\n";
    EXPECT_EQ(Text(grid->GetMediaCSS()),
              Text(wxString(kHead) + "#ts_Areas\r\n{\r\n}\r\n#Areas\r\n{\r\n}\r\n#Areas\r\n" + columns +
                   "#Areas > div\r\n{\r\n   box-sizing: border-box;\r\n   width: 100%;\r\n}\r\n"
                   "}\r\n"));

    // Inside a form the grid's own element carries "-grid".
    grid->m_FormText = "form";
    EXPECT_NE(grid->GetMediaCSS().Find("#Areas-grid\r\n" + columns + "#Areas-grid > div"), wxNOT_FOUND);
}

TEST_F(ResponsiveObject, CardContainerColumnsByType)
{
    struct Case
    {
        int type;
        int columns;
        int itemGap;
        int alignment;
        const char* expected; // the rules after the selector rule
    };
    // Containers carry their ID on a wrapper.
    const char* const grid3 = "#ts_Cards\r\n{\r\n}\r\n#Cards\r\n{\r\n}\r\n";
    const Case cases[] = {
        {CWebBootstrapCardContainer::TypeGrid, 3, 15, 0,
         "#Cards .card\r\n{\r\n   flex-basis: 33.33%;\r\n   max-width: calc(33.33% - 16px);\r\n}\r\n"},
        {CWebBootstrapCardContainer::TypePortlets, 3, 0, 0,
         "#Cards .card\r\n{\r\n   flex-basis: 33.33%;\r\n   max-width: 33.33%;\r\n}\r\n"},
        {CWebBootstrapCardContainer::TypeMasonry, 1, 0, 0,
         "#Cards .grid-item\r\n{\r\n   width: calc((100% - 0px) / 1);\r\n}\r\n"
         "#Cards .grid-sizer\r\n{\r\n   width: calc((100% - 0px) / 1);\r\n}\r\n"},
        // The container's own Column Count (3) and masonry gap (16) decide.
        {CWebBootstrapCardContainer::TypeMasonry, 2, 0, 0,
         "#Cards .grid-item\r\n{\r\n   width: calc((100% - 34px) / 2);\r\n}\r\n"
         "#Cards .grid-sizer\r\n{\r\n   width: calc((100% - 34px) / 2);\r\n}\r\n"},
        {CWebBootstrapCardContainer::TypeCardColumns, 2, 0, 0, ""},
        {CWebBootstrapCardContainer::TypeStack, 1, 0, 0, ""},
    };
    const char* const heads[] = {
        "", "", "", "", "   grid-template-columns: repeat(2, 1fr);\r\n", "   flex-direction: column;\r\n"};
    CWebBootstrapCardContainer* cards = Add(new CWebBootstrapCardContainer(wxRect(0, 0, 600, 300)), "Cards");
    cards->m_breakpointEasy.m_breakpoint = "768";
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        const Case& c = cases[i];
        cards->m_LayoutMode = c.type;
        cards->m_ItemGap = c.itemGap;
        cards->m_breakpointEasy.m_columns = c.columns;
        cards->m_breakpointEasy.m_alignment = c.alignment;
        EXPECT_EQ(Text(cards->GetMediaCSS()),
                  Text(wxString(kHead) + grid3 + "#Cards\r\n{\r\n" + heads[i] + "}\r\n" + c.expected + "}\r\n"))
            << "type " << c.type;
    }
}

TEST_F(ResponsiveObject, FlexBoxStacksItsItemsAndAlignsThem)
{
    CWebFlexBoxContainer* flex = Add(new CWebFlexBoxContainer(wxRect(0, 0, 600, 300)), "Flex");
    flex->m_breakpointEasy.m_breakpoint = "768";
    flex->m_breakpointEasy.m_columns = 1;
    flex->m_breakpointEasy.m_alignment = 2;
    EXPECT_EQ(Text(flex->GetMediaCSS()),
              Text(wxString(kHead) + "#ts_Flex\r\n{\r\n}\r\n#Flex\r\n{\r\n   text-align: center;\r\n}\r\n"
                                     "#Flex\r\n{\r\n   flex-direction: column;\r\n"
                                     "   align-items: center;\r\n}\r\n}\r\n"));
}

TEST_F(ResponsiveObject, FlexBoxBoxRuleJustifiesItsContent)
{
    class SplitFlex : public CWebFlexBoxContainer
    {
    public:
        void GetBreakpointSelectors(wxString& textSelector, wxString& boxSelector) override
        {
            textSelector = m_name;
            boxSelector = m_name + "_box";
        }
    };
    SplitFlex* flex = Add(new SplitFlex, "Flex");
    flex->m_breakpointEasy.m_breakpoint = "768";
    flex->m_breakpointEasy.m_alignment = 3;
    EXPECT_EQ(Text(flex->GetMediaCSS()),
              Text(wxString(kHead) + "#ts_Flex\r\n{\r\n}\r\n#Flex\r\n{\r\n}\r\n#Flex_box\r\n{\r\n"
                                     "   justify-content: flex-end;\r\n   text-align: right;\r\n"
                                     "}\r\n}\r\n"));
}

TEST_F(ResponsiveObject, BreakpointStyleLaysTheStatesStyleOver)
{
    MediaProbe* box = Add(new MediaProbe, "Box");
    box->m_style.TextColor[0] = *wxRED;
    box->m_style.FontSize = 10;
    CBreakPoint breakpoint;
    EXPECT_EQ(box->GetBreakpointStyle(breakpoint).TextColor[0], *wxRED);

    CTessaraStyle kept = box->m_style;
    kept.TextColor[0] = *wxBLUE;
    kept.MarginLeft = 30;
    breakpoint.AddState(box->m_id, true, wxRect(1, 2, 3, 4), kept);
    const CTessaraStyle style = box->GetBreakpointStyle(breakpoint);
    EXPECT_EQ(style.TextColor[0], *wxBLUE);
    EXPECT_EQ(style.MarginLeft, 30);
    EXPECT_EQ(style.FontSize, 10);
    EXPECT_EQ(box->m_style.TextColor[0], *wxRED);

    // A state that keeps no style leaves the object's own.
    CBreakPoint plain;
    CTessaraStyle none;
    none.BackgroundMode[0] = -1;
    plain.AddState(box->m_id, true, wxRect(1, 2, 3, 4), none);
    EXPECT_EQ(box->GetBreakpointStyle(plain).TextColor[0], *wxRED);
}

TEST_F(ResponsiveObject, StyleChangesAcrossBreakpoints)
{
    struct Flags
    {
        bool font = false;
        bool state = false;
        bool border = false;
        bool text = false;
    };
    struct Case
    {
        const char* label;
        void (*change)(CTessaraStyle&);
        Flags expected;
    };
    const Case cases[] = {
        {"same", [](CTessaraStyle&) {}, {}},
        {"font size", [](CTessaraStyle& s) { s.FontSize = 20; }, {true, false, false, false}},
        {"italic", [](CTessaraStyle& s) { s.Italic = true; }, {true, false, false, false}},
        {"underline is no font change", [](CTessaraStyle& s) { s.Underline = true; }, {}},
        {"background of state 3",
         [](CTessaraStyle& s) { s.BackgroundColor[3] = *wxGREEN; },
         {false, true, false, false}},
        {"border colour of state 4",
         [](CTessaraStyle& s) { s.BorderColor[4] = *wxGREEN; },
         {false, false, true, false}},
        {"text colour of state 2", [](CTessaraStyle& s) { s.TextColor[2] = *wxGREEN; }, {false, false, false, true}},
    };
    MediaProbe* box = Add(new MediaProbe, "Box");
    CTessaraPage& pageRecord = page->m_page;
    for (const Case& c : cases)
    {
        pageRecord.m_breakpoints.Clear();
        CBreakPoint same;
        same.m_deviceWidth = 1024;
        same.AddState(box->m_id, true, wxRect(0, 0, 10, 10), box->m_style);
        pageRecord.m_breakpoints.Add(same);
        CBreakPoint changed;
        changed.m_deviceWidth = 768;
        CTessaraStyle style = box->m_style;
        c.change(style);
        changed.AddState(box->m_id, true, wxRect(0, 0, 10, 10), style);
        pageRecord.m_breakpoints.Add(changed);

        Flags flags;
        box->GetBreakpointStyleChanges(flags.font, flags.state, flags.border, flags.text);
        EXPECT_EQ(flags.font, c.expected.font) << c.label;
        EXPECT_EQ(flags.state, c.expected.state) << c.label;
        EXPECT_EQ(flags.border, c.expected.border) << c.label;
        EXPECT_EQ(flags.text, c.expected.text) << c.label;
    }

    // Flags are only ever set.
    pageRecord.m_breakpoints.Clear();
    bool font = true, state = true, border = true, text = true;
    box->GetBreakpointStyleChanges(font, state, border, text);
    EXPECT_TRUE(font && state && border && text);
}

TEST_F(ResponsiveObject, StyleChangesWhileABreakpointIsShown)
{
    MediaProbe* box = Add(new MediaProbe, "Box");
    CTessaraPage& pageRecord = page->m_page;
    const CTessaraStyle defaultStyle = box->m_style;

    // Breakpoint 0 is shown: the object holds its values, the page keeps the
    // default layout. Breakpoint 0's stored state is stale and not read.
    CBreakPoint shown;
    shown.m_deviceWidth = 768;
    CTessaraStyle stale = defaultStyle;
    stale.FontSize = 99;
    shown.AddState(box->m_id, true, wxRect(0, 0, 10, 10), stale);
    pageRecord.m_breakpoints.Add(shown);
    pageRecord.m_defaultLayout.AddState(box->m_id, true, wxRect(0, 0, 10, 10), defaultStyle);
    pageRecord.m_activeBreakpoint = 0;
    box->m_style.TextColor[0] = *wxGREEN;

    bool font = false, state = false, border = false, text = false;
    box->GetBreakpointStyleChanges(font, state, border, text);
    EXPECT_FALSE(font);
    EXPECT_TRUE(text);

    // An object without a page leaves the flags alone.
    CTessaraObject loose;
    text = false;
    loose.GetBreakpointStyleChanges(font, state, border, text);
    EXPECT_FALSE(text);
}

TEST(ResponsiveText, SplitWords)
{
    struct Case
    {
        const char* text;
        const char* joined;
    };
    const Case cases[] = {
        {"a b\tc\rd", "a|b|c|d"}, {"  a   b  ", "a|b"}, {"a\nb c", "a\nb|c"}, {"", ""}, {" \t\r ", ""},
    };
    wxArrayString words;
    words.Add("old");
    for (const Case& c : cases)
    {
        SplitWords(c.text, words);
        EXPECT_EQ(JoinStrings(words, '|'), c.joined) << c.text;
    }
}

TEST(ResponsiveText, AdjustFontSizes)
{
    struct Case
    {
        const char* css;
        float change;
        const char* expected;
    };
    const Case cases[] = {
        {"   font-size: 14px;\r\n", -2, "   font-size:12.0px;\r\n"},
        {"#a { font-size:13.5px; color: red; }\r\n#b { font-size: 10px }", 1.3f,
         "#a { font-size:14.8px; color: red; }\r\n#b { font-size:11.3px }"},
        {"color: red;", 3, "color: red;"},
        {"font-size: 10px; font-size: large", 1, "font-size:11.0px; font-size: large"},
    };
    for (const Case& c : cases)
    {
        wxString css = c.css;
        AdjustFontSizes(css, c.change);
        EXPECT_EQ(css, c.expected) << c.css;
    }
}
