// The script section at the end of the head, the tidying of a page's script
// list and the lifting of script elements out of generated HTML.
#include "output/HtmlGenerator.h"

#include "core/records/EventEx.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include <string>
#include <vector>

namespace
{

// The bodies of the inline script elements (those without a source).
std::vector<wxString> InlineScripts(const wxString& page)
{
    std::vector<wxString> scripts;
    const wxString open = wxS("<script type=\"text/javascript\">\r\n");
    for (size_t at = page.find(open); at != wxString::npos; at = page.find(open, at + 1))
    {
        const size_t start = at + open.length();
        const size_t end = page.find(wxS("</script>"), start);
        if (end == wxString::npos)
            break;
        scripts.push_back(page.substr(start, end - start));
    }
    return scripts;
}

// Runs "node --check" on the script; its complaints, empty when it parses.
std::string NodeCheck(const wxString& script)
{
    wxString node;
    if (!FindTool(wxS("node"), node))
        return "node is not installed";
    ScratchFolder scratch;
    const wxString path = scratch.File("script.js");
    wxFFile file(path, "wb");
    const wxScopedCharBuffer bytes = script.utf8_str();
    file.Write(bytes.data(), bytes.length());
    file.Close();
    std::string printed;
    return RunTool({node, wxS("--check"), path}, printed) == 0 ? std::string() : printed;
}

} // namespace

TEST(ScriptSection, PageWithoutFeaturesGetsNoScriptAtAll)
{
    CHtmlGenerator generator;
    wxString page;
    generator.AppendScriptSection(page);
    EXPECT_EQ(page, wxString());

    generator.m_customCode[CHtmlGenerator::CodeHead] = wxS("<meta name=\"x\" content=\"y\">");
    generator.AppendScriptSection(page);
    EXPECT_EQ(page, wxS("<meta name=\"x\" content=\"y\">\r\n"));
}

TEST(ScriptSection, PopupLinkNeedsJQueryOfTheChosenVersionAndTheSiteScript)
{
    CHtmlGenerator generator;
    generator.m_usesPopupWindow = true;
    generator.m_jQueryVersion = 3;
    generator.m_jsFolder = wxS("js");
    wxString page;
    generator.AppendScriptSection(page);
    EXPECT_EQ(page, wxS("<script type=\"text/javascript\" src=\"js/jquery-3.7.1.min.js\"></script>\r\n"
                        "<script type=\"text/javascript\" src=\"js/cvl13.min.js\"></script>\r\n"));
    // The list keeps the entry; the page writer maps it by the same table.
    EXPECT_NE(generator.m_scriptFiles.Index(wxS("jquery-1.12.4.min.js")), wxNOT_FOUND);
}

TEST(ScriptSection, PreloaderAloneGetsAReadyBlockThatRemovesIt)
{
    CHtmlGenerator generator;
    generator.m_preloaderImage = wxS("spinner");
    wxString page;
    generator.AppendScriptSection(page);
    EXPECT_EQ(page, wxS("<script type=\"text/javascript\" src=\"jquery-1.12.4.min.js\"></script>\r\n"
                        "<script type=\"text/javascript\">\r\n"
                        "$(document).ready(function()\r\n{\r\n"
                        "   if (navigator.userAgent.indexOf('Safari') != -1 && navigator.userAgent.indexOf('Chrome') "
                        "== -1) {$('#preloader').remove();}\r\n"
                        "});\r\n"
                        "$(window).on('load', function()\r\n{\r\n   $('#preloader').remove();\r\n});\r\n"
                        "</script>\r\n"));
    EXPECT_EQ(page.Find(wxS("cvl13.min.js")), wxNOT_FOUND);
}

