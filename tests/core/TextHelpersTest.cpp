#include "core/TextHelpers.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for texts.
static void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}

namespace
{
// Switches the whole process to another locale for one test and restores
// the previous one afterwards.
class LocaleGuard
{
public:
    explicit LocaleGuard(const char* name)
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_previous = previous ? previous : "C";
        m_ok = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleGuard() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool IsOk() const { return m_ok; }

private:
    std::string m_previous;
    bool m_ok = false;
};

std::vector<std::string> Items(const wxArrayString& list)
{
    std::vector<std::string> items;
    for (const wxString& item : list)
        items.push_back(item.utf8_string());
    return items;
}

std::vector<std::string> Split(const wxString& text, const wxString& separators)
{
    wxArrayString list;
    list.push_back("previous content");
    const int count = SplitString(text, separators, list);
    EXPECT_EQ(count, int(list.size()));
    return Items(list);
}

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}
} // namespace

// ---------------------------------------------------------------------------
// Numbers and truth values

TEST(TextHelpers, IntToString)
{
    EXPECT_EQ(IntToString(-5), "-5");
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(1234567), "1234567");
    EXPECT_EQ(IntToString(INT_MIN), "-2147483648");
    EXPECT_EQ(IntToString(INT_MAX), "2147483647");
}

