#include "core/records/HyperLinkStyle.h"
#include "tests/core/records/RecordArchiveBytes.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include <memory>

using namespace recordbytes;

namespace
{
// A style with a distinct value in every member; the colours carry alphas
// that the archive does not keep.
CHyperLinkStyle Populated()
{
    CHyperLinkStyle s;
    s.Name = "nav-link";
    for (int i = 0; i < 4; ++i)
    {
        s.LinkColor[i] = wxColour(10 + i, 20 + i, 30 + i, 100);
        s.LinkBackground[i] = i == 2 ? wxNullColour : wxColour(200, 100 + i, 50, 40);
        s.LinkBold[i] = i % 2 == 0;
        s.LinkItalic[i] = i == 3;
        s.LinkUnderline[i] = i == 1;
        s.TextShadowColor[i] = wxColour(1, 2, 3 + i);
        s.TextShadowAlpha[i] = 64 + i;
        s.TextShadowX[i] = i - 2;
        s.TextShadowY[i] = 2 * i;
        s.TextBlurRadius[i] = 5 + i;
    }
    s.StateCss.Add("letter-spacing: 1px;");
    s.StateCss.Add("");
    s.StateCss.Add("color: \"red\";");
    s.StateCss.Add("text-transform: uppercase;");
    s.HoverEffect = CHyperLinkStyle::EffectDots;
    s.EffectDuration = 300;
    s.EffectTiming = 4;
    s.EffectLineWidth = "3|6";
    s.EffectVariant = true;
    return s;
}

// Colours compared by red, green and blue, and by validity.
void ExpectSameRgb(const wxColour& a, const wxColour& b)
{
    ASSERT_EQ(a.IsOk(), b.IsOk());
    if (a.IsOk())
    {
        EXPECT_EQ(a.GetRGB(), b.GetRGB());
    }
}

void ExpectSameMembers(const CHyperLinkStyle& a, const CHyperLinkStyle& b)
{
    EXPECT_EQ(a.Name, b.Name);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        ExpectSameRgb(a.LinkColor[i], b.LinkColor[i]);
        ExpectSameRgb(a.LinkBackground[i], b.LinkBackground[i]);
        EXPECT_EQ(a.LinkBold[i], b.LinkBold[i]);
        EXPECT_EQ(a.LinkItalic[i], b.LinkItalic[i]);
        EXPECT_EQ(a.LinkUnderline[i], b.LinkUnderline[i]);
        ExpectSameRgb(a.TextShadowColor[i], b.TextShadowColor[i]);
        EXPECT_EQ(a.TextShadowAlpha[i], b.TextShadowAlpha[i]);
        EXPECT_EQ(a.TextShadowX[i], b.TextShadowX[i]);
        EXPECT_EQ(a.TextShadowY[i], b.TextShadowY[i]);
        EXPECT_EQ(a.TextBlurRadius[i], b.TextBlurRadius[i]);
    }
    EXPECT_EQ(a.StateCss, b.StateCss);
    EXPECT_EQ(a.HoverEffect, b.HoverEffect);
    EXPECT_EQ(a.EffectDuration, b.EffectDuration);
    EXPECT_EQ(a.EffectTiming, b.EffectTiming);
    EXPECT_EQ(a.EffectLineWidth, b.EffectLineWidth);
    EXPECT_EQ(a.EffectVariant, b.EffectVariant);
}

// The items that every version stores, for the populated style.
Bytes PopulatedBaseItems()
{
    Bytes b = Str("nav-link");
    for (int i = 0; i < 4; ++i)
        Append(b, Color(wxColour(10 + i, 20 + i, 30 + i)));
    for (int i = 0; i < 4; ++i)
        Append(b, Color(i == 2 ? wxNullColour : wxColour(200, 100 + i, 50)));
    for (int i = 0; i < 4; ++i)
        Append(b, Bool(i % 2 == 0));
    for (int i = 0; i < 4; ++i)
        Append(b, Bool(i == 3));
    for (int i = 0; i < 4; ++i)
        Append(b, Bool(i == 1));
    Append(b, StrArray({"letter-spacing: 1px;", "", "color: \"red\";", "text-transform: uppercase;"}));
    return b;
}

// The items added in version 400.
Bytes PopulatedShadowAndEffectItems()
{
    Bytes b;
    for (int i = 0; i < 4; ++i)
        Append(b, Join({Color(wxColour(1, 2, 3 + i)), Int(64 + i), Int(i - 2), Int(2 * i), Int(5 + i)}));
    return Join({b, Int(300), Int(4), Int(8), Str("3|6")});
}
} // namespace

