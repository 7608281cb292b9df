#include "core/Geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace
{
struct RectCase
{
    wxRect input;
    wxRect expected;
};
} // namespace

TEST(Geometry, CloneAndFreeRect)
{
    const wxRect source(1, 2, 3, 4);
    wxRect* copy = CloneRect(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &source);
    EXPECT_EQ(*copy, source);
    FreeRect(copy);
    FreeRect(nullptr);

    CRectArray list;
    list.Add(wxRect(0, 0, 10, 10));
    list.Add(wxRect(5, 5, 1, 1));
    CRectArray other(list);
    other[0].x = 99;
    EXPECT_EQ(list[0].x, 0);
    EXPECT_EQ(other.GetCount(), 2u);
    other.RemoveAt(1);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list[1], wxRect(5, 5, 1, 1));
}

TEST(Geometry, NormalizeRect)
{
    const RectCase cases[] = {
        {{10, 0, 5, 4}, {10, 0, 5, 4}},     {{10, 0, 1, 4}, {10, 0, 1, 4}}, {{10, 0, -5, 4}, {4, 0, 7, 4}},
        {{10, 0, 0, 4}, {9, 0, 2, 4}},      {{10, 0, -1, 4}, {8, 0, 3, 4}}, {{0, 10, 4, -5}, {0, 4, 4, 7}},
        {{-3, -3, -3, -3}, {-7, -7, 5, 5}},
    };
    for (const RectCase& c : cases)
    {
        wxRect rect = c.input;
        NormalizeRect(rect);
        EXPECT_EQ(rect, c.expected) << c.input.x << "," << c.input.y << "," << c.input.width << "," << c.input.height;
    }
}

