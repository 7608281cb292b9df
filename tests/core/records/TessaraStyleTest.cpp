#include "core/records/TessaraStyle.h"
#include "tests/core/records/RecordArchiveBytes.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace recordbytes;

namespace
{
// A style in which every member holds a value of its own, derived from the
// seed. Colours that the archive stores without alpha are opaque; the
// background colour carries its state's alpha, the shadow colour an alpha
// of its own.
CTessaraStyle Populated(int seed)
{
    CTessaraStyle s;
    auto v = [seed](int k) { return seed * 1000 + k; };
    auto c = [seed](int k) { return wxColour(seed & 0xff, k & 0xff, (seed + 3 * k) & 0xff); };
    s.FontName = wxString::Format("Font%d", seed);
    s.FontSize = v(1);
    s.Bold = true;
    s.Italic = seed % 2 == 0;
    s.Underline = true;
    for (int n = 0; n < CTessaraStyle::StateCount; ++n)
    {
        const int k = 100 + 20 * n;
        s.TextColor[n] = c(k);
        s.BackgroundAlpha[n] = 10 + seed + n;
        s.BackgroundColor[n] = wxColour(c(k + 1).Red(), c(k + 1).Green(), c(k + 1).Blue(), 10 + seed + n);
        s.BackgroundImage[n] = wxString::Format("/pictures/%d/state%d.png", seed, n);
        s.BackgroundMode[n] = v(k + 2);
        s.BackgroundRepeat[n] = v(k + 3);
        s.BackgroundHAlign[n] = v(k + 4);
        s.BackgroundVAlign[n] = v(k + 5);
        s.BackgroundSize[n] = wxString::Format("%dpx %dpx", seed, n);
        s.GradientColor[n] = c(k + 6);
        s.GradientAlpha[n] = v(k + 7);
        s.GradientStyle[n] = v(k + 8);
        s.Texture[n] = wxString::Format("texture%d-%d", seed, n);
        s.GradientName[n] = wxString::Format("gradient%d-%d", seed, n);
        s.PatternStyle[n] = v(k + 9);
        s.BorderColor[n] = c(k + 10);
        s.BorderAlpha[n] = v(k + 11);
    }
    s.Opacity = v(2);
    s.AuxInt1 = v(3);
    s.AuxInt2 = v(4);
    s.ThemeBorderStyle = v(5);
    s.BorderRadius = v(6);
    for (int side = 0; side < CTessaraStyle::SideCount; ++side)
    {
        s.SideBorderColor[side] = c(200 + side);
        s.SideBorderAlpha[side] = v(210 + side);
        s.SideBorderStyle[side] = v(220 + side);
        s.SideBorderWidth[side] = v(230 + side);
    }
    s.BlurRadius = v(7);
    s.ShadowX = v(8);
    s.ShadowY = v(9);
    s.ShadowColor = wxColour(1, 2, seed & 0xff, 90 + seed);
    s.ShadowType = v(10);
    s.ShadowSpread = v(11);
    s.ShadowGradientColor = c(12);
    s.ShadowGradientAlpha = v(13);
    s.ShadowGradientStyle = v(14);
    s.ShadowGradientName = wxString::Format("shadow%d", seed);
    s.ShadowAnimation = v(15);
    s.ShadowAnimationDuration = v(16);
    s.PaddingTop = v(17);
    s.PaddingRight = v(18);
    s.PaddingBottom = v(19);
    s.PaddingLeft = v(20);
    s.MarginTop = v(21);
    s.MarginRight = v(22);
    s.MarginBottom = v(23);
    s.MarginLeft = v(24);
    s.FlexGrow = v(25);
    s.FlexShrink = v(26);
    s.FlexBasis = wxString::Format("%d%%", seed);
    s.FlexOrder = wxString::Format("order%d", seed);
    s.AlignSelf = v(27);
    s.MinWidth = wxString::Format("%dpx", seed);
    s.MinHeight = wxString::Format("%dem", seed);
    s.DividerHeight[0] = v(28);
    s.DividerHeight[1] = v(29);
    s.DividerOffset[0] = wxString::Format("top%d", seed);
    s.DividerOffset[1] = wxString::Format("bottom%d", seed);
    for (int i = 0; i < 4; ++i)
        s.AuxValue[i] = v(30 + i);
    s.FontSize2 = v(35);
    s.FontName2 = wxString::Format("Second%d", seed);
    s.Bold2 = seed % 2 == 1;
    s.Italic2 = true;
    s.Underline2 = seed % 3 == 0;
    return s;
}

void ExpectSameColour(const wxColour& a, const wxColour& b, const char* what, int index)
{
    EXPECT_EQ(a, b) << what << "[" << index << "]";
    if (a.IsOk() && b.IsOk())
    {
        EXPECT_EQ(a.Alpha(), b.Alpha()) << what << "[" << index << "] alpha";
    }
}

void ExpectSameState(const CTessaraStyle& a, int na, const CTessaraStyle& b, int nb)
{
    ExpectSameColour(a.TextColor[na], b.TextColor[nb], "TextColor", na);
    ExpectSameColour(a.BackgroundColor[na], b.BackgroundColor[nb], "BackgroundColor", na);
    EXPECT_EQ(a.BackgroundImage[na], b.BackgroundImage[nb]) << na;
    EXPECT_EQ(a.BackgroundMode[na], b.BackgroundMode[nb]) << na;
    EXPECT_EQ(a.BackgroundRepeat[na], b.BackgroundRepeat[nb]) << na;
    EXPECT_EQ(a.BackgroundHAlign[na], b.BackgroundHAlign[nb]) << na;
    EXPECT_EQ(a.BackgroundVAlign[na], b.BackgroundVAlign[nb]) << na;
    EXPECT_EQ(a.BackgroundAlpha[na], b.BackgroundAlpha[nb]) << na;
    EXPECT_EQ(a.BackgroundSize[na], b.BackgroundSize[nb]) << na;
    ExpectSameColour(a.GradientColor[na], b.GradientColor[nb], "GradientColor", na);
    EXPECT_EQ(a.GradientAlpha[na], b.GradientAlpha[nb]) << na;
    EXPECT_EQ(a.GradientStyle[na], b.GradientStyle[nb]) << na;
    EXPECT_EQ(a.Texture[na], b.Texture[nb]) << na;
    EXPECT_EQ(a.GradientName[na], b.GradientName[nb]) << na;
    EXPECT_EQ(a.PatternStyle[na], b.PatternStyle[nb]) << na;
    ExpectSameColour(a.BorderColor[na], b.BorderColor[nb], "BorderColor", na);
}

// Every member that is neither per state nor part of a version-gated group.
void ExpectSameUngated(const CTessaraStyle& a, const CTessaraStyle& b)
{
    EXPECT_EQ(a.FontName, b.FontName);
    EXPECT_EQ(a.FontSize, b.FontSize);
    EXPECT_EQ(a.Bold, b.Bold);
    EXPECT_EQ(a.Italic, b.Italic);
    EXPECT_EQ(a.Underline, b.Underline);
    EXPECT_EQ(a.Opacity, b.Opacity);
    EXPECT_EQ(a.AuxInt1, b.AuxInt1);
    EXPECT_EQ(a.AuxInt2, b.AuxInt2);
    EXPECT_EQ(a.ThemeBorderStyle, b.ThemeBorderStyle);
    EXPECT_EQ(a.BorderRadius, b.BorderRadius);
    for (int side = 0; side < 4; ++side)
    {
        ExpectSameColour(a.SideBorderColor[side], b.SideBorderColor[side], "SideBorderColor", side);
        EXPECT_EQ(a.SideBorderStyle[side], b.SideBorderStyle[side]) << side;
        EXPECT_EQ(a.SideBorderWidth[side], b.SideBorderWidth[side]) << side;
    }
    EXPECT_EQ(a.BlurRadius, b.BlurRadius);
    EXPECT_EQ(a.ShadowX, b.ShadowX);
    EXPECT_EQ(a.ShadowY, b.ShadowY);
    ExpectSameColour(a.ShadowColor, b.ShadowColor, "ShadowColor", 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.AuxValue[i], b.AuxValue[i]) << i;
    EXPECT_EQ(a.FontSize2, b.FontSize2);
    EXPECT_EQ(a.FontName2, b.FontName2);
    EXPECT_EQ(a.Bold2, b.Bold2);
    EXPECT_EQ(a.Italic2, b.Italic2);
    EXPECT_EQ(a.Underline2, b.Underline2);
}

void ExpectSamePadding(const CTessaraStyle& a, const CTessaraStyle& b)
{
    EXPECT_EQ(a.PaddingTop, b.PaddingTop);
    EXPECT_EQ(a.PaddingRight, b.PaddingRight);
    EXPECT_EQ(a.PaddingBottom, b.PaddingBottom);
    EXPECT_EQ(a.PaddingLeft, b.PaddingLeft);
}

void ExpectSameMargin(const CTessaraStyle& a, const CTessaraStyle& b)
{
    EXPECT_EQ(a.MarginTop, b.MarginTop);
    EXPECT_EQ(a.MarginRight, b.MarginRight);
    EXPECT_EQ(a.MarginBottom, b.MarginBottom);
    EXPECT_EQ(a.MarginLeft, b.MarginLeft);
}

// Stored from version 580.
void ExpectSameFlexGroup(const CTessaraStyle& a, const CTessaraStyle& b)
{
    EXPECT_EQ(a.FlexGrow, b.FlexGrow);
    EXPECT_EQ(a.FlexShrink, b.FlexShrink);
    EXPECT_EQ(a.FlexBasis, b.FlexBasis);
    EXPECT_EQ(a.FlexOrder, b.FlexOrder);
    EXPECT_EQ(a.AlignSelf, b.AlignSelf);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(a.BorderAlpha[k], b.BorderAlpha[k]) << k;
        EXPECT_EQ(a.SideBorderAlpha[k], b.SideBorderAlpha[k]) << k;
    }
    EXPECT_EQ(a.ShadowType, b.ShadowType);
    EXPECT_EQ(a.MinWidth, b.MinWidth);
    EXPECT_EQ(a.MinHeight, b.MinHeight);
}

