#include "core/CssWriters.h"
#include "document/TessaraDoc.h"
#include "editor/controls/ColourToolBarOwner.h"
#include "editor/controls/wxColourCtrl.h"
#include "editor/controls/wxColourPicker.h"
#include "editor/controls/wxColourPickerEventEx.h"
#include "editor/controls/wxColourPickerEventMoreColours.h"
#include "editor/controls/wxColourPickerPopup.h"
#include "tests/editor/ControlTestFrame.h"

#include <wx/colordlg.h>
#include <wx/display.h>
#include <wx/settings.h>

#include <set>

namespace
{
wxColour Opaque(unsigned long rgb)
{
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
}

class ColourPickerTest : public ControlTestFrame
{
protected:
    void SetUp() override
    {
        ControlTestFrame::SetUp();
        CPropertyServices::Get().SetDocumentProvider([this] { return &document; });
        CPropertyServices::Get().SetMainFrameProvider([this] { return frame; });
        picker = new wxColourPicker(frame, 1234);
        picker->SetSize(10, 10, 60, 30);
        picker->Bind(wxEVT_COLOURPICKER_EX_CHANGED,
                     [this](wxColourPickerEventEx& event)
                     {
                         changed.push_back(event.GetColour());
                         EXPECT_EQ(event.GetId(), 1234);
                     });
        picker->Bind(wxEVT_COLOURPICKER_MORE_COLOURS, [this](wxColourPickerEventMoreColours&) { ++moreEvents; });
    }

    wxColourCtrl* OpenPopup()
    {
        picker->OpenPopup();
        EXPECT_NE(picker->m_popup, nullptr);
        return picker->m_popup ? picker->m_popup->GetColourCtrl() : nullptr;
    }

    CTessaraDoc document;
    wxColourPicker* picker = nullptr;
    std::vector<wxColour> changed;
    int moreEvents = 0;
};
} // namespace

TEST(ColourPaletteTable, holds_140_distinct_opaque_colours_in_rows_of_14)
{
    const auto& table = wxColourCtrl::GetPaletteTable();
    std::set<wxUint32> colours;
    for (const auto& entry : table)
    {
        EXPECT_EQ(entry.colour.Alpha(), 255);
        colours.insert(entry.colour.GetRGBA());
    }
    EXPECT_EQ(colours.size(), 140u);
    struct Case
    {
        int index;
        const char* name;
        unsigned long rgb;
    };
    for (const Case& c : {Case{0, "Black", 0x000000}, Case{14, "Dark Slate Gray", 0x4F4F4F},
                          Case{40, "Fuchsia", 0xFE00FE}, Case{54, "Magenta", 0xFF00FF}, Case{123, "Aqua", 0x00FEFE},
                          Case{137, "Cyan", 0x00FFFF}, Case{139, "Sea Shell", 0xFFF5EE}})
    {
        EXPECT_EQ(table[c.index].name, c.name);
        EXPECT_EQ(table[c.index].colour, Opaque(c.rgb)) << c.name;
    }
    const auto ramp = wxColourCtrl::DefaultRecentColours();
    EXPECT_EQ(ramp[0], wxColour(0, 0, 0));
    EXPECT_EQ(ramp[13], wxColour(182, 182, 182));
}

