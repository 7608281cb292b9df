// The permissions window driven through its controls: modes shown as octal
// text and as check boxes, typing digits, clicking boxes, refusing text that
// is not octal, and reading the flags after OK.
#include "site/publish/FtpPermissionsDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace
{
// Box ids in order owner, group, public; read, write, execute; with the bit
// each one stands for.
const struct
{
    int id;
    long bit;
} kBoxes[] = {{CFtpPermissionsDlg::ID_OWNER_READ, 0x400},    {CFtpPermissionsDlg::ID_OWNER_WRITE, 0x200},
              {CFtpPermissionsDlg::ID_OWNER_EXECUTE, 0x100}, {CFtpPermissionsDlg::ID_GROUP_READ, 0x40},
              {CFtpPermissionsDlg::ID_GROUP_WRITE, 0x20},    {CFtpPermissionsDlg::ID_GROUP_EXECUTE, 0x10},
              {CFtpPermissionsDlg::ID_PUBLIC_READ, 0x4},     {CFtpPermissionsDlg::ID_PUBLIC_WRITE, 0x2},
              {CFtpPermissionsDlg::ID_PUBLIC_EXECUTE, 0x1}};

class FtpPermissionsDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("File manager"));
        frame->Show();
        dialog = new CFtpPermissionsDlg(frame);
        dialog->Show();
    }
    void TearDown() override
    {
        dialog->Destroy();
        frame->Destroy();
    }

    // Hands the mode in through the nine flags, as the file manager does.
    void Open(long mode)
    {
        dialog->OwnerRead = mode & 0x400;
        dialog->OwnerWrite = mode & 0x200;
        dialog->OwnerExecute = mode & 0x100;
        dialog->GroupRead = mode & 0x40;
        dialog->GroupWrite = mode & 0x20;
        dialog->GroupExecute = mode & 0x10;
        dialog->PublicRead = mode & 0x4;
        dialog->PublicWrite = mode & 0x2;
        dialog->PublicExecute = mode & 0x1;
        dialog->UpdatePermissions();
    }

    wxCheckBox* Box(int id) const { return wxDynamicCast(dialog->FindWindow(id), wxCheckBox); }

    // The mode the check boxes show.
    long Boxes() const
    {
        long mode = 0;
        for (const auto& box : kBoxes)
        {
            if (Box(box.id)->GetValue())
                mode |= box.bit;
        }
        return mode;
    }

    // The mode of the nine flags, built as the file manager builds it.
    long Flags() const
    {
        return (dialog->OwnerRead ? 0x400 : 0) | (dialog->OwnerWrite ? 0x200 : 0) | (dialog->OwnerExecute ? 0x100 : 0) |
               (dialog->GroupRead ? 0x40 : 0) | (dialog->GroupWrite ? 0x20 : 0) | (dialog->GroupExecute ? 0x10 : 0) |
               (dialog->PublicRead ? 0x4 : 0) | (dialog->PublicWrite ? 0x2 : 0) | (dialog->PublicExecute ? 0x1 : 0);
    }

    wxString Text() const { return dialog->GetPermissionsText()->GetValue(); }

    // Types the text one character at a time, each change raising its event.
    void Type(const wxString& text)
    {
        wxTextCtrl* field = dialog->GetPermissionsText();
        field->SetValue(wxString());
        for (size_t i = 1; i <= text.length(); ++i)
            field->SetValue(text.Left(i));
    }

    // Clicks a check box: its value flips and it reports the click.
    void Click(int id)
    {
        wxCheckBox* box = Box(id);
        box->SetValue(!box->GetValue());
        wxCommandEvent click(wxEVT_CHECKBOX, id);
        click.SetEventObject(box);
        click.SetInt(box->GetValue());
        box->GetEventHandler()->ProcessEvent(click);
    }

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

    wxFrame* frame = nullptr;
    CFtpPermissionsDlg* dialog = nullptr;
};

TEST_F(FtpPermissionsDlgTest, starts_cleared_with_its_controls)
{
    EXPECT_EQ(0, Flags());
    EXPECT_EQ(wxString(), Text());
    EXPECT_EQ(0, Boxes());
    EXPECT_EQ(wxS("dialog"), dialog->GetName());
    EXPECT_EQ(wxS("text"), dialog->GetPermissionsText()->GetName());
    for (const auto& box : kBoxes)
        EXPECT_EQ(wxS("check"), Box(box.id)->GetName());
}

struct ModeCase
{
    long mode;
    const char* text;
};

class FtpPermissionsModeTest : public FtpPermissionsDlgTest, public testing::WithParamInterface<ModeCase>
{
};

TEST_P(FtpPermissionsModeTest, mode_shows_as_octal_text_and_boxes_and_typing_it_gives_it_back)
{
    const ModeCase& c = GetParam();
    Open(c.mode);
    EXPECT_EQ(wxString::FromUTF8(c.text), Text());
    EXPECT_EQ(c.mode, Boxes());
    EXPECT_EQ(c.mode, Flags());

    // From any other state, typing the three digits restores the mode.
    Open(c.mode ^ 0x777);
    Type(wxString::Format(wxS("%03lX"), c.mode));
    EXPECT_EQ(c.mode, Boxes());
    EXPECT_EQ(c.mode, Flags());
}

