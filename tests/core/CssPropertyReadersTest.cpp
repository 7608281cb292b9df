#include "core/CssParser.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
const wxColour Black(0, 0, 0);

std::string Describe(const wxColour& colour)
{
    if (!colour.IsOk())
        return "null";
    return wxString::Format("(%d, %d, %d, %d)", colour.Red(), colour.Green(), colour.Blue(), colour.Alpha())
        .utf8_string();
}

std::string Rgb(int red, int green, int blue)
{
    return Describe(wxColour(red, green, blue));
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

TEST(CssPropertyReaders, parse_color)
{
    struct Case
    {
        const char* text;
        std::string colour;
        int alpha;
    };
    const Case cases[] = {
        {"rgb(255, 0, 0)", Rgb(255, 0, 0), 255},
        {"#f00", Rgb(255, 0, 0), 255},
        {"#FF0000", Rgb(255, 0, 0), 255},
        {"RGB(0,128,255)", Rgb(0, 128, 255), 255},
        {"rgb(300, 0, 0)", Rgb(255, 0, 0), 255},
        {"rgb(10, 20, 30, 0.5)", Rgb(10, 20, 30), 255},
        {"rgba(0,0,0,0.5)", Rgb(0, 0, 0), 127},
        {"rgba(300, 0, 0, 1)", Rgb(255, 0, 0), 255},
        {"rgba(10, 20, 30, .25)", Rgb(10, 20, 30), 63},
        // Three parts only: no colour form fits, so black.
        {"rgba(10, 20, 30)", Rgb(0, 0, 0), 255},
        {"#ABC", Rgb(170, 187, 204), 255},
        {"#aabbcc", Rgb(170, 187, 204), 255},
        // Colour names: only seven-letter names that the toolkit knows.
        {"red", Rgb(0, 0, 0), 255},
        {"blue", "null", 255},
        {"#ggg", "null", 255},
        {"magenta", Rgb(255, 0, 255), 255},
        {"transparent", Rgb(0, 0, 0), 255},
        {"", Rgb(0, 0, 0), 255},
        {"#abcd", Rgb(0, 0, 0), 255},
        // Negative components: rgb() gives black, rgba() counts them as 0.
        {"rgb(-1, 0, 0)", Rgb(0, 0, 0), 255},
        {"rgba(-5, 10, 20, 2)", Rgb(0, 10, 20), 255},
        {"rgba(1, 2, 3, -1)", Rgb(1, 2, 3), 0},
        {"rgba(99999999999, 2, 3, 1e400)", Rgb(255, 2, 3), 255},
    };
    for (const Case& c : cases)
    {
        int alpha = -1;
        EXPECT_EQ(Describe(CCssParser::ParseColor(c.text, alpha)), c.colour) << c.text;
        EXPECT_EQ(alpha, c.alpha) << c.text;
    }
}

TEST(CssPropertyReaders, colours_of_a_selector)
{
    CCssParser parser;
    parser.Parse("a{color:red;background-color:#00f}b{color:blue}c{margin:0}"
                 "d{border:2px solid #ff0000}e{border-color:rgba(0,255,0,0.5);border:1px dotted #000}"
                 "f{border:thin}");
    EXPECT_EQ(Describe(parser.GetColor("a")), Rgb(0, 0, 0));
    EXPECT_EQ(Describe(parser.GetBackgroundColor("a")), Rgb(0, 0, 255));
    EXPECT_EQ(Describe(parser.GetColor("b")), "null");
    EXPECT_EQ(Describe(parser.GetColor("c")), Rgb(0, 0, 0));
    EXPECT_EQ(Describe(parser.GetBackgroundColor("missing")), Rgb(0, 0, 0));
    EXPECT_EQ(Describe(parser.GetBorderColor("c")), "null");
    EXPECT_EQ(Describe(parser.GetBorderColor("missing")), "null");
    EXPECT_EQ(Describe(parser.GetBorderColor("d")), Rgb(255, 0, 0));
    EXPECT_EQ(Describe(parser.GetBorderColor("e")), Rgb(0, 255, 0));
    // A border without a third word gives black, not the null colour.
    EXPECT_EQ(Describe(parser.GetBorderColor("f")), Rgb(0, 0, 0));
}

TEST(CssPropertyReaders, border_width_and_style)
{
    CCssParser parser;
    parser.Parse("a{border:2px solid #ff0000}b{border-width:1.5em;border-style:DASHED}c{border-style:wavy}"
                 "d{border:3pt double}e{border-width:thin}f{border-style:none;border:1px groove}g{x:1}");
    EXPECT_EQ(parser.GetBorderWidth("a"), 2);
    EXPECT_EQ(parser.GetBorderStyle("a"), 3);
    EXPECT_EQ(parser.GetBorderWidth("b"), 1);
    EXPECT_EQ(parser.GetBorderStyle("b"), 2);
    EXPECT_EQ(parser.GetBorderStyle("c"), 3);
    EXPECT_EQ(parser.GetBorderWidth("d"), 3);
    EXPECT_EQ(parser.GetBorderStyle("d"), 4);
    EXPECT_EQ(parser.GetBorderWidth("e"), 0);
    EXPECT_EQ(parser.GetBorderStyle("f"), 0);
    EXPECT_EQ(parser.GetBorderWidth("f"), 1);
    EXPECT_EQ(parser.GetBorderWidth("g"), 0);
    EXPECT_EQ(parser.GetBorderStyle("g"), 3);

    const char* names[] = {"none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"};
    for (int style = 0; style < 9; ++style)
    {
        CCssParser p;
        p.ParseInlineStyle("x", wxString("border-style:") + names[style]);
        EXPECT_EQ(p.GetBorderStyle("x"), style) << names[style];
    }
}

TEST(CssPropertyReaders, background_position_and_repeat)
{
    CCssParser parser;
    parser.Parse("a{background-position:right bottom}b{background-position:center}c{background-position:left 10px}"
                 "d{background-position:10px 20px 30px}e{background-repeat:no-repeat}f{background-repeat:repeat}"
                 "g{background:url(x.png) repeat-y center top}h{background-repeat:Round}i{background-repeat:round}"
                 "j{background-repeat:space}k{background-repeat:repeat-x}");
    EXPECT_EQ(parser.GetBackgroundPosition("a", true), "right");
    EXPECT_EQ(parser.GetBackgroundPosition("a", false), "bottom");
    EXPECT_EQ(parser.GetBackgroundPositionX("a"), 2);
    EXPECT_EQ(parser.GetBackgroundPositionY("a"), 2);
    EXPECT_EQ(parser.GetBackgroundPosition("b", false), "center");
    EXPECT_EQ(parser.GetBackgroundPositionX("b"), 1);
    EXPECT_EQ(parser.GetBackgroundPositionY("b"), 1);
    EXPECT_EQ(parser.GetBackgroundPositionX("c"), 0);
    EXPECT_EQ(parser.GetBackgroundPositionY("c"), 0);
    EXPECT_EQ(parser.GetBackgroundPosition("d", true), "10px 20px 30px");
    EXPECT_EQ(parser.GetBackgroundPosition("missing", true), "");
    EXPECT_EQ(parser.GetBackgroundPositionX("missing"), 0);
    EXPECT_EQ(parser.GetBackgroundPositionX("g"), 1);
    EXPECT_EQ(parser.GetBackgroundPositionY("g"), 0);

    EXPECT_EQ(parser.GetBackgroundRepeat("e"), 3);
    EXPECT_EQ(parser.GetBackgroundRepeat("f"), 0);
    EXPECT_EQ(parser.GetBackgroundRepeat("g"), 2);
    EXPECT_EQ(parser.GetBackgroundRepeat("h"), 0);
    EXPECT_EQ(parser.GetBackgroundRepeat("i"), 5);
    EXPECT_EQ(parser.GetBackgroundRepeat("j"), 4);
    EXPECT_EQ(parser.GetBackgroundRepeat("k"), 1);
    EXPECT_EQ(parser.GetBackgroundRepeat("missing"), 0);
}

TEST(CssPropertyReaders, background_image_path)
{
    struct Case
    {
        const char* value;
        const char* path;
    };
    const Case cases[] = {
        {"url(images/bg.png)", "images/bg.png"},
        {"url('images/bg.png')", "images/bg.png"},
        {"url(\"images/bg.png\")", "images/bg.png"},
        {"url(images\\sub\\\\bg.png)", "images/sub/bg.png"},
        {"url('rock'n'roll.png')", "rock'nroll.png"},
        {"url(a*nb.png)", "a'nb.png"},
        {"none", "none"},
    };
    for (const Case& c : cases)
    {
        CCssParser parser;
        parser.ParseInlineStyle("body", wxString("background-image:") + c.value);
        EXPECT_EQ(parser.GetBackgroundImage("body"), c.path) << c.value;
    }
    CCssParser parser;
    EXPECT_EQ(parser.GetBackgroundImage("body"), "");
}

TEST(CssPropertyReaders, background_image_path_beside_the_style_sheet)
{
    ScratchFolder folder;
    const wxString sheet = folder.Write("theme/style.css", ".a{background-image:url('img/a b.png')}"
                                                           ".b{background:#fff url(images/ui-bg.png) repeat-x}");
    CCssParser parser;
    ASSERT_TRUE(parser.ParseFile(sheet));
    EXPECT_EQ(parser.GetBackgroundImage(".a"), folder.Path() + "/theme/img/a b.png");
    EXPECT_EQ(parser.GetBackgroundImage(".b"), folder.Path() + "/theme/images/ui-bg.png");
}

TEST(CssPropertyReaders, shadows)
{
    CCssParser parser;
    parser.Parse("a{text-shadow:1px 2em 12pt #000}b{box-shadow:1px 2em 3pt #000}"
                 "c{text-shadow:1px 1px 2px rgba(0,0,0,0.5)}d{box-shadow:-2px 4px 8px rgb(255,0,0)}"
                 "e{text-shadow:2px 2px}");
    int alpha = -1;
    EXPECT_EQ(parser.GetTextShadowOffsetX("a"), 1);
    EXPECT_EQ(parser.GetTextShadowOffsetY("a"), 24);
    EXPECT_EQ(parser.GetTextShadowRadius("a"), 16);
    EXPECT_EQ(Describe(parser.GetTextShadowColor("a", alpha)), Rgb(0, 0, 0));
    EXPECT_EQ(alpha, 255);

    EXPECT_EQ(parser.GetBoxShadowOffsetX("b"), 1);
    EXPECT_EQ(parser.GetBoxShadowOffsetY("b"), 2);
    EXPECT_EQ(parser.GetBoxShadowRadius("b"), 3);
    EXPECT_EQ(Describe(parser.GetBoxShadowColor("b")), Rgb(0, 0, 0));

    EXPECT_EQ(Describe(parser.GetTextShadowColor("c", alpha)), Rgb(0, 0, 0));
    EXPECT_EQ(alpha, 127);
    EXPECT_EQ(parser.GetBoxShadowOffsetX("d"), -2);
    EXPECT_EQ(parser.GetBoxShadowValue("d", 2), 8);
    EXPECT_EQ(parser.GetBoxShadowValue("d", 9), 0);
    EXPECT_EQ(Describe(parser.GetBoxShadowColor("d")), Rgb(255, 0, 0));
    // A shadow without a fourth word gives black; a missing shadow the null
    // colour, leaving the alpha alone.
    EXPECT_EQ(Describe(parser.GetTextShadowColor("e", alpha)), Rgb(0, 0, 0));
    alpha = 42;
    EXPECT_EQ(Describe(parser.GetTextShadowColor("missing", alpha)), "null");
    EXPECT_EQ(alpha, 42);
    EXPECT_EQ(Describe(parser.GetBoxShadowColor("missing")), "null");
    EXPECT_EQ(parser.GetBoxShadowOffsetX("missing"), 0);
    EXPECT_EQ(parser.GetTextShadowRadius("missing"), 0);
    EXPECT_EQ(parser.GetLengthValue("a", 1, "text-shadow"), 24);
    EXPECT_EQ(parser.GetLengthValue("a", 1, "missing"), 0);
}

TEST(CssPropertyReaders, parse_length)
{
    struct Case
    {
        const char* text;
        int pixels;
    };
    const Case cases[] = {
        {"10", 0},     {"10px", 10},    {"-3px", -3},   {" 7.9px", 7},    {"1em", 12},  {"-1em", -12}, {"0.5em", 6},
        {".5em", 6},   {"1.25rem", 15}, {"0.625em", 8}, {"-0.625em", -7}, {"12pt", 16}, {"7pt", 9},    {"0pt", 8},
        {"200pt", 12}, {"1e1em", 120},  {"em", 0},      {"", 0},          {"50%", 0},   {"3ex", 0},
    };
    CCssParser parser;
    for (const Case& c : cases)
        EXPECT_EQ(parser.ParseLength(c.text), c.pixels) << c.text;
}

TEST(CssPropertyReaders, decimal_numbers_are_read_with_a_point_under_a_german_locale)
{
    ProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsOk()) << "the German locale is not installed";
    CCssParser parser;
    EXPECT_EQ(parser.ParseLength("0.5em"), 6);
    EXPECT_EQ(parser.ParseLength("1,5em"), 12);
    int alpha = 0;
    CCssParser::ParseColor("rgba(0,0,0,0.5)", alpha);
    EXPECT_EQ(alpha, 127);
}

