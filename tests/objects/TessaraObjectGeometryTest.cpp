// Selection handles, hit tests, resizing by handles, rotated bounds and the
// visibility of objects through their containers.
#include "ObjectTestSite.h"

#include "core/AppContext.h"
#include "core/Geometry.h"
#include "objects/forms/WebForm.h"
#include "objects/layout/WebBootstrapCardContainer.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayoutGrid.h"
#include "objects/widgets/WebjQueryDialog.h"
#include "objects/widgets/WebjQueryWizard.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// An object that shows the round add button.
class CAddButtonObject : public CTessaraObject
{
public:
    using CTessaraObject::CTessaraObject;
    bool HasAddButton() override { return true; }
};

// An object that shows the edit button.
class CEditButtonObject : public CTessaraObject
{
public:
    using CTessaraObject::CTessaraObject;
    bool HasEditButton() override { return true; }
};

// Where a handle stands on the screen: its position turned with the object.
wxPoint ScreenHandle(CTessaraObject& object, int handle)
{
    wxPoint point = object.GetHandlePosition(handle);
    const wxRect& r = object.m_rect;
    RotatePoint(point, wxPoint(r.x + r.width / 2, r.y + r.height / 2), object.m_rotation);
    return point;
}

// The toolkit's cursor behind a cursor. The display keeps one cursor per
// kind, so equal kinds give the same pointer.
const void* CursorType(const wxCursor& cursor)
{
    return cursor.GetCursor();
}

} // namespace

TEST(TessaraObjectGeometry, HandlePositions)
{
    CTessaraObject object(wxRect(10, 20, 100, 50));
    const wxPoint expected[9] = {{0, 0},    {10, 20}, {60, 20}, {108, 20}, {108, 45},
                                 {108, 68}, {60, 68}, {10, 68}, {10, 45}};
    for (int handle = 0; handle <= 8; ++handle)
        EXPECT_EQ(object.GetHandlePosition(handle), expected[handle]) << "handle " << handle;
    EXPECT_EQ(object.GetHandlePosition(9), wxPoint(0, 0));

    // While the object is edited in place the handles stand outside it.
    object.m_editMode = true;
    const wxPoint outside[9] = {{0, 0}, {4, 14}, {60, 14}, {115, 14}, {115, 45}, {115, 75}, {60, 75}, {4, 75}, {4, 45}};
    for (int handle = 1; handle <= 8; ++handle)
        EXPECT_EQ(object.GetHandlePosition(handle), outside[handle]) << "handle " << handle;
}

