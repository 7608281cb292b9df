#include "core/wxSerialize.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

const Bytes Header = {0, 0, 0, 0, 0, 0, 0, 1};

template <typename Fn> Bytes Write(Fn fn)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        fn(ar);
    }
    Bytes bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The bytes of the items alone, without the 8-byte header.
template <typename Fn> Bytes Items(Fn fn)
{
    Bytes all = Write(fn);
    return Bytes(all.begin() + 8, all.end());
}

Bytes WithHeader(const Bytes& items)
{
    Bytes all = Header;
    all.insert(all.end(), items.begin(), items.end());
    return all;
}

struct Reader
{
    explicit Reader(const Bytes& bytes) : data(bytes), in(data.data(), data.size()), ar(in) {}
    Bytes data; // the stream reads from here, so it lives as long as the reader
    wxMemoryInputStream in;
    wxSerialize ar;
};
} // namespace

TEST(wxSerialize, EmptyArchiveIsHeaderAndVersionOnly)
{
    EXPECT_EQ(Write([](wxSerialize&) {}), Header);
}

TEST(wxSerialize, ItemByteLayouts)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        Bytes expected;
    };
    const Case cases[] = {
        {"int 7", Items([](wxSerialize& a) { a << 7; }), {0x69, 4, 0, 0, 0, 7}},
        {"string Ab", Items([](wxSerialize& a) { a << wxString("Ab"); }), {0x73, 0, 0, 0, 2, 0, 0x41, 0, 0x62}},
        {"true", Items([](wxSerialize& a) { a << true; }), {0x62, 1}},
        {"e acute", Items([](wxSerialize& a) { a << wxString(wxUniChar(0xE9)); }), {0x73, 0, 0, 0, 1, 0, 0xE9}},
        {"empty string", Items([](wxSerialize& a) { a << wxString(); }), {0x73, 0, 0, 0, 0}},
        {"null C string", Items([](wxSerialize& a) { a << static_cast<const wxChar*>(nullptr); }), {0x73, 0, 0, 0, 0}},
        {"uint8", Items([](wxSerialize& a) { a << wxUint8(0xAB); }), {0x63, 0xAB}},
        {"uint16", Items([](wxSerialize& a) { a << wxUint16(0x1234); }), {0x77, 0x12, 0x34}},
        {"uint32", Items([](wxSerialize& a) { a << wxUint32(0x01020304); }), {0x6C, 1, 2, 3, 4}},
        {"uint64", Items([](wxSerialize& a) { a << wxUint64(0x0102030405060708ULL); }), {0x71, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"size", Items([](wxSerialize& a) { a << wxSize(3, -1); }), {0x49, 4, 0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"point", Items([](wxSerialize& a) { a << wxPoint(1, 2); }), {0x49, 4, 0, 0, 0, 1, 0, 0, 0, 2}},
        {"double 1.0", Items([](wxSerialize& a) { a << 1.0; }), {0x64, 0x3F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {"double 0.5", Items([](wxSerialize& a) { a << 0.5; }), {0x64, 0x3F, 0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {"double -2", Items([](wxSerialize& a) { a << -2.0; }), {0x64, 0xC0, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {"double 100", Items([](wxSerialize& a) { a << 100.0; }), {0x64, 0x40, 0x05, 0xC8, 0, 0, 0, 0, 0, 0, 0}},
        {"double -0", Items([](wxSerialize& a) { a << -0.0; }), {0x64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"string array",
         Items([](wxSerialize& a) {
             wxArrayString list;
             list.Add("A");
             list.Add("");
             a << list;
         }),
         {0x61, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0x41, 0, 0, 0, 0}},
        {"record",
         Items([](wxSerialize& a) {
             wxMemoryBuffer b;
             b.AppendData("xy", 2);
             a.WriteRecord(b);
         }),
         {0x72, 0, 0, 0, 2, 'x', 'y'}},
        {"invalid colour",
         Items([](wxSerialize& a) {
             wxColour c;
             SerializeColor(a, c);
         }),
         {0x62, 0, 0x63, 0, 0x63, 0, 0x63, 0}},
        {"colour 255,0,128",
         Items([](wxSerialize& a) {
             wxColour c(255, 0, 128, 40);
             SerializeColor(a, c);
         }),
         {0x62, 1, 0x63, 0xFF, 0x63, 0, 0x63, 0x80}},
        {"string list is an int then strings",
         Items([](wxSerialize& a) {
             wxArrayString list;
             list.Add("a");
             list.Add("b");
             SerializeStringArray(a, list);
         }),
         {0x69, 4, 0, 0, 0, 2, 0x73, 0, 0, 0, 1, 0, 'a', 0x73, 0, 0, 0, 1, 0, 'b'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, c.expected) << c.what;
}

TEST(wxSerialize, DateTimeIsLocalBrokenDown)
{
    wxDateTime when(31, wxDateTime::Dec, 2024, 23, 59, 58, 250);
    Bytes expected = {0x74, 0x1F, 0x0B, 0x07, 0xE8, 0x17, 0x3B, 0x3A, 0x00, 0xFA};
    EXPECT_EQ(Items([&](wxSerialize& a) { a << when; }), expected);

    Reader r(WithHeader(expected));
    wxDateTime back;
    r.ar >> back;
    ASSERT_TRUE(r.ar.IsOk());
    EXPECT_TRUE(back.IsEqualTo(when));
}

TEST(wxSerialize, RoundTripOfEveryItemType)
{
    wxArrayString list;
    list.Add("first");
    list.Add(wxString::FromUTF8("Zürich \xE2\x82\xAC"));
    list.Add("");
    wxMemoryBuffer record;
    record.AppendData("\0\1\2record", 9);
    const wxDateTime when(1, wxDateTime::Mar, 2021, 8, 5, 9, 7);

    Bytes bytes = Write([&](wxSerialize& a) {
        a << wxUint8(200) << wxUint16(65000) << wxUint32(4000000000U) << wxUint64(0xFFFFFFFFFFFFFFFFULL) << -123456
          << wxString("text") << list << true << false << 3.141592653589793 << 1e-310 << -1e300 << when
          << wxSize(640, 480) << wxPoint(-5, 7);
        a.WriteRecord(record);
        a.WriteInt(42);
        a.WriteString("end");
    });

    Reader r(bytes);
    wxUint8 u8 = 0;
    wxUint16 u16 = 0;
    wxUint32 u32 = 0;
    wxUint64 u64 = 0;
    int i = 0, i2 = 0;
    wxString s, s2;
    wxArrayString l;
    bool t = false, f = true;
    double pi = 0, tiny = 0, big = 0;
    wxDateTime d;
    wxSize size;
    wxPoint point;
    wxMemoryBuffer rec;
    r.ar >> u8 >> u16 >> u32 >> u64 >> i >> s >> l >> t >> f >> pi >> tiny >> big >> d >> size >> point;
    EXPECT_TRUE(r.ar.ReadRecord(rec));
    EXPECT_TRUE(r.ar.ReadInt(i2));
    EXPECT_TRUE(r.ar.ReadString(s2));
    ASSERT_TRUE(r.ar.IsOk());
    EXPECT_EQ(u8, 200);
    EXPECT_EQ(u16, 65000);
    EXPECT_EQ(u32, 4000000000U);
    EXPECT_EQ(u64, 0xFFFFFFFFFFFFFFFFULL);
    EXPECT_EQ(i, -123456);
    EXPECT_EQ(s, "text");
    EXPECT_EQ(l, list);
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_DOUBLE_EQ(pi, 3.141592653589793);
    EXPECT_EQ(tiny, 1e-310);
    EXPECT_EQ(big, -1e300);
    EXPECT_TRUE(d.IsEqualTo(when));
    EXPECT_EQ(size, wxSize(640, 480));
    EXPECT_EQ(point, wxPoint(-5, 7));
    ASSERT_EQ(rec.GetDataLen(), 9u);
    EXPECT_EQ(0, memcmp(rec.GetData(), "\0\1\2record", 9));
    EXPECT_EQ(i2, 42);
    EXPECT_EQ(s2, "end");
}

TEST(wxSerialize, emoji_survives_archive)
{
    const wxString text = wxString::FromUTF8("a\xF0\x9F\x98\x80z"); // a, U+1F600, z
    Bytes items = Items([&](wxSerialize& a) { a << text; });
    // Four UTF-16 units: a, the surrogate pair D83D DE00, z.
    EXPECT_EQ(items, (Bytes{0x73, 0, 0, 0, 4, 0, 'a', 0xD8, 0x3D, 0xDE, 0x00, 0, 'z'}));
    Reader r(WithHeader(items));
    wxString back;
    EXPECT_TRUE(r.ar.ReadString(back));
    EXPECT_EQ(back, text);
}

TEST(wxSerialize, SpecialDoubles)
{
    Reader r(Write([](wxSerialize& a) {
        a << std::numeric_limits<double>::quiet_NaN() << -std::numeric_limits<double>::infinity() << -0.0;
    }));
    double nan = 0, ninf = 0, nzero = 1;
    r.ar >> nan >> ninf >> nzero;
    ASSERT_TRUE(r.ar.IsOk());
    EXPECT_TRUE(std::isinf(nan) && nan > 0);
    EXPECT_TRUE(std::isinf(ninf) && ninf < 0);
    EXPECT_EQ(nzero, 0.0);
    EXPECT_FALSE(std::signbit(nzero));
}

TEST(wxSerialize, ColourReadsBackOpaqueOrNull)
{
    Reader r(Write([](wxSerialize& a) {
        wxColour c(255, 0, 128, 10), none;
        SerializeColor(a, c);
        SerializeColor(a, none);
    }));
    wxColour c, none(1, 2, 3);
    EXPECT_TRUE(SerializeColor(r.ar, c));
    EXPECT_TRUE(SerializeColor(r.ar, none));
    EXPECT_EQ(c, wxColour(255, 0, 128, 255));
    EXPECT_FALSE(none.IsOk());
}

TEST(wxSerialize, IntOfOtherSizes)
{
    struct Case
    {
        Bytes item;
        int expected;
    };
    const Case cases[] = {
        {{0x69, 1, 0xFF}, 255},
        {{0x69, 2, 0xFF, 0xFE}, 65534},
        {{0x69, 8, 0, 0, 0, 1, 0, 0, 0, 2}, 2},
    };
    for (const Case& c : cases)
    {
        Reader r(WithHeader(c.item));
        int v = -1;
        EXPECT_TRUE(r.ar.ReadInt(v));
        EXPECT_EQ(v, c.expected);
    }
}

TEST(wxSerialize, DamagedInputFailsWithItsMessage)
{
    struct Case
    {
        const char* what;
        Bytes items;
        std::function<void(wxSerialize&)> read;
        int error;
        const char* message;
    };
    const Case cases[] = {
        {"bool where an int was written", {0x69, 4, 0, 0, 0, 7},
         [](wxSerialize& a) { bool b = true; a >> b; EXPECT_TRUE(b); },
         wxSerialize::ErrFailed, "Expected chunk item of type 'bool' but got type 'i'"},
        {"int where a string was written", {0x73, 0, 0, 0, 0},
         [](wxSerialize& a) { int i = 5; a >> i; EXPECT_EQ(i, 5); },
         wxSerialize::ErrFailed, "Expected chunk item of type 'i' but got type 'string'"},
        {"type byte 0x00", {0x00},
         [](wxSerialize& a) { int i = 0; a >> i; },
         wxSerialize::ErrFailed, "Expected chunk item of type 'i' but got type '0x00'"},
        {"type byte 0xC8", {0xC8},
         [](wxSerialize& a) { wxString s; a >> s; },
         wxSerialize::ErrFailed, "Expected chunk item of type 'string' but got type '0xC8'"},
        {"int of size 3", {0x69, 3, 0, 0, 1},
         [](wxSerialize& a) { int i = 9; EXPECT_FALSE(a.ReadInt(i)); EXPECT_EQ(i, 9); },
         wxSerialize::ErrFailed, "Cannot read back 'int' value because it's of unknown size (need 1, 2, 4 or 8)"},
        {"int after the last item", {},
         [](wxSerialize& a) { int i = 3; EXPECT_FALSE(a.ReadInt(i)); EXPECT_EQ(i, 3); },
         wxSerialize::ErrFailed, "Expected chunk item of type 'i' but got type '0x00'"},
        {"stream ends inside a string", {0x73, 0, 0, 0, 3, 0, 'a'},
         [](wxSerialize& a) { wxString s = "keep"; EXPECT_FALSE(a.ReadString(s)); EXPECT_EQ(s, "keep"); },
         wxSerialize::ErrEndOfStream, "End of stream error while reading!"},
        {"truncated int value", {0x69, 4, 0, 0},
         [](wxSerialize& a) { int i = 1; a >> i; EXPECT_EQ(i, 1); int j = 2; a >> j; EXPECT_EQ(j, 2); },
         wxSerialize::ErrEndOfStream, "End of stream error while reading!"},
        {"boundary byte where an int is expected", {0x3C, 0x69, 4, 0, 0, 0, 1},
         [](wxSerialize& a) { int i = 4; a >> i; EXPECT_EQ(i, 4); },
         wxSerialize::ErrFailed, "Expected chunk item of type 'i' but got type '<'"},
        {"huge string count", {0x73, 0xFF, 0xFF, 0xFF, 0xFF, 0, 'a'},
         [](wxSerialize& a) { wxString s; EXPECT_FALSE(a.ReadString(s)); },
         wxSerialize::ErrEndOfStream, "End of stream error while reading!"},
        {"huge string array count", {0x61, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
         [](wxSerialize& a) { wxArrayString l; l.Add("x"); a >> l; EXPECT_EQ(l.size(), 1u); },
         wxSerialize::ErrEndOfStream, "End of stream error while reading!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LogCapture log;
        Reader r(WithHeader(c.items));
        ASSERT_TRUE(r.ar.IsOk());
        c.read(r.ar);
        EXPECT_FALSE(r.ar.IsOk());
        EXPECT_EQ(r.ar.GetErrorCode(), c.error);
        ASSERT_FALSE(log.Messages().empty());
        EXPECT_EQ(log.Messages().front(), c.message);
        // Failed for good: later reads deliver nothing and log nothing more.
        const size_t logged = log.Messages().size();
        int later = 77;
        r.ar >> later;
        EXPECT_EQ(later, 77);
        EXPECT_EQ(log.Messages().size(), logged);
        EXPECT_EQ(r.ar.GetErrorCode(), c.error);
    }
}

TEST(wxSerialize, HugeRecordLengthAllocatesNothing)
{
    LogCapture log;
    Reader r(WithHeader({0x72, 0xFF, 0xFF, 0xFF, 0xF0, 1, 2, 3}));
    wxMemoryBuffer buffer;
    buffer.AppendData("old", 3);
    EXPECT_FALSE(r.ar.ReadRecord(buffer));
    EXPECT_FALSE(r.ar.IsOk());
    EXPECT_EQ(buffer.GetDataLen(), 3u);
    EXPECT_LT(buffer.GetBufSize(), 1u << 20);
    EXPECT_EQ(log.Last(), "End of stream error while reading!");
}

// A stream that cannot tell its length, such as a socket or a ZIP entry.
class TrickleStream : public wxInputStream
{
public:
    explicit TrickleStream(const std::vector<unsigned char>& bytes) : m_bytes(bytes) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        size_t n = std::min(size, m_bytes.size() - m_at);
        memcpy(buffer, m_bytes.data() + m_at, n);
        m_at += n;
        if (n == 0)
            m_lasterror = wxSTREAM_EOF;
        return n;
    }

private:
    std::vector<unsigned char> m_bytes;
    size_t m_at = 0;
};

TEST(wxSerialize, RecordOnStreamOfUnknownLength)
{
    Bytes good = WithHeader({0x72, 0, 0, 0, 3, 'a', 'b', 'c'});
    TrickleStream in(good);
    wxSerialize ar(in);
    wxMemoryBuffer buffer;
    EXPECT_TRUE(ar.ReadRecord(buffer));
    EXPECT_EQ(std::string(static_cast<const char*>(buffer.GetData()), buffer.GetDataLen()), "abc");

    LogCapture log;
    TrickleStream bad(WithHeader({0x72, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}));
    wxSerialize ar2(bad);
    wxMemoryBuffer target;
    EXPECT_FALSE(ar2.ReadRecord(target));
    EXPECT_EQ(target.GetDataLen(), 0u);
    EXPECT_LT(target.GetBufSize(), 2u << 20);
    EXPECT_FALSE(ar2.IsOk());
}

TEST(wxSerialize, EmptyRecordLeavesBufferAlone)
{
    Reader r(WithHeader({0x72, 0, 0, 0, 0}));
    wxMemoryBuffer buffer;
    buffer.AppendData("keep", 4);
    EXPECT_TRUE(r.ar.ReadRecord(buffer));
    EXPECT_EQ(buffer.GetDataLen(), 4u);
}

TEST(wxSerialize, OpeningFailures)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty stream", {}, "No valid header found in stream but expected header ''"},
        {"header without version", {0, 0, 0, 0}, "No version information found in stream"},
        {"header text cut short", {0, 0, 0, 5, 0, 'a'}, "No valid header found in stream but expected header ''"},
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        Reader r(c.bytes);
        EXPECT_FALSE(r.ar.IsOk()) << c.what;
        EXPECT_EQ(r.ar.GetErrorCode(), wxSerialize::ErrFailed) << c.what;
        EXPECT_EQ(log.Last(), c.message) << c.what;
    }

    LogCapture log;
    wxFileInputStream missing("/nonexistent/corvela/file.cvl");
    wxSerialize ar(missing);
    EXPECT_FALSE(ar.IsOk());
    EXPECT_EQ(log.Last(), "Bad input stream");
}

TEST(wxSerialize, HeaderTextAndVersionAreAccepted)
{
    Reader r(WithHeader({}));
    EXPECT_TRUE(r.ar.IsOk());
    EXPECT_EQ(r.ar.GetHeaderVersion(), 1u);

    Bytes other = {0, 0, 0, 1, 0, 'X', 0, 0, 0, 9, 0x62, 1};
    Reader r2(other);
    bool b = false;
    r2.ar >> b;
    EXPECT_TRUE(r2.ar.IsOk());
    EXPECT_TRUE(b);
    EXPECT_EQ(r2.ar.GetHeaderVersion(), 9u);
}

TEST(wxSerialize, WrongDirection)
{
    {
        LogCapture log;
        wxMemoryOutputStream out;
        wxSerialize ar(out);
        int i = 1;
        ar >> i;
        EXPECT_EQ(log.Last(), "Cannot read while in write mode!");
        EXPECT_FALSE(ar.IsOk());
        EXPECT_FALSE(ar.WriteInt(3));
        EXPECT_EQ(out.GetLength(), 8); // nothing written after the failure
    }
    {
        LogCapture log;
        Reader r(Header);
        r.ar << 5;
        EXPECT_EQ(log.Last(), "Cannot write while in read mode!");
        EXPECT_EQ(r.ar.GetErrorCode(), wxSerialize::ErrFailed);
    }
}

TEST(wxSerialize, InvalidDateTimeReadsBackInvalid)
{
    Reader r(Write([](wxSerialize& a) { a << wxInvalidDateTime; }));
    wxDateTime d = wxDateTime::Now();
    r.ar >> d;
    EXPECT_TRUE(r.ar.IsOk());
    EXPECT_FALSE(d.IsValid());
}

TEST(wxSerialize, DocumentPointerIsCarried)
{
    wxMemoryOutputStream out;
    wxSerialize ar(out);
    EXPECT_EQ(ar.GetDocument(), nullptr);
    auto* doc = reinterpret_cast<CTessaraDoc*>(0x1000);
    ar.SetDocument(doc);
    EXPECT_EQ(ar.GetDocument(), doc);
    EXPECT_TRUE(ar.IsStoring());
}

namespace
{
// What one pass of readers saw: the values as text, then the error state.
struct ReadOutcome
{
    std::vector<wxString> values;
    int error = 0;
    std::vector<std::string> log;
};

void ReadMixed(wxSerialize& a, ReadOutcome& out)
{
    int i = -1;
    wxString s = "unset";
    bool b = false;
    double d = -1;
    wxUint8 u = 0;
    wxSize sz;
    wxArrayString l;
    wxColour c;
    wxMemoryBuffer r;
    for (int n = 0; n < 3; ++n)
    {
        a >> i >> s >> b >> d >> u >> sz >> l;
        SerializeColor(a, c);
        a.ReadRecord(r);
        out.values.push_back(wxString::Format("%d|%s|%d|%g|%d|%d,%d|%s|%s|%s", i, s, int(b), d, int(u), sz.x, sz.y,
                                              wxJoin(l, ','), c.IsOk() ? c.GetAsString(wxC2S_HTML_SYNTAX) : "-",
                                              std::string(static_cast<const char*>(r.GetData()), r.GetDataLen())));
    }
}

Bytes MixedArchive()
{
    return Write(
        [](wxSerialize& a)
        {
            wxArrayString list;
            list.Add("one");
            list.Add(wxString::FromUTF8("tw\xC3\xB6 \xF0\x9F\x98\x80"));
            wxMemoryBuffer record;
            record.AppendData("rec", 3);
            for (int n = 0; n < 3; ++n)
            {
                a << (n * 1000 - 7) << wxString::FromUTF8("text \xE2\x82\xAC ") + wxString::Format("%d", n)
                  << (n % 2 == 0) << 2.5 * n << wxUint8(n) << wxSize(n, -n) << list;
                wxColour c(10 * n, 20, 30);
                SerializeColor(a, c);
                a.WriteRecord(record);
            }
        });
}
} // namespace

// Reading straight from a memory stream must behave exactly as reading
// through the stream calls does: the same values, the same first error and
// message, for the whole archive and for every cut-short copy of it.
TEST(wxSerialize, memory_reader_matches_stream_reader_at_every_cut)
{
    const Bytes all = MixedArchive();
    for (size_t cut = 0; cut <= all.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        const Bytes part(all.begin(), all.begin() + cut);
        ReadOutcome fromMemory, fromStream;
        {
            LogCapture log;
            wxMemoryInputStream in(part.data(), part.size());
            wxSerialize ar(in);
            ReadMixed(ar, fromMemory);
            fromMemory.error = ar.GetErrorCode();
            fromMemory.log = log.Messages();
        }
        {
            LogCapture log;
            TrickleStream in(part);
            wxSerialize ar(in);
            ReadMixed(ar, fromStream);
            fromStream.error = ar.GetErrorCode();
            fromStream.log = log.Messages();
        }
        ASSERT_EQ(fromMemory.values, fromStream.values);
        ASSERT_EQ(fromMemory.error, fromStream.error);
        ASSERT_EQ(fromMemory.log, fromStream.log);
        if (cut == all.size())
        {
            EXPECT_EQ(fromMemory.error, wxSerialize::ErrNone);
        }
    }
}

// The memory stream's position follows the items, so that a reader can
// peek at the next type byte through the stream.
TEST(wxSerialize, memory_stream_position_follows_items)
{
    const Bytes bytes = Write([](wxSerialize& a) { a << 5 << wxString("ab") << true; });
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    EXPECT_EQ(in.TellI(), 8);
    int i = 0;
    ar >> i;
    EXPECT_EQ(in.TellI(), 14);
    EXPECT_EQ(ar.GetInputStream()->Peek(), 's');
    wxString s;
    ar >> s;
    EXPECT_EQ(s, "ab");
    bool b = false;
    ar >> b;
    EXPECT_TRUE(b);
    EXPECT_TRUE(ar.IsOk());
    EXPECT_EQ(size_t(in.TellI()), bytes.size());
}

// Written bytes are collected in blocks: items larger than a block, many
// items across block ends and a flush before the end all give the same
// bytes as the item layouts say.
TEST(wxSerialize, buffered_writing_keeps_every_byte_in_order)
{
    wxString big;
    for (int n = 0; n < 50000; ++n)
        big << wxUniChar(n % 2 ? 0x1F600 : 'a' + n % 26); // 75,000 units
    wxMemoryBuffer record;
    std::string recordBytes(200000, 'r');
    record.AppendData(recordBytes.data(), recordBytes.size());

    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        for (int n = 0; n < 20000; ++n)
            ar << n;
        ar << big;
        ar.WriteRecord(record);
        // What was written so far reaches the stream on request.
        EXPECT_EQ(size_t(ar.GetOutputStream()->GetLength()), 8 + 20000 * 6 + 5 + 150000 + 5 + 200000);
        ar << wxString("end");
    }
    Bytes bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    ASSERT_EQ(bytes.size(), 8 + 20000 * 6 + 5 + 150000 + 5 + 200000 + 11u);

    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);
        std::unique_ptr<wxInputStream> in;
        if (pass == 0)
            in = std::make_unique<wxMemoryInputStream>(bytes.data(), bytes.size());
        else
            in = std::make_unique<TrickleStream>(bytes);
        wxSerialize ar(*in);
        for (int n = 0; n < 20000; ++n)
        {
            int v = -1;
            ar >> v;
            ASSERT_EQ(v, n);
        }
        wxString text, end;
        wxMemoryBuffer back;
        ar >> text;
        EXPECT_TRUE(ar.ReadRecord(back));
        ar >> end;
        ASSERT_TRUE(ar.IsOk());
        EXPECT_EQ(text, big);
        EXPECT_EQ(std::string(static_cast<const char*>(back.GetData()), back.GetDataLen()), recordBytes);
        EXPECT_EQ(end, "end");
    }
}
