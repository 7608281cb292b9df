#include "editor/controls/wxCheckComboPopup.h"
#include "tests/editor/ControlTestFrame.h"

namespace
{
class CheckComboPopupTest : public ControlTestFrame
{
protected:
    void SetUp() override
    {
        ControlTestFrame::SetUp();
        combo = new wxComboCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1), wxCB_READONLY,
                                wxDefaultValidator, "comboBox");
        popup = new wxCheckComboPopup();
        // The combo creates the list at once and owns it from then on.
        combo->SetPopupControl(popup);
        EXPECT_EQ(popup->GetName(), "listBox");
        for (const char* value : {"nofollow", "noopener", "noreferrer", "sponsored", "ugc"})
            popup->Append(value);
    }

    std::vector<bool> Ticks() const
    {
        std::vector<bool> ticks;
        for (unsigned i = 0; i < popup->GetCount(); ++i)
            ticks.push_back(popup->IsChecked(i));
        return ticks;
    }

    void SendKey(int key)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        event.SetEventObject(popup);
        popup->GetEventHandler()->ProcessEvent(event);
    }

    wxComboCtrl* combo = nullptr;
    wxCheckComboPopup* popup = nullptr;
};
} // namespace

TEST_F(CheckComboPopupTest, value_ticks_items_by_substring_and_is_written_back_in_list_order)
{
    popup->SetStringValue("ugc,nofollow");
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(popup->GetStringValue(), "nofollow,ugc");
    popup->OnDismiss();
    EXPECT_EQ(combo->GetValue(), "nofollow,ugc");

    // A longer word holding an item's text ticks that item too.
    popup->SetStringValue("xnoopenerx");
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, false, false, false}));
    popup->SetStringValue("");
    EXPECT_EQ(popup->GetStringValue(), "");
}

TEST_F(CheckComboPopupTest, keys_and_clicks_change_the_ticks)
{
    popup->SetSelection(2);
    SendKey(WXK_SPACE);
    EXPECT_TRUE(popup->IsChecked(2));
    SendKey(WXK_SPACE);
    EXPECT_FALSE(popup->IsChecked(2));
    SendKey('+');
    EXPECT_TRUE(popup->IsChecked(2));
    SendKey(WXK_NUMPAD_SUBTRACT);
    EXPECT_FALSE(popup->IsChecked(2));
    EXPECT_EQ(popup->GetStringValue(), "");
}

TEST_F(CheckComboPopupTest, offered_300_pixels_the_popup_is_125_high)
{
    EXPECT_EQ(popup->GetAdjustedSize(180, 300, 300), wxSize(180, 125));
    EXPECT_EQ(popup->GetAdjustedSize(180, 300, 90), wxSize(180, 90));
}

TEST_F(CheckComboPopupTest, a_click_on_an_item_toggles_its_tick)
{
    combo->ShowPopup();
    RunFor(50);
    const int item = 3;
    bool toggled = false;
    for (int y = 1; y < popup->GetClientSize().y && !toggled; ++y)
    {
        if (popup->HitTest(wxPoint(10, y)) != item)
            continue;
        SendMouse(popup, wxEVT_LEFT_DOWN, 10, y);
        toggled = true;
    }
    ASSERT_TRUE(toggled);
    EXPECT_TRUE(popup->IsChecked(item));
    EXPECT_EQ(popup->GetStringValue(), "sponsored");
    combo->HidePopup();
    RunFor(50);
    EXPECT_EQ(combo->GetValue(), "sponsored");
}