TEST(ScriptSection, ready_block_never_runs_without_jquery)
{
    // An object's ready statements alone, no feature that asks for jQuery.
    CHtmlGenerator generator;
    generator.m_readyScript = wxS("   window.checked = 1;\r\n");
    wxString page;
    generator.AppendScriptSection(page);
    const size_t jquery = page.find(wxS("<script type=\"text/javascript\" src=\"jquery-1.12.4.min.js\"></script>"));
    const size_t ready = page.find(wxS("$(document).ready(function()"));
    ASSERT_NE(ready, wxString::npos);
    ASSERT_NE(jquery, wxString::npos) << page;
    EXPECT_LT(jquery, ready);
}

TEST(ScriptSection, AsyncNeedsBothOptionsAndTheDropdownScriptIsAlwaysDeferred)
{
    const struct
    {
        bool async, external;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases)
    {
        CHtmlGenerator generator;
        generator.m_loadScriptsAsync = c.async;
        generator.m_externalJavaScript = c.external;
        generator.m_scriptFiles = wxArrayString();
        for (const char* file : {"a.js", "bootstrap.dropdown.min.js", "style.css", "minicart.min.js"})
            generator.m_scriptFiles.push_back(file);
        wxString page;
        generator.AppendScriptSection(page);
        const wxString async = c.async && c.external ? wxS(" async") : wxS("");
        EXPECT_EQ(page, wxS("<script type=\"text/javascript\" src=\"a.js\"") + async +
                            wxS("></script>\r\n<script type=\"text/javascript\" src=\"bootstrap.dropdown.min.js\" "
                                "defer></script>\r\n"))
            << c.async << c.external;
    }
}

TEST(ScriptSection, ScrollRevealLinesOpenTheReadyBlockAndPageEventsFollowThePass)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("index"));
    item->m_page.m_disableScrollEventsSmall = true;
    item->m_page.m_minimumWidth = wxS("640");

    CHtmlGenerator generator;
    generator.m_document = &site.document;
    generator.m_pageItem = item;
    generator.m_readyScript = wxS("   pass();\r\n");
    generator.m_scrollRevealIds.push_back(wxS("ts_Text1"));
    CEventEx withSemicolon, empty, loaded;
    withSemicolon.m_EventName = wxS("ondocumentready");
    withSemicolon.m_Action = CEventEx::ActionJavascript;
    withSemicolon.m_Script = wxS("go();");
    empty.m_EventName = wxS("ondocumentready");
    empty.m_Action = CEventEx::ActionJavascript;
    loaded.m_EventName = wxS("ondomcontentloaded");
    loaded.m_Action = CEventEx::ActionJavascript;
    loaded.m_Script = wxS("early()");
    generator.m_pageEvents.Add(withSemicolon);
    generator.m_pageEvents.Add(empty);
    generator.m_pageEvents.Add(loaded);

    wxString page;
    generator.AppendScriptSection(page);
    EXPECT_NE(page.Find(wxS("$(document).ready(function()\r\n{\r\n"
                            "   if ($(window).width() >= 640)\r\n   {\r\n"
                            "      $('#ts_Text1').addClass('visibility-hidden');\r\n   }\r\n"
                            "   pass();\r\n   go();\r\n   ;\r\n});")),
              wxNOT_FOUND)
        << page;
    EXPECT_NE(page.Find(wxS("function(event)\r\n{\r\n   early();\r\n});")), wxNOT_FOUND) << page;
}

