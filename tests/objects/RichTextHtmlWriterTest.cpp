#include "objects/text/RichTextHtmlWriter.h"

#include "core/records/Style.h"
#include "document/TessaraDoc.h"
#include "tests/objects/RichTextTestBuffers.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <regex>

namespace
{
struct RichTextWriterTest : public ::testing::Test
{
    std::string Write(int mode = 0, int alignment = 1)
    {
        wxRichTextHTMLExHandler writer;
        writer.m_Document = &document;
        writer.m_OutputMode = mode;
        writer.m_DefaultAlignment = alignment;
        return WriteWith(writer, buffer);
    }

    std::string Write2018(int mode = 0, int alignment = 1, bool documentDivision = true)
    {
        wxRichTextHTMLExHandler2018 writer;
        writer.m_Document = &document;
        writer.m_OutputMode = mode;
        writer.m_DefaultAlignment = alignment;
        writer.m_WriteDocumentDivision = documentDivision;
        return WriteWith(writer, buffer);
    }

    void SetUp() override { StartTestBuffer(buffer); }

    CTessaraDoc document;
    wxRichTextBuffer buffer;
};

const char* const kDocumentDivision = "<div style=\"font-family:Arial;font-size:13px;color:#000000;\">\n";

wxRichTextAttr Bullets(int indent, int style = wxTEXT_ATTR_BULLET_STYLE_STANDARD)
{
    wxRichTextAttr attributes;
    attributes.SetLeftIndent(indent, 0);
    attributes.SetBulletStyle(style);
    return attributes;
}

wxRichTextAttr Aligned(wxTextAttrAlignment alignment)
{
    wxRichTextAttr attributes;
    attributes.SetAlignment(alignment);
    return attributes;
}

wxRichTextAttr Named(const wxString& name, const wxRichTextAttr& with = wxRichTextAttr())
{
    wxRichTextAttr attributes = with;
    attributes.SetCharacterStyleName(name);
    return attributes;
}

wxRichTextAttr Effects(int effects)
{
    wxRichTextAttr attributes;
    attributes.SetTextEffects(effects);
    attributes.SetTextEffectFlags(effects);
    return attributes;
}

int CharHeight(int points)
{
    wxRichTextAttr style = TestBasicStyle(wxS("Arial"), points);
    wxBitmap bitmap(25, 25);
    wxMemoryDC dc(bitmap);
    wxRichTextBuffer probe;
    dc.SetFont(probe.GetFontTable().FindFont(style));
    return dc.GetCharHeight();
}
} // namespace

TEST_F(RichTextWriterTest, writes_the_paragraph_example_with_emphasis_colour_and_link)
{
    wxRichTextAttr blueLink = Link(wxS("page2.html"));
    blueLink.SetTextColour(*wxBLUE);
    blueLink.SetFontUnderlined(true);
    RichTextLinkFields fields;
    fields.target = wxS("_blank");
    fields.rel = wxS("3");
    AddTestParagraph(buffer, {{wxS("Hello ")}, {wxS("bold"), Bold()}, {wxS(" and ")}, {wxS("here"), blueLink, fields}});

    EXPECT_EQ(Write(0), std::string(kDocumentDivision) +
                            "<div>Hello <strong>bold</strong> and <span style=\"color:#0000FF;\"><a "
                            "href=\"page2.html\" target=\"_blank\" rel=\"nofollow noopener\">here</a></span></div>\n"
                            "</div>\n");
}