TEST_F(ControlTestFrame, palette_hit_test_follows_the_cell_grid)
{
    wxColourCtrl* control =
        new wxColourCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(256, 261), wxBORDER_NONE, "control");
    control->m_showRecentColours = true;
    for (int k = 0; k < 14; ++k)
        control->m_recentColours[k] = wxColour(k, 2 * k, 3 * k, 100 + k);
    struct Case
    {
        int x, y;
        const char* tip;
        bool more, recent;
    };
    for (const Case& c :
         {Case{0, 0, "Black", false, false}, Case{1, 1, "Black", false, false}, Case{-15, 5, "Black", false, false},
          Case{253, 181, "Sea Shell", false, false}, Case{20, 20, "Navy", false, false},
          Case{128, 240, "More Colors", true, false}, Case{128, 183, "", false, false},
          Case{2, 212, "#000000", false, true}, Case{19, 229, "#000000", false, true},
          Case{20, 212, "#010203", false, true}, Case{255, 212, "", false, false}})
    {
        wxColour colour;
        bool more = true, recent = true;
        wxString tip = "x";
        control->HitTest(c.x, c.y, colour, more, recent, tip);
        EXPECT_EQ(tip, c.tip) << c.x << "," << c.y;
        EXPECT_EQ(more, c.more) << c.x << "," << c.y;
        EXPECT_EQ(recent, c.recent) << c.x << "," << c.y;
        EXPECT_EQ(colour.IsOk(), *c.tip && !c.more) << c.x << "," << c.y;
    }
    // Recent cells hand back their colour with its alpha.
    wxColour colour;
    bool more, recent;
    wxString tip;
    control->HitTest(2 + 18 * 5, 220, colour, more, recent, tip);
    EXPECT_EQ(colour, wxColour(5, 10, 15, 105));
}

TEST_F(ControlTestFrame, palette_draws_one_selected_cell_and_a_plain_more_button_for_palette_colours)
{
    wxColourCtrl* control =
        new wxColourCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(256, 213), wxBORDER_NONE, "control");
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    ASSERT_FALSE(NearColour(highlight, wxColour(253, 253, 253)));
    // "Magenta" (column 12, row 3) is selected; "Fuchsia" (column 12, row 2)
    // is one step away and stays plain.
    control->SetColour(wxColour(255, 0, 255, 40));
    EXPECT_EQ(control->m_colour, wxColour(255, 0, 255, 255));
    wxImage image = Render(wxSize(256, 213), [&](wxDC& dc) { control->Draw(dc); });
    EXPECT_TRUE(NearColour(PixelAt(image, 2 + 18 * 12, 2 + 18 * 3), highlight)); // selection frame
    EXPECT_FALSE(NearColour(PixelAt(image, 2 + 18 * 12, 2 + 18 * 2), highlight));
    EXPECT_EQ(PixelAt(image, 4 + 18 * 12 + 7, 4 + 18 * 3 + 7), wxColour(255, 0, 255)); // swatch
    // The "More Colors..." button shows no frame.
    EXPECT_EQ(PixelAt(image, 6, 184), wxColour(253, 253, 253));

    // A colour outside the palette frames the button instead.
    control->SetColour(wxColour(0x12, 0x34, 0x56));
    image = Render(wxSize(256, 213), [&](wxDC& dc) { control->Draw(dc); });
    EXPECT_TRUE(NearColour(PixelAt(image, 6, 184), highlight));
    EXPECT_FALSE(NearColour(PixelAt(image, 2 + 18 * 12, 2 + 18 * 3), highlight));

    // An invalid colour reads as black.
    control->SetColour(wxColour());
    EXPECT_EQ(control->m_colour, wxColour(0, 0, 0, 255));
}

TEST_F(ControlTestFrame, palette_hover_sets_the_tip_and_repaints_once_per_cell)
{
    wxColourCtrl* control =
        new wxColourCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(256, 261), wxBORDER_NONE, "control");
    SendMouse(control, wxEVT_MOTION, 5, 5);
    EXPECT_EQ(control->GetToolTipText(), "Black");
    EXPECT_EQ(control->m_hoverColour, wxColour(0, 0, 0));
    control->SetToolTip("marker");
    SendMouse(control, wxEVT_MOTION, 10, 10); // same cell: nothing changes
    EXPECT_EQ(control->GetToolTipText(), "marker");
    SendMouse(control, wxEVT_MOTION, 25, 10);
    EXPECT_EQ(control->GetToolTipText(), "Midnight Blue");
    SendMouse(control, wxEVT_MOTION, 128, 240);
    EXPECT_TRUE(control->m_hoverMore);
    EXPECT_EQ(control->GetToolTipText(), "More Colors");
    SendMouse(control, wxEVT_LEAVE_WINDOW, 300, 300);
    EXPECT_FALSE(control->m_hoverColour.IsOk());
    EXPECT_FALSE(control->m_hoverMore);
}

