// Card items: the stored layout item by item, older records read through
// their version gates, copies, placement inside a card area, copying a
// format, and the item-list helpers.
#include "objects/records/CardItem.h"
#include "core/records/BorderStyle.h"
#include "document/TessaraDoc.h"
#include "objects/records/CardItemCollection.h"
#include "tests/core/records/RecordArchiveBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

using namespace recordbytes;

namespace
{
// An item whose every stored value differs from the defaults.
CCardItem FilledItem()
{
    CCardItem item;
    item.Kind = CCardItem::KindButton;
    item.Value = wxS("400");
    item.ExtraValues = wxS("1.5~x~20");
    item.TextColor = wxColour(10, 20, 30);
    item.Background.BackgroundMode = 0;
    item.Background.BackgroundColor = wxColour(200, 100, 50);
    item.Background.AuxText = wxS("aux");
    item.StyleName = wxS("cta");
    item.UseTheme = true;
    item.FontSize = 14;
    item.FontStyle = 3;
    item.FontName = wxS("Verdana");
    item.TextAlign = 2;
    item.TextDecoration = 1;
    item.ExtraInts[0] = 5;
    item.ExtraInts[1] = 6;
    item.ExtraInts[2] = 7;
    item.ExtraInts[3] = 8;
    item.BorderColor = wxColour(1, 2, 3);
    item.BorderRadius = 4;
    item.BorderAlpha = 128;
    item.BorderWidth = 2;
    item.BorderStyle = 2;
    item.PaddingLeft = 11;
    item.PaddingTop = 12;
    item.PaddingRight = 13;
    item.PaddingBottom = 14;
    item.MarginLeft = 21;
    item.MarginTop = 22;
    item.MarginRight = 23;
    item.MarginBottom = 24;
    item.Left = 100;
    item.Top = 200;
    item.Width = 300;
    item.Height = 400;
    item.HorizontalMode = 1;
    item.VerticalMode = 2;
    item.MinWidth = wxS("50");
    item.MaxWidth = wxS("600");
    item.Link.Text = wxS("Buy now");
    item.Link.Url = wxS("smartlink://page00003");
    item.Link.Events.Add(CEventEx());
    item.Options[wxS("-1")] = wxS("base");
    item.Options[wxS("768")] = wxS("tablet");
    CAnimation animation;
    animation.name = wxS("fadeIn");
    item.Animations.Add(animation);
    CTransition transition;
    transition.property = wxS("opacity");
    transition.value = wxS("0.5");
    item.Transitions.Add(transition);
    item.MouseTrack = 3;
    item.Tilt3D = -15;
    item.Shape.m_fontName = wxS("Shapes");
    item.Shape.m_glyphCode = 7;
    return item;
}

// The stored items of an item, group by group, each with the version from
// which a reader takes it. Sub-records are written by their own writers;
// `version` cuts the background record back to what that version stored.
std::vector<std::pair<int, Bytes>> ItemGroups(CCardItem& item, int version)
{
    Bytes background = Write(item.Background);
    if (version < 980) // the background's last item, its aux text, came with 980
        background.resize(background.size() - Str(item.Background.AuxText).size());

    Bytes options = Int(static_cast<int>(item.Options.size()));
    for (const auto& entry : item.Options)
        Append(options, Join({Str(entry.first), Str(entry.second)}));

    std::vector<std::pair<int, Bytes>> groups;
    groups.push_back(
        {0, Join({Int(item.Kind), Str(item.Value), Str(item.ExtraValues), Color(item.TextColor), background,
                  Color(item.BorderColor), Int(item.BorderAlpha), Int(item.BorderRadius), Int(item.BorderWidth),
                  Int(item.BorderStyle),
                  // padding and margin: top, right, bottom, then left
                  Int(item.PaddingTop), Int(item.PaddingRight), Int(item.PaddingBottom), Int(item.PaddingLeft),
                  Int(item.MarginTop), Int(item.MarginRight), Int(item.MarginBottom), Int(item.MarginLeft),
                  Int(item.FontSize), Int(item.FontStyle), Str(item.FontName), Write(item.Link), options})});
    groups.push_back(
        {680, Join({Int(1), Write(item.Animations[0]), Int(1), Write(item.Transitions[0]), Int(item.TextAlign)})});
    groups.push_back({880, Int(item.TextDecoration)});
    groups.push_back({980, Join({Str(item.StyleName), Int(item.Left), Int(item.Top), Int(item.Width), Int(item.Height),
                                 Int(item.HorizontalMode), Int(item.VerticalMode), Str(item.MinWidth),
                                 Str(item.MaxWidth), Int(item.MouseTrack), Int(item.Tilt3D), Write(item.Shape)})});
    groups.push_back({1080, Join({Bool(item.UseTheme), Int(item.ExtraInts[0]), Int(item.ExtraInts[1]),
                                  Int(item.ExtraInts[2]), Int(item.ExtraInts[3])})});
    return groups;
}

Bytes ItemAt(CCardItem& item, int version)
{
    Bytes bytes;
    for (const auto& group : ItemGroups(item, version))
        if (version >= group.first)
            Append(bytes, group.second);
    return bytes;
}

bool ReadAt(CCardItem& item, const Bytes& bytes, int version)
{
    Reader reader(bytes, version);
    const bool ok = item.Serialize(reader.archive);
    wxLogNull quiet;
    int more = 0;
    EXPECT_FALSE(reader.archive.ReadInt(more)) << "items left after an item of version " << version;
    return ok;
}

// The values that take part in storing and copying.
void ExpectSameStoredValues(const CCardItem& a, const CCardItem& b)
{
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.Value, b.Value);
    EXPECT_EQ(a.ExtraValues, b.ExtraValues);
    EXPECT_EQ(a.TextColor, b.TextColor);
    EXPECT_EQ(a.Background.BackgroundMode, b.Background.BackgroundMode);
    EXPECT_EQ(a.Background.BackgroundColor, b.Background.BackgroundColor);
    EXPECT_EQ(a.Background.AuxText, b.Background.AuxText);
    EXPECT_EQ(a.StyleName, b.StyleName);
    EXPECT_EQ(a.UseTheme, b.UseTheme);
    EXPECT_EQ(a.FontSize, b.FontSize);
    EXPECT_EQ(a.FontStyle, b.FontStyle);
    EXPECT_EQ(a.FontName, b.FontName);
    EXPECT_EQ(a.TextAlign, b.TextAlign);
    EXPECT_EQ(a.TextDecoration, b.TextDecoration);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.ExtraInts[i], b.ExtraInts[i]);
    EXPECT_EQ(a.BorderColor.GetRGB(), b.BorderColor.GetRGB());
    EXPECT_EQ(a.BorderAlpha, b.BorderAlpha);
    EXPECT_EQ(a.BorderRadius, b.BorderRadius);
    EXPECT_EQ(a.BorderWidth, b.BorderWidth);
    EXPECT_EQ(a.BorderStyle, b.BorderStyle);
    EXPECT_EQ(a.PaddingLeft, b.PaddingLeft);
    EXPECT_EQ(a.PaddingTop, b.PaddingTop);
    EXPECT_EQ(a.PaddingRight, b.PaddingRight);
    EXPECT_EQ(a.PaddingBottom, b.PaddingBottom);
    EXPECT_EQ(a.MarginLeft, b.MarginLeft);
    EXPECT_EQ(a.MarginTop, b.MarginTop);
    EXPECT_EQ(a.MarginRight, b.MarginRight);
    EXPECT_EQ(a.MarginBottom, b.MarginBottom);
    EXPECT_EQ(a.Left, b.Left);
    EXPECT_EQ(a.Top, b.Top);
    EXPECT_EQ(a.Width, b.Width);
    EXPECT_EQ(a.Height, b.Height);
    EXPECT_EQ(a.HorizontalMode, b.HorizontalMode);
    EXPECT_EQ(a.VerticalMode, b.VerticalMode);
    EXPECT_EQ(a.MinWidth, b.MinWidth);
    EXPECT_EQ(a.MaxWidth, b.MaxWidth);
    EXPECT_EQ(a.Link.Text, b.Link.Text);
    EXPECT_EQ(a.Link.Url, b.Link.Url);
    EXPECT_EQ(a.Link.Events.GetCount(), b.Link.Events.GetCount());
    EXPECT_EQ(a.Options, b.Options);
    ASSERT_EQ(a.Animations.GetCount(), b.Animations.GetCount());
    for (size_t i = 0; i < a.Animations.GetCount(); ++i)
        EXPECT_EQ(a.Animations[i].name, b.Animations[i].name);
    ASSERT_EQ(a.Transitions.GetCount(), b.Transitions.GetCount());
    for (size_t i = 0; i < a.Transitions.GetCount(); ++i)
        EXPECT_EQ(a.Transitions[i].value, b.Transitions[i].value);
    EXPECT_EQ(a.MouseTrack, b.MouseTrack);
    EXPECT_EQ(a.Tilt3D, b.Tilt3D);
    EXPECT_EQ(a.Shape.m_fontName, b.Shape.m_fontName);
    EXPECT_EQ(a.Shape.m_glyphCode, b.Shape.m_glyphCode);
}
} // namespace

