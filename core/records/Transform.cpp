#include "core/records/Transform.h"

#include <cmath>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(CTransform, wxObject);

// The owning list's element operations are ClonePointItem and FreePointItem.
wxPoint* wxObjectArrayTraitsForCPointArray::Clone(const wxPoint& item)
{
    return ClonePointItem(item);
}

void wxObjectArrayTraitsForCPointArray::Free(wxPoint* item)
{
    FreePointItem(item);
}

wxPoint* ClonePointItem(const wxPoint& point)
{
    return new wxPoint(point);
}

void FreePointItem(wxPoint* point)
{
    delete point;
}

namespace
{
// Radians per degree as the transform has always used it.
constexpr float RadiansPerDegree = 0.017453279f;

// Nearest integer, halves away from zero: the magnitude is truncated and 1 is
// added when its fraction is at least one half. Values beyond the int range
// are clamped; not-a-number gives 0.
int RoundHalfAway(float value)
{
    if (std::isnan(value))
        return 0;
    const float magnitude = std::fabs(value);
    if (magnitude >= 2147483648.0f)
        return value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    int result = int(magnitude);
    if (magnitude - float(result) >= 0.5f)
        ++result;
    return value < 0 ? -result : result;
}
} // namespace

CTransform::CTransform() = default;

void CTransform::RotateAbout(int tenths, int a, int b, float cx, float cy)
{
    const float theta = float(tenths) / 10.0f * RadiansPerDegree;
    const float s = std::sin(theta);
    const float c = std::cos(theta);

    if (a == b || a <= 0 || b <= 0)
    {
        const float n11 = m11 * c - m12 * s;
        const float n12 = m11 * s + m12 * c;
        const float n21 = m21 * c - m22 * s;
        const float n22 = m21 * s + m22 * c;
        m11 = n11;
        m12 = n12;
        m21 = n21;
        m22 = n22;
        const float x = dx - cx;
        const float y = dy - cy;
        dx = x * c - y * s + cx;
        dy = x * s + y * c + cy;
        return;
    }

    // S x R x S^-1 with S = diag(hx, hy) and R = ((c, s), (-s, c)).
    float hx = 1.0f;
    float hy = 1.0f;
    if (a > b)
        hy = float(a) / float(b);
    else
        hx = float(b) / float(a);
    const float k11 = c;
    const float k12 = hx * s / hy;
    const float k21 = -hy * s / hx;
    const float k22 = c;

    const float n11 = m11 * k11 + m12 * k21;
    const float n12 = m11 * k12 + m12 * k22;
    const float n21 = m21 * k11 + m22 * k21;
    const float n22 = m21 * k12 + m22 * k22;
    m11 = n11;
    m12 = n12;
    m21 = n21;
    m22 = n22;
    const float x = dx - cx;
    const float y = dy - cy;
    dx = x * k11 + y * k21 + cx;
    dy = x * k12 + y * k22 + cy;
}

wxPoint CTransform::TransformPoint(const wxPoint& point) const
{
    const float x = float(point.x);
    const float y = float(point.y);
    return wxPoint(RoundHalfAway(x * m11 + y * m21 + dx), RoundHalfAway(x * m12 + y * m22 + dy));
}
