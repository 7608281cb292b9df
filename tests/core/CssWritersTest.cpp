#include "core/CssWriters.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace
{

// Switches the whole process to another locale for one test and restores
// the previous one afterwards.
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

std::string PrintfFixed(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%0.2f", value);
    return buffer;
}

std::string S(const wxString& text)
{
    return text.utf8_string();
}

const wxColour Pink(255, 0, 128);

} // namespace

TEST(CssWriters, colour_texts)
{
    EXPECT_EQ(S(ColorToHex(Pink)), "#FF0080");
    EXPECT_EQ(S(ColorToHex(wxColour(255, 0, 128, 10))), "#FF0080");
    EXPECT_EQ(S(ColorToHex(wxColour(1, 2, 3))), "#010203");
    EXPECT_EQ(S(ColorToRgba(Pink, 128)), "rgba(255, 0, 128, 0.50)");
    EXPECT_EQ(S(ColorToRgba(Pink, 0)), "rgba(255, 0, 128, 0.00)");
    EXPECT_EQ(S(ColorToRgba(Pink, 255)), "rgba(255, 0, 128, 1.00)");
    EXPECT_EQ(S(ColorToRgba(Pink, 100)), "rgba(255, 0, 128, 0.39)");
    // The colour's own alpha is ignored.
    EXPECT_EQ(S(ColorToRgba(wxColour(255, 0, 128, 0), 255)), "rgba(255, 0, 128, 1.00)");
}

TEST(CssWriters, null_colour_reads_as_black_without_assert)
{
    EXPECT_EQ(S(ColorToHex(wxNullColour)), "#000000");
    EXPECT_EQ(S(ColorToRgba(wxNullColour, 128)), "rgba(0, 0, 0, 0.50)");
    EXPECT_EQ(S(WriteCssBackgroundColor(wxNullColour, 255)), "   background-color: #000000;\r\n");
    EXPECT_FALSE(InvertColor(wxNullColour).IsOk());
}

TEST(CssWriters, blend_and_invert)
{
    const wxColour first(200, 100, 0);
    const wxColour second(0, 50, 255);
    EXPECT_EQ(BlendColor(first, second, 255), wxColour(200, 100, 0, 255));
    EXPECT_EQ(BlendColor(first, second, 0), wxColour(0, 50, 255, 255));
    // Each quotient truncated on its own: 100*128/255 + 50*127/255 = 50 + 24.
    EXPECT_EQ(BlendColor(first, second, 128), wxColour(100, 74, 127, 255));
    EXPECT_EQ(BlendColor(wxColour(10, 20, 30, 0), wxColour(10, 20, 30, 0), 128).Alpha(), 255);

    EXPECT_EQ(InvertColor(wxColour(255, 0, 128, 77)), wxColour(0, 255, 127, 77));
}

TEST(CssWriters, points_to_pixels)
{
    EXPECT_FLOAT_EQ(PointsToPixels(12.0f), 16.0f);
    EXPECT_FLOAT_EQ(PointsToPixels(7.5f), 10.0f);

    const struct
    {
        int points;
        const char* pixels;
    } cases[] = {{-4, "8"},  {0, "8"},     {6, "8"},     {7, "9.3"},   {8, "11"},   {12, "16"},  {16, "21"},
                 {17, "24"}, {18, "24"},   {19, "27"},   {29, "43"},   {32, "43"},  {33, "48"},  {41, "64"},
                 {48, "64"}, {120, "160"}, {153, "213"}, {160, "213"}, {161, "12"}, {1000, "12"}};
    for (const auto& c : cases)
        EXPECT_EQ(S(PointsToPixelString(c.points)), c.pixels) << c.points << " points";

    EXPECT_EQ(S(WriteCssFontSize(12)), "   font-size: 16px;\r\n");
    EXPECT_EQ(S(WriteCssFontSize(7)), "   font-size: 9.3px;\r\n");
}

TEST(CssWriters, css_units)
{
    for (const char* text : {"50%", "10em", "1rem", "12pt", "3px", "calc(100% - 2px)"})
        EXPECT_TRUE(HasCssUnit(text)) << text;
    for (const char* text : {"auto", "10vh", "10PX", "120", ""})
        EXPECT_FALSE(HasCssUnit(text)) << text;
}