TEST(CardItem, DefaultsAndRegistration)
{
    CCardItem item;
    EXPECT_EQ(item.Kind, CCardItem::KindText);
    EXPECT_EQ(item.TextColor, wxColour(0, 0, 0, 255));
    EXPECT_EQ(item.Background.BackgroundMode, 2);
    EXPECT_EQ(item.Background.BackgroundColor, wxColour(255, 255, 255, 255));
    EXPECT_EQ(item.FontSize, 10);
    EXPECT_EQ(item.FontName, "Arial");
    EXPECT_EQ(item.BorderStyle, 3);
    EXPECT_EQ(item.BorderAlpha, 255);
    EXPECT_EQ(item.LayoutHeight, -1);
    EXPECT_EQ(item.ExtraInts[3], -1);
    EXPECT_EQ(wxRect(item.Left, item.Top, item.Width, item.Height), wxRect(0, 0, 32, 32));
    EXPECT_EQ(item.HorizontalMode, 4);
    EXPECT_EQ(item.VerticalMode, 4);
    EXPECT_EQ(item.Shape.m_fontName, "Blobs");
    EXPECT_EQ(item.Shape.m_glyphCode, 0);

    for (const char* name : {"CCardItem", "CCardItemCollection"})
    {
        wxObject* made = wxCreateDynamicObject(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(wxString(made->GetClassInfo()->GetBaseClassName1()), "wxObject");
        delete made;
    }
}

TEST(CardItem, WritesEveryItemInTableOrder)
{
    CCardItem item = FilledItem();
    EXPECT_EQ(Write(item), ItemAt(item, 1310));
}

TEST(CardItem, CurrentRecordReadsBackEveryStoredValue)
{
    CCardItem item = FilledItem();
    CCardItem read;
    ASSERT_TRUE(ReadAt(read, ItemAt(item, 1310), 1310));
    ExpectSameStoredValues(read, item);
    // The border alpha travels beside the colour and is applied again.
    EXPECT_EQ(read.BorderColor.Alpha(), 128);
}

TEST(CardItem, OlderRecordsKeepTheLaterItemsAtTheirDefaults)
{
    struct Case
    {
        int version;
        bool animations; // animations, transitions, alignment
        bool decoration;
        bool placement; // class, placement, width bounds, motion, shape
        bool theme;     // Use Theme and the extra values
    };
    const Case cases[] = {{679, false, false, false, false}, {680, true, false, false, false},
                          {879, true, false, false, false},  {880, true, true, false, false},
                          {979, true, true, false, false},   {980, true, true, true, false},
                          {1079, true, true, true, false},   {1080, true, true, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        CCardItem item = FilledItem();
        CCardItem read;
        const CCardItem defaults;
        ASSERT_TRUE(ReadAt(read, ItemAt(item, c.version), c.version));
        // Always read.
        EXPECT_EQ(read.Kind, item.Kind);
        EXPECT_EQ(read.PaddingLeft, item.PaddingLeft);
        EXPECT_EQ(read.Link.Text, item.Link.Text);
        EXPECT_EQ(read.Options, item.Options);

        EXPECT_EQ(read.Animations.GetCount(), c.animations ? 1u : 0u);
        EXPECT_EQ(read.Transitions.GetCount(), c.animations ? 1u : 0u);
        EXPECT_EQ(read.TextAlign, c.animations ? item.TextAlign : defaults.TextAlign);
        EXPECT_EQ(read.TextDecoration, c.decoration ? item.TextDecoration : defaults.TextDecoration);
        EXPECT_EQ(read.StyleName, c.placement ? item.StyleName : defaults.StyleName);
        EXPECT_EQ(read.Left, c.placement ? item.Left : defaults.Left);
        EXPECT_EQ(read.VerticalMode, c.placement ? item.VerticalMode : defaults.VerticalMode);
        EXPECT_EQ(read.MinWidth, c.placement ? item.MinWidth : defaults.MinWidth);
        EXPECT_EQ(read.MaxWidth, c.placement ? item.MaxWidth : defaults.MaxWidth);
        EXPECT_EQ(read.Tilt3D, c.placement ? item.Tilt3D : defaults.Tilt3D);
        EXPECT_EQ(read.Shape.m_fontName, c.placement ? item.Shape.m_fontName : defaults.Shape.m_fontName);
        EXPECT_EQ(read.UseTheme, c.theme ? item.UseTheme : false);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(read.ExtraInts[i], c.theme ? item.ExtraInts[i] : -1);
    }
}

TEST(CardItem, ReadingAddsToTheMapAndAppendsAnimations)
{
    CCardItem item = FilledItem();
    const Bytes bytes = Write(item);

    CCardItem read;
    read.Options[wxS("768")] = wxS("old");
    read.Options[wxS("480")] = wxS("kept");
    CAnimation existing;
    existing.name = wxS("existing");
    read.Animations.Add(existing);
    ASSERT_TRUE(ReadAt(read, bytes, 1310));
    EXPECT_EQ(read.Options[wxS("768")], "tablet");
    EXPECT_EQ(read.Options[wxS("480")], "kept");
    EXPECT_EQ(read.Options.size(), 3u);
    ASSERT_EQ(read.Animations.GetCount(), 2u);
    EXPECT_EQ(read.Animations[0].name, "existing");
    EXPECT_EQ(read.Animations[1].name, "fadeIn");
}

TEST(CardItem, ImageFileIsStoredRelativeToTheProject)
{
    ScratchFolder project;
    const wxString picture = project.Write("pics/photo.png", "x");

    CTessaraDoc document;
    CCardItem image;
    image.Kind = CCardItem::KindImage;
    image.FontName = picture;
    CCardItem text;
    text.FontName = wxS("/fonts/Open Sans.ttf"); // a font family is never a path

    for (CCardItem* item : {&image, &text})
    {
        wxMemoryOutputStream out;
        {
            wxSerialize archive(out);
            archive.SetDocument(&document);
            archive.SetProjectFolder(project.Path());
            item->Serialize(archive);
        }
        Bytes bytes(out.GetLength());
        out.CopyTo(bytes.data(), bytes.size());
        const Bytes stored = item == &image ? Str(wxS("pics/photo.png")) : Str(item->FontName);
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end()), bytes.end());

        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize archive(in);
        archive.SetDocument(&document);
        archive.SetProjectFolder(project.Path());
        CCardItem read;
        ASSERT_TRUE(read.Serialize(archive));
        EXPECT_EQ(read.FontName, item->FontName);
    }
}

