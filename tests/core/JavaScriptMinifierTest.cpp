#include "core/JavaScriptMinifier.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{

wxString Minify(const wxString& text)
{
    return CJavaScriptMinify().Minify(text);
}

struct NodeResult
{
    int status = -1;
    std::string output;
};

// Runs node on a script file of the scratch folder; the paths are our own.
NodeResult RunNode(const wxString& arguments, const wxString& path)
{
    NodeResult result;
    const std::string command =
        "node " + std::string(arguments.utf8_str()) + " '" + std::string(path.utf8_str()) + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t read = 0;
    while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        result.output.append(buffer, read);
    result.status = pclose(pipe);
    return result;
}

struct ScriptCase
{
    const char* name;
    const wchar_t* source;
    // Off where the minified script is meant to differ (a tab inside a string
    // becomes a blank).
    bool sameResult;
};

// Every script prints what it computes, so the original and the minified
// text can be compared by running both.
const ScriptCase kScripts[] = {
    {"quotes_and_escapes", L"var s = \"a \\\"b\\\" 'c' \\\\ d\";\nvar t = 'it\\'s  \"x\"';\nconsole.log( s + t );\n",
     true},
    {"regular_expressions",
     L"var r = /[/]+\\/x/g;\nvar parts = \"a/b\".split( /\\// );\n"
     L"var d = 10 / 2 / 5, e = (8) / 4;\nconsole.log(\"a//x\".replace(r, \"-\"), parts.length, d, e);\n"
     L"var f = [ /a b/.test('a b'), !/x/.test('y'), 1 && /z/.test('z') ];\nconsole.log(f);\n",
     true},
    {"template_literals", L"var n = 2;\nvar t = `a  ${ n + 1 }  // not a comment /* nor */ \\` b`;\nconsole.log(t);\n",
     true},
    {"comments_inside_strings", L"/* leading\n comment */\nconsole.log(\"// x\", '/* y */', `/* z */`); // trailing\n",
     true},
    {"script_end_tag", L"var s = \"<\\/script>\"; // </script>\nconsole.log(s);\n", true},
    {"return_before_line_break", L"function f() {\n  return\n  42;\n}\nconsole.log(typeof f());\n", true},
    {"increment_on_next_line", L"var a = 1, b = 1;\na\n++b\nconsole.log(a, b);\n", true},
    {"separate_unary_signs",
     L"var a = 3;\nvar b = a + +a, c = a - -a, d = a - - a, e = a +\n+a;\nconsole.log(b, c, d, e);\n", true},
    {"statements_without_semicolons",
     L"var i = 0\ni++\nvar list = []\nlist.push(i)\n;[1, 2].forEach(function (x) { list.push(x) })\n"
     L"console.log(list.join(','))\n",
     true},
    {"carriage_returns_and_tabs", L"var\ta = 1;\r\nvar b = 'x\ty';\r\n\r\nconsole.log(a, b);\r\n", false},
    {"line_comment_at_end", L"var a = 5;\nconsole.log(a); // no line feed after this", true},
    {"non_ascii_text", L"var \u00fcber = '\u00e4\u20ac';\nconsole.log( \u00fcber + \"\u4e2d\" );\n", true},
    {"object_and_division_after_brackets",
     L"var o = { a: [4][0] / 2, b: (6) / 3 };\nvar g = 2, h = 3;\nconsole.log(o.a, o.b, g / h / 1);\n", true},
};

class ScriptTable : public ::testing::TestWithParam<ScriptCase>
{
};

TEST_P(ScriptTable, minified_script_is_valid_and_computes_the_same)
{
    const ScriptCase& script = GetParam();
    const wxString minified = Minify(script.source);
    EXPECT_LE(minified.length(), wxString(script.source).length());

    ScratchFolder folder;
    const wxString original = folder.Write("original.js", std::string(wxString(script.source).utf8_str()));
    const wxString small = folder.Write("minified.js", std::string(minified.utf8_str()));

    const NodeResult check = RunNode("--check", small);
    EXPECT_EQ(check.status, 0) << check.output << "\n" << minified;

    const NodeResult expected = RunNode(wxString(), original);
    ASSERT_EQ(expected.status, 0) << expected.output;
    const NodeResult actual = RunNode(wxString(), small);
    EXPECT_EQ(actual.status, 0) << actual.output;
    if (script.sameResult)
    {
        EXPECT_EQ(actual.output, expected.output) << minified;
    }
}

INSTANTIATE_TEST_SUITE_P(JavaScriptMinifier, ScriptTable, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(JavaScriptMinifier, exact_output_of_small_texts)
{
    const struct
    {
        const wchar_t* source;
        const wchar_t* expected;
    } cases[] = {
        {L"", L""},
        {L"x = 1 ;", L"\nx=1;"},
        {L"a + +b", L"\na+ +b"},
        {L"a - -b", L"\na- -b"},
        {L"a + b", L"\na+b"},
        {L"var s = 'a  b'; // c", L"\nvar s='a  b';"},
        {L"x = /[/]//* c */+1", L"\nx=/[/]/ +1"},
        {L"x = a / b / c", L"\nx=a/b/c"},
        {L"x\r\n\t( y )", L"\nx\n(y)"},
        {L"f()\n[1]", L"\nf()\n[1]"},
        {L"s = \"<\\/script>\"; // </script>", L"\ns=\"<\\/script>\";"},
        {L"a = 1;\nb = 2;", L"\na=1;b=2;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Minify(c.source), wxString(c.expected)) << wxString(c.source);
}

TEST(JavaScriptMinifier, tab_inside_string_becomes_blank)
{
    EXPECT_EQ(Minify(L"s = 'a\tb'"), wxString(L"\ns='a b'"));
}

TEST(JavaScriptMinifier, open_literal_or_comment_ends_the_text)
{
    const struct
    {
        const wchar_t* source;
        const wchar_t* expected;
    } cases[] = {
        {L"x = 1; s = 'abc", L"\nx=1;s='abc"},
        {L"x = 1; s = `abc\\", L"\nx=1;s=`abc\\"},
        {L"x = /abc", L"\nx=/abc"},
        {L"x = /a[bc", L"\nx=/a[bc"},
        {L"x = 1; /* open", L"\nx=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Minify(c.source), wxString(c.expected)) << wxString(c.source);
}

} // namespace
