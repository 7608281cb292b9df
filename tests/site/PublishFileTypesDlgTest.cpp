// The "Select Files to Publish" window driven through its controls: the
// stored text ticks categories, the buttons tick and untick all, OK rebuilds
// the text.
#include "site/publish/PublishFileTypesDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/frame.h>

namespace
{
class PublishFileTypesDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Owner"));
        frame->Show();
        dialog = new CPublishSelectDlg(frame);
        dialog->Show();
    }
    void TearDown() override
    {
        dialog->Destroy();
        frame->Destroy();
    }

    // Presses a button as a click does.
    // Shows the window modally; once its loop runs, `drive` works on it as
    // the user would and must end it with a button.
    int RunModal(const std::function<void()>& drive)
    {
        dialog->Hide();
        dialog->CallAfter(drive);
        return dialog->ShowModal();
    }

    void Press(wxWindowID id)
    {
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(nullptr, button);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    std::vector<bool> Checks() const
    {
        std::vector<bool> checks;
        for (unsigned int i = 0; i < dialog->GetList()->GetCount(); ++i)
            checks.push_back(dialog->GetList()->IsChecked(i));
        return checks;
    }

    wxFrame* frame = nullptr;
    CPublishSelectDlg* dialog = nullptr;
};

const bool X = true;
const bool o = false;

TEST_F(PublishFileTypesDlgTest, shows_the_eight_categories_unchecked)
{
    wxCheckListBox* list = dialog->GetList();
    ASSERT_EQ(8u, list->GetCount());
    EXPECT_EQ(wxS("Animation Files (json, riv)"), list->GetString(0));
    EXPECT_EQ(wxS("Image Files (jpg, jpeg, png, gif, webp)"), list->GetString(3));
    EXPECT_EQ(std::vector<bool>(8, false), Checks());
    EXPECT_EQ(wxS("dialog"), dialog->GetName());
    EXPECT_EQ(wxS("listBox"), list->GetName());
}

TEST_F(PublishFileTypesDlgTest, stored_jpg_ticks_images_and_ok_gives_all_image_extensions)
{
    dialog->m_FileTypes = wxS("jpg");
    dialog->ApplyFileTypes();
    EXPECT_EQ((std::vector<bool>{o, o, o, X, o, o, o, o}), Checks());
    ASSERT_EQ(wxID_OK, RunModal([this] { Press(wxID_OK); }));
    dialog->CollectFileTypes();
    EXPECT_EQ(wxS("jpg, jpeg, png, gif, webp"), dialog->m_FileTypes);
}

TEST_F(PublishFileTypesDlgTest, applying_only_ticks_and_never_unticks)
{
    dialog->GetList()->Check(0, true);
    dialog->m_FileTypes = wxS("pdf");
    dialog->ApplyFileTypes();
    EXPECT_EQ((std::vector<bool>{X, o, o, o, o, X, o, o}), Checks());
}

TEST_F(PublishFileTypesDlgTest, check_all_and_uncheck_all_drive_every_item_and_the_text)
{
    dialog->m_FileTypes = wxS("js");
    dialog->ApplyFileTypes();
    Press(CPublishSelectDlg::ID_CHECK_ALL);
    EXPECT_EQ(std::vector<bool>(8, true), Checks());
    EXPECT_EQ(wxS("js"), dialog->m_FileTypes) << "the text changes only when collected";
    dialog->CollectFileTypes();
    EXPECT_EQ(wxS("json, riv, mp3, ogg, wav, html, php, css, jpg, jpeg, png, gif, webp, js, pdf, mp4, webm, ogv, "
                  "zip, rar, 7z"),
              dialog->m_FileTypes);

    Press(CPublishSelectDlg::ID_UNCHECK_ALL);
    EXPECT_EQ(std::vector<bool>(8, false), Checks());
    dialog->CollectFileTypes();
    EXPECT_EQ(wxString(), dialog->m_FileTypes);
}

TEST_F(PublishFileTypesDlgTest, cancel_leaves_the_text_as_it_was)
{
    dialog->m_FileTypes = wxS("html, php, css");
    dialog->ApplyFileTypes();
    const int result = RunModal(
        [this]
        {
            Press(CPublishSelectDlg::ID_CHECK_ALL);
            Press(wxID_CANCEL);
        });
    EXPECT_EQ(wxID_CANCEL, result);
    EXPECT_EQ(std::vector<bool>(8, true), Checks());
    EXPECT_EQ(wxS("html, php, css"), dialog->m_FileTypes);
}
} // namespace
