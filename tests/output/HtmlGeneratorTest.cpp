// The page generator: a complete, valid page from the page
// settings and the objects' output, the content placeholder move, PHP
// removal and the reporting of files that could not be written.
#include "output/HtmlGenerator.h"

#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <wx/file.h>
#include <wx/filefn.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{

struct PlaceholderCase
{
    const char* name;
    const char* text;
    const char* expected;
};

class ContentPlaceholderMove : public ::testing::TestWithParam<PlaceholderCase>
{
};

TEST_P(ContentPlaceholderMove, MovesContentAndLeavesNoToken)
{
    const PlaceholderCase& c = GetParam();
    EXPECT_EQ(CHtmlGenerator::MoveContentPlaceholder(wxString::FromUTF8(c.text)).utf8_string(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentPlaceholderMove,
    ::testing::Values(
        PlaceholderCase{
            "moved", "<a>$CONTENTPLACEHOLDER_INSERTPOINT$</a>$CONTENTPLACEHOLDER_START$<b/>$CONTENTPLACEHOLDER_END$!",
            "<a><b/></a>!"},
        PlaceholderCase{"insertPointAfterContent",
                        "$CONTENTPLACEHOLDER_START$x$CONTENTPLACEHOLDER_END$<i>$CONTENTPLACEHOLDER_INSERTPOINT$</i>",
                        "<i>x</i>"},
        PlaceholderCase{"secondInsertPointRemoved",
                        "$CONTENTPLACEHOLDER_INSERTPOINT$|$CONTENTPLACEHOLDER_INSERTPOINT$|$CONTENTPLACEHOLDER_START$y$"
                        "CONTENTPLACEHOLDER_END$",
                        "y||"},
        PlaceholderCase{"endBeforeStartKeepsTextDropsTokens",
                        "$CONTENTPLACEHOLDER_END$a$CONTENTPLACEHOLDER_START$b$CONTENTPLACEHOLDER_INSERTPOINT$", "ab"},
        PlaceholderCase{"noInsertPointKeepsContentInPlace",
                        "<p>$CONTENTPLACEHOLDER_START$c$CONTENTPLACEHOLDER_END$</p>", "<p>c</p>"},
        PlaceholderCase{"noTokens", "<p>plain</p>", "<p>plain</p>"}),
    [](const ::testing::TestParamInfo<PlaceholderCase>& info) { return std::string(info.param.name); });

TEST(HtmlGenerator, RemovePhpCodeDropsEveryBlockAndAnUnclosedTail)
{
    EXPECT_EQ(CHtmlGenerator::RemovePhpCode(wxS("a<?php echo 1; ?>b<?php x ?>c")), wxS("abc"));
    EXPECT_EQ(CHtmlGenerator::RemovePhpCode(wxS("a<?php never closed")), wxS("a"));
}

struct GeneratorSite
{
    GeneratorSite()
    {
        item = site.AddItem(wxS("index"));
        site.Place(item, new CTestBox(wxRect(10, 20, 100, 30)), wxS("first"));
        second = site.Place(item, new CTestBox(wxRect(40, 80, 200, 50)), wxS("second"));
        generator.m_title = wxS("Start page");
        generator.m_charset = wxS("UTF-8");
        generator.m_language = wxS("he");
        generator.m_direction = 1;
        generator.m_documentType = 3;
        generator.m_document = &site.document;
    }
    ObjectTestSite site;
    CTessaraPageItem* item = nullptr;
    CTestBox* second = nullptr;
    CHtmlGenerator generator;
};

TEST(HtmlGenerator, WritesValidPageWithSettingsAndObjectsInDrawingOrder)
{
    ScratchFolder folder;
    GeneratorSite s;
    const wxString path = folder.File(wxS("index.html"));
    CHtmlGenerator::ResetZIndex();
    ASSERT_TRUE(s.generator.WritePage(s.item, s.item->m_page.m_objects, path, 0, false));

    const std::string html = ReadFileText(path);
    EXPECT_EQ(html.rfind("<!doctype html>", 0), 0u);
    EXPECT_NE(html.find("<html lang=\"he\" dir=\"rtl\">"), std::string::npos);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<title>Start page</title>"), std::string::npos);
    EXPECT_NE(html.find("<!-- head first -->"), std::string::npos);
    EXPECT_NE(html.find("#second { color: red; }"), std::string::npos);
    const size_t first = html.find("id=\"ts_first\" style=\"position:absolute;left:10px;top:20px;width:100px;"
                                   "height:30px;z-index:0;\"");
    const size_t second = html.find("id=\"ts_second\"");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_EQ(s.second->filesWritten, 1);

    wxString tool;
    EXPECT_EQ(ValidateHtmlFile(path, tool), "") << tool;
    RecordProperty("validator", tool.utf8_string());
}

TEST(HtmlGenerator, ObjectFilesThatFailMakeTheWriteFail)
{
    ScratchFolder folder;
    GeneratorSite s;
    s.second->failFiles = true;
    LogCapture log;
    EXPECT_FALSE(s.generator.WritePage(s.item, s.item->m_page.m_objects, folder.File(wxS("index.html")), 0, false));
    ASSERT_FALSE(s.generator.m_errors.empty());
    EXPECT_NE(s.generator.m_errors[0].Find(wxS("second")), wxNOT_FOUND);
}

TEST(HtmlGenerator, CompanionFilesSwitchedOffAreNotWritten)
{
    ScratchFolder folder;
    GeneratorSite s;
    s.generator.m_writeCompanionFiles = false;
    EXPECT_TRUE(s.generator.WritePage(s.item, s.item->m_page.m_objects, folder.File(wxS("index.html")), 2, false));
    EXPECT_EQ(s.second->filesWritten, 0);
}

TEST(HtmlGenerator, ObjectsThatSkipTheirFilesAreNotAsked)
{
    ScratchFolder folder;
    GeneratorSite s;
    s.second->m_skipFiles = true;
    s.second->failFiles = true;
    EXPECT_TRUE(s.generator.WritePage(s.item, s.item->m_page.m_objects, folder.File(wxS("index.html")), 0, false));
    EXPECT_EQ(s.second->filesWritten, 0);
}

TEST(HtmlGenerator, unwritable_page_is_reported_and_the_previous_file_stays)
{
    ScratchFolder folder;
    GeneratorSite s;
    // The folder of the page is a file: nothing can be written there.
    const wxString blocker = folder.Write(wxS("blocked"), "keep");
    LogCapture log;
    EXPECT_FALSE(s.generator.WritePage(s.item, s.item->m_page.m_objects, blocker + wxS("/index.html"), 0, false));
    EXPECT_EQ(ReadFileText(blocker), "keep");
    EXPECT_FALSE(log.Messages().empty());
}

TEST(HtmlGenerator, TokensNeverReachTheWrittenPage)
{
    ScratchFolder folder;
    GeneratorSite s;
    s.generator.m_customCode[CHtmlGenerator::CodeAfterBody] = ContentPlaceholderStart + wxS("<p>x</p>");
    const wxString path = folder.File(wxS("index.html"));
    for (bool inContainer : {false, true})
    {
        ASSERT_TRUE(s.generator.WritePage(s.item, s.item->m_page.m_objects, path, 0, inContainer));
        EXPECT_EQ(ReadFileText(path).find("$CONTENTPLACEHOLDER_"), std::string::npos) << inContainer;
    }
}

TEST(HtmlGenerator, PreviewAsHtmlRemovesPhp)
{
    ScratchFolder folder;
    GeneratorSite s;
    s.generator.m_customCode[CHtmlGenerator::CodeStartOfPage] = wxS("<?php session_start(); ?>");
    s.generator.m_previewAsHtml = true;
    const wxString path = folder.File(wxS("index.html"));
    ASSERT_TRUE(s.generator.WritePage(s.item, s.item->m_page.m_objects, path, 0, false));
    EXPECT_EQ(ReadFileText(path).find("<?php"), std::string::npos);
}

TEST(HtmlGenerator, ZIndexCountsFromZeroAfterReset)
{
    GeneratorSite s;
    CHtmlGenerator::ResetZIndex();
    const wxString first = s.generator.GeneratePage(s.item, s.item->m_page.m_objects, wxString());
    CHtmlGenerator::ResetZIndex();
    CHtmlGenerator again;
    const wxString second = again.GeneratePage(s.item, s.item->m_page.m_objects, wxString());
    EXPECT_NE(first.Find(wxS("z-index:1;")), wxNOT_FOUND);
    EXPECT_NE(second.Find(wxS("z-index:1;")), wxNOT_FOUND);
    EXPECT_EQ(second.Find(wxS("z-index:2;")), wxNOT_FOUND);
}

} // namespace

namespace
{

TEST(HtmlGenerator, SectionsStandInTheirFixedOrder)
{
    GeneratorSite s;
    s.generator.m_customCode[CHtmlGenerator::CodeStartOfPage] = wxS("<?php $start = 1; ?>");
    s.generator.m_customCode[CHtmlGenerator::CodeHead] = wxS("<!-- head code -->");
    s.generator.m_customCode[CHtmlGenerator::CodeEndOfPage] = wxS("<!-- end of page -->");
    CHtmlGenerator::ResetZIndex();
    const std::string page = s.generator.GeneratePage(s.item, s.item->m_page.m_objects, wxString()).utf8_string();
    const std::vector<const char*> order = {"<?php $start = 1; ?>",
                                            "<!doctype html>",
                                            "<head>",
                                            "<title>Start page",
                                            "#second { color: red; }",
                                            "<!-- head first -->",
                                            "<!-- head code -->",
                                            "</head>",
                                            "<body",
                                            "id=\"ts_first\"",
                                            "id=\"ts_second\"",
                                            "</body>",
                                            "</html>",
                                            "<!-- end of page -->"};
    size_t last = 0;
    for (const char* part : order)
    {
        const size_t at = page.find(part);
        ASSERT_NE(at, std::string::npos) << part << "\n" << page;
        EXPECT_GE(at, last) << part;
        last = at;
    }
}

TEST(HtmlGenerator, PageWithoutObjectsIsACompleteDocument)
{
    ScratchFolder folder;
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("empty"));
    CHtmlGenerator generator;
    generator.m_documentType = 3;
    generator.m_centerInBrowser = true;
    generator.m_document = &site.document;
    const wxString text = generator.GeneratePage(item, item->m_page.m_objects, wxString());
    EXPECT_NE(text.Find(wxS("<div id=\"container\">\r\n</div>")), wxNOT_FOUND) << text;
    const wxString path = folder.Write(wxS("empty.html"), std::string(text.utf8_string()));
    wxString tool;
    EXPECT_EQ(ValidateHtmlFile(path, tool), "") << tool;
}

TEST(HtmlGenerator, DisabledMediaQueriesLeaveTheBreakpointCssEmpty)
{
    GeneratorSite s;
    CBreakPoint breakpoint;
    breakpoint.m_deviceWidth = 480;
    breakpoint.m_pageWidth = 480;
    s.generator.m_breakpoints.Add(breakpoint);
    s.generator.GeneratePage(s.item, s.item->m_page.m_objects, wxString());
    EXPECT_FALSE(s.generator.m_breakpointCss.empty());

    CHtmlGenerator disabled;
    disabled.m_document = &s.site.document;
    disabled.m_breakpoints.Add(breakpoint);
    disabled.m_disableMediaQueries = true;
    disabled.GeneratePage(s.item, s.item->m_page.m_objects, wxString());
    EXPECT_TRUE(disabled.m_breakpointCss.empty());
}

TEST(HtmlGenerator, protected_page_is_always_written_as_php)
{
    ScratchFolder folder;
    ObjectTestSite site;
    CTessaraPageItem* open = site.AddItem(wxS("open"));
    site.Place(open, new CTestBox(wxRect(0, 0, 50, 20)), wxS("free"));
    CTessaraPageItem* members = site.AddItem(wxS("members"));
    CTestBox* secret = site.Place(members, new CTestBox(wxRect(0, 0, 50, 20)), wxS("secret"));
    secret->m_protectedMode = 1;
    for (CTessaraPageItem* item : {open, members})
        ASSERT_TRUE(site.document.GeneratePages(nullptr, item, false, 0, folder.Path(), false));

    EXPECT_TRUE(wxFileExists(folder.File(wxS("open.html"))));
    EXPECT_FALSE(wxFileExists(folder.File(wxS("members.html"))));
    const wxString php = folder.File(wxS("members.php"));
    ASSERT_TRUE(wxFileExists(php));
    // Links to the page name the file that is written.
    EXPECT_EQ(members->m_page.m_fileExtension, wxS("php"));
    const std::string text = ReadFileText(php);
    EXPECT_NE(text.find("<?php if (isset($_SESSION['username'])) { ?>"), std::string::npos);
    EXPECT_EQ(PhpLint(php), "");
}

} // namespace
