// Finds the CSS filter chain "invert sepia saturate hue-rotate brightness
// contrast" that turns black into a target colour, so that black artwork can
// take that colour. There is no closed form: the six values are found by a
// randomised search (simultaneous-perturbation stochastic approximation),
// first wide, then narrow.
//
// The search draws its random signs from a generator of its own, seeded with
// a fixed value unless the caller seeds it, so that the same colour gives the
// same filter every time.
#pragma once

#include "core/records/CssFilterColor.h"

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <random>

// The six filter values in chain order: invert (percent), sepia (percent),
// saturate (percent), hue (percent of a full turn: degrees / 3.6),
// brightness (percent), contrast (percent).
using CssFilterValues = std::array<double, 6>;

struct CssFilterResult
{
    CssFilterValues values{};
    double loss = 0.0;
};

class CssFilterSolver
{
public:
    enum : std::uint32_t
    {
        DefaultSeed = 5489u
    };

    explicit CssFilterSolver(const CssFilterColor& target, std::uint32_t seed = DefaultSeed);

    // Restarts the random signs from the seed.
    void Seed(std::uint32_t seed);

    // The wide search (up to three attempts while the loss stays above 25),
    // then the narrow one from the best wide result; the narrow result is the
    // answer.
    CssFilterResult Solve();

    // One search of `iterations` steps from `start` with stability constant
    // `A`, per-value step gains `gains` and perturbation size `c`; the best
    // values met and their loss.
    CssFilterResult Spsa(double A, const CssFilterValues& gains, double c, const CssFilterValues& start,
                         int iterations);

    // The distance between the colour that the filters make of black and
    // the target: the absolute differences of red, green and blue (0..255)
    // and of hue, saturation and lightness (0..100), added up.
    double Loss(const CssFilterValues& values) const;

    // The colour that the filter chain makes of black, channels 0..255.
    static void ApplyFilters(const CssFilterValues& values, double& red, double& green, double& blue);

    // "invert(..%) sepia(..%) saturate(..%) hue-rotate(..deg)
    // brightness(..%) contrast(..%);" with every number rounded to an integer
    // (halves away from zero); no "filter:" prefix.
    static wxString GetFilterText(const CssFilterValues& values);

    const CssFilterColor& GetTarget() const { return m_target; }

private:
    // +1 or -1 with equal chance.
    double DrawSign();

    CssFilterColor m_target;
    std::mt19937 m_random;
};
