#include "output/GoogleFontDownload.h"
#include "core/AppContext.h"
#include "output/HtmlGenerator.h"
#include "tests/output/WorkFolderEnvironment.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{

// An answer of the test server; woffBody, when set, goes to the browser
// that is given WOFF fonts.
LocalHttpsServer::Response Reply(int status, const std::string& body, const std::string& location = std::string(),
                                 const std::string& woffBody = std::string())
{
    LocalHttpsServer::Response response;
    response.status = status;
    response.body = body;
    response.location = location;
    if (!woffBody.empty())
    {
        response.agentMarker = "rv:27.0";
        response.agentBody = woffBody;
    }
    return response;
}

const std::string Woff2Bytes = std::string("wOF2") + std::string(300, '\x02');
const std::string WoffBytes = std::string("wOFF") + std::string(200, '\x01');
const std::string ItalicBytes = std::string("wOF2") + std::string(100, '\x03');

std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened())
        return bytes;
    bytes.resize(size_t(file.Length()));
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

std::set<wxString> FilesIn(const wxString& folder)
{
    std::set<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name))
        names.insert(name);
    return names;
}

std::vector<wxString> Entries(const wxArrayString& list)
{
    return std::vector<wxString>(list.begin(), list.end());
}

std::string FontFace(const std::string& weight, const std::string& style, const std::string& src)
{
    return "@font-face {\n  font-family: 'Test Font';\n  font-style: " + style + ";\n  font-weight: " + weight +
           ";\n  src: " + src + ";\n}\n";
}

class GoogleFontDownloadTest : public ::testing::Test
{
protected:
    GoogleFontDownloadTest() : m_server(m_scratch.Path())
    {
        m_oldUserData = CAppContext::Get().GetUserDataFolder();
        CAppContext::Get().SetUserDataFolder(m_scratch.File("user"));
        m_cache = m_scratch.File("user/downloads");
    }
    ~GoogleFontDownloadTest() override { CAppContext::Get().SetUserDataFolder(m_oldUserData); }

    void SetUp() override { ASSERT_TRUE(m_server.IsReady()) << "openssl could not make a test certificate"; }

    // The CSS of one family: accepted WOFF2, WOFF and italic sources beside
    // sources that must never be saved.
    void ServeMixedCss()
    {
        const std::string css =
            "/* latin */\n" +
            FontFace("400", "normal", "url(" + m_server.UrlUtf8("/s/a1b2.woff2") + ") format('woff2')") +
            FontFace("700", "normal", "url(" + m_server.UrlUtf8("/s/c3d4.woff") + ") format('woff')") +
            FontFace("300", "normal", "url(" + m_server.UrlUtf8("/s/e5f6.ttf") + ") format('truetype')") +
            FontFace("500", "normal", "url(" + m_plain.Base() + "/s/a1b2.woff2) format('woff2')") +
            FontFace("600", "normal", "url(../../../../escaped.woff2) format('woff2')") +
            FontFace("800", "normal", "url(" + m_server.UrlUtf8("/s/redirect.woff2") + ") format('woff2')") +
            FontFace("900", "normal", "url(" + m_server.UrlUtf8("/s/page.woff2") + ") format('woff2')") +
            FontFace("400", "italic", "url(" + m_server.UrlUtf8("/s/g7h8.woff2") + ") format('woff2')");
        m_server.Serve(Query, Reply(200, css));
        m_server.Serve("/s/a1b2.woff2", Reply(200, Woff2Bytes));
        m_server.Serve("/s/c3d4.woff", Reply(200, WoffBytes));
        m_server.Serve("/s/e5f6.ttf", Reply(200, "\x00\x01\x00\x00 a truetype font"));
        // A plain-http server that would hand out a valid font.
        m_plain.Serve("/s/a1b2.woff2", Woff2Bytes);
        m_server.Serve("/s/redirect.woff2", Reply(302, "", m_plain.Base() + "/s/a1b2.woff2"));
        m_server.Serve("/s/page.woff2", Reply(200, "<html>not a font</html>"));
        m_server.Serve("/s/g7h8.woff2", Reply(200, ItalicBytes));
    }

    wxString Address() const { return m_server.Url(Query); }
    wxString Cached(const wxString& name) const { return m_cache + "/" + name; }

    const std::string Query = "/css?family=Test+Font:400,700";
    ScratchFolder m_scratch;
    LocalHttpsServer m_server;
    LocalHttpServer m_plain;
    wxString m_oldUserData;
    wxString m_cache;
};

} // namespace

