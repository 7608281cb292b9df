// The view's commands on the shown page and its selection: each edit is one
// undo step that marks the site modified, toggles make a mixed selection
// uniform, and selecting by direction, stacking, aligning, spacing and
// zoom steps give the expected geometry.
#include "editor/TessaraView.h"
#include "objects/images/WebImage.h"
#include "objects/shapes/WebShape.h"
#include "objects/text/WebHeading.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

struct ViewCommands : testing::Test
{
    void SetUp() override
    {
        page = site.AddItem(wxS("index"));
        page->m_page.m_width = 1000;
        page->m_page.m_height = 800;
        view = std::make_unique<CTessaraView>();
        view->OnCreate(&site.document, 0);
        view->SetPageItem(page);
        page->m_page.SaveUndoState();
        site.document.Modify(false);
    }
    void TearDown() override { view.reset(); }

    CWebShape* Shape(const wxString& name, const wxRect& rect)
    {
        CWebShape* shape = site.Place(page, new CWebShape(), name);
        shape->m_rect = rect;
        return shape;
    }
    void Select(std::initializer_list<CTessaraObject*> objects)
    {
        view->ClearSelection();
        for (CTessaraObject* object : objects)
            view->SelectObject(object);
    }
    std::string SelectedNames()
    {
        std::string names;
        for (wxList::compatibility_iterator node = view->GetSelection().GetFirst(); node; node = node->GetNext())
            names += static_cast<CTessaraObject*>(node->GetData())->m_name.utf8_string() + " ";
        return names;
    }
    std::string DrawingOrder()
    {
        std::string names;
        for (wxList::compatibility_iterator node = page->m_page.m_objects.GetFirst(); node; node = node->GetNext())
            names += static_cast<CTessaraObject*>(node->GetData())->m_name.utf8_string() + " ";
        return names;
    }

    ScopedHome home;
    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    std::unique_ptr<CTessaraView> view;
};

TEST_F(ViewCommands, lock_of_a_mixed_selection_follows_the_first_object_in_one_undo_step)
{
    CWebShape* locked = Shape("Locked", wxRect(0, 0, 10, 10));
    CWebShape* free = Shape("Free", wxRect(20, 0, 10, 10));
    locked->m_locked = true;
    Select({locked, free});
    const size_t before = page->m_page.GetUndoCount();

    ASSERT_TRUE(view->ToggleSelectionFlag(&CTessaraObject::m_locked));
    EXPECT_FALSE(locked->m_locked);
    EXPECT_FALSE(free->m_locked);
    EXPECT_EQ(page->m_page.GetUndoCount(), before + 1);
    EXPECT_TRUE(site.document.IsModified());

    view->ClearSelection();
    EXPECT_FALSE(view->ToggleSelectionFlag(&CTessaraObject::m_locked));
    EXPECT_EQ(page->m_page.GetUndoCount(), before + 1);
}

TEST_F(ViewCommands, select_by_direction_adds_only_objects_wholly_on_that_side)
{
    CWebShape* reference = Shape("Ref", wxRect(100, 100, 100, 100));
    Shape("Above", wxRect(120, 0, 20, 99));
    Shape("TouchingTop", wxRect(120, 0, 20, 101));
    Shape("Below", wxRect(0, 201, 500, 20));
    Shape("Left", wxRect(0, 120, 99, 20));
    Shape("Right", wxRect(201, 120, 20, 20));
    struct Case
    {
        CTessaraView::Direction direction;
        std::string expected;
    };
    const Case cases[] = {
        {CTessaraView::Direction::Above, "Ref Above "},
        {CTessaraView::Direction::Below, "Ref Below "},
        {CTessaraView::Direction::Left, "Ref Left "},
        {CTessaraView::Direction::Right, "Ref Right "},
    };
    for (const Case& test : cases)
    {
        Select({reference});
        view->SelectAllInDirection(test.direction);
        EXPECT_EQ(SelectedNames(), test.expected);
    }
    view->ClearSelection();
    view->SelectAllInDirection(CTessaraView::Direction::Above);
    EXPECT_EQ(SelectedNames(), "");
}

TEST_F(ViewCommands, select_all_takes_the_page_level_objects_only)
{
    CWebShape* outer = Shape("Outer", wxRect(0, 0, 100, 100));
    CWebShape* inner = Shape("Inner", wxRect(10, 10, 10, 10));
    inner->m_containerId = outer->m_id;
    Shape("Other", wxRect(200, 0, 10, 10));
    view->SelectAllObjects();
    EXPECT_EQ(SelectedNames(), "Outer Other ");
}

TEST_F(ViewCommands, stacking_moves_keep_the_order_of_the_selected_objects)
{
    CWebShape* a = Shape("A", wxRect(0, 0, 10, 10));
    CWebShape* b = Shape("B", wxRect(0, 0, 10, 10));
    CWebShape* c = Shape("C", wxRect(0, 0, 10, 10));
    CWebShape* d = Shape("D", wxRect(0, 0, 10, 10));
    struct Case
    {
        CTessaraView::StackMove move;
        std::string expected;
    };
    const Case cases[] = {
        {CTessaraView::StackMove::ToFront, "A D B C "},
        {CTessaraView::StackMove::ToBack, "B C A D "},
        {CTessaraView::StackMove::Forward, "A D B C "},
        {CTessaraView::StackMove::Back, "B C A D "},
    };
    for (const Case& test : cases)
    {
        page->m_page.m_objects.Clear();
        for (CTessaraObject* object : {a, b, c, d})
            page->m_page.m_objects.Append(object);
        Select({b, c});
        ASSERT_TRUE(view->MoveSelection(test.move));
        EXPECT_EQ(DrawingOrder(), test.expected);
    }
    // One step forward from the middle passes one object only.
    page->m_page.m_objects.Clear();
    for (CTessaraObject* object : {a, b, c, d})
        page->m_page.m_objects.Append(object);
    Select({a});
    view->MoveSelection(CTessaraView::StackMove::Forward);
    EXPECT_EQ(DrawingOrder(), "B A C D ");
}

