#include "core/AppContext.h"
#include "editor/controls/wxToolBox.h"
#include "tests/editor/ControlTestFrame.h"

#include <wx/filename.h>
#include <wx/settings.h>

namespace
{
wxBitmap Icon(const wxColour& colour)
{
    wxImage image(16, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

class ToolBoxTest : public ControlTestFrame
{
protected:
    void SetUp() override
    {
        ControlTestFrame::SetUp();
        wxWindow* holder = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 480));
        box = new wxToolBox(holder, wxID_ANY, wxPoint(0, 0), wxSize(250, 460));
        box->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { selections.push_back(event.GetInt()); });
        box->AddGroup("Standard");
        box->AddTool("Standard", "Text", Icon(*wxRED), 16001);
        box->AddTool("Standard", "Image", Icon(*wxGREEN), 16002);
        box->AddGroup("Forms");
        box->AddTool("Forms", "Form", Icon(*wxBLUE), 16020);
        box->AddGroup("Blocks");
        box->AddTool("Blocks", "Hero", Icon(*wxBLUE), 16124);
    }

    void Press(int row, bool release = true)
    {
        const wxRect rect = box->GetItemRect(row);
        SendMouse(box, wxEVT_LEFT_DOWN, rect.x + 50, rect.y + rect.height / 2);
        if (release)
            SendMouse(box, wxEVT_LEFT_UP, rect.x + 50, rect.y + rect.height / 2);
    }

    std::vector<int> Headers() const
    {
        std::vector<int> rows;
        for (const char* name : {"Standard", "Forms", "Blocks"})
            rows.push_back(box->FindGroup(name)->headerRow);
        return rows;
    }

    wxToolBox* box = nullptr;
    std::vector<int> selections;
};
} // namespace

