// The common record of page objects: its byte layout, older records read
// through their version gates, and a fully populated object through the
// archive and back.
#include "document/TessaraDoc.h"
#include "objects/TessaraObject.h"
#include "tests/core/records/RecordArchiveBytes.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <utility>

using namespace recordbytes;

namespace
{
// The record of an object, item group by item group, each with the version
// from which it is read. Every value differs from the object defaults, so a
// group that is read where it should not be shows.
struct RecordValues
{
    bool legacyOverlay = true;
    int gradientStyle = 15;
    wxUint8 backgroundAlpha = 200;
    int state1Alpha = 128;
    wxString assetFolder = wxS("media");
};

std::vector<std::pair<int, Bytes>> RecordGroups(const RecordValues& v)
{
    CBreakPointEasy easy;
    easy.m_breakpoint = wxS("768");
    easy.m_fontSize = 9;
    easy.m_margin = wxS("1|2|3|4");

    std::vector<std::pair<int, Bytes>> groups;
    // Items 1 to 30.
    groups.push_back({0, Join({Int(7),
                               Int(3),
                               Int(5), // ids
                               Int(10),
                               Int(20),
                               Int(300),
                               Int(40),                  // rectangle
                               Color(wxColour(1, 2, 3)), // background colour
                               Bool(false),
                               Int(2),
                               Int(1), // flag A, alignments
                               Str("after"),
                               Str("inside"),
                               Str("before"), // custom code
                               Bool(true),
                               Str("Box1"),
                               Bool(false),
                               Int(45), // locked, ID, visible, rotation
                               Int(0),  // events
                               Bool(true),
                               Bool(true), // publish pending
                               Str("Heading 1"),
                               Int(4),
                               Int(9),
                               Str("3"), // class, border, linked id, tab
                               Int(1),
                               Int(3),
                               Int(2),
                               Int(1),         // background mode .. v-align
                               Bool(true)})}); // flag B
    // Items 31 to 41.
    groups.push_back(
        {120, Join({Str("color: red;"), Int(60), Int(8), Int(4), Int(5), Int(6), Color(wxColour(10, 20, 30)),
                    Color(wxColour(40, 50, 60)), Str("Fire"), Int(v.gradientStyle), Bool(v.legacyOverlay)})});
    // Items 42 to 45: padding left, top, right, bottom.
    groups.push_back({188, Join({Int(11), Int(12), Int(13), Int(14)})});
    // Items 46 to 53: margins, include visibility, transitions, animations,
    // background size.
    groups.push_back({290, Join({Int(21), Int(22), Int(23), Int(24), Bool(false), Int(0), Int(0), Str("cover")})});
    groups.push_back({400, Int(0)});   // width mode
    groups.push_back({401, Int(640)}); // value F
    // Items 56 to 64.
    groups.push_back({480, Join({Int(1), Int(2), Str("50%"), Int(2), Str("3"), Str("120"), Str("80"), Int(6),
                                 Bytes{'c', v.backgroundAlpha}})});
    // Items 65 to 84.
    Bytes alphas;
    for (int k = 0; k < 5; ++k)
        Append(alphas,
               Join({Int(k == 1 ? v.state1Alpha : (k == 0 ? v.backgroundAlpha : 255)), Int(250 - k), Int(240 - k)}));
    groups.push_back({580, Join({alphas, Int(1), Int(7), Int(1), Int(3), Int(100)})});
    groups.push_back({680, Str(v.assetFolder)});
    groups.push_back({980, Join({Bool(true), Int(2), Int(-3), Str("gold"), Int(1)})});
    groups.push_back({1080, Join({Int(2), Int(9), Bool(true)})});
    groups.push_back(
        {1280, Join({Int(6), Color(wxColour(7, 8, 9)), Int(99), Int(4), Str("Aqua"), Int(2), Int(1500), Write(easy)})});
    return groups;
}

// The bytes of a record as a project of that version holds it.
Bytes RecordAt(int version, const RecordValues& values = RecordValues())
{
    Bytes bytes;
    for (const auto& group : RecordGroups(values))
        if (version >= group.first)
            Append(bytes, group.second);
    return bytes;
}

bool ReadAt(CTessaraObject& object, const Bytes& bytes, int version, CTessaraDoc* document = nullptr)
{
    Reader reader(bytes, version);
    reader.archive.SetDocument(document);
    const bool ok = object.Serialize(reader.archive);
    // Nothing of the record may be left behind.
    wxLogNull quiet;
    int more = 0;
    EXPECT_FALSE(reader.archive.ReadInt(more)) << "items left after a record of version " << version;
    return ok;
}
} // namespace

