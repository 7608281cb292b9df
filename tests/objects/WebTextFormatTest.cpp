#include "objects/text/WebText.h"

#include "core/records/Style.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/WebTextFixture.h"

#include <gtest/gtest.h>
#include <wx/richtext/richtextstyles.h>

namespace
{
struct WebTextFormat : public WebTextFixture
{
};
} // namespace

TEST_F(WebTextFormat, font_queries_answer_for_any_matching_run)
{
    AddTestParagraph(text->m_Buffer, {{wxS("plain "), Own()}, {wxS("bold"), Own(true)}});
    EXPECT_TRUE(text->IsBold());
    EXPECT_FALSE(text->IsItalic());
    EXPECT_FALSE(text->IsUnderline());
    EXPECT_EQ(text->GetFontSize(), 10);

    // Runs without fonts of their own: the object's own size answers.
    StartTestBuffer(text->m_Buffer);
    AddTestParagraph(text->m_Buffer, {{wxS("x")}});
    text->m_style.FontSize = 17;
    EXPECT_EQ(text->GetFontSize(), 17);
    EXPECT_FALSE(text->IsBold());
    wxArrayString fonts;
    text->GetFonts(fonts);
    EXPECT_TRUE(fonts.IsEmpty());
}

TEST_F(WebTextFormat, whole_text_setters_leave_named_style_runs_alone)
{
    AddTestParagraph(text->m_Buffer, {{wxS("plain"), Own()}, {wxS("title"), StyledAs(wxS("h1"))}});
    text->SetFontName(wxS("Verdana"));
    text->SetFontSize(14);
    text->SetBold(true);
    text->SetItalic(true);
    text->SetUnderline(true);
    const wxRichTextAttr plain = Run(0, 0);
    EXPECT_EQ(plain.GetFontFaceName(), wxS("Verdana"));
    EXPECT_EQ(plain.GetFontSize(), 14);
    EXPECT_EQ(plain.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(plain.GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(plain.GetFontUnderlined());
    const wxRichTextAttr styled = Run(0, 1);
    EXPECT_EQ(styled.GetFontFaceName(), wxS("Arial"));
    EXPECT_EQ(styled.GetFontSize(), 24);
    EXPECT_EQ(text->m_Buffer.GetBasicStyle().GetFontFaceName(), wxS("Verdana"));
    EXPECT_EQ(text->m_style.FontName, wxS("Verdana"));
    EXPECT_EQ(text->m_style.FontSize, 14);

    text->SetBold(false);
    EXPECT_EQ(Run(0, 0).GetFontWeight(), wxFONTWEIGHT_NORMAL);
}

TEST_F(WebTextFormat, colour_and_alignment_reach_every_paragraph)
{
    AddTestParagraph(text->m_Buffer, {{wxS("a"), Own()}, {wxS("b"), StyledAs(wxS("h1"))}});
    AddTestParagraph(text->m_Buffer, {{wxS("c"), Own()}});
    text->SetTextColor(*wxRED);
    EXPECT_EQ(Run(0, 1).GetTextColour(), *wxRED);
    EXPECT_EQ(Run(1, 0).GetTextColour(), *wxRED);
    EXPECT_EQ(text->m_style.TextColor[0], *wxRED);
    EXPECT_EQ(text->m_Buffer.GetBasicStyle().GetTextColour(), *wxBLACK);

    struct Case
    {
        int align;
        wxTextAttrAlignment expected;
        int field;
    } cases[] = {{2, wxTEXT_ALIGNMENT_RIGHT, 3},
                 {3, wxTEXT_ALIGNMENT_JUSTIFIED, 4},
                 {4, wxTEXT_ALIGNMENT_JUSTIFIED, 4},
                 {-1, wxTEXT_ALIGNMENT_JUSTIFIED, 4},
                 {1, wxTEXT_ALIGNMENT_CENTRE, 2}};
    for (const Case& c : cases)
    {
        text->SetTextAlign(c.align);
        EXPECT_EQ(Run(1, 0).GetAlignment(), c.expected) << c.align;
        EXPECT_EQ(text->m_textAlign, c.field) << c.align;
    }
    // The runs keep their character formatting.
    EXPECT_EQ(Run(0, 1).GetCharacterStyleName(), wxS("h1"));
}

TEST_F(WebTextFormat, named_styles_apply_to_responsive_texts_and_keep_links)
{
    RichTextLinkFields fields;
    fields.target = wxS("_blank");
    fields.rel = wxS("2");
    wxRichTextAttr link = Own();
    link.SetURL(wxS("page.html"));
    AddTestParagraph(text->m_Buffer, {{wxS("a"), StyledAs(wxS("h3"))}, {wxS("go"), link, fields}});

    text->SetStyleName(wxS("Heading 1"));
    EXPECT_TRUE(text->m_class.empty()) << "only a responsive text takes a named style";

    wxRichTextAttr definitionStyle;
    definitionStyle.SetFontWeight(wxFONTWEIGHT_BOLD);
    definitionStyle.SetFontPointSize(24);
    auto* definition = new wxRichTextCharacterStyleDefinition(wxS("h1"));
    definition->SetStyle(definitionStyle);
    site.document.GetStyleSheet()->AddCharacterStyle(definition);

    text->m_ResponsiveText = true;
    text->SetStyleName(wxS("Heading 1"));
    EXPECT_EQ(text->m_class, wxS("Heading 1"));
    EXPECT_EQ(Run(0, 0).GetCharacterStyleName(), wxS("h1"));
    EXPECT_EQ(Run(0, 0).GetFontSize(), 24);
    const wxRichTextAttr linked = Run(0, 1);
    EXPECT_EQ(linked.GetURL(), wxS("page.html"));
    EXPECT_EQ(linked.GetTextColour(), wxColour(0, 0, 255));
    EXPECT_TRUE(linked.GetFontUnderlined());
    auto* paragraph = wxDynamicCast(text->m_Buffer.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
    const RichTextLinkFields kept = RichTextLinkFields::Of(*paragraph->GetChildren().Item(1)->GetData());
    EXPECT_EQ(kept.target, wxS("_blank"));
    EXPECT_EQ(kept.rel, wxS("2"));

    // A Class that names no style removes the character styles.
    text->SetStyleName(wxS("Nothing"));
    EXPECT_TRUE(Run(0, 0).GetCharacterStyleName().empty());
    EXPECT_EQ(Run(0, 0).GetFontSize(), 24);
}

TEST_F(WebTextFormat, case_change_keeps_the_common_formatting)
{
    AddTestParagraph(text->m_Buffer, {{wxS("Hello "), Own(true)}, {wxS("world"), Own(true)}});
    AddTestParagraph(text->m_Buffer, {{wxS("again"), Own(true)}});
    text->ChangeTextCase(1);
    EXPECT_EQ(text->m_Buffer.GetText(), wxS("HELLO WORLD\nAGAIN"));
    EXPECT_EQ(Run(1, 0).GetFontWeight(), wxFONTWEIGHT_BOLD);
}

TEST_F(WebTextFormat, reports_fonts_styles_line_spacing_and_wrapper_class)
{
    wxRichTextAttr georgia = Own();
    georgia.SetFontFaceName(wxS("Georgia"));
    AddTestParagraph(text->m_Buffer, {{wxS("a"), Own()}, {wxS("b"), georgia}, {wxS("c"), StyledAs(wxS("h2"))}});
    wxArrayString fonts;
    text->GetFonts(fonts);
    EXPECT_NE(fonts.Index(wxS("Arial")), wxNOT_FOUND);
    EXPECT_EQ(fonts.GetCount(), 2u);
    text->m_class = wxS("Heading 3");
    wxArrayString names;
    text->GetStyleNames(names);
    EXPECT_NE(names.Index(wxS("h2")), wxNOT_FOUND);
    EXPECT_NE(names.Index(wxS("Heading 3")), wxNOT_FOUND);

    EXPECT_FALSE(text->HasLineSpacing());
    wxRichTextAttr spaced;
    spaced.SetLineSpacing(10);
    AddTestParagraph(text->m_Buffer, {{wxS("d")}}, spaced);
    EXPECT_FALSE(text->HasLineSpacing());
    spaced.SetLineSpacing(15);
    AddTestParagraph(text->m_Buffer, {{wxS("e")}}, spaced);
    EXPECT_TRUE(text->HasLineSpacing());

    EXPECT_EQ(text->GetWrapperStyle(false), wxS("\" class=\"h3"));
    text->m_useTheme = true;
    EXPECT_EQ(text->GetWrapperStyle(false), wxS("\" class=\"ts-theme-content"));
    text->m_useTheme = false;
    text->m_class.clear();
    EXPECT_TRUE(text->GetWrapperStyle(false).empty());

    text->m_invert = true;
    wxArrayString ids;
    text->GetInvertedElementIds(ids);
    ASSERT_EQ(ids.GetCount(), 1u);
    EXPECT_EQ(ids[0], wxS("ts_Words"));

    text->InheritPageBackground(wxColour(9, 8, 7));
    EXPECT_EQ(text->m_style.BackgroundColor[0], wxColour(9, 8, 7));
}

TEST_F(WebTextFormat, only_weight_700_counts_as_bold)
{
    const struct
    {
        int weight;
        bool bold;
    } cases[] = {{700, true}, {400, false}, {600, false}, {800, false}, {900, false}};
    for (const auto& c : cases)
    {
        StartTestBuffer(text->m_Buffer, TestBasicStyle(wxS("Arial"), 10));
        wxRichTextAttr heavy = Own();
        heavy.SetFontWeight(static_cast<wxFontWeight>(c.weight));
        AddTestParagraph(text->m_Buffer, {{wxS("word"), heavy}});
        EXPECT_EQ(text->IsBold(), c.bold) << c.weight;
    }
}
