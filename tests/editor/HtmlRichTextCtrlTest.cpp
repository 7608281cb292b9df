// The in-place text editor: where it opens over a text, what it starts
// with, how editing ends, its keys and its selection operations.
#include "core/SiteVariables.h"
#include "document/TessaraPage.h"
#include "editor/InPlaceTextCommands.h"
#include "tests/editor/InPlaceEditFixture.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/richtext/richtextstyles.h>

namespace
{
using HtmlRichTextCtrlTest = InPlaceEditFixture;

// Sets a link on the characters from..to (end exclusive) of the editor.
void LinkRange(wxRichTextCtrl& editor, long from, long to)
{
    wxRichTextAttr link;
    link.SetURL(wxS("https://example.com/"));
    editor.SetStyleEx(wxRichTextRange(from, to), link, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
}

void PutTextOnClipboard(const wxString& text)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}
} // namespace

TEST_F(HtmlRichTextCtrlTest, the_editor_covers_the_text_area_of_the_object)
{
    struct Case
    {
        int padding;
        int margin;
        int border;
        wxRect rect;
        wxRect expected;
    };
    const Case cases[] = {
        {0, 0, 0, wxRect(100, 50, 200, 80), wxRect(100, 50, 199, 79)},
        {10, 0, 2, wxRect(100, 50, 200, 80), wxRect(112, 62, 175, 55)},
        {5, 3, 0, wxRect(20, 30, 100, 60), wxRect(28, 38, 83, 43)},
        // Smaller than its insets: neither paddings nor margins are taken off.
        {30, 0, 0, wxRect(10, 10, 50, 40), wxRect(10, 10, 49, 39)},
    };
    for (const Case& c : cases)
    {
        CWebText* text = AddText(c.rect);
        text->m_style.PaddingTop = text->m_style.PaddingRight = c.padding;
        text->m_style.PaddingBottom = text->m_style.PaddingLeft = c.padding;
        text->m_style.MarginTop = text->m_style.MarginRight = c.margin;
        text->m_style.MarginBottom = text->m_style.MarginLeft = c.margin;
        text->m_borderWidth = c.border;
        CHtmlRichTextCtrl* editor = Edit(text);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetRect(), c.expected) << "padding " << c.padding << ", border " << c.border;
        EXPECT_EQ(editor->GetId(), CHtmlRichTextCtrl::kWindowId);
        EXPECT_EQ(editor->GetName(), wxS("text"));
        canvas->EndTextEdit();
        Idle();
    }
}

TEST_F(HtmlRichTextCtrlTest, a_zoomed_and_scrolled_canvas_places_the_editor_truncated_and_scaled)
{
    view->SetZoom(150);
    canvas->Scroll(2, 3);
    Idle();
    int vx = 0;
    int vy = 0;
    canvas->GetViewStart(&vx, &vy);
    CWebText* text = AddText(wxRect(101, 51, 201, 81));
    CHtmlRichTextCtrl* editor = Edit(text);
    ASSERT_NE(editor, nullptr);
    // The area is (101, 51, 200, 80); 101 * 1.5 = 151.5 and 51 * 1.5 = 76.5
    // are cut to 151 and 76.
    EXPECT_EQ(editor->GetRect(), wxRect(151 - vx * 10, 76 - vy * 10, 300, 120));
    EXPECT_DOUBLE_EQ(editor->GetScale(), 1.5);
}