// Stored from version 1280.
void ExpectSameShadowGradient(const CTessaraStyle& a, const CTessaraStyle& b)
{
    EXPECT_EQ(a.ShadowSpread, b.ShadowSpread);
    ExpectSameColour(a.ShadowGradientColor, b.ShadowGradientColor, "ShadowGradientColor", 0);
    EXPECT_EQ(a.ShadowGradientAlpha, b.ShadowGradientAlpha);
    EXPECT_EQ(a.ShadowGradientStyle, b.ShadowGradientStyle);
    EXPECT_EQ(a.ShadowGradientName, b.ShadowGradientName);
    EXPECT_EQ(a.ShadowAnimation, b.ShadowAnimation);
    EXPECT_EQ(a.ShadowAnimationDuration, b.ShadowAnimationDuration);
}

void ExpectSameStyle(const CTessaraStyle& a, const CTessaraStyle& b)
{
    for (int n = 0; n < CTessaraStyle::StateCount; ++n)
    {
        ExpectSameState(a, n, b, n);
        EXPECT_EQ(a.BorderAlpha[n], b.BorderAlpha[n]) << n;
    }
    for (int side = 0; side < CTessaraStyle::SideCount; ++side)
    {
        ExpectSameColour(a.SideBorderColor[side], b.SideBorderColor[side], "SideBorderColor", side);
        EXPECT_EQ(a.SideBorderAlpha[side], b.SideBorderAlpha[side]) << side;
        EXPECT_EQ(a.SideBorderStyle[side], b.SideBorderStyle[side]) << side;
        EXPECT_EQ(a.SideBorderWidth[side], b.SideBorderWidth[side]) << side;
    }
    ExpectSameUngated(a, b);
    ExpectSamePadding(a, b);
    ExpectSameMargin(a, b);
    ExpectSameFlexGroup(a, b);
    ExpectSameShadowGradient(a, b);
    EXPECT_EQ(a.DividerHeight[0], b.DividerHeight[0]);
    EXPECT_EQ(a.DividerHeight[1], b.DividerHeight[1]);
    EXPECT_EQ(a.DividerOffset[0], b.DividerOffset[0]);
    EXPECT_EQ(a.DividerOffset[1], b.DividerOffset[1]);
}

