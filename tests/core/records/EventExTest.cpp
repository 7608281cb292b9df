#include "core/records/EventEx.h"
#include "tests/core/records/RecordArchiveBytes.h"
#include "tests/core/records/TestCatalog.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace recordbytes;

namespace
{
// A record with a distinct value in every field.
CEventEx Populated()
{
    CEventEx e;
    e.m_EventName = "onmouseover";
    e.m_Action = CEventEx::ActionAnimateJavaScript;
    e.m_Left = -12;
    e.m_Top = 34;
    e.m_Target = "Image1";
    e.m_FileName = "images/pic \"a\".png";
    e.m_Script = "alert('<b>&');";
    e.m_Easing = 31;
    e.m_Effect = 17;
    e.m_Length = 250;
    e.m_AnimateLeft = "10";
    e.m_AnimateTop = "20px";
    e.m_AnimateWidth = "30%";
    e.m_AnimateHeight = "40";
    e.m_AnimateOpacity = "50";
    e.m_Duration = 1500;
    e.m_Reserved = 77;
    e.m_Angle = "-45";
    return e;
}

void ExpectSameFields(const CEventEx& a, const CEventEx& b)
{
    EXPECT_EQ(a.m_EventName, b.m_EventName);
    EXPECT_EQ(a.m_Action, b.m_Action);
    EXPECT_EQ(a.m_Left, b.m_Left);
    EXPECT_EQ(a.m_Top, b.m_Top);
    EXPECT_EQ(a.m_Target, b.m_Target);
    EXPECT_EQ(a.m_FileName, b.m_FileName);
    EXPECT_EQ(a.m_Script, b.m_Script);
    EXPECT_EQ(a.m_Easing, b.m_Easing);
    EXPECT_EQ(a.m_Effect, b.m_Effect);
    EXPECT_EQ(a.m_Length, b.m_Length);
    EXPECT_EQ(a.m_AnimateLeft, b.m_AnimateLeft);
    EXPECT_EQ(a.m_AnimateTop, b.m_AnimateTop);
    EXPECT_EQ(a.m_AnimateWidth, b.m_AnimateWidth);
    EXPECT_EQ(a.m_AnimateHeight, b.m_AnimateHeight);
    EXPECT_EQ(a.m_AnimateOpacity, b.m_AnimateOpacity);
    EXPECT_EQ(a.m_Duration, b.m_Duration);
    EXPECT_EQ(a.m_Reserved, b.m_Reserved);
    EXPECT_EQ(a.m_Angle, b.m_Angle);
}

// The sixteen items that every version stores, for the populated record.
Bytes PopulatedCommonItems()
{
    return Join({Str("onmouseover"), Int(13), Int(-12), Int(34), Str("Image1"), Str("images/pic \"a\".png"),
                 Str("alert('<b>&');"), Str("10"), Str("20px"), Str("30%"), Str("40"), Str("50"), Int(1500), Int(77),
                 Int(17), Int(250)});
}
} // namespace

TEST(EventEx, DefaultRecordLayout)
{
    CEventEx e;
    const Bytes expected = Join({Str(""), Int(0), Int(0), Int(0), Str(""), Str(""), Str(""), Str(""), Str(""), Str(""),
                                 Str(""), Str(""), Int(500), Int(0), Int(0), Int(500), Int(0), Str("")});
    EXPECT_EQ(Write(e), expected);
}

TEST(EventEx, PopulatedRecordLayoutPutsEasingAndAngleLast)
{
    CEventEx e = Populated();
    EXPECT_EQ(Write(e), Join({PopulatedCommonItems(), Int(31), Str("-45")}));
}

TEST(EventEx, RoundTripKeepsEveryFieldAndRewritesTheSameItems)
{
    CEventEx original = Populated();
    const Bytes written = Write(original);

    Reader r(written);
    CEventEx read;
    EXPECT_TRUE(read.Serialize(r.archive));
    ExpectSameFields(read, original);
    EXPECT_EQ(Write(read), written);
}

TEST(EventEx, NewerArchiveReadAsOlderProjectSkipsGatedItems)
{
    struct Case
    {
        int version;
        int easing;
        const char* angle;
    };
    const Case cases[] = {{104, 0, ""}, {105, 31, ""}, {289, 31, ""}, {290, 31, "-45"}, {1310, 31, "-45"}};
    CEventEx source = Populated();
    const Bytes written = Write(source);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        Reader r(written, c.version);
        CEventEx read;
        read.Serialize(r.archive);
        EXPECT_TRUE(r.archive.IsOk());
        EXPECT_EQ(read.m_Length, 250);
        EXPECT_EQ(read.m_Easing, c.easing);
        EXPECT_EQ(read.m_Angle, c.angle);
    }
}

