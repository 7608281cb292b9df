#include "core/NumericHelpers.h"

#include <climits>
#include <cmath>

int ScaleAndRound(double factor, double value)
{
    const double x = std::fabs(value) * factor;
    if (std::isnan(x))
        return 0;
    const double c = std::ceil(x);
    const double rounded = x - c + 1 < 0.5 ? std::floor(x) : c;
    if (rounded >= double(INT_MAX))
        return INT_MAX;
    if (rounded <= double(INT_MIN))
        return INT_MIN;
    return int(rounded);
}