TEST_F(ViewCommands, alignment_follows_the_first_selected_object)
{
    struct Case
    {
        int operation;
        wxRect expected;
    };
    const wxRect reference(100, 100, 200, 100);
    const wxRect other(10, 20, 50, 40);
    const Case cases[] = {
        {0, wxRect(100, 20, 50, 40)},  {1, wxRect(250, 20, 50, 40)}, {2, wxRect(10, 100, 50, 40)},
        {3, wxRect(10, 160, 50, 40)},  {4, wxRect(10, 20, 200, 40)}, {5, wxRect(10, 20, 50, 100)},
        {6, wxRect(10, 20, 200, 100)}, {7, wxRect(10, 130, 50, 40)}, {8, wxRect(175, 20, 50, 40)},
    };
    CWebShape* first = Shape("First", reference);
    CWebShape* second = Shape("Second", other);
    for (const Case& test : cases)
    {
        second->m_rect = other;
        Select({first, second});
        ASSERT_TRUE(view->AlignSelection(test.operation));
        EXPECT_EQ(second->m_rect, test.expected) << "operation " << test.operation;
        EXPECT_EQ(first->m_rect, reference);
    }
    Select({first});
    EXPECT_FALSE(view->AlignSelection(0));
}

TEST_F(ViewCommands, spacing_evenly_keeps_the_outer_objects_and_equalises_the_gaps)
{
    CWebShape* left = Shape("L", wxRect(0, 0, 10, 10));
    CWebShape* right = Shape("R", wxRect(100, 50, 10, 10));
    CWebShape* middle = Shape("M", wxRect(25, 30, 10, 10));
    // Selection order does not matter; the page position does.
    Select({right, middle, left});
    ASSERT_TRUE(view->SpaceSelectionEvenly(true));
    EXPECT_EQ(left->m_rect.x, 0);
    EXPECT_EQ(middle->m_rect.x, 50);
    EXPECT_EQ(right->m_rect.x, 100);
    EXPECT_EQ(middle->m_rect.y, 30);

    Select({left, middle});
    EXPECT_FALSE(view->SpaceSelectionEvenly(true));
}

TEST_F(ViewCommands, bold_of_two_objects_follows_the_first_one)
{
    auto* first = site.Place(page, new CWebHeading(wxRect(0, 0, 100, 30)), wxS("Heading1"));
    auto* second = site.Place(page, new CWebHeading(wxRect(0, 40, 100, 30)), wxS("Heading2"));
    first->SetBold(true);
    second->SetBold(false);
    Select({first, second});
    ASSERT_TRUE(view->ToggleFontStyle(CTessaraView::FontStyle::Bold));
    EXPECT_FALSE(first->IsBold());
    EXPECT_FALSE(second->IsBold());
    ASSERT_TRUE(view->ToggleFontStyle(CTessaraView::FontStyle::Bold));
    EXPECT_TRUE(first->IsBold());
    EXPECT_TRUE(second->IsBold());

    // Objects without font styles take no part.
    CWebShape* shape = Shape("S", wxRect(0, 0, 10, 10));
    Select({shape});
    EXPECT_FALSE(view->ToggleFontStyle(CTessaraView::FontStyle::Bold));
}

TEST_F(ViewCommands, invert_all_leaves_images_alone_and_uninvert_all_clears_every_object)
{
    CWebShape* shape = Shape("S", wxRect(0, 0, 10, 10));
    auto* image = site.Place(page, new CWebImage(), wxS("Image1"));
    view->SetPageObjectsFlag(&CTessaraObject::m_invert, true,
                             [](CTessaraObject* object) { return !wxDynamicCast(object, CWebImage); });
    EXPECT_TRUE(shape->m_invert);
    EXPECT_FALSE(image->m_invert);
    image->m_invert = true;
    view->SetPageObjectsFlag(&CTessaraObject::m_invert, false);
    EXPECT_FALSE(shape->m_invert);
    EXPECT_FALSE(image->m_invert);
}

TEST_F(ViewCommands, undo_forgets_the_selection_of_the_replaced_objects)
{
    CWebShape* shape = Shape("S", wxRect(0, 0, 10, 10));
    page->m_page.SaveUndoState();
    Select({shape});
    ASSERT_TRUE(view->ToggleSelectionFlag(&CTessaraObject::m_locked));
    ASSERT_TRUE(view->UndoPage());
    EXPECT_EQ(view->GetSelectionCount(), 0u);
    ASSERT_EQ(page->m_page.GetObjectCount(), 1u);
    EXPECT_FALSE(page->m_page.GetObject(0)->m_locked);
    ASSERT_TRUE(view->RedoPage());
    EXPECT_TRUE(page->m_page.GetObject(0)->m_locked);
    EXPECT_FALSE(view->RedoPage());
}

TEST_F(ViewCommands, zoom_steps_walk_the_fixed_levels)
{
    struct Case
    {
        int zoom;
        bool up;
        int expected;
    };
    const Case cases[] = {{100, true, 125}, {100, false, 75}, {110, true, 125}, {110, false, 100},
                          {800, true, 800}, {33, false, 33},  {10, true, 33},   {1000, false, 800}};
    for (const Case& test : cases)
        EXPECT_EQ(CTessaraView::StepZoom(test.zoom, test.up), test.expected) << test.zoom << (test.up ? " up" : " down");
}

} // namespace
