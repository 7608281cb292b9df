#include "core/HtmlParser.h"
#include "tests/core/HtmlTreeDump.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>

using htmltest::Parse;
using htmltest::Utf8;
using CHtmlElement = CHtmlParser::CHtmlElement;
using CHtmlAttribute = CHtmlParser::CHtmlAttribute;

namespace
{
// The document written by the formatted writer, starting at `level` as the
// page generator does (0 indented, -999 compact).
wxString Formatted(const wxString& html, int level = 0)
{
    auto document = Parse(html);
    wxString out;
    int depth = level;
    document->GetNodes().WriteFormatted(out, depth);
    EXPECT_EQ(depth, level);
    return out;
}

wxString Plain(const wxString& html)
{
    auto document = Parse(html);
    wxString out;
    document->GetNodes().WriteHtml(out);
    return out;
}

struct WriteCase
{
    const char* name;
    const char* html;
    const char* indented; // formatted at level 0
    const char* compact;  // formatted at level -999
    const char* plain;
};

std::ostream& operator<<(std::ostream& os, const WriteCase& c)
{
    return os << c.name;
}

const WriteCase WriterRules[] = {
    {"tag_at_line_start_is_indented", "<div><br>text</div>", "   <div><br>text</div>", "<div><br>text</div>",
     "<div><br/>text</div>"},
    {"nested_lines_indent_by_depth", "<div>\n<p>a</p>\n</div>", "   <div>\n      <p>a</p>\n   </div>",
     "<div><p>a</p></div>", "<div>\n<p>a</p>\n</div>"},
    {"existing_indentation_replaced", "<ul>\n\t\t<li>a</li>\n        <li>b</li>\n</ul>",
     "   <ul>\n      <li>a</li>\n      <li>b</li>\n   </ul>", "<ul><li>a</li><li>b</li></ul>",
     "<ul>\n\t\t<li>a</li>\n        <li>b</li>\n</ul>"},
    {"body_and_html_keep_the_level", "<html>\n<body>\n<div>x</div>\n</body>\n</html>",
     "<html>\n<body>\n   <div>x</div>\n</body>\n</html>", "<html><body><div>x</div></body></html>",
     "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<body>\n<div>x</div>\n</body>\n</html>"},
    {"empty_div_keeps_end_tag", "<div></div>", "   <div></div>", "<div></div>", "<div></div>"},
    {"empty_paragraph_loses_end_tag", "<p></p>", "   <p>", "<p>", "<p/>"},
    {"self_closing_written_with_double_quotes", "<img src='a.png'/>", "   <img src=\"a.png\"/>", "<img src=\"a.png\"/>",
     "<img src=\"a.png\"/>"},
    {"boolean_attribute_without_value", "<input disabled>", "   <input disabled>", "<input disabled>",
     "<input disabled/>"},
    {"empty_values", "<img alt=\"\" data-x=''><div style=\"\">x</div>", "   <img alt=\"\" data-x=\"\"><div >x</div>",
     "<img alt=\"\" data-x=\"\"><div >x</div>", "<img alt=\"\" data-x=\"\"/><div >x</div>"},
    {"boolean_names_compared_exactly", "<input Disabled>", "   <input Disabled=\"\">", "<input Disabled=\"\">",
     "<input Disabled=\"\"/>"},
    {"tag_case", "<Script>a</Script><SCRIPT>b</SCRIPT><STYLE>c</STYLE><Div>d</Div>",
     "   <script>   a\n   </script><SCRIPT>   b\n   </SCRIPT><STYLE>c</STYLE><div>d</div>",
     "<script>a</script><SCRIPT>b</SCRIPT><STYLE>c</STYLE><div>d</div>",
     "<script>a</script><script>b</script><style>c</style><div>d</div>"},
    {"php_block_left_as_php_tags", "<?php echo 1; ?>", "<php> echo 1; </php>", "<php> echo 1; </php>",
     "<php> echo 1; </php>"},
    {"white_space_kept_in_links_when_compact", "<a href=x> </a><font> </font><p> </p><A> </A>",
     "   <a href=\"x\"> </a><font> </font><p> </p><a> </a>", "<a href=\"x\"> </a><font> </font><p></p><a></a>",
     "<a href=\"x\"> </a><span> </span><p> </p><a> </a>"},
    {"presentational_tags_in_plain", "<b>x</b><i>y</i><br><p></p><form></form>",
     "   <b>x</b><i>y</i><br><p><form></form>", "<b>x</b><i>y</i><br><p><form></form>",
     "<strong>x</strong><em>y</em><br/><p/><form/>"},
    {"lists_of_closed_when_empty_differ", "<lottie-player></lottie-player><span></span><td></td>",
     "   <lottie-player></lottie-player><span></span><td>", "<lottie-player></lottie-player><span></span><td>",
     "<lottie-player/><span></span><td/>"},
    {"comments_declarations_and_asp", "<!DOCTYPE html><!-- c --><% x %>", "<!DOCTYPE html><!-- c --><% x %>",
     "<!DOCTYPE html><!-- c --><% x %>", "<!DOCTYPE html><!-- c --><% x %>"},
    {"inline_php_attribute", "<div <?php echo $c; ?>>x</div>", "   <div <?php echo $c; ?>>x</div>",
     "<div <?php echo $c; ?>>x</div>", "<div <?php echo $c; ?>>x</div>"},
};

class HtmlWriterRules : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(HtmlWriterRules, writes)
{
    const WriteCase& c = GetParam();
    EXPECT_EQ(Formatted(Utf8(c.html), 0), Utf8(c.indented));
    EXPECT_EQ(Formatted(Utf8(c.html), -999), Utf8(c.compact));
    EXPECT_EQ(Plain(Utf8(c.html)), Utf8(c.plain));
}

INSTANTIATE_TEST_SUITE_P(Cases, HtmlWriterRules, ::testing::ValuesIn(WriterRules),
                         [](const auto& info) { return std::string(info.param.name); });

// Real page fragments written back.
const WriteCase RealFragments[] = {
    {"analytics_snippet",
     "<script async src=\"https://www.googletagmanager.com/gtag/js?id=G-AB12CD34\"></script>\n"
     "<script>\n  window.dataLayer = window.dataLayer || [];\n  gtag('js', new Date());\n</script>",
     "   <script async src=\"https://www.googletagmanager.com/gtag/js?id=G-AB12CD34\"></script>\n"
     "   <script>     window.dataLayer = window.dataLayer || [];\n     gtag('js', new Date());\n   </script>",
     "<script async src=\"https://www.googletagmanager.com/gtag/js?id=G-AB12CD34\"></script>"
     "<script>\n  window.dataLayer = window.dataLayer || [];\n  gtag('js', new Date());\n</script>",
     "<script async src=\"https://www.googletagmanager.com/gtag/js?id=G-AB12CD34\"></script>\n"
     "<script>\n  window.dataLayer = window.dataLayer || [];\n  gtag('js', new Date());\n</script>"},
    {"legacy_table_with_font",
     "<TABLE WIDTH=\"100%\"><TR><TD><FONT FACE=\"Arial Narrow\" SIZE=2 COLOR=\"#333333\">Text</FONT></TD></TR></TABLE>",
     "   <table WIDTH=\"100%\"><tr><td><font FACE=\"Arial Narrow\" SIZE=\"2\" COLOR=\"#333333\">Text</font></td>"
     "</tr></table>",
     "<table WIDTH=\"100%\"><tr><td><font FACE=\"Arial Narrow\" SIZE=\"2\" COLOR=\"#333333\">Text</font></td>"
     "</tr></table>",
     "<table WIDTH=\"100%\"><tr><td><span SIZE=\"2\" style=\"font-family:'Arial Narrow';color:#333333;\">Text"
     "</span></td></tr></table>"},
    {"conditional_comment_written_unchanged", "<!--[if lt IE 9]><script src=\"html5shiv.js\"></script><![endif]-->",
     "<!--[if lt IE 9]><script src=\"html5shiv.js\"></script><![endif]-->",
     "<!--[if lt IE 9]><script src=\"html5shiv.js\"></script><![endif]-->",
     "<!--[if lt IE 9]><script src=\"html5shiv.js\"></script><![endif]-->"},
    {"entities_and_query_strings_not_escaped_twice",
     "<a href=\"shop.php?id=7&amp;cat=2\" title=\"Tom &amp; Jerry\">Caf&eacute; &lt;3</a>",
     "   <a href=\"shop.php?id=7&amp;cat=2\" title=\"Tom &amp; Jerry\">Caf&eacute; &lt;3</a>",
     "<a href=\"shop.php?id=7&amp;cat=2\" title=\"Tom &amp; Jerry\">Caf&eacute; &lt;3</a>",
     "<a href=\"shop.php?id=7&amp;cat=2\" title=\"Tom &amp; Jerry\">Caf&eacute; &lt;3</a>"},
    {"php_in_attribute_value", "<a href=\"<?php echo $url; ?>\">Go</a>", "   <a href=\"<?php echo $url; ?>\">Go</a>",
     "<a href=\"<?php echo $url; ?>\">Go</a>", "<a href=\"<?php echo $url; ?>\">Go</a>"},
    {"broken_markup", "<p>First<p>Second<br>Third</div>", "   <p>First<p>Second<br>Third", "<p>First<p>Second<br>Third",
     "<p/>First<p/>Second<br/>Third"},
    {"inline_svg", "<svg viewBox=\"0 0 24 24\"><path d=\"M2 7l10 5\"/></svg>",
     "   <svg viewBox=\"0 0 24 24\"><path d=\"M2 7l10 5\"/></svg>",
     "<svg viewBox=\"0 0 24 24\"><path d=\"M2 7l10 5\"/></svg>",
     "<svg viewBox=\"0 0 24 24\"><path d=\"M2 7l10 5\"/></svg>"},
    {"style_block_in_head", "<head>\n<style>\nbody { margin: 0; }\n</style>\n</head>",
     "<head>\n<style>\nbody { margin: 0; }\n</style>\n</head>", "<head><style>\nbody { margin: 0; }\n</style></head>",
     "<head>\n<style>\nbody { margin: 0; }\n</style>\n</head>"},
};

class HtmlWriterRealFragments : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(HtmlWriterRealFragments, writes)
{
    const WriteCase& c = GetParam();
    EXPECT_EQ(Formatted(Utf8(c.html), 0), Utf8(c.indented));
    EXPECT_EQ(Formatted(Utf8(c.html), -999), Utf8(c.compact));
    EXPECT_EQ(Plain(Utf8(c.html)), Utf8(c.plain));
}

INSTANTIATE_TEST_SUITE_P(Cases, HtmlWriterRealFragments, ::testing::ValuesIn(RealFragments),
                         [](const auto& info) { return std::string(info.param.name); });

const char* const GeneratedPage = "<!doctype html>\n"
                                  "<html>\n"
                                  "<head>\n"
                                  "<meta charset=\"utf-8\">\n"
                                  "<title>Home</title>\n"
                                  "<link href=\"index.css\" rel=\"stylesheet\">\n"
                                  "<script src=\"jquery.js\"></script>\n"
                                  "</head>\n"
                                  "<body>\n"
                                  "<div id=\"wb_Text1\" style=\"position: absolute; left: 10px;\">\n"
                                  "<span style=\"color: #000000;\">Hello</span>\n"
                                  "</div>\n"
                                  "<?php echo date('Y'); ?>\n"
                                  "</body>\n"
                                  "</html>\n";
} // namespace

