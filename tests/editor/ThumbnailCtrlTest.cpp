#include "editor/controls/wxThumbnailCtrl.h"
#include "tests/editor/ControlTestFrame.h"

#include <utility>
#include <vector>

namespace
{
// An item that fills its picture area with one colour and notes its state.
class ColourItem : public wxThumbnailItem
{
public:
    ColourItem(const wxString& name, const wxColour& colour) : wxThumbnailItem(name), m_colour(colour) {}
    bool DrawContent(wxDC& dc, wxThumbnailCtrl*, const wxRect& rect, int state) override
    {
        lastState = state;
        dc.SetBrush(wxBrush(m_colour));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
        return true;
    }
    bool LoadPreview(wxThumbnailCtrl*, bool force) override
    {
        ++loads;
        EXPECT_FALSE(force);
        return true;
    }
    wxColour m_colour;
    int lastState = -1;
    int loads = 0;
};

class ThumbnailCtrlTest : public ControlTestFrame
{
protected:
    void Make(long style, int width, int height, int count)
    {
        wxWindow* holder = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(580, 480));
        grid = new wxThumbnailCtrl(holder, 77, wxPoint(0, 0), wxSize(width, height), style | wxBORDER_NONE);
        grid->Freeze();
        for (int i = 0; i < count; ++i)
            grid->Append(new ColourItem(wxString::Format("item%d.png", i), wxColour(10 * i, 0, 0)));
        grid->Thaw();
        for (wxEventType type : {wxEVT_THUMBNAIL_ITEM_SELECTED, wxEVT_THUMBNAIL_ITEM_DESELECTED,
                                 wxEVT_THUMBNAIL_LEFT_CLICK, wxEVT_THUMBNAIL_RIGHT_CLICK, wxEVT_THUMBNAIL_MIDDLE_CLICK,
                                 wxEVT_THUMBNAIL_LEFT_DCLICK, wxEVT_THUMBNAIL_RETURN})
            grid->Bind(wxEventTypeTag<wxThumbnailEvent>(type),
                       [this](wxThumbnailEvent& event)
                       {
                           EXPECT_EQ(event.GetId(), 77);
                           events.emplace_back(Name(event.GetEventType()), event.GetIndex());
                       });
    }

    static std::string Name(wxEventType type)
    {
        if (type == wxEVT_THUMBNAIL_ITEM_SELECTED)
            return "selected";
        if (type == wxEVT_THUMBNAIL_ITEM_DESELECTED)
            return "deselected";
        if (type == wxEVT_THUMBNAIL_LEFT_CLICK)
            return "left";
        if (type == wxEVT_THUMBNAIL_RIGHT_CLICK)
            return "right";
        if (type == wxEVT_THUMBNAIL_MIDDLE_CLICK)
            return "middle";
        if (type == wxEVT_THUMBNAIL_LEFT_DCLICK)
            return "double";
        return "return";
    }

    wxPoint CentreOf(int index)
    {
        wxRect rect;
        EXPECT_TRUE(grid->GetItemRect(index, rect, true));
        return rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2);
    }

    void Click(int index, int modifiers = 0)
    {
        const wxPoint point = CentreOf(index);
        SendMouse(grid, wxEVT_LEFT_DOWN, point.x, point.y, modifiers);
    }

    void Key(int code, int modifiers = 0)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        event.SetEventObject(grid);
        grid->GetEventHandler()->ProcessEvent(event);
    }

    std::vector<int> Selection() const
    {
        std::vector<int> selection;
        for (int index : grid->GetSelections())
            selection.push_back(index);
        return selection;
    }

    using Events = std::vector<std::pair<std::string, int>>;
    wxThumbnailCtrl* grid = nullptr;
    Events events;
};
} // namespace