TEST(TessaraObjectGeometry, HitTestOnHandles)
{
    CTessaraObject object(wxRect(10, 20, 100, 50));
    // The hit area of a handle is 5 x 5 pixels: from 3 left of and above its
    // centre to 1 right of and below it.
    const struct
    {
        wxPoint point;
        int handle;
    } cases[] = {
        {{7, 17}, 1},   {{11, 21}, 1},  {{12, 21}, 0}, {{6, 20}, 0},   {{10, 22}, 0},
        {{57, 17}, 2},  {{61, 21}, 2},  {{62, 21}, 0}, {{105, 65}, 5}, {{109, 69}, 5},
        {{110, 69}, 0}, {{105, 42}, 4}, {{60, 45}, 0}, {{7, 65}, 7},   {{57, 65}, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(object.HitTest(c.point, true), c.handle) << c.point.x << "," << c.point.y;
}

TEST(TessaraObjectGeometry, HitTestOnTheBody)
{
    CTessaraObject object(wxRect(10, 20, 100, 50));
    // The last column and row of the object do not count.
    const struct
    {
        wxPoint point;
        int hit;
    } cases[] = {{{10, 20}, 1}, {{108, 68}, 1}, {{109, 40}, 0}, {{50, 69}, 0}, {{9, 40}, 0}, {{50, 19}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(object.HitTest(c.point, false), c.hit) << c.point.x << "," << c.point.y;

    object.m_editMode = true;
    EXPECT_EQ(object.HitTest(wxPoint(50, 40), false), 0);
    object.m_editMode = false;
    object.m_visible = false;
    EXPECT_EQ(object.HitTest(wxPoint(50, 40), false), 0);
    EXPECT_EQ(object.HitTest(wxPoint(7, 17), true), 0);
}

TEST(TessaraObjectGeometry, HitTestOnATurnedObject)
{
    // A square turned by 45 degrees stands on a corner: its own corners no
    // longer hit.
    CTessaraObject object(wxRect(0, 0, 100, 100));
    object.m_rotation = 45;
    const struct
    {
        wxPoint point;
        int hit;
    } cases[] = {{{50, 50}, 1}, {{50, 5}, 1}, {{5, 50}, 1}, {{5, 5}, 0}, {{95, 95}, 0}, {{95, 5}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(object.HitTest(c.point, false), c.hit) << c.point.x << "," << c.point.y;
}

TEST(TessaraObjectGeometry, AddAndEditButtons)
{
    CAddButtonObject add(wxRect(100, 100, 200, 80));
    add.m_style.MarginRight = 10;
    add.m_style.MarginTop = 4;
    add.m_style.MarginBottom = 6;
    EXPECT_EQ(add.GetHandleCount(), 9);
    // In the rectangle shrunk by the margins (100, 104, 190, 70): at the right
    // edge, centred vertically.
    EXPECT_EQ(add.GetHandleRect(9), wxRect(277, 127, 24, 24));
    EXPECT_EQ(add.HitTest(wxPoint(277, 127), true), 9);
    EXPECT_EQ(add.HitTest(wxPoint(299, 149), true), 9);
    EXPECT_EQ(add.HitTest(wxPoint(300, 149), true), 0);
    EXPECT_EQ(CursorType(add.GetHandleCursor(9)), CursorType(wxCursor(wxCURSOR_HAND)));

    CEditButtonObject edit(wxRect(100, 100, 200, 80));
    CAppContext::Get().SetShowEditButtons(false);
    EXPECT_EQ(edit.GetHandleCount(), 8);
    EXPECT_FALSE(edit.GetHandleCursor(9).IsOk());
    CAppContext::Get().SetShowEditButtons(true);
    EXPECT_EQ(edit.GetHandleCount(), 9);
    EXPECT_EQ(edit.GetHandleRect(9), wxRect(265, 110, 24, 24));

    CTessaraObject plain(wxRect(100, 100, 200, 80));
    EXPECT_EQ(plain.GetHandleCount(), 8);
}

TEST(TessaraObjectGeometry, HandleCursorsTurnWithTheObject)
{
    const wxStockCursor byHandle[9] = {wxCURSOR_NONE,     wxCURSOR_SIZENWSE, wxCURSOR_SIZENS,
                                       wxCURSOR_SIZENESW, wxCURSOR_SIZEWE,   wxCURSOR_SIZENWSE,
                                       wxCURSOR_SIZENS,   wxCURSOR_SIZENESW, wxCURSOR_SIZEWE};
    const struct
    {
        int rotation;
        int shift;
    } cases[] = {{0, 0}, {29, 0}, {30, 1}, {-30, 7}, {90, 2}, {-90, 6}, {165, 4}, {-165, 4}, {-170, 4}};
    CTessaraObject object(wxRect(0, 0, 50, 50));
    for (const auto& c : cases)
    {
        object.m_rotation = c.rotation;
        for (int handle = 1; handle <= 8; ++handle)
        {
            const int shown = (handle + c.shift - 1) % 8 + 1;
            EXPECT_EQ(CursorType(object.GetHandleCursor(handle)), CursorType(wxCursor(byHandle[shown])))
                << "rotation " << c.rotation << " handle " << handle;
        }
    }
    object.m_rotation = 0;
    EXPECT_FALSE(object.GetHandleCursor(0).IsOk());
    EXPECT_FALSE(object.GetHandleCursor(10).IsOk());
}

TEST(TessaraObjectGeometry, SetRectWithAView)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CTessaraObject* object = site.Place(page, new CTessaraObject(wxRect(10, 10, 50, 50)), wxS("Box"));
    CountingView view;
    view.pageItem = page;

    object->SetRect(wxRect(-1, 10, 50, 50), &view);
    EXPECT_EQ(object->m_rect, wxRect(10, 10, 50, 50));
    object->SetRect(wxRect(10, 10, 1, 50), &view);
    object->SetRect(wxRect(10, 10, 50, 1), &view);
    EXPECT_EQ(object->m_rect, wxRect(10, 10, 50, 50));
    EXPECT_EQ(view.refreshes, 0);

    page->m_page.SetModified(false);
    object->SetRect(wxRect(10, 10, 2, 2), &view);
    EXPECT_EQ(object->m_rect, wxRect(10, 10, 2, 2));
    EXPECT_EQ(view.refreshes, 2);
    EXPECT_EQ(view.resizes, 1);
    EXPECT_TRUE(site.document.m_pendingSnapshot);
    EXPECT_TRUE(page->m_page.IsModified());

    // An unchanged rectangle does nothing.
    object->SetRect(wxRect(10, 10, 2, 2), &view);
    EXPECT_EQ(view.refreshes, 2);

    // A turned object may lie partly outside the page.
    object->m_rotation = 30;
    object->SetRect(wxRect(-1, 10, 50, 50), &view);
    EXPECT_EQ(object->m_rect, wxRect(-1, 10, 50, 50));

    // While the view changes many objects the rectangle is only stored.
    view.batch = true;
    object->SetRect(wxRect(5, 5, 40, 40), &view);
    EXPECT_EQ(object->m_rect, wxRect(5, 5, 40, 40));
    EXPECT_EQ(view.refreshes, 4);

    // Without a view (or a view without a page) any rectangle is stored.
    object->m_rotation = 0;
    object->SetRect(wxRect(-5, -5, 1, 1), nullptr);
    EXPECT_EQ(object->m_rect, wxRect(-5, -5, 1, 1));
}

TEST(TessaraObjectGeometry, MoveHandleOfAnUnturnedObject)
{
    const struct
    {
        int handle;
        wxPoint point;
        wxRect result;
    } cases[] = {
        {5, {150, 100}, {10, 20, 141, 81}},
        {1, {0, 0}, {0, 0, 110, 70}},
        // Dragged past the opposite corner the rectangle flips and keeps a
        // positive size.
        {1, {200, 100}, {109, 69, 92, 32}},
        {2, {500, 30}, {10, 30, 100, 40}},
        {4, {59, 500}, {10, 20, 50, 50}},
        {8, {0, 500}, {0, 20, 110, 50}},
        {6, {500, 80}, {10, 20, 100, 61}},
        {9, {500, 500}, {10, 20, 100, 50}},
    };
    for (const auto& c : cases)
    {
        CTessaraObject object(wxRect(10, 20, 100, 50));
        object.MoveHandle(c.handle, c.point, nullptr);
        EXPECT_EQ(object.m_rect, c.result) << "handle " << c.handle;
    }
}

TEST(TessaraObjectGeometry, MoveHandleOfATurnedObjectKeepsTheOppositeHandle)
{
    for (int rotation : {30, 90, 135, -60})
    {
        for (int handle = 1; handle <= 8; ++handle)
        {
            CTessaraObject object(wxRect(200, 200, 120, 60));
            object.m_rotation = rotation;
            const int opposite = (handle + 3) % 8 + 1;
            const wxPoint fixedBefore = ScreenHandle(object, opposite);

            // Drag the handle 20 pixels outwards in the object's own frame.
            wxPoint target = object.GetHandlePosition(handle);
            const wxPoint centre(260, 230);
            target.x += target.x < centre.x ? -20 : (target.x > centre.x ? 20 : 0);
            target.y += target.y < centre.y ? -20 : (target.y > centre.y ? 20 : 0);
            RotatePoint(target, centre, rotation);
            object.MoveHandle(handle, target, nullptr);

            const wxPoint fixedAfter = ScreenHandle(object, opposite);
            EXPECT_LE(std::abs(fixedAfter.x - fixedBefore.x), 2) << "rotation " << rotation << " handle " << handle;
            EXPECT_LE(std::abs(fixedAfter.y - fixedBefore.y), 2) << "rotation " << rotation << " handle " << handle;
            const bool horizontal = handle != 2 && handle != 6;
            const bool vertical = handle != 4 && handle != 8;
            EXPECT_NEAR(object.m_rect.width, horizontal ? 140 : 120, 2)
                << "rotation " << rotation << " handle " << handle;
            EXPECT_NEAR(object.m_rect.height, vertical ? 80 : 60, 2) << "rotation " << rotation << " handle " << handle;
        }
    }
}

TEST(TessaraObjectGeometry, RubberBandSelection)
{
    CTessaraObject object(wxRect(10, 20, 100, 50));
    EXPECT_TRUE(object.IntersectsRect(wxRect(109, 20, 5, 5)));
    EXPECT_FALSE(object.IntersectsRect(wxRect(110, 20, 5, 5)));
    // A rubber band drawn up and to the left.
    EXPECT_TRUE(object.IntersectsRect(wxRect(30, 30, -20, -20)));
    EXPECT_TRUE(object.IntersectsBounds(wxRect(0, 0, 11, 21)));
    EXPECT_FALSE(object.IntersectsBounds(wxRect(0, 0, 10, 20)));

    CTessaraObject turned(wxRect(0, 0, 100, 100));
    turned.m_rotation = 45;
    EXPECT_FALSE(turned.IntersectsRect(wxRect(0, 0, 10, 10)));
    EXPECT_TRUE(turned.IntersectsRect(wxRect(45, 0, 10, 10)));
    EXPECT_TRUE(turned.IntersectsRect(wxRect(-50, -50, 300, 300)));

    turned.m_visible = false;
    EXPECT_FALSE(turned.IntersectsRect(wxRect(-50, -50, 300, 300)));
    EXPECT_FALSE(turned.IntersectsBounds(wxRect(-50, -50, 300, 300)));
}

TEST(TessaraObjectGeometry, RotatedBounds)
{
    CTessaraObject object(wxRect(0, 0, 100, 20));
    EXPECT_EQ(object.GetRotatedBounds(), wxRect(0, 0, 100, 20));
    object.m_rotation = 90;
    // Centre (50, 10): the turned box runs from x 40 to 59, y -39 to 60.
    EXPECT_EQ(object.GetRotatedBounds(), wxRect(40, -39, 20, 100));

    wxRect rect(0, 0, 10, 10);
    object.ExtendByRotatedCorners(rect);
    EXPECT_EQ(rect, wxRect(0, -39, 60, 100));
}

TEST(TessaraObjectGeometry, rotated_bounds_right_at_negative_coordinates)
{
    // The object lies entirely left of and above the page origin.
    CTessaraObject object(wxRect(-300, -200, 100, 20));
    object.m_rotation = 90;
    const wxRect bounds = object.GetRotatedBounds();
    EXPECT_EQ(bounds, wxRect(-260, -239, 20, 100));
    EXPECT_LT(bounds.GetRight(), 0);
    EXPECT_LT(bounds.GetBottom(), 0);
}

TEST(TessaraObjectGeometry, VisibilityThroughContainers)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CWebLayer* outer = site.Place(page, new CWebLayer(wxRect(0, 0, 400, 400)), wxS("Outer"));
    CWebLayer* inner = site.Place(page, new CWebLayer(wxRect(10, 10, 200, 200)), wxS("Inner"), outer->m_id);
    CTessaraObject* child = site.Place(page, new CTessaraObject(wxRect(20, 20, 50, 50)), wxS("Child"), inner->m_id);

    EXPECT_TRUE(child->IsVisible());
    EXPECT_EQ(child->GetContainer(), inner);
    outer->m_visible = false;
    EXPECT_FALSE(child->IsVisible());
    EXPECT_EQ(child->HitTest(wxPoint(30, 30), false), 0);
    outer->m_visible = true;
    child->m_visible = false;
    EXPECT_FALSE(child->IsVisible());
}

TEST(TessaraObjectGeometry, ObjectThatIsItsOwnContainer)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CTessaraObject* object = site.Place(page, new CTessaraObject(wxRect(0, 0, 50, 50)), wxS("Self"));
    object->m_containerId = object->m_id;
    EXPECT_TRUE(object->IsVisible());
    EXPECT_TRUE(object->IsShownInContainer());
    EXPECT_EQ(object->m_containerId, -1);
}

TEST(TessaraObjectGeometry, container_loop_does_not_recurse_forever)
{
    // A damaged file in which two containers hold each other.
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CWebjQueryTabs* first = site.Place(page, new CWebjQueryTabs(wxRect(0, 0, 100, 100)), wxS("First"));
    CWebjQueryTabs* second = site.Place(page, new CWebjQueryTabs(wxRect(0, 0, 100, 100)), wxS("Second"), first->m_id);
    first->m_containerId = second->m_id;
    first->m_panelChildIds[0].Add(second->m_id);
    second->m_panelChildIds[0].Add(first->m_id);

    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(second->IsShownInContainer());
    EXPECT_EQ(second->HitTest(wxPoint(10, 10), false), 1);
}

TEST(TessaraObjectGeometry, ShownInCardContainerPage)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CWebBootstrapCardContainer* cards =
        site.Place(page, new CWebBootstrapCardContainer(wxRect(0, 0, 600, 300)), wxS("Cards"));
    cards->m_LayoutMode = CWebBootstrapCardContainer::TypeCarousel;
    cards->m_ColumnCount = 3;
    cards->m_CardPage = 1;
    std::vector<CTessaraObject*> children;
    for (int i = 0; i < 7; ++i)
    {
        children.push_back(
            site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxString::Format("Card%d", i), cards->m_id));
        cards->m_ChildIds.Add(children.back()->m_id);
    }
    // Page 1 of three cards each shows the 4th, 5th and 6th child.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(children[i]->IsShownInContainer(), i >= 3 && i <= 5) << "child " << i;

    cards->m_CardPage = 2;
    EXPECT_TRUE(children[6]->IsShownInContainer());
    cards->m_CardPage = 3;
    EXPECT_FALSE(children[6]->IsShownInContainer());
    cards->m_CardPage = -1;
    EXPECT_FALSE(children[0]->IsShownInContainer());
    // A card deck shows all its cards.
    cards->m_LayoutMode = CWebBootstrapCardContainer::TypeCardDeck;
    EXPECT_TRUE(children[0]->IsShownInContainer());
}

TEST(TessaraObjectGeometry, ShownOnTheActivePanel)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CWebjQueryTabs* tabs = site.Place(page, new CWebjQueryTabs(wxRect(0, 0, 400, 300)), wxS("Tabs"));
    CTessaraObject* onFirst = site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("A"), tabs->m_id);
    CTessaraObject* onSecond = site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("B"), tabs->m_id);
    tabs->m_panelChildIds[0].Add(onFirst->m_id);
    tabs->m_panelChildIds[1].Add(onSecond->m_id);

    EXPECT_TRUE(onFirst->IsShownInContainer());
    EXPECT_FALSE(onSecond->IsShownInContainer());
    tabs->m_activePanel = 1;
    EXPECT_FALSE(onFirst->IsShownInContainer());
    EXPECT_TRUE(onSecond->IsShownInContainer());
    tabs->m_activePanel = -1;
    EXPECT_FALSE(onSecond->IsShownInContainer());

    // A plain dialog shows all its children; a wizard shows its active step.
    CWebjQueryDialog* dialog = site.Place(page, new CWebjQueryDialog(wxRect(0, 0, 400, 300)), wxS("Dialog"));
    CTessaraObject* inDialog = site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("C"), dialog->m_id);
    EXPECT_TRUE(inDialog->IsShownInContainer());
    CWebjQueryWizard* wizard = site.Place(page, new CWebjQueryWizard(wxRect(0, 0, 400, 300)), wxS("Wizard"));
    CTessaraObject* inWizard = site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("D"), wizard->m_id);
    EXPECT_FALSE(inWizard->IsShownInContainer());
    wizard->m_panelChildIds[0].Add(inWizard->m_id);
    EXPECT_TRUE(inWizard->IsShownInContainer());

    // Up the chain: a layer on the hidden panel hides what it holds.
    CWebLayer* layer = site.Place(page, new CWebLayer(wxRect(0, 0, 100, 100)), wxS("Layer"), tabs->m_id);
    CTessaraObject* inLayer = site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("E"), layer->m_id);
    tabs->m_activePanel = 0;
    EXPECT_FALSE(inLayer->IsShownInContainer());
    tabs->m_panelChildIds[0].Add(layer->m_id);
    EXPECT_TRUE(inLayer->IsShownInContainer());
}

