#include "core/records/BorderStyle.h"

#include <gtest/gtest.h>

#include <climits>

TEST(BorderStyle, KeywordOfEveryNumber)
{
    const char* const expected[] = {"none",   "dotted", "dashed", "solid", "double",
                                    "groove", "ridge",  "inset",  "outset"};
    for (int style = 0; style <= 8; ++style)
        EXPECT_EQ(GetBorderStyleName(style), expected[style]) << style;
    for (int style : {-1, 9, 10, 100, INT_MIN, INT_MAX})
        EXPECT_EQ(GetBorderStyleName(style), "none") << style;
}
