#include "core/records/GradientColor.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

TEST(GradientColor, NewGradientIsEmpty)
{
    const CGradientColor g;
    EXPECT_FALSE(g.m_mesh);
    EXPECT_TRUE(g.m_name.empty());
    EXPECT_EQ(g.m_count, 0);
}

TEST(GradientColor, AddColorAppliesAlphaUnless255)
{
    CGradientColor g;
    const wxColour translucent(10, 20, 30, 200);
    g.AddColor(translucent, 255, 40, 0.0, 0.25);
    g.AddColor(translucent, 100, 0, 0.5, 0.0);
    g.AddColor(*wxRED, 0, 7, 1.0, 1.0);
    ASSERT_EQ(g.m_count, 3);

    EXPECT_EQ(g.m_colors[0], translucent);
    EXPECT_EQ(g.m_colors[0].Alpha(), 200);
    EXPECT_EQ(g.m_colors[1], wxColour(10, 20, 30, 100));
    EXPECT_EQ(g.m_colors[2], wxColour(255, 0, 0, 0));

    EXPECT_EQ(g.m_positions[0], 0.0);
    EXPECT_EQ(g.m_positions[1], 0.5);
    EXPECT_EQ(g.m_positions[2], 1.0);
    EXPECT_EQ(g.m_positionsY[0], 0.25);
    EXPECT_EQ(g.m_sizes[0], 40);
    EXPECT_EQ(g.m_sizes[2], 7);
}

TEST(GradientColor, NullColourStaysNull)
{
    CGradientColor g;
    g.AddColor(wxNullColour, 100, 0, 0.0, 0.0);
    ASSERT_EQ(g.m_count, 1);
    EXPECT_FALSE(g.m_colors[0].IsOk());
}

TEST(GradientColor, AddColor_beyond_sixteen_stops_is_ignored)
{
    CGradientColor g;
    for (int i = 0; i < CGradientColor::MaxStops; ++i)
        g.AddColor(wxColour(i, i, i), 255, i, i / 15.0, 0.0);
    g.AddColor(*wxRED, 255, 99, 0.5, 0.5);
    EXPECT_EQ(g.m_count, CGradientColor::MaxStops);
    EXPECT_EQ(g.m_colors[15], wxColour(15, 15, 15));
    EXPECT_EQ(g.m_sizes[15], 15);
}

TEST(GradientColor, CopiesAreIndependent)
{
    CGradientColor g;
    g.m_name = "Sunset";
    g.m_mesh = true;
    g.AddColor(*wxRED, 255, 10, 0.0, 0.1);
    g.AddColor(*wxBLUE, 128, 20, 1.0, 0.9);

    CGradientColor copy(g);
    copy.m_colors[0] = *wxGREEN;
    copy.AddColor(*wxBLACK, 255, 0, 0.5, 0.5);
    EXPECT_EQ(g.m_count, 2);
    EXPECT_EQ(g.m_colors[0], *wxRED);

    CGradientColor assigned;
    assigned = g;
    EXPECT_EQ(assigned.m_name, "Sunset");
    EXPECT_TRUE(assigned.m_mesh);
    ASSERT_EQ(assigned.m_count, 2);
    EXPECT_EQ(assigned.m_colors[1], wxColour(0, 0, 255, 128));
    EXPECT_EQ(assigned.m_positions[1], 1.0);
    EXPECT_EQ(assigned.m_positionsY[1], 0.9);
    EXPECT_EQ(assigned.m_sizes[1], 20);

    assigned = assigned;
    EXPECT_EQ(assigned.m_count, 2);
}
