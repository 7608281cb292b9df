#include "core/records/BreakPoint.h"
#include "core/AppContext.h"
#include "core/records/BreakPointEasy.h"
#include "core/records/BreakPointState.h"
#include "core/records/GuideLine.h"
#include "tests/core/records/RecordArchiveBytes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace recordbytes;

namespace
{
// True when the reader has consumed every byte.
bool ReadAll(Reader& r)
{
    return r.archive.IsOk() && r.in.TellI() == wxFileOffset(r.data.size());
}

// The bytes of a stored guide list.
Bytes GuideListBytes(CGuideLineArray& guides)
{
    struct List
    {
        CGuideLineArray& guides;
        void Serialize(wxSerialize& archive) { SerializeGuideLines(archive, guides); }
    } list{guides};
    return Write(list);
}

// Restores the application's HideNewObjects setting after a test.
class HideNewObjectsSetting
{
public:
    explicit HideNewObjectsSetting(bool hide) : m_previous(CAppContext::Get().GetHideNewObjects())
    {
        CAppContext::Get().SetHideNewObjects(hide);
    }
    ~HideNewObjectsSetting() { CAppContext::Get().SetHideNewObjects(m_previous); }

private:
    bool m_previous;
};

CTessaraStyle StyleWithColour(const wxColour& colour)
{
    CTessaraStyle style;
    style.BackgroundColor[0] = colour;
    style.BackgroundMode[0] = 0;
    style.FontSize = 14;
    return style;
}

CGuideLine Guide(bool horizontal, int position, bool locked)
{
    CGuideLine guide;
    guide.m_horizontal = horizontal;
    guide.m_position = position;
    guide.m_locked = locked;
    return guide;
}

Bytes StyleBytes(CTessaraStyle style)
{
    return Write(style);
}

// A breakpoint with two guides and three states (the second keeps no
// style, the third no rectangle).
CBreakPoint SampleBreakPoint()
{
    CBreakPoint bp;
    bp.m_deviceWidth = 768;
    bp.m_pageWidth = 740;
    bp.m_pageHeight = 1200;
    bp.m_orientation = 2;
    bp.m_style = StyleWithColour(*wxBLUE);
    bp.m_guideLines.Add(Guide(true, 120, false));
    bp.m_guideLines.Add(Guide(false, 30, true));
    bp.AddState(7, true, wxRect(10, 20, 300, 40), StyleWithColour(*wxRED));
    CTessaraStyle unset;
    unset.BackgroundMode[0] = -1;
    bp.AddState(8, false, wxRect(1, 2, 3, 4), unset);
    bp.AddState(9, true, wxRect(), StyleWithColour(*wxGREEN));
    return bp;
}
} // namespace

// Guides

TEST(GuideLine, VerticalLockedGuideBytes)
{
    CGuideLine guide = Guide(false, 250, true);
    EXPECT_EQ(Write(guide), (Bytes{0x62, 0x00, 0x69, 0x04, 0x00, 0x00, 0x00, 0xFA, 0x62, 0x01}));

    CGuideLine def;
    Reader r(Write(def));
    CGuideLine fresh;
    ASSERT_TRUE(fresh.Serialize(r.archive));
    EXPECT_TRUE(fresh.m_horizontal);
    EXPECT_EQ(fresh.m_position, -1);
    EXPECT_FALSE(fresh.m_locked);
}

TEST(GuideLine, ListsAreCountedAndReadingAppendsInOrder)
{
    CGuideLineArray empty;
    Bytes none = GuideListBytes(empty);
    EXPECT_EQ(none, (Bytes{0x69, 4, 0, 0, 0, 0}));

    CGuideLineArray written;
    for (int position : {300, 100, 200})
        written.Add(Guide(true, position, false));
    Reader r(GuideListBytes(written));
    CGuideLineArray read;
    read.Add(Guide(false, 5, false));
    ASSERT_TRUE(SerializeGuideLines(r.archive, read));
    ASSERT_EQ(read.GetCount(), 4u);
    EXPECT_EQ(read[0].m_position, 5);
    EXPECT_EQ(read[1].m_position, 300);
    EXPECT_EQ(read[2].m_position, 100);
    EXPECT_EQ(read[3].m_position, 200);
    EXPECT_TRUE(ReadAll(r));
}