TEST(HtmlWriters, generated_page_indented_compact_and_plain)
{
    EXPECT_EQ(Formatted(GeneratedPage, 0), "<!doctype html>\n"
                                           "<html>\n"
                                           "<head>\n"
                                           "<meta charset=\"utf-8\">\n"
                                           "<title>Home</title>\n"
                                           "<link href=\"index.css\" rel=\"stylesheet\">\n"
                                           "<script src=\"jquery.js\"></script>\n"
                                           "</head>\n"
                                           "<body>\n"
                                           "   <div id=\"wb_Text1\" style=\"position:absolute; left:10px;\">\n"
                                           "      <span style=\"color:#000000;\">Hello</span>\n"
                                           "   </div>\n"
                                           "<php> echo date('Y'); </php>\n"
                                           "</body>\n"
                                           "</html>\n");
    EXPECT_EQ(Formatted(GeneratedPage, -999),
              "<!doctype html><html><head><meta charset=\"utf-8\"><title>Home</title>"
              "<link href=\"index.css\" rel=\"stylesheet\"><script src=\"jquery.js\"></script></head><body>"
              "<div id=\"wb_Text1\" style=\"position:absolute; left:10px;\"><span style=\"color:#000000;\">Hello"
              "</span></div><php> echo date('Y'); </php></body></html>");
    EXPECT_EQ(Plain(GeneratedPage), "<!doctype html>\n"
                                    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
                                    "<head>\n"
                                    "<meta charset=\"utf-8\"/>\n"
                                    "<title>Home</title>\n"
                                    "<link href=\"index.css\" rel=\"stylesheet\"/>\n"
                                    "<script src=\"jquery.js\"></script>\n"
                                    "</head>\n"
                                    "<body>\n"
                                    "<div id=\"wb_Text1\" style=\"position: absolute; left: 10px;\">\n"
                                    "<span style=\"color: #000000;\">Hello</span>\n"
                                    "</div>\n"
                                    "<php> echo date('Y'); </php>\n"
                                    "</body>\n"
                                    "</html>\n");
}

