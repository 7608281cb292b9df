#include "core/records/CssFilterSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// The filter functions of the W3C Filter Effects module, applied to a
// colour with channels 0..255, written here independently of the solver.
struct Rgb
{
    double r, g, b;
};

double Clamp(double v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

Rgb Matrix(const Rgb& c, const double m[3][3])
{
    return {Clamp(m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b), Clamp(m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b),
            Clamp(m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b)};
}

// invert, sepia, saturate, brightness and contrast as fractions (1 = 100%),
// the hue rotation in degrees.
Rgb FilterBlack(double invert, double sepia, double saturate, double degrees, double brightness, double contrast)
{
    Rgb c{0, 0, 0};
    auto invertChannel = [&](double v) { return Clamp(255 * (invert + v / 255 * (1 - 2 * invert))); };
    c = {invertChannel(c.r), invertChannel(c.g), invertChannel(c.b)};

    const double s = 1 - sepia;
    const double sepiaMatrix[3][3] = {{0.393 + 0.607 * s, 0.769 - 0.769 * s, 0.189 - 0.189 * s},
                                      {0.349 - 0.349 * s, 0.686 + 0.314 * s, 0.168 - 0.168 * s},
                                      {0.272 - 0.272 * s, 0.534 - 0.534 * s, 0.131 + 0.869 * s}};
    c = Matrix(c, sepiaMatrix);

    const double t = saturate;
    const double saturateMatrix[3][3] = {{0.213 + 0.787 * t, 0.715 - 0.715 * t, 0.072 - 0.072 * t},
                                         {0.213 - 0.213 * t, 0.715 + 0.285 * t, 0.072 - 0.072 * t},
                                         {0.213 - 0.213 * t, 0.715 - 0.715 * t, 0.072 + 0.928 * t}};
    c = Matrix(c, saturateMatrix);

    const double a = degrees * M_PI / 180;
    const double co = std::cos(a), si = std::sin(a);
    const double hueMatrix[3][3] = {
        {0.213 + co * 0.787 - si * 0.213, 0.715 - co * 0.715 - si * 0.715, 0.072 - co * 0.072 + si * 0.928},
        {0.213 - co * 0.213 + si * 0.143, 0.715 + co * 0.285 + si * 0.140, 0.072 - co * 0.072 - si * 0.283},
        {0.213 - co * 0.213 - si * 0.787, 0.715 - co * 0.715 + si * 0.715, 0.072 + co * 0.928 + si * 0.072}};
    c = Matrix(c, hueMatrix);

    c = {Clamp(c.r * brightness), Clamp(c.g * brightness), Clamp(c.b * brightness)};
    auto contrastChannel = [&](double v) { return Clamp(v * contrast + 255 * (0.5 - 0.5 * contrast)); };
    return {contrastChannel(c.r), contrastChannel(c.g), contrastChannel(c.b)};
}

Rgb FilterBlack(const CssFilterValues& v)
{
    return FilterBlack(v[0] / 100, v[1] / 100, v[2] / 100, v[3] * 3.6, v[4] / 100, v[5] / 100);
}

struct FilterText
{
    int invert, sepia, saturate, degrees, brightness, contrast;
};

bool ParseFilterText(const std::string& text, FilterText& f)
{
    char end = 0;
    return std::sscanf(text.c_str(),
                       "invert(%d%%) sepia(%d%%) saturate(%d%%) hue-rotate(%ddeg) brightness(%d%%) contrast(%d%%)%c",
                       &f.invert, &f.sepia, &f.saturate, &f.degrees, &f.brightness, &f.contrast, &end) == 7 &&
           end == ';' && text.back() == ';';
}

class ProcessLocale
{
public:
    explicit ProcessLocale(const char* name)
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_previous = previous ? previous : "C";
        m_ok = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool IsOk() const { return m_ok; }

private:
    std::string m_previous;
    bool m_ok = false;
};
} // namespace

TEST(CssFilterColor, ChannelsAreTruncatedAndClamped)
{
    const CssFilterColor c(255.7, 300, -4);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.b, 0);
    const CssFilterColor d(12.9, std::nan(""), 1e300);
    EXPECT_EQ(d.r, 12);
    EXPECT_EQ(d.g, 0);
    EXPECT_EQ(d.b, 255);
}