TEST_F(ColourPickerTest, set_colour_always_sends_one_event)
{
    picker->SetColour(wxColour(1, 2, 3));
    picker->SetColour(wxColour(1, 2, 3));
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[1], wxColour(1, 2, 3));
    EXPECT_EQ(picker->GetColour(), wxColour(1, 2, 3));
}

TEST_F(ColourPickerTest, face_is_full_size_until_the_first_resize_then_four_pixels_smaller)
{
    wxColourPicker* fresh = new wxColourPicker(frame, wxID_ANY);
    EXPECT_TRUE(fresh->m_firstSize);
    fresh->SetSize(0, 0, 50, 30);
    EXPECT_FALSE(fresh->m_firstSize);
    EXPECT_EQ(fresh->GetBitmapLabel().GetSize(), wxSize(40, 20));
    fresh->SetSize(0, 0, 60, 40);
    EXPECT_EQ(fresh->GetBitmapLabel().GetSize(), wxSize(46, 26));
    fresh->SetColour(*wxRED);
    EXPECT_EQ(fresh->GetBitmapLabel().GetSize(), wxSize(46, 26));

    // The face itself: swatch framed in the shadow colour, arrow, masked rest.
    const wxBitmap face = wxColourPicker::MakeColourBitmap(wxColour(255, 0, 0, 128), 40, 30);
    ASSERT_TRUE(face.IsOk());
    const wxImage image = face.ConvertToImage();
    EXPECT_EQ(image.GetSize(), wxSize(30, 20));
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    EXPECT_EQ(PixelAt(image, 0, 0), wxColour(shadow.Red(), shadow.Green(), shadow.Blue()));
    EXPECT_EQ(PixelAt(image, 5, 5), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 17, 8), wxColour(shadow.Red(), shadow.Green(), shadow.Blue()));
    EXPECT_EQ(PixelAt(image, 23, 8), wxColour(0, 0, 0)); // arrow row y0 = 8, columns 23..27
    EXPECT_TRUE(image.IsTransparent(20, 15));
    EXPECT_FALSE(wxColourPicker::MakeColourBitmap(*wxRED, 10, 30).IsOk());
}

TEST_F(ColourPickerTest, half_transparent_red_selects_red_and_a_gap_click_hands_back_opaque_red)
{
    picker->SetColour(wxColour(255, 0, 0, 128));
    changed.clear();
    wxColourCtrl* control = OpenPopup();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->m_colour, wxColour(255, 0, 0, 255));
    EXPECT_EQ(picker->m_popup->GetClientSize(), wxSize(256, 213));
    SendMouse(control, wxEVT_LEFT_DOWN, 100, 183);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], wxColour(255, 0, 0, 255));
    EXPECT_EQ(picker->m_popup, nullptr);
    EXPECT_EQ(control->m_ownerPicker, nullptr);
    // No colour was hit, so nothing was recorded.
    EXPECT_FALSE(document.RecentColors[0].IsOk() && document.RecentColors[0] == wxColour(255, 0, 0, 255));
    Idle();
}