TEST(ScriptSection, SectionsComeInTheirFixedOrder)
{
    CHtmlGenerator generator;
    generator.m_usesShowHideActions = true;
    generator.m_usesLightbox = true;
    generator.m_lightboxKind = wxS("MagnificPopup");
    generator.m_usesTilt = true;
    generator.m_readyScript = wxS("   ready();\r\n");
    generator.m_headHtml = wxS("<!-- head -->\r\n");
    generator.m_youTubePlayerIds.push_back(wxS("You Tube-1"));
    generator.m_youTubePlayers = wxS("   playerYou_Tube_1 = new YT.Player('ts_YouTube1', {});\r\n");
    generator.m_customCode[CHtmlGenerator::CodeHead] = wxS("<!-- custom -->");
    wxString page;
    generator.AppendScriptSection(page);

    const wxString order[] = {wxS("src=\"jquery-1.12.4.min.js\""),
                              wxS("src=\"vanilla-tilt.min.js\""),
                              wxS("/iframe_api\""),
                              wxS("var playerYou_Tube_1;"),
                              wxS("<!-- head -->"),
                              wxS("src=\"cvl13.min.js\""),
                              wxS("function displaylightbox(url, options)"),
                              wxS("VanillaTilt.init(document.querySelectorAll('[data-3dtilt]'));"),
                              wxS("$(document).ready(function()"),
                              wxS("<!-- custom -->\r\n")};
    size_t previous = 0;
    for (const wxString& part : order)
    {
        const size_t at = page.find(part);
        ASSERT_NE(at, wxString::npos) << part << "\n" << page;
        EXPECT_GE(at, previous) << part;
        previous = at;
    }
    EXPECT_EQ(generator.m_lightboxKind, wxS("magnificpopup"));
}

TEST(ScriptSection, GeneratedBlocksPassNodeCheck)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("index"));
    item->m_page.m_safariBackgroundFix = true;
    CHtmlGenerator generator;
    generator.m_document = &site.document;
    generator.m_pageItem = item;
    generator.m_siteVariables.push_back(wxS("$parallax_speed$|0.4"));
    generator.m_usesUniversalParallax = true;
    generator.m_usesMouseTracking = true;
    generator.m_usesDarkSchemeToggle = true;
    generator.m_usesTilt = true;
    generator.m_usesLightbox = true;
    generator.m_preloaderImage = wxS("spinner");
    generator.m_scrollRevealIds.push_back(wxS("ts_Box1"));
    generator.m_fixedBackgroundSelectors.push_back(wxS("#ts_Box1"));
    generator.m_fixedBackgroundSelectors.push_back(wxS("body"));
    generator.m_responsiveVideoScript =
        wxS("   ResponsiveVideo('Video1-video');\r\n   ResponsiveVideo('Video2-video');\r\n");
    generator.m_youTubePlayerIds.push_back(wxS("YouTube1"));
    CEventEx event;
    event.m_EventName = wxS("ondocumentready");
    event.m_Action = CEventEx::ActionJavascript;
    event.m_Script = wxS("console.log('ready')");
    generator.m_pageEvents.Add(event);

    wxString page;
    generator.AppendScriptSection(page);
    EXPECT_NE(page.Find(wxS("new universalParallax().init({speed:0.4});")), wxNOT_FOUND);
    EXPECT_NE(page.Find(wxS("$('#ts_Box1,body').css('background-attachment', 'scroll');")), wxNOT_FOUND);
    // The resize handler's lines end with a bare line feed.
    EXPECT_NE(
        page.Find(wxS("   {\r\n   ResponsiveVideo('Video1-video');\n   ResponsiveVideo('Video2-video');\n   });\r\n")),
        wxNOT_FOUND)
        << page;
    const std::vector<wxString> scripts = InlineScripts(page);
    ASSERT_EQ(scripts.size(), 4u) << page; // YouTube, lightbox, DOMContentLoaded, ready
    for (const wxString& script : scripts)
        EXPECT_EQ(NodeCheck(script), "") << script;
}

TEST(ScriptSection, SiteScriptIsWrittenIntoTheOutputFolder)
{
    CHtmlGenerator generator;
    const wxString script = generator.GetSiteScript();
    if (script.empty())
        GTEST_SKIP() << "the site script is not built";
    ScratchFolder scratch;
    generator.m_outputFolder = scratch.File("site");
    generator.m_usesMoveAction = true;
    wxString page;
    generator.AppendScriptSection(page);
    EXPECT_EQ(ReadFileText(scratch.File("site/cvl13.min.js")), std::string(script.utf8_str()));
    EXPECT_TRUE(generator.m_errors.empty());
}

