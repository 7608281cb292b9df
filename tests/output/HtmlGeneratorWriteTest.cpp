// Writing a page with its files: built-in web assets by the page's script
// list and jQuery version, fonts and theme, external style sheet and script,
// line ends, the Stripe checkout script, the order of special objects, and
// files that cannot be written.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/SafeFileWriter.h"
#include "document/WebMasterPage.h"
#include "objects/galleries/WebSlideShow.h"
#include "objects/layout/WebPageFooter.h"
#include "objects/layout/WebPageHeader.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/ScratchFolder.h"

#include <wx/process.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <thread>

#include <gtest/gtest.h>

namespace
{

class HtmlGeneratorWrite : public ::testing::Test
{
protected:
    HtmlGeneratorWrite()
        : m_oldResources(CAppContext::Get().GetResourcesFolder()), m_oldUserData(CAppContext::Get().GetUserDataFolder())
    {
        CAppContext::Get().SetResourcesFolder(CORVELA_RESOURCES_DIR);
        CAppContext::Get().SetUserDataFolder(scratch.MakeFolder(wxS("user")));
        item = site.AddItem(wxS("about"));
        site.Place(item, new CTestBox(wxRect(10, 20, 100, 30)), wxS("box"));
        generator.m_documentType = 3;
        generator.m_document = &site.document;
        out = scratch.MakeFolder(wxS("out"));
    }
    ~HtmlGeneratorWrite() override
    {
        CAppContext::Get().SetResourcesFolder(m_oldResources);
        CAppContext::Get().SetUserDataFolder(m_oldUserData);
    }

    bool Write(int mode = 0) { return generator.WritePage(item, item->m_page.m_objects, Page(), mode, false); }
    wxString Page() const { return out + wxS("/about.html"); }
    static std::string Npm(const char* path)
    {
        return ReadFileText(wxString(CORVELA_RESOURCES_DIR "/node_modules/") + path);
    }

    ScratchFolder scratch;
    ObjectTestSite site;
    CTessaraPageItem* item = nullptr;
    CHtmlGenerator generator;
    wxString out;

private:
    wxString m_oldResources;
    wxString m_oldUserData;
};

TEST_F(HtmlGeneratorWrite, JQueryEntryIsWrittenAsTheChosenVersion)
{
    generator.m_jQueryVersion = 3;
    generator.m_scriptFiles.push_back(wxS("jquery-1.12.4.min.js"));
    generator.m_scriptFiles.push_back(wxS("no-such-library.js"));
    ASSERT_TRUE(Write());
    EXPECT_FALSE(wxFileExists(out + wxS("/jquery-1.12.4.min.js")));
    const std::string written = ReadFileText(out + wxS("/jquery-3.7.1.min.js"));
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written, Npm("jquery-3.7.1/dist/jquery.min.js"));
    EXPECT_FALSE(wxFileExists(out + wxS("/no-such-library.js")));
    EXPECT_TRUE(wxFileExists(Page()));
}

TEST_F(HtmlGeneratorWrite, PageFeaturesBringTheirLibraries)
{
    generator.m_usesPopupWindow = true;
    generator.m_usesTilt = true;
    CEventEx rotate;
    rotate.m_EventName = wxS("onclick");
    rotate.m_Action = 14;
    generator.m_pageEvents.Add(rotate);
    ASSERT_TRUE(Write());
    EXPECT_EQ(ReadFileText(out + wxS("/jquery-1.12.4.min.js")), Npm("jquery-1.12.4/dist/jquery.min.js"));
    EXPECT_TRUE(wxFileExists(out + wxS("/vanilla-tilt.min.js")));
    EXPECT_TRUE(wxFileExists(out + wxS("/ts.rotate.min.js")));
    EXPECT_FALSE(wxFileExists(out + wxS("/jquery-ui.min.js")));
}