TEST(HyperLinkStyle, Defaults)
{
    const CHyperLinkStyle s;
    EXPECT_EQ(s.Name, "");
    EXPECT_EQ(s.LinkColor[0], wxColour(0, 0, 255));
    EXPECT_EQ(s.LinkColor[1], wxColour(128, 0, 128));
    EXPECT_EQ(s.LinkColor[2], wxColour(255, 0, 0));
    EXPECT_EQ(s.LinkColor[3], wxColour(0, 0, 255));
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_FALSE(s.LinkBackground[i].IsOk());
        EXPECT_FALSE(s.LinkBold[i]);
        EXPECT_FALSE(s.LinkItalic[i]);
        EXPECT_TRUE(s.LinkUnderline[i]);
        EXPECT_EQ(s.TextShadowColor[i], *wxBLACK);
        EXPECT_EQ(s.TextShadowAlpha[i], 255);
        EXPECT_EQ(s.TextShadowX[i], 0);
        EXPECT_EQ(s.TextShadowY[i], 0);
        EXPECT_EQ(s.TextBlurRadius[i], 0);
    }
    EXPECT_TRUE(s.StateCss.empty());
    EXPECT_EQ(s.HoverEffect, 0);
    EXPECT_EQ(s.EffectDuration, 0);
    EXPECT_EQ(s.EffectTiming, 0);
    EXPECT_EQ(s.EffectLineWidth, "2");
    EXPECT_FALSE(s.EffectVariant);
}

TEST(HyperLinkStyle, DefaultStyleLayout)
{
    CHyperLinkStyle s;
    Bytes expected = Str("");
    for (const wxColour& c : {wxColour(0, 0, 255), wxColour(128, 0, 128), wxColour(255, 0, 0), wxColour(0, 0, 255)})
        Append(expected, Color(c));
    for (int i = 0; i < 4; ++i)
        Append(expected, Color(wxNullColour));
    for (int i = 0; i < 8; ++i)
        Append(expected, Bool(false));
    for (int i = 0; i < 4; ++i)
        Append(expected, Bool(true));
    Append(expected, StrArray({}));
    for (int i = 0; i < 4; ++i)
        Append(expected, Join({Color(*wxBLACK), Int(255), Int(0), Int(0), Int(0)}));
    Append(expected, Join({Int(0), Int(0), Int(0), Str("2"), Bool(false)}));
    EXPECT_EQ(Write(s), expected);
}

TEST(HyperLinkStyle, PopulatedStyleLayout)
{
    CHyperLinkStyle s = Populated();
    EXPECT_EQ(Write(s), Join({PopulatedBaseItems(), PopulatedShadowAndEffectItems(), Bool(true)}));
}

TEST(HyperLinkStyle, RoundTripKeepsEveryMemberAndDropsColourAlpha)
{
    CHyperLinkStyle original = Populated();
    Reader r(Write(original));
    CHyperLinkStyle read;
    EXPECT_TRUE(read.Serialize(r.archive));
    ExpectSameMembers(read, original);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(read.LinkColor[i].Alpha(), wxALPHA_OPAQUE);
        if (read.LinkBackground[i].IsOk())
        {
            EXPECT_EQ(read.LinkBackground[i].Alpha(), wxALPHA_OPAQUE);
        }
    }
}

TEST(HyperLinkStyle, OldProjectLayoutsReadThroughTheirGates)
{
    // Each layout as that version stored it, followed by the next item of the
    // owner's record.
    struct Case
    {
        int version;
        Bytes items;
        bool shadows;
        bool variant;
    };
    const Case cases[] = {
        {350, PopulatedBaseItems(), false, false},
        {399, PopulatedBaseItems(), false, false},
        {400, Join({PopulatedBaseItems(), PopulatedShadowAndEffectItems()}), true, false},
        {479, Join({PopulatedBaseItems(), PopulatedShadowAndEffectItems()}), true, false},
        {480, Join({PopulatedBaseItems(), PopulatedShadowAndEffectItems(), Bool(true)}), true, true},
    };
    const CHyperLinkStyle populated = Populated();
    const CHyperLinkStyle defaults;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        Reader r(Join({c.items, Int(4242)}), c.version);
        CHyperLinkStyle read;
        read.Serialize(r.archive);
        int next = 0;
        r.archive >> next;
        ASSERT_TRUE(r.archive.IsOk());
        EXPECT_EQ(next, 4242);

        EXPECT_EQ(read.Name, "nav-link");
        EXPECT_EQ(read.StateCss, populated.StateCss);
        EXPECT_EQ(read.LinkBold[0], true);
        const CHyperLinkStyle& shadowSource = c.shadows ? populated : defaults;
        for (int i = 0; i < 4; ++i)
        {
            ExpectSameRgb(read.TextShadowColor[i], shadowSource.TextShadowColor[i]);
            EXPECT_EQ(read.TextShadowAlpha[i], shadowSource.TextShadowAlpha[i]);
            EXPECT_EQ(read.TextBlurRadius[i], shadowSource.TextBlurRadius[i]);
        }
        EXPECT_EQ(read.HoverEffect, shadowSource.HoverEffect);
        EXPECT_EQ(read.EffectDuration, shadowSource.EffectDuration);
        EXPECT_EQ(read.EffectLineWidth, shadowSource.EffectLineWidth);
        EXPECT_EQ(read.EffectVariant, c.variant);
    }
}