TEST(CssPropertyReaders, important_flag_does_not_spoil_typed_readers)
{
    CCssParser parser;
    parser.Parse("body{background-color:#ffffff!important;color:#333 !IMPORTANT;"
                 "background-image:url(bg.png) !important;background-repeat:no-repeat !important;"
                 "border-style:dashed !important}");
    EXPECT_EQ(Describe(parser.GetBackgroundColor("body")), Rgb(255, 255, 255));
    EXPECT_EQ(Describe(parser.GetColor("body")), Rgb(51, 51, 51));
    EXPECT_EQ(parser.GetBackgroundImage("body"), "bg.png");
    EXPECT_EQ(parser.GetBackgroundRepeat("body"), 3);
    EXPECT_EQ(parser.GetBorderStyle("body"), 2);
    // The stored value keeps the flag.
    EXPECT_EQ(parser.GetValue("body", "background-color"), "#ffffff !important");
}

TEST(CssPropertyReaders, readers_on_a_real_theme)
{
    CCssParser parser;
    parser.Parse(".ui-state-default,.ui-widget-content .ui-state-default{border:1px solid #c5c5c5;"
                 "background:#f6f6f6 url(\"images/ui-bg_glass_75_e6e6e6_1x400.png\") 50% 50% repeat-x;"
                 "font-weight:normal;color:#454545}"
                 ".ui-state-hover{border:1px solid #cccccc;background:#ededed;color:#2b2b2b}"
                 ".ui-icon{width:16px;height:16px}"
                 ".ui-icon-triangle-1-s{background-position:-64px -16px}");
    EXPECT_EQ(Describe(parser.GetBorderColor(".ui-state-default")), Rgb(197, 197, 197));
    EXPECT_EQ(parser.GetBorderWidth(".ui-state-default"), 1);
    EXPECT_EQ(Describe(parser.GetBackgroundColor(".ui-state-default")), Rgb(246, 246, 246));
    EXPECT_EQ(Describe(parser.GetColor(".ui-state-hover")), Rgb(43, 43, 43));
    EXPECT_EQ(parser.GetBackgroundImage(".ui-state-default"), "images/ui-bg_glass_75_e6e6e6_1x400.png");
    EXPECT_EQ(parser.GetBackgroundRepeat(".ui-state-default"), 1);
    EXPECT_EQ(parser.GetBackgroundPosition(".ui-icon-triangle-1-s", true), "-64px");
    EXPECT_EQ(parser.GetBackgroundPosition(".ui-icon-triangle-1-s", false), "-16px");
}