// One per-state set as the record stores it; the image as a plain string.
Bytes StateBytes(const CTessaraStyle& s, int n)
{
    return Join({Color(s.TextColor[n]), Color(s.BackgroundColor[n]), Str(s.BackgroundImage[n]),
                 Int(s.BackgroundMode[n]), Int(s.BackgroundRepeat[n]), Int(s.BackgroundHAlign[n]),
                 Int(s.BackgroundVAlign[n]),
                 Int(s.BackgroundColor[n].IsOk() ? s.BackgroundColor[n].Alpha() : s.BackgroundAlpha[n]),
                 Str(s.BackgroundSize[n]), Color(s.GradientColor[n]), Int(s.GradientAlpha[n]), Int(s.GradientStyle[n]),
                 Str(s.Texture[n]), Str(s.GradientName[n]), Int(s.PatternStyle[n]), Color(s.BorderColor[n])});
}

// The record of a style as a project of the given version holds it.
Bytes StyleBytes(const CTessaraStyle& s, int version)
{
    Bytes b = Join({Int(s.FontSize), Str(s.FontName), Bool(s.Italic), Bool(s.Underline), Bool(s.Bold), Int(s.FontSize2),
                    Str(s.FontName2), Bool(s.Italic2), Bool(s.Underline2), Bool(s.Bold2)});
    for (int n = 0; n < 4; ++n)
        Append(b, StateBytes(s, n));
    Append(b, Join({Int(s.Opacity), Int(s.AuxInt1), Int(s.AuxInt2), Int(s.ThemeBorderStyle), Int(s.BorderRadius)}));
    for (int side = 0; side < 4; ++side)
        Append(b, Join({Color(s.SideBorderColor[side]), Int(s.SideBorderStyle[side]), Int(s.SideBorderWidth[side])}));
    Append(b, Join({Int(s.BlurRadius), Int(s.ShadowX), Int(s.ShadowY), Color(s.ShadowColor),
                    Int(s.ShadowColor.IsOk() ? s.ShadowColor.Alpha() : 255)}));
    for (int i = 0; i < 4; ++i)
        Append(b, Int(s.AuxValue[i]));
    if (version >= 480)
        Append(b, Join({Int(s.PaddingTop), Int(s.PaddingRight), Int(s.PaddingBottom), Int(s.PaddingLeft),
                        Int(s.MarginTop), Int(s.MarginRight), Int(s.MarginBottom), Int(s.MarginLeft)}));
    if (version >= 580)
    {
        Append(b, Join({Int(s.FlexGrow), Int(s.FlexShrink), Str(s.FlexBasis), Int(s.AlignSelf), Str(s.FlexOrder)}));
        for (int k = 0; k < 4; ++k)
            Append(b, Join({Int(s.BorderAlpha[k]), Int(s.SideBorderAlpha[k])}));
        Append(b, Join({Int(s.ShadowType), Str(s.MinWidth), Str(s.MinHeight)}));
    }
    if (version >= 810)
        Append(b, Join({Int(s.DividerHeight[0]), Int(s.DividerHeight[1])}));
    if (version >= 880)
        Append(b, Join({Str(s.DividerOffset[0]), Str(s.DividerOffset[1])}));
    if (version >= 1280)
        Append(b, Join({Int(s.ShadowSpread), Color(s.ShadowGradientColor), Int(s.ShadowGradientAlpha),
                        Int(s.ShadowGradientStyle), Str(s.ShadowGradientName), Int(s.ShadowAnimation),
                        Int(s.ShadowAnimationDuration)}));
    return b;
}