TEST(CssWriters, border)
{
    EXPECT_EQ(S(WriteCssBorder(0, 2, Pink, 255)), "   border: 2px solid transparent;\r\n");
    EXPECT_EQ(S(WriteCssBorder(2, 1, Pink, 255)), "   border: 1px dashed #FF0080;\r\n");
    EXPECT_EQ(S(WriteCssBorder(2, 1, Pink, 100)), "   border: 1px dashed rgba(255, 0, 128, 0.39);\r\n");
    EXPECT_EQ(S(WriteCssBorder(8, 3, Pink, 255)), "   border: 3px outset #FF0080;\r\n");
    EXPECT_EQ(S(WriteCssBorder(9, 3, Pink, 255)), "   border: 3px none #FF0080;\r\n");

    EXPECT_EQ(S(WriteCssBorderRadius(500)), "   border-radius: 50%;\r\n");
    EXPECT_EQ(S(WriteCssBorderRadius(499)), "   border-radius: 499px;\r\n");
    EXPECT_EQ(S(WriteCssBorderRadius(501)), "   border-radius: 501px;\r\n");

    EXPECT_EQ(S(WriteCssBorderColor(Pink, 255)), "   border-color: #FF0080;\r\n");
    EXPECT_EQ(S(WriteCssBorderColor(wxColour(0, 0, 0, 0), 255)), "   border-color: transparent;\r\n");
}