TEST(CardItem, MotionEffectsComeFromThePageObjectWriter)
{
    CCardItem item;
    EXPECT_EQ(item.GetMotionEffectAttributes(), "");
    CTransition keyframe;
    keyframe.state = 9;
    keyframe.property = wxS("opacity");
    keyframe.value = wxS("0");
    keyframe.duration = 0; // the scroll offset
    item.Transitions.Add(keyframe);
    item.Tilt3D = 5;
    EXPECT_EQ(item.GetMotionEffectAttributes(), " data-top=\"opacity:0;\" data-3dtilt data-tilt-max=\"5\"");
}

TEST(CardItem, TruncatedRecordFailsWithoutCrashing)
{
    CCardItem item = FilledItem();
    const Bytes bytes = Write(item);
    wxLogNull quiet;
    for (size_t cut : {size_t(0), size_t(3), bytes.size() / 2, bytes.size() - 1})
    {
        Reader reader(Bytes(bytes.begin(), bytes.begin() + cut));
        CCardItem read;
        EXPECT_FALSE(read.Serialize(reader.archive)) << cut;
    }
}

TEST(CardItem, CopiesAreDeepAndSelfAssignmentKeepsEverything)
{
    CCardItem item = FilledItem();
    item.LayoutHeight = 77;
    item.DrawnRect = wxRect(1, 2, 3, 4);
    item.LayoutValues[1] = 9;

    CCardItem copy(item);
    ExpectSameStoredValues(copy, item);
    EXPECT_EQ(copy.LayoutHeight, 77);
    EXPECT_EQ(copy.DrawnRect, wxRect(1, 2, 3, 4));
    EXPECT_EQ(copy.LayoutValues[1], 9);

    copy.Link.Events.Clear();
    copy.Animations[0].name = wxS("changed");
    copy.Transitions.Clear();
    copy.Options[wxS("-1")] = wxS("changed");
    EXPECT_EQ(item.Link.Events.GetCount(), 1u);
    EXPECT_EQ(item.Animations[0].name, "fadeIn");
    EXPECT_EQ(item.Transitions.GetCount(), 1u);
    EXPECT_EQ(item.Options[wxS("-1")], "base");

    CCardItem assigned;
    assigned = item;
    ExpectSameStoredValues(assigned, item);

    CCardItem& self = item;
    item = self;
    ExpectSameStoredValues(item, FilledItem());
}