INSTANTIATE_TEST_SUITE_P(Table, FtpPermissionsModeTest,
                         testing::Values(ModeCase{0x755, "755"}, ModeCase{0x644, "644"}, ModeCase{0x777, "777"},
                                         ModeCase{0x600, "600"}, ModeCase{0x700, "700"}, ModeCase{0x444, "444"},
                                         ModeCase{0x111, "111"}, ModeCase{0x124, "124"}, ModeCase{0x421, "421"},
                                         ModeCase{0x055, "55"}, ModeCase{0x007, "7"}, ModeCase{0, "0"}));

TEST_F(FtpPermissionsDlgTest, bits_without_a_permission_are_ignored)
{
    dialog->SetPermissionNumber(0x8FFF);
    EXPECT_EQ(0x777, dialog->GetPermissionNumber());
    dialog->SetPermissionNumber(0x1888);
    EXPECT_EQ(0, dialog->GetPermissionNumber());
}

TEST_F(FtpPermissionsDlgTest, clicking_boxes_rewrites_the_text)
{
    Open(0x755);
    Click(CFtpPermissionsDlg::ID_GROUP_EXECUTE);
    EXPECT_EQ(wxS("745"), Text());
    EXPECT_EQ(0x745, Flags());
    Click(CFtpPermissionsDlg::ID_PUBLIC_WRITE);
    EXPECT_EQ(wxS("747"), Text());
    EXPECT_EQ(0x747, Flags());

    // Without the owner's digit the text has two characters; the boxes and
    // flags stay as clicked.
    Open(0x755);
    Click(CFtpPermissionsDlg::ID_OWNER_READ);
    Click(CFtpPermissionsDlg::ID_OWNER_WRITE);
    Click(CFtpPermissionsDlg::ID_OWNER_EXECUTE);
    EXPECT_EQ(wxS("55"), Text());
    EXPECT_EQ(0x055, Boxes());
    EXPECT_EQ(0x055, Flags());
}

TEST_F(FtpPermissionsDlgTest, only_the_third_digit_applies_the_typed_value)
{
    Open(0x755);
    wxTextCtrl* field = dialog->GetPermissionsText();
    field->SetValue(wxS("6"));
    EXPECT_EQ(0x755, Boxes());
    field->SetValue(wxS("64"));
    EXPECT_EQ(0x755, Boxes());
    EXPECT_EQ(0x755, Flags());
    field->SetValue(wxS("644"));
    EXPECT_EQ(0x644, Boxes());
    EXPECT_EQ(0x644, Flags());
    field->SetValue(wxS("6440"));
    EXPECT_EQ(wxS("6440"), Text());
    EXPECT_EQ(0x644, Boxes());
}

struct RefusedCase
{
    const char* typed;
};

class FtpPermissionsRefusedTest : public FtpPermissionsDlgTest, public testing::WithParamInterface<RefusedCase>
{
};

TEST_P(FtpPermissionsRefusedTest, text_that_is_not_octal_is_refused_and_the_text_shows_the_boxes_again)
{
    Open(0x755);
    dialog->GetPermissionsText()->SetValue(wxString::FromUTF8(GetParam().typed));
    EXPECT_EQ(0x755, Flags());
    EXPECT_EQ(0x755, Boxes());
    EXPECT_EQ(wxS("755"), Text());
}

INSTANTIATE_TEST_SUITE_P(Table, FtpPermissionsRefusedTest,
                         testing::Values(RefusedCase{"8FF"}, RefusedCase{"7x5"}, RefusedCase{"778"}, RefusedCase{"999"},
                                         RefusedCase{"abc"}, RefusedCase{" 64"}, RefusedCase{"-64"}, RefusedCase{"x"},
                                         RefusedCase{"0x7"}, RefusedCase{"64 "},
                                         RefusedCase{"\xd9\xa7\xd9\xa5\xd9\xa5"}));

TEST_F(FtpPermissionsDlgTest, a_refused_character_while_typing_keeps_the_last_mode)
{
    Open(0x644);
    Type(wxS("79"));
    EXPECT_EQ(wxS("644"), Text());
    EXPECT_EQ(0x644, Flags());
    Type(wxS("700"));
    EXPECT_EQ(0x700, Flags());
    EXPECT_EQ(0x700, Boxes());
}

TEST_F(FtpPermissionsDlgTest, ok_hands_back_what_was_typed_and_clicked)
{
    Open(0x755);
    wxString shown;
    const int result = RunModal(
        [&]
        {
            Type(wxS("640"));
            Click(CFtpPermissionsDlg::ID_PUBLIC_READ);
            shown = Text();
            Press(wxID_OK);
        });
    ASSERT_EQ(wxID_OK, result);
    EXPECT_EQ(wxS("644"), shown);
    EXPECT_EQ(0x644, Flags());
}
} // namespace