TEST(HyperLinkStyle, NewerArchiveReadAsVersion350KeepsDefaultShadowsAndEffect)
{
    CHyperLinkStyle source = Populated();
    Reader r(Write(source), 350);
    CHyperLinkStyle read;
    read.Serialize(r.archive);
    EXPECT_TRUE(r.archive.IsOk());
    EXPECT_EQ(read.Name, "nav-link");
    EXPECT_EQ(read.TextShadowAlpha[0], 255);
    EXPECT_EQ(read.TextShadowX[3], 0);
    EXPECT_EQ(read.HoverEffect, 0);
    EXPECT_EQ(read.EffectLineWidth, "2");
    EXPECT_FALSE(read.EffectVariant);
}

TEST(HyperLinkStyle, ThreeEntryStateCssIsKeptAsIs)
{
    CHyperLinkStyle s;
    s.StateCss.Add("a: 1;");
    s.StateCss.Add("b: 2;");
    s.StateCss.Add("c: 3;");
    Reader r(Write(s));
    CHyperLinkStyle read;
    ASSERT_TRUE(read.Serialize(r.archive));
    ASSERT_EQ(read.StateCss.size(), 3u);
    EXPECT_EQ(read.StateCss[2], "c: 3;");
}

TEST(HyperLinkStyle, ReadReplacesStateCss)
{
    CHyperLinkStyle s;
    s.StateCss.Add("x: 1;");
    Reader r(Write(s));
    CHyperLinkStyle read = Populated();
    ASSERT_TRUE(read.Serialize(r.archive));
    ASSERT_EQ(read.StateCss.size(), 1u);
    EXPECT_EQ(read.StateCss[0], "x: 1;");
}

TEST(HyperLinkStyle, TruncatedStyleFailsAndKeepsTheRest)
{
    LogCapture log;
    Bytes items = Str("short");
    Append(items, Color(*wxGREEN));
    Reader r(items);
    CHyperLinkStyle read;
    EXPECT_FALSE(read.Serialize(r.archive));
    EXPECT_EQ(read.Name, "short");
    EXPECT_EQ(read.LinkColor[0], *wxGREEN);
    EXPECT_EQ(read.LinkColor[1], wxColour(128, 0, 128));
    EXPECT_TRUE(read.LinkUnderline[3]);
    EXPECT_EQ(read.EffectLineWidth, "2");
}

TEST(HyperLinkStyle, CopiesAreIndependent)
{
    const CHyperLinkStyle source = Populated();
    CHyperLinkStyle copy(source);
    ExpectSameMembers(copy, source);
    EXPECT_EQ(copy.LinkColor[0].Alpha(), 100); // copies keep the alpha the archive drops
    copy.StateCss[0] = "changed";
    copy.StateCss.Add("fifth");
    EXPECT_EQ(source.StateCss[0], "letter-spacing: 1px;");
    EXPECT_EQ(source.StateCss.size(), 4u);

    CHyperLinkStyle assigned;
    assigned = source;
    ExpectSameMembers(assigned, source);
    CHyperLinkStyle& alias = assigned;
    assigned = alias;
    ExpectSameMembers(assigned, source);
}

TEST(HyperLinkStyle, ListsCopyDeeplyAndCreateByName)
{
    CHyperLinkStyleArray list;
    list.Add(Populated());
    CHyperLinkStyleArray copy(list);
    copy[0].Name = "other";
    EXPECT_EQ(list[0].Name, "nav-link");

    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CHyperLinkStyle"));
    auto* s = dynamic_cast<CHyperLinkStyle*>(object.get());
    ASSERT_NE(s, nullptr);
    ExpectSameMembers(*s, CHyperLinkStyle());
}
