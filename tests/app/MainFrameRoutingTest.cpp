// The main frame's command routing with a real document, view and canvas:
// forwarded commands reach the canvas once (also when they come from the
// canvas itself), nothing happens without a canvas, the text commands'
// enable rules, the theme menu and the arrange commands.
#include "objects/shapes/WebShape.h"
#include "objects/text/WebHeading.h"
#include "tests/app/FrameWithSite.h"

#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>

namespace
{

using RoutingFixture = FrameWithSite;

TEST_F(RoutingFixture, lock_command_unlocks_a_mixed_selection_and_relabels_the_item)
{
    CWebShape* locked = Place(new CWebShape(), wxRect(0, 0, 10, 10));
    CWebShape* free = Place(new CWebShape(), wxRect(20, 0, 10, 10));
    locked->m_locked = true;
    Select({locked, free});
    EXPECT_EQ(Update(12205).GetText(), "Un&lock");
    const size_t snapshots = page->m_page.GetUndoCount();
    Command(12205);
    EXPECT_FALSE(locked->m_locked);
    EXPECT_FALSE(free->m_locked);
    EXPECT_EQ(page->m_page.GetUndoCount(), snapshots + 1);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(Update(12205).GetText(), "&Lock");
}

TEST_F(RoutingFixture, canvas_command_that_the_canvas_does_not_serve_works_once_through_the_frame)
{
    CWebShape* shape = Place(new CWebShape(), wxRect(0, 0, 10, 10));
    Select({shape});
    // From the canvas's context menu: the event climbs to the frame, which
    // hands it back to the canvas's operation.
    Command(16250, frame->m_canvas->GetEventHandler());
    EXPECT_TRUE(shape->m_invert);
    Command(16250);
    EXPECT_FALSE(shape->m_invert);
}

TEST_F(RoutingFixture, commands_without_an_operation_reach_the_canvas_handler_exactly_once)
{
    int calls = 0;
    frame->m_canvas->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++calls; }, 12119);
    Command(12119);
    EXPECT_EQ(calls, 1);
    Command(12119, frame->m_canvas->GetEventHandler());
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutingFixture, without_a_canvas_routed_commands_and_rules_do_nothing)
{
    CWebHeading* heading = Place(new CWebHeading(), wxRect(0, 0, 100, 30));
    Select({heading});
    CTessaraCanvas* canvas = frame->m_canvas;
    frame->m_canvas = nullptr;
    Command(12205);
    Command(12167);
    EXPECT_EQ(Enabled(12265), 0);   // editing rule
    EXPECT_EQ(Enabled(12330), 0);   // text-object rule
    EXPECT_EQ(Enabled(12205), -1);  // forwarded: the item keeps its state
    EXPECT_EQ(Enabled(12119), -1);
    frame->m_canvas = canvas;
    EXPECT_FALSE(heading->m_locked);
    EXPECT_FALSE(heading->IsBold());
}

TEST_F(RoutingFixture, text_rules_follow_the_editor_and_the_single_selected_text)
{
    CWebHeading* first = Place(new CWebHeading(), wxRect(0, 0, 100, 30));
    CWebHeading* second = Place(new CWebHeading(), wxRect(0, 40, 100, 30));
    CWebShape* shape = Place(new CWebShape(), wxRect(0, 80, 10, 10));
    // Ids: Bullet (editing rule), lorem ipsum, Write with AI, a tone, a
    // site variable (text-object rule), a named style entry.
    const int ids[] = {12265, 12330, 16258, 16450, 18250, 12500};
    struct Case
    {
        const char* state;
        std::vector<CTessaraObject*> selection;
        bool editor;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"nothing selected", {}, false, {0, 0, 0, 0, 0, 0}},
        {"one text", {first}, false, {0, 1, 1, 1, 1, 0}},
        {"two texts", {first, second}, false, {0, 0, 0, 0, 0, 0}},
        {"one shape", {shape}, false, {0, 0, 0, 0, 0, 0}},
        {"editing", {first}, true, {1, 1, 1, 1, 1, 1}},
    };
    for (const Case& test : cases)
    {
        view->ClearSelection();
        for (CTessaraObject* object : test.selection)
            view->SelectObject(object);
        wxRichTextCtrl* editor = test.editor ? new wxRichTextCtrl(frame->m_canvas, wxID_ANY, "text") : nullptr;
        for (size_t i = 0; i < WXSIZEOF(ids); ++i)
            EXPECT_EQ(Enabled(ids[i]), test.expected[i]) << test.state << ", id " << ids[i];
        if (editor)
            editor->Destroy();
    }
}

TEST_F(RoutingFixture, theme_entry_sets_the_page_theme_with_one_undo_step_even_when_already_checked)
{
    ASSERT_NE(frame->m_themeMenu, nullptr);
    while (frame->m_themeMenu->GetMenuItemCount() > 0)
        frame->m_themeMenu->Destroy(frame->m_themeMenu->FindItemByPosition(0));
    frame->m_themeMenu->AppendCheckItem(12600, "alpha");
    frame->m_themeMenu->AppendCheckItem(12601, "beta");
    const size_t snapshots = page->m_page.GetUndoCount();

    Command(12601);
    EXPECT_EQ(page->m_page.m_theme, "beta");
    EXPECT_EQ(page->m_page.GetUndoCount(), snapshots + 1);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(Update(12601).GetChecked());
    EXPECT_FALSE(Update(12600).GetChecked());

    document->Modify(false);
    Command(12601);
    EXPECT_EQ(page->m_page.GetUndoCount(), snapshots + 2);
    EXPECT_TRUE(document->IsModified());
    // An id past the menu's entries changes nothing.
    Command(12650);
    EXPECT_EQ(page->m_page.m_theme, "beta");
}

TEST_F(RoutingFixture, arrange_commands_reach_the_selection_and_update_rules_count_it)
{
    CWebShape* first = Place(new CWebShape(), wxRect(100, 100, 50, 50));
    CWebShape* second = Place(new CWebShape(), wxRect(10, 20, 30, 30));
    Select({first});
    EXPECT_EQ(Enabled(12000), 0);
    EXPECT_EQ(Enabled(12238), 1);
    Select({first, second});
    EXPECT_EQ(Enabled(12000), 1);
    Command(12000); // lefts
    EXPECT_EQ(second->m_rect.x, 100);
    Command(12238); // group
    EXPECT_NE(first->m_groupId, -1);
    EXPECT_EQ(first->m_groupId, second->m_groupId);
    Command(12239);
    EXPECT_EQ(first->m_groupId, -1);
    EXPECT_EQ(second->m_groupId, -1);
}

TEST_F(RoutingFixture, stock_photo_keeps_the_current_tool_checked)
{
    Command(16000);
    EXPECT_TRUE(Update(16000).GetChecked());
    EXPECT_FALSE(Update(16001).GetChecked());
    // Stock Photo is not an object tool of its own: it keeps the current
    // tool and shows the tool's check state.
    Command(16137);
    EXPECT_TRUE(Update(16000).GetChecked());
    EXPECT_FALSE(Update(16137).GetChecked());
}

} // namespace
