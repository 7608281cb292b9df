// The one text replacement of the program, as a table of cases.
#include "core/ReplaceText.h"

#include <gtest/gtest.h>

namespace
{

struct ReplaceCase
{
    const char* name;
    const wchar_t* text;
    const wchar_t* find;
    const wchar_t* replace;
    bool wholeWord;
    bool matchCase;
    const wchar_t* expected;
    int count;
};

const ReplaceCase Cases[] = {
    {"whole_word_ignoring_case", L"Cat cat catalog", L"cat", L"dog", true, false, L"dog dog catalog", 2},
    {"any_case_anywhere", L"Cat cat catalog", L"cat", L"dog", false, false, L"dog dog dogalog", 3},
    {"exact_case_anywhere", L"Cat cat catalog", L"cat", L"dog", false, true, L"Cat dog dogalog", 2},
    {"whole_word_exact_case", L"Cat cat catalog", L"cat", L"dog", true, true, L"Cat dog catalog", 1},
    {"punctuation_does_not_bound_a_word", L"a,b a", L"a", L"x", true, false, L"a,b x", 1},
    {"tab_and_line_end_do_not_bound_a_word", L"a\tb\na a", L"a", L"x", true, true, L"a\tb\na x", 1},
    {"word_inside_another_is_skipped", L"xab ab", L"ab", L"cd", true, false, L"xab cd", 1},
    {"occurrences_do_not_overlap", L"aaa", L"aa", L"b", false, false, L"ba", 1},
    {"occurrences_do_not_overlap_exact_case", L"aaa", L"aa", L"b", false, true, L"ba", 1},
    {"replacement_holding_the_find_text_is_not_searched_again", L"aaa", L"aa", L"aa", false, false, L"aaa", 1},
    {"replacement_holding_the_find_text_grows_once", L"a a", L"a", L"aa", true, false, L"aa aa", 2},
    {"empty_find_replaces_nothing", L"text", L"", L"x", false, false, L"text", 0},
    {"empty_find_replaces_nothing_exact_case", L"text", L"", L"x", false, true, L"text", 0},
    {"replacement_keeps_its_own_case", L"Hello WORLD", L"world", L"There", false, false, L"Hello There", 1},
    {"placeholders_of_the_wizard", L"<h1>$HEADING1$</h1>$NAME$", L"$NAME$", L"Acme", false, true,
     L"<h1>$HEADING1$</h1>Acme", 1},
    {"nothing_found", L"abc", L"x", L"y", false, false, L"abc", 0},
    {"empty_text", L"", L"a", L"b", true, false, L"", 0},
    {"letters_beyond_ascii_ignore_case", L"\u00C4pfel \u00E4pfel", L"\u00E4pfel", L"Birnen", true, false,
     L"Birnen Birnen", 2},
};

class ReplaceTextTable : public ::testing::TestWithParam<ReplaceCase>
{
};

TEST_P(ReplaceTextTable, ReplacesAndCounts)
{
    const ReplaceCase& c = GetParam();
    wxString text(c.text);
    EXPECT_EQ(ReplaceText(text, c.find, c.replace, c.wholeWord, c.matchCase), c.count);
    EXPECT_EQ(text, wxString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceTextTable, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ReplaceCase>& info)
                         { return std::string(info.param.name); });

} // namespace