TEST(CardItem, KindNames)
{
    const std::pair<int, const char*> names[] = {
        {0, "Text"},       {1, "Image"},         {2, "Button"}, {3, "Video"},     {4, "Divider"},
        {5, "Header"},     {6, "Footer"},        {7, "HTML"},   {8, "List Item"}, {9, "Shape"},
        {10, "Ecommerce"}, {11, "Column Break"}, {12, "Text"},  {13, ""},         {-1, ""}};
    for (const auto& name : names)
    {
        CCardItem item;
        item.Kind = name.first;
        EXPECT_EQ(item.GetKindName(), name.second) << name.first;
    }
}

TEST(CardItem, DisplayTextByKind)
{
    struct Case
    {
        int kind;
        const char* linkText;
        const char* expected;
    };
    const wxString longText(wxS('a'), 51);
    CCardItem item;
    item.FontName = wxS("photo.png");
    item.Value = wxS("25%");
    item.Link.Image = wxS("fa-star");
    item.BorderWidth = 2;
    item.BorderColor = wxColour(0x12, 0xAB, 0xEF);
    item.BorderStyle = 2;
    item.Shape.m_fontName = wxS("Blobs");
    item.Shape.m_glyphCode = 3;
    const Case cases[] = {
        {CCardItem::KindImage, "alt", "photo.png"}, {CCardItem::KindButton, "Go", "Go"},
        {CCardItem::KindButton, "", "[fa-star]"},   {CCardItem::KindListItem, "", "[fa-star]"},
        {CCardItem::KindVideo, "x", "Video"},       {CCardItem::KindDivider, "x", "2px #12ABEF dashed"},
        {CCardItem::KindShape, "x", "Blobs [3]"},   {CCardItem::KindColumnBreak, "x", "25%"},
        {CCardItem::KindText, "Hello", "Hello"},    {CCardItem::KindHeader, "Title", "Title"}};
    for (const Case& c : cases)
    {
        item.Kind = c.kind;
        item.Link.Text = c.linkText;
        EXPECT_EQ(item.GetDisplayText(), c.expected) << c.kind;
    }
    item.Kind = CCardItem::KindText;
    item.Link.Text = longText.Left(50);
    EXPECT_EQ(item.GetDisplayText(), longText.Left(50));
    item.Link.Text = longText;
    EXPECT_EQ(item.GetDisplayText(), longText.Left(50) + "...");
}