TEST(TextHelpers, FloatToStringDropsTrailingZeros)
{
    struct Case
    {
        float value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {3.10f, 2, "3.1"},           {2.0f, 2, "2"},        {12.7f, 0, "13"},          {-0.001f, 2, "-0"},
        {100.0f, 3, "100"},          {33.333f, 2, "33.33"}, {0.5f, 2, "0.5"},          {0.0f, 2, "0"},
        {24.995f, 2, "25"},          {50.0f, 2, "50"},      {-1.25f, 1, "-1.2"},       {2.5f, 0, "2"},
        {0.125f, 2, "0.12"},         {1.005f, 2, "1"},      {1e10f, 2, "10000000000"}, {12.7f, -1, "13"},
        {0.1f, 12, "0.10000000149"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToString(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
    // The smallest float has 149 decimals; asking for more adds nothing.
    EXPECT_EQ(FloatToString(FLT_TRUE_MIN, 400).length(), 151u);
}

TEST(TextHelpers, FormatFixedRoundsAsPrintfInTheCLocale)
{
    const double values[] = {0.0,    0.5,   1.005,   2.675,  -2.5,  0.125,   1e-7,    123456.789,
                             -0.004, 1e300, -1e-300, 99.995, 0.045, 1.0 / 3, 2.0 / 3, 7.5e22};
    char buffer[512];
    for (double value : values)
    {
        for (int decimals : {0, 1, 2, 3, 6, 17})
        {
            std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
            EXPECT_EQ(FormatFixed(value, decimals), buffer) << value << " with " << decimals;
        }
        for (int precision : {1, 3, 6, 17})
        {
            std::snprintf(buffer, sizeof(buffer), "%.*g", precision, value);
            EXPECT_EQ(FormatGeneral(value, precision), buffer) << value << " with " << precision;
        }
    }
    EXPECT_EQ(FormatFixed(0.5, 2), "0.50");
    EXPECT_EQ(FormatFixed(1.5, -3), "2");
    EXPECT_EQ(FormatGeneral(0.5, 3), "0.5");
    EXPECT_EQ(FormatGeneral(1234567.0, 3), "1.23e+06");
}

TEST(TextHelpers, numbers_use_a_point_under_a_german_locale)
{
    LocaleGuard german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsOk()) << "the German locale is not installed";
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.1f", 0.5);
    ASSERT_STREQ(buffer, "0,5") << "the locale does not change number formatting";

    EXPECT_EQ(FloatToString(0.5f, 2), "0.5");
    EXPECT_EQ(FloatToString(1234.567f, 2), "1234.57");
    EXPECT_EQ(FloatToString(-0.75f, 1), "-0.8");
    EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");
    EXPECT_EQ(FormatGeneral(0.25, 3), "0.25");
    EXPECT_EQ(IntToString(1234567), "1234567");
}

TEST(TextHelpers, IsNumberAndTruthValues)
{
    EXPECT_TRUE(IsNumber(""));
    EXPECT_TRUE(IsNumber("0123456789"));
    for (const char* text : {"-1", "1.5", "+1", " 1", "1 ", "1a", "x"})
        EXPECT_FALSE(IsNumber(text)) << text;
    EXPECT_FALSE(IsNumber(U("\xd9\xa3"))) << "an Arabic-Indic digit is not 0 to 9";

    EXPECT_TRUE(StringToBool("true"));
    for (const char* text : {"True", "TRUE", "1", "", " true", "yes"})
        EXPECT_FALSE(StringToBool(text)) << text;

    EXPECT_EQ(StringToTriState("true"), 1);
    EXPECT_EQ(StringToTriState("false"), 2);
    for (const char* text : {"", "True", "False", "0", "1", "maybe"})
        EXPECT_EQ(StringToTriState(text), 0) << text;
}

// ---------------------------------------------------------------------------
// Fields and lists

TEST(TextHelpers, GetToken)
{
    struct Case
    {
        const char* text;
        int index;
        char separator;
        const char* expected;
    };
    const Case cases[] = {
        {"a|b|c", 0, '|', "a"},      {"a|b|c", 1, '|', "b"}, {"a|b|c", 2, '|', "c"}, {"a|b|c", 3, '|', ""},
        {"a||c", 1, '|', ""},        {"a||c", 2, '|', "c"},  {"", 0, '|', ""},       {"", 4, '|', ""},
        {"a|", 1, '|', ""},          {"|a", 0, '|', ""},     {"a|b", -1, '|', ""},   {" a | b ", 1, '|', " b "},
        {"0 0 24 12", 3, ' ', "12"}, {"a=b", 1, '=', "b"},   {"a|b,c", 1, ',', "c"}, {"abc", 0, '|', "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetToken(c.text, c.index, c.separator), c.expected) << c.text << " [" << c.index << "]";
}

TEST(TextHelpers, SetTokenReplacesOneField)
{
    struct Case
    {
        const char* text;
        int index;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"a|b|c", 1, "x", "a|x|c"},
        {"a|b|c", 0, "x", "x|b|c"},
        {"a|b|c", 2, "", "a|b|"},
        {"Item 1||||", 0, "Item 2", "Item 2||||"},
        {"a", 0, "x", "x"},
        {"", 0, "x", "x"},
        // Fields that the text does not have are not created.
        {"a|b", 2, "x", "a|b"},
        {"a|b", 9, "x", "a|b"},
        {"", 1, "x", ""},
        {"a|b", -1, "x", "a|b"},
    };
    for (const Case& c : cases)
    {
        wxString text(c.text);
        SetToken(text, c.index, c.value);
        EXPECT_EQ(text, c.expected) << c.text << " [" << c.index << "] = " << c.value;
    }
}

TEST(TextHelpers, SetToken_keeps_apostrophes_blanks_and_trailing_fields)
{
    struct Case
    {
        const char* text;
        int index;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"it's|b", 1, "c", "it's|c"},
        {"a|b|", 2, "x", "a|b|x"},
        {"Title|Description|", 0, "New", "New|Description|"},
        {" a |'quoted'| c ", 1, "x", " a |x| c "},
        {"Home|index.html||Go home||0|", 0, "Start", "Start|index.html||Go home||0|"},
    };
    for (const Case& c : cases)
    {
        wxString text(c.text);
        SetToken(text, c.index, c.value);
        EXPECT_EQ(text, c.expected) << c.text << " [" << c.index << "] = " << c.value;
        EXPECT_EQ(GetToken(text, c.index, '|'), c.value);
    }
}

TEST(TextHelpers, SplitStringAtSeparators)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Split(" 'a', 'b c' ,", ","), (V{"a", "b c"}));
    EXPECT_EQ(Split("a,,b", ","), (V{"a", "", "b"}));
    EXPECT_EQ(Split("a,b,,", ","), (V{"a", "b"}));
    EXPECT_EQ(Split(",,,", ","), (V{""}));
    EXPECT_EQ(Split(",a", ","), (V{"", "a"}));
    EXPECT_EQ(Split("", ","), V{});
    EXPECT_EQ(Split("a;b,c", ",;"), (V{"a", "b", "c"}));
    EXPECT_EQ(Split("a , b\t,\r\nc ", ","), (V{"a", "b", "c"}));
    EXPECT_EQ(Split("it's,'x'", ","), (V{"its", "x"}));
    EXPECT_EQ(Split("  ,  ", ","), (V{"", ""}));
    // Only white-space separators: runs count as one, no empty items.
    EXPECT_EQ(Split("  a  b ", " "), (V{"a", "b"}));
    EXPECT_EQ(Split("   ", " "), V{});
    EXPECT_EQ(Split("a \t b\n\nc", " \t\n"), (V{"a", "b", "c"}));
    EXPECT_EQ(Split("a b", ""), (V{"a b"}));
    // A white-space separator mixed with another one cuts at every separator.
    EXPECT_EQ(Split("a  b", " ,"), (V{"a", "", "b"}));
    EXPECT_EQ(Split(U("\xc3\xa9t\xc3\xa9|\xe2\x82\xac"), "|"), (V{"\xc3\xa9t\xc3\xa9", "\xe2\x82\xac"}));
}

