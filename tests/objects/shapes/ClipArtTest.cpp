// The clip-art record: its stored layout, copies, and the outline that the
// clip-art object builds from it.
#include "objects/shapes/ClipArt.h"
#include "objects/shapes/WebClipArt.h"
#include "tests/core/records/RecordArchiveBytes.h"

#include <gtest/gtest.h>
#include <wx/log.h>

using namespace recordbytes;

namespace
{
Bytes Point(int x, int y)
{
    return Join({{'I', 4}, Be32(wxUint32(x)), Be32(wxUint32(y))});
}

CClipArt Triangle()
{
    CClipArt clipArt;
    clipArt.m_fontName = wxS("Font Awesome");
    clipArt.m_glyphCode = 61441;
    clipArt.m_points = {wxPoint(0, 0), wxPoint(1000, 0), wxPoint(500, 1000)};
    clipArt.m_pointTypes = {0, 1, 1};
    clipArt.m_anchor = wxS("12");
    return clipArt;
}
} // namespace

TEST(ClipArt, DefaultRecordLayout)
{
    CClipArt clipArt;
    EXPECT_EQ(Write(clipArt), Join({Str("Wingdings"), Int(0), Int(0), Str("")}));
    Reader reader(Write(clipArt));
    CClipArt read = Triangle();
    ASSERT_TRUE(read.Serialize(reader.archive));
    EXPECT_EQ(read.m_fontName, "Wingdings");
    EXPECT_EQ(read.GetPointCount(), 0);
    EXPECT_TRUE(read.m_anchor.empty());
}

TEST(ClipArt, PointsFollowedByTheirTypes)
{
    CClipArt clipArt = Triangle();
    const Bytes expected = Join({Str("Font Awesome"), Int(61441), Int(3), Point(0, 0), Int(0), Point(1000, 0), Int(1),
                                 Point(500, 1000), Int(1), Str("12")});
    EXPECT_EQ(Write(clipArt), expected);

    Reader reader(expected);
    CClipArt read;
    ASSERT_TRUE(read.Serialize(reader.archive));
    EXPECT_EQ(read.m_points, clipArt.m_points);
    EXPECT_EQ(read.m_pointTypes, clipArt.m_pointTypes);
    EXPECT_EQ(read.m_anchor, "12");
    EXPECT_EQ(read.m_glyphCode, 61441);
}

TEST(ClipArt, DamagedPointCountAllocatesNothing)
{
    // A count of two thousand million with one point behind it: the reader
    // takes what is there and fails, it never sizes its lists by the count.
    const Bytes damaged = Join({Str("Font Awesome"), Int(0), Int(2000000000), Point(1, 2), Int(0)});
    wxLogNull quiet;
    Reader reader(damaged);
    CClipArt read;
    EXPECT_FALSE(read.Serialize(reader.archive));
    EXPECT_EQ(read.GetPointCount(), 1);
    EXPECT_EQ(read.m_points.size(), read.m_pointTypes.size());

    Reader negative(Join({Str("x"), Int(0), Int(-5), Str("anchor")}));
    CClipArt none;
    EXPECT_TRUE(none.Serialize(negative.archive));
    EXPECT_EQ(none.GetPointCount(), 0);
    EXPECT_EQ(none.m_anchor, "anchor");
}

TEST(ClipArt, CopiesAndClearing)
{
    CClipArt clipArt = Triangle();
    CClipArt& self = clipArt;
    clipArt = self;
    EXPECT_EQ(clipArt.GetPointCount(), 3);
    EXPECT_EQ(clipArt.m_anchor, "12");

    CClipArt* clone = clipArt.Clone();
    clone->m_points[0] = wxPoint(7, 7);
    EXPECT_EQ(clipArt.m_points[0], wxPoint(0, 0));
    delete clone;

    clipArt.ClearPoints();
    EXPECT_EQ(clipArt.GetPointCount(), 0);
    EXPECT_TRUE(clipArt.m_pointTypes.empty());
    EXPECT_EQ(clipArt.m_fontName, "Font Awesome");
    EXPECT_EQ(clipArt.m_glyphCode, 61441);
    EXPECT_EQ(clipArt.m_anchor, "12");

    wxObject* made = wxCreateDynamicObject("CClipArt");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<CClipArt*>(made)->m_fontName, "Wingdings");
    delete made;
}

TEST(ClipArt, ClipArtObjectBuildsTheOutlineOfTheRecord)
{
    CWebClipArt object;
    EXPECT_EQ(object.m_clipArt.m_fontName, "Font Awesome");
    EXPECT_EQ(object.m_shapeType, 20);

    CClipArt curve;
    curve.m_fontName = wxS("Font Awesome");
    // A move, a quadratic segment (two entries), a cubic segment (three
    // entries) and a close.
    curve.m_points = {wxPoint(0, 500), wxPoint(500, 0),  wxPoint(1000, 500), wxPoint(1000, 800),
                      wxPoint(0, 800), wxPoint(0, 1000), wxPoint(0, 0)};
    curve.m_pointTypes = {0, 2, 2, 3, 3, 3, 4};
    object.SetClipArt(curve);
    ASSERT_FALSE(object.GetOutlinePath().IsNull());
    double x, y, w, h;
    object.GetOutlinePath().GetBox(&x, &y, &w, &h);
    EXPECT_NEAR(x, 0.0, 1e-6);
    EXPECT_NEAR(x + w, 1000.0, 1e-6);
    EXPECT_NEAR(y + h, 1000.0, 1e-6);
    EXPECT_EQ(object.m_designWidth, 1000);
    EXPECT_EQ(object.m_shapeType, 20);

    // The built-in libraries take their outline from the shape catalogue:
    // the record keeps no points and the shape type names the shape.
    object.SetClipArt(curve.m_points, curve.m_pointTypes, wxS("Blobs"), 3);
    EXPECT_EQ(object.m_clipArt.GetPointCount(), 0);
    EXPECT_EQ(object.m_shapeType, 1003);
    object.SetClipArt(curve.m_points, curve.m_pointTypes, wxS("Shapes"), 12);
    EXPECT_EQ(object.m_shapeType, 12);

    // A curve cut short ends the outline without reading past the points.
    CClipArt cut;
    cut.m_fontName = wxS("Font Awesome");
    cut.m_points = {wxPoint(0, 0), wxPoint(10, 10)};
    cut.m_pointTypes = {0, 3};
    object.SetClipArt(cut);
    EXPECT_EQ(object.m_shapeType, 20);
}