TEST_F(GoogleFontDownloadTest, SavesOnlyHttpsWoffFontsUnderNamesMadeByTheProgram)
{
    ServeMixedCss();
    CHtmlGenerator generator;
    generator.m_googleFontsCaFile = m_server.CaFile();
    generator.DownloadGoogleFont("Test+Font", Address(), true);

    // The cache holds the CSS and the three accepted fonts, each under the
    // name made from family, weight and style, nothing under a server name.
    EXPECT_EQ(FilesIn(m_cache), (std::set<wxString>{"TestFont-400-700-woff2.css", "Test-Font.woff2",
                                                    "Test-Font-Bold.woff", "Test-Font-Italic.woff2"}));
    EXPECT_EQ(ReadBytes(Cached("Test-Font.woff2")), Woff2Bytes);
    EXPECT_EQ(ReadBytes(Cached("Test-Font-Bold.woff")), WoffBytes);
    EXPECT_EQ(ReadBytes(Cached("Test-Font-Italic.woff2")), ItalicBytes);
    EXPECT_FALSE(wxFileExists(m_scratch.File("escaped.woff2")));
    EXPECT_FALSE(wxFileExists(m_scratch.File("user/escaped.woff2")));

    // The TrueType file and the plain-http address are never asked for; the
    // redirect to http is not followed.
    EXPECT_FALSE(m_server.WasAsked("/s/e5f6.ttf"));
    EXPECT_TRUE(m_server.WasAsked("/s/redirect.woff2"));
    EXPECT_EQ(m_plain.RequestCount(), 0u);
    const std::vector<std::string> requests = m_server.Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/s/a1b2.woff2"), 1);

    // The web-font entries that become the page's @font-face rules point at
    // the saved files; italic and normal of one weight stay apart, and each
    // file sits in the slot of its own format.
    EXPECT_EQ(Entries(generator.m_fontFaceEntries),
              (std::vector<wxString>{"Test Font|||||" + Cached("Test-Font.woff2") + "|400",
                                     "Test Font||||" + Cached("Test-Font-Bold.woff") + "||700",
                                     "Test Font|||||" + Cached("Test-Font-Italic.woff2") + "|400|italic"}));

    // The service saw the WOFF2 browser.
    ASSERT_FALSE(m_server.RequestLog().empty());
    EXPECT_EQ(m_server.RequestLog().front().path, Query);
    EXPECT_EQ(m_server.RequestLog().front().userAgent,
              "Mozilla/5.0 (Windows NT 6.3; rv:39.0) Gecko/20100101 Firefox/39.0");
}

TEST_F(GoogleFontDownloadTest, WoffThenWoff2CallsFillOneEntryPerWeightAndStayCached)
{
    const std::string woff2Css =
        FontFace("400", "normal", "url(" + m_server.UrlUtf8("/s/r2.woff2") + ") format('woff2')") +
        FontFace("100", "normal", "url(" + m_server.UrlUtf8("/s/t2.woff2") + ") format('woff2')");
    const std::string woffCss =
        FontFace("400", "normal", "url(" + m_server.UrlUtf8("/s/r1.woff") + ") format('woff')") +
        FontFace("100", "normal", "url(" + m_server.UrlUtf8("/s/t1.woff") + ") format('woff')");
    m_server.Serve(Query, Reply(200, woff2Css, "", woffCss));
    for (const char* path : {"/s/r1.woff", "/s/t1.woff"})
        m_server.Serve(path, Reply(200, WoffBytes));
    for (const char* path : {"/s/r2.woff2", "/s/t2.woff2"})
        m_server.Serve(path, Reply(200, Woff2Bytes));

    const std::vector<wxString> expected{
        "Test Font||||" + Cached("Test-Font.woff") + "|" + Cached("Test-Font.woff2") + "|400",
        "Test Font||||" + Cached("Test-Font-Thin.woff") + "|" + Cached("Test-Font-Thin.woff2") + "|100"};
    {
        CHtmlGenerator generator;
        generator.m_googleFontsCaFile = m_server.CaFile();
        generator.DownloadGoogleFont("Test+Font", Address(), false);
        generator.DownloadGoogleFont("Test+Font", Address(), true);
        EXPECT_EQ(Entries(generator.m_fontFaceEntries), expected);
        EXPECT_TRUE(wxFileExists(Cached("TestFont-400-700-woff.css")));
        EXPECT_TRUE(wxFileExists(Cached("TestFont-400-700-woff2.css")));
    }
    const size_t requests = m_server.Requests().size();
    EXPECT_EQ(requests, 6u);

    // The next generation finds everything in the cache.
    CHtmlGenerator again;
    again.m_googleFontsCaFile = m_server.CaFile();
    again.DownloadGoogleFont("Test+Font", Address(), false);
    again.DownloadGoogleFont("Test+Font", Address(), true);
    EXPECT_EQ(Entries(again.m_fontFaceEntries), expected);
    EXPECT_EQ(m_server.Requests().size(), requests);
}