TEST(TessaraObjectRecord, WritesEveryItemInTableOrder)
{
    CTessaraObject object;
    ASSERT_TRUE(ReadAt(object, RecordAt(1310), 1310));
    // Written back, the record is byte for byte the one read, but for the
    // legacy overlay flag, which is always written false.
    RecordValues written;
    written.legacyOverlay = false;
    EXPECT_EQ(Write(object), RecordAt(1310, written));
}

TEST(TessaraObjectRecord, CurrentRecordFillsEveryStoredMember)
{
    CTessaraObject o;
    ASSERT_TRUE(ReadAt(o, RecordAt(1310), 1310));
    const CTessaraStyle& s = o.m_style;
    EXPECT_EQ(o.m_id, 7);
    EXPECT_EQ(o.m_containerId, 3);
    EXPECT_EQ(o.m_groupId, 5);
    EXPECT_EQ(o.m_rect, wxRect(10, 20, 300, 40));
    EXPECT_EQ(s.BackgroundColor[0], wxColour(1, 2, 3, 200));
    EXPECT_FALSE(o.m_storedFlagA);
    EXPECT_EQ(o.m_textAlign, 2);
    EXPECT_EQ(o.m_verticalAlign, 1);
    EXPECT_EQ(o.m_htmlAfterTag, "after");
    EXPECT_EQ(o.m_htmlInsideTag, "inside");
    EXPECT_EQ(o.m_htmlBeforeTag, "before");
    EXPECT_TRUE(o.m_locked);
    EXPECT_EQ(o.m_name, "Box1");
    EXPECT_FALSE(o.m_visible);
    EXPECT_EQ(o.m_rotation, 45);
    EXPECT_TRUE(o.m_publishPending1 && o.m_publishPending2);
    EXPECT_EQ(o.m_class, "Heading 1");
    EXPECT_EQ(o.m_borderStyle, 4);
    EXPECT_EQ(o.m_linkedId, 9);
    EXPECT_EQ(o.m_tabIndex, "3");
    EXPECT_EQ(s.BackgroundMode[0], 1);
    EXPECT_EQ(s.BackgroundRepeat[0], 3);
    EXPECT_EQ(s.BackgroundHAlign[0], 2);
    EXPECT_EQ(s.BackgroundVAlign[0], 1);
    EXPECT_TRUE(o.m_storedFlagB);
    EXPECT_EQ(o.m_customStyle, "color: red;");
    EXPECT_EQ(o.m_opacity, 60);
    EXPECT_EQ(o.m_borderRadius, 8);
    EXPECT_EQ(s.BlurRadius, 4);
    EXPECT_EQ(s.ShadowX, 5);
    EXPECT_EQ(s.ShadowY, 6);
    EXPECT_EQ(s.ShadowColor, wxColour(10, 20, 30, 100));
    EXPECT_EQ(s.GradientColor[0], wxColour(40, 50, 60));
    EXPECT_EQ(s.GradientName[0], "Fire");
    EXPECT_EQ(s.GradientStyle[0], 15);
    EXPECT_EQ(s.PaddingLeft, 11);
    EXPECT_EQ(s.PaddingTop, 12);
    EXPECT_EQ(s.PaddingRight, 13);
    EXPECT_EQ(s.PaddingBottom, 14);
    EXPECT_EQ(s.MarginLeft, 21);
    EXPECT_EQ(s.MarginTop, 22);
    EXPECT_EQ(s.MarginRight, 23);
    EXPECT_EQ(s.MarginBottom, 24);
    EXPECT_FALSE(o.m_includeVisibility);
    EXPECT_EQ(s.BackgroundSize[0], "cover");
    EXPECT_EQ(o.m_widthMode, 0);
    EXPECT_EQ(o.m_storedValueF, 640);
    EXPECT_EQ(s.FlexGrow, 1);
    EXPECT_EQ(s.FlexShrink, 2);
    EXPECT_EQ(s.FlexBasis, "50%");
    EXPECT_EQ(s.AlignSelf, 2);
    EXPECT_EQ(s.FlexOrder, "3");
    EXPECT_EQ(s.MinWidth, "120");
    EXPECT_EQ(s.MinHeight, "80");
    EXPECT_EQ(o.m_storedValueC, 6);
    EXPECT_EQ(s.BackgroundAlpha[0], 200);
    EXPECT_EQ(s.BackgroundAlpha[1], 128);
    EXPECT_EQ(s.BorderAlpha[2], 248);
    EXPECT_EQ(s.SideBorderAlpha[3], 237);
    EXPECT_EQ(o.m_backgroundClip, 1);
    EXPECT_EQ(o.m_storedValueG, 7);
    EXPECT_EQ(s.ShadowType, 1);
    EXPECT_EQ(o.m_backgroundOverlay, 3);
    EXPECT_EQ(o.m_assetFolder, "media");
    EXPECT_TRUE(o.m_invert);
    EXPECT_EQ(o.m_mouseTracking, 2);
    EXPECT_EQ(o.m_tilt3d, -3);
    EXPECT_EQ(o.m_protectedGroups, "gold");
    EXPECT_EQ(o.m_protectedMode, 1);
    EXPECT_EQ(o.m_textTransform, 2);
    EXPECT_EQ(o.m_storedValueE, 9);
    EXPECT_TRUE(o.m_useTheme);
    EXPECT_EQ(s.ShadowSpread, 6);
    EXPECT_EQ(s.ShadowGradientColor, wxColour(7, 8, 9));
    EXPECT_EQ(s.ShadowGradientAlpha, 99);
    EXPECT_EQ(s.ShadowGradientStyle, 4);
    EXPECT_EQ(s.ShadowGradientName, "Aqua");
    EXPECT_EQ(s.ShadowAnimation, 2);
    EXPECT_EQ(s.ShadowAnimationDuration, 1500);
    EXPECT_EQ(o.m_breakpointEasy.m_breakpoint, "768");
    EXPECT_EQ(o.m_breakpointEasy.m_fontSize, 9);
    EXPECT_EQ(o.m_breakpointEasy.m_margin, "1|2|3|4");
}