Bytes StatesBytes(const CTessaraStyle& s)
{
    Bytes b;
    for (int n = 0; n < CTessaraStyle::StateCount; ++n)
        Append(b, StateBytes(s, n));
    return b;
}

// The items written by `fn`, without the header.
Bytes Items(const std::function<void(wxSerialize&)>& fn)
{
    wxMemoryOutputStream out;
    {
        wxSerialize archive(out);
        fn(archive);
    }
    Bytes all(out.GetLength());
    out.CopyTo(all.data(), all.size());
    return Bytes(all.begin() + Header().size(), all.end());
}

constexpr int Sentinel = 4242;

// True when the next item is the sentinel int: the record before it was read
// exactly.
bool NextIsSentinel(wxSerialize& archive)
{
    int value = 0;
    return archive.ReadInt(value) && value == Sentinel;
}
} // namespace

TEST(TessaraStyle, Defaults)
{
    const CTessaraStyle s;
    for (int n = 0; n < CTessaraStyle::StateCount; ++n)
    {
        EXPECT_FALSE(s.TextColor[n].IsOk());
        EXPECT_FALSE(s.BackgroundColor[n].IsOk());
        EXPECT_FALSE(s.GradientColor[n].IsOk());
        EXPECT_FALSE(s.BorderColor[n].IsOk());
        EXPECT_EQ(s.BackgroundMode[n], 0);
        EXPECT_EQ(s.BackgroundAlpha[n], 255);
        EXPECT_EQ(s.GradientAlpha[n], 255);
        EXPECT_EQ(s.BorderAlpha[n], 255);
    }
    for (int side = 0; side < CTessaraStyle::SideCount; ++side)
    {
        EXPECT_EQ(s.SideBorderColor[side], wxColour(0, 0, 0));
        EXPECT_EQ(s.SideBorderAlpha[side], 255);
        EXPECT_EQ(s.SideBorderStyle[side], 3);
        EXPECT_EQ(s.SideBorderWidth[side], 0);
    }
    EXPECT_EQ(s.FontName, "Arial");
    EXPECT_EQ(s.FontName2, "Arial");
    EXPECT_EQ(s.FontSize, 0);
    EXPECT_EQ(s.Opacity, 100);
    EXPECT_EQ(s.ShadowColor, wxColour(0, 0, 0));
    EXPECT_EQ(s.ShadowGradientColor, wxColour(255, 255, 255));
    EXPECT_EQ(s.ShadowGradientAlpha, 255);
    EXPECT_EQ(s.ShadowAnimationDuration, 1000);
    EXPECT_EQ(s.AlignSelf, 4);
    EXPECT_EQ(s.PaddingTop, 0);
    EXPECT_EQ(s.MarginTop, 0);
    EXPECT_EQ(s.DividerHeight[0], 50);
    EXPECT_EQ(s.DividerHeight[1], 50);
    EXPECT_EQ(s.DividerOffset[0], "0");
    EXPECT_EQ(s.DividerOffset[1], "0");
}

