#include "core/NumericHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NumericHelpers, scale_and_round)
{
    struct Case
    {
        double factor;
        double value;
        int result;
    };
    const Case cases[] = {
        {1, 2.5, 3},
        {1, -2.5, 3},
        {1, 2.4, 2},
        {1, 3, 3},
        {0.5, 5, 3},
        {-1, 7.5, -7},
        {-0.5, 15, -7},
        {1, 7.5, 8},
        {12, 1, 12},
        {-1, 12, -12},
        {0, 5, 0},
        {2.4f, 13, 31},
        {1e300, 1e300, 2147483647},
        {-1e300, 1e300, -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleAndRound(c.factor, c.value), c.result) << c.factor << " x " << c.value;
    EXPECT_EQ(ScaleAndRound(std::nan(""), 1), 0);
}