TEST(TessaraObjectRecord, Version100ReadsOnlyTheFirstThirtyItems)
{
    CTessaraDoc document;
    document.IncludeVisibilityDefault = false;
    CTessaraObject o;
    ASSERT_TRUE(ReadAt(o, RecordAt(100), 100, &document));
    EXPECT_EQ(o.m_document, &document);
    EXPECT_EQ(o.m_name, "Box1");
    EXPECT_TRUE(o.m_storedFlagB);
    EXPECT_EQ(o.m_opacity, 100);
    EXPECT_FALSE(o.m_includeVisibility);
    EXPECT_EQ(o.m_backgroundOverlay, 0);
    EXPECT_EQ(o.m_transitions.GetCount(), 0u);
    EXPECT_EQ(o.m_animations.GetCount(), 0u);
    EXPECT_EQ(o.m_customStyle, "");
    EXPECT_EQ(o.m_style.PaddingLeft, 0);
}

TEST(TessaraObjectRecord, Version300ReadsMarginsAndListsAndTurnsTheLegacyOverlayIntoTwo)
{
    CTessaraObject o;
    ASSERT_TRUE(ReadAt(o, RecordAt(300), 300));
    EXPECT_EQ(o.m_style.MarginBottom, 24);
    EXPECT_EQ(o.m_style.BackgroundSize[0], "cover");
    EXPECT_EQ(o.m_backgroundOverlay, 2);
    EXPECT_EQ(o.m_widthMode, 1); // behind the 400 gate
    EXPECT_EQ(o.m_style.FlexBasis, "");

    RecordValues noOverlay;
    noOverlay.legacyOverlay = false;
    CTessaraObject plain;
    plain.m_backgroundOverlay = 3;
    ASSERT_TRUE(ReadAt(plain, RecordAt(300, noOverlay), 300));
    EXPECT_EQ(plain.m_backgroundOverlay, 0);
}

TEST(TessaraObjectRecord, GatesBetweenWidthModeAndFlexItems)
{
    struct Case
    {
        int version;
        int widthMode;
        int valueF;
        wxString flexBasis;
    };
    const Case cases[] = {
        {399, 1, 800, ""}, {400, 0, 800, ""}, {401, 0, 640, ""}, {479, 0, 640, ""}, {480, 0, 640, "50%"}};
    for (const Case& c : cases)
    {
        CTessaraObject o;
        ASSERT_TRUE(ReadAt(o, RecordAt(c.version), c.version)) << c.version;
        EXPECT_EQ(o.m_widthMode, c.widthMode) << c.version;
        EXPECT_EQ(o.m_storedValueF, c.valueF) << c.version;
        EXPECT_EQ(o.m_style.FlexBasis, c.flexBasis) << c.version;
    }
}

TEST(TessaraObjectRecord, Version500TakesTheBackgroundAlphaFromTheByteItem)
{
    CTessaraObject o;
    ASSERT_TRUE(ReadAt(o, RecordAt(500), 500));
    EXPECT_EQ(o.m_style.BackgroundColor[0], wxColour(1, 2, 3, 200));
    EXPECT_EQ(o.m_style.ShadowColor.Alpha(), 255);
    EXPECT_EQ(o.m_backgroundOverlay, 2);
}

