#include "core/records/BackgroundStyle.h"
#include "core/records/TessaraStyle.h"
#include "tests/core/records/RecordArchiveBytes.h"

#include <gtest/gtest.h>

using namespace recordbytes;

namespace
{
CBackgroundStyle Populated(int seed)
{
    CBackgroundStyle b;
    b.BackgroundMode = seed + 1;
    b.BackgroundColor = wxColour(seed & 0xff, 20, 30, 40);
    b.GradientColor = wxColour(50, seed & 0xff, 70);
    b.BackgroundAlpha = 40;
    b.GradientAlpha = seed + 2;
    b.GradientStyle = seed + 3;
    b.PatternStyle = seed + 4;
    b.GradientName = wxString::Format("gradient%d", seed);
    b.Texture = wxString::Format("texture%d", seed);
    b.BackgroundImage = wxString::Format("/pictures/%d.png", seed);
    b.BackgroundRepeat = seed + 5;
    b.BackgroundHAlign = seed + 6;
    b.BackgroundVAlign = seed + 7;
    b.BackgroundSize = wxString::Format("%dpx", seed);
    b.AuxMode = seed + 8;
    b.AuxText = wxString::Format("aux%d", seed);
    return b;
}

// The record as a project of the given version holds it.
Bytes RecordBytes(const CBackgroundStyle& b, int version)
{
    Bytes bytes = Join({Color(b.BackgroundColor), Str(b.BackgroundImage), Int(b.BackgroundMode),
                        Int(b.BackgroundRepeat), Int(b.BackgroundHAlign), Int(b.BackgroundVAlign),
                        Int(b.BackgroundAlpha), Str(b.BackgroundSize), Color(b.GradientColor), Int(b.GradientAlpha),
                        Int(b.GradientStyle), Str(b.Texture), Str(b.GradientName), Int(b.PatternStyle)});
    if (version >= 580)
        Append(bytes, Int(b.AuxMode));
    if (version >= 980)
        Append(bytes, Str(b.AuxText));
    return bytes;
}

void ExpectSameExceptAux(const CBackgroundStyle& a, const CBackgroundStyle& b)
{
    EXPECT_EQ(a.BackgroundMode, b.BackgroundMode);
    EXPECT_EQ(a.BackgroundColor, b.BackgroundColor);
    if (a.BackgroundColor.IsOk() && b.BackgroundColor.IsOk())
    {
        EXPECT_EQ(a.BackgroundColor.Alpha(), b.BackgroundColor.Alpha());
    }
    EXPECT_EQ(a.GradientColor, b.GradientColor);
    EXPECT_EQ(a.BackgroundAlpha, b.BackgroundAlpha);
    EXPECT_EQ(a.GradientAlpha, b.GradientAlpha);
    EXPECT_EQ(a.GradientStyle, b.GradientStyle);
    EXPECT_EQ(a.PatternStyle, b.PatternStyle);
    EXPECT_EQ(a.GradientName, b.GradientName);
    EXPECT_EQ(a.Texture, b.Texture);
    EXPECT_EQ(a.BackgroundImage, b.BackgroundImage);
    EXPECT_EQ(a.BackgroundRepeat, b.BackgroundRepeat);
    EXPECT_EQ(a.BackgroundHAlign, b.BackgroundHAlign);
    EXPECT_EQ(a.BackgroundVAlign, b.BackgroundVAlign);
    EXPECT_EQ(a.BackgroundSize, b.BackgroundSize);
}

constexpr int Sentinel = 4242;

bool NextIsSentinel(wxSerialize& archive)
{
    int value = 0;
    return archive.ReadInt(value) && value == Sentinel;
}
} // namespace

TEST(BackgroundStyle, DefaultIsTransparentOverOpaqueWhite)
{
    const CBackgroundStyle b;
    EXPECT_EQ(b.BackgroundMode, 2);
    EXPECT_EQ(b.BackgroundColor, wxColour(255, 255, 255));
    EXPECT_EQ(b.BackgroundColor.Alpha(), 255);
    EXPECT_EQ(b.GradientColor, wxColour(255, 255, 255));
    EXPECT_EQ(b.BackgroundAlpha, 255);
    EXPECT_EQ(b.GradientAlpha, 255);
    EXPECT_EQ(b.AuxMode, 0);
    EXPECT_TRUE(b.AuxText.empty());
}

TEST(BackgroundStyle, LayoutOfTheRecord)
{
    CBackgroundStyle b = Populated(3);
    EXPECT_EQ(Write(b), RecordBytes(b, wxSerialize::CurrentFileVersion));
}

TEST(BackgroundStyle, WritingTakesTheAlphaFromTheColour)
{
    CBackgroundStyle b;
    b.BackgroundColor = wxColour(1, 2, 3, 60);
    b.BackgroundAlpha = 255;
    const Bytes bytes = Write(b);
    EXPECT_EQ(b.BackgroundAlpha, 60);
    EXPECT_EQ(bytes, RecordBytes(b, wxSerialize::CurrentFileVersion));
}

TEST(BackgroundStyle, RoundTripKeepsEveryMember)
{
    CBackgroundStyle source = Populated(4);
    Reader reader(Join({Write(source), Int(Sentinel)}));
    CBackgroundStyle target = Populated(5);
    target.Serialize(reader.archive);
    EXPECT_TRUE(NextIsSentinel(reader.archive));
    ExpectSameExceptAux(target, source);
    EXPECT_EQ(target.BackgroundColor.Alpha(), 40);
    EXPECT_EQ(target.GradientColor.Alpha(), 255); // colour items carry no alpha
    EXPECT_EQ(target.AuxMode, source.AuxMode);
    EXPECT_EQ(target.AuxText, source.AuxText);
}