TEST(CardItem, RectangleByPlacementMode)
{
    struct Case
    {
        int hMode;
        int vMode;
        int left, top, width, height;
        wxRect expected;
    };
    const wxRect area(10, 20, 500, 300);
    const Case cases[] = {
        // The default item scales: 32 thousandths of 500 and of 300.
        {4, 4, 0, 0, 32, 32, wxRect(10, 20, 16, 10)},
        {0, 0, 5, 6, 100, 50, wxRect(15, 26, 100, 50)},
        {1, 1, 999, 999, 101, 51, wxRect(10 + 399 / 2, 20 + 249 / 2, 101, 51)},
        {2, 2, 5, 6, 100, 50, wxRect(10 + 500 - 5 - 100, 20 + 300 - 6 - 50, 100, 50)},
        {3, 3, 5, 6, 15, 16, wxRect(15, 26, 480, 278)},
        // Thousandths rounded half to even: 1 x 500 / 1000 is 0.5, 3 x 500 /
        // 1000 is 1.5.
        {4, 0, 1, 0, 3, 10, wxRect(10, 20, 2, 10)},
        {4, 0, 3, 0, 5, 10, wxRect(12, 20, 2, 10)},
        // Unknown modes: no size; the height becomes 1.
        {7, 9, 5, 6, 100, 50, wxRect(15, 26, 1, 1)},
    };
    for (const Case& c : cases)
    {
        CCardItem item;
        item.HorizontalMode = c.hMode;
        item.VerticalMode = c.vMode;
        item.Left = c.left;
        item.Top = c.top;
        item.Width = c.width;
        item.Height = c.height;
        EXPECT_EQ(item.GetRect(area), c.expected) << c.hMode << "/" << c.vMode;
    }
}