TEST(GuideLine, CloneIsIndependent)
{
    auto* guide = new CGuideLine(Guide(false, 42, true));
    std::unique_ptr<CGuideLine> copy(CGuideLine::Clone(*guide));
    guide->m_position = 7;
    DeleteGuideLine(guide);
    DeleteGuideLine(nullptr);
    EXPECT_FALSE(copy->m_horizontal);
    EXPECT_EQ(copy->m_position, 42);
    EXPECT_TRUE(copy->m_locked);
}

// Easy breakpoint

TEST(BreakPointEasy, DefaultsAndByteLayout)
{
    CBreakPointEasy easy;
    EXPECT_TRUE(easy.m_breakpoint.empty());
    EXPECT_EQ(easy.m_fontSize, -1);
    EXPECT_EQ(easy.m_visibility, 0);
    EXPECT_EQ(easy.m_alignment, 0);
    EXPECT_EQ(easy.m_columns, 0);

    easy.m_breakpoint = "768";
    easy.m_fontSize = 11;
    easy.m_visibility = 3;
    easy.m_alignment = 2;
    easy.m_columns = 4;
    easy.m_padding = "1|2|3|4";
    easy.m_margin = "5|6|7|8";
    easy.m_further = "x";

    Bytes expected;
    Append(expected, Str("768"));
    Append(expected, Int(11));
    Append(expected, Int(3));
    Append(expected, Int(2));
    Append(expected, Str("1|2|3|4"));
    Append(expected, Str("5|6|7|8"));
    Append(expected, Int(4));
    Append(expected, Str("x"));
    const Bytes written = Write(easy);
    EXPECT_EQ(written, expected);

    // No version gate: an old project reads the same eight items.
    Reader r(written, 100);
    CBreakPointEasy back;
    ASSERT_TRUE(back.Serialize(r.archive));
    EXPECT_TRUE(ReadAll(r));
    EXPECT_EQ(back.m_breakpoint, "768");
    EXPECT_EQ(back.m_fontSize, 11);
    EXPECT_EQ(back.m_visibility, 3);
    EXPECT_EQ(back.m_alignment, 2);
    EXPECT_EQ(back.m_columns, 4);
    EXPECT_EQ(back.m_padding, "1|2|3|4");
    EXPECT_EQ(back.m_margin, "5|6|7|8");
    EXPECT_EQ(back.m_further, "x");
}

TEST(BreakPointEasy, AssignmentCopiesAllFields)
{
    CBreakPointEasy easy;
    easy.m_breakpoint = "480";
    easy.m_fontSize = 9;
    easy.m_visibility = 1;
    easy.m_alignment = 3;
    easy.m_columns = 2;
    easy.m_padding = "0|0|0|0";
    easy.m_margin = "4|4|4|4";
    easy.m_further = "kept";
    CBreakPointEasy copy;
    copy = easy;
    copy = copy;
    const Bytes a = Write(easy);
    const Bytes b = Write(copy);
    EXPECT_EQ(a, b);
    CBreakPointEasy constructed(easy);
    EXPECT_EQ(Write(constructed), a);
}

TEST(BreakPointEasy, EmptyBreakpointAppliesNoOverride)
{
    CBreakPointEasy easy;
    easy.m_fontSize = 30;
    easy.m_visibility = 1;
    easy.m_margin = "9|9|9|9";
    struct Case
    {
        const char* breakpoint;
        int layoutWidth;
        bool applies;
    };
    const Case cases[] = {
        {"", 0, false}, {"", 320, false}, {"768", 768, true}, {"768", 320, true}, {"768", 769, false},
    };
    for (const Case& c : cases)
    {
        easy.m_breakpoint = c.breakpoint;
        EXPECT_EQ(easy.AppliesAt(c.layoutWidth), c.applies) << c.breakpoint << " at " << c.layoutWidth;
    }
}