TEST(BackgroundStyle, OlderRecordsAreReadThroughTheirVersionGates)
{
    const CBackgroundStyle source = Populated(6);
    const CBackgroundStyle before = Populated(7);
    struct Case
    {
        int version;
        bool auxMode, auxText;
    };
    const Case cases[] = {{500, false, false}, {579, false, false}, {580, true, false},
                          {600, true, false},  {979, true, false},  {980, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        Reader reader(Join({RecordBytes(source, c.version), Int(Sentinel)}), c.version);
        CBackgroundStyle target = before;
        target.Serialize(reader.archive);
        EXPECT_TRUE(NextIsSentinel(reader.archive));
        ExpectSameExceptAux(target, source);
        EXPECT_EQ(target.AuxMode, c.auxMode ? source.AuxMode : before.AuxMode);
        EXPECT_EQ(target.AuxText, c.auxText ? source.AuxText : before.AuxText);
    }
}

TEST(BackgroundStyle, aux_values_read_without_document)
{
    // The writer always stores AuxMode and AuxText; an archive that is not
    // bound to a document (clipboard, undo) must read them too, or the
    // owner's next items would be read out of place.
    CBackgroundStyle source = Populated(8);
    Reader reader(Join({Write(source), Int(Sentinel)}));
    ASSERT_EQ(reader.archive.GetDocument(), nullptr);
    CBackgroundStyle target;
    target.Serialize(reader.archive);
    EXPECT_TRUE(NextIsSentinel(reader.archive));
    EXPECT_EQ(target.AuxMode, source.AuxMode);
    EXPECT_EQ(target.AuxText, source.AuxText);
}

TEST(BackgroundStyle, OutOfRangeAlphaIsClamped)
{
    CBackgroundStyle stored = Populated(9);
    stored.BackgroundAlpha = 1000;
    Reader reader(RecordBytes(stored, wxSerialize::CurrentFileVersion));
    CBackgroundStyle target;
    target.Serialize(reader.archive);
    EXPECT_EQ(target.BackgroundAlpha, 255);
    EXPECT_EQ(target.BackgroundColor.Alpha(), 255);
}

TEST(BackgroundStyle, ImageIsStoredRelativeToTheProject)
{
    CBackgroundStyle b;
    b.BackgroundImage = "/home/user/site/images/cell.png";
    wxMemoryOutputStream out;
    {
        wxSerialize archive(out);
        archive.SetProjectFolder("/home/user/site");
        b.Serialize(archive);
    }
    Bytes all(out.GetLength());
    out.CopyTo(all.data(), all.size());
    CBackgroundStyle expected = b;
    expected.BackgroundImage = "images/cell.png";
    EXPECT_EQ(Bytes(all.begin() + Header().size(), all.end()), RecordBytes(expected, wxSerialize::CurrentFileVersion));
}

TEST(BackgroundStyle, FromStyleStateTakesThatStateAndKeepsAuxValues)
{
    CTessaraStyle style;
    const int hover = 3;
    style.BackgroundColor[hover] = wxColour(1, 2, 3, 90);
    style.BackgroundAlpha[hover] = 90;
    style.BackgroundImage[hover] = "hover.png";
    style.BackgroundMode[hover] = 3;
    style.BackgroundRepeat[hover] = 2;
    style.BackgroundHAlign[hover] = 1;
    style.BackgroundVAlign[hover] = 2;
    style.BackgroundSize[hover] = "cover";
    style.GradientColor[hover] = wxColour(4, 5, 6);
    style.GradientAlpha[hover] = 80;
    style.GradientStyle[hover] = 12;
    style.Texture[hover] = "wood";
    style.GradientName[hover] = "Sunset";
    style.PatternStyle[hover] = 7;
    style.BackgroundMode[0] = 1; // not taken

    CBackgroundStyle b;
    b.AuxMode = 5;
    b.AuxText = "kept";
    b.FromStyleState(style, hover);
    EXPECT_EQ(b.BackgroundColor, wxColour(1, 2, 3, 90));
    EXPECT_EQ(b.BackgroundColor.Alpha(), 90);
    EXPECT_EQ(b.BackgroundAlpha, 90);
    EXPECT_EQ(b.BackgroundImage, "hover.png");
    EXPECT_EQ(b.BackgroundMode, 3);
    EXPECT_EQ(b.BackgroundRepeat, 2);
    EXPECT_EQ(b.BackgroundHAlign, 1);
    EXPECT_EQ(b.BackgroundVAlign, 2);
    EXPECT_EQ(b.BackgroundSize, "cover");
    EXPECT_EQ(b.GradientColor, wxColour(4, 5, 6));
    EXPECT_EQ(b.GradientAlpha, 80);
    EXPECT_EQ(b.GradientStyle, 12);
    EXPECT_EQ(b.Texture, "wood");
    EXPECT_EQ(b.GradientName, "Sunset");
    EXPECT_EQ(b.PatternStyle, 7);
    EXPECT_EQ(b.AuxMode, 5);
    EXPECT_EQ(b.AuxText, "kept");
}