TEST(TessaraObjectGeometry, ShownInGridCells)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CWebLayoutGrid* grid = site.Place(page, new CWebLayoutGrid(wxRect(0, 0, 400, 300)), wxS("Grid"));
    CTessaraObject* child = site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("A"), grid->m_id);
    grid->m_cellChildIds[3].Add(child->m_id);
    EXPECT_TRUE(child->IsShownInContainer());
    grid->m_columnCount = 1;
    EXPECT_FALSE(child->IsShownInContainer());

    CWebFlexGrid* flexGrid = site.Place(page, new CWebFlexGrid(wxRect(0, 0, 400, 300)), wxS("FlexGrid"));
    CTessaraObject* item = site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("B"), flexGrid->m_id);
    EXPECT_FALSE(item->IsShownInContainer());
    flexGrid->m_itemObjects.push_back({wxS("header"), wxArrayInt()});
    flexGrid->m_itemObjects.back().objectIds.Add(item->m_id);
    EXPECT_FALSE(item->IsShownInContainer());
    flexGrid->m_items.Add(wxS("header"));
    EXPECT_TRUE(item->IsShownInContainer());
}

TEST(TessaraObjectGeometry, LayoutAndFlexContainers)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    const auto childOf = [&](CTessaraObject* container)
    { return site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("Child"), container->m_id); };

    CWebLayer* layer = site.Place(page, new CWebLayer(wxRect(0, 0, 100, 100)), wxS("Layer"));
    CTessaraObject* inLayer = childOf(layer);
    EXPECT_FALSE(inLayer->IsInLayoutContainer());
    layer->m_PositionChildren = 2;
    EXPECT_TRUE(inLayer->IsInLayoutContainer());
    EXPECT_FALSE(inLayer->HasFlexContainer());

    CWebLayoutGrid* grid = site.Place(page, new CWebLayoutGrid(wxRect(0, 0, 100, 100)), wxS("Grid"));
    EXPECT_TRUE(childOf(grid)->IsInLayoutContainer());

    CWebBootstrapCardContainer* cards =
        site.Place(page, new CWebBootstrapCardContainer(wxRect(0, 0, 100, 100)), wxS("Cards"));
    cards->m_PositionChildren = 1;
    CTessaraObject* card = childOf(cards);
    EXPECT_FALSE(card->IsInLayoutContainer());
    EXPECT_EQ(card->GetFlexContainer(), cards);
    cards->m_LayoutMode = CWebBootstrapCardContainer::TypeCardColumns;
    EXPECT_TRUE(card->IsInLayoutContainer());
    EXPECT_EQ(card->GetFlexContainer(), nullptr);

    CWebFlexGrid* flexGrid = site.Place(page, new CWebFlexGrid(wxRect(0, 0, 100, 100)), wxS("FlexGrid"));
    CTessaraObject* item = childOf(flexGrid);
    EXPECT_EQ(item->GetFlexContainer(), flexGrid);
    EXPECT_FALSE(item->IsInLayoutContainer());
    flexGrid->m_layoutMode = 1;
    EXPECT_EQ(item->GetFlexContainer(), nullptr);
    EXPECT_TRUE(item->IsInLayoutContainer());

    CWebFlexBoxContainer* flexBox = site.Place(page, new CWebFlexBoxContainer(wxRect(0, 0, 100, 100)), wxS("Box"));
    EXPECT_TRUE(childOf(flexBox)->HasFlexContainer());

    CWebjQueryTabs* tabs = site.Place(page, new CWebjQueryTabs(wxRect(0, 0, 100, 100)), wxS("Tabs"));
    tabs->m_PositionChildren = 2;
    CTessaraObject* onTab = childOf(tabs);
    EXPECT_FALSE(onTab->IsInLayoutContainer());
    tabs->m_PositionChildren = 1;
    EXPECT_TRUE(onTab->IsInLayoutContainer());
}

