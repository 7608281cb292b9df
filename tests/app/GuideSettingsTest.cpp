// The Guide Settings dialog driven as a user would, then the settings and
// the settings store checked.
#include "app/AppSettings.h"
#include "app/GuideSettingsDlg.h"
#include "core/SettingsStore.h"
#include "editor/controls/wxColourPicker.h"

#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/spinctrl.h>

namespace
{
template <class T> T* Child(wxWindow* dialog, int id)
{
    T* control = dynamic_cast<T*>(dialog->FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

void Press(wxDialog& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dialog.FindWindow(id));
    dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}

bool RunDialog(CAppSettings& settings, const std::function<void(CGuideSettingsDlg&)>& actions, bool ok = true)
{
    return EditGuideSettings(nullptr, settings,
                             [&](CGuideSettingsDlg& dialog)
                             {
                                 actions(dialog);
                                 Press(dialog, ok ? wxID_OK : wxID_CANCEL);
                             });
}
} // namespace

TEST(GuideSettings, defaults_are_shown_and_spacings_below_four_become_four)
{
    struct Case
    {
        int entered;
        int stored;
    };
    for (const Case c : {Case{0, 4}, Case{3, 4}, Case{4, 4}, Case{5, 5}, Case{100, 100}})
    {
        ScopedHome home;
        CAppSettings settings;
        EXPECT_TRUE(RunDialog(settings,
                        [&](CGuideSettingsDlg& dialog)
                        {
                            EXPECT_EQ(Child<wxSpinCtrl>(&dialog, 11182)->GetValue(), 10);
                            EXPECT_FALSE(Child<wxCheckBox>(&dialog, 11165)->GetValue()); // Show Grid
                            EXPECT_TRUE(Child<wxCheckBox>(&dialog, 11057)->GetValue());  // table-cell outlines
                            EXPECT_TRUE(Child<wxCheckBox>(&dialog, 11097)->GetValue());  // snap to guides
                            EXPECT_EQ(dialog.m_GuideColourPicker->GetColour(), wxColour(192, 192, 192));
                            Child<wxSpinCtrl>(&dialog, 11182)->SetValue(c.entered);
                            Child<wxCheckBox>(&dialog, 11165)->SetValue(true);
                        }));
        EXPECT_EQ(settings.HorzSpace, c.stored) << c.entered;
        EXPECT_EQ(settings.VertSpace, 10);
        EXPECT_TRUE(settings.ShowGrid);
        auto store = OpenSettingsStore();
        EXPECT_EQ(store->ReadLong("/HorzSpace", -1), c.stored) << c.entered;
        EXPECT_TRUE(store->ReadBool("/ShowGrid", false));
    }
}

TEST(GuideSettings, colours_are_stored_as_one_integer)
{
    ScopedHome home;
    CAppSettings settings;
    RunDialog(settings,
        [](CGuideSettingsDlg& dialog)
        {
            dialog.m_GuideColourPicker->SetColour(wxColour(1, 2, 3));
            dialog.m_GridColourPicker->SetColour(wxColour(255, 128, 0));
        });
    EXPECT_EQ(settings.GuideColor, wxColour(1, 2, 3));
    auto store = OpenSettingsStore();
    EXPECT_EQ(store->ReadLong("/GuideColor", -1), 197121);
    EXPECT_EQ(store->ReadLong("/GridColor", -1), 33023);
    EXPECT_EQ(store->ReadLong("/ProtectedContent", -1), 50 + 256 * 205 + 65536 * 50);
}

TEST(GuideSettings, cancel_keeps_every_value_and_writes_nothing)
{
    ScopedHome home;
    CAppSettings settings;
    EXPECT_FALSE(RunDialog(settings,
                     [](CGuideSettingsDlg& dialog)
                     {
                         dialog.m_GuideColourPicker->SetColour(wxColour(1, 2, 3));
                         Child<wxSpinCtrl>(&dialog, 11183)->SetValue(50);
                     },
                     false));
    EXPECT_EQ(settings.GuideColor, wxColour(192, 192, 192));
    EXPECT_EQ(settings.VertSpace, 10);
    EXPECT_FALSE(OpenSettingsStore()->HasEntry("/GuideColor"));
}