TEST_F(GoogleFontDownloadTest, UntrustedCertificateOrPlainHttpFetchesNothing)
{
    ServeMixedCss();
    // Without the test authority the server's certificate is not trusted.
    CHtmlGenerator generator;
    generator.DownloadGoogleFont("Test+Font", Address(), true);
    // A plain-http service address is refused before any request.
    wxString plain = Address();
    plain.Replace("https://", "http://");
    generator.m_googleFontsCaFile = m_server.CaFile();
    generator.DownloadGoogleFont("Other+Font", plain, false);

    EXPECT_TRUE(generator.m_fontFaceEntries.empty());
    EXPECT_TRUE(m_server.Requests().empty());
    // Only the empty CSS records are left, and they do not block a retry.
    EXPECT_EQ(FilesIn(m_cache), (std::set<wxString>{"TestFont-400-700-woff2.css", "TestFont-400-700-woff.css"}));
    generator.DownloadGoogleFont("Test+Font", Address(), true);
    EXPECT_EQ(generator.m_fontFaceEntries.size(), 3u);
}

TEST(GoogleFontNames, AreMadeFromFamilyWeightAndStyleOnly)
{
    const struct
    {
        const char* family;
        const char* weight;
        bool italic;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"Open Sans", "700", false, "woff2", "Open-Sans-Bold.woff2"},
        {"Open Sans", "400", false, "woff", "Open-Sans.woff"},
        {"Open Sans", "", false, "woff", "Open-Sans.woff"},
        {"Open Sans", "100", false, "woff", "Open-Sans-Thin.woff"},
        {"Open Sans", "900", true, "woff2", "Open-Sans-Heavy-Italic.woff2"},
        {"Open Sans", "400", true, "woff2", "Open-Sans-Italic.woff2"},
        {"Open Sans", "350", false, "woff2", "Open-Sans-350.woff2"},
        {"../../etc/passwd", "400", false, "woff", "------etc-passwd.woff"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeGoogleFontFileName(c.family, c.weight, c.italic, c.extension), c.expected) << c.family;

    const struct
    {
        const char* address;
        bool woff2;
        const char* expected;
    } css[] = {
        {"https://fonts.googleapis.com/css?family=Open+Sans:400,700", false, "OpenSans-400-700-woff.css"},
        {"https://fonts.googleapis.com/css?family=Open+Sans:400,700", true, "OpenSans-400-700-woff2.css"},
        {"https://h/css?family=Roboto:400&subset=cyrillic", true, "Roboto-400&subset=cyrillic-woff2.css"},
        {"https://h/css?family=../../x/y", false, "..-..-x-y-woff.css"},
    };
    for (const auto& c : css)
        EXPECT_EQ(MakeGoogleFontCssCacheName(c.address, c.woff2), c.expected) << c.address;
}

TEST(GoogleFontSources, OnlyHttpsWoffAndWoff2AreAccepted)
{
    const struct
    {
        const char* src;
        const char* extension;
    } cases[] = {
        {"url(https://fonts.gstatic.com/s/a/v1/x.woff2) format('woff2')", "woff2"},
        {"local('X'), url('https://fonts.gstatic.com/s/a/v1/x.WOFF') format('woff')", "woff"},
        {"url(https://fonts.gstatic.com/s/x.woff2?v=3#frag)", "woff2"},
        {"url(https://fonts.gstatic.com/s/x.ttf) format('truetype')", ""},
        {"url(http://fonts.gstatic.com/s/x.woff2)", ""},
        {"url(../x.woff2)", ""},
        {"url(https://fonts.gstatic.com/s/x.woff2.exe)", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetAcceptedGoogleFontExtension(ExtractGoogleFontSource(c.src)), c.extension) << c.src;
}

TEST(GoogleFontsHost, IsASettingWithTheServiceAsDefault)
{
    WorkFolderEnvironment environment;
    const struct
    {
        const char* setting; // null: unset
        const char* address;
    } cases[] = {
        {nullptr, "https://fonts.googleapis.com/css"},
        {"127.0.0.1:8443", "https://127.0.0.1:8443/css"},
        {"fonts.example.org", "https://fonts.example.org/css"},
        {"evil.example/x?", "https://fonts.googleapis.com/css"},
        {"user@evil.example", "https://fonts.googleapis.com/css"},
        {"", "https://fonts.googleapis.com/css"},
    };
    for (const auto& c : cases)
    {
        {
            const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
            if (c.setting)
                settings->Write("GoogleFontsHost", wxString(c.setting));
            else
                settings->DeleteEntry("GoogleFontsHost");
        }
        EXPECT_EQ(CHtmlGenerator::GetGoogleFontsCssAddress(), c.address) << (c.setting ? c.setting : "(unset)");
    }
}
