#include "core/records/CssFilterSolver.h"

#include "core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double Pi = 3.14159265358979323846;

// Positions of the values in CssFilterValues.
enum
{
    InvertIndex,
    SepiaIndex,
    SaturateIndex,
    HueIndex,
    BrightnessIndex,
    ContrastIndex
};

double Clamp255(double value)
{
    return std::min(255.0, std::max(0.0, value));
}

// Multiplies the colour by a 3 x 3 matrix (rows produce red, green, blue).
void Multiply(const double m[9], double& r, double& g, double& b)
{
    const double nr = r * m[0] + g * m[1] + b * m[2];
    const double ng = r * m[3] + g * m[4] + b * m[5];
    const double nb = r * m[6] + g * m[7] + b * m[8];
    r = Clamp255(nr);
    g = Clamp255(ng);
    b = Clamp255(nb);
}

void ApplySepia(double amount, double& r, double& g, double& b)
{
    const double k = 1.0 - amount;
    const double m[9] = {0.393 + 0.607 * k, 0.769 - 0.769 * k, 0.189 - 0.189 * k, 0.349 - 0.349 * k, 0.686 + 0.314 * k,
                         0.168 - 0.168 * k, 0.272 - 0.272 * k, 0.534 - 0.534 * k, 0.131 + 0.869 * k};
    Multiply(m, r, g, b);
}

void ApplySaturate(double amount, double& r, double& g, double& b)
{
    const double m[9] = {0.213 + 0.787 * amount, 0.715 - 0.715 * amount, 0.072 - 0.072 * amount,
                         0.213 - 0.213 * amount, 0.715 + 0.285 * amount, 0.072 - 0.072 * amount,
                         0.213 - 0.213 * amount, 0.715 - 0.715 * amount, 0.072 + 0.928 * amount};
    Multiply(m, r, g, b);
}

void ApplyHueRotate(double degrees, double& r, double& g, double& b)
{
    const double angle = degrees / 180.0 * Pi;
    const double sn = std::sin(angle);
    const double cs = std::cos(angle);
    const double m[9] = {
        0.213 + cs * 0.787 - sn * 0.213, 0.715 - cs * 0.715 - sn * 0.715, 0.072 - cs * 0.072 + sn * 0.928,
        0.213 - cs * 0.213 + sn * 0.143, 0.715 + cs * 0.285 + sn * 0.140, 0.072 - cs * 0.072 - sn * 0.283,
        0.213 - cs * 0.213 - sn * 0.787, 0.715 - cs * 0.715 + sn * 0.715, 0.072 + cs * 0.928 + sn * 0.072};
    Multiply(m, r, g, b);
}

// Linear per channel: channel x slope + intercept x 255.
void Linear(double slope, double intercept, double& r, double& g, double& b)
{
    r = Clamp255(r * slope + intercept * 255.0);
    g = Clamp255(g * slope + intercept * 255.0);
    b = Clamp255(b * slope + intercept * 255.0);
}

void ApplyInvert(double amount, double& r, double& g, double& b)
{
    r = Clamp255((amount + r / 255.0 * (1.0 - 2.0 * amount)) * 255.0);
    g = Clamp255((amount + g / 255.0 * (1.0 - 2.0 * amount)) * 255.0);
    b = Clamp255((amount + b / 255.0 * (1.0 - 2.0 * amount)) * 255.0);
}

// Keeps each value in its range; the hue wraps around a full turn.
void Fix(CssFilterValues& values)
{
    values[InvertIndex] = std::min(100.0, std::max(0.0, values[InvertIndex]));
    values[SepiaIndex] = std::min(100.0, std::max(0.0, values[SepiaIndex]));
    values[SaturateIndex] = std::min(7500.0, std::max(0.0, values[SaturateIndex]));
    values[BrightnessIndex] = std::min(200.0, std::max(0.0, values[BrightnessIndex]));
    values[ContrastIndex] = std::min(200.0, std::max(0.0, values[ContrastIndex]));
    double& hue = values[HueIndex];
    if (hue > 100.0)
        hue = std::fmod(hue, 100.0);
    else if (hue < 0.0)
        hue = std::fmod(hue, 100.0) + 100.0;
}

int RoundedInt(double value)
{
    const wxInt64 rounded = Round(value);
    return int(std::min<wxInt64>(std::numeric_limits<int>::max(),
                                 std::max<wxInt64>(std::numeric_limits<int>::min(), rounded)));
}
} // namespace