TEST(CssFilterColor, HueSaturationLightness)
{
    struct Case
    {
        int r, g, b;
        double h, s, l;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {255, 255, 255, 0, 0, 100},
        {128, 128, 128, 0, 0, 50.196},
        {255, 0, 0, 0, 100, 50},
        {0, 255, 0, 33.333, 100, 50},
        {0, 0, 255, 66.667, 100, 50},
        {255, 0, 128, 91.634, 100, 50},
        {51, 102, 153, 58.333, 50, 40},
        {230, 200, 210, 94.444, 37.5, 84.314},
    };
    for (const Case& c : cases)
    {
        const CssFilterColor colour(c.r, c.g, c.b);
        EXPECT_NEAR(colour.h, c.h, 0.001) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(colour.s, c.s, 0.001) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(colour.l, c.l, 0.001) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(CssFilterSolver, LossOfKnownChains)
{
    const CssFilterValues neutral = {0, 0, 100, 0, 100, 100};
    const CssFilterValues inverted = {100, 0, 100, 0, 100, 100};
    EXPECT_NEAR(CssFilterSolver(CssFilterColor(0, 0, 0)).Loss(neutral), 0.0, 1e-9);
    EXPECT_NEAR(CssFilterSolver(CssFilterColor(255, 255, 255)).Loss(neutral), 865.0, 1e-9);
    EXPECT_NEAR(CssFilterSolver(CssFilterColor(255, 255, 255)).Loss(inverted), 0.0, 1e-9);
}

TEST(CssFilterSolver, LossMatchesTheFilterMath)
{
    const CssFilterSolver solver(CssFilterColor(40, 160, 220));
    const CssFilterValues values = {63, 24, 2000, 47, 95, 110};
    const Rgb c = FilterBlack(values);
    double h, s, l;
    CssFilterColor::ToHsl(c.r, c.g, c.b, h, s, l);
    const CssFilterColor& t = solver.GetTarget();
    const double expected = std::fabs(c.r - 40) + std::fabs(c.g - 160) + std::fabs(c.b - 220) + std::fabs(h - t.h) +
                            std::fabs(s - t.s) + std::fabs(l - t.l);
    EXPECT_NEAR(solver.Loss(values), expected, 1e-9);
}

TEST(CssFilterSolver, FilterTextRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(CssFilterSolver::GetFilterText({52.5, 0, 100, 50, 100, 100}),
              "invert(53%) sepia(0%) saturate(100%) hue-rotate(180deg) brightness(100%) contrast(100%);");
    EXPECT_EQ(CssFilterSolver::GetFilterText({12.49, 99.5, 7499.6, 0.125, 0.4, 199.5}),
              "invert(12%) sepia(100%) saturate(7500%) hue-rotate(0deg) brightness(0%) contrast(200%);");
}

TEST(CssFilterSolver, ValuesAreKeptInRangeAndTheHueWraps)
{
    CssFilterSolver solver(CssFilterColor(10, 20, 30));
    const CssFilterValues noGain = {0, 0, 0, 0, 0, 0};
    struct Case
    {
        CssFilterValues start;
        CssFilterValues fixed;
    };
    const Case cases[] = {
        {{50, 20, 3750, 112.4, 100, 100}, {50, 20, 3750, 12.4, 100, 100}},
        {{50, 20, 3750, -3, 100, 100}, {50, 20, 3750, 97, 100, 100}},
        {{150, -1, 9000, 250, 201, -5}, {100, 0, 7500, 50, 200, 0}},
    };
    for (const Case& c : cases)
    {
        const CssFilterResult result = solver.Spsa(5, noGain, 15, c.start, 1);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(result.values[i], c.fixed[i], 1e-9) << i;
        EXPECT_NEAR(result.loss, solver.Loss(c.fixed), 1e-9);
    }
}

TEST(CssFilterSolver, SolvedChainTurnsBlackIntoTheTarget)
{
    const int targets[][3] = {{0, 0, 0},     {255, 255, 255}, {255, 0, 0},   {0, 128, 0},    {13, 110, 253},
                              {255, 193, 7}, {108, 117, 125}, {220, 53, 69}, {32, 201, 151}, {111, 66, 193}};
    for (const auto& t : targets)
    {
        CssFilterSolver solver(CssFilterColor(t[0], t[1], t[2]));
        const CssFilterResult result = solver.Solve();

        // The reported loss is that of the reported values.
        EXPECT_NEAR(result.loss, solver.Loss(result.values), 1e-9);

        const Rgb exact = FilterBlack(result.values);
        const double channels = std::fabs(exact.r - t[0]) + std::fabs(exact.g - t[1]) + std::fabs(exact.b - t[2]);
        EXPECT_LT(result.loss, 25.0) << t[0] << "," << t[1] << "," << t[2];
        EXPECT_LE(channels, result.loss + 1e-9);

        // What the browser applies: the written whole numbers.
        const std::string text = CssFilterSolver::GetFilterText(result.values).utf8_string();
        FilterText f{};
        ASSERT_TRUE(ParseFilterText(text, f)) << text;
        const Rgb shown = FilterBlack(f.invert / 100.0, f.sepia / 100.0, f.saturate / 100.0, f.degrees,
                                      f.brightness / 100.0, f.contrast / 100.0);
        EXPECT_LE(std::fabs(shown.r - t[0]), 16.0) << text;
        EXPECT_LE(std::fabs(shown.g - t[1]), 16.0) << text;
        EXPECT_LE(std::fabs(shown.b - t[2]), 16.0) << text;
    }
}

TEST(CssFilterSolver, SameSeedGivesTheSameFilter)
{
    CssFilterSolver first(CssFilterColor(13, 110, 253));
    CssFilterSolver second(CssFilterColor(13, 110, 253));
    const CssFilterResult a = first.Solve();
    const CssFilterResult b = second.Solve();
    EXPECT_EQ(a.values, b.values);
    EXPECT_EQ(a.loss, b.loss);

    first.Seed(CssFilterSolver::DefaultSeed);
    EXPECT_EQ(first.Solve().values, a.values);

    CssFilterSolver other(CssFilterColor(13, 110, 253), 12345);
    EXPECT_NE(other.Solve().values, a.values);
}

TEST(CssFilterSolver, FilterTextIsTheSameUnderAGermanLocale)
{
    CssFilterSolver solver(CssFilterColor(255, 193, 7));
    const CssFilterResult result = solver.Solve();
    const wxString text = CssFilterSolver::GetFilterText(result.values);
    ProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsOk()) << "the German locale is not installed";
    EXPECT_EQ(CssFilterSolver::GetFilterText(result.values), text);
    EXPECT_EQ(CssFilterSolver::GetFilterText({52.5, 0, 100, 50, 100, 100}),
              "invert(53%) sepia(0%) saturate(100%) hue-rotate(180deg) brightness(100%) contrast(100%);");
}
