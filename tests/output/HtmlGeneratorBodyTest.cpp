// The page body: wrappers around the objects, the texts outside and after
// the page container, moved style sheets and scripts, the page's own script
// file and the shop services' scripts.
#include "output/HtmlGenerator.h"

#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

std::string Body(CHtmlGenerator& generator, const wxString& head = wxS("<head>\r\n"))
{
    wxString page = head;
    generator.AppendBody(page);
    return page.utf8_string();
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

struct LayoutCase
{
    bool center, fullHeight, fullSize;
    bool container, space;
};

class LayoutCases : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(LayoutCases, WritesContainerAndSpaceByTheLayoutFlags)
{
    const LayoutCase& c = GetParam();
    CHtmlGenerator generator;
    generator.m_centerInBrowser = c.center;
    generator.m_fullHeight = c.fullHeight;
    generator.m_fullPageSize = c.fullSize;
    generator.m_objectsHtml = wxS("<p>objects</p>\r\n");
    const std::string body = Body(generator);
    EXPECT_EQ(body.find("<div id=\"container\">\r\n<p>objects</p>\r\n</div>\r\n") != std::string::npos, c.container)
        << body;
    EXPECT_EQ(body.find("<div id=\"space\"><br></div>\r\n") != std::string::npos, c.space) << body;
    if (c.container && c.space)
    {
        EXPECT_LT(body.find("id=\"space\""), body.find("id=\"container\""));
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, LayoutCases,
                         ::testing::Values(LayoutCase{false, false, false, false, false},
                                           LayoutCase{true, true, true, false, false},
                                           LayoutCase{true, false, false, true, false},
                                           LayoutCase{false, true, true, true, true},
                                           LayoutCase{true, true, false, true, true}));

TEST(HtmlGeneratorBody, PartsStandInTheirOrderAndEndOfPageCodeFollowsTheDocument)
{
    CHtmlGenerator generator;
    generator.m_bodyClass = wxS("ts-theme-content");
    generator.m_usesScrollSpy = true;
    generator.m_customCode[CHtmlGenerator::CodeInsideBody] = wxS("data-inside=\"1\"");
    generator.m_customCode[CHtmlGenerator::CodeAfterBody] = wxS("<!--after-->");
    generator.m_customCode[CHtmlGenerator::CodeBeforeBodyEnd] = wxS("<!--before-->\r\n");
    generator.m_customCode[CHtmlGenerator::CodeEndOfPage] = wxS("<!--end-->");
    generator.m_outsideHtml = wxS("<!--outside-->\r\n");
    generator.m_centerInBrowser = true;
    generator.m_objectsHtml = wxS("<!--objects-->\r\n");
    generator.m_extraHtml = wxS("<!--extra-->\r\n");
    generator.m_eventHandlers = wxS("function h() {}\r\n");
    generator.m_preloaderImage = wxS("wait.gif");
    const std::string body = Body(generator);
    EXPECT_EQ(body, "<head>\r\n</head>\r\n"
                    "<body class=\"ts-theme-content\" data-bs-spy=\"scroll\" data-inside=\"1\">\r\n"
                    "<!--after-->\r\n<!--outside-->\r\n"
                    "<div id=\"container\">\r\n<!--objects-->\r\n</div>\r\n"
                    "<!--extra-->\r\n<!--before-->\r\n"
                    "<script type=\"text/javascript\">\r\nfunction h() {}\r\n</script>\r\n"
                    "<div id=\"preloader\"></div>\r\n"
                    "</body>\r\n</html><!--end-->");
}

TEST(HtmlGeneratorBody, HiddenOverflowWrapsEverythingUpToTheShopScripts)
{
    CHtmlGenerator generator;
    generator.m_overflowX = 5;
    generator.m_preloaderImage = wxS("wait.gif");
    generator.m_usesGumroad = true;
    const std::string body = Body(generator);
    const size_t open = body.find("<body>\r\n<div id=\"no-overflow\">\r\n");
    const size_t preloader = body.find("<div id=\"preloader\"></div>\r\n</div>\r\n<script src=\"https://gumroad.com");
    EXPECT_NE(open, std::string::npos) << body;
    EXPECT_NE(preloader, std::string::npos) << body;
}

TEST(HtmlGeneratorBody, MovedStyleSheetsLeaveCanonicalAndAlternateLinksInTheHead)
{
    CHtmlGenerator generator;
    generator.m_styleSheetsAtEnd = true;
    const std::string body =
        Body(generator, wxS("<head>\r\n<link rel=\"canonical\" href=\"https://a.example/\">\r\n"
                            "<link rel=\"alternate\" hreflang=\"de\" href=\"https://a.example/de/\">\r\n"
                            "<link href=\"favicon.ico\" rel=\"icon\">\r\n"
                            "<link href=\"site.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"));
    const size_t head = body.find("</head>");
    EXPECT_LT(body.find("rel=\"canonical\""), head);
    EXPECT_LT(body.find("rel=\"alternate\""), head);
    const size_t icon = body.find("<link href=\"favicon.ico\" rel=\"icon\">\r\n<link href=\"site.css\"");
    ASSERT_NE(icon, std::string::npos) << body;
    EXPECT_GT(icon, body.find("<body>"));
    EXPECT_EQ(Count(body, "site.css"), 1u);
}

TEST(HtmlGeneratorBody, html_between_two_scripts_never_moves_to_the_end_of_the_body)
{
    CHtmlGenerator generator;
    generator.m_scriptsAtEnd = true;
    generator.m_extraHtml =
        wxS("<script>var a = 1;</script>\r\n<p id=\"keep\">text</p>\r\n"
            "<script type=\"application/ld+json\">{}</script>\r\n<script src=\"x.js\"></script>\r\n");
    const std::string body = Body(generator, wxS("<head>\r\n<script src=\"jquery.js\"></script>\r\n"));
    const size_t keep = body.find("<p id=\"keep\">text</p>");
    ASSERT_NE(keep, std::string::npos);
    // The paragraph stays where it was, before the moved scripts.
    EXPECT_LT(keep, body.find("<script>var a = 1;</script>"));
    EXPECT_LT(keep, body.find("<script src=\"jquery.js\">"));
    EXPECT_LT(body.find("<script src=\"jquery.js\">"), body.find("<script>var a = 1;</script>"));
    EXPECT_EQ(body.find("<p id=\"keep\">text</p>\r\n<script type=\"application/ld+json\">"), keep);
}

struct ScriptFileCase
{
    const char* name;
    const char* folder;
    int cacheBust;
    bool async;
    bool atEnd;
    const char* tag;
};

class ScriptFileCases : public ::testing::TestWithParam<ScriptFileCase>
{
};

TEST_P(ScriptFileCases, LinksThePageScriptFile)
{
    const ScriptFileCase& c = GetParam();
    CHtmlGenerator generator;
    generator.m_externalJavaScript = true;
    generator.m_pageBaseName = wxS("index");
    generator.m_jsFolder = wxString::FromUTF8(c.folder);
    generator.m_cacheBustValue = c.cacheBust;
    generator.m_loadScriptsAsync = c.async;
    generator.m_scriptsAtEnd = c.atEnd;
    const std::string body = Body(generator, wxS("<head>\r\n<script>\r\nstart();\r\n</script>\r\n"));
    EXPECT_EQ(generator.m_externalScriptTag.utf8_string(), c.tag);
    ASSERT_EQ(Count(body, c.tag), 1u) << body;
    if (c.atEnd)
    {
        EXPECT_GT(body.find(c.tag), body.find("<body>"));
    }
    else
    {
        EXPECT_NE(body.find(std::string(c.tag) + "</head>"), std::string::npos) << body;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFileCases,
    ::testing::Values(ScriptFileCase{"plain", "", -1, false, false, "<script src=\"index.js\"></script>\r\n"},
                      ScriptFileCase{"cacheBusting", "js", 7, false, false,
                                     "<script src=\"js/index.js?v=7\"></script>\r\n"},
                      ScriptFileCase{"asyncAtEnd", "", -1, true, true, "<script src=\"index.js\" async></script>\r\n"}),
    [](const ::testing::TestParamInfo<ScriptFileCase>& info) { return std::string(info.param.name); });

TEST(HtmlGeneratorBody, PageWithoutInlineScriptsGetsNoScriptFileTag)
{
    CHtmlGenerator generator;
    generator.m_externalJavaScript = true;
    generator.m_pageBaseName = wxS("index");
    const std::string body = Body(generator, wxS("<head>\r\n<script src=\"jquery.js\"></script>\r\n"));
    EXPECT_EQ(body.find("index.js"), std::string::npos);
    EXPECT_TRUE(generator.m_externalScriptTag.empty());
}

TEST(HtmlGeneratorBody, ShopScriptsFollowTheSettingsOfTheSite)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("shop"));
    CHtmlGenerator generator;
    generator.m_pageItem = item;
    // Ecwid store, Paddle vendor (10 characters), -, Snipcart key, -,
    // VibraCart path with a trailing slash, PayPal client.
    site.document.EcommerceSettings = wxS("1234|0123456789||key\"x||https://cart.example/vc/|client");
    generator.m_usesEcwid = generator.m_usesPaddle = generator.m_usesSnipcart = generator.m_usesPayPalSdk = true;
    generator.m_usesVibracartPro = true;
    generator.m_pageScriptList = wxS("widget()");
    generator.m_scriptFiles.push_back(wxS("minicart.min.js"));
    generator.m_jsFolder = wxS("js");
    const std::string body = Body(generator);
    EXPECT_NE(body.find("src=\"https://app.ecwid.com/script.js?1234\" charset=\"utf-8\"></script>\r\n<script>\r\n"
                        "   window._xnext_initialization_scripts=[widget()];\r\n</script>\r\n"),
              std::string::npos);
    EXPECT_NE(body.find("/paddle/paddle.js\""), std::string::npos);
    EXPECT_NE(body.find("data-api-key=\"key&quot;x\""), std::string::npos) << body;
    // VibraCart Pro loads Stripe although the page does not use it itself.
    EXPECT_NE(body.find("<script src=\"https://js.stripe.com/v3\"></script>"), std::string::npos);
    EXPECT_NE(body.find("/sdk/js?client-id=client\" data-namespace=\"paypal_sdk\""), std::string::npos);
    EXPECT_NE(body.find("src=\"https://cart.example/vc/vcsettingspopup.js\"></script>\r\n"
                        "<script type=\"text/javascript\" src=\"https://cart.example/vc/vibracart.js\"></script>\r\n"
                        "<script type=\"text/javascript\">\r\nstartcart();\r\n</script>\r\n"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("<script type=\"text/javascript\" src=\"js/minicart.min.js\"></script>\r\n</body>"),
              std::string::npos);

    site.document.EcommerceSettings = wxS("|01234567890");
    CHtmlGenerator second;
    second.m_pageItem = item;
    second.m_usesPaddle = true;
    EXPECT_NE(Body(second).find("/paddle/v2/paddle.js\""), std::string::npos);
}

TEST(HtmlGeneratorBody, PageEventsBecomeAttributesOfTheBody)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("index"));
    CHtmlGenerator generator;
    generator.m_pageItem = item;
    CEventEx event;
    event.m_EventName = wxS("onclick");
    event.m_Action = 4;
    event.m_Script = wxS("go()");
    generator.m_pageEvents.Add(event);
    const std::string body = Body(generator);
    EXPECT_NE(body.find("<body onclick=\""), std::string::npos) << body;
}