TEST(HtmlWriters, attribute_value_quotes_cannot_end_the_attribute)
{
    // A value that holds double quotes goes in single quotes, so inline
    // handlers keep their text exactly.
    EXPECT_EQ(Plain("<button onclick='alert(\"Saved!\")' type=button>Save</button>"),
              "<button onclick='alert(\"Saved!\")' type=\"button\">Save</button>");
    EXPECT_EQ(Formatted("<button onclick='alert(\"Saved!\")'>Save</button>", -999),
              "<button onclick='alert(\"Saved!\")'>Save</button>");
    // With both kinds of quotes the double quotes are written as entities.
    EXPECT_EQ(Plain("<img alt=6'2\"tall>"), "<img alt=\"6'2&quot;tall\"/>");
    // The written tag reads back to the same attributes.
    wxString written = Plain("<img alt=6'2\"tall title='a \"b\"'>");
    EXPECT_EQ(htmltest::ParseAndDump(written), "E(img|alt=6'2&quot;tall|title=a \"b\")/");
    // Server code is left for the server, as the escaping helpers leave it.
    EXPECT_EQ(CHtmlAttribute("value", "<?php echo \"it's\"; ?>").ToHtml(), "value=\"<?php echo \"it's\"; ?>\"");
}

TEST(HtmlWriters, formatted_style_attribute_loses_blank_after_colons)
{
    auto document = Parse("<div style=\"color: red; top: 0\" STYLE=\"a: b\">x</div>");
    wxString out;
    int level = -999;
    document->GetNodes().WriteFormatted(out, level);
    EXPECT_EQ(out, "<div style=\"color:red; top:0\" STYLE=\"a:b\">x</div>");
    auto* div = static_cast<CHtmlElement*>(document->GetNodes().Item(0));
    EXPECT_EQ(div->GetAttributes().Item(0)->GetValue(), "color:red; top:0");
}