TEST(ScriptSection, UnwritableSiteScriptIsReportedByName)
{
    CHtmlGenerator generator;
    if (generator.GetSiteScript().empty())
        GTEST_SKIP() << "the site script is not built";
    ScratchFolder scratch;
    scratch.MakeFolder("site/cvl13.min.js"); // a folder where the file belongs
    generator.m_outputFolder = scratch.File("site");
    generator.m_usesMoveAction = true;
    wxString page;
    generator.AppendScriptSection(page);
    ASSERT_EQ(generator.m_errors.size(), 1u);
    EXPECT_NE(generator.m_errors[0].Find(wxS("cvl13.min.js")), wxNOT_FOUND);
}

TEST(FinalizeScriptFiles, TidiesTheScriptList)
{
    const struct
    {
        std::vector<const char*> before;
        bool darkToggle;
        std::vector<const char*> after;
    } cases[] = {
        {{"a.js", "scrollspy.min.js", "scrollspy.min.js"}, false, {"a.js", "bootstrap.min.js", "scrollspy.min.js"}},
        {{"bootstrap.min.js", "scrollspy.min.js"}, false, {"bootstrap.min.js", "scrollspy.min.js"}},
        {{"jquery.ui.effect.min.js", "jquery-ui.min.js", "jquery.ui.effect.min.js", "b.js"},
         false,
         {"jquery-ui.min.js", "b.js"}},
        {{"jquery.ui.effect.min.js"}, false, {"jquery.ui.effect.min.js"}},
        {{"ts.cookie.min.js"}, true, {"ts.cookie.min.js"}},
        {{"a.js"}, true, {"a.js", "ts.cookie.min.js"}},
    };
    for (const auto& c : cases)
    {
        wxArrayString files;
        for (const char* file : c.before)
            files.push_back(file);
        CHtmlGenerator::FinalizeScriptFiles(files, c.darkToggle);
        std::vector<std::string> result(files.begin(), files.end());
        EXPECT_EQ(result, std::vector<std::string>(c.after.begin(), c.after.end()));
    }
}

TEST(ExtractScriptBlocks, MovesInlineScriptsAndKeepsSourcedAndJsonLdOnes)
{
    const wxString text = wxS("<p>a</p>\r\n<script src=\"x.js\"></script>\r\n<script>one();</script>\r\n<div>b</div>"
                              "<script type=\"application/ld+json\">{}</script>\r\n<script>two();</script>");
    wxString moved;
    EXPECT_EQ(ExtractScriptBlocks(text, moved, false), wxS("<p>a</p>\r\n<script src=\"x.js\"></script>\r\n<div>b</div>"
                                                           "<script type=\"application/ld+json\">{}</script>\r\n"));
    EXPECT_EQ(moved, wxS("<script>one();</script>\r\n<script>two();</script>"));

    moved.clear();
    EXPECT_EQ(ExtractScriptBlocks(text, moved, true),
              wxS("<p>a</p>\r\n<div>b</div><script type=\"application/ld+json\">{}</script>\r\n"));
    EXPECT_EQ(moved, wxS("<script src=\"x.js\"></script>\r\n<script>one();</script>\r\n<script>two();</script>"));
}

TEST(ExtractScriptBlocks, page_html_between_two_scripts_is_never_moved)
{
    // The first element closes without a line end, the second with one: the
    // HTML between them belongs to the page.
    const wxString text = wxS("<script>a();</script><div id=\"content\">page</div><script>b();</script>\r\n<p>end</p>");
    wxString moved;
    EXPECT_EQ(ExtractScriptBlocks(text, moved, true), wxS("<div id=\"content\">page</div><p>end</p>"));
    EXPECT_EQ(moved, wxS("<script>a();</script><script>b();</script>\r\n"));
}

TEST(ExtractScriptBlocks, UnclosedScriptStaysWithTheRest)
{
    const wxString text = wxS("<script>a();</script><p>x</p><script>never closed");
    wxString moved;
    EXPECT_EQ(ExtractScriptBlocks(text, moved, true), wxS("<p>x</p><script>never closed"));
    EXPECT_EQ(moved, wxS("<script>a();</script>"));
}