TEST(CssWriters, box_shadow)
{
    const struct
    {
        int x, y, blur, alpha, type, spread;
        const char* expected;
    } cases[] = {
        {0, 0, 0, 255, 0, 0, ""},
        {3, 3, 5, 255, 2, 0, ""},
        {3, 3, 5, 255, 3, 0, ""},
        {3, 0, -99, 255, 0, 0, "   box-shadow: 3px 0px 0px #FF0080;\r\n"},
        {0, 0, -99, 255, 0, 0, "   box-shadow: 0px 0px 0px #FF0080;\r\n"},
        {2, 3, -4, 255, 0, 9, "   box-shadow: 2px 3px 0px 4px rgba(255, 0, 128, 1.00);\r\n"},
        {2, 3, 5, 255, 0, 6, "   box-shadow: 2px 3px 5px 6px #FF0080;\r\n"},
        {2, 3, 5, 128, 1, 0, "   box-shadow: 2px 3px 5px rgba(255, 0, 128, 0.50) inset;\r\n"},
        {2, 3, -4, 255, 1, 0, "   box-shadow: 2px 3px -4px #FF0080 inset;\r\n"},
        {-1, -2, 0, 255, 0, 0, "   box-shadow: -1px -2px 0px #FF0080;\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(WriteCssBoxShadow(c.x, c.y, c.blur, Pink, c.alpha, c.type, c.spread)), c.expected)
            << c.x << " " << c.y << " " << c.blur << " type " << c.type << " spread " << c.spread;
}

TEST(CssWriters, drop_shadow)
{
    EXPECT_EQ(S(WriteCssDropShadow(0, 0, 0, Pink, 255)), "");
    EXPECT_EQ(S(WriteCssDropShadow(2, 3, 4, Pink, 255)),
              "   filter: drop-shadow(2px 3px 4px rgba(255, 0, 128, 1.00));\r\n");
    EXPECT_EQ(S(WriteCssDropShadow(0, 0, -99, Pink, 0)),
              "   filter: drop-shadow(0px 0px -99px rgba(255, 0, 128, 0.00));\r\n");
}

TEST(CssWriters, opacity_and_font_weight)
{
    EXPECT_EQ(S(WriteCssOpacity(100)), "");
    EXPECT_EQ(S(WriteCssOpacity(100, true)), "");
    EXPECT_EQ(S(WriteCssOpacity(0)), "   opacity: 0.00;\r\n");
    EXPECT_EQ(S(WriteCssOpacity(35)), "   opacity: 0.35;\r\n");
    EXPECT_EQ(S(WriteCssOpacity(35, true)), "opacity:0.35;");
    EXPECT_EQ(S(WriteCssOpacity(150)), "   opacity: 1.50;\r\n");

    EXPECT_EQ(S(WriteCssFontWeight(true)), "   font-weight: bold;\r\n");
    EXPECT_EQ(S(WriteCssFontWeight(false)), "   font-weight: normal;\r\n");
    EXPECT_EQ(S(WriteCssFontWeight(true, true)), "font-weight:bold;");
}

TEST(CssWriters, font_and_text_declarations)
{
    EXPECT_EQ(S(WriteCssFontFamily("Times New Roman")), "   font-family: \"Times New Roman\";\r\n");
    EXPECT_EQ(S(WriteCssFontFamily("Arial")), "   font-family: Arial;\r\n");
    EXPECT_EQ(S(WriteCssFontStyle(true)), "   font-style: italic;\r\n");
    EXPECT_EQ(S(WriteCssFontStyle(false)), "   font-style: normal;\r\n");

    EXPECT_EQ(S(WriteCssTextDecoration(true)), "   text-decoration: underline;\r\n");
    EXPECT_EQ(S(WriteCssTextDecoration(false)), "   text-decoration: none;\r\n");
    const char* decorations[] = {"none", "underline", "line-through", "underline"};
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(S(WriteCssTextDecorationEx(mode)), std::string("   text-decoration: ") + decorations[mode] + ";\r\n");

    const char* transforms[] = {"none", "uppercase", "lowercase", "capitalize", ""};
    for (int mode = 0; mode < 5; ++mode)
        EXPECT_EQ(S(WriteCssTextTransform(mode)), std::string("   text-transform: ") + transforms[mode] + ";\r\n");
    EXPECT_EQ(S(WriteCssTextTransform(-1)), "   text-transform: ;\r\n");

    const char* aligns[] = {"left", "center", "right", "justify", "left"};
    for (int mode = 0; mode < 5; ++mode)
        EXPECT_EQ(S(WriteCssTextAlign(mode)), std::string("   text-align: ") + aligns[mode] + ";\r\n");
    EXPECT_EQ(S(WriteCssTextAlign(7)), "   text-align: left;\r\n");
}

TEST(CssWriters, colour_declarations)
{
    EXPECT_EQ(S(WriteCssColor(wxNullColour)), "   color: inherit;\r\n");
    EXPECT_EQ(S(WriteCssColor(wxColour(0, 0, 0, 0))), "   color: transparent;\r\n");
    EXPECT_EQ(S(WriteCssColor(wxColour(0, 0, 0, 255))), "   color: #000000;\r\n");
    EXPECT_EQ(S(WriteCssColor(wxColour(255, 0, 128, 3))), "   color: #FF0080;\r\n");

    EXPECT_EQ(S(WriteCssBackgroundColor(wxColour(0, 0, 0, 0), 128)), "   background-color: transparent;\r\n");
    EXPECT_EQ(S(WriteCssBackgroundColor(Pink, 255)), "   background-color: #FF0080;\r\n");
    EXPECT_EQ(S(WriteCssBackgroundColor(Pink, 128)), "   background-color: rgba(255, 0, 128, 0.50);\r\n");
}

TEST(CssWriters, spacing_and_sizes)
{
    EXPECT_EQ(S(WriteCssPadding(0, 0, 0, 0)), "   padding: 0px 0px 0px 0px;\r\n");
    EXPECT_EQ(S(WriteCssPadding(1, 2, 3, -4)), "   padding: 1px 2px 3px -4px;\r\n");
    EXPECT_EQ(S(WriteCssMargin(0, 0, 0, 0)), "   margin: 0;\r\n");
    EXPECT_EQ(S(WriteCssMargin(0, 0, 0, 5)), "   margin: 0px 0px 0px 5px;\r\n");

    EXPECT_EQ(S(WriteCssFullWidth(0)), "   width: 100%;\r\n");
    EXPECT_EQ(S(WriteCssFullWidth(0, true)), "width: 100%;");
    EXPECT_EQ(S(WriteCssFullWidth(40)), "   width: calc(100% - 40px);\r\n");
    EXPECT_EQ(S(WriteCssFullWidth(-8, true)), "width: calc(100% - -8px);");

    EXPECT_EQ(S(WriteCssSizeRule("box", 120, -3, false)), "#box\r\n{\r\n   width: 120px;\r\n   height: -3px;\r\n}\r\n");
    EXPECT_EQ(S(WriteCssSizeRule("box", 1, 2, true)),
              "#box\r\n{\r\n   width: 1px !important;\r\n   height: 2px !important;\r\n}\r\n");

    EXPECT_EQ(S(WriteCssDeclaration("display: none")), "   display: none;\r\n");
}

TEST(CssWriters, flex_item)
{
    EXPECT_EQ(S(WriteCssFlexItem(0, 1, "", 4, "", "", "")),
              "   flex-grow: 0;\r\n   flex-shrink: 1;\r\n   align-self: auto;\r\n");
    EXPECT_EQ(S(WriteCssFlexItem(2, 0, "120", 7, "3", "auto", "50%")),
              "   flex-grow: 2;\r\n   flex-shrink: 0;\r\n   flex-basis: 120px;\r\n   align-self: ;\r\n"
              "   order: 3;\r\n   min-width: autopx;\r\n   min-height: 50%;\r\n");

    const struct
    {
        const char* basis;
        const char* written;
    } bases[] = {{"auto", "auto"}, {"50%", "50%"}, {"10em", "10em"}, {"120", "120px"}, {"10vh", "10vhpx"}};
    for (const auto& b : bases)
    {
        const wxString css = WriteCssFlexItem(1, 1, b.basis, 0, "", "", "");
        EXPECT_NE(css.Find(wxString("   flex-basis: ") + b.written + ";\r\n"), wxNOT_FOUND) << b.basis;
    }
    const char* keywords[] = {"flex-start", "flex-end", "center", "stretch", "auto"};
    for (int align = 0; align < 5; ++align)
        EXPECT_NE(WriteCssFlexItem(1, 1, "", align, "", "", "").Find(wxString("align-self: ") + keywords[align] + ";"),
                  wxNOT_FOUND);
}

TEST(CssWriters, format_css_declaration)
{
    EXPECT_EQ(S(FormatCssDeclaration("transform: translate(%dpx,%dpx) rotate(%ddeg)", 3, -4, 90)),
              "   transform: translate(3px,-4px) rotate(90deg);\r\n");
    EXPECT_EQ(S(FormatCssDeclarationEx("border-radius: %dpx / %dpx", 5, 6)), "   border-radius: 5px / 6px;\r\n");
    EXPECT_EQ(S(FormatCssDeclaration("font-family: %s", wxString::FromUTF8("Noto Sans 日本 é"))),
              "   font-family: Noto Sans 日本 é;\r\n");
    EXPECT_EQ(S(FormatCssDeclaration("width: 100%%")), "   width: 100%;\r\n");
}

TEST(CssWriters, numbers_use_a_point_under_a_german_locale)
{
    ProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsOk()) << "the German locale is not installed";
    ASSERT_EQ(PrintfFixed(0.5), "0,50") << "the locale does not change number formatting";

    EXPECT_EQ(S(ColorToRgba(Pink, 128)), "rgba(255, 0, 128, 0.50)");
    EXPECT_EQ(S(WriteCssOpacity(35)), "   opacity: 0.35;\r\n");
    EXPECT_EQ(S(WriteCssOpacity(35, true)), "opacity:0.35;");
    EXPECT_EQ(S(WriteCssBoxShadow(1, 1, 2, Pink, 64, 0, 0)), "   box-shadow: 1px 1px 2px rgba(255, 0, 128, 0.25);\r\n");
    EXPECT_EQ(S(WriteCssDropShadow(1, 1, 2, Pink, 255)),
              "   filter: drop-shadow(1px 1px 2px rgba(255, 0, 128, 1.00));\r\n");
    EXPECT_EQ(S(PointsToPixelString(7)), "9.3");
    EXPECT_EQ(S(FormatCssDeclaration("transform: scale(%0.2f) rotate(%gdeg)", 0.5, 12.5)),
              "   transform: scale(0.50) rotate(12.5deg);\r\n");
    EXPECT_EQ(S(FormatCssDeclaration("font-family: %s", wxString::FromUTF8("Überschrift"))),
              "   font-family: Überschrift;\r\n");

    // The point applies only inside the writer: the thread's locale is back.
    EXPECT_EQ(PrintfFixed(0.5), "0,50");
}