TEST(CardItem, WidthBoundsAndAspectRatios)
{
    const wxRect area(0, 0, 1000, 1000);
    CCardItem item;
    item.HorizontalMode = 0;
    item.VerticalMode = 0;
    item.Width = 160;
    item.Height = 40;

    // A maximum below the minimum wins.
    item.MinWidth = wxS("200");
    item.MaxWidth = wxS("120");
    EXPECT_EQ(item.GetRect(area).width, 120);
    item.MaxWidth.clear();
    EXPECT_EQ(item.GetRect(area).width, 200);
    item.MinWidth.clear();

    struct Case
    {
        int kind;
        int option;
        int expectedHeight;
    };
    const Case cases[] = {
        {CCardItem::KindShape, 0, 40},  {CCardItem::KindShape, 1, 160}, {CCardItem::KindShape, 2, 106},
        {CCardItem::KindShape, 3, 120}, {CCardItem::KindShape, 4, 90},  {CCardItem::KindShape, 5, 240},
        {CCardItem::KindShape, 6, 213}, {CCardItem::KindShape, 7, 284}, {CCardItem::KindVideo, 0, 90},
        {CCardItem::KindVideo, 1, 120}, {CCardItem::KindVideo, 2, 40},  {CCardItem::KindText, 1, 40}};
    for (const Case& c : cases)
    {
        item.Kind = c.kind;
        item.FontSize = c.option;
        EXPECT_EQ(item.GetRect(area).height, c.expectedHeight) << c.kind << "/" << c.option;
    }

    // An inline image keeps the ratio of its natural size.
    item.Kind = CCardItem::KindImage;
    item.Width = 200;
    item.Value = wxS("400");
    item.ExtraValues = wxS("300");
    item.FontSize = 0;
    EXPECT_EQ(item.GetRect(area).height, 150);
    item.FontSize = 1;
    EXPECT_EQ(item.GetRect(area).height, 40);
    // A natural width of 0 keeps the width as height; halves round away
    // from zero.
    item.FontSize = 0;
    item.Value = wxS("0");
    EXPECT_EQ(item.GetRect(area).height, 200);
    item.Value = wxS("400");
    item.ExtraValues = wxS("301");
    item.Width = 200; // 200 x 301 / 400 = 150.5
    EXPECT_EQ(item.GetRect(area).height, 151);
}