TEST(TessaraStyle, CreatedByClassName)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CTessaraStyle"));
    ASSERT_NE(object, nullptr);
    auto* style = wxDynamicCast(object.get(), CTessaraStyle);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->FontName, "Arial");
}

TEST(TessaraStyle, CopyReproducesEveryMemberIncludingUnsetSpacing)
{
    CTessaraStyle source = Populated(3);
    source.PaddingTop = -1;
    source.MarginTop = -1;
    const CTessaraStyle copy(source);
    ExpectSameStyle(copy, source);
    EXPECT_EQ(copy.PaddingTop, -1);
    EXPECT_EQ(copy.MarginTop, -1);
}

TEST(TessaraStyle, AssignmentCopiesEveryMember)
{
    const CTessaraStyle source = Populated(3);
    CTessaraStyle target = Populated(4);
    target = source;
    ExpectSameStyle(target, source);
}

TEST(TessaraStyle, AssignmentKeepsTargetSpacingWhenSourceGroupIsUnset)
{
    CTessaraStyle source = Populated(3);
    const CTessaraStyle before = Populated(4);

    source.PaddingTop = -1;
    CTessaraStyle target = before;
    target = source;
    ExpectSamePadding(target, before);
    ExpectSameMargin(target, source);
    ExpectSameUngated(target, source);

    source = Populated(3);
    source.MarginTop = -1;
    target = before;
    target = source;
    ExpectSamePadding(target, source);
    ExpectSameMargin(target, before);
}

TEST(TessaraStyle, SelfAssignmentChangesNothing)
{
    CTessaraStyle style = Populated(5);
    CTessaraStyle& alias = style;
    style = alias;
    ExpectSameStyle(style, Populated(5));
}

TEST(TessaraStyle, ApplyStateCopiesOneStateOverStateZero)
{
    const CTessaraStyle original = Populated(6);

    CTessaraStyle style = original;
    style.ApplyState(0);
    ExpectSameStyle(style, original);

    for (int n = 1; n < CTessaraStyle::StateCount; ++n)
    {
        style = original;
        style.ApplyState(n);
        ExpectSameState(style, 0, original, n);
        EXPECT_EQ(style.BorderAlpha[0], original.BorderAlpha[n]);
        for (int other = 1; other < CTessaraStyle::StateCount; ++other)
            ExpectSameState(style, other, original, other);
        ExpectSameUngated(style, original);
        ExpectSamePadding(style, original);
    }

    // Numbers outside the states change nothing.
    for (int n : {-1, 5, 100})
    {
        style = original;
        style.ApplyState(n);
        ExpectSameStyle(style, original);
    }
}

TEST(TessaraStyle, IsSameBackgroundComparesOnlyTheBackgroundOfOneState)
{
    const CTessaraStyle base = Populated(7);
    const int n = 2;

    CTessaraStyle other = base;
    other.TextColor[n] = wxColour(1, 1, 1);
    other.BorderColor[n] = wxColour(2, 2, 2);
    other.BackgroundMode[3] = 99; // another state
    EXPECT_TRUE(base.IsSameBackground(other, n));

    CTessaraStyle nulls;
    EXPECT_TRUE(nulls.IsSameBackground(CTessaraStyle(), 0));

    const std::function<void(CTessaraStyle&)> changes[] = {
        [](CTessaraStyle& s) { s.BackgroundColor[n] = wxColour(9, 9, 9, s.BackgroundAlpha[n]); },
        [](CTessaraStyle& s) { s.BackgroundImage[n] = "other.png"; },
        [](CTessaraStyle& s) { s.BackgroundMode[n]++; },
        [](CTessaraStyle& s) { s.BackgroundRepeat[n]++; },
        [](CTessaraStyle& s) { s.BackgroundHAlign[n]++; },
        [](CTessaraStyle& s) { s.BackgroundVAlign[n]++; },
        [](CTessaraStyle& s) { s.BackgroundAlpha[n]++; },
        [](CTessaraStyle& s) { s.BackgroundSize[n] = "cover"; },
        [](CTessaraStyle& s) { s.GradientColor[n] = wxColour(9, 9, 9); },
        [](CTessaraStyle& s) { s.GradientAlpha[n]++; },
        [](CTessaraStyle& s) { s.GradientStyle[n]++; },
        [](CTessaraStyle& s) { s.Texture[n] = "wood"; },
        [](CTessaraStyle& s) { s.GradientName[n] = "Sunset"; },
        [](CTessaraStyle& s) { s.PatternStyle[n]++; },
        [](CTessaraStyle& s) { s.BackgroundColor[n] = wxNullColour; },
    };
    int index = 0;
    for (const auto& change : changes)
    {
        CTessaraStyle changed = base;
        change(changed);
        EXPECT_FALSE(base.IsSameBackground(changed, n)) << "change " << index;
        EXPECT_TRUE(base.IsSameBackground(changed, 0)) << "change " << index;
        ++index;
    }
}