TEST_F(HtmlRichTextCtrlTest, the_font_scale_follows_the_resolution_the_text_was_made_at)
{
    EXPECT_DOUBLE_EQ(CWebText::GetScreenFontScale(72, 1.0), 1.33);
    EXPECT_DOUBLE_EQ(CWebText::GetScreenFontScale(96, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(CWebText::GetScreenFontScale(0, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(CWebText::GetScreenFontScale(72, 2.0), 2.66);

    CWebText* text = AddText(wxRect(10, 10, 200, 60));
    text->m_ScreenDpi = 72;
    CHtmlRichTextCtrl* editor = Edit(text);
    ASSERT_NE(editor, nullptr);
    EXPECT_NEAR(editor->GetFontScale(), 1.33 * canvas->GetContentScaleFactor(), 1e-9);
}

TEST_F(HtmlRichTextCtrlTest, editing_works_on_a_copy_and_ending_stores_it_with_one_undo_step)
{
    CWebText* text = AddText(wxRect(10, 10, 300, 60), wxS("Hello"));
    page->m_page.SaveUndoState();
    const size_t undoBefore = page->m_page.GetUndoCount();
    CHtmlRichTextCtrl* editor = Edit(text);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(text->m_editMode);
    EXPECT_TRUE(canvas->IsTextEditing());
    EXPECT_EQ(canvas->GetEditedObject(), text);
    EXPECT_EQ(text->m_view, view.get());
    EXPECT_EQ(editor->GetValue(), wxS("Hello"));
    EXPECT_EQ(editor->GetInsertionPoint(), editor->GetLastPosition()) << "the caret starts after the text";
    EXPECT_NE(editor->GetContextMenu(), nullptr);
    EXPECT_EQ(editor->GetBuffer().GetBasicStyle().GetParagraphSpacingBefore(), 0);

    site.document.Modify(false);
    editor->WriteText(wxS(" world"));
    EXPECT_EQ(text->m_Buffer.GetText(), wxS("Hello")) << "the object keeps its text while edited";
    EXPECT_FALSE(site.document.IsModified());

    // Losing the focus does not end the edit; a second double-click does
    // not open another editor.
    frame->SetFocus();
    EXPECT_FALSE(CHtmlRichTextCtrl::StartInPlaceEdit(text, view.get()));
    EXPECT_EQ(canvas->GetTextEditor(), editor);

    canvas->EndTextEdit();
    Idle();
    EXPECT_EQ(canvas->GetTextEditor(), nullptr);
    EXPECT_FALSE(canvas->IsTextEditing());
    EXPECT_EQ(CHtmlRichTextCtrl::GetActive(), nullptr);
    EXPECT_FALSE(text->m_editMode);
    EXPECT_EQ(text->m_Buffer.GetText(), wxS("Hello world"));
    EXPECT_EQ(page->m_page.GetUndoCount(), undoBefore + 1);
    EXPECT_TRUE(site.document.IsModified());

    // Nothing open: ending again does nothing.
    canvas->EndTextEdit();
    EXPECT_EQ(page->m_page.GetUndoCount(), undoBefore + 1);
}

TEST_F(HtmlRichTextCtrlTest, escape_closes_the_editor_after_its_key_handling_unless_the_colour_popup_is_open)
{
    CWebText* text = AddText(wxRect(10, 10, 300, 60), wxS("Typed"));
    bool popupOpen = true;
    CHtmlRichTextCtrl::SetColourPopupQuery([&] { return popupOpen; });
    CHtmlRichTextCtrl* editor = Edit(text);
    ASSERT_NE(editor, nullptr);
    editor->WriteText(wxS(" more"));

    wxKeyEvent escape(wxEVT_KEY_DOWN);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(escape);
    Idle();
    EXPECT_EQ(canvas->GetTextEditor(), editor) << "the colour popup takes Escape";

    popupOpen = false;
    editor->GetEventHandler()->ProcessEvent(escape);
    EXPECT_EQ(canvas->GetTextEditor(), editor) << "closing waits until the key handler has returned";
    Idle();
    EXPECT_EQ(canvas->GetTextEditor(), nullptr);
    EXPECT_EQ(text->m_Buffer.GetText(), wxS("Typed more"));
    CHtmlRichTextCtrl::SetColourPopupQuery({});
}

TEST_F(HtmlRichTextCtrlTest, tab_inserts_nothing_and_reaches_the_canvas)
{
    CHtmlRichTextCtrl* editor = Edit(AddText(wxRect(10, 10, 300, 60), wxS("ab")));
    ASSERT_NE(editor, nullptr);
    int tabs = 0;
    canvas->Bind(wxEVT_KEY_DOWN,
                 [&](wxKeyEvent& event)
                 {
                     if (event.GetKeyCode() == WXK_TAB)
                         ++tabs;
                 });
    wxKeyEvent tab(wxEVT_KEY_DOWN);
    tab.m_keyCode = WXK_TAB;
    tab.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(tab);
    Idle();
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(editor->GetValue(), wxS("ab"));
}

TEST_F(HtmlRichTextCtrlTest, a_double_click_on_the_canvas_ends_the_edit_first)
{
    CWebText* text = AddText(wxRect(10, 10, 300, 60), wxS("One"));
    CHtmlRichTextCtrl* editor = Edit(text);
    ASSERT_NE(editor, nullptr);
    editor->WriteText(wxS("!"));
    // The click goes on to the canvas's tool once the edit has ended.
    EXPECT_FALSE(SendMouse(canvas, wxEVT_LEFT_DCLICK, 400, 300));
    EXPECT_FALSE(canvas->IsTextEditing());
    EXPECT_EQ(text->m_Buffer.GetText(), wxS("One!"));
    EXPECT_TRUE(Edit(text) != nullptr) << "the same or another text can be edited next";
}

TEST_F(HtmlRichTextCtrlTest, toggling_an_effect_removes_it_only_where_the_whole_selection_has_it)
{
    CHtmlRichTextCtrl* editor = Edit(AddText(wxRect(10, 10, 300, 60), wxS("abcdef")));
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(0, 3);
    editor->ToggleTextEffect(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    EXPECT_TRUE(editor->HasSelectionTextEffect(wxTEXT_ATTR_EFFECT_SUPERSCRIPT));

    // Partly superscript: switched on for the whole selection.
    editor->SetSelection(1, 6);
    EXPECT_FALSE(editor->HasSelectionTextEffect(wxTEXT_ATTR_EFFECT_SUPERSCRIPT));
    editor->ToggleTextEffect(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    EXPECT_TRUE(editor->HasSelectionTextEffect(wxTEXT_ATTR_EFFECT_SUPERSCRIPT));

    // Entirely superscript: switched off.
    editor->SetSelection(0, 6);
    editor->ToggleTextEffect(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    editor->SetSelection(0, 6);
    EXPECT_FALSE(editor->HasSelectionTextEffect(wxTEXT_ATTR_EFFECT_SUPERSCRIPT));
    for (long position = 0; position < 6; ++position)
    {
        wxRichTextAttr style;
        editor->GetStyle(position, style);
        EXPECT_FALSE(style.HasTextEffects() && (style.GetTextEffects() & wxTEXT_ATTR_EFFECT_SUPERSCRIPT))
            << "position " << position;
    }

    // Without a selection nothing changes, not even the caret's style.
    editor->SelectNone();
    editor->ToggleTextEffect(wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    EXPECT_FALSE(editor->GetDefaultStyle().HasTextEffects());
    EXPECT_FALSE(editor->HasSelectionTextEffect(wxTEXT_ATTR_EFFECT_STRIKETHROUGH));
}

TEST_F(HtmlRichTextCtrlTest, select_link_widens_over_the_whole_link_and_stops_at_the_text_ends)
{
    CHtmlRichTextCtrl* editor = Edit(AddText(wxRect(10, 10, 300, 60), wxS("abcdefg")));
    ASSERT_NE(editor, nullptr);
    struct Case
    {
        long linkFrom, linkTo, selectFrom, selectTo, expectFrom, expectTo;
    };
    const Case cases[] = {
        {2, 6, 3, 4, 2, 6},
        {0, 4, 1, 2, 0, 4},
        {3, 7, 4, 5, 3, 7},
        {0, 7, 6, 7, 0, 7},
    };
    for (const Case& c : cases)
    {
        editor->SelectAll();
        wxRichTextAttr noLink;
        noLink.SetURL(wxS("x"));
        editor->SetStyleEx(wxRichTextRange(0, 7), noLink,
                           wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY | wxRICHTEXT_SETSTYLE_REMOVE);
        LinkRange(*editor, c.linkFrom, c.linkTo);
        editor->SetSelection(c.selectFrom, c.selectTo);
        editor->SelectLink();
        long from = -1;
        long to = -1;
        editor->GetSelection(&from, &to);
        EXPECT_EQ(from, c.expectFrom) << "link " << c.linkFrom << "-" << c.linkTo;
        EXPECT_EQ(to, c.expectTo) << "link " << c.linkFrom << "-" << c.linkTo;
    }
}

TEST_F(HtmlRichTextCtrlTest, all_selected_means_from_the_start_to_past_the_last_position)
{
    CHtmlRichTextCtrl* editor = Edit(AddText(wxRect(10, 10, 300, 60), wxS("abcdef")));
    ASSERT_NE(editor, nullptr);
    editor->SelectNone();
    EXPECT_FALSE(editor->IsAllSelected());
    editor->SetSelection(0, editor->GetLastPosition());
    EXPECT_FALSE(editor->IsAllSelected()) << "one character short of the end";
    editor->SelectAll();
    EXPECT_TRUE(editor->IsAllSelected());
    editor->SetSelection(1, editor->GetLastPosition() + 1);
    EXPECT_FALSE(editor->IsAllSelected());
}

TEST_F(HtmlRichTextCtrlTest, colours_of_the_selection_are_set_and_read_back)
{
    CHtmlRichTextCtrl* editor = Edit(AddText(wxRect(10, 10, 300, 60), wxS("abcdef")));
    ASSERT_NE(editor, nullptr);
    editor->SelectNone();
    EXPECT_TRUE(editor->SetSelectionTextColour(*wxRED)) << "no selection: nothing to do, which succeeds";
    EXPECT_FALSE(editor->GetSelectionTextColour().IsOk());
    EXPECT_FALSE(editor->GetSelectionBackgroundColour().IsOk());

    editor->SetSelection(1, 3);
    EXPECT_TRUE(editor->SetSelectionTextColour(wxColour(10, 20, 30)));
    EXPECT_TRUE(editor->SetSelectionBackgroundColour(wxColour(200, 210, 220)));
    EXPECT_EQ(editor->GetSelectionTextColour(), wxColour(10, 20, 30));
    EXPECT_EQ(editor->GetSelectionBackgroundColour(), wxColour(200, 210, 220));
    wxRichTextAttr outside;
    editor->GetStyle(0, outside);
    EXPECT_EQ(outside.GetTextColour(), *wxBLACK);

    // Two colours in the selection: none in common.
    editor->SetSelection(0, 3);
    EXPECT_FALSE(editor->GetSelectionTextColour().IsOk());
}

TEST_F(HtmlRichTextCtrlTest, the_background_is_what_lies_behind_a_text_without_its_own)
{
    CWebText* container = AddText(wxRect(0, 0, 500, 300));
    container->m_style.BackgroundMode[0] = 0;
    container->m_style.BackgroundColor[0] = wxColour(0, 128, 0);
    CWebText* text = site.Place(page, new CWebText(wxRect(20, 20, 200, 60)), wxS("Inner"), container->m_id);
    text->SetPlainText(wxS("on green"), wxS("Arial"), 10, *wxBLACK);
    text->m_style.BackgroundMode[0] = 2;
    CHtmlRichTextCtrl* editor = Edit(text);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetBackgroundColour(), wxColour(0, 128, 0));
    canvas->EndTextEdit();

    text->m_style.BackgroundMode[0] = 0;
    text->m_style.BackgroundColor[0] = wxColour(250, 240, 200);
    editor = Edit(text);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetBackgroundColour(), wxColour(250, 240, 200));
}

TEST_F(HtmlRichTextCtrlTest, a_growing_text_grows_with_its_content_and_a_fixed_one_scrolls)
{
    CWebText* text = AddText(wxRect(10, 10, 300, 30), wxS("line"));
    CHtmlRichTextCtrl* editor = Edit(text);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->m_bFixedHeight);
    for (int i = 0; i < 8; ++i)
        editor->WriteText(wxS("\nanother line"));
    Idle();
    EXPECT_GT(text->m_rect.height, 30 + 60) << "eight more lines make the object taller";
    EXPECT_GE(editor->GetSize().y, editor->GetBuffer().GetCachedSize().y - 1);
    canvas->EndTextEdit();

    CWebText* fixed = AddText(wxRect(10, 200, 300, 30), wxS("line"));
    fixed->m_FixedEditHeight = true;
    editor = Edit(fixed);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->m_bFixedHeight);
    for (int i = 0; i < 8; ++i)
        editor->WriteText(wxS("\nanother line"));
    Idle();
    EXPECT_EQ(fixed->m_rect.height, 30);
}

TEST_F(HtmlRichTextCtrlTest, pasting_into_a_responsive_fonts_text_gives_every_run_a_face_and_size)
{
    for (const bool responsive : {true, false})
    {
        CWebText* text = AddText(wxRect(10, 10, 300, 60), wxString());
        text->m_ResponsiveFonts = responsive;
        // A text whose runs name no face of their own.
        wxRichTextAttr basic;
        basic.SetFontPointSize(12);
        basic.SetTextColour(*wxBLACK);
        text->m_Buffer.SetBasicStyle(basic);
        CHtmlRichTextCtrl* editor = Edit(text);
        ASSERT_NE(editor, nullptr);
        PutTextOnClipboard(wxS("pasted words"));
        editor->Paste();
        ASSERT_EQ(editor->GetValue(), wxS("pasted words"));
        bool everyRunHasFace = true;
        for (wxRichTextObjectList::compatibility_iterator node = editor->GetBuffer().GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            for (wxRichTextObjectList::compatibility_iterator run = paragraph->GetChildren().GetFirst(); run;
                 run = run->GetNext())
            {
                const wxRichTextAttr& own = run->GetData()->GetAttributes();
                if (run->GetData()->GetRange().GetLength() > 0 && !(own.HasFontFaceName() && own.HasFontPointSize()))
                    everyRunHasFace = false;
            }
        }
        EXPECT_EQ(everyRunHasFace, responsive) << (responsive ? "responsive fonts" : "classic text");
        canvas->EndTextEdit();
        Idle();
    }
}