TEST(CardItem, damaged_placement_values_stay_in_range)
{
    CCardItem item;
    item.Kind = CCardItem::KindShape;
    item.FontSize = 7; // 9:16, the height is 16/9 of the width
    item.HorizontalMode = CCardItem::PlaceEnd;
    item.VerticalMode = CCardItem::PlaceStart;
    item.Left = INT_MIN;
    item.Top = INT_MAX;
    item.Width = 9;
    wxRect rect = item.GetRect(wxRect(100, 100, 500, 500));
    EXPECT_EQ(rect.x, INT_MAX);
    EXPECT_EQ(rect.y, INT_MAX);
    EXPECT_EQ(rect.height, 16);

    item.HorizontalMode = CCardItem::PlaceStart;
    item.Left = 0;
    item.Width = INT_MAX;
    rect = item.GetRect(wxRect(100, 100, 500, 500));
    EXPECT_EQ(rect.width, INT_MAX);
    EXPECT_EQ(rect.height, INT_MAX);

    item.HorizontalMode = CCardItem::PlaceScale;
    item.Left = INT_MAX;
    EXPECT_EQ(item.GetRect(wxRect(0, 0, INT_MAX, 10)).x, INT_MAX);
}

TEST(CardItem, DrawnRectangleGoesBackIntoThePlacement)
{
    const wxRect area(10, 20, 500, 400);
    const wxRect drawn(60, 120, 250, 100);
    for (int mode = 0; mode <= 4; ++mode)
    {
        CCardItem item;
        item.HorizontalMode = mode;
        item.VerticalMode = mode;
        item.SetRect(area, drawn);
        const wxRect placed = item.GetRect(area);
        if (mode == 1)
            EXPECT_EQ(placed.GetSize(), drawn.GetSize()); // centred: only the size is kept
        else
            EXPECT_EQ(placed, drawn) << mode;
    }

    CCardItem scaled;
    scaled.SetRect(area, drawn);
    EXPECT_EQ(scaled.Left, 100); // 50 of 500
    EXPECT_EQ(scaled.Width, 500);
    EXPECT_EQ(scaled.Top, 250);
    EXPECT_EQ(scaled.Height, 250);

    // The aspect rule corrects the drawn height first.
    CCardItem video;
    video.Kind = CCardItem::KindVideo;
    video.FontSize = 0; // 16:9
    video.HorizontalMode = 0;
    video.VerticalMode = 0;
    video.SetRect(area, wxRect(10, 20, 160, 10));
    EXPECT_EQ(video.Height, 90);

    // Scaling against an empty area keeps the previous values.
    CCardItem empty;
    empty.SetRect(wxRect(0, 0, 0, 0), drawn);
    EXPECT_EQ(wxRect(empty.Left, empty.Top, empty.Width, empty.Height), wxRect(0, 0, 32, 32));
}

TEST(CardItem, CopyFormatKeepsLinkSourceAndChosenParts)
{
    CCardItem text;
    text.Kind = CCardItem::KindText;
    text.FontName = wxS("Georgia");
    text.FontSize = 18;
    text.TextColor = wxColour(255, 0, 0);
    text.Link.Text = wxS("Text link");
    CEventEx clickEvent;
    clickEvent.m_EventName = wxS("onclick");
    text.Link.Events.Add(clickEvent);
    CAnimation textAnimation;
    textAnimation.name = wxS("textAnimation");
    text.Animations.Add(textAnimation);

    const auto makeImage = []()
    {
        CCardItem image;
        image.Kind = CCardItem::KindImage;
        image.FontName = wxS("photo.png");
        image.TextColor = wxColour(0, 0, 255);
        image.Link.Text = wxS("Image alt");
        CAnimation own;
        own.name = wxS("imageAnimation");
        image.Animations.Add(own);
        return image;
    };

    // Onto an image: its link stays, and it becomes a text item with the
    // other item's font.
    CCardItem image = makeImage();
    image.CopyFormat(text, false, false, false);
    EXPECT_EQ(image.Kind, CCardItem::KindText);
    EXPECT_EQ(image.FontName, "Georgia");
    EXPECT_EQ(image.FontSize, 18);
    EXPECT_EQ(image.Link.Text, "Image alt");
    EXPECT_EQ(image.Link.Events.GetCount(), 0u);
    EXPECT_EQ(image.TextColor, wxColour(0, 0, 255));
    ASSERT_EQ(image.Animations.GetCount(), 1u);
    EXPECT_EQ(image.Animations[0].name, "imageAnimation");

    image = makeImage();
    image.CopyFormat(text, true, true, true);
    EXPECT_EQ(image.TextColor, wxColour(255, 0, 0));
    EXPECT_EQ(image.Link.Text, "Image alt");
    ASSERT_EQ(image.Link.Events.GetCount(), 1u);
    EXPECT_EQ(image.Link.Events[0].m_EventName, "onclick");
    ASSERT_EQ(image.Animations.GetCount(), 1u);
    EXPECT_EQ(image.Animations[0].name, "textAnimation");

    // An image taking the format of another image keeps its own picture.
    CCardItem other = makeImage();
    other.FontName = wxS("other.png");
    other.BorderWidth = 5;
    image = makeImage();
    image.CopyFormat(other, false, false, false);
    EXPECT_EQ(image.FontName, "photo.png");
    EXPECT_EQ(image.BorderWidth, 5);
}

