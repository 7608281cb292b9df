#include "core/records/Animation.h"
#include "tests/core/records/RecordArchiveBytes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace recordbytes;

namespace
{
void ExpectDefaults(const CAnimation& a)
{
    EXPECT_EQ(a.name, "");
    EXPECT_EQ(a.direction, 0);
    EXPECT_EQ(a.duration, 1000);
    EXPECT_EQ(a.delay, 0);
    EXPECT_EQ(a.timing, 0);
    EXPECT_EQ(a.iterationCount, -1);
    EXPECT_EQ(a.fillMode, 0);
    EXPECT_EQ(a.playState, 0);
}

CAnimation Sample()
{
    CAnimation a;
    a.name = "bounceIn";
    a.direction = 3;
    a.duration = 750;
    a.delay = 120;
    a.timing = 28;
    a.iterationCount = 4;
    a.fillMode = 2;
    a.playState = 1;
    return a;
}
} // namespace

TEST(Animation, NewAnimationHasDefaults)
{
    ExpectDefaults(CAnimation());
}

TEST(Animation, CreatedByClassNameWithDefaults)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CAnimation"));
    ASSERT_TRUE(object);
    CAnimation* a = wxDynamicCast(object.get(), CAnimation);
    ASSERT_NE(a, nullptr);
    ExpectDefaults(*a);
}

TEST(Animation, ArchiveLayoutIsNameThenSevenInts)
{
    CAnimation a = Sample();
    EXPECT_EQ(Write(a), Join({Str("bounceIn"), Int(3), Int(750), Int(120), Int(28), Int(4), Int(2), Int(1)}));
}

TEST(Animation, RoundTripKeepsEveryField)
{
    CAnimation source = Sample();
    source.name = wxString::FromUTF8("fade \xC3\xA4\xE2\x82\xAC");
    Reader reader(Write(source));
    CAnimation read;
    ASSERT_TRUE(read.Serialize(reader.archive));
    EXPECT_EQ(read.name, source.name);
    EXPECT_EQ(read.direction, 3);
    EXPECT_EQ(read.duration, 750);
    EXPECT_EQ(read.delay, 120);
    EXPECT_EQ(read.timing, 28);
    EXPECT_EQ(read.iterationCount, 4);
    EXPECT_EQ(read.fillMode, 2);
    EXPECT_EQ(read.playState, 1);
}

TEST(Animation, RecordOfAnOldProjectReadsTheSameLayout)
{
    // The layout has no version gate: a project of any version stores it so.
    Reader reader(Join({Str("pulse"), Int(1), Int(300), Int(0), Int(2), Int(-1), Int(3), Int(0)}), 100);
    CAnimation read;
    ASSERT_TRUE(read.Serialize(reader.archive));
    EXPECT_EQ(read.name, "pulse");
    EXPECT_EQ(read.duration, 300);
    EXPECT_EQ(read.fillMode, 3);
}

TEST(Animation, TruncatedRecordFailsAndKeepsUnreadFields)
{
    Reader reader(Join({Str("cut"), Int(2), Int(900)}));
    CAnimation read;
    EXPECT_FALSE(read.Serialize(reader.archive));
    EXPECT_EQ(read.name, "cut");
    EXPECT_EQ(read.duration, 900);
    EXPECT_EQ(read.delay, 0);
    EXPECT_EQ(read.iterationCount, -1);
}

TEST(Animation, ListCopiesAreDeep)
{
    CAnimationArray list;
    list.Add(Sample());
    list.Add(new CAnimation());
    CAnimationArray copy(list);
    ASSERT_EQ(copy.GetCount(), 2u);
    EXPECT_NE(&copy[0], &list[0]);
    copy[0].name = "changed";
    EXPECT_EQ(list[0].name, "bounceIn");
    EXPECT_EQ(copy[1].duration, 1000);

    CAnimation* clone = wxObjectArrayTraitsForCAnimationArray::Clone(list[0]);
    EXPECT_EQ(clone->timing, 28);
    wxObjectArrayTraitsForCAnimationArray::Free(clone);
    wxObjectArrayTraitsForCAnimationArray::Free(nullptr);
}