TEST_F(ColourPickerTest, picking_a_cell_sets_the_colour_and_records_it_first_among_recent_colours)
{
    document.AddRecentColor(wxColour(9, 9, 9));
    wxColourCtrl* control = OpenPopup();
    ASSERT_NE(control, nullptr);
    SendMouse(control, wxEVT_LEFT_DOWN, 2 + 18 * 12 + 5, 2 + 18 * 2 + 5); // "Fuchsia"
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], wxColour(0xFE, 0x00, 0xFE));
    EXPECT_EQ(picker->GetColour(), wxColour(0xFE, 0x00, 0xFE));
    EXPECT_EQ(document.RecentColors[0], wxColour(0xFE, 0x00, 0xFE));
    EXPECT_EQ(document.RecentColors[1], wxColour(9, 9, 9));
    // The popup heard from once: a second click reaches no owner.
    SendMouse(control, wxEVT_LEFT_DOWN, 5, 5);
    EXPECT_EQ(changed.size(), 1u);
    Idle();
}

TEST_F(ColourPickerTest, recent_row_comes_from_the_button_and_a_recent_pick_keeps_its_alpha)
{
    picker->m_showRecentColours = true;
    picker->m_recentColours[3] = wxColour(10, 20, 30, 99);
    wxColourCtrl* control = OpenPopup();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(picker->m_popup->GetClientSize(), wxSize(256, 261));
    SendMouse(control, wxEVT_LEFT_DOWN, 2 + 18 * 3 + 1, 213);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], wxColour(10, 20, 30, 99));
    Idle();
}

TEST_F(ColourPickerTest, reopening_replaces_the_popup_and_dismissal_delivers_nothing)
{
    const auto countPopups = [this]
    {
        int count = 0;
        for (wxWindow* child : frame->GetChildren())
            if (wxDynamicCast(child, wxColourPickerPopup) && !wxPendingDelete.Member(child))
                ++count;
        return count;
    };
    OpenPopup();
    OpenPopup();
    EXPECT_EQ(countPopups(), 1);
    EXPECT_EQ(picker->m_popup->GetScreenPosition(), wxColourPickerPopup::ComputePosition(picker));
    wxColourPickerPopup* second = picker->m_popup;
    second->Dismiss();
    EXPECT_EQ(picker->m_popup, nullptr);
    EXPECT_TRUE(changed.empty());
    Idle();
}

TEST_F(ColourPickerTest, more_colours_with_the_event_flag_sends_one_event_later_and_no_dialog)
{
    picker->m_sendMoreColoursEvent = true;
    wxColourCtrl* control = OpenPopup();
    ASSERT_NE(control, nullptr);
    SendMouse(control, wxEVT_LEFT_DOWN, 128, 195);
    EXPECT_EQ(picker->m_popup, nullptr);
    EXPECT_EQ(moreEvents, 0);
    RunFor(300);
    EXPECT_EQ(moreEvents, 1);
    EXPECT_EQ(modal.shown, 0);
    EXPECT_EQ(picker->m_moreColoursTimer, nullptr);
    EXPECT_TRUE(changed.empty());
}

TEST_F(ColourPickerTest, more_colours_dialog_ok_sets_and_records_the_colour_cancel_changes_nothing)
{
    modal.onShow = [](wxDialog* dialog)
    { return ChooseInColourDialog(dialog, wxColour(1, 99, 7)) ? wxID_OK : wxID_CANCEL; };
    SendMouse(OpenPopup(), wxEVT_LEFT_DOWN, 128, 195);
    RunFor(300);
    ASSERT_EQ(modal.shown, 1);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], wxColour(1, 99, 7));
    EXPECT_EQ(document.RecentColors[0], wxColour(1, 99, 7));

    modal.onShow = [](wxDialog*) { return wxID_CANCEL; };
    SendMouse(OpenPopup(), wxEVT_LEFT_DOWN, 128, 195);
    RunFor(300);
    EXPECT_EQ(modal.shown, 2);
    EXPECT_EQ(changed.size(), 1u);
}

