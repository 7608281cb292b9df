// Snapshot undo of a page: depth, the redo list, and restoring the page
// exactly.
#include "PageRecordSupport.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

using namespace page_test;

namespace
{
struct UndoTest : public ::testing::Test
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem("index");
    CTessaraPage& page = item->m_page;

    // The page's record without its modification date, which every
    // snapshot stamps anew.
    std::string State()
    {
        const wxDateTime date = page.m_dateModified;
        page.m_dateModified = wxDateTime(1, wxDateTime::Jan, 2000);
        const std::string bytes = RecordBytes(page);
        page.m_dateModified = date;
        return bytes;
    }
};
} // namespace

TEST_F(UndoTest, without_a_document_snapshots_stay_empty_and_restore_nothing)
{
    CTessaraPage lone;
    lone.m_title = "kept";
    lone.SaveUndoState();
    lone.SaveUndoState();
    ASSERT_EQ(lone.GetUndoCount(), 2u);
    EXPECT_EQ(lone.GetUndoSnapshot(0)->GetLength(), 0u);
    EXPECT_TRUE(lone.Undo());
    EXPECT_EQ(lone.m_title, "kept");
}

TEST_F(UndoTest, first_snapshot_cannot_be_undone_and_two_edits_undo_in_order)
{
    page.SaveUndoState();
    EXPECT_EQ(page.m_archiveDocument, &site.document);
    EXPECT_FALSE(page.CanUndo());
    const std::string shown = State();

    page.m_title = "first edit";
    site.Place(item, new CTessaraObject(wxRect(1, 2, 3, 4)), "Box");
    page.SaveUndoState();
    const std::string afterFirst = State();
    page.m_title = "second edit";
    page.GetObject(0)->m_rect = wxRect(50, 60, 70, 80);
    page.SaveUndoState();
    const std::string afterSecond = State();

    ASSERT_TRUE(page.Undo());
    EXPECT_EQ(FirstDifference(State(), afterFirst), -1);
    EXPECT_EQ(page.m_title, "first edit");
    ASSERT_TRUE(page.Undo());
    EXPECT_EQ(FirstDifference(State(), shown), -1);
    EXPECT_EQ(page.GetObjectCount(), 0u);
    EXPECT_FALSE(page.Undo());
    EXPECT_EQ(page.GetRedoCount(), 2u);

    ASSERT_TRUE(page.Redo());
    EXPECT_EQ(FirstDifference(State(), afterFirst), -1);
    ASSERT_TRUE(page.Redo());
    EXPECT_EQ(FirstDifference(State(), afterSecond), -1);
    EXPECT_EQ(page.GetObject(0)->m_rect, wxRect(50, 60, 70, 80));
    EXPECT_FALSE(page.Redo());
}

TEST_F(UndoTest, an_edit_after_undo_empties_redo)
{
    page.SaveUndoState();
    page.m_title = "a";
    page.SaveUndoState();
    ASSERT_TRUE(page.Undo());
    EXPECT_TRUE(page.CanRedo());
    page.m_title = "b";
    page.SaveUndoState();
    EXPECT_FALSE(page.CanRedo());
    EXPECT_EQ(page.GetRedoCount(), 0u);
}

TEST_F(UndoTest, three_hundred_edits_keep_the_newest_256)
{
    for (int i = 0; i < 300; ++i)
    {
        page.m_fontSize = i;
        page.SaveUndoState();
    }
    ASSERT_EQ(page.GetUndoCount(), 256u);
    int undone = 0;
    while (page.Undo())
        ++undone;
    EXPECT_EQ(undone, 255);
    // The oldest kept snapshot is edit 44 (300 - 256).
    EXPECT_EQ(page.m_fontSize, 44);

    // Redo with 256 held drops the oldest first.
    while (page.Redo())
    {
    }
    EXPECT_EQ(page.m_fontSize, 299);
    EXPECT_EQ(page.GetUndoCount(), 256u);
}

TEST_F(UndoTest, undo_at_a_breakpoint_stays_at_that_breakpoint)
{
    CTessaraObject* box = site.Place(item, new CTessaraObject(wxRect(10, 10, 100, 20)), "Box");
    CBreakPoint small;
    small.m_deviceWidth = 480;
    small.m_pageWidth = 480;
    page.m_breakpoints.Add(small);
    page.SelectBreakpoint(0, false, true, false);
    box->m_rect = wxRect(1, 1, 50, 20);
    page.SaveUndoState();
    page.GetObject(0)->m_rect = wxRect(2, 2, 60, 20);
    page.SaveUndoState();

    ASSERT_TRUE(page.Undo());
    EXPECT_EQ(page.m_activeBreakpoint, 0);
    EXPECT_EQ(page.m_width, 480);
    EXPECT_EQ(page.GetObject(0)->m_rect, wxRect(1, 1, 50, 20));
    page.SelectBreakpoint(-1, false, true, false);
    EXPECT_EQ(page.GetObject(0)->m_rect, wxRect(10, 10, 100, 20));
}