TEST(HtmlWriters, script_lines_reindented)
{
    CHtmlParser::CHtmlScript script("a();\n\n  b();\r\n");
    wxString out;
    int level = 2;
    script.WriteFormatted(out, level);
    EXPECT_EQ(out, "   a();\n     b();\r\n");
    out.clear();
    level = 1;
    script.WriteFormatted(out, level);
    EXPECT_EQ(out, "a();\n  b();\r\n");
    out.clear();
    level = -5;
    script.WriteFormatted(out, level);
    EXPECT_EQ(out, "a();\n\n  b();\r\n");
}

TEST(HtmlWriters, script_in_head_stays_in_place)
{
    // A head script and its end tag are not re-indented, a body script is;
    // the lines of both get one step.
    EXPECT_EQ(Formatted("<head>\n<script>\nx();\n</script>\n</head>\n<body>\n<script>\ny();\n</script>\n</body>"),
              "<head>\n<script>   x();\n</script>\n</head>\n<body>\n   <script>   y();\n   </script>\n</body>");
}

TEST(HtmlWriters, indentation_of_very_deep_nesting_is_capped)
{
    // Beyond 40 levels lines keep the indentation of level 40, so that the
    // output does not grow with the square of the nesting depth.
    wxString html;
    for (int i = 0; i < 60; ++i)
        html += "<div>\n";
    html += "x\n";
    for (int i = 0; i < 60; ++i)
        html += "</div>\n";
    const wxArrayString lines = wxSplit(Formatted(html, 0), '\n', 0);
    ASSERT_GE(lines.size(), 60u);
    EXPECT_EQ(lines[9], wxString(' ', 30) + "<div>");
    EXPECT_EQ(lines[38], wxString(' ', 117) + "<div>");
    EXPECT_EQ(lines[39], wxString(' ', 120) + "<div>");
    EXPECT_EQ(lines[59], wxString(' ', 120) + "<div>");
}

TEST(HtmlWriters, end_tag_node_written_in_lower_case)
{
    CHtmlParser::CHtmlElementClose close("DIV");
    wxString out = "x\n  ";
    int level = 1;
    close.WriteFormatted(out, level);
    close.WriteHtml(out);
    EXPECT_EQ(out, "x\n   </div></div>");
}

TEST(HtmlWriters, plain_font_becomes_span_with_style)
{
    EXPECT_EQ(Plain("<font color=red face='Times New Roman'>x</font>"),
              "<span style=\"color:red;font-family:'Times New Roman';\">x</span>");
    EXPECT_EQ(Plain("<font color=red face='Times New Roman' style=a:1 class=c>x</font>"),
              "<span style=\"color:red;font-family:'Times New Roman';a:1;\" class=\"c\">x</span>");
    EXPECT_EQ(Plain("<font size=3>x</font>"), "<span size=\"3\">x</span>");
    EXPECT_EQ(Plain("<font face=Arial style='b:2;'>x</font>"), "<span style=\"font-family:Arial;b:2;\">x</span>");
}

