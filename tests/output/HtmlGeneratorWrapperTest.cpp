// The wrappers of recorded objects (positions, z-index numbers, flow sizing,
// protection) and the move of inline styles into rules.
#include "output/HtmlGenerator.h"

#include "tests/output/GenerationTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <wx/ffile.h>

#include <gtest/gtest.h>

namespace
{

CHtmlObject* AddRecord(CHtmlGenerator& generator, const wxString& name, const wxRect& rect, const wxString& html)
{
    CHtmlObject* record = new CHtmlObject();
    record->m_id = name;
    record->m_rect = rect;
    record->m_html = html;
    generator.m_htmlObjects.Append(record);
    return record;
}

// The wrapped text of one record made by `setUp`, with the counter at 0.
template <typename SetUp> std::string WrapOne(SetUp setUp)
{
    CHtmlGenerator generator;
    CHtmlObject* record = AddRecord(generator, wxS("Box"), wxRect(1, 2, 30, 40), wxS("<p>x</p>"));
    setUp(generator, *record);
    CHtmlGenerator::ResetZIndex();
    return generator.GetObjectsHtml().utf8_string();
}

TEST(HtmlGeneratorWrapper, AbsoluteWrapperCarriesPositionSizeAndCounterValue)
{
    CHtmlGenerator generator;
    AddRecord(generator, wxS("Text1"), wxRect(10, 20, 300, 40), wxS("X"));
    CHtmlGenerator::ResetZIndex();
    for (int i = 0; i < 3; ++i)
        CHtmlGenerator::TakeZIndex();
    EXPECT_EQ(generator.GetObjectsHtml(), wxS("<div id=\"ts_Text1\" style=\"position:absolute;left:10px;top:20px;"
                                              "width:300px;height:40px;z-index:3;\">\r\nX</div>\r\n"));
    // The counter went on by one.
    EXPECT_EQ(CHtmlGenerator::TakeZIndex(), 4u);
}

struct WrapCase
{
    const char* name;
    void (*setUp)(CHtmlGenerator&, CHtmlObject&);
    const char* present;
    const char* absent;
};

class WrapperCases : public ::testing::TestWithParam<WrapCase>
{
};

TEST_P(WrapperCases, WritesTheExpectedWrapper)
{
    const WrapCase& c = GetParam();
    const std::string html = WrapOne(c.setUp);
    EXPECT_NE(html.find(c.present), std::string::npos) << html;
    if (*c.absent)
    {
        EXPECT_EQ(html.find(c.absent), std::string::npos) << html;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapperCases,
    ::testing::Values(
        WrapCase{"opacityFive", [](CHtmlGenerator&, CHtmlObject& r) { r.m_opacity = 5; }, "opacity:0.05;", ""},
        WrapCase{"fullOpacityWritesNone", [](CHtmlGenerator&, CHtmlObject&) {}, "z-index:0;", "opacity"},
        WrapCase{"hiddenWithVisibility", [](CHtmlGenerator&, CHtmlObject& r) { r.m_visible = false; },
                 "height:40px;visibility:hidden;z-index:0;", "display:none"},
        WrapCase{"hiddenWithDisplayNone",
                 [](CHtmlGenerator& g, CHtmlObject& r)
                 {
                     r.m_visible = false;
                     g.m_hideWithDisplayNone = true;
                 },
                 "height:40px;display:none;", "visibility"},
        WrapCase{"sectionBecomesDiv", [](CHtmlGenerator&, CHtmlObject& r) { r.m_tagName = wxS("section"); },
                 "<div id=\"ts_Box\"", "section"},
        WrapCase{"sectionKeptWithSemanticTags",
                 [](CHtmlGenerator& g, CHtmlObject& r)
                 {
                     r.m_tagName = wxS("section");
                     g.m_html5SemanticTags = true;
                 },
                 "<section id=\"ts_Box\"", "<div"},
        WrapCase{"pictureAlwaysKept", [](CHtmlGenerator&, CHtmlObject& r) { r.m_tagName = wxS("picture"); },
                 "</picture>\r\n", "<div"},
        WrapCase{"centerAlignment", [](CHtmlGenerator&, CHtmlObject& r) { r.m_textAlign = 1; },
                 "text-align:center;z-index:0;", ""},
        WrapCase{"classAndAttributesAfterStyle",
                 [](CHtmlGenerator&, CHtmlObject& r)
                 {
                     r.m_wrapperClass = wxS("a b");
                     r.m_wrapperAttributes = wxS("data-x=\"1\"");
                     r.m_isSticky = true;
                 },
                 "z-index:0;\" class=\"a b\" data-ts-spy=\"affix\" data-x=\"1\">", ""},
        WrapCase{"attributesAlwaysSeparated",
                 [](CHtmlGenerator&, CHtmlObject& r) { r.m_wrapperAttributes = wxS("data-x=\"1\""); },
                 "z-index:0;\" data-x=\"1\">", ""},
        WrapCase{"numberingOffRemovesPlaceholders",
                 [](CHtmlGenerator& g, CHtmlObject& r)
                 {
                     g.m_numberZIndex = false;
                     r.m_html = wxS("<i style=\"left:0px;z-index:$Z_INDEX$\"></i><b style=\"z-index:$Z_INDEX$\"></b>");
                 },
                 "<i style=\"left:0px\"></i><b style=\"\"></b>", "z-index"},
        WrapCase{"noWrapperFillsPlaceholders",
                 [](CHtmlGenerator&, CHtmlObject& r)
                 {
                     r.m_hasWrapper = false;
                     r.m_html = wxS("<i style=\"left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;"
                                    "z-index:$Z_INDEX$\"></i>");
                 },
                 "<i style=\"left:1px;top:2px;width:30px;height:40px;z-index:0\"></i>\r\n", "ts_Box"},
        WrapCase{"flowWidthModeOneWithMargins",
                 [](CHtmlGenerator& g, CHtmlObject& r)
                 {
                     g.m_flowLayout = true;
                     r.m_widthMode = 1;
                     r.m_marginLeft = 10;
                     r.m_marginRight = 10;
                 },
                 "style=\"display:block;width:calc(100% - 20px);z-index:0;\"", "height"},
        WrapCase{"flowWidthModeZero", [](CHtmlGenerator& g, CHtmlObject&) { g.m_flowLayout = true; },
                 "style=\"display:inline-block;width:30px;height:40px;z-index:0;\">\r\n<p>x</p>\r\n</div>\r\n", ""},
        WrapCase{"flowWidthModeTwoAutoHeight",
                 [](CHtmlGenerator& g, CHtmlObject& r)
                 {
                     g.m_flowLayout = true;
                     r.m_widthMode = 2;
                 },
                 "width:100%;height:auto;", ""},
        WrapCase{"flowWidthModeSixNoSize",
                 [](CHtmlGenerator& g, CHtmlObject& r)
                 {
                     g.m_flowLayout = true;
                     r.m_widthMode = 6;
                 },
                 "style=\"display:block;z-index:0;\"", "$C"},
        WrapCase{"flowHiddenKeepsDisplayNoneAndDropsOwnDisplay",
                 [](CHtmlGenerator& g, CHtmlObject& r)
                 {
                     g.m_flowLayout = true;
                     r.m_visible = false;
                     r.m_wrapperStyle = wxS("display:flex;color:red;");
                 },
                 "style=\"display:none;width:30px;height:40px;z-index:0;color:red;\"", "flex"},
        WrapCase{"flowOwnDisplayReplacesDefault",
                 [](CHtmlGenerator& g, CHtmlObject& r)
                 {
                     g.m_flowLayout = true;
                     r.m_wrapperStyle = wxS("display:flex;color:red;");
                 },
                 "style=\"display:flex;width:30px;height:40px;z-index:0;color:red;\"", "inline-block"},
        WrapCase{"flowBadgeIsPositioned",
                 [](CHtmlGenerator& g, CHtmlObject& r)
                 {
                     g.m_flowLayout = true;
                     r.m_hasBadge = true;
                 },
                 "display:inline-block;position:relative;width:30px;", ""}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

struct ProtectionCase
{
    int mode;
    const char* groups;
    const char* opening;
};

class ProtectionCases : public ::testing::TestWithParam<ProtectionCase>
{
};

TEST_P(ProtectionCases, WrapsTheObjectInItsCondition)
{
    const ProtectionCase& c = GetParam();
    const std::string html = WrapOne(
        [&c](CHtmlGenerator&, CHtmlObject& r)
        {
            r.m_protection = c.mode;
            r.m_protectionGroups = wxString::FromUTF8(c.groups);
        });
    if (*c.opening)
    {
        EXPECT_EQ(html.rfind(c.opening, 0), 0u) << html;
        EXPECT_EQ(html.substr(html.size() - 12), "<?php } ?>\r\n");
    }
    else
    {
        EXPECT_EQ(html.find("<?php"), std::string::npos) << html;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ProtectionCases,
    ::testing::Values(ProtectionCase{0, "", ""},
                      ProtectionCase{1, "", "<?php if (isset($_SESSION['username'])) { ?>\r\n<div id=\"ts_Box\""},
                      ProtectionCase{2, "", "<?php if (!isset($_SESSION['username'])) { ?>\r\n<div"},
                      ProtectionCase{3, "admin| 'editor' ",
                                     "<?php if ($_SESSION['role'] == 'admin' || $_SESSION['role'] == 'editor') "
                                     "{ ?>\r\n<div"},
                      ProtectionCase{3, "", ""}));

TEST(HtmlGeneratorWrapper, role_with_quote_or_backslash_never_breaks_the_php_condition)
{
    const wxString html = wxString::FromUTF8(WrapOne(
        [](CHtmlGenerator&, CHtmlObject& r)
        {
            r.m_protection = 3;
            r.m_protectionGroups = wxS("ad'min\\|x') or true or ('");
        }));
    EXPECT_NE(html.Find(wxS("if ($_SESSION['role'] == 'admin' || $_SESSION['role'] == 'x) or true or (') { ?>")),
              wxNOT_FOUND)
        << html;
    ScratchFolder folder;
    const wxString file = folder.Write(wxS("protected.php"), std::string(html.utf8_string()));
    EXPECT_EQ(PhpLint(file), "");
}

TEST(HtmlGeneratorWrapper, empty_role_never_opens_protected_content_to_everyone)
{
    // A visitor without a role would compare equal to an empty one.
    const std::string html = WrapOne(
        [](CHtmlGenerator&, CHtmlObject& r)
        {
            r.m_protection = 3;
            r.m_protectionGroups = wxS("admin||editor|");
        });
    EXPECT_EQ(html.rfind("<?php if ($_SESSION['role'] == 'admin' || $_SESSION['role'] == 'editor') { ?>", 0), 0u)
        << html;
    EXPECT_EQ(html.find("== ''"), std::string::npos);
}

TEST(HtmlGeneratorWrapper, EveryRecordDrawsOneNumberAndPlaceholdersTakeTheirOwn)
{
    CHtmlGenerator generator;
    AddRecord(generator, wxS("a"), wxRect(0, 0, 1, 1), wxS("<i style=\"z-index:$Z_INDEX$\"></i>"));
    AddRecord(generator, wxS("b"), wxRect(0, 0, 1, 1), wxS("-"))->m_hasWrapper = false;
    AddRecord(generator, wxS("c"), wxRect(0, 0, 1, 1), wxS("-"))->m_hasZIndex = false;
    AddRecord(generator, wxS("d"), wxRect(0, 0, 1, 1), wxS("-"))->m_protection = 1;
    CHtmlGenerator::ResetZIndex();
    const wxString html = generator.GetObjectsHtml();
    EXPECT_NE(html.Find(wxS("<i style=\"z-index:0\">")), wxNOT_FOUND);
    EXPECT_NE(html.Find(wxS("id=\"ts_a\" style=\"position:absolute;left:0px;top:0px;width:1px;height:1px;z-index:0;")),
              wxNOT_FOUND);
    EXPECT_EQ(html.Find(wxS("z-index:1")), wxNOT_FOUND);
    EXPECT_EQ(html.Find(wxS("z-index:2")), wxNOT_FOUND);
    EXPECT_NE(html.Find(wxS("z-index:3;")), wxNOT_FOUND);

    wxString text = wxS("$Z_INDEX$ $Z_INDEX$");
    CHtmlGenerator::NumberZIndexPlaceholders(text);
    EXPECT_EQ(text, wxS("4 5"));
}

TEST(HtmlGeneratorWrapper, AnEmptyListLeavesTheTextAsItWas)
{
    CHtmlGenerator generator;
    generator.m_objectsHtml = wxS("before");
    EXPECT_EQ(generator.GetObjectsHtml(), wxS("before"));
}

// ---------------------------------------------------------------------------
// Inline styles

struct InlineCase
{
    const char* name;
    bool optimize;
    const char* html;
    const char* expected;
    const char* id;
    const char* declarations;
};

class InlineStyleCases : public ::testing::TestWithParam<InlineCase>
{
};

TEST_P(InlineStyleCases, MovesStylesIntoTheMap)
{
    const InlineCase& c = GetParam();
    CHtmlGenerator generator;
    generator.m_optimizeInlineStyles = c.optimize;
    CHtmlGenerator::InlineStyleMap styles(100);
    int number = 0;
    EXPECT_EQ(generator.ExtractInlineStyles(wxString::FromUTF8(c.html), styles, number).utf8_string(), c.expected);
    if (*c.id)
    {
        ASSERT_EQ(styles.size(), 1u);
        EXPECT_EQ(styles.begin()->first.utf8_string(), c.id);
        EXPECT_EQ(styles.begin()->second.utf8_string(), c.declarations);
    }
    else
    {
        EXPECT_TRUE(styles.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InlineStyleCases,
    ::testing::Values(
        InlineCase{"ownIdentifier", false, "<p id=\"a\" style=\"color:red\">t</p>", "<p id=\"a\">t</p>", "a",
                   "color:red"},
        InlineCase{"newIdentifier", true, "<p style=\"color:red\">t</p>", "<p id=\"ts_uid0\">t</p>", "ts_uid0",
                   "color:red"},
        InlineCase{"noIdentifierWithoutOptimizing", false, "<p style=\"color:red\">t</p>",
                   "<p style=\"color:red\">t</p>", "", ""},
        InlineCase{"data_id_is_never_taken_for_id", true, "<p data-id=\"x\" style=\"color:red\">t</p>",
                   "<p data-id=\"x\" id=\"ts_uid0\">t</p>", "ts_uid0", "color:red"},
        InlineCase{"data_id_without_optimizing_stays", false, "<p data-id=\"x\" style=\"color:red\">t</p>",
                   "<p data-id=\"x\" style=\"color:red\">t</p>", "", ""},
        InlineCase{"dataStyleIsNoStyle", false, "<p id=\"a\" data-style=\"x\">t</p>",
                   "<p id=\"a\" data-style=\"x\">t</p>", "", ""},
        InlineCase{"phpInHrefStaysOneTag", false, "<a href=\"<?php echo $u; ?>\" id=\"l\" style=\"color:red\">t</a>",
                   "<a href=\"<?php echo $u; ?>\" id=\"l\">t</a>", "l", "color:red"},
        InlineCase{"greaterThanInValue", false, "<a id=\"l\" title=\"a>b\" style=\"color:red\">t</a>",
                   "<a id=\"l\" title=\"a>b\">t</a>", "l", "color:red"},
        InlineCase{"singleQuotedStyle", false, "<p id='a' style='font-family:\"A B\"'>t</p>", "<p id='a'>t</p>", "a",
                   "font-family:\"A B\""},
        InlineCase{"encodedQuotesDecoded", false, "<p id=\"a\" style=\"font-family:&quot;A B&quot;\">t</p>",
                   "<p id=\"a\">t</p>", "a", "font-family:\"A B\""},
        InlineCase{"script_content_is_never_rewritten", true,
                   "<script>if (a<b) x='<p style=\"color:red\">';</script><i style=\"top:0\"></i>",
                   "<script>if (a<b) x='<p style=\"color:red\">';</script><i id=\"ts_uid0\"></i>", "ts_uid0", "top:0"},
        InlineCase{"commentsStay", true, "<!-- <p style=\"color:red\"> -->", "<!-- <p style=\"color:red\"> -->", "",
                   ""},
        InlineCase{"phpInStyleStays", true, "<p style=\"color:<?php echo $c; ?>\">t</p>",
                   "<p style=\"color:<?php echo $c; ?>\">t</p>", "", ""}),
    [](const ::testing::TestParamInfo<InlineCase>& info) { return std::string(info.param.name); });

TEST(HtmlGeneratorWrapper, NewIdentifiersCountOnAndALaterEntryReplacesAnEarlierOne)
{
    CHtmlGenerator generator;
    generator.m_optimizeInlineStyles = true;
    CHtmlGenerator::InlineStyleMap styles(100);
    int number = 4;
    const wxString html = generator.ExtractInlineStyles(
        wxS("<i style=\"a:1\"></i><b style=\"b:2\"></b><p id=\"x\" style=\"c:3\"></p><p id=\"x\" style=\"d:4\"></p>"),
        styles, number);
    EXPECT_EQ(html, wxS("<i id=\"ts_uid4\"></i><b id=\"ts_uid5\"></b><p id=\"x\"></p><p id=\"x\"></p>"));
    EXPECT_EQ(number, 6);
    EXPECT_EQ(styles[wxS("x")], wxS("d:4"));
}

TEST(HtmlGeneratorWrapper, inline_style_rules_never_drop_a_declaration_with_colons_or_semicolons)
{
    CHtmlGenerator::InlineStyleMap styles(100);
    styles[wxS("ts_uid0")] = wxS("background-image:url(https://example.com/a.png); color : red ;"
                                 "background:url(data:image/png;base64,AAA=) no-repeat;font-family:'A B', serif;"
                                 "broken;content:'</style>'");
    const wxString css = CHtmlGenerator::GetInlineStyleRules(styles);
    EXPECT_EQ(css, wxS("#ts_uid0\r\n{\r\n"
                       "   background-image: url(https://example.com/a.png);\r\n"
                       "   color: red;\r\n"
                       "   background: url(data:image/png;base64,AAA=) no-repeat;\r\n"
                       "   font-family: 'A B', serif;\r\n"
                       "   content: '<\\/style>';\r\n"
                       "}\r\n"));
}

} // namespace
