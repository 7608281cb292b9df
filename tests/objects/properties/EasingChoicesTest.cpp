#include "objects/properties/EasingChoices.h"
#include "core/records/EventEx.h"

#include <gtest/gtest.h>
#include <wx/propgrid/property.h>

TEST(EasingChoices, the_33_names_in_order_with_their_positions_as_values)
{
    wxPGChoices choices;
    AddEasingChoices(choices);
    ASSERT_EQ(choices.GetCount(), 33u);
    const struct
    {
        unsigned int index;
        const char* name;
    } samples[] = {{0, "linear"},
                   {1, "swing"},
                   {2, "jswing"},
                   {3, "easeInQuad"},
                   {11, "easeInOutQuart"},
                   {20, "easeInOutExpo"},
                   {26, "easeInOutElastic"},
                   {32, "easeInOutBounce"}};
    for (const auto& sample : samples)
    {
        EXPECT_EQ(choices.GetLabel(sample.index), sample.name);
        EXPECT_EQ(choices.GetValue(sample.index), static_cast<int>(sample.index));
    }
    // The stored number turns back into the same name for the scripts.
    CEventEx event;
    for (unsigned int index = 0; index < choices.GetCount(); ++index)
    {
        event.m_Easing = static_cast<int>(index);
        EXPECT_EQ(choices.GetLabel(index), event.GetEasingName());
    }
}

TEST(EasingChoices, entries_are_appended_after_existing_ones)
{
    wxPGChoices choices;
    choices.Add("first");
    choices.Add("second");
    AddEasingChoices(choices);
    ASSERT_EQ(choices.GetCount(), 35u);
    EXPECT_EQ(choices.GetLabel(2), "linear");
    EXPECT_EQ(choices.GetValue(2), 2);
}
