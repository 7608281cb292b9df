#include "objects/text/WebText.h"

#include "core/records/BreakPoint.h"
#include "core/records/Style.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/RichTextTestBuffers.h"

#include <gtest/gtest.h>

namespace
{
struct WebTextBreakpoints : public ::testing::Test
{
    WebTextBreakpoints()
    {
        text = site.Place(page, new CWebText(wxRect(10, 10, 300, 100)), wxS("Words"));
        StartTestBuffer(text->m_Buffer, TestBasicStyle(wxS("Arial"), 10));
        wxRichTextAttr named;
        named.SetCharacterStyleName(wxS("h2"));
        named.SetFontPointSize(20);
        AddTestParagraph(text->m_Buffer, {{wxS("plain")}, {wxS("styled"), named}});
        text->m_ResponsiveFonts = true;
        text->m_ResponsiveFontName = wxS("Arial");
        text->m_ResponsiveFontSize = 10;
    }

    wxRichTextAttr RunStyle(int index)
    {
        auto* paragraph = wxDynamicCast(text->m_Buffer.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
        return paragraph->GetCombinedAttributes(paragraph->GetChildren().Item(index)->GetData()->GetAttributes());
    }

    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CWebText* text = nullptr;
};

CBreakPoint Breakpoint(int width, int orientation = 0)
{
    CBreakPoint breakpoint;
    breakpoint.m_deviceWidth = width;
    breakpoint.m_orientation = orientation;
    return breakpoint;
}
} // namespace

TEST_F(WebTextBreakpoints, the_store_keeps_a_face_and_size_per_breakpoint_and_orientation)
{
    text->SetBreakpointFontSize(768, 0, 18);
    EXPECT_EQ(text->m_BreakpointFonts[wxS("768")], wxS("Arial|18"));
    text->SetBreakpointFontName(768, 0, wxS("Verdana"));
    EXPECT_EQ(text->m_BreakpointFonts[wxS("768")], wxS("Verdana|18"));
    text->SetBreakpointFontName(768, 2, wxS("Georgia"));
    EXPECT_EQ(text->m_BreakpointFonts[wxS("768,2")], wxS("Georgia|10"));

    // The default view is not in the store.
    text->SetBreakpointFontName(-1, 0, wxS("Tahoma"));
    EXPECT_EQ(text->m_ResponsiveFontName, wxS("Tahoma"));
    EXPECT_EQ(text->m_BreakpointFonts[wxS("768")], wxS("Verdana|18"));

    wxString face = wxS("unchanged");
    wxString size = wxS("0");
    EXPECT_FALSE(text->LookupBreakpointFont(480, 0, face, size));
    EXPECT_EQ(face, wxS("unchanged"));
    EXPECT_TRUE(text->LookupBreakpointFont(768, 2, face, size));
    EXPECT_EQ(face, wxS("Georgia"));
    EXPECT_EQ(size, wxS("10"));

    text->m_ResponsiveFonts = false;
    text->SetBreakpointFontSize(480, 0, 9);
    EXPECT_EQ(text->m_BreakpointFonts.count(wxS("480")), 0u);
}

TEST_F(WebTextBreakpoints, switching_breakpoints_sets_the_font_of_the_unstyled_runs)
{
    text->m_BreakpointFonts[wxS("480,1")] = wxS("Verdana|14");
    text->SetBreakpoint(480, 1);
    EXPECT_EQ(RunStyle(0).GetFontFaceName(), wxS("Verdana"));
    EXPECT_EQ(RunStyle(0).GetFontSize(), 14);
    EXPECT_EQ(text->m_Buffer.GetBasicStyle().GetFontSize(), 14);
    // A run of a named style keeps its font.
    EXPECT_EQ(RunStyle(1).GetFontSize(), 20);

    // A breakpoint without an entry (the plain key is never used for an
    // oriented one) shows the default view's font.
    text->SetBreakpoint(480, 0);
    EXPECT_EQ(RunStyle(0).GetFontFaceName(), wxS("Arial"));
    EXPECT_EQ(RunStyle(0).GetFontSize(), 10);
}

TEST_F(WebTextBreakpoints, the_breakpoint_rule_writes_the_stored_font_and_the_spacing)
{
    text->m_BreakpointFonts[wxS("768")] = wxS("Trebuchet MS|12");
    text->m_Compatibility = 0;
    CBreakPoint breakpoint = Breakpoint(768);
    EXPECT_EQ(text->GetBreakpointCSS(0, 0, &breakpoint, nullptr, wxString()),
              "#ts_Words\r\n{\r\n   font-family: \"Trebuchet MS\";\r\n   font-weight: normal;\r\n"
              "   font-size: 16px;\r\n   margin: 0;\r\n   padding: 0px 0px 0px 0px;\r\n}\r\n");

    // With a Class the style gives the font.
    text->m_class = wxS("Heading 1");
    EXPECT_EQ(text->GetBreakpointCSS(0, 0, &breakpoint, nullptr, wxString()),
              "#ts_Words\r\n{\r\n   margin: 0;\r\n   padding: 0px 0px 0px 0px;\r\n}\r\n");

    // Without Responsive Fonts a Class that names a style leaves it all to
    // the style.
    text->m_ResponsiveFonts = false;
    EXPECT_EQ(text->GetBreakpointCSS(0, 0, &breakpoint, nullptr, wxString()), "");
    text->m_class = wxS("NoSuchStyle");
    EXPECT_EQ(text->GetBreakpointCSS(0, 0, &breakpoint, nullptr, wxString()),
              "#ts_Words\r\n{\r\n   margin: 0;\r\n   padding: 0px 0px 0px 0px;\r\n}\r\n");
}

TEST_F(WebTextBreakpoints, the_media_block_aligns_the_divisions_of_a_responsive_text)
{
    struct Case
    {
        wxString width;
        int fontSize;
        int alignment;
        bool written;
        const char* rules;
    } cases[] = {
        {wxS("768"), -1, 3, true, "#ts_Words div {\r\n   text-align: right !important;\r\n}\r\n"},
        {wxS("768"), 9, 0, true, "#ts_Words\r\n{\r\n   line-height: 1.15;\r\n}\r\n"},
        {wxString(), 9, 3, false, ""},
        {wxS("768"), -1, 0, false, ""},
    };
    for (const Case& c : cases)
    {
        text->m_breakpointEasy.m_breakpoint = c.width;
        text->m_breakpointEasy.m_fontSize = c.fontSize;
        text->m_breakpointEasy.m_alignment = c.alignment;
        const wxString base = text->CTessaraObject::GetMediaCSS();
        const wxString css = text->GetMediaCSS();
        ASSERT_TRUE(css.StartsWith(base));
        const wxString own = css.Mid(base.length());
        if (c.written)
            EXPECT_EQ(own,
                      wxS("@media all and (max-width:768px) \r\n{\r\n") + wxString::FromUTF8(c.rules) + wxS("}\r\n"));
        else
            EXPECT_TRUE(own.empty()) << own;
    }
}

TEST_F(WebTextBreakpoints, scaling_and_flex_item_sizes)
{
    EXPECT_TRUE(text->ScalesWithBreakpoint());
    text->m_Compatibility = 1;
    EXPECT_FALSE(text->ScalesWithBreakpoint());
    text->m_Compatibility = 2;
    text->m_PublishAsImage = true;
    EXPECT_FALSE(text->ScalesWithBreakpoint());

    text->m_style.PaddingLeft = 5;
    text->m_style.PaddingRight = 5;
    text->m_style.PaddingTop = 3;
    EXPECT_EQ(text->GetFlexItemSize(200, 80, 0, 1, 1), wxSize(200, 80));
    // No main frame: the content height is the available height.
    EXPECT_EQ(text->GetFlexItemSize(200, 80, 0, 0, 0), wxSize(200, 80));
    EXPECT_EQ(text->GetFlexItemSize(200, 80, 0, 0, 1), wxSize(200, 80));
    // No room beside the padding: the limits of a zero size.
    EXPECT_EQ(text->GetFlexItemSize(10, 80, 0, 0, 0), wxSize(10, 3));
}