TEST(TessaraStyle, CopyChangedValuesCarriesOnlyUntouchedValues)
{
    const CTessaraStyle before = Populated(8);
    CTessaraStyle after = before;
    after.BackgroundColor[0] = wxColour(1, 2, 3, 200);
    after.BackgroundMode[0] = 42;
    after.FontSize = 77;
    after.BorderColor[1] = wxColour(4, 5, 6);
    after.BorderAlpha[1] = 33;
    after.SideBorderColor[2] = wxColour(7, 8, 9);
    after.SideBorderAlpha[2] = 44;
    after.DividerOffset[1] = "25";
    after.ShadowGradientName = "Ocean";
    after.Underline2 = !before.Underline2;
    // Never carried:
    after.BackgroundColor[4] = wxColour(10, 10, 10);
    after.PaddingLeft = 1;
    after.MarginTop = 2;
    after.FlexGrow = 3;
    after.FlexBasis = "auto";
    after.MinWidth = "5px";

    CTessaraStyle layout = before;
    layout.BackgroundMode[0] = 7; // this layout's own change
    layout.FontSize = 12;         // likewise
    layout.CopyChangedValues(before, after);

    EXPECT_EQ(layout.BackgroundColor[0], after.BackgroundColor[0]);
    EXPECT_EQ(layout.BackgroundMode[0], 7);
    EXPECT_EQ(layout.FontSize, 12);
    EXPECT_EQ(layout.BorderColor[1], wxColour(4, 5, 6));
    EXPECT_EQ(layout.BorderAlpha[1], 33);
    EXPECT_EQ(layout.SideBorderColor[2], wxColour(7, 8, 9));
    EXPECT_EQ(layout.SideBorderAlpha[2], 44);
    EXPECT_EQ(layout.DividerOffset[1], "25");
    EXPECT_EQ(layout.ShadowGradientName, "Ocean");
    EXPECT_EQ(layout.Underline2, after.Underline2);

    EXPECT_EQ(layout.BackgroundColor[4], before.BackgroundColor[4]);
    EXPECT_EQ(layout.PaddingLeft, before.PaddingLeft);
    EXPECT_EQ(layout.MarginTop, before.MarginTop);
    EXPECT_EQ(layout.FlexGrow, before.FlexGrow);
    EXPECT_EQ(layout.FlexBasis, before.FlexBasis);
    EXPECT_EQ(layout.MinWidth, before.MinWidth);
}

TEST(TessaraStyle, CopyChangedValuesTakesBorderAlphaOnlyWithItsColour)
{
    const CTessaraStyle before = Populated(9);
    CTessaraStyle after = before;
    after.BorderColor[0] = wxColour(1, 1, 1);
    after.BorderAlpha[0] = 11;
    after.SideBorderColor[0] = wxColour(2, 2, 2);
    after.SideBorderAlpha[0] = 22;

    CTessaraStyle layout = before;
    layout.BorderColor[0] = wxColour(3, 3, 3); // changed on its own
    layout.BorderAlpha[0] = 99;
    layout.CopyChangedValues(before, after);
    EXPECT_EQ(layout.BorderColor[0], wxColour(3, 3, 3));
    EXPECT_EQ(layout.BorderAlpha[0], 99);
    EXPECT_EQ(layout.SideBorderColor[0], wxColour(2, 2, 2));
    EXPECT_EQ(layout.SideBorderAlpha[0], 22);
}

TEST(TessaraStyle, LayoutOfTheRecord)
{
    CTessaraStyle style = Populated(11);
    EXPECT_EQ(Write(style), StyleBytes(style, wxSerialize::CurrentFileVersion));
}

TEST(TessaraStyle, WritingTakesTheBackgroundAlphaFromTheColour)
{
    CTessaraStyle style;
    style.BackgroundColor[1] = wxColour(10, 20, 30, 77);
    style.BackgroundAlpha[1] = 200;
    const Bytes bytes = Write(style);
    EXPECT_EQ(style.BackgroundAlpha[1], 77);
    EXPECT_EQ(bytes, StyleBytes(style, wxSerialize::CurrentFileVersion));
}