TEST_F(ColourPickerTest, destroying_the_button_with_its_popup_open_leaves_no_owner_behind)
{
    wxColourCtrl* control = OpenPopup();
    ASSERT_NE(control, nullptr);
    wxColourPickerPopup* popup = picker->m_popup;
    picker->Destroy();
    // The popup waits for its delayed deletion without a link to the button.
    EXPECT_EQ(control->m_ownerPicker, nullptr);
    popup->Dismiss();
    SendMouse(control, wxEVT_LEFT_DOWN, 5, 5);
    EXPECT_TRUE(changed.empty());
    Idle();
}

TEST_F(ControlTestFrame, popup_opens_above_its_window_near_the_bottom_and_aligns_right_near_the_edge)
{
    const wxRect display = wxDisplay(0u).GetGeometry();
    wxFrame* low = new wxFrame(frame, wxID_ANY, "low", wxPoint(display.GetRight() - 150, display.GetBottom() - 120),
                               wxSize(140, 100));
    wxWindow* panel = new wxWindow(low, wxID_ANY);
    wxWindow* reference = new wxWindow(panel, wxID_ANY, wxPoint(10, 10), wxSize(80, 22));
    low->Show();
    RunFor(100);
    const wxPoint top = reference->ClientToScreen(wxPoint(0, -261));
    const wxPoint rightAligned = reference->ClientToScreen(wxPoint(80 - 256, 0));
    const wxPoint bottomLeft = reference->ClientToScreen(wxPoint(0, 22));
    const wxPoint position = wxColourPickerPopup::ComputePosition(reference);
    ASSERT_GT(bottomLeft.y + 261, display.GetBottom() + 1);
    ASSERT_GT(bottomLeft.x + 256, display.GetRight() + 1);
    EXPECT_EQ(position, wxPoint(rightAligned.x, top.y));

    wxWindow* high = new wxWindow(frame, wxID_ANY, wxPoint(5, 5), wxSize(50, 20));
    EXPECT_EQ(wxColourPickerPopup::ComputePosition(high), high->ClientToScreen(wxPoint(0, 20)));
}

namespace
{
// The main toolbar's side of its colour popup, recorded.
struct RecordingToolBar : public CColourToolBarOwner
{
    void ApplyColour(const wxColour& colour) override { calls.push_back("apply " + ColorToHex(colour)); }
    void ClosePopup() override { calls.push_back("close"); }
    void StartMoreColours(const wxColour& colour) override { calls.push_back("more " + ColorToHex(colour)); }
    std::vector<wxString> calls;
};
} // namespace

TEST_F(ControlTestFrame, toolbar_popup_applies_then_closes_and_hands_more_colours_to_the_toolbar)
{
    RecordingToolBar toolBar;
    wxColourPickerPopup* popup = new wxColourPickerPopup(frame, &toolBar, true);
    EXPECT_EQ(popup->GetClientSize(), wxSize(256, 261));
    wxColourCtrl* control = popup->GetColourCtrl();
    control->SetColour(wxColour(0x12, 0x34, 0x56));
    SendMouse(control, wxEVT_LEFT_DOWN, 5, 5);
    EXPECT_EQ(toolBar.calls, (std::vector<wxString>{"apply #000000", "close"}));
    // The owner heard once; dismissal afterwards says nothing more.
    popup->Dismiss();
    EXPECT_EQ(toolBar.calls.size(), 2u);
    popup->Destroy();

    toolBar.calls.clear();
    popup = new wxColourPickerPopup(frame, &toolBar, false);
    popup->GetColourCtrl()->SetColour(wxColour(0x12, 0x34, 0x56));
    SendMouse(popup->GetColourCtrl(), wxEVT_LEFT_DOWN, 128, 195);
    EXPECT_EQ(toolBar.calls, (std::vector<wxString>{"close", "more #123456"}));
    popup->Destroy();

    toolBar.calls.clear();
    popup = new wxColourPickerPopup(frame, &toolBar, false);
    popup->Dismiss();
    EXPECT_EQ(toolBar.calls, (std::vector<wxString>{"close"}));
    popup->Destroy();
    Idle();
}
