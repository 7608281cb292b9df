#include "core/CssValueTables.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(CssValueTables, EasingMapsToTimingIndex)
{
    const struct
    {
        int easing;
        int timing;
    } cases[] = {{0, 0},  {33, 0}, {-1, 0},  {1, 1},   {2, 1},   {3, 5},  {23, 25}, {24, 2},
                 {25, 3}, {26, 4}, {27, 26}, {28, 27}, {29, 28}, {30, 2}, {31, 3},  {32, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(EasingToCssIndex(c.easing), c.timing) << "easing " << c.easing;
}

TEST(CssValueTables, TimingFunctionTexts)
{
    EXPECT_EQ(GetCssTimingFunction(0), "linear");
    EXPECT_EQ(GetCssTimingFunction(4), "ease-in-out");
    EXPECT_EQ(GetCssTimingFunction(EasingToCssIndex(3)), "cubic-bezier(0.55, 0.085, 0.68, 0.53)");
    EXPECT_EQ(GetCssTimingFunction(22), "cubic-bezier(1, 0, 0, 1)");
    EXPECT_EQ(GetCssTimingFunction(26), "cubic-bezier(0.6, -0.28, 0.735, 0.045)");
    EXPECT_EQ(GetCssTimingFunction(27), "cubic-bezier(0.175, 0.885, 0.32, 1.275)");
    EXPECT_EQ(GetCssTimingFunction(28), "cubic-bezier(0.68, -0.55, 0.265, 1.55)");
    // Every easing lands on a valid timing function.
    for (int easing = -1; easing <= 33; ++easing)
        EXPECT_FALSE(GetCssTimingFunction(EasingToCssIndex(easing)).empty());
}

TEST(CssValueTables, BlendModeNames)
{
    EXPECT_EQ(GetBlendModeName(11407), "normal");
    EXPECT_EQ(GetBlendModeName(11408), "multiply");
    EXPECT_EQ(GetBlendModeName(11413), "color-dodge");
    EXPECT_EQ(GetBlendModeName(11422), "luminosity");
    EXPECT_EQ(GetBlendModeName(11423), "normal");
}

TEST(CssValueTables, SplitFiltersKeepsArgumentsTogether)
{
    wxArrayString list;
    list.Add("existing");
    SplitCssFilters("  blur(5px)   drop-shadow(2px 2px 4px black) ", list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], "existing");
    EXPECT_EQ(list[1], "blur(5px)");
    EXPECT_EQ(list[2], "drop-shadow(2px 2px 4px black)");

    // A stray ")" does not drive the depth below 0, so the blank still splits.
    wxArrayString stray;
    SplitCssFilters(") blur(1px)\tsepia(50%)", stray);
    ASSERT_EQ(stray.size(), 3u);
    EXPECT_EQ(stray[0], ")");
    EXPECT_EQ(stray[1], "blur(1px)");
    EXPECT_EQ(stray[2], "sepia(50%)");

    wxArrayString nested;
    SplitCssFilters("drop-shadow(0 0 2px rgb(0, 0, 0)) invert(1)", nested);
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0], "drop-shadow(0 0 2px rgb(0, 0, 0))");

    wxArrayString blank;
    SplitCssFilters("    ", blank);
    SplitCssFilters("", blank);
    EXPECT_TRUE(blank.empty());
}

TEST(CssValueTables, ParseFilterFunction)
{
    const struct
    {
        const char* text;
        const char* name;
        const char* args;
        bool ok;
    } cases[] = {
        {"blur( 5px )", "blur", "5px", true},     {"none", "none", "", false},
        {"a(b(c))", "a", "b(c)", true},           {" x)y( ", "x)y(", "", false},
        {"hue-rotate()", "hue-rotate", "", true},
    };
    for (const auto& c : cases)
    {
        wxString name = "old", args = "old";
        EXPECT_EQ(ParseCssFilter(c.text, name, args), c.ok) << c.text;
        EXPECT_EQ(name, c.name) << c.text;
        EXPECT_EQ(args, c.args) << c.text;
    }
}

TEST(CssValueTables, StartsWithNoCase)
{
    EXPECT_TRUE(StartsWithNoCase("BLUR(3px)", "blur"));
    EXPECT_TRUE(StartsWithNoCase("blur", "BLUR"));
    EXPECT_FALSE(StartsWithNoCase("bl", "blur"));
    EXPECT_FALSE(StartsWithNoCase("brightness(2)", "blur"));
    EXPECT_TRUE(StartsWithNoCase("anything", ""));
}

TEST(CssValueTables, ParseFloatReadsLeadingNumber)
{
    const struct
    {
        const char* text;
        float value;
    } cases[] = {{"5px", 5.0f},   {"1.5em", 1.5f}, {"-2deg", -2.0f},  {"px", 0.0f},   {"", 0.0f},
                 {"  +3%", 3.0f}, {".5", 0.5f},    {"2e2px", 200.0f}, {"1e", 1.0f},   {"inf", 0.0f},
                 {"nan", 0.0f},   {"-", 0.0f},     {"12.", 12.0f},    {"1.2.3", 1.2f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ParseFloat(c.text), c.value) << c.text;
}

TEST(CssValueTables, ParseFloatIgnoresLocaleDecimalComma)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    EXPECT_FLOAT_EQ(ParseFloat("1.5em"), 1.5f);
    EXPECT_FLOAT_EQ(ParseFloat("1,5em"), 1.0f);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(CssValueTables, WebSafeFonts)
{
    EXPECT_FALSE(IsNotWebSafeFont("arial"));
    EXPECT_FALSE(IsNotWebSafeFont("TIMES NEW ROMAN"));
    EXPECT_FALSE(IsNotWebSafeFont("Wingdings"));
    EXPECT_TRUE(IsNotWebSafeFont("Helvetica"));
    EXPECT_TRUE(IsNotWebSafeFont("Arial Narrow"));
    EXPECT_TRUE(IsNotWebSafeFont(""));
}