TEST(TessaraStyle, RoundTripKeepsStatesZeroToThreeAndLeavesStateFour)
{
    CTessaraStyle source = Populated(12);
    const Bytes bytes = Join({Write(source), Int(Sentinel)});

    const CTessaraStyle before = Populated(13);
    CTessaraStyle target = before;
    Reader reader(bytes);
    target.Serialize(reader.archive);
    EXPECT_TRUE(NextIsSentinel(reader.archive));

    for (int n = 0; n < 4; ++n)
        ExpectSameState(target, n, source, n);
    ExpectSameState(target, 4, before, 4);
    EXPECT_EQ(target.BorderAlpha[4], before.BorderAlpha[4]);
    EXPECT_EQ(target.SideBorderAlpha[4], before.SideBorderAlpha[4]);
    ExpectSameUngated(target, source);
    ExpectSamePadding(target, source);
    ExpectSameMargin(target, source);
    ExpectSameFlexGroup(target, source);
    ExpectSameShadowGradient(target, source);
    EXPECT_EQ(target.DividerHeight[1], source.DividerHeight[1]);
    EXPECT_EQ(target.DividerOffset[1], source.DividerOffset[1]);
}

TEST(TessaraStyle, OlderRecordsAreReadThroughTheirVersionGates)
{
    const CTessaraStyle source = Populated(14);
    const CTessaraStyle before = Populated(15);
    for (int version : {100, 450, 479, 480, 500, 579, 580, 809, 810, 879, 880, 1279, 1280})
    {
        SCOPED_TRACE(version);
        Reader reader(Join({StyleBytes(source, version), Int(Sentinel)}), version);
        CTessaraStyle target = before;
        target.Serialize(reader.archive);
        EXPECT_TRUE(NextIsSentinel(reader.archive));

        for (int n = 0; n < 4; ++n)
            ExpectSameState(target, n, source, n);
        ExpectSameUngated(target, source);

        if (version < 480)
        {
            EXPECT_EQ(target.PaddingTop, -1);
            EXPECT_EQ(target.PaddingRight, -1);
            EXPECT_EQ(target.PaddingBottom, -1);
            EXPECT_EQ(target.PaddingLeft, -1);
        }
        else
        {
            ExpectSamePadding(target, source);
        }
        if (version < 580)
        {
            EXPECT_EQ(target.MarginTop, -1);
            EXPECT_EQ(target.MarginRight, -1);
            EXPECT_EQ(target.MarginBottom, -1);
            EXPECT_EQ(target.MarginLeft, -1);
            ExpectSameFlexGroup(target, before);
        }
        else
        {
            ExpectSameMargin(target, source);
            ExpectSameFlexGroup(target, source);
        }
        const CTessaraStyle& heights = version >= 810 ? source : before;
        EXPECT_EQ(target.DividerHeight[0], heights.DividerHeight[0]);
        EXPECT_EQ(target.DividerHeight[1], heights.DividerHeight[1]);
        const CTessaraStyle& offsets = version >= 880 ? source : before;
        EXPECT_EQ(target.DividerOffset[0], offsets.DividerOffset[0]);
        EXPECT_EQ(target.DividerOffset[1], offsets.DividerOffset[1]);
        ExpectSameShadowGradient(target, version >= 1280 ? source : before);
    }
}

TEST(TessaraStyle, ReadingCorrectsFontSizesAndTextColours)
{
    CTessaraStyle stored = Populated(16);
    stored.FontSize = 0;
    stored.FontSize2 = -3;
    stored.TextColor[2] = wxNullColour;
    Reader reader(StyleBytes(stored, wxSerialize::CurrentFileVersion));
    CTessaraStyle target;
    target.Serialize(reader.archive);
    EXPECT_TRUE(reader.archive.IsOk());
    EXPECT_EQ(target.FontSize, 10);
    EXPECT_EQ(target.FontSize2, 10);
    EXPECT_EQ(target.TextColor[2], wxColour(0, 0, 0));
    EXPECT_EQ(target.TextColor[2].Alpha(), 255);
}

TEST(TessaraStyle, ReadingAppliesTheStoredAlphas)
{
    CTessaraStyle stored = Populated(17);
    stored.ShadowColor = wxColour(1, 2, 3, 100);
    stored.BackgroundColor[1] = wxColour(4, 5, 6, 50);
    Reader reader(StyleBytes(stored, wxSerialize::CurrentFileVersion));
    CTessaraStyle target;
    target.Serialize(reader.archive);
    EXPECT_EQ(target.ShadowColor, wxColour(1, 2, 3, 100));
    EXPECT_EQ(target.BackgroundColor[1], wxColour(4, 5, 6, 50));
    EXPECT_EQ(target.BackgroundAlpha[1], 50);
}