TEST_F(RichTextWriterTest, writes_the_list_example_as_one_list_closed_before_the_next_paragraph)
{
    const int margin = RichTextHtml::TenthsToPixels(100);
    struct Case
    {
        int bullets;
        std::string open;
        std::string close;
    } cases[] = {
        {wxTEXT_ATTR_BULLET_STYLE_STANDARD, "<ul style=\"margin-left:" + std::to_string(margin) + "px;\">\n",
         "</ul>\n"},
        {wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD,
         "<ol style=\"margin-left:" + std::to_string(margin) + "px;\" type=\"1\">\n", "</ol>\n"},
        {wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER,
         "<ol style=\"margin-left:" + std::to_string(margin) + "px;\" type=\"a\">\n", "</ol>\n"},
        // Arabic numbers without the period are written as an unordered list.
        {wxTEXT_ATTR_BULLET_STYLE_ARABIC, "<ul style=\"margin-left:" + std::to_string(margin) + "px;\">\n", "</ul>\n"},
    };
    for (const Case& c : cases)
    {
        StartTestBuffer(buffer);
        AddTestParagraph(buffer, {{wxS("A")}}, Bullets(100, c.bullets));
        AddTestParagraph(buffer, {{wxS("B")}}, Bullets(100, c.bullets));
        AddTestParagraph(buffer, {{wxS("C")}});
        EXPECT_EQ(Write(0), std::string(kDocumentDivision) + c.open + "   <li>A</li>\n   <li>B</li>\n" + c.close +
                                "<div>C</div>\n</div>\n")
            << c.bullets;
    }
}

TEST_F(RichTextWriterTest, nested_and_closing_lists_follow_the_indents)
{
    AddTestParagraph(buffer, {{wxS("A")}}, Bullets(100));
    AddTestParagraph(buffer, {{wxS("B")}}, Bullets(200));
    AddTestParagraph(buffer, {{wxS("C")}}, Bullets(100));
    const std::string html = Write(0);
    const std::regex expected("<ul[^>]*>\n   <li>A</li>\n<ul[^>]*>\n   <li>B</li>\n</ul>\n   <li>C</li>\n</ul>\n");
    EXPECT_TRUE(std::regex_search(html, expected)) << html;
}

TEST_F(RichTextWriterTest, run_texts_become_html_as_the_table_says)
{
    wxRichTextAttr capitals;
    capitals.SetTextEffects(wxTEXT_ATTR_EFFECT_CAPITALS);
    capitals.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_CAPITALS);
    struct Case
    {
        TestRun run;
        std::string html;
    } cases[] = {
        {{wxString()}, "&nbsp;"},
        {{wxS("  ")}, "&nbsp;&nbsp;"},
        {{wxS("\t")}, ""},
        {{wxS("one") + wxString(wxChar(29)) + wxS("two")}, "one<br>two"},
        {{wxS("it's <b> & \"q\"")}, "it's &lt;b&gt; &amp; &quot;q&quot;"},
        {{wxS("loud"), capitals}, "LOUD"},
        {{wxS("a   b")}, "a&nbsp;&nbsp; b"},
    };
    for (const Case& c : cases)
    {
        StartTestBuffer(buffer);
        AddTestParagraph(buffer, {c.run});
        EXPECT_EQ(Write(0), std::string(kDocumentDivision) + "<div>" + c.html + "</div>\n</div>\n")
            << c.run.text.ToStdString();
    }
}

TEST_F(RichTextWriterTest, a_paragraph_without_runs_writes_a_line_break)
{
    buffer.AppendChild(new wxRichTextParagraph(&buffer));
    buffer.UpdateRanges();
    EXPECT_EQ(Write(0), std::string(kDocumentDivision) + "<div><br></div>\n</div>\n");
}

TEST_F(RichTextWriterTest, an_empty_buffer_writes_only_the_document_division)
{
    EXPECT_EQ(Write(0), std::string(kDocumentDivision) + "</div>\n");
    // Positioned lines and unknown modes need laid-out lines.
    AddTestParagraph(buffer, {{wxS("text")}});
    EXPECT_EQ(Write(1), std::string(kDocumentDivision) + "</div>\n");
    EXPECT_EQ(Write(3), std::string(kDocumentDivision) + "</div>\n");
}

TEST_F(RichTextWriterTest, a_default_style_without_font_writes_no_document_division)
{
    wxRichTextAttr noFont;
    noFont.SetTextColour(*wxBLACK);
    StartTestBuffer(buffer, noFont);
    AddTestParagraph(buffer, {{wxS("x")}});
    // The paragraph has no alignment of its own, which differs from the
    // object's.
    EXPECT_EQ(Write(0), "\n<div style=\"text-align:left\">x</div>\n");
}