TEST(BreakPointEasy, MarginAndPaddingFields)
{
    CBreakPointEasy easy;
    easy.m_margin = "1|-2|30|4";
    easy.m_padding = "5px|6";
    EXPECT_EQ(easy.GetMargin(0), 1);
    EXPECT_EQ(easy.GetMargin(1), -2);
    EXPECT_EQ(easy.GetMargin(2), 30);
    EXPECT_EQ(easy.GetMargin(3), 4);
    EXPECT_EQ(easy.GetPadding(0), 5);
    EXPECT_EQ(easy.GetPadding(1), 6);
    EXPECT_EQ(easy.GetPadding(3), 0);
}

// Breakpoint states

TEST(BreakPointState, ByteLayoutAndOldVersion)
{
    CBreakPointState state;
    EXPECT_FALSE(state.HasStyle());
    EXPECT_FALSE(state.HasRect());
    state.m_objectId = 12;
    state.m_visible = true;
    state.m_rect = wxRect(-5, 6, 70, 80);
    state.m_style = StyleWithColour(*wxRED);

    Bytes expected;
    Append(expected, Int(12));
    Append(expected, Bool(true));
    for (int v : {-5, 6, 70, 80})
        Append(expected, Int(v));
    Bytes withoutStyle = expected;
    Append(expected, StyleBytes(state.m_style));
    EXPECT_EQ(Write(state), expected);

    // Before version 400 a state has no style; the next record follows at
    // once.
    Append(withoutStyle, Int(4242));
    Reader r(withoutStyle, 399);
    CBreakPointState old;
    ASSERT_TRUE(old.Serialize(r.archive));
    EXPECT_EQ(old.m_objectId, 12);
    EXPECT_TRUE(old.m_visible);
    EXPECT_EQ(old.m_rect, wxRect(-5, 6, 70, 80));
    EXPECT_FALSE(old.HasStyle());
    int next = 0;
    ASSERT_TRUE(r.archive.ReadInt(next));
    EXPECT_EQ(next, 4242);
}

// Breakpoints

TEST(BreakPoint, Defaults)
{
    const CBreakPoint bp;
    EXPECT_EQ(bp.m_deviceWidth, 0);
    EXPECT_EQ(bp.m_pageWidth, 0);
    EXPECT_EQ(bp.m_pageHeight, 0);
    EXPECT_EQ(bp.m_orientation, 0);
    EXPECT_EQ(bp.m_style.FontSize, -1);
    EXPECT_FALSE(bp.m_style.BackgroundColor[0].IsOk());
    EXPECT_EQ(bp.m_style.BackgroundMode[0], -1);
    EXPECT_EQ(bp.m_guideLines.GetCount(), 0u);
    EXPECT_EQ(bp.m_states.GetCount(), 0u);
    const int reserved[] = {10, 10, 80, 12, 2};
    for (int i = 0; i < CBreakPoint::ReservedCount; ++i)
        EXPECT_EQ(bp.m_reserved[i], reserved[i]);
}

TEST(BreakPoint, ByteLayout)
{
    CBreakPoint bp = SampleBreakPoint();
    bp.m_reserved[2] = 81;

    Bytes expected;
    Append(expected, Int(768));
    Append(expected, Int(740));
    Append(expected, Int(1200));
    Append(expected, Int(2));
    Append(expected, {0x62, 1, 0x69, 4, 0, 0, 0, 120, 0x62, 0});
    Append(expected, {0x62, 0, 0x69, 4, 0, 0, 0, 30, 0x62, 1});
    Append(expected, Int(3));
    for (size_t i = 0; i < 3; ++i)
        Append(expected, Write(bp.m_states[i]));
    for (int v : {10, 10, 81, 12, 2})
        Append(expected, Int(v));
    Append(expected, Int(2));
    Append(expected, StyleBytes(bp.m_style));

    EXPECT_EQ(Write(bp), expected);
}

