#include "core/records/Transition.h"
#include "tests/core/records/RecordArchiveBytes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace recordbytes;

TEST(Transition, NewTransitionHasDefaults)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CTransition"));
    const CTransition* t = wxDynamicCast(object.get(), CTransition);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->delay, 0);
    EXPECT_EQ(t->duration, 500);
    EXPECT_EQ(t->timing, 0);
    EXPECT_EQ(t->GetTimingFunction(), "linear");
    EXPECT_EQ(t->state, 6);
    EXPECT_EQ(t->GetStateName(), "hover");
    EXPECT_EQ(t->property, "all");
    EXPECT_EQ(t->value, "");
}

TEST(Transition, StateNames)
{
    const char* const names[] = {"(default)", "active", "checked",       "disabled", "enabled", "focus",
                                 "hover",     "hover",  "indeterminate", "target",   "scroll"};
    const int states[] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 8, 9};
    for (size_t i = 0; i < sizeof(states) / sizeof(states[0]); ++i)
    {
        CTransition t;
        t.state = states[i];
        EXPECT_EQ(t.GetStateName(), names[i]) << states[i];
    }
    for (int outside : {10, -1, 1000})
    {
        CTransition t;
        t.state = outside;
        EXPECT_EQ(t.GetStateName(), "") << outside;
    }
}

TEST(Transition, TimingFunctions)
{
    const struct
    {
        int index;
        const char* text;
    } cases[] = {{0, "linear"}, {1, "ease"}, {2, "ease-in"}, {3, "ease-out"}, {4, "ease-in-out"}, {29, ""}, {-1, ""}};
    for (const auto& c : cases)
    {
        CTransition t;
        t.timing = c.index;
        EXPECT_EQ(t.GetTimingFunction(), c.text) << c.index;
    }
    CTransition last;
    last.timing = 28;
    EXPECT_TRUE(last.GetTimingFunction().StartsWith("cubic-bezier(")) << last.GetTimingFunction();
}

TEST(Transition, ArchiveLayoutIsFourIntsThenTwoTexts)
{
    CTransition t;
    t.delay = 100;
    t.duration = 2500;
    t.timing = 7;
    t.state = 9;
    t.property = "transform";
    t.value = "0,1.0,1.0,0,0,10,0";
    EXPECT_EQ(Write(t), Join({Int(100), Int(2500), Int(7), Int(9), Str("transform"), Str("0,1.0,1.0,0,0,10,0")}));
}

TEST(Transition, RoundTripAndOldProject)
{
    CTransition t;
    t.delay = 3;
    t.duration = 4;
    t.timing = 5;
    t.state = 1;
    t.property = "background-color";
    t.value = "#12AB34";
    for (int version : {int(wxSerialize::CurrentFileVersion), 50})
    {
        Reader reader(Write(t), version);
        CTransition read;
        ASSERT_TRUE(read.Serialize(reader.archive));
        EXPECT_EQ(read.delay, 3);
        EXPECT_EQ(read.duration, 4);
        EXPECT_EQ(read.timing, 5);
        EXPECT_EQ(read.state, 1);
        EXPECT_EQ(read.property, "background-color");
        EXPECT_EQ(read.value, "#12AB34");
    }
}

TEST(Transition, TruncatedRecordFailsAndKeepsUnreadFields)
{
    Reader reader(Join({Int(10), Int(20)}));
    CTransition read;
    EXPECT_FALSE(read.Serialize(reader.archive));
    EXPECT_EQ(read.delay, 10);
    EXPECT_EQ(read.duration, 20);
    EXPECT_EQ(read.state, 6);
    EXPECT_EQ(read.property, "all");
}

TEST(Transition, CopiesAndListCopiesAreIndependent)
{
    CTransition t;
    t.property = "color";
    t.value = "#000000";
    CTransition copy(t);
    copy.value = "#FFFFFF";
    EXPECT_EQ(t.value, "#000000");

    CTransitionArray list;
    list.Add(t);
    CTransitionArray listCopy;
    listCopy = list;
    listCopy[0].property = "opacity";
    EXPECT_EQ(list[0].property, "color");
    wxObjectArrayTraitsForCTransitionArray::Free(nullptr);
}
