#include "core/CssParser.h"

#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::unique_ptr<CCssParser> Parsed(const wxString& css, bool recording = false)
{
    auto parser = std::make_unique<CCssParser>();
    parser->m_recording = recording;
    EXPECT_TRUE(parser->Parse(css));
    return parser;
}

std::vector<std::string> Selectors(const CCssParser& parser)
{
    std::vector<std::string> selectors;
    for (size_t i = 0; i < parser.GetRuleCount(); ++i)
        selectors.push_back(parser.GetRule(i).GetSelector().utf8_string());
    return selectors;
}

std::vector<std::string> Items(const wxArrayString& list)
{
    std::vector<std::string> items;
    for (const wxString& item : list)
        items.push_back(item.utf8_string());
    return items;
}

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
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

// ---------------------------------------------------------------------------
// Character classes and splitting

TEST(CssParser, character_classes)
{
    const std::string punctuation = "{};:()@='\"/,\\!$%&*+.<>?[]^`|~";
    ASSERT_EQ(punctuation.size(), 29u);
    int count = 0;
    for (int c = 0; c < 0x3000; ++c)
    {
        if (IsCssSpecialChar(wxChar(c)))
        {
            ++count;
            EXPECT_NE(punctuation.find(char(c)), std::string::npos) << c;
        }
    }
    EXPECT_EQ(count, 29);
    EXPECT_FALSE(IsCssSpecialChar('#'));
    EXPECT_FALSE(IsCssSpecialChar('-'));
    EXPECT_FALSE(IsCssSpecialChar('_'));

    for (wxChar c : {' ', '\t', '\n', '\v', '\r'})
        EXPECT_TRUE(IsCssWhitespace(c)) << int(c);
    for (wxChar c : {wxChar('\f'), wxChar(0), wxChar('a'), wxChar(0xA0), wxChar(0x2003)})
        EXPECT_FALSE(IsCssWhitespace(c)) << int(c);
}

TEST(CssParser, split_and_trim)
{
    struct Case
    {
        const char* text;
        char separator;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {" h1 , h2 ", ',', {"h1", "h2"}},
        {"a,,b", ',', {"a", "", "b"}},
        {",a", ',', {"", "a"}},
        {"a,b,", ',', {"a", "b"}},
        {"", ',', {}},
        {"  url(a.png)   no-repeat\ttop ", ' ', {"url(a.png)", "no-repeat\ttop"}},
        {"   ", ' ', {}},
    };
    for (const Case& c : cases)
    {
        wxArrayString parts;
        parts.Add("previous");
        EXPECT_EQ(SplitAndTrim(c.text, c.separator, parts), int(c.parts.size())) << c.text;
        EXPECT_EQ(Items(parts), c.parts) << c.text;
    }
}

// ---------------------------------------------------------------------------
// Rules and declarations

TEST(CssParser, comma_list_gives_one_rule_per_selector)
{
    for (const char* css : {"h1,h2{color:red}", "h1 , h2 { color : red }", "h1,\n  h2\n{\n color: red;\n}"})
    {
        auto parser = Parsed(css);
        EXPECT_EQ(Selectors(*parser), (std::vector<std::string>{"h1", "h2"})) << css;
        EXPECT_EQ(parser->GetValue("h1", "color"), "red") << css;
        EXPECT_EQ(parser->GetValue("h2", "color"), "red") << css;
    }
}

TEST(CssParser, selectors_merge_ignoring_case_and_last_value_wins_in_place)
{
    auto parser = Parsed("H1{color:red}\nh1{COLOR:blue;margin:0}");
    ASSERT_EQ(Selectors(*parser), std::vector<std::string>{"H1"});
    EXPECT_EQ(Items(parser->GetRule(0).GetProperties()), (std::vector<std::string>{"color", "margin"}));
    EXPECT_EQ(Items(parser->GetRule(0).GetValues()), (std::vector<std::string>{"blue", "0"}));
    EXPECT_EQ(parser->GetValue("h1", "color"), "blue");
    EXPECT_EQ(parser->GetValue("H1", "margin"), "0");
    // Property names are matched exactly; stored names are lower case.
    EXPECT_EQ(parser->GetValue("h1", "COLOR"), "");
    EXPECT_TRUE(parser->HasSelector("h1"));
    EXPECT_FALSE(parser->HasSelector("h2"));
    EXPECT_TRUE(parser->HasValue("h1", "margin"));
    EXPECT_FALSE(parser->HasValue("h1", "padding"));
    EXPECT_FALSE(parser->HasValue("h2", "color"));
}