TEST(TessaraObjectGeometry, ContainerOfAnEmbeddedPageObject)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CTessaraPageItem* master = site.AddItem(wxS("master"));
    CWebLayer* layer = site.Place(master, new CWebLayer(wxRect(0, 0, 100, 100)), wxS("Layer"));
    CWebLayer* wrongLayer = site.Place(master, new CWebLayer(wxRect(0, 0, 100, 100)), wxS("Other"));
    CTessaraObject* child = site.Place(master, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("Child"));
    // While the master page is written within the current page its objects
    // carry ids raised by 25000.
    layer->m_id = 25005;
    wrongLayer->m_id = 5;
    child->m_id = 25003;
    child->m_containerId = 5;

    EXPECT_EQ(child->GetContainer(), wrongLayer);
    site.document.m_currentPageItem = master;
    EXPECT_EQ(child->GetContainer(), layer);
    layer->m_visible = false;
    EXPECT_FALSE(child->IsVisible());
    site.document.m_currentPageItem = nullptr;
    EXPECT_TRUE(child->IsVisible());
    (void)page;
}

TEST(TessaraObjectGeometry, DeleteLeavesTheForm)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CWebForm* form = site.Place(page, new CWebForm(wxRect(0, 0, 300, 300)), wxS("Form"));
    CTessaraObject* field = site.Place(page, new CTessaraObject(wxRect(10, 10, 50, 20)), wxS("Field"), form->m_id);
    const int fieldId = field->m_id;
    form->AddChild(fieldId);
    form->AddChild(77);
    site.document.RemoveObjectFromPage(page, field);
    field->Delete(page);
    ASSERT_EQ(form->m_ChildIds.GetCount(), 1u);
    EXPECT_EQ(form->m_ChildIds[0], 77);
}