TEST(Geometry, DeflateRect)
{
    struct Case
    {
        int left, top, right, bottom;
        wxRect expected;
    };
    const Case cases[] = {
        {1, 1, 1, 1, {1, 1, 8, 8}},         {5, 0, 5, 0, {4, 0, 2, 10}},    {6, 0, 6, 0, {3, 0, 4, 10}},
        {-2, -2, -2, -2, {-2, -2, 14, 14}}, {0, 0, 0, 0, {0, 0, 10, 10}},   {2, 3, 0, 0, {2, 3, 8, 7}},
        {0, 0, 9, 9, {0, 0, 1, 1}},         {0, 0, 10, 10, {-1, -1, 2, 2}},
    };
    for (const Case& c : cases)
    {
        wxRect rect(0, 0, 10, 10);
        DeflateRect(rect, c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(rect, c.expected) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
    wxRect moved(100, 200, 50, 40);
    DeflateRect(moved, 5, 10, 15, 20);
    EXPECT_EQ(moved, wxRect(105, 210, 30, 10));
}

TEST(Geometry, DeflateRectByMargins)
{
    const RectCase cases[] = {
        {{0, 0, 1, 1}, {0, 0, 200, 200}},
        {{5, 5, 11, 11}, {5, 5, 180, 180}},
        {{10, 20, 1, 1}, {10, 20, 180, 160}},
    };
    for (const RectCase& c : cases)
    {
        wxRect rect(0, 0, 200, 200);
        DeflateRectByMargins(rect, c.input);
        EXPECT_EQ(rect, c.expected);
    }
    wxRect rect(50, 60, 200, 200);
    DeflateRectByMargins(rect, wxRect(5, 5, 11, 11));
    EXPECT_EQ(rect, wxRect(55, 65, 180, 180));
}

TEST(Geometry, Round)
{
    struct Case
    {
        double value;
        wxInt64 expected;
    };
    const Case cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {0.5, 1},
        {-0.5, -1},
        {2.4999, 2},
        {0.49999999999999994, 1},
        {0.0, 0},
        {-0.0, 0},
        {1e10, 10000000000},
        {-7.5, -8},
        {0.4, 0},
        {-0.4, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e30, std::numeric_limits<wxInt64>::max()},
        {-1e30, std::numeric_limits<wxInt64>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Round(c.value), c.expected) << c.value;
}

TEST(Geometry, RoundToEven)
{
    struct Case
    {
        double value;
        int expected;
    };
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {1.5, 2},
        {0.5, 0},
        {-2.5, -2},
        {-0.5, 0},
        {2.6, 3},
        {-2.6, -3},
        {7.0, 7},
        {0.49999999999999994, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e12, INT_MAX},
        {-1e12, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToEven(c.value), c.expected) << c.value;
}

TEST(Geometry, AnglesAndRadians)
{
    struct Case
    {
        int degrees;
        int expected;
    };
    const Case cases[] = {{0, 0},     {359, 359}, {360, 0},    {725, 5},       {-1, 359},
                          {-90, 270}, {-360, 0},  {-725, 355}, {INT_MIN, 232}, {INT_MAX, 127}};
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeAngle(c.degrees), c.expected) << c.degrees;

    // pi is taken as 3.141592654, not the full-precision value.
    EXPECT_DOUBLE_EQ(DegreesToRadians(180), 3.141592654);
    EXPECT_NE(DegreesToRadians(180), M_PI);
    EXPECT_DOUBLE_EQ(DegreesToRadians(90), 3.141592654 / 2);
    EXPECT_DOUBLE_EQ(DegreesToRadians(45.5), 45.5 * 3.141592654 / 180);
    EXPECT_DOUBLE_EQ(FractionalDegreesToRadians(-22.5), -22.5 * 3.141592654 / 180);
    EXPECT_EQ(DegreesToRadians(0), 0.0);
}

TEST(Geometry, RotatePointTurnsClockwiseOnScreen)
{
    const wxPoint centre(100, 50);
    struct Case
    {
        double angle;
        wxPoint expected;
    };
    const Case cases[] = {
        {90, {100, 60}}, {-90, {100, 40}}, {180, {90, 50}}, {0, {110, 50}}, {360, {110, 50}}, {45, {107, 57}},
    };
    for (const Case& c : cases)
    {
        wxPoint point(110, 50);
        RotatePoint(point, centre, c.angle);
        EXPECT_EQ(point, c.expected) << c.angle;
    }

    wxPoint far(200, 100);
    RotatePoint(far, wxPoint(100, 100), 30);
    EXPECT_EQ(far, wxPoint(187, 150));

    // The angle is taken in whole tenths of a degree, truncated.
    wxPoint a(1000, 0);
    wxPoint b(1000, 0);
    wxPoint c(1000, 0);
    RotatePoint(a, wxPoint(0, 0), 12.37);
    RotatePoint(b, wxPoint(0, 0), 12.3);
    RotatePoint(c, wxPoint(0, 0), 12.4);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Geometry, RotatePoints)
{
    wxPoint points[] = {{110, 50}, {100, 40}, {7, 7}};
    RotatePoints(points, 0, wxPoint(100, 50), 90);
    RotatePoints(points, -3, wxPoint(100, 50), 90);
    RotatePoints(nullptr, 3, wxPoint(100, 50), 90);
    EXPECT_EQ(points[0], wxPoint(110, 50));

    RotatePoints(points, 2, wxPoint(100, 50), 90);
    EXPECT_EQ(points[0], wxPoint(100, 60));
    EXPECT_EQ(points[1], wxPoint(110, 50));
    EXPECT_EQ(points[2], wxPoint(7, 7));
}

TEST(Geometry, RotateVector)
{
    struct Case
    {
        wxPoint vector;
        int angle;
        wxPoint expected;
    };
    const Case cases[] = {
        {{10, 0}, 90, {0, -10}}, {{10, 0}, -90, {0, 10}},  {{10, 0}, 360, {10, 0}}, {{3, 4}, 45, {5, 1}},
        {{0, 0}, 30, {0, 0}},    {{10, 0}, 180, {-10, 0}}, {{0, 10}, 90, {10, 0}},  {{7, 3}, 720, {7, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RotateVector(c.vector, c.angle), c.expected) << c.vector.x << "," << c.vector.y << " by " << c.angle;
}

TEST(Geometry, GetRotatedBoundingSize)
{
    struct Case
    {
        double angle;
        wxSize expected;
    };
    const Case cases[] = {{0, {102, 52}}, {90, {52, 102}}, {-90, {53, 102}}, {45, {107, 108}}, {180, {102, 52}}};
    for (const Case& c : cases)
        EXPECT_EQ(GetRotatedBoundingSize(100, 50, c.angle), c.expected) << c.angle;
    // The third corner is (w - 1, h), so an empty rectangle still reaches x = -1.
    EXPECT_EQ(GetRotatedBoundingSize(0, 0, 0), wxSize(3, 2));
}

TEST(Geometry, IsPointNearSegment)
{
    const wxPoint a(0, 0);
    const wxPoint b(10, 0);
    EXPECT_TRUE(IsPointNearSegment(wxPoint(0, 1), a, b));
    EXPECT_TRUE(IsPointNearSegment(wxPoint(11, 1), a, b));
    EXPECT_TRUE(IsPointNearSegment(wxPoint(5, -1), a, b));
    EXPECT_TRUE(IsPointNearSegment(wxPoint(5, 0), a, b));
    EXPECT_FALSE(IsPointNearSegment(wxPoint(0, 2), a, b));
    EXPECT_FALSE(IsPointNearSegment(wxPoint(12, 0), a, b));
    EXPECT_FALSE(IsPointNearSegment(wxPoint(-2, 0), a, b));
    EXPECT_FALSE(IsPointNearSegment(wxPoint(5, 5), a, b));
    // Diagonal segment: (5, 6) is about 0.7 pixels away.
    EXPECT_TRUE(IsPointNearSegment(wxPoint(5, 6), wxPoint(0, 0), wxPoint(10, 10)));
    EXPECT_FALSE(IsPointNearSegment(wxPoint(5, 8), wxPoint(0, 0), wxPoint(10, 10)));
    // A segment whose ends coincide never matches, not even its own point.
    EXPECT_FALSE(IsPointNearSegment(wxPoint(3, 3), wxPoint(3, 3), wxPoint(3, 3)));
    EXPECT_FALSE(IsPointNearSegment(wxPoint(4, 3), wxPoint(3, 3), wxPoint(3, 3)));
}

TEST(Geometry, IsPointInPolygon)
{
    const wxPoint square[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    const wxRect bounds(10, 10, 11, 11);
    EXPECT_TRUE(IsPointInPolygon(square, 4, wxPoint(15, 15), bounds));
    EXPECT_FALSE(IsPointInPolygon(square, 4, wxPoint(25, 15), bounds));
    EXPECT_FALSE(IsPointInPolygon(square, 4, wxPoint(5, 15), bounds));
    // Outside the bounding rectangle means outside, whatever the polygon.
    EXPECT_FALSE(IsPointInPolygon(square, 4, wxPoint(15, 15), wxRect(0, 0, 15, 15)));
    EXPECT_FALSE(IsPointInPolygon(square, 1, wxPoint(15, 15), bounds));
    EXPECT_FALSE(IsPointInPolygon(nullptr, 4, wxPoint(15, 15), bounds));

    // An L shape: the notch is outside.
    const wxPoint shape[] = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    const wxRect shapeBounds(0, 0, 11, 11);
    EXPECT_TRUE(IsPointInPolygon(shape, 6, wxPoint(2, 8), shapeBounds));
    EXPECT_TRUE(IsPointInPolygon(shape, 6, wxPoint(8, 2), shapeBounds));
    EXPECT_FALSE(IsPointInPolygon(shape, 6, wxPoint(8, 8), shapeBounds));

    // The corners of a rotated object, as the object framework passes them.
    wxPoint corners[] = {{0, 0}, {99, 0}, {99, 49}, {0, 49}};
    RotatePoints(corners, 4, wxPoint(50, 25), 45);
    const wxRect around(-100, -100, 300, 300);
    EXPECT_TRUE(IsPointInPolygon(corners, 4, wxPoint(50, 25), around));
    EXPECT_TRUE(IsPointInPolygon(corners, 4, wxPoint(80, 55), around));
    EXPECT_FALSE(IsPointInPolygon(corners, 4, wxPoint(80, -5), around));
    EXPECT_FALSE(IsPointInPolygon(corners, 4, wxPoint(50, 85), around));
}

TEST(Geometry, ScaleByPercent)
{
    struct Case
    {
        int value, percent, expected;
    };
    const Case cases[] = {
        {7, 50, 3},
        {-7, 50, -3},
        {3, 33, 0},
        {200, 150, 300},
        {1000, 125, 1250},
        {0, 75, 0},
        {INT_MAX, 100, INT_MAX},
        {INT_MIN, 100, INT_MIN},
        {99, 1, 0},
        {5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleByPercent(c.value, c.percent), c.expected) << c.value << " at " << c.percent;

    wxRect rect(7, -7, 200, 3);
    ScaleRectByPercent(rect, 50);
    EXPECT_EQ(rect, wxRect(3, -3, 100, 1));
    wxRect same(INT_MAX, 1, 2, 3);
    ScaleRectByPercent(same, 100);
    EXPECT_EQ(same, wxRect(INT_MAX, 1, 2, 3));
}