TEST(CssParser, texts_fed_in_turn_merge)
{
    CCssParser parser;
    parser.Parse("a{color:red}");
    parser.Parse("b{color:blue} A{margin:0}");
    EXPECT_EQ(Selectors(parser), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(parser.GetValue("a", "margin"), "0");
    EXPECT_EQ(parser.GetLength(), 25);
}

TEST(CssParser, double_comma_stores_an_empty_selector)
{
    auto parser = Parsed("a,,b{x:1}");
    EXPECT_EQ(Selectors(*parser), (std::vector<std::string>{"a", "", "b"}));
}

TEST(CssParser, whitespace_in_selectors)
{
    auto parser = Parsed("ul\n   li >\ta{x:1}");
    // A run of whitespace keeps its first character.
    EXPECT_EQ(Selectors(*parser), std::vector<std::string>{"ul\nli >\ta"});
}

TEST(CssParser, universal_selector)
{
    auto parser = Parsed("*.a{x:1} *{y:2} *:hover{z:3} *[title]{w:4} *#id{v:5} div *{u:6}");
    EXPECT_EQ(Selectors(*parser), (std::vector<std::string>{".a", "*", ":hover", "[title]", "#id", "div *"}));
}

TEST(CssParser, values_are_words_joined_by_single_blanks)
{
    auto parser = Parsed("p{margin:\t0\n   auto ;font:bold  12px/1.5\r\nArial}");
    EXPECT_EQ(parser->GetValue("p", "margin"), "0 auto");
    EXPECT_EQ(parser->GetValue("p", "font"), "bold 12px/1.5 Arial");
}

TEST(CssParser, important_is_a_word_of_its_own)
{
    auto parser = Parsed("a{color:#fff!important;margin:0 ! important}");
    EXPECT_EQ(parser->GetValue("a", "color"), "#fff !important");
    EXPECT_EQ(parser->GetValue("a", "margin"), "0 ! important");
}

TEST(CssParser, quoted_texts)
{
    struct Case
    {
        const char* css;
        bool recording;
        const char* property;
        const char* value;
    };
    const Case cases[] = {
        // Quotes around a text with a blank go, unless recording or content.
        {"p{font-family:\"Times New Roman\", serif}", false, "font-family", "Times New Roman, serif"},
        {"p{font-family:\"Times New Roman\", serif}", true, "font-family", "\"Times New Roman\", serif"},
        {"p{content:\"a b\"}", false, "content", "\"a b\""},
        {"p{font-family:'Arial'}", false, "font-family", "'Arial'"},
        // A quoted file name with a blank in url() loses its quotes.
        {"p{background-image:url('img/a b.png')}", false, "background-image", "url(img/a b.png)"},
        {"p{background-image:url(\"img/a.png\")}", false, "background-image", "url(\"img/a.png\")"},
        // Parentheses do not nest; line breaks inside them go.
        {"p{width:calc(100% -\n (2 * 10px))}", false, "width", "calc(100% - (2 * 10px))"},
        {"p{quotes:\"\\201C\" \"\\201D\"}", false, "quotes", "\"\\201C\" \"\\201D\""},
    };
    for (const Case& c : cases)
    {
        auto parser = Parsed(c.css, c.recording);
        EXPECT_EQ(parser->GetValue("p", c.property), c.value) << c.css;
    }
}

TEST(CssParser, background_shorthand_is_stored_as_longhands)
{
    auto parser = Parsed("body{background:url(a.png) no-repeat #fff top left}");
    EXPECT_EQ(parser->GetValue("body", "background-image"), "url(a.png)");
    EXPECT_EQ(parser->GetValue("body", "background-repeat"), "no-repeat");
    EXPECT_EQ(parser->GetValue("body", "background-color"), "#fff");
    EXPECT_EQ(parser->GetValue("body", "background-position"), "top left");
    EXPECT_EQ(parser->GetValue("body", "background"), "");

    parser = Parsed("a{background:none} b{background:rgba(0,0,0,.5) fixed} c{background:scroll repeat-x}");
    EXPECT_EQ(parser->GetValue("a", "background-image"), "none");
    EXPECT_EQ(parser->GetValue("a", "background-color"), "transparent");
    EXPECT_EQ(parser->GetValue("b", "background-color"), "rgba(0,0,0,.5)");
    EXPECT_EQ(parser->GetValue("b", "background-attachment"), "fixed");
    EXPECT_EQ(parser->GetValue("c", "background-attachment"), "scroll");
    EXPECT_EQ(parser->GetValue("c", "background-repeat"), "repeat-x");

    // A url() holding a blank is cut at the blank.
    parser = Parsed("d{background:url('a b.png') repeat-y}");
    EXPECT_EQ(parser->GetValue("d", "background-image"), "url(a");
    EXPECT_EQ(parser->GetValue("d", "background-position"), "b.png)");
    EXPECT_EQ(parser->GetValue("d", "background-repeat"), "repeat-y");
}

TEST(CssParser, inline_image_data_is_not_stored)
{
    auto parser = Parsed("a{background-image:url(data:image/png;base64,iVBORw0KGgo=);color:red}");
    EXPECT_EQ(parser->GetValue("a", "background-image"), "");
    EXPECT_EQ(parser->GetValue("a", "color"), "red");
}

TEST(CssParser, declaration_cut_off_by_the_end_of_the_text)
{
    EXPECT_EQ(Parsed("a{color:red")->GetValue("a", "color"), "");
    auto parser = Parsed("a{color:red;margin:0");
    EXPECT_EQ(parser->GetValue("a", "color"), "red");
    EXPECT_EQ(parser->GetValue("a", "margin"), "");
}

TEST(CssParser, malformed_text_is_absorbed)
{
    EXPECT_EQ(Parsed("a{color:red} /* unterminated b{color:blue}")->GetRuleCount(), 1u);
    EXPECT_EQ(Parsed("a{content:\"unterminated;} b{color:blue}")->GetRuleCount(), 0u);
    EXPECT_EQ(Parsed("{color:red}")->GetRuleCount(), 0u);
    // A name without a value is discarded.
    auto parser = Parsed("a{color;margin:0;=padding=1}");
    EXPECT_EQ(Items(parser->GetRule(0).GetProperties()), (std::vector<std::string>{"margin", "padding"}));
    EXPECT_EQ(parser->GetValue("a", "padding"), "1");
    // Stray closing braces and at signs.
    parser = Parsed("}} a@b{x:1} @ {y:2} c{z:3}");
    EXPECT_EQ(parser->GetValue("c", "z"), "3");
}

TEST(CssParser, at_rules)
{
    auto parser = Parsed("@charset \"UTF-8\";\n@import url(\"theme.css\") screen;\n"
                         "@namespace svg url(http://www.w3.org/2000/svg);\n"
                         "@font-face{font-family:A;src:url(a.woff)}\n@font-face{font-family:B}\n"
                         "@page :first{margin:1in}\n"
                         "@custom-media --small (max-width:30em);\nh1{font-size:2em}");
    EXPECT_EQ(Selectors(*parser), (std::vector<std::string>{"@font-face", "@page :first", "h1"}));
    EXPECT_EQ(parser->GetValue("@font-face", "font-family"), "B");
    EXPECT_EQ(parser->GetValue("@FONT-FACE", "src"), "url(a.woff)");
    EXPECT_EQ(parser->GetValue("@page :first", "margin"), "1in");
    EXPECT_EQ(parser->GetValue("h1", "font-size"), "2em");
}

TEST(CssParser, unlisted_block_at_rule_becomes_a_rule)
{
    auto parser = Parsed("@property --x{syntax:'<length>';inherits:false}");
    EXPECT_EQ(Selectors(*parser), std::vector<std::string>{"@property --x"});
    EXPECT_EQ(parser->GetValue("@property --x", "inherits"), "false");
}

TEST(CssParser, rules_inside_media_and_keyframes_are_not_stored)
{
    for (const char* keyword : {"media screen and (max-width:600px)", "keyframes p", "-webkit-keyframes p",
                                "-moz-keyframes p", "-o-keyframes p", "-ms-keyframes p"})
    {
        const wxString css = wxString::Format("@%s{p{color:red}from{x:0}}p{margin:0}", keyword);
        auto parser = Parsed(css);
        EXPECT_EQ(Selectors(*parser), std::vector<std::string>{"p"}) << css;
        EXPECT_EQ(parser->GetValue("p", "color"), "") << css;
        EXPECT_EQ(parser->GetValue("p", "margin"), "0") << css;
    }
}

TEST(CssParser, rules_inside_supports_are_read_as_rules)
{
    const char* css = "@supports (display:grid) and (not (display:inline-grid)){.grid{display:grid;gap:1em}"
                      ".a{color:red}}.b{color:blue}";
    auto parser = Parsed(css);
    // The block is read as rules (not as one odd rule named after the
    // at-rule) and, like a media block, is not stored.
    EXPECT_EQ(Selectors(*parser), std::vector<std::string>{".b"});
    EXPECT_EQ(parser->GetValue(".b", "color"), "blue");

    parser = Parsed(css, true);
    EXPECT_EQ(parser->GetFormattedCss(2), "@supports (display:grid) and (not (display:inline-grid)){.grid{display:grid;"
                                          "gap:1em;}.a{color:red;}}.b{color:blue;}");
}

TEST(CssParser, grouping_at_rules_hold_rules)
{
    auto parser = Parsed("@layer base,components;@layer base{h1{x:1}}@container card (min-width:40em){.t{x:2}}"
                         "@-moz-document url-prefix(){.f{x:3}}@starting-style{.s{x:4}}p{y:5}",
                         true);
    EXPECT_EQ(Selectors(*parser), std::vector<std::string>{"p"});
    EXPECT_EQ(parser->GetFormattedCss(2), "@layer base,components;@layer base{h1{x:1;}}"
                                          "@container card (min-width:40em){.t{x:2;}}"
                                          "@-moz-document url-prefix(){.f{x:3;}}@starting-style{.s{x:4;}}p{y:5;}");
}

TEST(CssParser, nested_at_rule_blocks_keep_their_rules_out)
{
    auto parser = Parsed("@supports (display:grid){@media screen{.a{x:1}}.b{x:2}}.c{x:3}"
                         "@media print{@media (color){.d{x:4}}.e{x:5}}.f{x:6}");
    EXPECT_EQ(Selectors(*parser), (std::vector<std::string>{".c", ".f"}));
}

TEST(CssParser, statement_inside_a_block_keeps_the_block_open)
{
    auto parser = Parsed("@media print{@layer a,b;@import url(x.css);.x{c:d}}.y{c:e}");
    EXPECT_EQ(Selectors(*parser), std::vector<std::string>{".y"});
}

TEST(CssParser, long_selector_list_over_many_declarations_stays_bounded)
{
    // Every declaration is stored once per selector of the list; 3000
    // selectors over 3000 declarations would store nine million values from
    // a text of 40 KB.
    wxString css;
    for (int i = 0; i < 3000; ++i)
        css << (i ? "," : "") << "s" << i;
    css << "{";
    for (int i = 0; i < 3000; ++i)
        css << "p" << i << ":v;";
    css << "}.after{color:red}";
    auto parser = Parsed(css);
    size_t stored = 0;
    for (size_t i = 0; i < parser->GetRuleCount(); ++i)
    {
        const CCssRule& rule = parser->GetRule(i);
        for (size_t p = 0; p < rule.GetCount(); ++p)
            stored += rule.GetProperties()[p].length() + rule.GetValues()[p].length() + 16;
    }
    EXPECT_LE(stored, 16 * css.length() + (1u << 20));
    EXPECT_EQ(parser->GetValue("s0", "p0"), "v");
    EXPECT_EQ(parser->GetValue("s2999", "p0"), "v");

    // The same selector repeated in the list names one rule.
    css = "a";
    for (int i = 0; i < 100000; ++i)
        css << ",a";
    css << "{";
    for (int i = 0; i < 50000; ++i)
        css << "b:" << i << ";";
    css << "}";
    parser = Parsed(css);
    EXPECT_EQ(Selectors(*parser), std::vector<std::string>{"a"});
    EXPECT_EQ(parser->GetValue("a", "b"), "49999");
}

TEST(CssParser, empty_selector_block_does_not_leak_into_next_rule)
{
    auto parser = Parsed("{color:red} a{margin:0}");
    ASSERT_EQ(Selectors(*parser), std::vector<std::string>{"a"});
    EXPECT_EQ(Items(parser->GetRule(0).GetProperties()), std::vector<std::string>{"margin"});
    EXPECT_EQ(parser->GetValue("a", "margin"), "0");

    parser = Parsed("@media print{}{color:red;}b{margin:0}");
    EXPECT_EQ(Items(parser->GetRule(0).GetProperties()), std::vector<std::string>{"margin"});
}

TEST(CssParser, comment_after_property_name_is_skipped)
{
    auto parser = Parsed("a{color/* text colour */:red;margin /* all */ : 0}");
    EXPECT_EQ(Items(parser->GetRule(0).GetProperties()), (std::vector<std::string>{"color", "margin"}));
    EXPECT_EQ(parser->GetValue("a", "color"), "red");
}

TEST(CssParser, unlisted_statement_at_rule_leaves_nothing_behind)
{
    auto parser = Parsed("@unknown foo bar;.next{color:red}");
    EXPECT_EQ(Selectors(*parser), std::vector<std::string>{".next"});
}

// ---------------------------------------------------------------------------
// Real-world style sheets

struct StoredValue
{
    const char* selector;
    const char* property;
    const char* value; // "" for a declaration that must not be stored
};

struct RealWorldCase
{
    const char* name;
    const char* css;
    std::vector<StoredValue> values;
    std::vector<const char*> absentSelectors;
};

const RealWorldCase RealWorldCases[] = {
    {"normalize with comments",
     "/*! normalize.css v8.0.1 | MIT License | github.com/necolas/normalize.css */\n\n"
     "/**\n * 1. Correct the line height in all browsers.\n */\n\n"
     "html {\n  line-height: 1.15; /* 1 */\n  -webkit-text-size-adjust: 100%; /* 2 */\n}\n\n"
     "button,\n[type=\"button\"],\n[type=\"reset\"] {\n  -webkit-appearance: button;\n}\n\n"
     "abbr[title] {\n  border-bottom: none; /* 1 */\n  text-decoration: underline dotted; /* 2 */\n}\n",
     {{"html", "line-height", "1.15"},
      {"html", "-webkit-text-size-adjust", "100%"},
      {"button", "-webkit-appearance", "button"},
      {"[type=\"button\"]", "-webkit-appearance", "button"},
      {"[type=\"reset\"]", "-webkit-appearance", "button"},
      {"abbr[title]", "text-decoration", "underline dotted"}},
     {}},
    {"grid with media queries",
     ".container{width:100%;padding-right:15px;padding-left:15px;margin-right:auto;margin-left:auto}"
     "@media (min-width:576px){.container{max-width:540px}}\n"
     "@media screen and (max-width: 600px), print and (orientation: landscape) {\n"
     "  .row { display: block }\n  .hidden-sm{display:none!important}\n}\n"
     ".row{display:flex;flex-wrap:wrap;margin-right:-15px}",
     {{".container", "width", "100%"},
      {".container", "margin-left", "auto"},
      {".container", "max-width", ""},
      {".row", "display", "flex"},
      {".row", "margin-right", "-15px"}},
     {".hidden-sm"}},
    {"web fonts",
     "@font-face {\n  font-family: 'Open Sans';\n  font-style: normal;\n  font-weight: 400;\n"
     "  src: local('Open Sans'), url(https://fonts.gstatic.com/s/opensans/v18/mem8YaGs126MiZpBA-UFVZ0b.woff2) "
     "format('woff2');\n  unicode-range: U+0000-00FF, U+0131;\n}\n"
     "@font-face{font-family:'Open Sans';font-weight:700;src:url(\"../fonts/OpenSans-Bold.woff2\") "
     "format(\"woff2\"),url(../fonts/OpenSans-Bold.woff) format(\"woff\")}\n"
     "body{font-family:'Open Sans',sans-serif}",
     {{"@font-face", "font-family", "Open Sans"},
      {"@font-face", "font-weight", "700"},
      {"@font-face", "font-style", "normal"},
      {"@font-face", "src",
       "url(\"../fonts/OpenSans-Bold.woff2\") format(\"woff2\"),url(../fonts/OpenSans-Bold.woff) format(\"woff\")"},
      {"@font-face", "unicode-range", "U+0000-00FF, U+0131"},
      {"body", "font-family", "Open Sans,sans-serif"}},
     {}},
    {"keyframes with vendor prefixes",
     "@-webkit-keyframes fadeIn{from{opacity:0}to{opacity:1}}\n"
     "@keyframes fadeIn{0%{opacity:0}50%{opacity:.5}100%{opacity:1}}\n"
     ".fade-in{-webkit-animation:fadeIn .3s ease-in both;animation:fadeIn .3s ease-in both}",
     {{".fade-in", "-webkit-animation", "fadeIn .3s ease-in both"},
      {".fade-in", "animation", "fadeIn .3s ease-in both"}},
     {"from", "to", "0%", "50%", "100%"}},
    {"comments in odd places",
     "/* header */ a /* between */ , b/**/{ /* before */ color /* after name */ : /* before value */ red "
     "/* after value */ ; margin:0/* end */}\n"
     "@media /* { */ print { .x { y: z } }\n/* it's \"quoted\" */ .q{color:blue}/**/",
     {{"a", "color", "red"}, {"b", "margin", "0"}, {".q", "color", "blue"}},
     {".x"}},
    {"minified",
     "body{margin:0;font-family:-apple-system,BlinkMacSystemFont,\"Segoe UI\",Roboto,\"Helvetica Neue\",Arial,"
     "sans-serif;font-size:1rem;line-height:1.5;color:#212529;background-color:#fff}"
     "a:not([href]):not([tabindex]):hover{color:inherit;text-decoration:none}"
     ".btn-primary:not(:disabled):not(.disabled).active{color:#fff}",
     {{"body", "font-family", "-apple-system,BlinkMacSystemFont,Segoe UI,Roboto,Helvetica Neue,Arial,sans-serif"},
      {"body", "line-height", "1.5"},
      {"body", "background-color", "#fff"},
      {"a:not([href]):not([tabindex]):hover", "text-decoration", "none"},
      {".btn-primary:not(:disabled):not(.disabled).active", "color", "#fff"}},
     {}},
    {"vendor prefixes and old hacks",
     ".clearfix{*zoom:1}\n"
     ".box{-webkit-box-sizing:border-box;-moz-box-sizing:border-box;box-sizing:border-box;"
     "-webkit-box-shadow:0 1px 2px rgba(0,0,0,.05);box-shadow:0 1px 2px rgba(0,0,0,.05);_height:1px;"
     "filter:alpha(opacity=50)}\n"
     ".old-ie{filter:progid:DXImageTransform.Microsoft.gradient(startColorstr='#80000000', "
     "endColorstr='#80000000')}",
     {{".clearfix", "zoom", "1"},
      {".box", "-moz-box-sizing", "border-box"},
      {".box", "box-shadow", "0 1px 2px rgba(0,0,0,.05)"},
      {".box", "_height", "1px"},
      {".box", "filter", "alpha(opacity=50)"},
      {".old-ie", "filter",
       "progid:DXImageTransform.Microsoft.gradient(startColorstr='#80000000', endColorstr='#80000000')"}},
     {}},
    {"selectors",
     "*{box-sizing:border-box}*.note,ul>li+li~p{color:gray}"
     "a[href^=\"http\"]:not([href*=\"example.com\"])::after{content:\" \\2197\"}"
     ".sm\\:flex{display:flex}.md\\:w-1\\/2{width:50%}",
     {{"*", "box-sizing", "border-box"},
      {".note", "color", "gray"},
      {"ul>li+li~p", "color", "gray"},
      {"a[href^=\"http\"]:not([href*=\"example.com\"])::after", "content", "\" \\2197\""},
      {".sm\\:flex", "display", "flex"},
      {".md\\:w-1\\/2", "width", "50%"}},
     {}},
    {"line ends and tabs",
     "p\r\n{\r\n\tcolor:\tblue;\r\n\tmargin:\t0\t auto\r\n}\r\n",
     {{"p", "color", "blue"}, {"p", "margin", "0 auto"}},
     {}},
    {"custom properties, supports and calc",
     ":root{--brand:#06c;--space: calc(1rem + 2px)}\n"
     "@supports (display:grid) and (not (display:inline-grid)){.grid{display:grid}}\n"
     ".card{padding:var(--space);width:calc(100% - (2 * var(--space)))}",
     {{":root", "--brand", "#06c"},
      {":root", "--space", "calc(1rem + 2px)"},
      {".card", "padding", "var(--space)"},
      {".card", "width", "calc(100% - (2 * var(--space)))"}},
     {".grid"}},
    {"jquery ui theme",
     ".ui-widget-content{border:1px solid #ddd;background:#fff;color:#333}"
     ".ui-state-default,.ui-widget-content .ui-state-default{border:1px solid #c5c5c5;background:#f6f6f6;"
     "font-weight:normal;color:#454545}"
     ".ui-icon{width:16px;height:16px;background-image:url(\"images/ui-icons_444444_256x240.png\")}"
     ".ui-icon-carat-1-n{background-position:0 0}.ui-icon-triangle-1-s{background-position:-64px -16px}",
     {{".ui-state-default", "border", "1px solid #c5c5c5"},
      {".ui-widget-content .ui-state-default", "background-color", "#f6f6f6"},
      {".ui-icon", "background-image", "url(\"images/ui-icons_444444_256x240.png\")"},
      {".ui-icon-triangle-1-s", "background-position", "-64px -16px"}},
     {}},
    {"non-ASCII text",
     ".gr\xc3\xb6\xc3\x9f"
     "e{content:\"\xe2\x86\x92 weiter\"}h1::before{content:'\xc2\xa7'}",
     {{".gr\xc3\xb6\xc3\x9f"
       "e",
       "content", "\"\xe2\x86\x92 weiter\""},
      {"h1::before", "content", "'\xc2\xa7'"}},
     {}},
};

TEST(CssParser, real_world_style_sheets)
{
    for (const RealWorldCase& c : RealWorldCases)
    {
        auto parser = Parsed(U(c.css));
        for (const StoredValue& v : c.values)
        {
            EXPECT_EQ(parser->GetValue(U(v.selector), v.property).utf8_string(), v.value)
                << c.name << ": " << v.selector << " " << v.property;
        }
        for (const char* selector : c.absentSelectors)
            EXPECT_FALSE(parser->HasSelector(U(selector))) << c.name << ": " << selector;
    }
}

TEST(CssParser, real_world_style_sheets_format_stably)
{
    // Writing back and reading again gives the same rules and, from then on,
    // the same text in every layout.
    for (const RealWorldCase& c : RealWorldCases)
    {
        for (int layout = 0; layout < 3; ++layout)
        {
            auto first = Parsed(U(c.css), true);
            const wxString once = first->GetFormattedCss(layout);
            auto second = Parsed(once, true);
            EXPECT_EQ(second->GetFormattedCss(layout), once) << c.name << " layout " << layout;

            auto plain = Parsed(U(c.css));
            auto reread = Parsed(once);
            ASSERT_EQ(Selectors(*reread), Selectors(*plain)) << c.name << " layout " << layout;
            for (size_t i = 0; i < plain->GetRuleCount(); ++i)
            {
                EXPECT_EQ(Items(reread->GetRule(i).GetValues()), Items(plain->GetRule(i).GetValues()))
                    << c.name << " layout " << layout << " " << Selectors(*plain)[i];
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Writing back

TEST(CssParser, formatted_layouts)
{
    auto parser = Parsed("@media screen{h1,h2{color:red;margin:0 auto}}p{font:12px/1.5 \"Open Sans\"}", true);
    EXPECT_EQ(parser->GetFormattedCss(0), "@media screen {\r\nh1,\r\nh2 {\r\n   color: red;\r\n   margin: 0 auto;\r\n"
                                          "}\r\n}\r\np {\r\n   font: 12px/1.5 \"Open Sans\";\r\n}\r\n");
    EXPECT_EQ(parser->GetFormattedCss(1),
              "@media screen {\r\nh1,h2 { color:red; margin:0 auto; }\r\n}\r\np { font:12px/1.5 \"Open Sans\"; }\r\n");
    EXPECT_EQ(parser->GetFormattedCss(2),
              "@media screen{h1,h2{color:red;margin:0 auto;}}p{font:12px/1.5 \"Open Sans\";}");

    parser = Parsed("h1{color:red}", true);
    EXPECT_EQ(parser->GetFormattedCss(0), "h1 {\r\n   color: red;\r\n}\r\n");
    EXPECT_EQ(parser->GetFormattedCss(1), "h1 { color:red; }\r\n");
    EXPECT_EQ(parser->GetFormattedCss(2), "h1{color:red;}");
}

TEST(CssParser, nothing_recorded_gives_empty_text)
{
    CCssParser empty;
    auto notRecorded = Parsed("h1{color:red}");
    for (int layout = 0; layout < 3; ++layout)
    {
        EXPECT_EQ(empty.GetFormattedCss(layout), "");
        EXPECT_EQ(notRecorded->GetFormattedCss(layout), "");
    }
    EXPECT_TRUE(notRecorded->GetTokens().empty());
}

TEST(CssParser, recorded_tokens)
{
    auto parser = Parsed("@media print { H1 , h2 { Color : red  !important } }", true);
    std::vector<std::pair<int, std::string>> tokens;
    for (const CCssToken& token : parser->GetTokens())
        tokens.emplace_back(token.m_kind, token.m_text.utf8_string());
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "@media print"}, {2, "H1,h2"}, {4, "Color"}, {5, "red !important"}, {3, "H1,h2"}, {1, "@media print"}};
    EXPECT_EQ(tokens, expected);
}

TEST(CssParser, value_with_semicolon_in_url_stays_whole)
{
    const char* css = ".a{background:url(data:image/svg+xml;utf8,<svg/>) no-repeat;content:\"x;y\";color:red}";
    auto parser = Parsed(css, true);
    EXPECT_EQ(parser->GetFormattedCss(0), ".a {\r\n   background: url(data:image/svg+xml;utf8,<svg/>) no-repeat;\r\n"
                                          "   content: \"x;y\";\r\n   color: red;\r\n}\r\n");
    EXPECT_EQ(parser->GetFormattedCss(2),
              ".a{background:url(data:image/svg+xml;utf8,<svg/>) no-repeat;content:\"x;y\";color:red;}");
    parser = Parsed(css);
    EXPECT_EQ(parser->GetValue(".a", "content"), "\"x;y\"");
    EXPECT_EQ(parser->GetValue(".a", "color"), "red");
}

TEST(CssParser, value_ending_in_svg_type_keeps_next_declaration_on_its_line)
{
    auto parser = Parsed("a{--type:image/svg+xml;color:red}", true);
    EXPECT_EQ(parser->GetFormattedCss(0), "a {\r\n   --type: image/svg+xml;\r\n   color: red;\r\n}\r\n");
}

TEST(CssParser, import_statement_survives_formatting)
{
    auto parser = Parsed("@charset \"UTF-8\";\n@import url(\"fonts.css\") screen;\n@custom-thing x;a{color:red}", true);
    EXPECT_EQ(parser->GetFormattedCss(2), "@charset \"UTF-8\";@import url(\"fonts.css\") screen;@custom-thing x;"
                                          "a{color:red;}");
    EXPECT_EQ(parser->GetFormattedCss(0), "@charset \"UTF-8\";\r\n@import url(\"fonts.css\") screen;\r\n"
                                          "@custom-thing x;\r\na {\r\n   color: red;\r\n}\r\n");
    EXPECT_EQ(Selectors(*parser), std::vector<std::string>{"a"});
}

TEST(CssParser, comma_in_attribute_selector_stays_on_its_line)
{
    auto parser = Parsed("a[title=\"x,y\"],b:is(i,em){color:red}", true);
    EXPECT_EQ(parser->GetFormattedCss(0), "a[title=\"x,y\"],\r\nb:is(i,em) {\r\n   color: red;\r\n}\r\n");
}

TEST(CssParser, numbers_are_written_back_with_a_point_under_a_german_locale)
{
    ProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsOk()) << "the German locale is not installed";
    auto parser = Parsed("a{opacity:0.5;line-height:1.25;margin:-.5em 1.5px}", true);
    EXPECT_EQ(parser->GetFormattedCss(2), "a{opacity:0.5;line-height:1.25;margin:-.5em 1.5px;}");
    EXPECT_EQ(parser->GetValue("a", "opacity"), "0.5");
}

// ---------------------------------------------------------------------------
// Inline styles, files and renaming

TEST(CssParser, inline_style)
{
    CCssParser parser;
    parser.ParseInlineStyle("div", " left: 10px; top:20px;;WIDTH : 30px ; height; color: ;:1px");
    EXPECT_EQ(parser.GetValue("div", "left"), "10px");
    EXPECT_EQ(parser.GetValue("DIV", "top"), "20px");
    // Names are stored as written.
    EXPECT_EQ(parser.GetValue("div", "width"), "");
    EXPECT_EQ(parser.GetValue("div", "WIDTH"), "30px");
    EXPECT_EQ(Items(parser.GetRule(0).GetProperties()), (std::vector<std::string>{"left", "top", "WIDTH", ""}));

    parser.ParseInlineStyle("span", "background: #fff url(a.png) repeat-x center");
    EXPECT_EQ(parser.GetValue("span", "background-color"), "#fff");
    EXPECT_EQ(parser.GetValue("span", "background-image"), "url(a.png)");
    EXPECT_EQ(parser.GetValue("span", "background-position"), "center");
    EXPECT_EQ(parser.GetValue("span", "background"), "");
}

TEST(CssParser, inline_style_value_with_semicolon_stays_whole)
{
    CCssParser parser;
    parser.ParseInlineStyle("div", "font-family:\"a;b\", serif;background-image:url('c;d.png');width:10px");
    EXPECT_EQ(parser.GetValue("div", "font-family"), "\"a;b\", serif");
    EXPECT_EQ(parser.GetValue("div", "background-image"), "url('c;d.png')");
    EXPECT_EQ(parser.GetValue("div", "width"), "10px");
}

TEST(CssParser, inline_style_value_with_colon_is_kept)
{
    CCssParser parser;
    parser.ParseInlineStyle("div", "background-image: url(http://example.com/a.png); top: 5px");
    EXPECT_EQ(parser.GetValue("div", "background-image"), "url(http://example.com/a.png)");
    EXPECT_EQ(parser.GetValue("div", "top"), "5px");
}

TEST(CssParser, add_property_only_stores_standard_media)
{
    CCssParser parser;
    parser.AddProperty("a", "color", "red", "@media print");
    EXPECT_EQ(parser.GetRuleCount(), 0u);
    parser.AddProperty("a", "color", "red", "standard");
    parser.AddProperty("A", "color", "blue", "standard");
    EXPECT_EQ(parser.GetValue("a", "color"), "blue");
    EXPECT_EQ(parser.GetRuleCount(), 1u);
}

TEST(CssParser, renamed_rule_is_found_under_its_new_selector)
{
    auto parser = Parsed(".btn{color:red}.box{color:blue}btn{color:green}");
    parser->SetRuleSelector(0, "btn");
    EXPECT_EQ(parser->GetRule(0).GetSelector(), "btn");
    // The first rule with a selector answers.
    EXPECT_EQ(parser->GetValue("btn", "color"), "red");
    EXPECT_FALSE(parser->HasSelector(".btn"));
    parser->SetRuleSelector(0, "other");
    EXPECT_EQ(parser->GetValue("btn", "color"), "green");
    EXPECT_EQ(parser->GetValue("OTHER", "color"), "red");
    parser->SetRuleSelector(7, "ignored");
    EXPECT_EQ(parser->GetRuleCount(), 3u);
}

TEST(CssParser, rule_with_many_properties)
{
    wxString css = "a{";
    for (int i = 0; i < 200; ++i)
        css << "p" << i << ":" << i << ";";
    css << "p7:last}";
    auto parser = Parsed(css);
    ASSERT_EQ(parser->GetRule(0).GetCount(), 200u);
    EXPECT_EQ(parser->GetValue("a", "p7"), "last");
    EXPECT_EQ(parser->GetRule(0).GetProperties()[7], "p7");
    EXPECT_EQ(parser->GetValue("a", "p199"), "199");
    EXPECT_EQ(parser->GetValue("a", "p200"), "");
}

TEST(CssParser, parse_file)
{
    ScratchFolder folder;
    CCssParser parser;
    EXPECT_FALSE(parser.ParseFile(folder.File("missing.css")));
    EXPECT_FALSE(parser.ParseFile(folder.Path()));
    EXPECT_EQ(parser.GetFolder(), "");
    EXPECT_EQ(parser.GetRuleCount(), 0u);

    // UTF-8 with a byte-order mark.
    const wxString utf8 =
        folder.Write("themes/base/jquery-ui.css", "\xef\xbb\xbf.ui-icon{width:16px;content:\"\xc3\xa4\"}");
    EXPECT_TRUE(parser.ParseFile(utf8));
    EXPECT_EQ(parser.GetFolder(), folder.Path() + "/themes/base/");
    EXPECT_EQ(parser.GetValue(".ui-icon", "width"), "16px");
    EXPECT_EQ(parser.GetValue(".ui-icon", "content"), U("\"\xc3\xa4\""));

    // UTF-16 little-endian with a byte-order mark; rules merge.
    const std::string text = ".b{color:red}";
    std::string utf16 = "\xff\xfe";
    for (char c : text)
    {
        utf16 += c;
        utf16 += '\0';
    }
    EXPECT_TRUE(parser.ParseFile(folder.Write("b.css", utf16)));
    EXPECT_EQ(parser.GetFolder(), folder.Path() + "/");
    EXPECT_EQ(parser.GetValue(".b", "color"), "red");
    EXPECT_EQ(parser.GetValue(".ui-icon", "width"), "16px");

    // An empty file is a valid, empty style sheet.
    EXPECT_TRUE(parser.ParseFile(folder.Write("empty.css", "")));
    const wxString folderBefore = parser.GetFolder();

    // A file that cannot be converted leaves the parser as it was.
    {
        LogCapture log;
        EXPECT_FALSE(parser.ParseFile(folder.Write("other/broken.css", std::string("\xff\xfe.\0c\0{\0\xd8", 9))));
        EXPECT_NE(log.Last().find("Failed to convert file"), std::string::npos) << log.Last();
    }
    EXPECT_EQ(parser.GetFolder(), folderBefore);
    EXPECT_EQ(parser.GetRuleCount(), 2u);
}

TEST(CssParser, file_name_without_folder_gives_empty_folder)
{
    ScratchFolder folder;
    folder.Write("site.css", "a{color:red}");
    const wxString previous = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(folder.Path()));
    CCssParser parser;
    const bool read = parser.ParseFile("site.css");
    wxSetWorkingDirectory(previous);
    EXPECT_TRUE(read);
    EXPECT_EQ(parser.GetFolder(), "");
    EXPECT_EQ(parser.GetValue("a", "color"), "red");
}
