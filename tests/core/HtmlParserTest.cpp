#include "core/HtmlParser.h"
#include "tests/core/HtmlTreeDump.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using htmltest::Parse;
using htmltest::ParseAndDump;
using htmltest::Utf8;
using CHtmlElement = CHtmlParser::CHtmlElement;
using CHtmlNode = CHtmlParser::CHtmlNode;

namespace
{
struct TreeCase
{
    const char* name;
    const char* html;
    const char* tree;
};

std::ostream& operator<<(std::ostream& os, const TreeCase& c)
{
    return os << c.name;
}

// The tokenizer's fixed rules, one case each.
const TreeCase TokenizerRules[] = {
    {"empty", "", ""},
    {"lone_angle_bracket", "<", ""},
    {"empty_tag", "<>", "E()"},
    {"less_than_in_text_starts_a_tag", "a < b", "T(a ) E(b)"},
    {"case_kept_end_tag_matched_ignoring_case", "<DIV Class=x>Hi</div>", "E(DIV|Class=x){T(Hi)}"},
    {"b_closed_by_upper_case_end_tag", "<b>a</B>", "E(b){T(a)}"},
    {"valueless_attributes_and_self_closing", "<input type=checkbox checked disabled/>",
     "E(input|type=checkbox|checked=|disabled=)/"},
    {"self_closing_br", "<br/>", "E(br)/"},
    {"self_closing_after_quoted_value", "<img src='a.png'/>", "E(img|src=a.png)/"},
    {"unquoted_slash_value_is_self_closing", "<a href=/>", "E(a|href=)/"},
    {"unquoted_value_keeps_inner_slash", "<a href=a/b>", "E(a|href=a/b)"},
    {"quotes_of_the_other_kind_kept", "<p title='say \"hi\"' data-x=\"it's\">", "E(p|title=say \"hi\"|data-x=it's)"},
    {"quoted_value_spans_spaces_and_gt", "<p title=\"a > b c\">", "E(p|title=a > b c)"},
    {"backslash_is_ordinary_in_values", "<p title=\"a\\\"b\">", "E(p|title=a\\|b\"=)"},
    {"spaces_around_equals", "<td  align = center >", "E(td|align=center)"},
    {"tab_and_line_feed_are_part_of_names", "<h1\n>A</h1>", "E(h1\\n){T(A)}"},
    {"script_contents_raw", "<script>if (a<b) x='</p>';</script>", "E(script){S(if (a<b) x='</p>';)}"},
    {"self_closing_script_reads_no_contents", "<script src=x.js />", "E(script|src=x.js)/"},
    {"script_end_tag_in_any_case", "<SCRIPT>a()</Script>b", "E(SCRIPT){S(a())} T(b)"},
    {"script_end_tag_with_space_does_not_end", "<script>a</script >b</script>", "E(script){S(a</script >b)}"},
    {"script_ends_at_first_end_tag_even_in_string", "<script>var s=\"</script>\";</script>",
     "E(script){S(var s=\")} T(\";)"},
    {"style_end_tag_in_double_quotes_is_content", "<style>a::after{content:\"</STYLE>\"}</style>x",
     "E(style){Y(a::after{content:\"</STYLE>\"})} T(x)"},
    {"php_block", "<?php echo 1; ?>", "E(php){P( echo 1; )}"},
    {"php_upper_case", "<?PHP echo 1; ?>", "E(php){P( echo 1; )}"},
    {"xml_declaration_read_as_php", "<?xml version=\"1.0\"?>", "E(php){P(xml version=\"1.0\")}"},
    {"php_short_echo", "<?= $title ?>", "E(php){P(= $title )}"},
    {"php_in_attribute_position", "<div <?php echo $c; ?>>", "E(div|<?php echo $c; ?>=)"},
    {"asp_block", "<%= x %>", "A(= x )"},
    {"asp_double_percent_does_not_end", "<% a %% b %>", "A( a %% b )"},
    {"asp_unterminated", "<% a", "A( a)"},
    {"comment_with_inner_dashes", "<!-- a -- b -->", "C( a -- b )"},
    {"comment_unterminated", "<!-- open", "C( open)"},
    {"empty_comment", "<!---->", "C()"},
    {"comment_dashes_of_opener_do_not_count", "<!-->x-->", "C(>x)"},
    {"doctype", "<!DOCTYPE html>", "D(DOCTYPE html)"},
    {"gt_in_quotes_does_not_end_declaration", "<!ENTITY x \"a>b\">", "D(ENTITY x \"a>b\")"},
    {"single_dash_dropped_from_declaration", "<!-x>", "D(x)"},
    {"misnested_end_tag_dropped", "<div><p>x</div></p>", "E(div){E(p) T(x)}"},
    {"text_after_end_tag_name", "</div foo>", "T(foo>)"},
    {"end_tag_with_spaces", "<b>x</ b >", "E(b){T(x)}"},
    {"unclosed_paragraphs_stay_flat", "<p>a<p>b", "E(p) T(a) E(p) T(b)"},
    {"list_item_without_end_tag", "<ul><li>x</ul>", "E(ul){E(li) T(x)}"},
    {"long_custom_element_names", "<lottie-player src=a.json></lottie-player><model-viewer></model-viewer>",
     "E(lottie-player|src=a.json){} E(model-viewer){}"},
    {"closed_element_is_not_matched_again", "<i>a</i>b</i>", "E(i){T(a)} T(b)"},
    {"white_space_text_kept", "<p>\n  </p>", "E(p){T(\\n  )}"},
};

class HtmlTokenizerRules : public ::testing::TestWithParam<TreeCase>
{
};

TEST_P(HtmlTokenizerRules, builds_tree)
{
    EXPECT_EQ(ParseAndDump(Utf8(GetParam().html)), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Cases, HtmlTokenizerRules, ::testing::ValuesIn(TokenizerRules),
                         [](const auto& info) { return std::string(info.param.name); });

// Fragments as they occur in real pages: analytics and embed snippets,
// hand-inserted PHP, legacy table markup, conditional comments, entities and
// broken markup.
const TreeCase RealFragments[] = {
    {"analytics_snippet",
     "<script async src=\"https://www.googletagmanager.com/gtag/js?id=G-AB12CD34\"></script>\n"
     "<script>\n  window.dataLayer = window.dataLayer || [];\n  function gtag(){dataLayer.push(arguments);}\n"
     "  gtag('js', new Date());\n</script>",
     "E(script|async=|src=https://www.googletagmanager.com/gtag/js?id=G-AB12CD34){S()} T(\\n) "
     "E(script){S(\\n  window.dataLayer = window.dataLayer || [];\\n  function gtag(){dataLayer.push(arguments);}\\n"
     "  gtag('js', new Date());\\n)}"},
    {"script_writing_markup_with_end_tags_in_strings",
     "<script>el.innerHTML = '<div class=\"note\">' + msg + '</div>';"
     "document.write('<script src=\"x.js\"><\\/script>');</script><p>after</p>",
     "E(script){S(el.innerHTML = '<div class=\"note\">' + msg + '</div>';"
     "document.write('<script src=\"x.js\"><\\/script>');)} E(p){T(after)}"},
    {"json_ld_block",
     "<script type=\"application/ld+json\">{\"@context\":\"https://schema.org\",\"@type\":\"Organization\","
     "\"name\":\"Smith & Sons\"}</script>",
     "E(script|type=application/ld+json){S({\"@context\":\"https://schema.org\",\"@type\":\"Organization\","
     "\"name\":\"Smith & Sons\"})}"},
    {"php_login_link", "<?php if ($user) { echo '<a href=\"/logout.php\">Log out</a>'; } ?>\n<p>Welcome</p>",
     "E(php){P( if ($user) { echo '<a href=\"/logout.php\">Log out</a>'; } )} T(\\n) E(p){T(Welcome)}"},
    {"php_in_attribute_values",
     "<a href=\"<?php echo $url; ?>\" class=\"btn\">Go</a><input value='<?php echo h($name); ?>'>",
     "E(a|href=<?php echo $url; ?>|class=btn){T(Go)} E(input|value=<?php echo h($name); ?>)"},
    {"php_mail_form_header",
     "<?php\nif ($_SERVER['REQUEST_METHOD'] == 'POST')\n{\n   $mailto = 'info@example.com';\n}\n?>\n"
     "<!doctype html>",
     "E(php){P(\\nif ($_SERVER['REQUEST_METHOD'] == 'POST')\\n{\\n   $mailto = 'info@example.com';\\n}\\n)} "
     "T(\\n) D(doctype html)"},
    {"conditional_comment_for_old_ie",
     "<!--[if lt IE 9]>\n<script src=\"html5shiv.min.js\"></script>\n<![endif]-->\n<link rel=stylesheet href=site.css>",
     "C([if lt IE 9]>\\n<script src=\"html5shiv.min.js\"></script>\\n<![endif]) T(\\n) "
     "E(link|rel=stylesheet|href=site.css)"},
    {"downlevel_revealed_conditional_comment", "<!--[if !IE]><!--><p>Modern</p><!--<![endif]-->",
     "C([if !IE]><!) E(p){T(Modern)} C(<![endif])"},
    {"legacy_table_with_unquoted_attributes",
     "<table border=0 cellpadding=2 width=100%><tr><td align=center bgcolor=#FFFFFF>"
     "<font face=Verdana size=2>Hello</font></td></tr></table>",
     "E(table|border=0|cellpadding=2|width=100%){E(tr){E(td|align=center|bgcolor=#FFFFFF){"
     "E(font|face=Verdana|size=2){T(Hello)}}}}"},
    {"unquoted_url_with_query", "<a href=http://example.com/shop?id=7&amp;cat=2 target=_blank>Shop</a>",
     "E(a|href=http://example.com/shop?id=7&amp;cat=2|target=_blank){T(Shop)}"},
    {"entities_kept_as_written",
     "<p>Caf&eacute; &amp; Bar &copy; 2024&nbsp;&mdash; &#8364;5 &lt;b&gt;</p>"
     "<a title=\"Tom &amp; Jerry\" href=\"?a=1&amp;b=2\">x</a>",
     "E(p){T(Caf&eacute; &amp; Bar &copy; 2024&nbsp;&mdash; &#8364;5 &lt;b&gt;)} "
     "E(a|title=Tom &amp; Jerry|href=?a=1&amp;b=2){T(x)}"},
    {"inline_handler_with_both_quote_kinds", "<button onclick='alert(\"Saved!\")' type=button>Save</button>",
     "E(button|onclick=alert(\"Saved!\")|type=button){T(Save)}"},
    {"inline_svg_icon",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><path d=\"M12 2L2 7l10 5 10-5-10-5z\"/>"
     "</svg>",
     "E(svg|xmlns=http://www.w3.org/2000/svg|viewBox=0 0 24 24){E(path|d=M12 2L2 7l10 5 10-5-10-5z)/}"},
    {"unclosed_paragraphs_and_stray_end_tag", "<p>First<p>Second<br>Third</div>",
     "E(p) T(First) E(p) T(Second) E(br) T(Third)"},
    {"misnested_inline_tags", "<b><i>bold italic</b></i> plain", "E(b){E(i) T(bold italic)} T( plain)"},
    {"unterminated_attribute_quote", "<div class=\"a>text</div>", "E(div|class=a>text</div>)"},
    {"comparison_in_text_opens_a_tag", "<p>if a<b then</p>", "E(p) T(if a) E(b|then<=|p=)"},
    {"utf8_text", "<h1>Grüße – 日本語 🎉</h1>", "E(h1){T(Grüße – 日本語 🎉)}"},
    {"asp_page_directive", "<%@ Page Language=\"C#\" %>\n<html>", "A(@ Page Language=\"C#\" ) T(\\n) E(html)"},
    {"media_query_style_block",
     "<style>\n@media (max-width: 480px) { .nav a[href$='.pdf']::after { content: ' (PDF)'; } }\n</style>",
     "E(style){Y(\\n@media (max-width: 480px) { .nav a[href$='.pdf']::after { content: ' (PDF)'; } }\\n)}"},
};

class HtmlRealFragments : public ::testing::TestWithParam<TreeCase>
{
};

TEST_P(HtmlRealFragments, builds_tree)
{
    EXPECT_EQ(ParseAndDump(Utf8(GetParam().html)), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Cases, HtmlRealFragments, ::testing::ValuesIn(RealFragments),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

TEST(HtmlParser, apostrophe_in_css_comment_does_not_hide_style_end_tag)
{
    EXPECT_EQ(ParseAndDump("<style>/* Don't change: theme overrides */ p { color: red; }</style><p>Hi</p>"),
              "E(style){Y(/* Don't change: theme overrides */ p { color: red; })} E(p){T(Hi)}");
    // The end tag inside a comment ends the block, as it does in browsers.
    EXPECT_EQ(ParseAndDump("<style>/* </style> */</style>"), "E(style){Y(/* )} T( */)");
    // Comment marks inside strings open no comment, quotes inside strings of
    // the other kind toggle nothing.
    EXPECT_EQ(ParseAndDump("<style>a{content:\"/*\"} b{content:\"'\"}</style>x"),
              "E(style){Y(a{content:\"/*\"} b{content:\"'\"})} T(x)");
    // "/*/" does not close the comment it opens; "*/*" after a comment opens none.
    EXPECT_EQ(ParseAndDump("<style>/*/ it's */ a{}</style>x"), "E(style){Y(/*/ it's */ a{})} T(x)");
    EXPECT_EQ(ParseAndDump("<style>/* a */*{content:\"</style>\"}</style>x"),
              "E(style){Y(/* a */*{content:\"</style>\"})} T(x)");
}

TEST(HtmlParser, nul_ends_the_input)
{
    wxString html = "a<b>c";
    html += wxChar(0);
    html += "<i>d";
    EXPECT_EQ(ParseAndDump(html), "T(a) E(b) T(c)");
}

TEST(HtmlParser, accessors_and_lookups)
{
    auto document = Parse("<HTML>\n<Head><title>T</title></Head>\n<body class=main id=b>x</body></HTML>");
    CHtmlParser::CHtmlNodeCollection& top = document->GetNodes();
    CHtmlElement* html = top.FindElement("html");
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->GetTagName(), "HTML");
    EXPECT_EQ(html->GetParent(), nullptr);
    CHtmlElement* head = html->GetChildren().FindElement("HEAD");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetName(), "Head");
    EXPECT_EQ(head->GetParent(), html);
    CHtmlElement* body = html->GetChildren().FindElement("BODY");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetAttributeValue("ID"), "b");
    EXPECT_EQ(body->GetAttributeValue("style"), "");
    EXPECT_EQ(body->GetAttributes().FindAttribute("Class")->GetValue(), "main");
    // A name found among an element's direct children gives that element.
    EXPECT_EQ(top.FindElement("title"), nullptr);
    EXPECT_EQ(html->GetChildren().FindElement("title"), head);
    ASSERT_EQ(head->GetChildren().GetCount(), 1u);
    CHtmlElement* title = static_cast<CHtmlElement*>(head->GetChildren().Item(0));
    ASSERT_EQ(title->GetChildren().Item(0)->GetType(), CHtmlNode::TypeText);
    EXPECT_EQ(static_cast<CHtmlParser::CHtmlText*>(title->GetChildren().Item(0))->GetContent(), "T");
    EXPECT_EQ(title->GetChildren().Item(0)->GetParent(), title);

    auto broken = Parse("<h1\r\nclass=x>A</h1>");
    CHtmlElement* h1 = static_cast<CHtmlElement*>(broken->GetNodes().Item(0));
    EXPECT_EQ(h1->GetName(), "h1\r\nclass");
    EXPECT_EQ(h1->GetTagName(), "h1class");
}

TEST(HtmlParser, parser_is_reusable)
{
    CHtmlParser parser;
    std::unique_ptr<CHtmlParser::CHtmlDocument> first(parser.Parse("<div>a</div><p>"));
    std::unique_ptr<CHtmlParser::CHtmlDocument> second(parser.Parse("</p><b>x</b>"));
    EXPECT_EQ(htmltest::Dump(first->GetNodes()), "E(div){T(a)} E(p)");
    // Nothing of the first page is matched by the end tags of the second.
    EXPECT_EQ(htmltest::Dump(second->GetNodes()), "E(b){T(x)}");
}

TEST(HtmlParser, unterminated_block_warns_only_for_named_pages)
{
    struct Case
    {
        const char* html;
        const char* tree;
        const char* reason;
    };
    const Case cases[] = {
        {"<script>alert(1)", "E(script){S(alert(1))}", "Parser error: Script not closed."},
        {"<style>p{}", "E(style){Y(p{})}", "Parser error: Style not closed."},
        {"<?php echo 1;", "E(php){P( echo 1;)}", "Parser error: PHP script not closed."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.html);
        {
            LogCapture log;
            CHtmlParser parser;
            parser.m_pageName = "Home";
            std::unique_ptr<CHtmlParser::CHtmlDocument> document(parser.Parse(c.html));
            EXPECT_EQ(htmltest::Dump(document->GetNodes()), c.tree);
            ASSERT_EQ(log.Messages().size(), 1u);
            EXPECT_EQ(log.Last(), std::string("Invalid HTML code on page: 'Home'\n\n") + c.reason +
                                      "\n\nPlease check all manually inserted HTML code for errors.");
        }
        {
            LogCapture log;
            EXPECT_EQ(ParseAndDump(c.html), c.tree);
            EXPECT_TRUE(log.Messages().empty());
        }
    }
    // A terminator at the very end of the input is not missing.
    LogCapture log;
    CHtmlParser parser;
    parser.m_pageName = "Home";
    std::unique_ptr<CHtmlParser::CHtmlDocument> document(parser.Parse("<script>a</script>"));
    EXPECT_TRUE(log.Messages().empty());
}

TEST(HtmlParser, deeply_nested_page_does_not_overflow_the_stack)
{
    const int depth = 200000;
    wxString html;
    for (int i = 0; i < depth; ++i)
        html += "<div>";
    html += "x";
    for (int i = 0; i < depth; ++i)
        html += "</div>";
    auto document = Parse(html);
    CHtmlParser::CHtmlNodeCollection& top = document->GetNodes();
    ASSERT_EQ(top.GetCount(), 1u);

    const CHtmlNode* node = top.Item(0);
    int levels = 0;
    while (node->GetType() == CHtmlNode::TypeElement)
    {
        ++levels;
        node = static_cast<const CHtmlElement*>(node)->GetChildren().Item(0);
    }
    EXPECT_EQ(levels, depth);

    wxString text;
    top.GetText(text);
    EXPECT_EQ(text, "x");
    wxString tagText;
    top.GetTextOfTag(tagText, "div");
    EXPECT_EQ(tagText, "x");
    wxString plain;
    top.WriteHtml(plain);
    EXPECT_EQ(plain, html);
    wxString compact;
    int level = -999;
    top.WriteFormatted(compact, level);
    EXPECT_EQ(compact, html);
    EXPECT_EQ(level, -999);
    top.ScaleSize(100, 100);
    // The document is deleted here, as deep as it is.
}

TEST(HtmlParser, many_unmatched_end_tags_do_not_rescan_the_page)
{
    // Each end tag that matches nothing must not walk the whole page: this
    // input takes seconds with a scan from the end per end tag.
    const int count = 200000;
    wxString html;
    for (int i = 0; i < count; ++i)
        html += "<br>";
    for (int i = 0; i < count; ++i)
        html += "</div>";
    for (int i = 0; i < count; ++i)
        html += "<span>";
    for (int i = 0; i < count; ++i)
        html += "</span>";
    auto document = Parse(html);
    // The spans nest one in another; the breaks stay side by side.
    EXPECT_EQ(document->GetNodes().GetCount(), size_t(count) + 1);
}