TEST(BreakPoint, RoundTripAppendsToLists)
{
    CBreakPoint bp = SampleBreakPoint();
    bp.m_reserved[4] = 99;
    Reader r(Write(bp));

    CBreakPoint back;
    back.AddState(1, false, wxRect(), CTessaraStyle());
    ASSERT_TRUE(back.Serialize(r.archive));
    EXPECT_TRUE(ReadAll(r));
    EXPECT_EQ(back.m_deviceWidth, 768);
    EXPECT_EQ(back.m_pageWidth, 740);
    EXPECT_EQ(back.m_pageHeight, 1200);
    EXPECT_EQ(back.m_orientation, 2);
    EXPECT_EQ(back.m_reserved[4], 99);
    EXPECT_EQ(back.m_style.BackgroundColor[0], *wxBLUE);
    ASSERT_EQ(back.m_guideLines.GetCount(), 2u);
    EXPECT_EQ(back.m_guideLines[1].m_position, 30);
    EXPECT_TRUE(back.m_guideLines[1].m_locked);
    ASSERT_EQ(back.m_states.GetCount(), 4u);
    EXPECT_EQ(back.m_states[0].m_objectId, 1);
    EXPECT_EQ(back.m_states[1].m_objectId, 7);
    EXPECT_EQ(back.m_states[1].m_rect, wxRect(10, 20, 300, 40));
    EXPECT_EQ(back.m_states[1].m_style.BackgroundColor[0], *wxRED);
    EXPECT_FALSE(back.m_states[2].HasStyle());
    EXPECT_FALSE(back.m_states[2].m_visible);
    EXPECT_FALSE(back.m_states[3].HasRect());
}

TEST(BreakPoint, OldVersionKeepsUnsetPageStyleAndStatesWithoutStyle)
{
    // A version-399 breakpoint: no page style, states without style.
    Bytes old;
    Append(old, Int(480));
    Append(old, Int(460));
    Append(old, Int(0));
    Append(old, Int(1));
    Append(old, {0x62, 1, 0x69, 4, 0, 0, 1, 0, 0x62, 0});
    Append(old, Int(2));
    for (int id : {3, 4})
    {
        Append(old, Int(id));
        Append(old, Bool(true));
        for (int v : {1, 2, 3, 4})
            Append(old, Int(v * id));
    }
    for (int v : {10, 10, 80, 12, 2})
        Append(old, Int(v));
    Append(old, Int(1));

    Reader r(old, 399);
    CBreakPoint bp;
    ASSERT_TRUE(bp.Serialize(r.archive));
    EXPECT_TRUE(ReadAll(r));
    EXPECT_EQ(bp.m_deviceWidth, 480);
    EXPECT_EQ(bp.m_orientation, 1);
    ASSERT_EQ(bp.m_guideLines.GetCount(), 1u);
    EXPECT_EQ(bp.m_guideLines[0].m_position, 256);
    ASSERT_EQ(bp.m_states.GetCount(), 2u);
    EXPECT_EQ(bp.m_states[1].m_rect, wxRect(4, 8, 12, 16));
    EXPECT_FALSE(bp.m_states[0].HasStyle());
    EXPECT_FALSE(bp.m_states[1].HasStyle());
    EXPECT_EQ(bp.m_style.FontSize, -1);
    EXPECT_FALSE(bp.m_style.BackgroundColor[0].IsOk());
    EXPECT_EQ(bp.m_style.BackgroundMode[0], -1);
}

