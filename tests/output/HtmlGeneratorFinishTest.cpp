// The finishing of a page text: formatting, style blocks by document type,
// weight-variant font families, site variables, page and date variables;
// and the lifting of style elements for the external style sheet.
#include "output/HtmlGenerator.h"

#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

namespace
{

wxString Finish(CHtmlGenerator& generator, const wxString& text, CTessaraPageItem* item = nullptr,
                const wxArrayString& renames = wxArrayString(), const wxString& scriptTag = wxString())
{
    wxString page = text;
    generator.FinishPage(page, item, scriptTag, renames);
    return page;
}

TEST(HtmlGeneratorFinish, NoFormattingLeavesPhpPseudoTagsAndBlankLines)
{
    CHtmlGenerator generator;
    const wxString text = wxS("<php>x</php>\r\n\r\n<p>a</p>\r\n");
    EXPECT_EQ(Finish(generator, text), text);
}

TEST(HtmlGeneratorFinish, BeautifyRestoresPhpAndUnindentsThePageScriptTag)
{
    CHtmlGenerator generator;
    generator.m_htmlFormatting = 1;
    const wxString tag = wxS("<script src=\"index.js\"></script>");
    const wxString page = Finish(generator,
                                 wxS("<?php echo 1; ?>\r\n<html>\r\n<body>\r\n<div><p>a</p></div>\r\n") + tag +
                                     wxS("\r\n</body>\r\n</html>\r\n"),
                                 nullptr, wxArrayString(), tag);
    EXPECT_NE(page.Find(wxS("<?php echo 1; ?>")), wxNOT_FOUND) << page;
    EXPECT_EQ(page.Find(wxS("<php>")), wxNOT_FOUND) << page;
    EXPECT_EQ(page.Find(wxS("   ") + tag), wxNOT_FOUND) << page;
    EXPECT_NE(page.Find(tag), wxNOT_FOUND) << page;
    EXPECT_EQ(page.Find(wxS("\r\n\r\n\r\n")), wxNOT_FOUND) << page;
}

struct StyleBlockCase
{
    const char* name;
    int documentType;
    const char* text;
    const char* expected;
};

class HtmlGeneratorFinishStyles : public ::testing::TestWithParam<StyleBlockCase>
{
};

TEST_P(HtmlGeneratorFinishStyles, AdjacentBlocksBecomeOne)
{
    CHtmlGenerator generator;
    generator.m_documentType = GetParam().documentType;
    EXPECT_EQ(Finish(generator, wxString::FromUTF8(GetParam().text)).utf8_string(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlGeneratorFinishStyles,
    ::testing::Values(
        StyleBlockCase{
            "html5", 3,
            "<style type=\"text/css\">\r\na{}\r\n</style>\r\n<style type=\"text/css\">\r\nb{}\r\n</style>\r\n"
            "<script type=\"text/javascript\">x</script>",
            "<style>\r\na{}\r\nb{}\r\n</style>\r\n<script>x</script>"},
        StyleBlockCase{
            "xhtml", 2,
            "<style type=\"text/css\">\r\na{}\r\n</style>\r\n<style type=\"text/css\">\r\nb{}\r\n</style>\r\n",
            "<style type=\"text/css\">\r\na{}\r\nb{}\r\n</style>\r\n"}),
    [](const ::testing::TestParamInfo<StyleBlockCase>& info) { return std::string(info.param.name); });

TEST(HtmlGeneratorFinish, WeightVariantFontsGetFamilyAndWeight)
{
    CHtmlGenerator generator;
    wxArrayString renames;
    renames.push_back(wxS("Lato Light|Lato|300"));
    const wxString page = Finish(generator,
                                 wxS("h1\r\n{\r\n   font-family: \"Lato Light\";\r\n   font-weight: normal;\r\n}\r\n"
                                     "<p style=\"font-family:'Lato Light';\">"),
                                 nullptr, renames);
    EXPECT_EQ(page, wxS("h1\r\n{\r\n   font-family: \"Lato\";\r\n   font-weight: 300;\r\n}\r\n"
                        "<p style=\"font-family:'Lato';font-weight:300;\">"));
}

TEST(HtmlGeneratorFinish, SiteVariablesAndTheDateFormat)
{
    ObjectTestSite site;
    CHtmlGenerator generator;
    generator.m_document = &site.document;
    generator.m_title = wxS("Our title");
    generator.m_siteVariables.push_back(wxS("$DATE_FORMAT$|%d.%m.%Y"));
    generator.m_siteVariables.push_back(wxS("$COMPANY$|Tenvik|ignored"));
    CTessaraPageItem item;
    item.m_name = wxS("about");
    item.m_page.m_fileExtension = wxS("php");
    item.m_page.m_dateModified = wxDateTime(5, wxDateTime::Mar, 2026, 10, 0, 0);
    const wxString page = Finish(
        generator, wxS("$COMPANY$ $DATE_FORMAT$ $PAGE_NAME$ $PAGE_TITLE$ $PAGE_FILENAME$ $PAGE_DATE_MODIFIED$"), &item);
    EXPECT_EQ(page, wxS("Tenvik %d.%m.%Y about Our title about.php 05.03.2026"));

    const wxDateTime now = wxDateTime::Now();
    const wxString dates = Finish(generator, wxS("$DATE_YEAR$-$DATE_MONTH$-$DATE_DAY$"), &item);
    EXPECT_EQ(dates, wxString::Format(wxS("%d-%d-%d"), now.GetYear(), int(now.GetMonth()) + 1, int(now.GetDay())));
}

// The date format is looked up like every site variable: its name in any
// letter case.
TEST(HtmlGeneratorFinish, date_format_variable_name_ignores_case)
{
    ObjectTestSite site;
    CHtmlGenerator generator;
    generator.m_document = &site.document;
    generator.m_siteVariables.push_back(wxS("$Date_Format$|%d/%m/%Y"));
    CTessaraPageItem item;
    item.m_page.m_dateModified = wxDateTime(5, wxDateTime::Mar, 2026, 10, 0, 0);
    EXPECT_EQ(Finish(generator, wxS("$PAGE_DATE_MODIFIED$"), &item), wxS("05/03/2026"));
}

TEST(HtmlGeneratorFinish, WithoutPageItemPageVariablesStay)
{
    CHtmlGenerator generator;
    generator.m_siteVariables.push_back(wxS("$X$|y"));
    EXPECT_EQ(Finish(generator, wxS("$X$ $PAGE_NAME$ $DATE_YEAR$")), wxS("y $PAGE_NAME$ $DATE_YEAR$"));
}

TEST(HtmlGeneratorFinish, ExtractStyleBlocksMovesClosedElementsOnly)
{
    wxString blocks = wxS("old");
    const wxString rest = CHtmlGenerator::ExtractStyleBlocks(
        wxS("a<style>x</style>\r\nb<style type=\"text/css\">y</style>c<style>open"), blocks);
    EXPECT_EQ(rest, wxS("abc<style>open"));
    EXPECT_EQ(blocks, wxS("old<style>x</style><style type=\"text/css\">y</style>"));
}

} // namespace