TEST(CardItem, ShapePathStartsAtTheOrigin)
{
    CCardItem item;
    item.Kind = CCardItem::KindShape;
    item.Shape.m_fontName = wxS("Font Awesome");
    item.Shape.m_points = {wxPoint(100, 200), wxPoint(300, 200), wxPoint(300, 400)};
    item.Shape.m_pointTypes = {0, 1, 1, 9};
    item.Shape.m_points.push_back(wxPoint(0, 0));

    const wxGraphicsPath& path = item.GetShapePath();
    ASSERT_FALSE(path.IsNull());
    double x = -1, y = -1, w = 0, h = 0;
    path.GetBox(&x, &y, &w, &h);
    EXPECT_NEAR(x, 0.0, 1e-6);
    EXPECT_NEAR(y, 0.0, 1e-6);
    EXPECT_NEAR(w, 200.0, 1e-6);
    EXPECT_NEAR(h, 200.0, 1e-6);
    EXPECT_NEAR(item.ShapeBounds[2], 200.0, 1e-6);
    EXPECT_NEAR(item.ShapeBounds[3], 200.0, 1e-6);

    // Copies do not share the cache: a copy builds its own.
    CCardItem copy(item);
    EXPECT_EQ(copy.ShapeBounds[2], 0.0);
    EXPECT_FALSE(copy.GetShapePath().IsNull());
}

TEST(CardItem, SwapAndSameKinds)
{
    CCardItemArray items;
    for (int kind : {0, 1, 2})
    {
        CCardItem item;
        item.Kind = kind;
        item.Link.Text = wxString::Format("item %d", kind);
        items.Add(item);
    }

    SwapCardItems(items, 0, 2);
    EXPECT_EQ(items[0].Link.Text, "item 2");
    EXPECT_EQ(items[2].Link.Text, "item 0");
    for (const std::pair<int, int>& out : {std::pair<int, int>(-1, 0), {0, 3}, {3, 1}})
    {
        SwapCardItems(items, out.first, out.second);
        EXPECT_EQ(items[0].Link.Text, "item 2");
        EXPECT_EQ(items[1].Link.Text, "item 1");
        EXPECT_EQ(items[2].Link.Text, "item 0");
    }

    CCardItemArray same(items);
    EXPECT_TRUE(SameCardItemKinds(items, same));
    EXPECT_TRUE(SameCardItemKinds(CCardItemArray(), CCardItemArray()));
    same[1].Kind = CCardItem::KindVideo;
    EXPECT_FALSE(SameCardItemKinds(items, same));
    same.RemoveAt(1);
    EXPECT_FALSE(SameCardItemKinds(items, same));
}

TEST(CardItem, CollectionCopiesItsItems)
{
    CCardItemArray items;
    items.Add(FilledItem());
    CCardItemCollection collection(nullptr, items);
    items[0].Link.Text = wxS("changed");
    EXPECT_EQ(collection.m_items[0].Link.Text, "Buy now");

    CCardItemCollection copy(collection);
    copy.m_items[0].Kind = CCardItem::KindVideo;
    EXPECT_EQ(collection.m_items[0].Kind, CCardItem::KindButton);
    EXPECT_EQ(copy.m_card, collection.m_card);
}