TEST(EventEx, OldProjectLayoutsReadInStepWithTheFollowingItem)
{
    // Records as older versions stored them, each followed by the next item
    // of the owner's record: reading must stop exactly at the record's end.
    struct Case
    {
        int version;
        Bytes items;
        int easing;
        const char* angle;
    };
    const Case cases[] = {
        {100, PopulatedCommonItems(), 0, ""},
        {200, Join({PopulatedCommonItems(), Int(31)}), 31, ""},
        {290, Join({PopulatedCommonItems(), Int(31), Str("-45")}), 31, "-45"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        Reader r(Join({c.items, Int(4242)}), c.version);
        CEventEx read;
        read.Serialize(r.archive);
        int next = 0;
        r.archive >> next;
        EXPECT_TRUE(r.archive.IsOk());
        EXPECT_EQ(next, 4242);
        EXPECT_EQ(read.m_Script, "alert('<b>&');");
        EXPECT_EQ(read.m_Easing, c.easing);
        EXPECT_EQ(read.m_Angle, c.angle);
    }
}

TEST(EventEx, TruncatedRecordKeepsUnreadFieldsAndReportsTheError)
{
    LogCapture log;
    // Event name, action and left only; the top item is missing.
    Reader r(Join({Str("onclick"), Int(21), Int(5)}));
    CEventEx read;
    read.m_Target = "kept";
    EXPECT_FALSE(read.Serialize(r.archive));
    EXPECT_FALSE(r.archive.IsOk());
    EXPECT_EQ(read.m_EventName, "onclick");
    EXPECT_EQ(read.m_Action, 21);
    EXPECT_EQ(read.m_Left, 5);
    EXPECT_EQ(read.m_Top, 0);
    EXPECT_EQ(read.m_Target, "kept");
    EXPECT_EQ(read.m_Duration, 500);
    EXPECT_EQ(read.m_Length, 500);
}

TEST(EventEx, ItemOfAnotherKindStopsReading)
{
    LogCapture log;
    // The action is stored as a string: it and everything after stay as they were.
    Reader r(Join({Str("onclick"), Str("4"), Int(1), Int(2)}));
    CEventEx read;
    EXPECT_FALSE(read.Serialize(r.archive));
    EXPECT_EQ(read.m_EventName, "onclick");
    EXPECT_EQ(read.m_Action, 0);
    EXPECT_EQ(read.m_Left, 0);
}

TEST(EventEx, CopyAndAssignmentCopyEveryField)
{
    const CEventEx source = Populated();
    CEventEx copy(source);
    ExpectSameFields(copy, source);

    CEventEx assigned;
    assigned = source;
    ExpectSameFields(assigned, source);

    CEventEx& alias = assigned;
    assigned = alias;
    ExpectSameFields(assigned, source);
}

TEST(EventEx, CreatedByClassNameAsDefaultRecord)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CEventEx"));
    auto* e = dynamic_cast<CEventEx*>(object.get());
    ASSERT_NE(e, nullptr);
    ExpectSameFields(*e, CEventEx());
    EXPECT_EQ(e->m_Duration, 500);
    EXPECT_EQ(e->m_Length, 500);
}

TEST(EventEx, ListsCopyDeeply)
{
    CEventExArray list;
    list.Add(Populated());
    list.Add(new CEventEx);

    CEventExArray copy(list);
    ASSERT_EQ(copy.GetCount(), 2u);
    EXPECT_NE(&copy[0], &list[0]);
    copy[0].m_Target = "Other";
    EXPECT_EQ(list[0].m_Target, "Image1");

    CEventExArray assigned;
    assigned = list;
    assigned.RemoveAt(0);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list[0].m_EventName, "onmouseover");
}