TEST(BreakPoint, TruncatedRecordStopsWithoutCrash)
{
    CBreakPoint sample = SampleBreakPoint();
    const Bytes full = Write(sample);
    for (size_t cut : {size_t(0), size_t(5), size_t(30), full.size() / 2, full.size() - 1})
    {
        Reader r(Bytes(full.begin(), full.begin() + long(cut)));
        CBreakPoint bp;
        EXPECT_FALSE(bp.Serialize(r.archive)) << cut;
        EXPECT_LE(bp.m_states.GetCount(), 3u);
    }
}

TEST(BreakPoint, GetState)
{
    HideNewObjectsSetting hide(true);
    const CBreakPoint bp = SampleBreakPoint();
    const CTessaraStyle own = StyleWithColour(*wxWHITE);
    const wxRect ownRect(1, 1, 1, 1);

    struct Case
    {
        int id;
        bool result;
        bool visible;
        wxRect rect;
        wxColour background;
    };
    const Case cases[] = {
        {7, true, true, wxRect(10, 20, 300, 40), *wxRED}, // rectangle and style
        {8, true, false, wxRect(1, 2, 3, 4), *wxWHITE},   // no style: own style stays
        {9, false, true, ownRect, *wxGREEN},              // no rectangle: style only
        {99, false, false, ownRect, *wxWHITE},            // no state: hidden
    };
    for (const Case& c : cases)
    {
        bool visible = !c.visible;
        wxRect rect = ownRect;
        CTessaraStyle style = own;
        EXPECT_EQ(bp.GetState(c.id, visible, rect, style), c.result) << c.id;
        EXPECT_EQ(visible, c.visible) << c.id;
        EXPECT_EQ(rect, c.rect) << c.id;
        EXPECT_EQ(style.BackgroundColor[0], c.background) << c.id;
    }

    HideNewObjectsSetting show(false);
    bool visible = false;
    wxRect rect = ownRect;
    CTessaraStyle style = own;
    EXPECT_FALSE(bp.GetState(99, visible, rect, style));
    EXPECT_TRUE(visible);
}

TEST(BreakPoint, DuplicateIdsActOnFirstState)
{
    CBreakPoint bp;
    bp.AddState(5, true, wxRect(), StyleWithColour(*wxRED));
    bp.AddState(6, true, wxRect(1, 1, 1, 1), StyleWithColour(*wxRED));
    bp.AddState(5, false, wxRect(9, 9, 9, 9), StyleWithColour(*wxBLUE));
    EXPECT_FALSE(bp.HasStateRect(5));
    EXPECT_TRUE(bp.HasStateRect(6));
    EXPECT_FALSE(bp.HasStateRect(77));

    bool visible = false;
    wxRect rect;
    CTessaraStyle style;
    EXPECT_FALSE(bp.GetState(5, visible, rect, style));
    EXPECT_TRUE(visible);

    EXPECT_EQ(bp.RemoveState(5), 2);
    EXPECT_EQ(bp.m_states[0].m_objectId, 6);
    EXPECT_TRUE(bp.HasStateRect(5));
    EXPECT_EQ(bp.RemoveState(77), 0);
    EXPECT_EQ(bp.RemoveState(6), 1);
    EXPECT_EQ(bp.RemoveState(5), 0);
    EXPECT_EQ(bp.m_states.GetCount(), 0u);
}

TEST(BreakPoint, ClearKeepsWidthsAndStyle)
{
    CBreakPoint bp = SampleBreakPoint();
    bp.Clear();
    EXPECT_EQ(bp.m_guideLines.GetCount(), 0u);
    EXPECT_EQ(bp.m_states.GetCount(), 0u);
    EXPECT_EQ(bp.m_deviceWidth, 768);
    EXPECT_EQ(bp.m_pageHeight, 1200);
    EXPECT_EQ(bp.m_orientation, 2);
    EXPECT_EQ(bp.m_style.BackgroundColor[0], *wxBLUE);
}