TEST(TextHelpers, SplitStringIsLinearOnLongRunsOfSeparators)
{
    const wxString text = wxString(',', 200000) + "x";
    wxArrayString list;
    EXPECT_EQ(SplitString(text, ",", list), 200001);
    EXPECT_EQ(list.Last(), "x");
}

TEST(TextHelpers, JoinStrings)
{
    wxArrayString list;
    EXPECT_EQ(JoinStrings(list, '|'), "");
    list.push_back("a");
    EXPECT_EQ(JoinStrings(list, '|'), "a");
    list.push_back("");
    list.push_back("b c");
    EXPECT_EQ(JoinStrings(list, '|'), "a||b c");
    EXPECT_EQ(JoinStrings(list, ','), "a,,b c");
}

TEST(TextHelpers, AddUniqueAndAddUniqueInt)
{
    wxArrayString list;
    list.push_back("style");
    EXPECT_TRUE(AddUnique(list, "Style"));
    EXPECT_FALSE(AddUnique(list, "style"));
    EXPECT_TRUE(AddUnique(list, ""));
    EXPECT_FALSE(AddUnique(list, ""));
    EXPECT_EQ(Items(list), (std::vector<std::string>{"style", "Style", ""}));

    wxArrayInt numbers;
    AddUniqueInt(numbers, 1);
    AddUniqueInt(numbers, 2);
    AddUniqueInt(numbers, 1);
    AddUniqueInt(numbers, -1);
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[1], 2);
    EXPECT_EQ(numbers[2], -1);
}

TEST(TextHelpers, AddUniqueWordsNormalisesWords)
{
    using V = std::vector<std::string>;
    wxArrayString list;
    EXPECT_EQ(AddUniqueWords("'42nd' Street, x", " ,", list), 2);
    EXPECT_EQ(Items(list), (V{"nd", "street"}));

    // Words already present count, duplicates after lower-casing are dropped.
    EXPECT_EQ(AddUniqueWords("STREET  Avenue avenue 2024 3d ''ok'' 'a'", " ", list), 4);
    EXPECT_EQ(Items(list), (V{"nd", "street", "avenue", "ok"}));

    list.clear();
    EXPECT_EQ(AddUniqueWords(U("Hello\n\n\xc3\x89"
                               "COLE du Monde\nhello"),
                             "\n", list),
              2);
    EXPECT_EQ(Items(list), (V{"hello", "\xc3\xa9"
                                       "cole du monde"}));

    list.clear();
    EXPECT_EQ(AddUniqueWords("", " ", list), 0);
}

TEST(TextHelpers, FindCountRemoveReverse)
{
    EXPECT_EQ(FindCharFrom("abcabc", 'b', 0), 1);
    EXPECT_EQ(FindCharFrom("abcabc", 'b', 1), 1);
    EXPECT_EQ(FindCharFrom("abcabc", 'b', 2), 4);
    EXPECT_EQ(FindCharFrom("abcabc", 'b', 5), -1);
    EXPECT_EQ(FindCharFrom("abcabc", 'b', 6), -1);
    EXPECT_EQ(FindCharFrom("abcabc", 'b', 100), -1);
    EXPECT_EQ(FindCharFrom("abcabc", 'b', -3), 1);
    EXPECT_EQ(FindCharFrom("", 'a', 0), -1);

    EXPECT_EQ(CountChar("a|b|c", '|'), 2);
    EXPECT_EQ(CountChar("", '|'), 0);
    EXPECT_EQ(RemoveChar("a-b--c-", '-'), "abc");
    EXPECT_EQ(RemoveChar("abc", 'x'), "abc");
    EXPECT_EQ(ReverseString("abc"), "cba");
    EXPECT_EQ(ReverseString(""), "");
    EXPECT_EQ(ReverseString(U("h\xc3\xa9llo \xf0\x9f\x98\x80")), U("\xf0\x9f\x98\x80 oll\xc3\xa9h"));
}