TEST_F(ThumbnailCtrlTest, cells_spread_evenly_and_the_spacing_is_no_hit)
{
    Make(0, 900, 400, 3);
    const wxSize cell = grid->GetItemOverallSize();
    EXPECT_EQ(cell.x, 170);
    const int gap = (900 - 3 * (cell.x + 5)) / 4;
    for (int i = 0; i < 3; ++i)
    {
        wxRect rect;
        ASSERT_TRUE(grid->GetItemRect(i, rect));
        EXPECT_EQ(rect, wxRect(i * (gap + 5 + cell.x) + gap + 5, 5, cell.x, cell.y));
        int hit = -1;
        EXPECT_TRUE(grid->HitTest(CentreOf(i), hit));
        EXPECT_EQ(hit, i);
    }
    wxRect first;
    grid->GetItemRect(0, first);
    int hit = -1;
    EXPECT_FALSE(grid->HitTest(wxPoint(first.GetRight() + 2, first.y + 10), hit));
    SendMouse(grid, wxEVT_LEFT_DOWN, first.GetRight() + 2, first.y + 10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(grid->GetSelection(), -1);
    wxRect none;
    EXPECT_FALSE(grid->GetItemRect(3, none));
    EXPECT_EQ(grid->GetItem(3), nullptr);
    EXPECT_EQ(static_cast<ColourItem*>(grid->GetItem(0))->loads, 1);
}

TEST_F(ThumbnailCtrlTest, plain_click_reports_old_items_deselected_then_the_new_one)
{
    Make(wxTHUMB_MULTI_SELECT, 900, 600, 8);
    grid->Select(1);
    grid->Select(2);
    events.clear();
    Click(4);
    EXPECT_EQ(events, (Events{{"deselected", 1}, {"deselected", 2}, {"selected", 4}, {"left", 4}}));
    EXPECT_EQ(Selection(), (std::vector<int>{4}));
    events.clear();
    Click(4);
    EXPECT_EQ(events, (Events{{"selected", 4}, {"left", 4}}));
}

TEST_F(ThumbnailCtrlTest, shift_extends_from_the_anchor_and_ctrl_toggles)
{
    Make(wxTHUMB_MULTI_SELECT, 900, 600, 8);
    Click(2);
    events.clear();
    Click(5, wxMOD_SHIFT);
    EXPECT_EQ(Selection(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(events, (Events{{"selected", 2}, {"selected", 3}, {"selected", 4}, {"selected", 5}, {"left", 5}}));
    events.clear();
    Click(0, wxMOD_SHIFT);
    EXPECT_EQ(Selection(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(events, (Events{{"selected", 2}, {"selected", 1}, {"selected", 0}, {"left", 0}}));
    events.clear();
    Click(1, wxMOD_CONTROL);
    EXPECT_EQ(Selection(), (std::vector<int>{2, 0}));
    EXPECT_EQ(events, (Events{{"deselected", 1}, {"left", 1}}));
}

TEST_F(ThumbnailCtrlTest, without_multiple_selection_modifiers_act_as_plain_clicks)
{
    Make(0, 900, 600, 8);
    Click(2);
    Click(5, wxMOD_SHIFT);
    EXPECT_EQ(Selection(), (std::vector<int>{5}));
    Click(5, wxMOD_CONTROL);
    EXPECT_EQ(Selection(), (std::vector<int>{5}));
}

TEST_F(ThumbnailCtrlTest, other_buttons_report_without_changing_the_selection)
{
    Make(0, 900, 600, 8);
    Click(1);
    events.clear();
    const wxPoint third = CentreOf(3);
    SendMouse(grid, wxEVT_RIGHT_DOWN, third.x, third.y);
    EXPECT_EQ(grid->GetFocusItem(), 3);
    EXPECT_EQ(Selection(), (std::vector<int>{1}));
    SendMouse(grid, wxEVT_MIDDLE_DOWN, third.x, third.y);
    SendMouse(grid, wxEVT_LEFT_DCLICK, third.x, third.y);
    EXPECT_EQ(events, (Events{{"right", 3}, {"middle", 3}, {"double", 3}}));
}

TEST_F(ThumbnailCtrlTest, keys_move_the_selection_within_the_grid)
{
    // Five columns of 170 + 5 in 900 pixels; 12 items give three rows.
    Make(0, 900, 300, 12);
    Key(WXK_RIGHT); // nothing selected yet: the first item
    EXPECT_EQ(Selection(), (std::vector<int>{0}));
    Key(WXK_DOWN);
    EXPECT_EQ(Selection(), (std::vector<int>{5}));
    Key(WXK_DOWN);
    EXPECT_EQ(Selection(), (std::vector<int>{10}));
    Key(WXK_DOWN); // last row: nothing
    EXPECT_EQ(Selection(), (std::vector<int>{10}));
    Key(WXK_HOME);
    Key(WXK_PAGEDOWN); // one row per page in 300 pixels
    EXPECT_EQ(Selection(), (std::vector<int>{5}));
    Key(WXK_PAGEDOWN);
    Key(WXK_PAGEDOWN);
    EXPECT_EQ(Selection(), (std::vector<int>{11}));
    events.clear();
    Key(WXK_RETURN);
    EXPECT_EQ(events, (Events{{"return", -1}}));
    // The last row was scrolled into view.
    int x = 0, y = 0;
    grid->GetViewStart(&x, &y);
    EXPECT_GT(y, 0);
}

TEST_F(ThumbnailCtrlTest, select_all_sends_no_events_and_is_disabled_when_empty)
{
    Make(wxTHUMB_MULTI_SELECT, 900, 600, 4);
    wxCommandEvent command(wxEVT_MENU, wxID_SELECTALL);
    grid->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(Selection(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(grid->GetFocusItem(), 3);
    EXPECT_TRUE(events.empty());
    wxUpdateUIEvent update(wxID_SELECTALL);
    grid->GetEventHandler()->ProcessEvent(update);
    EXPECT_TRUE(update.GetEnabled());
    grid->Clear();
    wxUpdateUIEvent empty(wxID_SELECTALL);
    grid->GetEventHandler()->ProcessEvent(empty);
    EXPECT_FALSE(empty.GetEnabled());
    EXPECT_FALSE(grid->Navigate(WXK_DOWN, 0));
}

TEST_F(ThumbnailCtrlTest, deleting_a_selected_item_shifts_later_selections_down)
{
    Make(wxTHUMB_MULTI_SELECT, 900, 600, 6);
    grid->Select(1);
    grid->Select(3);
    grid->Select(5);
    grid->Delete(1);
    EXPECT_EQ(grid->GetCount(), 5);
    EXPECT_EQ(Selection(), (std::vector<int>{2, 4}));
    grid->Insert(new ColourItem("new.png", *wxBLUE), 0);
    EXPECT_EQ(Selection(), (std::vector<int>{3, 5}));
    EXPECT_EQ(grid->GetItem(0)->GetFilename(), "new.png");
}

TEST_F(ThumbnailCtrlTest, freezing_defers_the_scroll_range_until_the_last_thaw)
{
    Make(0, 400, 200, 0);
    grid->Freeze();
    grid->Freeze();
    for (int i = 0; i < 10; ++i)
        grid->Append(new ColourItem("x.png", *wxRED));
    grid->Thaw();
    int unitX = 0, unitY = 0;
    grid->GetScrollPixelsPerUnit(&unitX, &unitY);
    EXPECT_EQ(unitY, 0);
    grid->Thaw();
    grid->GetScrollPixelsPerUnit(&unitX, &unitY);
    EXPECT_EQ(unitY, 10);
    const int cellHeight = grid->GetItemOverallSize().y;
    // Two columns in 400 pixels: five rows.
    EXPECT_EQ(grid->GetVirtualSize().y / 10, (5 * (cellHeight + 5) + 5) / 10);
}

TEST_F(ThumbnailCtrlTest, painting_draws_each_picture_with_its_state)
{
    Make(wxTHUMB_NAME_LABEL, 400, 250, 2);
    grid->Select(1);
    ColourItem* second = static_cast<ColourItem*>(grid->GetItem(1));
    second->m_colour = wxColour(0, 200, 0);
    const wxImage image = Render(wxSize(400, 250), [&](wxDC& dc) { grid->PaintCells(dc, wxRegion(0, 0, 400, 250)); });
    wxRect cell;
    grid->GetItemRect(1, cell);
    EXPECT_EQ(PixelAt(image, cell.x + cell.width / 2, cell.y + cell.height / 2 - 10), wxColour(0, 200, 0));
    EXPECT_EQ(PixelAt(image, 1, 1), grid->GetBackgroundColour());
    EXPECT_EQ(second->lastState & wxTHUMB_STATE_SELECTED, wxTHUMB_STATE_SELECTED);
    EXPECT_EQ(static_cast<ColourItem*>(grid->GetItem(0))->lastState & wxTHUMB_STATE_SELECTED, 0);
    // The name caption (white, without extension) lies under the picture.
    bool white = false;
    for (int y = cell.GetBottom() - 30; y < cell.GetBottom(); ++y)
        for (int x = cell.x; x < cell.GetRight(); ++x)
            white = white || PixelAt(image, x, y) == *wxWHITE;
    EXPECT_TRUE(white);
}