// The script section adds jQuery (and jQuery UI) for features that only the
// generation finds: the files it links are written too, in the chosen
// version.
TEST_F(HtmlGeneratorWrite, every_linked_script_asset_is_written)
{
    const struct
    {
        const char* name;
        std::function<void(CHtmlGenerator&)> set;
        std::vector<std::string> files;
    } cases[] = {
        {"show-hide action", [](CHtmlGenerator& g) { g.m_usesShowHideActions = true; }, {"jquery-3.7.1.min.js"}},
        {"effect action",
         [](CHtmlGenerator& g) { g.m_usesEffectActions = true; },
         {"jquery-3.7.1.min.js", "jquery-ui.min.js"}},
        {"lightbox", [](CHtmlGenerator& g) { g.m_usesLightbox = true; }, {"jquery-3.7.1.min.js"}},
        {"preloader", [](CHtmlGenerator& g) { g.m_preloaderImage = wxS("spinner"); }, {"jquery-3.7.1.min.js"}},
    };
    const std::regex source("<script[^>]* src=\"([^\"]+)\"");
    for (const auto& c : cases)
    {
        const wxString folder = scratch.MakeFolder(wxString::FromUTF8(c.name));
        CHtmlGenerator page;
        page.m_documentType = 3;
        page.m_document = &site.document;
        page.m_jQueryVersion = 3;
        c.set(page);
        ASSERT_TRUE(page.WritePage(item, item->m_page.m_objects, folder + wxS("/about.html"), 0, false)) << c.name;
        const std::string text = ReadFileText(folder + wxS("/about.html"));
        std::vector<std::string> linked;
        for (std::sregex_iterator it(text.begin(), text.end(), source), end; it != end; ++it)
            if ((*it)[1].str().find("//") == std::string::npos)
                linked.push_back((*it)[1]);
        for (const std::string& file : c.files)
            EXPECT_NE(std::find(linked.begin(), linked.end(), file), linked.end()) << c.name << ": " << file;
        for (const std::string& file : linked)
            EXPECT_TRUE(wxFileExists(folder + wxS("/") + wxString::FromUTF8(file))) << c.name << ": " << file;
        EXPECT_FALSE(wxFileExists(folder + wxS("/jquery-1.12.4.min.js"))) << c.name;
    }
}

TEST_F(HtmlGeneratorWrite, AssetsWithUtf8AreCopiedByteForByte)
{
    generator.m_scriptFiles.push_back(wxS("plyr.css"));
    generator.m_scriptFiles.push_back(wxS("lottie-player.js"));
    ASSERT_TRUE(Write());
    EXPECT_EQ(ReadFileText(out + wxS("/plyr.css")), Npm("plyr/dist/plyr.css"));
    EXPECT_EQ(ReadFileText(out + wxS("/lottie-player.js")), Npm("@lottiefiles/lottie-player/dist/lottie-player.js"));
}

// Generated files are made again from the project at the next generation:
// they replace the old ones whole but are not forced to the disk one by one.
TEST_F(HtmlGeneratorWrite, GeneratedFilesAreNotForcedToTheDisk)
{
    generator.m_usesPopupWindow = true;
    generator.m_externalStyleSheet = true;
    generator.m_externalJavaScript = true;
    generator.m_fontFaceEntries.push_back(wxS("Own Font|") + scratch.Write(wxS("own.ttf"), "font bytes"));
    const long long before = CSafeFileWriter::GetDiskSyncCountForTesting();
    ASSERT_TRUE(Write());
    EXPECT_EQ(CSafeFileWriter::GetDiskSyncCountForTesting(), before);
    for (const char* file : {"about.html", "about.css", "jquery-1.12.4.min.js", "own.ttf"})
        EXPECT_TRUE(wxFileExists(out + wxS("/") + file)) << file;
}

TEST_F(HtmlGeneratorWrite, EveryShippedAssetExistsAndScriptsParse)
{
    // The names that pages ask for, each resolved to its shipped file.
    const char* const names[] = {"jquery-1.7.2.min.js",
                                 "jquery-1.12.4.min.js",
                                 "jquery-3.7.1.min.js",
                                 "jquery-3.7.1.slim.min.js",
                                 "jquery-4.0.0.min.js",
                                 "jquery-ui.min.js",
                                 "ts.rotate.min.js",
                                 "ts.panel.min.js",
                                 "ts.cookie.min.js",
                                 "cvl13.min.js",
                                 "carousel.min.js",
                                 "dropdown.min.js",
                                 "transition.min.js",
                                 "bootstrap.min.js",
                                 "skrollr.min.js",
                                 "jquery.fullpage.min.js",
                                 "owl.carousel.min.js",
                                 "jquery.scrollify.min.js",
                                 "masonry.pkgd.min.js",
                                 "popper.min.js",
                                 "anime.min.js",
                                 "plyr.min.js",
                                 "minicart.min.js",
                                 "universal-parallax.min.js",
                                 "jquery.inputmask.min.js",
                                 "imagemapresizer.min.js",
                                 "bootstrap-datetimepicker.min.js",
                                 "moment.min.js",
                                 "vanilla-tilt.min.js",
                                 "swiper-bundle.min.js",
                                 "jquery.pagepiling.min.js",
                                 "lightslider.min.js",
                                 "rive.min.js",
                                 "polymorph.min.js"};
    for (const char* name : names)
    {
        const wxString path = CHtmlGenerator::GetBuiltInAssetPath(name);
        ASSERT_FALSE(path.empty()) << name;
        ASSERT_TRUE(wxFileExists(path)) << name << ": " << path;
        std::string printed;
        EXPECT_EQ(RunTool({wxS("node"), wxS("--check"), path}, printed), 0) << name << ": " << printed;
    }
}