TEST(TextHelpers, TrimChars)
{
    struct Case
    {
        const char* text;
        const char* chars;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {"--a-b--", "-", "a-b--", "--a-b"},
        {"1.500", "0", "1.500", "1.5"},
        {"/./path/.", "./", "path/.", "/./path"},
        {"----", "-", "", ""},
        {"", "-", "", ""},
        {"abc", "", "abc", "abc"},
    };
    for (const Case& c : cases)
    {
        wxString left(c.text);
        TrimLeftChars(left, c.chars);
        EXPECT_EQ(left, c.left) << c.text;
        wxString right(c.text);
        TrimRightChars(right, c.chars);
        EXPECT_EQ(right, c.right) << c.text;
    }
}

TEST(TextHelpers, QuoteIfNeeded)
{
    EXPECT_EQ(QuoteIfNeeded("Open Sans"), "\"Open Sans\"");
    EXPECT_EQ(QuoteIfNeeded("Open Sans", true), "'Open Sans'");
    EXPECT_EQ(QuoteIfNeeded("Arial"), "Arial");
    EXPECT_EQ(QuoteIfNeeded("Arial", true), "Arial");
    EXPECT_EQ(QuoteIfNeeded("a\tb"), "a\tb");
    EXPECT_EQ(QuoteIfNeeded(""), "");
    EXPECT_EQ(QuoteIfNeeded("say \"x\""), "\"say \"x\"\"");
}

TEST(TextHelpers, TextInParenthesesAndAngleBrackets)
{
    EXPECT_EQ(GetTextInParentheses("url(a.png)"), "a.png");
    EXPECT_EQ(GetTextInParentheses("url(a.png"), "a.png");
    EXPECT_EQ(GetTextInParentheses("a.png"), "a.png");
    EXPECT_EQ(GetTextInParentheses("f(a)(b)"), "a");
    EXPECT_EQ(GetTextInParentheses("x)(y"), "y");
    EXPECT_EQ(GetTextInParentheses("()"), "");
    EXPECT_EQ(GetTextInParentheses(""), "");
    EXPECT_EQ(GetTextInAngleBrackets("Jane <jane@example.com>"), "jane@example.com");
    EXPECT_EQ(GetTextInAngleBrackets("<b"), "b");
    EXPECT_EQ(GetTextInAngleBrackets("plain"), "plain");
}

TEST(TextHelpers, ParseLabelStyle)
{
    const wxColour green(0, 128, 0);
    struct Case
    {
        const char* label;
        const char* value;
        const char* labelAfter;
        wxColour first;
        wxColour second;
    };
    const Case cases[] = {
        {"Inbox{12,#FF0000,#FFFFFF}", "12", "Inbox", *wxRED, *wxWHITE},
        {"Inbox{5}", "5", "Inbox", green, green},
        {"Inbox{5,#FF0000}", "5", "Inbox", *wxRED, wxNullColour},
        {"Inbox{5,red,#0000FF}", "5", "Inbox", *wxRED, *wxBLUE},
        {"Inbox{5,nocolour,#zz}", "5", "Inbox", wxNullColour, wxNullColour},
        {"Inbox{5,red,blue}", "5,red,blue", "Inbox", green, green},
        {"Inbox", "", "Inbox", green, green},
        {"Inbox{5", "", "Inbox{5", green, green},
        {"Inbox}", "", "Inbox}", green, green},
        {"", "", "", green, green},
        {"a{b}c{d}", "d", "a{b}c", green, green},
        {"{x,#000000,#FFFFFF}", "x", "", *wxBLACK, *wxWHITE},
    };
    for (const Case& c : cases)
    {
        wxString label(c.label);
        wxColour first = green;
        wxColour second = green;
        EXPECT_EQ(ParseLabelStyle(label, first, second), c.value) << c.label;
        EXPECT_EQ(label, c.labelAfter) << c.label;
        EXPECT_EQ(first, c.first) << c.label;
        EXPECT_EQ(second, c.second) << c.label;
    }
}

