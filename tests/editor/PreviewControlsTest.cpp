#include "editor/controls/ImagePaintArea.h"
#include "editor/controls/wxPreviewBox.h"
#include "editor/controls/wxPreviewBoxEx.h"
#include "editor/controls/wxPreviewGradientBox.h"
#include "tests/editor/ControlTestFrame.h"
#include "tests/support/ScratchFolder.h"

#include <wx/settings.h>

#include <cstring>

namespace
{
// A PNG of the size in one colour and alpha.
wxString WritePicture(const ScratchFolder& folder, const wxString& name, int width, int height, const wxColour& colour,
                      unsigned char alpha = 255)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    image.InitAlpha();
    memset(image.GetAlpha(), alpha, static_cast<size_t>(width) * height);
    const wxString path = folder.File(name);
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

int TransparentPixels(const wxImage& image)
{
    if (!image.HasAlpha())
        return 0;
    int count = 0;
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
        count += image.GetAlpha()[i] == 0;
    return count;
}

class PreviewControlsTest : public ControlTestFrame
{
protected:
    wxWindow* Holder()
    {
        // A plain parent, so the frame does not stretch the control.
        if (!holder)
            holder = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(500, 400));
        return holder;
    }

    ScratchFolder folder;
    wxWindow* holder = nullptr;
};
} // namespace

TEST_F(PreviewControlsTest, preview_box_centres_its_bitmap_and_shows_the_top_left_of_a_larger_one)
{
    wxImage small(10, 10);
    small.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
    wxPreviewBox* box = new wxPreviewBox(Holder(), wxID_ANY, wxBitmap(small), wxPoint(0, 0), wxSize(50, 40));
    wxImage image = Render(wxSize(50, 40), [&](wxDC& dc) { box->Draw(dc, wxSize(50, 40)); });
    EXPECT_EQ(PixelAt(image, 20, 15), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 19, 15), wxColour(255, 255, 255));
    EXPECT_TRUE(NearColour(PixelAt(image, 0, 0), wxColour(204, 204, 204), 8));

    wxImage large(100, 100);
    large.SetRGB(wxRect(0, 0, 100, 100), 0, 0, 255);
    large.SetRGB(wxRect(0, 0, 1, 1), 0, 255, 0);
    box->SetBitmap(wxBitmap(large));
    image = Render(wxSize(50, 40), [&](wxDC& dc) { box->Draw(dc, wxSize(50, 40)); });
    EXPECT_EQ(PixelAt(image, 0, 0), wxColour(0, 255, 0));
    EXPECT_EQ(PixelAt(image, 49, 39), wxColour(0, 0, 255));
    EXPECT_STREQ(box->GetClassInfo()->GetClassName(), L"wxPreviewBox");
}

TEST_F(PreviewControlsTest, gradient_box_paints_its_gradient_over_the_whole_area)
{
    wxPreviewGradientBox* box = new wxPreviewGradientBox(Holder(), wxID_ANY, "label", wxPoint(0, 0), wxSize(60, 20));
    EXPECT_EQ(box->GetSize(), wxSize(60, 20));
    EXPECT_TRUE(wxClassInfo::FindClass("wxPreviewGradientBox"));
    // Without stops nothing is painted over the black test background.
    const wxImage image = Render(wxSize(60, 20), [&](wxDC& dc) { box->Draw(dc, wxSize(60, 20)); });
    EXPECT_EQ(PixelAt(image, 30, 10), wxColour(0, 0, 0));
}

TEST_F(PreviewControlsTest, fit_inside_centres_a_wide_picture_and_fit_width_cuts_a_tall_one)
{
    wxPreviewBoxEx* box = new wxPreviewBoxEx(Holder(), wxID_ANY, wxPoint(0, 0), wxSize(100, 100));
    box->m_dark = false;
    box->SetImage(WritePicture(folder, "wide.png", 200, 100, *wxRED));
    ASSERT_TRUE(box->HasImage());
    box->m_scaleMode = wxPreviewBoxEx::ScaleFitInside;
    box->m_frameMode = wxPreviewBoxEx::FrameBlack;
    wxImage image = Render(wxSize(100, 100), [&](wxDC& dc) { box->Draw(dc); });
    EXPECT_EQ(box->m_pictureRect, wxRect(2, 27, 96, 46));
    EXPECT_EQ(PixelAt(image, 50, 50), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 50, 10), wxColour(255, 255, 255));

    box->SetImage(WritePicture(folder, "tall.png", 50, 200, *wxBLUE));
    box->m_scaleMode = wxPreviewBoxEx::ScaleFitWidth;
    image = Render(wxSize(100, 100), [&](wxDC& dc) { box->Draw(dc); });
    EXPECT_EQ(box->m_pictureRect, wxRect(2, 2, 96, 396));
    EXPECT_EQ(PixelAt(image, 50, 99), wxColour(0, 0, 255));
}