TEST_F(HtmlGeneratorWrite, unwritable_asset_fails_the_page_with_the_files_name)
{
    generator.m_scriptFiles.push_back(wxS("moment.min.js"));
    // A folder where the asset goes: the file cannot be put there.
    scratch.MakeFolder(wxS("out/moment.min.js/inside"));
    LogCapture log;
    EXPECT_FALSE(Write());
    ASSERT_FALSE(generator.m_errors.empty());
    EXPECT_NE(generator.m_errors.back().Find(out + wxS("/moment.min.js")), wxNOT_FOUND) << generator.m_errors.back();
    EXPECT_FALSE(wxFileExists(Page()));
    EXPECT_FALSE(log.Messages().empty());
}

TEST_F(HtmlGeneratorWrite, unwritable_page_fails_with_the_pages_name)
{
    scratch.MakeFolder(wxS("out/about.html/inside"));
    LogCapture log;
    EXPECT_FALSE(Write());
    ASSERT_FALSE(generator.m_errors.empty());
    EXPECT_NE(generator.m_errors.back().Find(Page()), wxNOT_FOUND) << generator.m_errors.back();
}

TEST_F(HtmlGeneratorWrite, HtmlOnlyModeWritesNoAssetsFontsOrTheme)
{
    generator.m_scriptFiles.push_back(wxS("moment.min.js"));
    const wxString font = scratch.Write(wxS("fonts/Brand.woff"), "wOFF");
    generator.m_fontFaceEntries.push_back(wxS("Brand||||") + font + wxS("||400"));
    scratch.Write(wxS("user/themes/smooth/jquery-ui.css"), "a{}");
    generator.m_jQueryUiTheme = wxS("smooth");
    ASSERT_TRUE(Write(1));
    EXPECT_TRUE(wxFileExists(Page()));
    EXPECT_FALSE(wxFileExists(out + wxS("/moment.min.js")));
    EXPECT_FALSE(wxFileExists(out + wxS("/Brand.woff")));
    EXPECT_FALSE(wxDirExists(out + wxS("/smooth")));

    ASSERT_TRUE(Write(0));
    EXPECT_TRUE(wxFileExists(out + wxS("/moment.min.js")));
    EXPECT_EQ(ReadFileText(out + wxS("/Brand.woff")), "wOFF");
    EXPECT_EQ(ReadFileText(out + wxS("/smooth/jquery-ui.css")), "a{}");
}

TEST_F(HtmlGeneratorWrite, ThemeNameCannotLeaveTheThemesFolder)
{
    scratch.Write(wxS("user/secret/key.txt"), "secret");
    generator.m_jQueryUiTheme = wxS("../secret");
    ASSERT_TRUE(Write());
    EXPECT_FALSE(wxFileExists(out + wxS("/key.txt")));
    EXPECT_FALSE(wxDirExists(scratch.File(wxS("secret"))));
}

TEST_F(HtmlGeneratorWrite, ExternalStyleSheetIsWrittenEvenWhenEmpty)
{
    generator.m_externalStyleSheet = true;
    ASSERT_TRUE(Write());
    EXPECT_TRUE(wxFileExists(out + wxS("/about.css")));
    EXPECT_EQ(ReadFileText(Page()).find("<style"), std::string::npos);
}

