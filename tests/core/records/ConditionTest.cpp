#include "core/records/Condition.h"
#include "tests/core/records/RecordArchiveBytes.h"
#include "tests/core/records/TestCatalog.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace recordbytes;

namespace
{
CCondition Make(const wxString& condition, int action, const wxString& target, const wxString& actionValue,
                const wxString& value)
{
    CCondition c;
    c.m_Condition = condition;
    c.m_Action = action;
    c.m_Target = target;
    c.m_ActionValue = actionValue;
    c.m_Value = value;
    return c;
}

void ExpectSameFields(const CCondition& a, const CCondition& b)
{
    EXPECT_EQ(a.m_Condition, b.m_Condition);
    EXPECT_EQ(a.m_Action, b.m_Action);
    EXPECT_EQ(a.m_Target, b.m_Target);
    EXPECT_EQ(a.m_ActionValue, b.m_ActionValue);
    EXPECT_EQ(a.m_Value, b.m_Value);
}
} // namespace

TEST(Condition, DefaultRecordLayout)
{
    CCondition c;
    EXPECT_EQ(Write(c), Join({Str(""), Int(0), Str(""), Str(""), Str("")}));
}

TEST(Condition, LayoutFollowsTheFieldOrder)
{
    CCondition c = Make("range", CCondition::ActionCalculate, "Total", "[Price]*2", "10|20");
    EXPECT_EQ(Write(c), Join({Str("range"), Int(4), Str("Total"), Str("[Price]*2"), Str("10|20")}));
}

TEST(Condition, RoundTripsKeepAllFiveFields)
{
    // Unknown actions and conditions are kept as stored.
    const CCondition cases[] = {
        Make("equal to (choice)", CCondition::ActionSetChoices, "Select1", "One=1, 'Two', Three = 3", "a"),
        Make("checked", 9, "Box", "", ""),
        Make("is bigger", -1, "", "x", "y"),
        Make("change", CCondition::ActionJavaScript, "(self)", "alert(\"<&>\");", ""),
    };
    for (const CCondition& original : cases)
    {
        SCOPED_TRACE(original.m_Condition);
        CCondition copy(original);
        Reader r(Write(copy));
        CCondition read;
        EXPECT_TRUE(read.Serialize(r.archive));
        ExpectSameFields(read, original);
    }
}

TEST(Condition, TruncatedRecordKeepsTheRestAndFails)
{
    LogCapture log;
    Reader r(Join({Str("selected"), Int(3)}));
    CCondition read = Make("x", 1, "keep", "keep too", "and this");
    EXPECT_FALSE(read.Serialize(r.archive));
    EXPECT_EQ(read.m_Condition, "selected");
    EXPECT_EQ(read.m_Action, 3);
    EXPECT_EQ(read.m_Target, "keep");
    EXPECT_EQ(read.m_ActionValue, "keep too");
    EXPECT_EQ(read.m_Value, "and this");
}

TEST(Condition, ActionNames)
{
    const char* const names[] = {"Show",       "Hide",           "Enable",      "Disable",  "Calculate",
                                 "JavaScript", "Trigger Change", "Set Choices", "Set Class"};
    CCondition c;
    for (int action = 0; action < 9; ++action)
    {
        c.m_Action = action;
        EXPECT_EQ(c.GetActionName(), names[action]) << action;
    }
    for (int action : {9, -1, 100})
    {
        c.m_Action = action;
        EXPECT_EQ(c.GetActionName(), "") << action;
    }
}

TEST(Condition, OnlyShowAndHideAreTranslated)
{
    const TestCatalog catalog({{"Show", "Anzeigen"}, {"Hide", "Ausblenden"}, {"Enable", "Aktivieren"}});
    CCondition c;
    c.m_Action = CCondition::ActionShow;
    EXPECT_EQ(c.GetActionName(), "Anzeigen");
    c.m_Action = CCondition::ActionHide;
    EXPECT_EQ(c.GetActionName(), "Ausblenden");
    c.m_Action = CCondition::ActionEnable;
    EXPECT_EQ(c.GetActionName(), "Enable");
}

TEST(Condition, CopyAndAssignment)
{
    const CCondition source = Make("less than", CCondition::ActionHide, "Panel", "v", "5");
    CCondition copy(source);
    ExpectSameFields(copy, source);
    CCondition assigned;
    assigned = source;
    ExpectSameFields(assigned, source);
    CCondition& alias = assigned;
    assigned = alias;
    ExpectSameFields(assigned, source);
}

TEST(Condition, CopiedListIsIndependent)
{
    CConditionArray list;
    list.Add(Make("checked", CCondition::ActionShow, "A", "", ""));
    list.Add(Make("else", CCondition::ActionHide, "A", "", ""));

    CConditionArray copy = list;
    copy[1].m_Target = "B";
    copy.RemoveAt(0);
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list[1].m_Target, "A");
    EXPECT_EQ(copy[0].m_Target, "B");
}

TEST(Condition, CreatedByClassName)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CCondition"));
    auto* c = dynamic_cast<CCondition*>(object.get());
    ASSERT_NE(c, nullptr);
    ExpectSameFields(*c, CCondition());
}
