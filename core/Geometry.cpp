#include "core/Geometry.h"

#include "core/records/Transform.h"

#include <cmath>
#include <cstdint>
#include <limits>

// The owning list's element operations are CloneRect and FreeRect.
wxRect* wxObjectArrayTraitsForCRectArray::Clone(const wxRect& item)
{
    return CloneRect(item);
}

void wxObjectArrayTraitsForCRectArray::Free(wxRect* item)
{
    FreeRect(item);
}

namespace
{
constexpr double Pi = 3.141592654;

// Truncates a 64-bit value to 32 bits (two's complement wrap-around).
inline int Wrap32(std::int64_t value)
{
    return int(std::uint32_t(std::uint64_t(value)));
}

// The rectangle spanned by two inclusive corners, by the rule of wxRect's
// corner constructor.
wxRect FromCorners(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    std::int64_t x = x1;
    std::int64_t width = x2 - x1;
    if (width < 0)
    {
        width = -width;
        x = x2;
    }
    std::int64_t y = y1;
    std::int64_t height = y2 - y1;
    if (height < 0)
    {
        height = -height;
        y = y2;
    }
    return wxRect(Wrap32(x), Wrap32(y), Wrap32(width + 1), Wrap32(height + 1));
}

// Truncation toward zero into the int range; not-a-number gives 0.
int ClampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return int(value);
}

// The side of Q relative to the line through q1 and q2: the differences are
// 32-bit (wrapping as they always have) and their products 64-bit.
inline bool SideOf(const wxPoint& q, const wxPoint& q1, const wxPoint& q2)
{
    auto diff = [](int a, int b) { return std::int64_t(Wrap32(std::int64_t(a) - b)); };
    return diff(q.y, q1.y) * diff(q2.x, q1.x) > diff(q.x, q1.x) * diff(q2.y, q1.y);
}
} // namespace

wxRect* CloneRect(const wxRect& rect)
{
    return new wxRect(rect);
}

void FreeRect(wxRect* rect)
{
    delete rect;
}

void NormalizeRect(wxRect& rect)
{
    const std::int64_t x2 = std::int64_t(rect.x) + rect.width - 1;
    const std::int64_t y2 = std::int64_t(rect.y) + rect.height - 1;
    rect = FromCorners(std::min<std::int64_t>(rect.x, x2), std::min<std::int64_t>(rect.y, y2),
                       std::max<std::int64_t>(rect.x, x2), std::max<std::int64_t>(rect.y, y2));
}

void DeflateRect(wxRect& rect, int left, int top, int right, int bottom)
{
    rect = FromCorners(std::int64_t(rect.x) + left, std::int64_t(rect.y) + top,
                       std::int64_t(rect.x) + rect.width - 1 - right, std::int64_t(rect.y) + rect.height - 1 - bottom);
}

void DeflateRectByMargins(wxRect& rect, const wxRect& margins)
{
    rect = FromCorners(std::int64_t(rect.x) + margins.x, std::int64_t(rect.y) + margins.y,
                       std::int64_t(rect.x) + rect.width - (std::int64_t(margins.x) + margins.width),
                       std::int64_t(rect.y) + rect.height - (std::int64_t(margins.y) + margins.height));
}

int ScaleByPercent(int value, int percent)
{
    if (percent == 100)
        return value;
    const int product = Wrap32(std::int64_t(value) * percent);
    return int(float(product) / 100.0f);
}

void ScaleRectByPercent(wxRect& rect, int percent)
{
    if (percent == 100)
        return;
    rect.x = ScaleByPercent(rect.x, percent);
    rect.y = ScaleByPercent(rect.y, percent);
    rect.width = ScaleByPercent(rect.width, percent);
    rect.height = ScaleByPercent(rect.height, percent);
}

wxInt64 Round(double value)
{
    double shifted = 0.0;
    if (value > 0)
        shifted = value + 0.5;
    else if (value < 0)
        shifted = value - 0.5;
    else
        return 0; // zero or not a number
    if (shifted >= 9223372036854775807.0)
        return std::numeric_limits<wxInt64>::max();
    if (shifted <= -9223372036854775808.0)
        return std::numeric_limits<wxInt64>::min();
    return wxInt64(shifted);
}