TEST(TessaraObjectRecord, GradientStylesOfRecordsBefore1080AreRenumbered)
{
    struct Case
    {
        int version;
        int stored;
        int expected;
    };
    const Case cases[] = {{1079, 15, 21}, {1079, 14, 20}, {1079, 13, 13}, {1080, 15, 15}, {100, 15, 0}};
    for (const Case& c : cases)
    {
        RecordValues values;
        values.gradientStyle = c.stored;
        CTessaraObject o;
        ASSERT_TRUE(ReadAt(o, RecordAt(c.version, values), c.version));
        EXPECT_EQ(o.m_style.GradientStyle[0], c.expected) << c.version << " " << c.stored;
    }
}

TEST(TessaraObjectRecord, Version1200ReadsUseThemeButNotTheGradientShadow)
{
    CTessaraObject o;
    ASSERT_TRUE(ReadAt(o, RecordAt(1200), 1200));
    EXPECT_TRUE(o.m_useTheme);
    EXPECT_EQ(o.m_textTransform, 2);
    EXPECT_EQ(o.m_style.ShadowSpread, 0);
    EXPECT_EQ(o.m_style.ShadowGradientName, "");
    EXPECT_EQ(o.m_breakpointEasy.m_breakpoint, "");
}

TEST(TessaraObjectRecord, OlderRecordsTakeIncludeVisibilityFromTheDocument)
{
    for (int version : {100, 150, 200, 289})
    {
        CTessaraDoc document;
        document.IncludeVisibilityDefault = false;
        CTessaraObject o;
        ASSERT_TRUE(ReadAt(o, RecordAt(version), version, &document));
        EXPECT_FALSE(o.m_includeVisibility) << version;
    }
    // From 290 on the record carries the flag (false here) whatever the
    // document's option says.
    CTessaraDoc document;
    CTessaraObject o;
    ASSERT_TRUE(ReadAt(o, RecordAt(290), 290, &document));
    EXPECT_FALSE(o.m_includeVisibility);
}

TEST(TessaraObjectRecord, PopulatedObjectSurvivesTheArchive)
{
    CTessaraObject source(wxRect(5, 6, 70, 80));
    source.m_id = 12;
    source.m_name = wxS("Menu\u00e91");
    source.m_style.BackgroundColor[1] = wxColour(9, 9, 9, 128);
    source.m_style.BackgroundAlpha[1] = 128;
    source.m_style.BackgroundColor[0] = wxColour(100, 110, 120, 64);
    source.m_style.ShadowColor = wxColour(1, 1, 1, 30);
    source.m_style.GradientStyle[0] = 30;
    source.m_backgroundOverlay = 1;
    source.m_useTheme = true;
    source.m_assetFolder = wxS("assets/menu");
    source.m_breakpointEasy.m_padding = wxS("5|5|5|5");
    CEventEx event;
    event.m_EventName = wxS("onclick");
    event.m_Action = CEventEx::ActionSetImage;
    event.m_Target = wxS("Image1");
    event.m_FileName = wxS("pictures/a.png");
    source.m_events.Add(event);
    event.m_Action = CEventEx::ActionToggle;
    source.m_events.Add(event);
    CTransition transition;
    transition.property = wxS("opacity");
    transition.duration = 750;
    source.m_transitions.Add(transition);
    CAnimation animation;
    animation.name = wxS("bounce");
    animation.delay = 250;
    source.m_animations.Add(animation);

    const Bytes bytes = Write(source);
    CTessaraObject copy;
    copy.m_transitions.Add(CTransition()); // transitions and animations are appended to
    ASSERT_TRUE(ReadAt(copy, bytes, 1310));

    EXPECT_EQ(copy.m_rect, source.m_rect);
    EXPECT_EQ(copy.m_name, source.m_name);
    EXPECT_EQ(copy.m_style.BackgroundColor[0], wxColour(100, 110, 120, 64));
    EXPECT_EQ(copy.m_style.BackgroundAlpha[1], 128);
    EXPECT_EQ(copy.m_style.ShadowColor, wxColour(1, 1, 1, 30));
    EXPECT_EQ(copy.m_style.GradientStyle[0], 30);
    EXPECT_EQ(copy.m_backgroundOverlay, 1);
    EXPECT_TRUE(copy.m_useTheme);
    EXPECT_EQ(copy.m_assetFolder, "assets/menu");
    EXPECT_EQ(copy.m_breakpointEasy.m_padding, "5|5|5|5");
    ASSERT_EQ(copy.m_events.GetCount(), 2u);
    EXPECT_EQ(copy.m_events[0].m_FileName, "pictures/a.png");
    EXPECT_EQ(copy.m_events[1].m_Action, CEventEx::ActionToggle);
    ASSERT_EQ(copy.m_transitions.GetCount(), 2u);
    EXPECT_EQ(copy.m_transitions[1].property, "opacity");
    EXPECT_EQ(copy.m_transitions[1].duration, 750);
    ASSERT_EQ(copy.m_animations.GetCount(), 1u);
    EXPECT_EQ(copy.m_animations[0].name, "bounce");
    EXPECT_EQ(copy.m_animations[0].delay, 250);
}