// ---------------------------------------------------------------------------
// Letter case

TEST(TextHelpers, ChangeCaseModes)
{
    const wxString text = "hello WORLD. foo bar!baz";
    struct Case
    {
        int mode;
        const char* expected;
    };
    const Case cases[] = {
        {1, "HELLO WORLD. FOO BAR!BAZ"}, {2, "hello world. foo bar!baz"},  {3, "Hello World. Foo Bar!Baz"},
        {4, "HELLO world. FOO BAR!BAZ"}, {5, "Hello world. Foo bar!baz"},  {0, "hello WORLD. foo bar!baz"},
        {6, "hello WORLD. foo bar!baz"}, {-1, "hello WORLD. foo bar!baz"},
    };
    for (const Case& c : cases)
    {
        wxString changed = text;
        ChangeCase(changed, c.mode);
        EXPECT_EQ(changed, c.expected) << "mode " << c.mode;
        wxString set = text;
        SetTextCase(set, c.mode);
        EXPECT_EQ(set, c.expected) << "mode " << c.mode;
    }
}

TEST(TextHelpers, TitleSentenceAndToggleCase)
{
    EXPECT_EQ(ToTitleCase("o'neil-smith 2nd"), "O'Neil-Smith 2Nd");
    EXPECT_EQ(ToTitleCase("McDONALD's"), "Mcdonald'S");
    EXPECT_EQ(ToTitleCase(""), "");

    EXPECT_EQ(ToSentenceCase("hello. world!how"), "Hello. World!how");
    EXPECT_EQ(ToSentenceCase("done. 3 items"), "Done. 3 Items");
    EXPECT_EQ(ToSentenceCase("a.b"), "A.b");
    EXPECT_EQ(ToSentenceCase("end?"), "End?");
    EXPECT_EQ(ToSentenceCase("x!\ny? z"), "X!\nY? Z");
    EXPECT_EQ(ToSentenceCase("keep THIS. and that"), "Keep THIS. And that");
    EXPECT_EQ(ToSentenceCase("  ...  spaced"), "  ...  Spaced");

    EXPECT_EQ(ToggleCase("Hello World 123"), "hELLO wORLD 123");
}

TEST(TextHelpers, letter_case_does_not_follow_the_process_locale)
{
    for (const char* locale : {"C", "de_DE.UTF-8"})
    {
        LocaleGuard guard(locale);
        ASSERT_TRUE(guard.IsOk()) << locale;
        wxString upper = U("\xc3\xa9lan \xc3\xb1u \xce\xb1\xce\xb2");
        ChangeCase(upper, 1);
        EXPECT_EQ(upper, U("\xc3\x89LAN \xc3\x91U \xce\x91\xce\x92")) << locale;
        EXPECT_EQ(ToTitleCase(U("\xc3\xa9LAN stra\xc3\x9f"
                                "e")),
                  U("\xc3\x89lan Stra\xc3\x9f"
                    "e"))
            << locale;
        EXPECT_EQ(ToggleCase(U("\xc3\x89t\xc3\xa9")), U("\xc3\xa9T\xc3\x89")) << locale;
        EXPECT_EQ(ToSentenceCase(U("\xc3\xa9t\xc3\xa9. \xc3\xa0 bient\xc3\xb4t")),
                  U("\xc3\x89t\xc3\xa9. \xc3\x80 bient\xc3\xb4t"))
            << locale;
        EXPECT_EQ(StripNonAlphanumeric(U("a-\xc3\xa9_1 \xc3\xbc!")), U("a\xc3\xa9"
                                                                       "1\xc3\xbc"))
            << locale;
    }
}

// ---------------------------------------------------------------------------
// Names and identifiers

