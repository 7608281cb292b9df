#include "core/records/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{
void ExpectIdentity(const CTransform& t)
{
    EXPECT_EQ(t.m11, 1.0f);
    EXPECT_EQ(t.m12, 0.0f);
    EXPECT_EQ(t.m21, 0.0f);
    EXPECT_EQ(t.m22, 1.0f);
    EXPECT_EQ(t.dx, 0.0f);
    EXPECT_EQ(t.dy, 0.0f);
}
} // namespace

TEST(Transform, IdentityMapsEveryPointToItself)
{
    const CTransform t;
    ExpectIdentity(t);
    for (const wxPoint& p : {wxPoint(0, 0), wxPoint(10, -7), wxPoint(-123456, 98765)})
        EXPECT_EQ(t.TransformPoint(p), p);
}

TEST(Transform, CreatedByClassNameAsIdentity)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CTransform"));
    ASSERT_TRUE(object);
    CTransform* t = wxDynamicCast(object.get(), CTransform);
    ASSERT_NE(t, nullptr);
    ExpectIdentity(*t);
}

TEST(Transform, RotationTurnsClockwiseWithYDown)
{
    CTransform t;
    t.RotateAbout(900, 1, 1, 0.0f, 0.0f);
    EXPECT_EQ(t.TransformPoint(wxPoint(10, 0)), wxPoint(0, 10));
    EXPECT_EQ(t.TransformPoint(wxPoint(0, 10)), wxPoint(-10, 0));

    CTransform half;
    half.RotateAbout(1800, 1, 1, 100.0f, 50.0f);
    EXPECT_EQ(half.TransformPoint(wxPoint(110, 50)), wxPoint(90, 50));
    EXPECT_EQ(half.TransformPoint(wxPoint(100, 40)), wxPoint(100, 60));

    // Two quarter turns make a half turn.
    CTransform twice;
    twice.RotateAbout(900, 1, 1, 100.0f, 50.0f);
    twice.RotateAbout(900, 1, 1, 100.0f, 50.0f);
    EXPECT_EQ(twice.TransformPoint(wxPoint(110, 50)), wxPoint(90, 50));
}

TEST(Transform, RotationByZeroChangesNothing)
{
    CTransform t;
    t.m11 = 2.0f;
    t.m12 = 0.5f;
    t.m21 = -0.25f;
    t.m22 = 3.0f;
    t.dx = 7.5f;
    t.dy = -4.0f;
    const CTransform before = t;
    t.RotateAbout(0, 1, 1, 33.0f, -12.0f);
    EXPECT_EQ(t.m11, before.m11);
    EXPECT_EQ(t.m12, before.m12);
    EXPECT_EQ(t.m21, before.m21);
    EXPECT_EQ(t.m22, before.m22);
    EXPECT_EQ(t.dx, before.dx);
    EXPECT_EQ(t.dy, before.dy);
}

TEST(Transform, RoundsHalvesAwayFromZero)
{
    struct Case
    {
        float offset;
        int expected;
    };
    const Case cases[] = {{2.5f, 3}, {-2.5f, -3}, {2.49f, 2}, {-2.49f, -2}, {0.5f, 1}, {-0.5f, -1}, {0.0f, 0}};
    for (const Case& c : cases)
    {
        CTransform t;
        t.dx = c.offset;
        t.dy = -c.offset;
        EXPECT_EQ(t.TransformPoint(wxPoint(0, 0)), wxPoint(c.expected, -c.expected)) << c.offset;
    }
}

TEST(Transform, UnequalAspectRotatesInStretchedSpace)
{
    CTransform t;
    t.RotateAbout(900, 2, 1, 0.0f, 0.0f);
    EXPECT_EQ(t.TransformPoint(wxPoint(10, 0)), wxPoint(0, 5));
    EXPECT_EQ(t.TransformPoint(wxPoint(0, 10)), wxPoint(-20, 0));

    CTransform wide;
    wide.RotateAbout(900, 1, 2, 0.0f, 0.0f);
    EXPECT_EQ(wide.TransformPoint(wxPoint(10, 0)), wxPoint(0, 20));

    // A full turn comes back, and parts that are not positive rotate plainly.
    CTransform full;
    full.RotateAbout(3600, 3, 1, 5.0f, 5.0f);
    EXPECT_EQ(full.TransformPoint(wxPoint(25, 5)), wxPoint(25, 5));
    CTransform zero;
    zero.RotateAbout(900, 0, 1, 0.0f, 0.0f);
    EXPECT_EQ(zero.TransformPoint(wxPoint(10, 0)), wxPoint(0, 10));
}

TEST(Transform, OutOfRangeResultsAreClamped)
{
    CTransform t;
    t.dx = 1e20f;
    t.dy = -1e20f;
    EXPECT_EQ(t.TransformPoint(wxPoint(0, 0)),
              wxPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
    t.dx = std::numeric_limits<float>::quiet_NaN();
    t.dy = std::numeric_limits<float>::infinity();
    EXPECT_EQ(t.TransformPoint(wxPoint(0, 0)), wxPoint(0, std::numeric_limits<int>::max()));
}

TEST(Transform, PointListCopiesOwnTheirPoints)
{
    CPointArray points;
    points.Add(wxPoint(1, 2));
    points.Add(ClonePointItem(wxPoint(-3, 4)));
    CPointArray copy(points);
    ASSERT_EQ(copy.GetCount(), 2u);
    EXPECT_NE(&copy[0], &points[0]);
    copy[1].x = 99;
    EXPECT_EQ(points[1], wxPoint(-3, 4));
    EXPECT_EQ(copy[0], wxPoint(1, 2));

    wxPoint* single = ClonePointItem(wxPoint(7, 8));
    EXPECT_EQ(*single, wxPoint(7, 8));
    FreePointItem(single);
    FreePointItem(nullptr);
    points.RemoveAt(0);
    EXPECT_EQ(points[0], wxPoint(-3, 4));
}