TEST(HtmlGeneratorBody, GeneratedPageWithEveryPartIsValidHtml)
{
    ScratchFolder folder;
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("index"));
    site.Place(item, new CTestBox(wxRect(10, 20, 100, 30)), wxS("first"));
    CHtmlGenerator generator;
    generator.m_document = &site.document;
    generator.m_documentType = 3;
    generator.m_title = wxS("Body");
    generator.m_centerInBrowser = true;
    generator.m_fullHeight = true;
    generator.m_overflowX = 5;
    generator.m_preloaderImage = wxS("wait.gif");
    generator.m_styleSheetsAtEnd = true;
    generator.m_scriptsAtEnd = true;
    generator.m_externalJavaScript = true;
    generator.m_optimizeInlineStyles = true;
    generator.m_pageBaseName = wxS("index");
    CHtmlGenerator::ResetZIndex();
    const wxString text = generator.GeneratePage(item, item->m_page.m_objects, wxString());
    EXPECT_NE(text.Find(wxS("<script src=\"index.js\"></script>")), wxNOT_FOUND);
    const wxString path = folder.Write(wxS("index.html"), std::string(text.utf8_string()));
    wxString tool;
    EXPECT_EQ(ValidateHtmlFile(path, tool), "") << tool << "\n" << ReadFileText(path);
}

} // namespace