TEST(TessaraStyle, TruncatedRecordKeepsTheMembersItDidNotReach)
{
    CTessaraStyle source = Populated(18);
    const Bytes full = Write(source);
    // Cut inside state 2: the header fonts, states 0 and 1 and a little more.
    Bytes head = Join({Int(source.FontSize), Str(source.FontName), Bool(source.Italic), Bool(source.Underline),
                       Bool(source.Bold), Int(source.FontSize2), Str(source.FontName2), Bool(source.Italic2),
                       Bool(source.Underline2), Bool(source.Bold2), StateBytes(source, 0), StateBytes(source, 1)});
    head.insert(head.end(), full.begin() + head.size(), full.begin() + head.size() + 5);

    const CTessaraStyle before = Populated(19);
    CTessaraStyle target = before;
    LogCapture log;
    Reader reader(head);
    target.Serialize(reader.archive);
    EXPECT_FALSE(reader.archive.IsOk());
    ExpectSameState(target, 0, source, 0);
    ExpectSameState(target, 1, source, 1);
    EXPECT_EQ(target.BackgroundImage[2], before.BackgroundImage[2]);
    ExpectSameState(target, 3, before, 3);
    EXPECT_EQ(target.Opacity, before.Opacity);
    ExpectSamePadding(target, before);
    EXPECT_EQ(target.ShadowGradientName, before.ShadowGradientName);
}

TEST(TessaraStyle, MissingShadowAlphaCountsAsOpaque)
{
    CTessaraStyle source = Populated(20);
    Bytes bytes = StyleBytes(source, wxSerialize::CurrentFileVersion);
    // Everything up to and including the shadow colour item.
    Bytes head = Join({Int(source.FontSize), Str(source.FontName), Bool(source.Italic), Bool(source.Underline),
                       Bool(source.Bold), Int(source.FontSize2), Str(source.FontName2), Bool(source.Italic2),
                       Bool(source.Underline2), Bool(source.Bold2)});
    for (int n = 0; n < 4; ++n)
        Append(head, StateBytes(source, n));
    Append(head, Join({Int(source.Opacity), Int(source.AuxInt1), Int(source.AuxInt2), Int(source.ThemeBorderStyle),
                       Int(source.BorderRadius)}));
    for (int side = 0; side < 4; ++side)
        Append(head, Join({Color(source.SideBorderColor[side]), Int(source.SideBorderStyle[side]),
                           Int(source.SideBorderWidth[side])}));
    Append(head, Join({Int(source.BlurRadius), Int(source.ShadowX), Int(source.ShadowY), Color(source.ShadowColor)}));
    ASSERT_LT(head.size(), bytes.size());

    CTessaraStyle target;
    target.ShadowColor = wxColour(9, 9, 9, 50);
    LogCapture log;
    Reader reader(head);
    target.Serialize(reader.archive);
    EXPECT_EQ(target.ShadowColor,
              wxColour(source.ShadowColor.Red(), source.ShadowColor.Green(), source.ShadowColor.Blue(), 255));
}

TEST(TessaraStyle, BackgroundImageIsStoredRelativeToTheProject)
{
    CTessaraStyle style;
    style.BackgroundImage[1] = "/home/user/site/images/back.png";
    const Bytes bytes = Items(
        [&](wxSerialize& archive)
        {
            archive.SetProjectFolder("/home/user/site");
            style.Serialize(archive);
        });
    CTessaraStyle expected = style;
    expected.BackgroundImage[1] = "images/back.png";
    EXPECT_EQ(bytes, StyleBytes(expected, wxSerialize::CurrentFileVersion));
    EXPECT_EQ(style.BackgroundImage[1], "/home/user/site/images/back.png");
}

TEST(TessaraStyle, StatesAreStoredForAllFiveStatesWithPlainImagePaths)
{
    CTessaraStyle style = Populated(21);
    style.BackgroundImage[4] = "/home/user/site/images/active.png";
    const Bytes bytes = Items(
        [&](wxSerialize& archive)
        {
            archive.SetProjectFolder("/home/user/site");
            style.SerializeStates(archive);
        });
    EXPECT_EQ(bytes, StatesBytes(style));

    CTessaraStyle stored = Populated(21);
    stored.TextColor[3] = wxNullColour;
    Reader reader(Join({StatesBytes(stored), Int(Sentinel)}));
    reader.archive.SetProjectFolder("/home/user/site");
    const CTessaraStyle before = Populated(22);
    CTessaraStyle target = before;
    target.SerializeStates(reader.archive);
    EXPECT_TRUE(NextIsSentinel(reader.archive));
    for (int n = 0; n < CTessaraStyle::StateCount; ++n)
        ExpectSameState(target, n, stored, n);
    EXPECT_FALSE(target.TextColor[3].IsOk()); // no correction here
    ExpectSameUngated(target, before);
}