TEST(TextHelpers, ReplaceSpecialCharsAndSafeNames)
{
    wxString special = "&~!@$%^*()=,./';\"\\?><[]|#";
    ReplaceSpecialChars(special);
    EXPECT_EQ(special, wxString('_', 25));

    wxString kept = "a b+c-d:e`f{g}h_i";
    ReplaceSpecialChars(kept);
    EXPECT_EQ(kept, "a b+c-d:e`f{g}h_i");

    wxString name = "my page (1).html";
    MakeSafeName(name);
    EXPECT_EQ(name, "my_page__1__html");

    wxString unicode = U("caf\xc3\xa9 men\xc3\xbc");
    MakeSafeName(unicode);
    EXPECT_EQ(unicode, U("caf\xc3\xa9_men\xc3\xbc"));

    EXPECT_EQ(MakeJsIdentifier("my-id x.y"), "my_id_x.y");
    EXPECT_EQ(MakeCssName("my.class name-x_y"), "my-class-name-x_y");
    EXPECT_EQ(StripNonAlphanumeric("Hello, World 42!"), "HelloWorld42");
    EXPECT_EQ(StripNonAlphanumeric(""), "");
}

TEST(TextHelpers, HideKitName)
{
    EXPECT_EQ(HideKitName("Connection refused"), "Connection refused");
    EXPECT_EQ(HideKitName(""), "");
    EXPECT_EQ(HideKitName("ChilkatLog:\r\n  ChilkatVersion: 9.5\r\n  Language: Visual C++ 6.0\r\n"),
              "CVL-API-Log:\r\n  CVL-API-Version: 9.5\r\n  Language: Visual C++\r\n");
}

// ---------------------------------------------------------------------------
// Drawing text

namespace
{
class WrappedTextTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_bitmap = wxBitmap(400, 300, 24);
        m_dc.SelectObject(m_bitmap);
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
        m_dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        m_dc.SetTextForeground(*wxBLACK);
        m_dc.GetTextExtent("W", &m_charWidth, &m_lineHeight);
        ASSERT_GT(m_charWidth, 0);
        ASSERT_GT(m_lineHeight, 0);
    }
    void TearDown() override { m_dc.SelectObject(wxNullBitmap); }

    int Height(const wxString& text, int width, bool draw = false)
    {
        wxRect box(10, 20, width, 999);
        DrawWrappedText(m_dc, text, box, draw);
        EXPECT_EQ(box.x, 10);
        EXPECT_EQ(box.y, 20);
        EXPECT_EQ(box.width, width);
        return box.height;
    }

    bool HasInk()
    {
        m_dc.SelectObject(wxNullBitmap);
        const wxImage image = m_bitmap.ConvertToImage();
        m_dc.SelectObject(m_bitmap);
        const unsigned char* data = image.GetData();
        for (int i = 0; i < image.GetWidth() * image.GetHeight() * 3; ++i)
        {
            if (data[i] < 128)
                return true;
        }
        return false;
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxCoord m_charWidth = 0;
    wxCoord m_lineHeight = 0;
};
} // namespace

TEST_F(WrappedTextTest, EmptyTextTakesNoHeight)
{
    EXPECT_EQ(Height("", 100), 0);
    EXPECT_EQ(Height("\n\n", 100), 0);
}

TEST_F(WrappedTextTest, LinesAndWrapping)
{
    EXPECT_EQ(Height("Hello world", 1000), m_lineHeight);
    // Empty lines are skipped; a line holding a blank counts.
    EXPECT_EQ(Height("a\n\nb", 1000), 2 * m_lineHeight);
    EXPECT_EQ(Height("Content\n \nLorem ipsum", 1000), 3 * m_lineHeight);

    wxCoord word = 0;
    m_dc.GetTextExtent("aaa ", &word, nullptr);
    EXPECT_EQ(Height("aaa aaa", word + 1), 2 * m_lineHeight);
    EXPECT_EQ(Height("aaa aaa aaa aaa", word + 1), 4 * m_lineHeight);
    EXPECT_EQ(Height("aaa aaa aaa aaa", 2 * word), 2 * m_lineHeight);
}

TEST_F(WrappedTextTest, WordWiderThanTheBoxIsBrokenIntoPieces)
{
    // Three characters fit on a line. The word starts one line lower (the
    // empty line before it), then takes four lines of 3, 3, 3 and 1.
    const int width = 3 * m_charWidth + 1;
    EXPECT_EQ(Height("WWWWWWWWWW", width), 5 * m_lineHeight);
}

TEST_F(WrappedTextTest, DrawsOnlyWhenAsked)
{
    Height("Some text to draw", 300, false);
    EXPECT_FALSE(HasInk());
    Height("Some text to draw", 300, true);
    EXPECT_TRUE(HasInk());
}
