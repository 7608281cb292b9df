// Site-wide commands on a text object's rich text: find and replace,
// colours, fonts, named styles, links, events, the style sheet and the text
// the HTML import makes.
#include "objects/text/WebText.h"

#include "core/records/EventEx.h"
#include "tests/objects/WebTextFixture.h"

#include <gtest/gtest.h>
#include <wx/richtext/richtextstyles.h>

namespace
{
struct WebTextReplace : public WebTextFixture
{
    // One paragraph per line of the text, one run each.
    void Fill(const wxString& lines)
    {
        StartTestBuffer(text->m_Buffer, TestBasicStyle(wxS("Arial"), 10));
        for (const wxString& line : wxSplit(lines, '\n', 0))
            AddTestParagraph(text->m_Buffer, {{line, Own()}});
    }

    // The style at a text position with the basic style under it.
    wxRichTextAttr StyleAt(long position)
    {
        wxRichTextAttr style;
        text->m_Buffer.GetStyle(position, style);
        return style;
    }

    wxRichTextCharacterStyleDefinition* Define(const wxString& name, int points, const wxColour& colour)
    {
        wxRichTextAttr style;
        style.SetFontPointSize(points);
        style.SetFontWeight(wxFONTWEIGHT_BOLD);
        style.SetTextColour(colour);
        auto* definition = new wxRichTextCharacterStyleDefinition(name);
        definition->SetStyle(style);
        site.document.GetStyleSheet()->AddCharacterStyle(definition);
        return definition;
    }
};
} // namespace

TEST_F(WebTextReplace, replaces_every_occurrence_once_and_ends)
{
    const struct
    {
        const char* before;
        const char* find;
        const char* replace;
        bool matchCase;
        bool wholeWord;
        const char* after;
        int count;
    } cases[] = {
        // A replacement that holds the search text is not searched again.
        {"cat and cat", "cat", "cats", true, false, "cats and cats", 2},
        {"banana", "a", "A", false, false, "bAnAnA", 3},
        // Any mix of case is found; the replacement goes in as it is.
        {"Hello hELLO", "hello", "Bye", false, false, "Bye Bye", 2},
        {"Hello hello", "hello", "Bye", true, false, "Hello Bye", 1},
        {"one\ntwo two", "two", "2", true, false, "one\n2 2", 2},
        {"nothing here", "absent", "x", true, false, "nothing here", 0},
        {"abc", "", "x", true, false, "abc", 0},
        {"drop the word", " the", "", true, false, "drop word", 1},
        // A replacement with line ends splits the paragraph there.
        {"1X2", "X", "a\r\nb", true, false, "1a\nb2", 1},
        {"1X2", "X", "a\rb", true, false, "1a\nb2", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.before + std::string(" / ") + c.find);
        Fill(c.before);
        EXPECT_EQ(text->ReplaceText(c.find, c.replace, c.matchCase, c.wholeWord), c.count);
        EXPECT_EQ(text->m_Buffer.GetText(), wxString::FromUTF8(c.after));
    }
}

TEST_F(WebTextReplace, whole_word_leaves_matches_inside_longer_words)
{
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        {"category cat", "category dog"},
        {"cat\ncat", "dog\ndog"},
        {"concat cats cat", "concat cats dog"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.before);
        Fill(c.before);
        text->ReplaceText(wxS("cat"), wxS("dog"), true, true);
        EXPECT_EQ(text->m_Buffer.GetText(), wxString::FromUTF8(c.after));
    }
}