TEST_F(RichTextWriterTest, paragraph_alignment_is_declared_when_it_differs_from_the_object)
{
    struct Case
    {
        wxTextAttrAlignment paragraph;
        int object;
        std::string opening;
    } cases[] = {
        {wxTEXT_ALIGNMENT_LEFT, 1, "<div>"},
        {wxTEXT_ALIGNMENT_RIGHT, 1, "<div style=\"text-align:right\">"},
        {wxTEXT_ALIGNMENT_JUSTIFIED, 1, "<div style=\"text-align:justify;\">"},
        {wxTEXT_ALIGNMENT_JUSTIFIED, 4, "<div style=\"\">"},
    };
    for (const Case& c : cases)
    {
        StartTestBuffer(buffer);
        AddTestParagraph(buffer, {{wxS("x")}}, Aligned(c.paragraph));
        EXPECT_EQ(Write(0, c.object), std::string(kDocumentDivision) + c.opening + "x</div>\n</div>\n")
            << c.paragraph << " in " << c.object;
    }
}

TEST_F(RichTextWriterTest, an_indented_paragraph_sits_in_an_indent_table_with_its_hanging_indent)
{
    wxRichTextAttr indented;
    indented.SetLeftIndent(100, -50);
    AddTestParagraph(buffer, {{wxS("x")}}, indented);
    const std::string html = Write(0);
    const std::string width = std::to_string(RichTextHtml::TenthsToPixels(50));
    EXPECT_NE(html.find("<div><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td width=\"" + width +
                        "px\"></td><td>" +
                        "<div style=\"font-family:Arial;font-size:13px;color:#000000;\">"
                        "&nbsp;&nbsp;&nbsp;x</div></td></tr></table></div>\n"),
              std::string::npos)
        << html;
}

TEST_F(RichTextWriterTest, named_styles_write_their_element_and_only_the_emphasis_they_lack)
{
    struct Case
    {
        TestRun run;
        std::string html;
    } cases[] = {
        // "Heading 2" is bold already.
        {{wxS("x"), Named(wxS("h2"), Bold())}, "<h2>x</h2>"},
        {{wxS("x"), Named(wxS("h3"), Bold())}, "<h3><strong>x</strong></h3>"},
        {{wxS("x"), Named(wxS("CustomStyle"))}, "<span class=\"CustomStyle\">x</span>"},
        // A style the site does not have: its element, no emphasis.
        {{wxS("x"), Named(wxS("Missing"), Bold())}, "<span class=\"Missing\">x</span>"},
    };
    for (const Case& c : cases)
    {
        StartTestBuffer(buffer);
        AddTestParagraph(buffer, {c.run});
        EXPECT_EQ(Write(0), std::string(kDocumentDivision) + "<div>" + c.html + "</div>\n</div>\n") << c.html;
    }
}

TEST_F(RichTextWriterTest, a_named_style_shared_with_the_default_style_still_closes_what_it_opened)
{
    // The run is written with declarations because its style name is the
    // default style's; its end must close those, not the named style's.
    wxRichTextAttr basic = TestBasicStyle();
    basic.SetCharacterStyleName(wxS("h2"));
    StartTestBuffer(buffer, basic);
    wxRichTextAttr run = Named(wxS("h2"), Bold());
    run.SetFontStyle(wxFONTSTYLE_ITALIC);
    run.SetTextColour(*wxRED);
    AddTestParagraph(buffer, {{wxS("x"), run}});
    for (int mode : {0, 2})
    {
        const std::string html = Write(mode);
        EXPECT_NE(html.find("<span style=\"color:#FF0000;\"><strong><em>x</em></strong></span>"), std::string::npos)
            << html;
        EXPECT_EQ(UnbalancedTags(html), "") << html;
        const std::string clean = Write2018(mode);
        EXPECT_EQ(UnbalancedTags(clean), "") << clean;
    }
}