TEST(TessaraObjectGeometry, DoubleClickCarriesTheStyleAndLaysOutTheGrid)
{
    // An object whose editor changes its style.
    class CEditedObject : public CTessaraObject
    {
    public:
        using CTessaraObject::CTessaraObject;
        void Edit() override { m_style.TextColor[0] = *wxRED; }
    };
    // A grid that records the rectangle it lays its children out in.
    class CRecordingGrid : public CWebLayoutGrid
    {
    public:
        using CWebLayoutGrid::CWebLayoutGrid;
        void LayoutChildren(int x, int y, int width, int height) override { laidOut = wxRect(x, y, width, height); }
        wxRect laidOut;
    };

    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CRecordingGrid* grid = site.Place(page, new CRecordingGrid(wxRect(5, 6, 300, 200)), wxS("Grid"));
    CEditedObject* object = site.Place(page, new CEditedObject(wxRect(10, 10, 50, 20)), wxS("Text"), grid->m_id);
    CountingView view;
    object->m_view = &view;
    object->m_style.TextColor[0] = *wxBLUE;

    object->OnDoubleClick();
    EXPECT_EQ(object->m_style.TextColor[0], *wxRED);
    EXPECT_EQ(view.styleCarries, 1);
    EXPECT_EQ(view.styleBefore.TextColor[0], *wxBLUE);
    EXPECT_EQ(grid->laidOut, wxRect(5, 6, 300, 200));
}