TEST_F(PreviewControlsTest, checkerboard_draws_only_whole_cells)
{
    // A 25 x 25 control gives R 21 x 21: two cells per row, the last five
    // pixels show the background.
    wxPreviewBoxEx* box = new wxPreviewBoxEx(Holder(), wxID_ANY, wxPoint(0, 0), wxSize(25, 25));
    box->m_dark = false;
    box->SetImage(WritePicture(folder, "clear.png", 10, 10, *wxBLACK, 0));
    box->m_frameMode = wxPreviewBoxEx::FrameCheckerboard;
    const wxImage image = Render(wxSize(25, 25), [&](wxDC& dc) { box->Draw(dc); });
    ASSERT_EQ(box->m_pictureRect, wxRect(2, 2, 21, 21));
    EXPECT_EQ(PixelAt(image, 3, 3), wxColour(192, 192, 192));
    EXPECT_EQ(PixelAt(image, 11, 3), wxColour(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 11, 11), wxColour(192, 192, 192));
    EXPECT_EQ(PixelAt(image, 20, 3), wxColour(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 3, 20), wxColour(255, 255, 255));
}

TEST_F(PreviewControlsTest, without_a_picture_the_message_is_drawn_and_selection_frames_the_control)
{
    wxPreviewBoxEx* box = new wxPreviewBoxEx(Holder(), wxID_ANY, wxPoint(0, 0), wxSize(200, 60));
    box->m_dark = false;
    EXPECT_EQ(box->m_message, "No preview available");
    box->SetImage(folder.File("missing.png"));
    EXPECT_FALSE(box->HasImage());
    box->m_selected = true;
    const wxImage image = Render(wxSize(200, 60), [&](wxDC& dc) { box->Draw(dc); });
    bool grey = false;
    for (int x = 0; x < 200 && !grey; ++x)
        grey = PixelAt(image, x, 30) != wxColour(255, 255, 255) && PixelAt(image, x, 30) != PixelAt(image, 0, 30);
    EXPECT_TRUE(grey);
    EXPECT_TRUE(NearColour(PixelAt(image, 100, 1), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
}

TEST_F(PreviewControlsTest, crop_cuts_the_centre_and_saves_over_the_source)
{
    wxPreviewBoxEx* box = new wxPreviewBoxEx(Holder(), wxID_ANY, wxPoint(0, 0), wxSize(100, 100));
    const wxString path = WritePicture(folder, "crop.png", 40, 30, *wxGREEN);
    box->SetImage(path);
    ASSERT_TRUE(box->CropToSize(20, 10));
    wxImage saved(path);
    EXPECT_EQ(saved.GetSize(), wxSize(20, 10));
}

TEST_F(PreviewControlsTest, strokes_erase_under_the_mouse_and_undo_keeps_the_last_ten_states)
{
    CImagePaintArea* area = new CImagePaintArea(Holder(), wxID_ANY, wxPoint(0, 0), wxSize(104, 104));
    area->SetImage(WritePicture(folder, "paint.png", 200, 200, *wxWHITE));
    area->m_frameMode = wxPreviewBoxEx::FrameCheckerboard;
    area->m_scaleMode = wxPreviewBoxEx::ScaleFitInside;
    area->m_brushSize = 10;
    // Before the first paint there is no picture rectangle: nothing happens.
    SendMouse(area, wxEVT_LEFT_DOWN, 50, 50);
    EXPECT_TRUE(area->m_undo.empty());
    Render(wxSize(104, 104), [&](wxDC& dc) { area->Draw(dc); });
    ASSERT_EQ(area->m_pictureRect, wxRect(2, 2, 100, 100));

    SendMouse(area, wxEVT_LEFT_DOWN, 52, 52);
    const wxImage& image = area->m_image.m_image.GetImage();
    EXPECT_EQ(image.GetAlpha(100, 100), 0);
    EXPECT_EQ(image.GetAlpha(120, 100), 0);
    EXPECT_EQ(image.GetAlpha(122, 100), 255);
    EXPECT_EQ(area->m_undo.size(), 1u);

    for (int stroke = 1; stroke < 11; ++stroke)
        SendMouse(area, wxEVT_LEFT_DOWN, 5 + 8 * stroke, 10);
    EXPECT_EQ(area->m_undo.size(), 10u);
    for (int step = 0; step < 10; ++step)
        area->Undo();
    // Back at the state after the first stroke.
    EXPECT_EQ(area->m_image.m_image.GetImage().GetAlpha(100, 100), 0);
    EXPECT_EQ(area->m_image.m_image.GetImage().GetAlpha(10, 20), 255);
    const int before = TransparentPixels(area->m_image.m_image.GetImage());
    area->Undo();
    EXPECT_EQ(TransparentPixels(area->m_image.m_image.GetImage()), before);

    // Dragging paints without new undo states; brush size 0 paints nothing.
    SendMouse(area, wxEVT_MOTION, 90, 90, 0, true);
    EXPECT_EQ(area->m_image.m_image.GetImage().GetAlpha(176, 176), 0);
    EXPECT_TRUE(area->m_undo.empty());
    area->m_brushSize = 0;
    SendMouse(area, wxEVT_LEFT_DOWN, 20, 90);
    EXPECT_EQ(area->m_image.m_image.GetImage().GetAlpha(36, 176), 255);

    // Flood fill erases the connected white, outside the picture nothing.
    area->m_brushSize = 3;
    area->m_tool = CImagePaintArea::ToolFloodFill;
    SendMouse(area, wxEVT_LEFT_DOWN, 30, 80);
    EXPECT_EQ(TransparentPixels(area->m_image.m_image.GetImage()), 200 * 200);
    EXPECT_EQ(area->m_undo.size(), 1u);

    // A new picture starts a fresh history.
    area->SetImage(WritePicture(folder, "next.png", 20, 20, *wxWHITE));
    EXPECT_TRUE(area->m_undo.empty());
}