TEST(HtmlWriters, plain_html_gains_one_namespace_per_write)
{
    auto document = Parse("<html></html>");
    wxString first;
    document->GetNodes().WriteHtml(first);
    EXPECT_EQ(first, "<html xmlns=\"http://www.w3.org/1999/xhtml\"/>");
    wxString second;
    document->GetNodes().WriteHtml(second);
    EXPECT_EQ(second, "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns=\"http://www.w3.org/1999/xhtml\"/>");
}

TEST(HtmlWriters, writers_append_to_the_output)
{
    auto document = Parse("<p>a</p>");
    wxString out = "before";
    document->GetNodes().WriteHtml(out);
    EXPECT_EQ(out, "before<p>a</p>");
}

TEST(HtmlWriters, is_line_blank)
{
    EXPECT_TRUE(IsLineBlank(""));
    EXPECT_TRUE(IsLineBlank(" \t "));
    EXPECT_TRUE(IsLineBlank("x\n  "));
    EXPECT_TRUE(IsLineBlank("x\r"));
    EXPECT_FALSE(IsLineBlank("x"));
    EXPECT_FALSE(IsLineBlank("\n x "));
}

TEST(HtmlNodeText, text_without_tags_scripts_and_comments)
{
    auto document = Parse("<p>Hello <b>World</b><script>x</script><!-- c --><style>s</style><?php p ?><% a %>"
                          "&amp;</p>");
    wxString text = "=";
    document->GetNodes().GetText(text);
    EXPECT_EQ(text, "=Hello World&amp;");
    wxString appended;
    document->GetNodes().AppendText(appended);
    EXPECT_EQ(appended, "Hello World&amp;");
}

TEST(HtmlNodeText, text_of_tag)
{
    struct Case
    {
        const char* html;
        const char* tag;
        const char* text;
    };
    const Case cases[] = {
        {"<h1>A<span>B</span></h1><h2>C</h2>", "h1", "AB"},
        {"<H1>A</H1>", "h1", ""},
        {"x<div>y<h1>z</h1></div>", "*", "xyz"},
        {"<div><h1>a</h1>b<h1>c<h1>d</h1></h1></div>", "h1", "acd"},
        {"<h1\n>A</h1>", "h1", "A"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.html);
        auto document = Parse(c.html);
        wxString text;
        document->GetNodes().GetTextOfTag(text, c.tag);
        EXPECT_EQ(text, c.text);
        wxString same;
        document->GetNodes().GetTagText(c.tag, same);
        EXPECT_EQ(same, text);
    }
    // On an element, the element's own name does not count.
    auto document = Parse("<h1>A<h1>B</h1></h1>");
    wxString text;
    document->GetNodes().Item(0)->GetTextOfTag(text, "h1");
    EXPECT_EQ(text, "B");
}

TEST(HtmlNodeText, scale_size_to_percentages)
{
    auto document = Parse("<div style=\"left:100px;top:60px;width:400px;height:300px;color:red\" width=200px "
                          "height=150 class=x><p style='margin-left:5px; width: 50px' width=10>t</p></div>");
    document->GetNodes().ScaleSize(800, 600);
    EXPECT_EQ(htmltest::Dump(document->GetNodes()),
              "E(div|style=left:12%;top:10%;width:50%;height:50%;color:red;|width=25%|height=25%|class=x){"
              "E(p|style=left:100%;width:100%;|width=100%){T(t)}}");

    struct Case
    {
        const char* style;
        int width;
        int height;
        const char* scaled;
    };
    const Case cases[] = {
        {"margin-left:5px", 800, 600, "left:0%;"},
        {"left:-50px", 200, 100, "left:-25%;"},
        {"top: 1 0px", 100, 100, "top:10%;"},
        {"width:abc", 100, 100, "width:0%;"},
        {"width:99999999999px", 1, 1, "width:2147483647%;"},
        {"height:10px", 0, 0, "height:100%;"},
        {"font-family:'Arial'; ; color:red;", 10, 10, "font-family:Arial;;color:red;"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.style);
        CHtmlElement element("div");
        element.GetAttributes().Add(new CHtmlAttribute("Style", c.style));
        element.ScaleSize(c.width, c.height);
        EXPECT_EQ(element.GetAttributeValue("style"), c.scaled);
    }
}