int RoundToEven(double value)
{
    constexpr double TwoPow52 = 4503599627370496.0;
    // Adding and removing 2^52 rounds the magnitude to an integer, ties to
    // even, in double precision.
    const double rounded = (std::fabs(value) + TwoPow52) - TwoPow52;
    return ClampToInt(std::copysign(rounded, value));
}

double DegreesToRadians(int degrees)
{
    return double(degrees) * Pi / 180.0;
}

double DegreesToRadians(double degrees)
{
    return degrees * Pi / 180.0;
}

double FractionalDegreesToRadians(double degrees)
{
    return degrees * Pi / 180.0;
}

int NormalizeAngle(int degrees)
{
    std::int64_t b = degrees < 0 ? -std::int64_t(degrees) : std::int64_t(degrees);
    if (b >= 360)
        b %= 360;
    if (degrees >= 0)
        return int(b);
    return b != 0 ? int(360 - b) : 0;
}

void RotatePoint(wxPoint& point, const wxPoint& centre, double angle)
{
    CTransform transform;
    transform.RotateAbout(ClampToInt(angle * 10.0), 1, 1, float(centre.x), float(centre.y));
    point = transform.TransformPoint(point);
}

void RotatePoints(wxPoint* points, int count, const wxPoint& centre, double angle)
{
    if (!points || count < 1)
        return;
    for (int i = 0; i < count; ++i)
        RotatePoint(points[i], centre, angle);
}

wxPoint RotateVector(const wxPoint& vector, int angle)
{
    const int a = NormalizeAngle(angle);
    if (a == 0)
        return vector;
    const double x = vector.x;
    const double y = vector.y;
    const double r = std::sqrt(x * x + y * y);
    const wxInt64 direction = Round(std::atan2(y, x) * 180.0 / Pi);
    const double t = double(direction - a) * Pi / 180.0;
    return wxPoint(int(Round(std::cos(t) * r)), int(Round(std::sin(t) * r)));
}

wxSize GetRotatedBoundingSize(int width, int height, double angle)
{
    const double rho = angle * (-1.5707963705062866) / 90.0;
    const double s = std::sin(rho);
    const double c = std::cos(rho);
    const double w = width;
    const double h = height;
    const double xs[] = {0.0, std::floor(w * c - 0.0 * s), std::floor(0.0 * c - h * s),
                         std::floor((w - 1) * c - h * s)};
    const double ys[] = {0.0, std::floor(w * s + 0.0 * c), std::floor(0.0 * s + h * c),
                         std::floor((w - 1) * s + h * c)};
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    for (int i = 1; i < 4; ++i)
    {
        const int px = ClampToInt(xs[i]);
        const int py = ClampToInt(ys[i]);
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    return wxSize(Wrap32(std::int64_t(maxX) - minX + 2), Wrap32(std::int64_t(maxY) - minY + 2));
}

bool IsPointNearSegment(const wxPoint& point, const wxPoint& start, const wxPoint& end)
{
    const double dx = double(end.x) - double(start.x);
    const double dy = double(end.y) - double(start.y);
    const double qx = double(point.x) - double(start.x);
    const double qy = double(point.y) - double(start.y);
    // A zero-length segment gives 0 / 0: not a number, which never matches.
    double t = (qx * dx + qy * dy) / (dx * dx + dy * dy);
    if (t > 1.0)
        t = 1.0;
    if (t < 0.0)
        t = 0.0;
    const double ex = qx - t * dx;
    const double ey = qy - t * dy;
    return ex * ex + ey * ey < 4.0;
}

bool IsPointInPolygon(const wxPoint* points, int count, const wxPoint& point, const wxRect& bounds)
{
    if (point.x < bounds.x || point.y < bounds.y || std::int64_t(point.x) - bounds.x >= bounds.width ||
        std::int64_t(point.y) - bounds.y >= bounds.height)
        return false;
    if (!points || count < 2)
        return false;

    const wxPoint ray(Wrap32(std::int64_t(bounds.x) + bounds.width + 49), point.y);
    int crossings = 0;
    auto visit = [&](const wxPoint& q1, const wxPoint& q2)
    {
        if ((q1.y > point.y) != (q2.y > point.y) && SideOf(point, q1, q2) != SideOf(ray, q1, q2))
            ++crossings;
    };
    for (int i = 1; i < count; ++i)
        visit(points[i - 1], points[i]);
    visit(points[count - 1], points[0]);
    return (crossings & 1) != 0;
}
