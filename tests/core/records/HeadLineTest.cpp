#include "core/records/HeadLine.h"
#include "tests/core/records/RecordArchiveBytes.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace recordbytes;

namespace
{
const wxDateTime FixedDate(14, wxDateTime::Mar, 2024, 9, 5, 30, 250);

Bytes FixedDateItem()
{
    return Date(14, 2, 2024, 9, 5, 30, 250);
}

CHeadLine Populated()
{
    CHeadLine h;
    h.m_Subject = "Release <2.0> & more";
    h.m_Description = "Line one\r\nLine \"two\"";
    h.m_Link = "smartlink://page00012";
    h.m_Enclosure = "/home/user/media/episode 1.mp3";
    h.m_Date = FixedDate;
    return h;
}

void ExpectSameFields(const CHeadLine& a, const CHeadLine& b)
{
    EXPECT_EQ(a.m_Subject, b.m_Subject);
    EXPECT_EQ(a.m_Description, b.m_Description);
    EXPECT_EQ(a.m_Link, b.m_Link);
    EXPECT_EQ(a.m_Enclosure, b.m_Enclosure);
    EXPECT_TRUE(a.m_Date.IsEqualTo(b.m_Date)) << a.m_Date.FormatISOCombined() << " vs " << b.m_Date.FormatISOCombined();
}
} // namespace

TEST(HeadLine, DefaultRecordTakesTheClockAndHttpLink)
{
    const wxDateTime before = wxDateTime::UNow();
    CHeadLine h;
    const wxDateTime after = wxDateTime::UNow();
    EXPECT_EQ(h.m_Subject, "");
    EXPECT_EQ(h.m_Description, "");
    EXPECT_EQ(h.m_Link, "http://");
    EXPECT_EQ(h.m_Enclosure, "");
    ASSERT_TRUE(h.m_Date.IsValid());
    // The clock is read to the second or better.
    EXPECT_TRUE(h.m_Date.IsBetween(before - wxTimeSpan::Second(), after)) << h.m_Date.FormatISOCombined();
}

TEST(HeadLine, DefaultRecordRoundTripKeepsLinkAndConstructionTime)
{
    CHeadLine h;
    Reader r(Write(h));
    CHeadLine read;
    read.m_Date = FixedDate;
    read.m_Link = "";
    EXPECT_TRUE(read.Serialize(r.archive));
    ExpectSameFields(read, h);
}

TEST(HeadLine, LayoutStartsWithRecordVersion)
{
    CHeadLine h = Populated();
    EXPECT_EQ(Write(h), Join({Int(100), Str("Release <2.0> & more"), Str("Line one\r\nLine \"two\""),
                              Str("smartlink://page00012"), Str("/home/user/media/episode 1.mp3"), FixedDateItem()}));
}

TEST(HeadLine, StoredRecordVersionIsIgnored)
{
    for (int version : {100, 0, 7, 250, -1})
    {
        SCOPED_TRACE(version);
        Reader r(Join({Int(version), Str("S"), Str("D"), Str("http://example.com/"), Str(""), FixedDateItem()}));
        CHeadLine read;
        EXPECT_TRUE(read.Serialize(r.archive));
        EXPECT_EQ(read.m_Subject, "S");
        EXPECT_EQ(read.m_Link, "http://example.com/");
        EXPECT_TRUE(read.m_Date.IsEqualTo(FixedDate));
    }
}

TEST(HeadLine, PopulatedRoundTrip)
{
    CHeadLine h = Populated();
    Reader r(Write(h));
    CHeadLine read;
    EXPECT_TRUE(read.Serialize(r.archive));
    ExpectSameFields(read, h);
}

TEST(HeadLine, DamagedDateReadsAsInvalid)
{
    // 31 February does not exist: the date is unusable, the record still reads.
    Reader r(Join({Int(100), Str("S"), Str(""), Str("http://"), Str(""), Date(31, 1, 2024, 0, 0, 0, 0)}));
    CHeadLine read;
    EXPECT_TRUE(read.Serialize(r.archive));
    EXPECT_FALSE(read.m_Date.IsValid());
}

TEST(HeadLine, TruncatedRecordFails)
{
    LogCapture log;
    Reader r(Join({Int(100), Str("S")}));
    CHeadLine read;
    read.m_Date = FixedDate;
    EXPECT_FALSE(read.Serialize(r.archive));
    EXPECT_EQ(read.m_Subject, "S");
    EXPECT_EQ(read.m_Link, "http://");
    EXPECT_TRUE(read.m_Date.IsEqualTo(FixedDate));
}

TEST(HeadLine, CopyAssignmentAndLists)
{
    const CHeadLine source = Populated();
    CHeadLine copy(source);
    ExpectSameFields(copy, source);
    CHeadLine assigned;
    assigned = source;
    ExpectSameFields(assigned, source);
    CHeadLine& alias = assigned;
    assigned = alias;
    ExpectSameFields(assigned, source);

    CHeadLineArray list;
    list.Add(source);
    CHeadLineArray listCopy(list);
    listCopy[0].m_Subject = "changed";
    EXPECT_EQ(list[0].m_Subject, source.m_Subject);
}

TEST(HeadLine, CreatedByClassName)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CHeadLine"));
    auto* h = dynamic_cast<CHeadLine*>(object.get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->m_Link, "http://");
    EXPECT_TRUE(h->m_Date.IsValid());
}