TEST_F(WebTextReplace, replacement_takes_the_formatting_of_the_match_and_records_no_undo)
{
    AddTestParagraph(text->m_Buffer, {{wxS("a "), Own()}, {wxS("big"), Own(true)}, {wxS(" word"), Own()}});
    const size_t commands = text->m_Buffer.GetCommandProcessor()->GetCommands().GetCount();
    EXPECT_EQ(text->ReplaceText(wxS("big"), wxS("large"), true, false), 1);
    EXPECT_EQ(text->m_Buffer.GetText(), wxS("a large word"));
    EXPECT_EQ(StyleAt(2).GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(StyleAt(6).GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NE(StyleAt(0).GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NE(StyleAt(8).GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(text->m_Buffer.GetCommandProcessor()->GetCommands().GetCount(), commands);
}

TEST_F(WebTextReplace, colours_change_by_kind)
{
    const wxColour red(255, 0, 0);
    const wxColour green(0, 128, 0);
    const struct
    {
        int kind;
        bool text;
        bool fill;
    } cases[] = {{0, true, true}, {1, false, true}, {4, true, false}, {2, false, false}, {3, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        StartTestBuffer(text->m_Buffer, TestBasicStyle(wxS("Arial"), 10));
        wxRichTextAttr coloured = Own();
        coloured.SetTextColour(red);
        coloured.SetBackgroundColour(red);
        AddTestParagraph(text->m_Buffer, {{wxS("red"), coloured}, {wxS("black"), Own()}});
        text->ReplaceColors(red, green, c.kind);
        EXPECT_EQ(Run(0, 0).GetTextColour(), c.text ? green : red);
        EXPECT_EQ(Run(0, 0).GetBackgroundColour(), c.fill ? green : red);
        EXPECT_EQ(Run(0, 1).GetTextColour(), *wxBLACK);
        EXPECT_FALSE(Child(0, 1)->GetAttributes().HasBackgroundColour());
    }
}

TEST_F(WebTextReplace, font_renames_leave_named_style_runs_to_their_style)
{
    wxRichTextAttr georgia = Own();
    georgia.SetFontFaceName(wxS("Georgia"));
    wxRichTextAttr styledGeorgia = StyledAs(wxS("h1"));
    styledGeorgia.SetFontFaceName(wxS("Georgia"));
    styledGeorgia.SetFontPointSize(10);
    AddTestParagraph(text->m_Buffer, {{wxS("a"), georgia}, {wxS("b"), Own()}, {wxS("c"), styledGeorgia}});

    text->RenameFont(wxS("Georgia"), wxS("Verdana"));
    EXPECT_EQ(Run(0, 0).GetFontFaceName(), wxS("Verdana"));
    EXPECT_EQ(Run(0, 1).GetFontFaceName(), wxS("Arial"));
    EXPECT_EQ(Run(0, 2).GetFontFaceName(), wxS("Georgia"));

    text->ReplaceFontSize(10, 14);
    EXPECT_EQ(Run(0, 0).GetFontSize(), 14);
    EXPECT_EQ(Run(0, 1).GetFontSize(), 14);
    EXPECT_EQ(Run(0, 2).GetFontSize(), 10);
}

TEST_F(WebTextReplace, renaming_a_heading_style_restyles_its_runs_and_keeps_links)
{
    Define(wxS("h3"), 18, wxColour(10, 20, 30));
    text->m_Buffer.SetStyleSheet(site.document.GetStyleSheet());
    RichTextLinkFields fields;
    fields.target = wxS("_blank");
    fields.title = wxS("Title^Label");
    fields.rel = wxS("3");
    wxRichTextAttr link = StyledAs(wxS("h2"));
    link.SetURL(wxS("https://example.com/"));
    AddTestParagraph(text->m_Buffer,
                     {{wxS("title"), StyledAs(wxS("h2"))}, {wxS("go"), link, fields}, {wxS("rest"), Own()}});
    text->m_class = wxS("Heading 2");

    text->RenameStyle(wxS("Heading 2"), wxS("Heading 3"));
    EXPECT_EQ(text->m_class, wxS("Heading 3"));
    EXPECT_EQ(Run(0, 0).GetCharacterStyleName(), wxS("h3"));
    EXPECT_EQ(Run(0, 0).GetFontSize(), 18);
    EXPECT_EQ(Run(0, 0).GetTextColour(), wxColour(10, 20, 30));
    const wxRichTextAttr linked = Run(0, 1);
    EXPECT_EQ(linked.GetCharacterStyleName(), wxS("h3"));
    EXPECT_EQ(linked.GetURL(), wxS("https://example.com/"));
    EXPECT_EQ(linked.GetTextColour(), wxColour(0, 0, 255));
    EXPECT_TRUE(linked.GetFontUnderlined());
    const RichTextLinkFields kept = RichTextLinkFields::Of(*Child(0, 1));
    EXPECT_EQ(kept.target, wxS("_blank"));
    EXPECT_EQ(kept.title, wxS("Title^Label"));
    EXPECT_EQ(kept.rel, wxS("3"));
    EXPECT_TRUE(Run(0, 2).GetCharacterStyleName().empty());
    EXPECT_EQ(Run(0, 2).GetFontSize(), 10);

    // A new name without a definition: the runs carry it and keep their look.
    text->RenameStyle(wxS("h3"), wxS("Quote"));
    EXPECT_EQ(Run(0, 0).GetCharacterStyleName(), wxS("Quote"));
    EXPECT_EQ(Run(0, 0).GetFontSize(), 18);
}

TEST_F(WebTextReplace, heading_names_map_to_their_tags)
{
    const struct
    {
        const char* name;
        const char* mapped;
    } cases[] = {{"Heading 1", "h1"},        {"Heading 6", "h6"},          {"heading 1", "heading 1"},
                 {"Heading 7", "Heading 7"}, {"Heading 1 ", "Heading 1 "}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(MapHeadingStyleName(c.name), wxString(c.mapped)) << c.name;
}

TEST_F(WebTextReplace, links_are_counted_read_and_set_per_run)
{
    wxRichTextAttr first = Own();
    first.SetURL(wxS("a.html"));
    wxRichTextAttr boldLink = Own(true);
    boldLink.SetURL(wxS("b.html"));
    wxRichTextAttr secondPart = Own();
    secondPart.SetURL(wxS("b.html"));
    AddTestParagraph(text->m_Buffer, {{wxS("one "), first}, {wxS("plain ")}, {wxS("bold"), boldLink}});
    AddTestParagraph(text->m_Buffer, {{wxS("normal"), secondPart}});

    // A link split into a bold and a plain run counts twice.
    EXPECT_EQ(text->GetLinkCount(), 3);
    EXPECT_EQ(text->GetLink(0), wxS("a.html"));
    EXPECT_EQ(text->GetLink(2), wxS("b.html"));
    EXPECT_TRUE(text->GetLink(5).empty());
    EXPECT_TRUE(text->GetLink(-1).empty());

    text->SetLink(1, wxS("c.html"));
    EXPECT_EQ(text->GetLink(1), wxS("c.html"));
    EXPECT_EQ(text->GetLink(2), wxS("b.html"));
    text->SetLink(5, wxS("d.html"));
    EXPECT_EQ(text->GetLinkCount(), 3);

    // The base rewrite of link texts works through them.
    text->ReplaceInLinks(wxS(".html"), wxS(".php"));
    EXPECT_EQ(text->GetLink(0), wxS("a.php"));
    EXPECT_EQ(text->GetLink(2), wxS("b.php"));
}

TEST_F(WebTextReplace, events_are_found_in_links_and_in_the_event_list)
{
    wxRichTextAttr link = Own();
    link.SetURL(wxS("javascript:ShowObject('Box', 1)"));
    AddTestParagraph(text->m_Buffer, {{wxS("show"), link}});
    EXPECT_TRUE(text->HasEvent(CEventEx::ActionShow));
    EXPECT_TRUE(text->HasEvent(CEventEx::ActionHide));
    EXPECT_FALSE(text->HasEvent(CEventEx::ActionMove));
    EXPECT_FALSE(text->HasEvent(CEventEx::ActionJavascript));
}

TEST_F(WebTextReplace, event_of_a_page_level_text_is_found_though_its_wrapper_carries_it)
{
    AddTestParagraph(text->m_Buffer, {{wxS("click me"), Own()}});
    ASSERT_FALSE(text->HasEvent(CEventEx::ActionMove));
    CEventEx event;
    event.m_EventName = wxS("onclick");
    event.m_Action = CEventEx::ActionMove;
    event.m_Target = wxS("Box");
    text->m_events.Add(event);
    EXPECT_TRUE(text->HasEvent(CEventEx::ActionMove));
}

TEST_F(WebTextReplace, style_sheet_gives_named_runs_their_definition_again)
{
    wxRichTextCharacterStyleDefinition* quote = Define(wxS("Quote"), 20, wxColour(1, 2, 3));
    wxRichTextAttr link = StyledAs(wxS("Quote"));
    link.SetURL(wxS("x.html"));
    AddTestParagraph(text->m_Buffer, {{wxS("q"), StyledAs(wxS("Quote"))},
                                      {wxS("l"), link},
                                      {wxS("n"), StyledAs(wxS("Missing"))},
                                      {wxS("p"), Own()}});

    CWebText::ApplyStyleSheet(text, site.document.GetStyleSheet());
    EXPECT_EQ(text->m_Buffer.GetStyleSheet(), site.document.GetStyleSheet());
    EXPECT_EQ(Run(0, 0).GetFontSize(), 20);
    EXPECT_EQ(Run(0, 0).GetTextColour(), wxColour(1, 2, 3));
    EXPECT_EQ(Run(0, 0).GetCharacterStyleName(), wxS("Quote"));
    EXPECT_EQ(Run(0, 1).GetURL(), wxS("x.html"));
    EXPECT_EQ(Run(0, 1).GetTextColour(), wxColour(0, 0, 255));
    // A name without a definition keeps its look.
    EXPECT_EQ(Run(0, 2).GetFontSize(), 24);
    EXPECT_EQ(Run(0, 3).GetFontSize(), 10);

    // A changed definition reaches the runs when the sheet is applied again.
    wxRichTextAttr bigger = quote->GetStyle();
    bigger.SetFontPointSize(30);
    quote->SetStyle(bigger);
    CWebText::ApplyStyleSheet(text, site.document.GetStyleSheet());
    EXPECT_EQ(Run(0, 0).GetFontSize(), 30);
}

TEST_F(WebTextReplace, plain_text_joins_paragraphs)
{
    Fill(wxS("first\nsecond"));
    EXPECT_EQ(CWebText::GetPlainText(text), wxS("first\nsecond"));
    EXPECT_TRUE(CWebText::GetPlainText(nullptr).empty());
}

TEST_F(WebTextReplace, imported_text_keeps_the_page_font_also_when_it_is_not_installed)
{
    // A web font that no machine of the tests has installed.
    page->m_page.m_style.FontName = wxS("Nowhere Serif");
    page->m_page.m_style.FontSize = 14;
    page->m_page.m_style.TextColor[0] = wxColour(20, 40, 60);
    CWebText::ImportHtml(text, wxS("one\r\ntwo\rthree <b>x</b>"), &site.document, page);
    EXPECT_EQ(text->m_Buffer.GetText(), wxS("one\ntwo\nthree <b>x</b>"));
    EXPECT_EQ(text->m_Buffer.GetChildCount(), 3u);
    for (long position : {0L, 5L, 9L})
    {
        const wxRichTextAttr style = StyleAt(position);
        EXPECT_EQ(style.GetFontFaceName(), wxS("Nowhere Serif")) << position;
        EXPECT_EQ(style.GetFontSize(), 14) << position;
        EXPECT_EQ(style.GetTextColour(), wxColour(20, 40, 60)) << position;
    }
    EXPECT_EQ(text->m_Buffer.GetStyleSheet(), site.document.GetStyleSheet());
}