TEST_F(RichTextWriterTest, runs_declare_only_what_differs_from_the_default_style)
{
    wxRichTextAttr bigger;
    bigger.SetFontPointSize(12);
    wxRichTextAttr face;
    face.SetFontFaceName(wxS("Times New Roman"));
    wxRichTextAttr marked;
    marked.SetBackgroundColour(*wxGREEN);
    wxRichTextAttr underlinedLink = Link(wxS("a.html"));
    underlinedLink.SetFontUnderlined(true);
    wxRichTextAttr underlined;
    underlined.SetFontUnderlined(true);
    wxRichTextAttr heavy;
    heavy.SetFontWeight(wxFONTWEIGHT_EXTRABOLD);
    wxRichTextAttr linkBoldRaised = Link(wxS("b.html"));
    linkBoldRaised.SetFontWeight(wxFONTWEIGHT_BOLD);
    linkBoldRaised.SetTextEffects(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    linkBoldRaised.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    struct Case
    {
        TestRun run;
        std::string html;
    } cases[] = {
        {{wxS("x"), bigger}, "<span style=\"font-size:16px;\">x</span>"},
        {{wxS("x"), face}, "<span style=\"font-family:'Times New Roman';\">x</span>"},
        {{wxS("x"), marked}, "<span style=\"background-color:#00FF00;\">x</span>"},
        {{wxS("x"), underlinedLink}, "<a href=\"a.html\">x</a>"},
        {{wxS("x"), underlined}, "<u>x</u>"},
        {{wxS("x"), heavy}, "x"},
        {{wxS("x"), Effects(wxTEXT_ATTR_EFFECT_STRIKETHROUGH)}, "<strike>x</strike>"},
        {{wxS("x"), Effects(wxTEXT_ATTR_EFFECT_SUBSCRIPT)}, "<sub>x</sub>"},
        {{wxS("x"), Effects(wxTEXT_ATTR_EFFECT_STRIKETHROUGH | wxTEXT_ATTR_EFFECT_SUPERSCRIPT)}, "x"},
        {{wxS("x"), linkBoldRaised}, "<strong><sup><a href=\"b.html\">x</a></sup></strong>"},
    };
    for (const Case& c : cases)
    {
        StartTestBuffer(buffer);
        AddTestParagraph(buffer, {c.run});
        EXPECT_EQ(Write(0), std::string(kDocumentDivision) + "<div>" + c.html + "</div>\n</div>\n") << c.html;
    }
}

TEST_F(RichTextWriterTest, link_attributes_follow_their_fields)
{
    struct Case
    {
        RichTextLinkFields fields;
        std::string anchor;
    } cases[] = {
        {{wxString(), wxString(), wxString(), wxS("0"), wxString()}, "<a href=\"p.html\">"},
        {{wxString(), wxString(), wxString(), wxS("31"), wxString()},
         "<a href=\"p.html\" rel=\"nofollow noopener noreferrer sponsored ugc\">"},
        {{wxString(), wxS("^Label"), wxString(), wxString(), wxString()}, "<a href=\"p.html\" aria-label=\"Label\">"},
        {{wxString(), wxS("Title"), wxString(), wxString(), wxString()}, "<a href=\"p.html\" title=\"Title\">"},
        {{wxS("_blank"), wxS("Title^Label"), wxS("cls"), wxS("16"), wxString()},
         "<a href=\"p.html\" target=\"_blank\" title=\"Title\" aria-label=\"Label\" rel=\"ugc\" class=\"cls\">"},
    };
    for (const Case& c : cases)
    {
        StartTestBuffer(buffer);
        AddTestParagraph(buffer, {{wxS("x"), Link(wxS("p.html")), c.fields}});
        const std::string html = Write(0);
        EXPECT_NE(html.find(c.anchor + "x</a>"), std::string::npos) << html;
    }
}

TEST_F(RichTextWriterTest, link_attributes_cannot_break_out_of_their_quotes)
{
    RichTextLinkFields fields;
    fields.target = wxS("_blank\" onclick=\"alert(1)");
    fields.title = wxS("a\"<b>^c\"d");
    fields.cssClass = wxS("x\"><script>");
    AddTestParagraph(buffer, {{wxS("x"), Link(wxS("p.html?a=1&b=\"2\"")), fields}});
    for (const std::string& html : {Write(0), Write2018(0)})
    {
        EXPECT_EQ(html.find("onclick=\""), std::string::npos) << html;
        EXPECT_EQ(html.find("<script>"), std::string::npos) << html;
        EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
        EXPECT_NE(html.find("href=\"p.html?a=1&amp;b=&quot;2&quot;\""), std::string::npos) << html;
        EXPECT_EQ(UnbalancedTags(html), "") << html;
    }
}

TEST_F(RichTextWriterTest, mode_two_declares_line_heights_of_the_laid_out_text)
{
    wxRichTextAttr bigger;
    bigger.SetFontPointSize(20);
    AddTestParagraph(buffer, {{wxS("small ")}, {wxS("big"), bigger}});
    LayOutTestBuffer(buffer);
    const std::string html = Write(2);
    const std::regex division("^<div style=\"font-family:Arial;font-size:13px;line-height:([0-9]+)px;"
                              "color:#000000;\">\n<div>small <span style=\"font-size:27px;line-height:([0-9]+)px;\">"
                              "big</span></div>\n</div>\n$");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(html, match, division)) << html;
    EXPECT_LT(std::stoi(match[1]), std::stoi(match[2]));
    // Mode 0 writes the same text without line heights.
    EXPECT_EQ(Write(0).find("line-height"), std::string::npos);
}