TEST(EventEx, DisplayTarget)
{
    const wxString fifty(wxUniChar('x'), 50);
    struct Case
    {
        int action;
        int top;
        wxString script;
        wxString expected;
    };
    const Case cases[] = {
        {CEventEx::ActionJavascript, 0, fifty, fifty},
        {CEventEx::ActionJavascript, 0, fifty + "y", fifty + "..."},
        {CEventEx::ActionJavascript, 0, "", ""},
        {CEventEx::ActionEcommerce, 0, "p|1", "ecwid"},
        {CEventEx::ActionEcommerce, 3, "", "paypal"},
        {CEventEx::ActionEcommerce, 7, "", "webmoney"},
        {CEventEx::ActionEcommerce, 8, "", "Button1"},
        {CEventEx::ActionEcommerce, -1, "", "Button1"},
        {CEventEx::ActionShow, 5, "code", "Button1"},
        {CEventEx::ActionLink, 0, "code", "Button1"},
        {99, 0, "code", "Button1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        CEventEx e;
        e.m_Action = c.action;
        e.m_Top = c.top;
        e.m_Script = c.script;
        e.m_Target = "Button1";
        EXPECT_EQ(e.GetDisplayTarget(), c.expected);
        EXPECT_EQ(e.GetTargetDisplayText(), c.expected);
    }
}

TEST(EventEx, ActionNames)
{
    const char* const names[] = {"Show",
                                 "Hide",
                                 "Move",
                                 "SetImage",
                                 "Javascript",
                                 "Media Play",
                                 "Media Pause",
                                 "Media Stop",
                                 "SlideShow Next",
                                 "SlideShow Previous",
                                 "Set Class",
                                 "Show with Effect",
                                 "Hide with Effect",
                                 "Animate (JavaScript)",
                                 "Rotate",
                                 "Timer Start",
                                 "Timer Stop",
                                 "Toggle",
                                 "Toggle Class",
                                 "CSS3 Animation Pause",
                                 "CSS3 Animation Resume",
                                 "Link",
                                 "Animate (CSS3)",
                                 "Form Submit",
                                 "Form Reset",
                                 "Disable",
                                 "Enable",
                                 "Ecommerce",
                                 "Set Value",
                                 "Toggle Dark Color Scheme",
                                 "Print Document",
                                 "Print Element",
                                 "Clipboard Copy Text",
                                 "Clipboard Paste Text"};
    CEventEx e;
    for (int code = 0; code < 34; ++code)
    {
        e.m_Action = code;
        EXPECT_EQ(e.GetActionName(), names[code]) << code;
        EXPECT_EQ(e.GetActionDisplayText(), names[code]) << code;
    }
    for (int code : {34, -1, 1000000})
    {
        e.m_Action = code;
        EXPECT_EQ(e.GetActionName(), "") << code;
    }
}

TEST(EventEx, EffectAndEasingNames)
{
    const char* const effects[] = {
        "blindhorizontal", "blindvertical", "bounce",  "cliphorizontal", "clipvertical", "dropleft",  "dropright",
        "dropup",          "dropdown",      "explode", "fade",           "fold",         "highlight", "puff",
        "pulsate",         "scale",         "shake",   "slideleft",      "slideright",   "slideup",   "slidedown"};
    const char* const easings[] = {
        "linear",        "swing",          "jswing",           "easeInQuad",  "easeOutQuad",  "easeInOutQuad",
        "easeInCubic",   "easeOutCubic",   "easeInOutCubic",   "easeInQuart", "easeOutQuart", "easeInOutQuart",
        "easeInQuint",   "easeOutQuint",   "easeInOutQuint",   "easeInSine",  "easeOutSine",  "easeInOutSine",
        "easeInExpo",    "easeOutExpo",    "easeInOutExpo",    "easeInCirc",  "easeOutCirc",  "easeInOutCirc",
        "easeInElastic", "easeOutElastic", "easeInOutElastic", "easeInBack",  "easeOutBack",  "easeInOutBack",
        "easeInBounce",  "easeOutBounce",  "easeInOutBounce"};
    CEventEx e;
    for (int i = 0; i < 21; ++i)
    {
        e.m_Effect = i;
        EXPECT_EQ(e.GetEffectName(), effects[i]) << i;
    }
    for (int i = 0; i < 33; ++i)
    {
        e.m_Easing = i;
        EXPECT_EQ(e.GetEasingName(), easings[i]) << i;
    }
}

TEST(EventEx, negative_or_too_large_table_index_gives_empty_name)
{
    CEventEx e;
    for (int i : {21, -1, -1000000})
    {
        e.m_Effect = i;
        EXPECT_EQ(e.GetEffectName(), "") << i;
    }
    for (int i : {33, -1, -1000000})
    {
        e.m_Easing = i;
        EXPECT_EQ(e.GetEasingName(), "") << i;
    }
    EXPECT_EQ(CEventEx::GetCheckoutName(-1), "");
    EXPECT_EQ(CEventEx::GetCheckoutName(8), "");
}

TEST(EventEx, ActionNamesUpToAnimateAreTranslated)
{
    // The catalogue also translates two later names: they must stay English.
    const TestCatalog catalog({{"Show", "Anzeigen"},
                               {"Animate (JavaScript)", "Animieren (JavaScript)"},
                               {"Rotate", "Drehen"},
                               {"Enable", "Aktivieren"}});
    CEventEx e;
    e.m_Action = CEventEx::ActionShow;
    EXPECT_EQ(e.GetActionName(), "Anzeigen");
    e.m_Action = CEventEx::ActionAnimateJavaScript;
    EXPECT_EQ(e.GetActionName(), "Animieren (JavaScript)");
    e.m_Action = CEventEx::ActionHide; // no translation in the catalogue
    EXPECT_EQ(e.GetActionName(), "Hide");
    e.m_Action = CEventEx::ActionRotate;
    EXPECT_EQ(e.GetActionName(), "Rotate");
    e.m_Action = CEventEx::ActionEnable;
    EXPECT_EQ(e.GetActionName(), "Enable");
}