TEST_F(ToolBoxTest, groups_start_collapsed_and_expanding_moves_the_later_headers)
{
    EXPECT_EQ(box->GetItemCount(), 3u);
    EXPECT_EQ(Headers(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(box->AddGroup("Forms"), -1);
    EXPECT_EQ(box->AddTool("Missing", "x", Icon(*wxRED), 1), -1);
    EXPECT_FALSE(box->ExpandGroup("Missing", true));

    EXPECT_TRUE(box->ExpandGroup("Standard", true));
    EXPECT_EQ(box->GetItemCount(), 5u);
    EXPECT_EQ(Headers(), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(box->GetGroupOfRow(2)->name, "Standard");
    // A tool added to an expanded group gets its row at once.
    EXPECT_EQ(box->AddTool("Standard", "Button", Icon(*wxRED), 16003), 3);
    EXPECT_EQ(Headers(), (std::vector<int>{0, 4, 5}));
    EXPECT_EQ(box->GetRowText(3), "Button");
    EXPECT_TRUE(box->ExpandGroup("Standard", false));
    EXPECT_EQ(Headers(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(box->GetItemCount(), 3u);
}

TEST_F(ToolBoxTest, header_click_selects_the_select_tool_and_toggles_only_on_release_over_it)
{
    box->SelectTool(16001);
    Press(0, false);
    EXPECT_EQ(box->GetCurrentTool(), 16000);
    EXPECT_EQ(box->GetDragText(), "");
    const wxRect other = box->GetItemRect(2);
    SendMouse(box, wxEVT_LEFT_UP, 50, other.y + 2);
    EXPECT_FALSE(box->FindGroup("Standard")->expanded);
    Press(0);
    EXPECT_TRUE(box->FindGroup("Standard")->expanded);
    box->SetSelection(0);
    EXPECT_EQ(box->GetSelectedTool(), -1);
}

TEST_F(ToolBoxTest, pressing_a_tool_row_selects_it_reports_it_and_drags_its_id)
{
    box->ExpandAll(true);
    ASSERT_EQ(box->GetItemCount(), 7u);
    Press(2);
    EXPECT_EQ(selections, (std::vector<int>{2}));
    EXPECT_EQ(box->GetSelection(), 2);
    EXPECT_EQ(box->GetSelectedTool(), 16002);
    EXPECT_EQ(box->GetDragText(), "16002|");
    EXPECT_EQ(box->GetSelectedBlockFile(), "");

    const wxString previousFolder = CAppContext::Get().GetUserDataFolder();
    CAppContext::Get().SetUserDataFolder("/tmp/corvela-user");
    Press(6);
    CAppContext::Get().SetUserDataFolder(previousFolder);
    const wxString separator = wxFileName::GetPathSeparator();
    const wxString expected =
        "/tmp/corvela-user" + separator + "blocks" + separator + "Blocks" + separator + "Hero.cvll";
    EXPECT_EQ(box->GetSelectedBlockFile(), expected);
    EXPECT_EQ(box->GetDragText(), expected + "|");
}

TEST_F(ToolBoxTest, select_tool_selects_the_shown_row_without_an_event)
{
    box->SelectTool(16020);
    EXPECT_EQ(box->GetSelection(), wxNOT_FOUND);
    box->ExpandGroup("Forms", true);
    EXPECT_EQ(box->GetSelection(), 2);
    EXPECT_EQ(box->GetSelectedTool(), 16020);
    box->SelectTool(16000);
    EXPECT_EQ(box->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(selections.empty());
}

TEST_F(ToolBoxTest, removing_tools_and_groups_keeps_the_rows_in_step)
{
    box->ExpandAll(true);
    EXPECT_TRUE(box->RemoveTool("Standard", 0));
    EXPECT_EQ(Headers(), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(box->GetGroupOfRow(1)->tools[0]->label, "Image");
    EXPECT_FALSE(box->RemoveTool("Standard", 5));
    EXPECT_TRUE(box->RemoveGroup("Forms"));
    EXPECT_EQ(box->GetItemCount(), 4u);
    EXPECT_EQ(box->FindGroup("Blocks")->headerRow, 2);
    EXPECT_FALSE(box->RemoveGroup("Forms"));
    box->SetToolLabel(16124, "Banner");
    EXPECT_EQ(box->FindGroup("Blocks")->tools[0]->label, "Banner");
    box->Clear();
    EXPECT_EQ(box->GetItemCount(), 0u);
    EXPECT_EQ(box->GetGroupCount(), 0u);
}

TEST_F(ToolBoxTest, rows_are_measured_from_the_text_height)
{
    const int text = box->GetTextHeight();
    EXPECT_GT(text, 0);
    box->ExpandGroup("Standard", true);
    EXPECT_EQ(box->GetItemRect(0).height, text + 10);
    EXPECT_EQ(box->GetItemRect(1).height, text + 14);
    box->SetLargePreviews(true);
    EXPECT_EQ(box->OnMeasureItem(1), 100);
}

TEST(ToolBoxPreview, pictures_are_scaled_down_into_the_inner_area_never_up)
{
    const wxRect row(0, 0, 250, 100);
    EXPECT_EQ(wxToolBoxBase::GetPreviewRect(row, wxSize(300, 200)), wxRect(16 + 58, 16, 102, 68));
    EXPECT_EQ(wxToolBoxBase::GetPreviewRect(row, wxSize(100, 50)), wxRect(16 + 59, 16 + 9, 100, 50));
}

TEST(DarkToolIcons, only_the_listed_monochrome_tools_are_recoloured)
{
    EXPECT_TRUE(wxToolBox::IsMonochromeTool(16001));
    EXPECT_TRUE(wxToolBox::IsMonochromeTool(16048));
    EXPECT_TRUE(wxToolBox::IsMonochromeTool(16155));
    EXPECT_FALSE(wxToolBox::IsMonochromeTool(16003));
    EXPECT_FALSE(wxToolBox::IsMonochromeTool(16124));
}

TEST_F(ToolBoxTest, a_selected_tool_row_is_filled_with_the_highlight_and_shows_its_icon)
{
    box->ExpandGroup("Standard", true);
    box->SetSelection(1);
    const wxRect row(0, 0, 250, 30);
    const wxImage image = Render(wxSize(250, 30), [&](wxDC& dc) { box->OnDrawItem(dc, row, 1); });
    EXPECT_TRUE(NearColour(PixelAt(image, 5, 15), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 4));
    EXPECT_EQ(PixelAt(image, 14 + 8, 15), wxColour(255, 0, 0));
    // An unselected row keeps the test background behind the icon.
    const wxImage plain = Render(wxSize(250, 30), [&](wxDC& dc) { box->OnDrawItem(dc, row, 2); });
    EXPECT_EQ(PixelAt(plain, 5, 15), wxColour(0, 0, 0));
    EXPECT_EQ(PixelAt(plain, 14 + 8, 15), wxColour(0, 255, 0));
}
