#include "document/TessaraDoc.h"
#include "editor/controls/wxColourCtrl.h"
#include "editor/controls/wxColourPickerPopup.h"
#include "objects/properties/wxColourPropertyCvx.h"
#include "tests/editor/ControlTestFrame.h"

#include <wx/colordlg.h>
#include <wx/propgrid/propgrid.h>

namespace
{
wxColour ColourOf(const wxVariant& value)
{
    wxColour colour;
    colour << value;
    return colour;
}

class ColourPropertyPopupTest : public ControlTestFrame
{
protected:
    void SetUp() override
    {
        ControlTestFrame::SetUp();
        wxColourPickerPopup::RegisterPropertyPopup();
        CPropertyServices::Get().SetDocumentProvider([this] { return withDocument ? &document : nullptr; });
        CPropertyServices::Get().SetMainFrameProvider([this] { return frame; });
        grid = new wxPropertyGrid(frame, wxID_ANY, wxPoint(0, 0), wxSize(480, 380));
        grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent&) { ++changes; });
        property = new wxColourPropertyCvx("Color", "Color", wxColour(1, 2, 3));
        grid->Append(property);
    }

    // Clicks the button beside the property's cell as the user does.
    wxColourCtrl* PressButton()
    {
        grid->SelectProperty(property, true);
        RunFor(50);
        wxWindow* button = grid->GetEditorControlSecondary();
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        wxColourPickerPopup* popup = wxDynamicCast(property->m_popup, wxColourPickerPopup);
        EXPECT_NE(popup, nullptr);
        return popup ? popup->GetColourCtrl() : nullptr;
    }

    CTessaraDoc document;
    bool withDocument = true;
    wxPropertyGrid* grid = nullptr;
    wxColourPropertyCvx* property = nullptr;
    int changes = 0;
};
} // namespace

TEST_F(ColourPropertyPopupTest, button_opens_the_palette_with_the_documents_recent_colours)
{
    for (int i = 20; i > 0; --i)
        document.AddRecentColor(wxColour(i, i, 100));
    wxColourCtrl* control = PressButton();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(property->m_popup->GetClientSize(), wxSize(256, 261));
    EXPECT_TRUE(control->m_showRecentColours);
    EXPECT_EQ(control->m_colour, wxColour(1, 2, 3));
    EXPECT_EQ(control->m_recentColours[0], wxColour(1, 1, 100));
    EXPECT_EQ(control->m_recentColours[13], wxColour(14, 14, 100));
    EXPECT_EQ(modal.shown, 0);

    Idle();
}

TEST_F(ColourPropertyPopupTest, without_a_document_the_recent_row_is_the_grey_ramp)
{
    withDocument = false;
    wxColourCtrl* control = PressButton();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->m_recentColours[13], wxColour(182, 182, 182));
    SendMouse(control, wxEVT_LEFT_DOWN, 5, 5);
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(0, 0, 0));
    EXPECT_EQ(changes, 1);
    Idle();
}

TEST_F(ColourPropertyPopupTest, a_second_press_replaces_the_popup)
{
    PressButton();
    wxWindow* first = property->m_popup;
    wxColourCtrl* control = PressButton();
    ASSERT_NE(control, nullptr);
    EXPECT_NE(property->m_popup, first);
    EXPECT_EQ(control->m_ownerProperty, property);
    Idle();
}

TEST_F(ColourPropertyPopupTest, picking_a_cell_writes_the_value_once_and_records_the_colour)
{
    wxColourCtrl* control = PressButton();
    ASSERT_NE(control, nullptr);
    SendMouse(control, wxEVT_LEFT_DOWN, 2 + 18 * 5 + 3, 2 + 18 * 4 + 3); // "Red"
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(255, 0, 0));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(document.RecentColors[0], wxColour(255, 0, 0));
    EXPECT_EQ(property->m_popup, nullptr);
    EXPECT_EQ(control->m_ownerProperty, nullptr);
    Idle();
}

TEST_F(ColourPropertyPopupTest, transparent_black_opens_on_black_and_a_gap_click_writes_opaque_black)
{
    wxVariant value;
    value << wxColour(0, 0, 0, 0);
    property->SetValue(value);
    wxColourCtrl* control = PressButton();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->m_colour, wxColour(0, 0, 0, 255));
    SendMouse(control, wxEVT_LEFT_DOWN, 100, 183);
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(0, 0, 0, 255));
    EXPECT_EQ(changes, 1);
    Idle();
}

TEST_F(ColourPropertyPopupTest, more_colours_cancel_changes_nothing_and_ok_applies_and_records)
{
    wxColourCtrl* control = PressButton();
    ASSERT_NE(control, nullptr);
    modal.onShow = [](wxDialog*) { return wxID_CANCEL; };
    SendMouse(control, wxEVT_LEFT_DOWN, 128, 240);
    EXPECT_EQ(modal.shown, 1);
    EXPECT_EQ(property->m_popup, nullptr);
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(1, 2, 3));
    EXPECT_EQ(changes, 0);

    control = PressButton();
    ASSERT_NE(control, nullptr);
    modal.onShow = [](wxDialog* dialog)
    {
        EXPECT_TRUE(ChooseInColourDialog(dialog, wxColour(4, 5, 6)));
        return wxID_OK;
    };
    SendMouse(control, wxEVT_LEFT_DOWN, 128, 240);
    EXPECT_EQ(ColourOf(property->GetValue()), wxColour(4, 5, 6));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(document.RecentColors[0], wxColour(4, 5, 6));
    Idle();
}

TEST_F(ColourPropertyPopupTest, clearing_the_grid_with_the_popup_open_leaves_no_dangling_owner)
{
    wxColourCtrl* control = PressButton();
    ASSERT_NE(control, nullptr);
    wxWindow* popup = property->m_popup;
    grid->Clear();
    EXPECT_EQ(control->m_ownerProperty, nullptr);
    static_cast<wxColourPickerPopup*>(popup)->Dismiss();
    SendMouse(control, wxEVT_LEFT_DOWN, 5, 5);
    EXPECT_EQ(changes, 0);
    Idle();
}