TEST(BreakPoint, CopiesOwnTheirGuidesAndStates)
{
    auto* source = new CBreakPoint(SampleBreakPoint());
    source->m_states[0].m_style.PaddingTop = -1;
    source->m_reserved[0] = 3;

    auto* copy = new CBreakPoint(*source);
    CBreakPoint assigned = SampleBreakPoint();
    assigned.AddState(50, true, wxRect(), CTessaraStyle());
    assigned = *source;
    assigned = assigned;

    for (const CBreakPoint* bp : {copy, &assigned})
    {
        ASSERT_EQ(bp->m_states.GetCount(), 3u);
        ASSERT_EQ(bp->m_guideLines.GetCount(), 2u);
        EXPECT_EQ(bp->m_states[0].m_style.PaddingTop, -1);
        EXPECT_EQ(bp->m_states[0].m_style.BackgroundColor[0], *wxRED);
        EXPECT_EQ(bp->m_reserved[0], 3);
        EXPECT_EQ(bp->m_orientation, 2);
        EXPECT_EQ(&bp->m_states[0] == &source->m_states[0], false);
    }
    copy->m_states[1].m_rect = wxRect(5, 5, 5, 5);
    copy->m_guideLines[0].m_position = 1;
    delete copy;
    EXPECT_EQ(source->m_states[1].m_rect, wxRect(1, 2, 3, 4));
    EXPECT_EQ(source->m_guideLines[0].m_position, 120);

    const Bytes sourceBytes = Write(*source);
    delete source;
    EXPECT_EQ(Write(assigned), sourceBytes);
}

TEST(BreakPoint, ArraysDeepCopyAndClassesAreCreatableByName)
{
    CBreakPointArray list;
    CBreakPoint bp = SampleBreakPoint();
    list.Add(bp);
    bp.m_states[0].m_objectId = 1000;
    EXPECT_EQ(list[0].m_states[0].m_objectId, 7);
    list.Add(static_cast<CBreakPoint*>(nullptr));
    list.RemoveAt(1);
    CBreakPointArray copy(list);
    copy[0].Clear();
    EXPECT_EQ(list[0].m_states.GetCount(), 3u);

    for (const char* name : {"CBreakPoint", "CBreakPointState", "CBreakPointEasy", "CGuideLine"})
    {
        std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->GetClassInfo()->GetClassName(), wxString(name));
    }
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("CBreakPoint"));
    EXPECT_EQ(static_cast<CBreakPoint*>(made.get())->m_style.BackgroundMode[0], -1);
}

TEST(BreakPoint, LookupsOfManyStatesFollowEveryChange)
{
    CBreakPoint breakpoint;
    CTessaraStyle style;
    for (int id = 0; id < 100; ++id)
        breakpoint.AddState(id, true, wxRect(id, 0, 10, 10), style);
    bool visible = false;
    wxRect rect;
    ASSERT_TRUE(breakpoint.GetState(42, visible, rect, style));
    EXPECT_EQ(rect.x, 42);

    // Removing one state and adding another keeps the count: the index must
    // still see the change.
    breakpoint.RemoveState(42);
    breakpoint.AddState(500, false, wxRect(7, 7, 1, 1), style);
    EXPECT_FALSE(breakpoint.HasStateRect(42));
    ASSERT_TRUE(breakpoint.GetState(500, visible, rect, style));
    EXPECT_EQ(rect.x, 7);
    EXPECT_FALSE(visible);
    ASSERT_TRUE(breakpoint.GetState(99, visible, rect, style));
    EXPECT_EQ(rect.x, 99);

    // A second state of one id is not looked up: the first one answers.
    breakpoint.AddState(99, true, wxRect(1234, 0, 1, 1), style);
    ASSERT_TRUE(breakpoint.GetState(99, visible, rect, style));
    EXPECT_EQ(rect.x, 99);

    CBreakPoint copy(breakpoint);
    ASSERT_TRUE(copy.GetState(500, visible, rect, style));
    EXPECT_EQ(rect.x, 7);
    breakpoint.Clear();
    EXPECT_FALSE(breakpoint.HasStateRect(500));
}