TEST_F(RichTextWriterTest, mode_one_writes_a_positioned_division_per_line)
{
    wxRichTextAttr padded;
    AddTestParagraph(buffer, {{wxS("first")}});
    AddTestParagraph(buffer, {{wxS("second")}});
    LayOutTestBuffer(buffer);
    wxRichTextHTMLExHandler writer;
    writer.m_OutputMode = 1;
    writer.m_DefaultAlignment = 1;
    writer.m_Padding[1] = 7;
    const std::string html = WriteWith(writer, buffer);
    const std::regex lines("<div class=\"optimize\" style=\"top:7px;height:([0-9]+)px;\">first</div>\n"
                           "<div class=\"optimize\" style=\"top:([0-9]+)px;height:[0-9]+px;\">second</div>\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(html, match, lines)) << html;
    EXPECT_EQ(std::stoi(match[2]), 7 + std::stoi(match[1]));
}

TEST_F(RichTextWriterTest, clean_up_writer_writes_its_example)
{
    wxRichTextAttr basic = TestBasicStyle(wxS("Arial"), 12);
    StartTestBuffer(buffer, basic);
    AddTestParagraph(buffer, {{wxS("Hello")}, {wxS("world"), Bold()}, {wxS("here"), Link(wxS("page.html"))}});
    LayOutTestBuffer(buffer);
    EXPECT_EQ(Write2018(2),
              "<div style=\"font-family:Arial;font-size:16px;line-height:" + std::to_string(CharHeight(12)) +
                  "px;color:#000000;\">\nHello<strong>world</strong><a href=\"page.html\">here</a><br>\n"
                  "</div>\n");
}

TEST_F(RichTextWriterTest, clean_up_writer_shares_line_height_divisions_and_declares_other_alignments)
{
    wxRichTextAttr indented;
    indented.SetLeftIndent(50, 0);
    AddTestParagraph(buffer, {{wxS("a")}});
    AddTestParagraph(buffer, {{wxS("b")}}, Aligned(wxTEXT_ALIGNMENT_RIGHT));
    AddTestParagraph(buffer, {{wxS("c")}}, indented);
    AddTestParagraph(buffer, {{wxS("d")}}, Aligned(wxTEXT_ALIGNMENT_JUSTIFIED));
    AddTestParagraph(buffer, {{wxS(" ")}});
    const std::string height = std::to_string(CharHeight(10));
    const std::string indent = std::to_string(RichTextHtml::TenthsToPixels(50));
    // Mode 0: the document division declares no line height, so the first
    // paragraph opens a line-height division.
    EXPECT_EQ(Write2018(0),
              std::string(kDocumentDivision) + "<div style=\"line-height:" + height +
                  "px;\">a<br>\n<div style=\"text-align:right\">b</div>\n</div><div style=\"line-height:" + height +
                  "px;padding-left:" + indent + "px;\">c<br>\n</div><div style=\"line-height:" + height +
                  "px;\"><div style=\"text-align:justify;\">d</div>\n&nbsp;<br>\n</div>\n</div>\n");
}

TEST_F(RichTextWriterTest, a_responsive_text_has_no_document_division)
{
    AddTestParagraph(buffer, {{wxS("a")}});
    const std::string html = Write2018(0, 1, false);
    EXPECT_EQ(html, "<div style=\"line-height:" + std::to_string(CharHeight(10)) + "px;\">a<br>\n</div>\n");
}

TEST_F(RichTextWriterTest, clean_up_writer_writes_the_link_title_whole_and_resets_list_margins)
{
    RichTextLinkFields fields;
    fields.title = wxS("Title^Label");
    AddTestParagraph(buffer, {{wxS("x"), Link(wxS("p.html")), fields}}, Bullets(100));
    const std::string html = Write2018(0);
    EXPECT_NE(html.find("<ul style=\"margin: 0 0 0 " + std::to_string(RichTextHtml::TenthsToPixels(100)) +
                        "px;padding:0;\">\n   <li><a href=\"p.html\" title=\"Title^Label\">x</a></li>\n</ul>\n"),
              std::string::npos)
        << html;
}

TEST_F(RichTextWriterTest, lists_are_closed_before_their_line_height_division_is)
{
    wxRichTextAttr bigItem = Bullets(100);
    bigItem.SetLineSpacing(20);
    AddTestParagraph(buffer, {{wxS("a")}}, Bullets(100));
    AddTestParagraph(buffer, {{wxS("b")}}, bigItem);
    AddTestParagraph(buffer, {{wxS("c")}}, Bullets(200));
    const std::string html = Write2018(0);
    EXPECT_EQ(UnbalancedTags(html), "") << html;
    EXPECT_NE(html.find("<li>b</li>"), std::string::npos) << html;
}

TEST_F(RichTextWriterTest, writers_save_only_and_take_html_names)
{
    wxRichTextHTMLExHandler writer;
    wxRichTextHTMLExHandler2018 clean;
    EXPECT_TRUE(writer.CanSave());
    EXPECT_FALSE(writer.CanLoad());
    EXPECT_FALSE(clean.CanLoad());
    EXPECT_TRUE(writer.CanHandle(wxS("page.HTM")));
    EXPECT_TRUE(clean.CanHandle(wxS("page.html")));
    EXPECT_FALSE(writer.CanHandle(wxS("page.xml")));
    EXPECT_EQ(writer.GetType(), wxRICHTEXT_TYPE_HTML);
    EXPECT_EQ(writer.GetName(), wxS("HTML"));
}

TEST_F(RichTextWriterTest, link_fields_travel_through_the_stored_form)
{
    RichTextLinkFields fields;
    fields.target = wxS("_blank");
    fields.title = wxS("T^L");
    fields.cssClass = wxS("c");
    fields.rel = wxS("5");
    fields.extra = wxS("e");
    AddTestParagraph(buffer, {{wxS("x"), Link(wxS("p.html")), fields}});
    wxRichTextBuffer copy;
    copy.Copy(buffer);
    auto* paragraph = wxDynamicCast(copy.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
    ASSERT_TRUE(paragraph);
    const RichTextLinkFields read = RichTextLinkFields::Of(*paragraph->GetChildren().GetFirst()->GetData());
    EXPECT_EQ(read.target, fields.target);
    EXPECT_EQ(read.title, fields.title);
    EXPECT_EQ(read.cssClass, fields.cssClass);
    EXPECT_EQ(read.rel, fields.rel);
    EXPECT_EQ(read.extra, fields.extra);
}