TEST_F(HtmlGeneratorWrite, ExternalScriptIsMinifiedAndStructuredDataStays)
{
    generator.m_externalJavaScript = true;
    generator.m_jsFormatting = 1;
    generator.m_customCode[CHtmlGenerator::CodeBeforeBodyEnd] =
        wxS("<script type=\"application/ld+json\">\r\n{ \"@type\" : \"Thing\" }\r\n</script>\r\n"
            "<script>\r\n// a comment\r\nvar   answer  =  42;\r\n</script>\r\n");
    ASSERT_TRUE(Write());
    const std::string page = ReadFileText(Page());
    EXPECT_NE(page.find("{ \"@type\" : \"Thing\" }"), std::string::npos);
    EXPECT_EQ(page.find("answer"), std::string::npos);
    const std::string script = ReadFileText(out + wxS("/about.js"));
    EXPECT_NE(script.find("var answer=42;"), std::string::npos) << script;
    EXPECT_EQ(script.find("a comment"), std::string::npos);
}

TEST_F(HtmlGeneratorWrite, InlineBlocksAreFormattedAndUpperCaseTagsOnlyLowered)
{
    generator.m_cssFormatting = 3;
    generator.m_jsFormatting = 1;
    generator.m_customCode[CHtmlGenerator::CodeBeforeBodyEnd] =
        wxS("<style>\r\n.a  {\r\n   color :  red;\r\n}\r\n@media (max-width: 480px)\r\n{\r\n   .a { color: blue; "
            "}\r\n}\r\n</style>\r\n"
            "<STYLE>\r\n.b  {  color : blue; }\r\n</STYLE>\r\n"
            "<script>\r\n// gone\r\nvar   x  =  1;\r\n</script>\r\n"
            "<SCRIPT>\r\n// kept\r\nvar   y  =  2;\r\n</SCRIPT>\r\n");
    ASSERT_TRUE(Write());
    const std::string page = ReadFileText(Page());
    EXPECT_NE(page.find(".a{color:red;}"), std::string::npos) << page;
    EXPECT_NE(page.find("@media (max-width: 480px)"), std::string::npos) << page;
    EXPECT_EQ(page.find("// gone"), std::string::npos);
    EXPECT_NE(page.find("var x=1;"), std::string::npos);
    EXPECT_NE(page.find("<style>\r\n.b  {  color : blue; }\r\n</style>"), std::string::npos) << page;
    EXPECT_NE(page.find("<script>\r\n// kept\r\nvar   y  =  2;\r\n</script>"), std::string::npos) << page;
}

TEST_F(HtmlGeneratorWrite, EveryLineEndIsWrittenAsCrLf)
{
    generator.m_customCode[CHtmlGenerator::CodeEndOfPage] = wxS("one\ntwo\rthree\r\n");
    ASSERT_TRUE(Write());
    const std::string page = ReadFileText(Page());
    EXPECT_NE(page.find("one\r\ntwo\r\nthree\r\n"), std::string::npos);
    for (size_t at = page.find('\n'); at != std::string::npos; at = page.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && page[at - 1] == '\r') << "lone line feed at " << at;
}

TEST_F(HtmlGeneratorWrite, SpecialObjectsAreOrderedForOutputOnly)
{
    wxList list;
    CWebPageFooter footer;
    CTestBox box;
    CWebPageHeader header;
    CWebSlideShow background;
    background.m_Type = 5;
    CWebMasterPage master;
    for (wxObject* object : std::initializer_list<wxObject*>{&footer, &box, &background, &header, &master})
        list.Append(object);
    CHtmlGenerator::ReorderObjects(list);
    std::vector<wxObject*> order;
    for (wxList::compatibility_iterator node = list.GetFirst(); node; node = node->GetNext())
        order.push_back(node->GetData());
    // The footer is a header too: it comes first, then goes to the end.
    EXPECT_EQ(order, (std::vector<wxObject*>{&master, &box, &header, &background, &footer}));
    list.Clear();
}

// The checkout script served by PHP's own web server, asked as the page's
// button asks it.
class StripeCheckout : public HtmlGeneratorWrite
{
protected:
    ~StripeCheckout() override
    {
        if (m_pid > 0)
            wxProcess::Kill(m_pid, wxSIGKILL);
    }

