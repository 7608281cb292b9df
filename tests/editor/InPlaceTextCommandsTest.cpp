// The text commands while a text is edited in place: they change the
// editor's buffer (and, for alignment and styles, the edited object).
#include "document/DocumentServices.h"
#include "document/TessaraPage.h"
#include "editor/InPlaceTextCommands.h"
#include "objects/text/RichTextHtmlWriter.h"
#include "tests/editor/InPlaceEditFixture.h"

#include <wx/choice.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/textdlg.h>

namespace
{
class InPlaceTextCommandsTest : public InPlaceEditFixture
{
protected:
    CHtmlRichTextCtrl* EditText(const wxString& content)
    {
        text = AddText(wxRect(10, 10, 400, 80), content);
        return Edit(text);
    }

    // Sends the command as the context menu does: from the editor up the
    // window chain.
    void Command(CHtmlRichTextCtrl* editor, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(editor);
        editor->GetEventHandler()->ProcessEvent(event);
    }

    wxRichTextAttr StyleAt(CHtmlRichTextCtrl* editor, long position)
    {
        wxRichTextAttr style;
        editor->GetStyle(position, style);
        return style;
    }

    CWebText* text = nullptr;
};
} // namespace

TEST_F(InPlaceTextCommandsTest, indents_step_by_100_and_never_below_0)
{
    CHtmlRichTextCtrl* editor = EditText(wxS("first\nsecond"));
    ASSERT_NE(editor, nullptr);
    editor->SetInsertionPoint(2);
    Command(editor, 12276);
    Command(editor, 12276);
    EXPECT_EQ(StyleAt(editor, 2).GetLeftIndent(), 200);
    EXPECT_FALSE(StyleAt(editor, 8).HasLeftIndent() && StyleAt(editor, 8).GetLeftIndent() != 0)
        << "only the caret's paragraph";

    wxRichTextAttr fifty;
    fifty.SetLeftIndent(50, 0);
    editor->SetStyleEx(wxRichTextRange(8, 9), fifty, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    editor->SetInsertionPoint(editor->GetLastPosition());
    Command(editor, 12277);
    EXPECT_EQ(StyleAt(editor, 8).GetLeftIndent(), 0);
    Command(editor, 12277);
    EXPECT_EQ(StyleAt(editor, 8).GetLeftIndent(), 0);
    EXPECT_EQ(StyleAt(editor, 2).GetLeftIndent(), 200);
}

TEST_F(InPlaceTextCommandsTest, line_spacing_takes_the_listed_values_and_a_custom_answer_in_tenths)
{
    CHtmlRichTextCtrl* editor = EditText(wxS("spaced"));
    ASSERT_NE(editor, nullptr);
    Command(editor, 12291);
    EXPECT_EQ(StyleAt(editor, 0).GetLineSpacing(), 15) << "the caret past the end counts one back";

    struct Case
    {
        const char* answer;
        int expected;
    };
    const Case cases[] = {{"1.25", 12}, {"2", 20}, {"", 20}, {"0.6", 6}};
    for (const Case& c : cases)
    {
        modal.onShow = [&](wxDialog* dialog)
        {
            auto* entry = wxDynamicCast(dialog, wxTextEntryDialog);
            if (!entry)
                return int(wxID_CANCEL);
            EXPECT_EQ(entry->GetValue(), wxS("1.0"));
            EXPECT_EQ(entry->GetTitle(), wxS("Set Line Spacing"));
            entry->SetValue(wxString::FromUTF8(c.answer));
            return int(wxID_OK);
        };
        Command(editor, 12293);
        EXPECT_EQ(StyleAt(editor, 0).GetLineSpacing(), c.expected) << "answer \"" << c.answer << "\"";
    }
}

TEST_F(InPlaceTextCommandsTest, a_case_change_keeps_the_formatting_and_undoes_in_one_step)
{
    CHtmlRichTextCtrl* editor = EditText(wxS("hello big world"));
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(6, 9);
    editor->ApplyBoldToSelection();
    editor->SelectNone();
    Command(editor, 12702);
    EXPECT_EQ(editor->GetValue(), wxS("HELLO BIG WORLD"));
    EXPECT_TRUE(StyleAt(editor, 7).GetFontWeight() == wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(StyleAt(editor, 2).GetFontWeight() == wxFONTWEIGHT_BOLD);
    editor->Undo();
    EXPECT_EQ(editor->GetValue(), wxS("hello big world"));

    editor->SetSelection(0, 5);
    Command(editor, 12704);
    EXPECT_EQ(editor->GetValue(), wxS("Hello big world")) << "only the selection";
}

TEST_F(InPlaceTextCommandsTest, site_variables_replace_the_selection_and_the_page_placeholders_come_first)
{
    site.document.SiteVariables.Add(wxS("$PROJECT_CSS$|x"));
    site.document.SiteVariables.Add(wxS("$COMPANY$|Acme"));
    CHtmlRichTextCtrl* editor = EditText(wxS("Call NAME now"));
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(5, 9);
    Command(editor, 18251);
    EXPECT_EQ(editor->GetValue(), wxS("Call $COMPANY$ now"));
    editor->Undo();
    EXPECT_EQ(editor->GetValue(), wxS("Call NAME now")) << "one undo step";

    struct Case
    {
        int id;
        const char* expected;
    };
    const Case cases[] = {{18281, "$PAGE_NAME$"},      {18282, "$PAGE_TITLE$"}, {18283, "$PAGE_FILENAME$"},
                          {18284, "$PAGE_DATE_MODIFIED$"}, {18289, "$DATE_TIME$"},  {18251, "$COMPANY$"},
                          {18250, ""},                  {18252, ""},             {18290, ""}};
    wxArrayString many;
    for (int i = 0; i < 45; ++i)
        many.Add(wxString::Format(wxS("$V%d$"), i));
    for (const Case& c : cases)
        EXPECT_EQ(CInPlaceTextCommands::GetSiteVariableText(c.id, site.document.SiteVariables),
                  wxString::FromUTF8(c.expected))
            << c.id;
    EXPECT_EQ(CInPlaceTextCommands::GetSiteVariableText(18283, many), wxS("$PAGE_FILENAME$"));
    EXPECT_EQ(CInPlaceTextCommands::GetSiteVariableText(18280, many), wxString());
    EXPECT_EQ(CInPlaceTextCommands::GetSiteVariableText(18290, many), wxString());
}

TEST_F(InPlaceTextCommandsTest, remove_link_takes_link_underline_and_colour_off_the_range)
{
    CHtmlRichTextCtrl* editor = EditText(wxS("see the site here"));
    ASSERT_NE(editor, nullptr);
    wxRichTextAttr link;
    link.SetURL(wxS("https://example.com/"));
    link.SetFontUnderlined(true);
    link.SetTextColour(wxColour(0, 0, 255));
    editor->SetStyleEx(wxRichTextRange(8, 12), link, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    editor->SetSelection(8, 12);
    Command(editor, 12229);
    for (long position = 8; position < 12; ++position)
    {
        const wxRichTextAttr style = StyleAt(editor, position);
        EXPECT_TRUE(style.GetURL().empty()) << position;
        EXPECT_FALSE(style.GetFontUnderlined()) << position;
        EXPECT_EQ(style.GetTextColour(), *wxBLACK) << position;
    }
}

TEST_F(InPlaceTextCommandsTest, the_link_dialog_starts_from_the_selection_and_its_answer_links_the_range)
{
    struct Case
    {
        const char* selected;
        const char* suggested;
    };
    const Case cases[] = {{"https://a.example/x", "https://a.example/x"},
                          {"go to http://b.example", "go to http://b.example"},
                          {" me@example.org ", "mailto:me@example.org"},
                          {"me@example", ""},
                          {"plain words", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(CInPlaceTextCommands::SuggestLink(wxString::FromUTF8(c.selected)), wxString::FromUTF8(c.suggested))
            << c.selected;

    CHtmlRichTextCtrl* editor = EditText(wxS("write me@example.org today"));
    ASSERT_NE(editor, nullptr);
    wxString offered;
    CInPlaceTextCommands::GetDialogs().editLink = [&](wxWindow*, wxString& link, wxString& target, wxString& title)
    {
        offered = link;
        link = wxS("mailto:info@example.org");
        target = wxS("_blank");
        title = wxS("Mail^Write to us");
        return true;
    };
    editor->SetSelection(6, 20);
    Command(editor, 18100);
    EXPECT_EQ(offered, wxS("mailto:me@example.org"));
    EXPECT_EQ(StyleAt(editor, 6).GetURL(), wxS("mailto:info@example.org"));
    EXPECT_EQ(StyleAt(editor, 19).GetURL(), wxS("mailto:info@example.org"));
    EXPECT_TRUE(StyleAt(editor, 21).GetURL().empty());
    wxRichTextObject* run = editor->GetBuffer().GetLeafObjectAtPosition(10);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(RichTextLinkFields::Of(*run).target, wxS("_blank"));
    EXPECT_EQ(RichTextLinkFields::Of(*run).title, wxS("Mail^Write to us"));

    // Inside an existing link the dialog shows that link and the whole
    // link is relinked.
    editor->SetSelection(10, 11);
    Command(editor, 18100);
    EXPECT_EQ(offered, wxS("mailto:info@example.org"));
    long from = 0;
    long to = 0;
    editor->GetSelection(&from, &to);
    EXPECT_EQ(from, 6);
    EXPECT_EQ(to, 20);
    CInPlaceTextCommands::GetDialogs().editLink = nullptr;
}

TEST_F(InPlaceTextCommandsTest, bold_on_a_responsive_text_without_selection_takes_the_whole_text)
{
    CHtmlRichTextCtrl* editor = EditText(wxS("all of it"));
    ASSERT_NE(editor, nullptr);
    text->m_ResponsiveText = true;
    editor->SetInsertionPoint(3);
    Command(editor, 12167);
    for (long position = 0; position < editor->GetLastPosition(); ++position)
        EXPECT_EQ(StyleAt(editor, position).GetFontWeight(), wxFONTWEIGHT_BOLD) << position;
    EXPECT_FALSE(editor->HasSelection());
    EXPECT_EQ(editor->GetInsertionPoint(), 3);

    wxUpdateUIEvent update(12167);
    editor->SelectAll();
    EXPECT_TRUE(CInPlaceTextCommands::UpdateUI(*editor, update));
    EXPECT_TRUE(update.GetChecked());
}

TEST_F(InPlaceTextCommandsTest, aligning_the_whole_text_aligns_the_object_too)
{
    CHtmlRichTextCtrl* editor = EditText(wxS("one\ntwo"));
    ASSERT_NE(editor, nullptr);
    text->m_textAlign = 1;
    editor->SetSelection(0, 2);
    Command(editor, 12173);
    EXPECT_EQ(StyleAt(editor, 0).GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_NE(StyleAt(editor, 5).GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_EQ(text->m_textAlign, 1) << "part of the text: the object keeps its alignment";
    editor->SelectAll();
    Command(editor, 12172);
    EXPECT_EQ(StyleAt(editor, 5).GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(text->m_textAlign, 2);
}

TEST_F(InPlaceTextCommandsTest, lists_come_from_the_documents_style_sheet)
{
    // The document fills its style sheet, list styles included, when the
    // program has its style selector.
    wxChoice* selector = new wxChoice(frame, wxID_ANY);
    CDocumentServices::Get().SetStyleSelectorProvider([selector] { return selector; });
    site.document.RebuildStyleSheet(false);
    CDocumentServices::Get().SetStyleSelectorProvider({});
    CHtmlRichTextCtrl* editor = EditText(wxS("item one\nitem two"));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetStyleSheet(), nullptr);
    ASSERT_NE(editor->GetStyleSheet()->FindListStyle(wxS("Bullet List")), nullptr);
    editor->SelectAll();
    Command(editor, 12273);
    EXPECT_EQ(StyleAt(editor, 0).GetListStyleName(), wxS("Bullet List"));
    EXPECT_EQ(StyleAt(editor, 10).GetListStyleName(), wxS("Bullet List"));
    editor->SelectAll();
    Command(editor, 12278);
    EXPECT_TRUE(StyleAt(editor, 0).GetListStyleName().empty());
}

TEST_F(InPlaceTextCommandsTest, remove_formatting_resets_the_characters_in_one_undo_step)
{
    page->m_page.m_style.FontName = wxS("Verdana");
    page->m_page.m_style.FontSize = 13;
    CHtmlRichTextCtrl* editor = EditText(wxS("styled text"));
    ASSERT_NE(editor, nullptr);
    editor->SelectAll();
    wxRichTextAttr loud;
    loud.SetFontWeight(wxFONTWEIGHT_BOLD);
    loud.SetFontUnderlined(true);
    loud.SetTextColour(*wxRED);
    loud.SetBackgroundColour(*wxGREEN);
    editor->SetStyleEx(wxRichTextRange(0, 11), loud, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    editor->SelectNone();
    Command(editor, 12204);
    const wxRichTextAttr style = StyleAt(editor, 3);
    EXPECT_EQ(style.GetFontWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_FALSE(style.GetFontUnderlined());
    EXPECT_EQ(style.GetTextColour(), *wxBLACK);
    EXPECT_FALSE(style.HasBackgroundColour());
    EXPECT_EQ(style.GetFontFaceName(), wxS("Verdana")) << "the page's face, installed or not";
    EXPECT_EQ(style.GetFontSize(), 13);
    editor->Undo();
    EXPECT_EQ(StyleAt(editor, 3).GetTextColour(), *wxRED);
}

TEST_F(InPlaceTextCommandsTest, the_colour_dialog_colours_the_selection_unless_the_text_uses_the_theme)
{
    CHtmlRichTextCtrl* editor = EditText(wxS("colour me"));
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(0, 6);
    wxString title;
    modal.onShow = [&](wxDialog* dialog)
    {
        title = dialog->GetTitle();
        return ChooseInColourDialog(dialog, wxColour(0, 128, 255)) ? int(wxID_OK) : int(wxID_CANCEL);
    };
    Command(editor, 12170);
    EXPECT_EQ(title, wxS("Choose the text color"));
    EXPECT_EQ(StyleAt(editor, 2).GetTextColour(), wxColour(0, 128, 255));
    EXPECT_EQ(StyleAt(editor, 7).GetTextColour(), *wxBLACK);
    EXPECT_EQ(site.document.RecentColors[0], wxColour(0, 128, 255));

    text->m_useTheme = true;
    modal.shown = 0;
    Command(editor, 12194);
    EXPECT_EQ(modal.shown, 0);
}

TEST_F(InPlaceTextCommandsTest, commands_reach_the_selected_objects_when_no_editor_is_open)
{
    // Without an editor the canvas leaves the command to the next handler.
    int passedOn = 0;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++passedOn; }, 12167);
    wxCommandEvent event(wxEVT_MENU, 12167);
    event.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(passedOn, 1);
    EXPECT_FALSE(canvas->ExecuteTextEditCommand(12167, false));
}

TEST_F(InPlaceTextCommandsTest, a_named_style_applies_its_definition_and_none_removes_the_style_name)
{
    ASSERT_NE(site.document.GetStyleSheet(), nullptr);
    auto* emphasis = new wxRichTextCharacterStyleDefinition(wxS("Emphasis"));
    wxRichTextAttr emphasisStyle;
    emphasisStyle.SetTextColour(wxColour(128, 0, 0));
    emphasis->SetStyle(emphasisStyle);
    site.document.GetStyleSheet()->AddCharacterStyle(emphasis);
    auto* heading = new wxRichTextCharacterStyleDefinition(wxS("h1"));
    wxRichTextAttr headingStyle;
    headingStyle.SetFontPointSize(24);
    heading->SetStyle(headingStyle);
    site.document.GetStyleSheet()->AddCharacterStyle(heading);

    CHtmlRichTextCtrl* editor = EditText(wxS("some styled words"));
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(5, 11);
    CInPlaceTextCommands::ApplyNamedStyle(*editor, wxS("Emphasis"));
    EXPECT_EQ(StyleAt(editor, 6).GetCharacterStyleName(), wxS("Emphasis"));
    EXPECT_EQ(StyleAt(editor, 6).GetTextColour(), wxColour(128, 0, 0));
    EXPECT_TRUE(StyleAt(editor, 2).GetCharacterStyleName().empty());

    editor->SetSelection(5, 11);
    CInPlaceTextCommands::ApplyNamedStyle(*editor, wxS("(None)"));
    EXPECT_TRUE(StyleAt(editor, 6).GetCharacterStyleName().empty());

    // A Responsive Text takes the style on its whole text and its class
    // becomes the style's name.
    text->m_ResponsiveText = true;
    editor->SelectNone();
    CInPlaceTextCommands::ApplyNamedStyle(*editor, wxS("Heading 1 <h1>"));
    EXPECT_EQ(StyleAt(editor, 0).GetCharacterStyleName(), wxS("h1"));
    EXPECT_EQ(StyleAt(editor, 15).GetCharacterStyleName(), wxS("h1"));
    EXPECT_EQ(text->m_class, wxS("Heading 1"));
}