TEST(TessaraObjectRecord, WritesTheAlphaOfEachStateBackground)
{
    CTessaraObject o;
    o.m_style.BackgroundColor[1] = wxColour(0, 0, 0, 128);
    const Bytes bytes = Write(o);
    CTessaraObject copy;
    Reader reader(bytes, 1310);
    ASSERT_TRUE(copy.Serialize(reader.archive));
    EXPECT_EQ(copy.m_style.BackgroundAlpha[1], 128);
    // State 1 is not among the colour items: only its alpha travels, onto
    // the colour the object already had.
    EXPECT_FALSE(copy.m_style.BackgroundColor[1].IsOk());

    CTessaraObject withColour;
    withColour.m_style.BackgroundColor[1] = wxColour(4, 5, 6);
    Reader again(bytes, 1310);
    ASSERT_TRUE(withColour.Serialize(again.archive));
    EXPECT_EQ(withColour.m_style.BackgroundColor[1], wxColour(4, 5, 6, 128));
}

TEST(TessaraObjectRecord, KeepsItsDocumentWhenTheArchiveHasNone)
{
    CTessaraDoc document;
    CTessaraObject o;
    o.m_document = &document;
    ASSERT_TRUE(ReadAt(o, RecordAt(1310), 1310, nullptr));
    EXPECT_EQ(o.m_document, &document);
}

TEST(TessaraObjectRecord, TruncatedOrMistypedRecordsFailWithoutHarm)
{
    wxLogNull quiet;
    const Bytes full = RecordAt(1310);
    for (size_t cut : {size_t(0), size_t(1), size_t(40), full.size() / 2, full.size() - 1})
    {
        CTessaraObject o;
        Reader reader(Bytes(full.begin(), full.begin() + cut), 1310);
        EXPECT_FALSE(o.Serialize(reader.archive)) << cut;
    }

    // A string where the container id should be: the member keeps its value
    // and so does everything behind it.
    Bytes wrong = Join({Int(7), Str("x")});
    CTessaraObject o;
    o.m_name = wxS("Before");
    Reader reader(wrong, 1310);
    EXPECT_FALSE(o.Serialize(reader.archive));
    EXPECT_EQ(o.m_id, 7);
    EXPECT_EQ(o.m_containerId, -1);
    EXPECT_EQ(o.m_name, "Before");
}

TEST(TessaraObjectRecord, HugeEventCountOfADamagedRecordEndsAtTheData)
{
    wxLogNull quiet;
    // Item 19, the event count, follows the 18 items before it; rebuild the
    // head with a count far beyond the data.
    Bytes damaged = Join({Int(7), Int(3), Int(5), Int(10), Int(20), Int(300), Int(40), Color(wxColour(1, 2, 3)),
                          Bool(false), Int(2), Int(1), Str("after"), Str("inside"), Str("before"), Bool(true),
                          Str("Box1"), Bool(false), Int(45), Int(0x7fffffff)});
    CTessaraObject o;
    Reader reader(damaged, 100);
    EXPECT_FALSE(o.Serialize(reader.archive));
    EXPECT_EQ(o.m_events.GetCount(), 0u);
}

TEST(TessaraObjectRecord, asset_folder_outside_site_is_dropped)
{
    struct Case
    {
        const char* folder;
        const char* kept;
    };
    const Case cases[] = {{"media", "media"},
                          {"media/pictures", "media/pictures"},
                          {"../outside", ""},
                          {"media/../../outside", ""},
                          {"media/../other", ""},
                          {"/etc", ""},
                          {"..\\windows", ""},
                          {"~/home", ""},
                          {"", ""}};
    for (const Case& c : cases)
    {
        RecordValues values;
        values.assetFolder = wxString::FromUTF8(c.folder);
        CTessaraObject o;
        ASSERT_TRUE(ReadAt(o, RecordAt(1310, values), 1310)) << c.folder;
        EXPECT_EQ(o.m_assetFolder, wxString::FromUTF8(c.kept)) << c.folder;
    }
}