    void Serve(const wxString& secretKey)
    {
        int port = 0;
        const int fd = OpenLoopbackListener(port);
        ASSERT_GE(fd, 0);
        ::close(fd);
        m_address = wxString::Format(wxS("http://127.0.0.1:%d/stripe-checkout.php"), port);
        wxExecuteEnv env;
        wxGetEnvMap(&env.env);
        env.env[wxS("STRIPE_SECRET_KEY")] = secretKey;
        m_pid =
            wxExecute(wxString::Format(wxS("php -S 127.0.0.1:%d -t \"%s\""), port, out), wxEXEC_ASYNC, nullptr, &env);
        ASSERT_GT(m_pid, 0);
        for (int i = 0; i < 100; ++i)
        {
            int probe = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const bool up = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(probe);
            if (up)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        FAIL() << "the PHP web server did not start";
    }

    std::string Ask(const std::string& body)
    {
        const wxString request = scratch.Write(wxS("request.json"), body);
        std::string printed;
        RunTool({wxS("curl"), wxS("-s"), wxS("-m"), wxS("10"), wxS("-H"), wxS("Content-Type: application/json"),
                 wxS("--data-binary"), wxS("@") + request, m_address},
                printed);
        return printed;
    }

    long m_pid = 0;
    wxString m_address;
};

TEST_F(StripeCheckout, secret_key_is_not_written_and_only_listed_prices_and_own_addresses_are_accepted)
{
    site.document.EcommerceSettings = wxS("|vendor|||pk_test_public|||sk_test_SECRET_KEY");
    generator.m_usesStripe = true;
    generator.m_customCode[CHtmlGenerator::CodeBeforeBodyEnd] =
        wxS("<a href=\"#\" data-ecommerce-platform=\"stripe\" data-stripe-price-id=\"price_Abc123\">Buy</a>\r\n");
    ASSERT_TRUE(Write());
    const wxString script = out + wxS("/stripe-checkout.php");
    const std::string text = ReadFileText(script);
    EXPECT_EQ(text.find("sk_test_SECRET_KEY"), std::string::npos);
    EXPECT_NE(text.find("$allowed_prices = array('price_Abc123');"), std::string::npos);
    std::string printed;
    ASSERT_EQ(RunTool({wxS("php"), wxS("-l"), script}, printed), 0) << printed;

    // A second page of the folder adds its price; the first one's stays.
    generator.m_customCode[CHtmlGenerator::CodeBeforeBodyEnd] = wxS("<a data-stripe-price-id=\"price_Second\">B</a>");
    ASSERT_TRUE(generator.WritePage(item, item->m_page.m_objects, out + wxS("/shop.html"), 0, false));
    EXPECT_NE(ReadFileText(script).find("$allowed_prices = array('price_Abc123', 'price_Second');"), std::string::npos);

    wxString curl;
    if (!FindTool(wxS("curl"), curl))
        GTEST_SKIP() << "curl is not installed";
    Serve(wxS("sk_test_from_environment"));
    const std::string own = "\"successUrl\":\"thanks.html\",\"cancelUrl\":\"/shop.html\"";
    EXPECT_EQ(Ask("not json"), "{\"error\":\"Invalid input data\"}\n");
    EXPECT_EQ(Ask("{\"lineItems\":[]," + own + "}"), "{\"error\":\"No line items provided\"}\n");
    EXPECT_EQ(Ask("{\"lineItems\":[{\"price\":\"price_Cheap\",\"quantity\":1}]," + own + "}"),
              "{\"error\":\"Unknown price\"}\n");
    EXPECT_EQ(Ask("{\"lineItems\":[{\"price\":\"price_Abc123\",\"quantity\":1}],"
                  "\"successUrl\":\"https://evil.example/thanks\",\"cancelUrl\":\"/shop.html\"}"),
              "{\"error\":\"Invalid return address\"}\n");
    EXPECT_EQ(Ask("{\"lineItems\":[{\"price\":\"price_Abc123\",\"quantity\":1}],"
                  "\"successUrl\":\"//evil.example/thanks\",\"cancelUrl\":\"/shop.html\"}"),
              "{\"error\":\"Invalid return address\"}\n");
    EXPECT_EQ(Ask("{\"lineItems\":[{\"price\":\"price_Abc123\",\"quantity\":-3}]," + own + "}"),
              "{\"error\":\"Invalid quantity\"}\n");
}

TEST_F(StripeCheckout, MissingKeyIsReportedWithWhereToPutIt)
{
    generator.m_usesStripe = true;
    ASSERT_TRUE(Write());
    wxString curl;
    if (!FindTool(wxS("curl"), curl))
        GTEST_SKIP() << "curl is not installed";
    Serve(wxString());
    const std::string answer = Ask("{\"lineItems\":[{\"price\":\"price_X\"}]}");
    EXPECT_NE(answer.find("Please configure your Stripe Secret Key"), std::string::npos) << answer;
    EXPECT_NE(answer.find("STRIPE_SECRET_KEY"), std::string::npos) << answer;
}

} // namespace