CssFilterSolver::CssFilterSolver(const CssFilterColor& target, std::uint32_t seed) : m_target(target), m_random(seed) {}

void CssFilterSolver::Seed(std::uint32_t seed)
{
    m_random.seed(seed);
}

double CssFilterSolver::DrawSign()
{
    // A draw in 0 .. 2^31 - 1; its upper half gives +1.
    const std::uint32_t draw = std::uint32_t(m_random()) >> 1;
    return draw >= (1u << 30) ? 1.0 : -1.0;
}

void CssFilterSolver::ApplyFilters(const CssFilterValues& values, double& red, double& green, double& blue)
{
    red = green = blue = 0.0;
    ApplyInvert(values[InvertIndex] / 100.0, red, green, blue);
    ApplySepia(values[SepiaIndex] / 100.0, red, green, blue);
    ApplySaturate(values[SaturateIndex] / 100.0, red, green, blue);
    ApplyHueRotate(values[HueIndex] * 3.6, red, green, blue);
    Linear(values[BrightnessIndex] / 100.0, 0.0, red, green, blue);
    const double contrast = values[ContrastIndex] / 100.0;
    Linear(contrast, 0.5 - 0.5 * contrast, red, green, blue);
}

double CssFilterSolver::Loss(const CssFilterValues& values) const
{
    double r, g, b;
    ApplyFilters(values, r, g, b);
    double h, s, l;
    CssFilterColor::ToHsl(r, g, b, h, s, l);
    return std::fabs(r - m_target.r) + std::fabs(g - m_target.g) + std::fabs(b - m_target.b) +
           std::fabs(h - m_target.h) + std::fabs(s - m_target.s) + std::fabs(l - m_target.l);
}

CssFilterResult CssFilterSolver::Spsa(double A, const CssFilterValues& gains, double c, const CssFilterValues& start,
                                      int iterations)
{
    const double alpha = 1.0;
    const double gamma = 1.0 / 6.0;

    CssFilterResult best;
    best.values = start;
    best.loss = std::numeric_limits<double>::max();

    CssFilterValues values = start;
    CssFilterValues deltas{};
    CssFilterValues high{};
    CssFilterValues low{};
    for (int k = 1; k <= iterations; ++k)
    {
        const double ck = c / std::pow(double(k), gamma);
        for (size_t i = 0; i < values.size(); ++i)
        {
            deltas[i] = DrawSign();
            high[i] = values[i] + ck * deltas[i];
            low[i] = values[i] - ck * deltas[i];
        }
        const double difference = Loss(high) - Loss(low);
        for (size_t i = 0; i < values.size(); ++i)
        {
            const double g = difference / (2.0 * ck) * deltas[i];
            const double ak = gains[i] / std::pow(A + double(k), alpha);
            values[i] -= ak * g;
        }
        Fix(values);

        const double loss = Loss(values);
        if (loss < best.loss)
        {
            best.values = values;
            best.loss = loss;
        }
    }
    return best;
}

CssFilterResult CssFilterSolver::Solve()
{
    const CssFilterValues wideGains = {60.0, 180.0, 18000.0, 600.0, 1.2, 1.2};
    const CssFilterValues wideStart = {50.0, 20.0, 3750.0, 50.0, 100.0, 100.0};

    CssFilterResult wide;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        const CssFilterResult result = Spsa(5.0, wideGains, 15.0, wideStart, 1000);
        if (attempt == 0 || result.loss < wide.loss)
            wide = result;
        if (wide.loss <= 25.0)
            break;
    }

    const double A = std::trunc(wide.loss);
    const double A1 = A + 1.0;
    const CssFilterValues narrowGains = {0.25 * A1, 0.25 * A1, A1, 0.25 * A1, 0.2 * A1, 0.2 * A1};
    return Spsa(A, narrowGains, 2.0, wide.values, 500);
}

wxString CssFilterSolver::GetFilterText(const CssFilterValues& values)
{
    return wxString::Format(
        "invert(%d%%) sepia(%d%%) saturate(%d%%) hue-rotate(%ddeg) brightness(%d%%) contrast(%d%%);",
        RoundedInt(values[InvertIndex]), RoundedInt(values[SepiaIndex]), RoundedInt(values[SaturateIndex]),
        RoundedInt(values[HueIndex] * 3.6), RoundedInt(values[BrightnessIndex]), RoundedInt(values[ContrastIndex]));
}
