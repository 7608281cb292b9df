// sitemap.xml and robots.txt of a published site.
#include "document/TessaraDoc.h"

#include "core/SafeFileWriter.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/utils.h>

namespace
{
std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened())
        return bytes;
    bytes.resize(static_cast<size_t>(file.Length()));
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

// Runs a command line; its exit code, with its output in `output`.
int RunTool(const wxString& command, wxString* output = nullptr)
{
    wxArrayString out, errors;
    const int code = wxExecute(command, out, errors, wxEXEC_SYNC);
    if (output)
    {
        for (const wxString& line : out)
            *output << line << "\n";
        for (const wxString& line : errors)
            *output << line << "\n";
    }
    return code;
}

struct SitemapSite : ObjectTestSite
{
    SitemapSite()
    {
        document.SiteUrl = "https://www.example.com";
        document.GenerateSitemap = true;
        document.GenerateRobotsTxt = true;
        home = AddItem("index");
        about = AddItem("about \"us\" & <friends>");
        blog = AddItem("blog", nullptr, true);
        blogIndex = AddItem("index", blog);
        post = AddItem("post", blog);
        hidden = AddItem("hidden", blog);
        hidden->m_page.m_excludeFromSitemap = true;
        hiddenChild = AddItem("child", hidden);
        const wxDateTime date(17, wxDateTime::Dec, 2026, 12, 0, 0);
        for (CTessaraPageItem* item : document.GetAllPageItems())
            item->m_page.m_dateModified = date;
    }
    CTessaraPageItem* home;
    CTessaraPageItem* about;
    CTessaraPageItem* blog;
    CTessaraPageItem* blogIndex;
    CTessaraPageItem* post;
    CTessaraPageItem* hidden;
    CTessaraPageItem* hiddenChild;
};

const wxString SchemaPath = wxString(CORVELA_TEST_DATA_DIR) + "/sitemap/sitemap.xsd";
} // namespace

TEST(TessaraDocSitemap, SitemapListsEveryPageAndIsValidAgainstTheSchema)
{
    SitemapSite site;
    site.post->m_page.m_sitemapChangeFrequency = 9;
    site.post->m_page.m_sitemapPriority = 12;
    site.about->m_page.m_sitemapPriority = 0;
    ScratchFolder out;
    ASSERT_TRUE(site.document.WriteSitemap(out.Path()));

    const std::string xml = ReadBytes(out.File("sitemap.xml"));
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" >\r\n"
        "\t<url>\r\n\t\t<loc>https://www.example.com/</loc>\r\n\t\t<lastmod>2026-12-17</lastmod>\r\n"
        "\t\t<changefreq>monthly</changefreq>\r\n\t\t<priority>0.5</priority>\r\n\t</url>\r\n"
        "\t<url>\r\n\t\t<loc>https://www.example.com/about \"us\" &amp; &lt;friends&gt;.html</loc>\r\n"
        "\t\t<lastmod>2026-12-17</lastmod>\r\n"
        "\t\t<changefreq>monthly</changefreq>\r\n\t\t<priority>1.0</priority>\r\n\t</url>\r\n"
        "\t<url>\r\n\t\t<loc>https://www.example.com/blog/</loc>\r\n\t\t<lastmod>2026-12-17</lastmod>\r\n"
        "\t\t<changefreq>monthly</changefreq>\r\n\t\t<priority>0.5</priority>\r\n\t</url>\r\n"
        "\t<url>\r\n\t\t<loc>https://www.example.com/blog/post.html</loc>\r\n\t\t<lastmod>2026-12-17</lastmod>\r\n"
        "\t\t<changefreq>always</changefreq>\r\n\t\t<priority>0.5</priority>\r\n\t</url>\r\n"
        "\t<url>\r\n\t\t<loc>https://www.example.com/blog/child.html</loc>\r\n"
        "\t\t<lastmod>2026-12-17</lastmod>\r\n"
        "\t\t<changefreq>monthly</changefreq>\r\n\t\t<priority>0.5</priority>\r\n\t</url>\r\n"
        "</urlset>\r\n";
    EXPECT_EQ(xml, expected);
    // Out-of-range indexes are repaired in the page.
    EXPECT_EQ(site.post->m_page.m_sitemapChangeFrequency, 0);
    EXPECT_EQ(site.post->m_page.m_sitemapPriority, 5);

    wxString output;
    EXPECT_EQ(RunTool("xmllint --noout --schema " + SchemaPath + " " + out.File("sitemap.xml"), &output), 0) << output;
}

TEST(TessaraDocSitemap, LanguageAlternatesAddTheXhtmlNamespaceAndStayWellFormed)
{
    SitemapSite site;
    // Also on a page that is itself left out of the sitemap.
    site.hidden->m_page.m_hreflang.Add("de|https://www.example.com/de/hidden.html");
    site.post->m_page.m_hreflang.Add("en-GB|https://www.example.com/post.html?a=1&b=\"2\"");
    site.post->m_page.m_hreflang.Add("x\" onload=\"y|https://www.example.com/x.html");
    ScratchFolder out;
    ASSERT_TRUE(site.document.WriteSitemap(out.Path()));

    const std::string xml = ReadBytes(out.File("sitemap.xml"));
    EXPECT_NE(xml.find("<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" "
                       "xmlns:xhtml=\"http://www.w3.org/1999/xhtml\" >"),
              std::string::npos);
    EXPECT_NE(xml.find("\t\t<xhtml:link href=\"https://www.example.com/post.html?a=1&amp;b=&quot;2&quot;\" "
                       "hreflang=\"en-GB\" rel=\"alternate\" />\r\n"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("de/hidden"), std::string::npos);
    wxString output;
    EXPECT_EQ(RunTool("xmllint --noout " + out.File("sitemap.xml"), &output), 0) << output;
}

TEST(TessaraDocSitemap, SiteWithoutListedPagesGivesTwoLines)
{
    ObjectTestSite site;
    site.document.GenerateSitemap = true;
    site.AddItem("folder", nullptr, true);
    ScratchFolder out;
    ASSERT_TRUE(site.document.WriteSitemap(out.Path()));
    EXPECT_EQ(ReadBytes(out.File("sitemap.xml")), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                                  "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" >"
                                                  "</urlset>\r\n");
}

TEST(TessaraDocSitemap, RobotsTxtRules)
{
    SitemapSite site;
    site.document.RobotsRule = 1;
    site.blog->m_page.m_robots = 1;
    CTessaraPageItem* archive = site.AddItem("archive", site.blog, true);
    archive->m_page.m_robots = 2;
    site.document.FileTypeFolders.Clear();
    site.document.FileTypeFolders.Add("jpg,png|images|2");
    site.document.FileTypeFolders.Add("gif|images|1");
    site.document.FileTypeFolders.Add("css|css|0");
    site.document.FileTypeFolders.Add("js|scripts|1");
    ScratchFolder out;
    ASSERT_TRUE(site.document.WriteRobotsTxt(out.Path()));
    EXPECT_EQ(ReadBytes(out.File("robots.txt")), "User-agent: *\n"
                                                 "Disallow: /\n"
                                                 "Allow: /blog/\n"
                                                 "Disallow: /blog/archive/\n"
                                                 "Disallow: /images/\n"
                                                 "Allow: /scripts/\n"
                                                 "Sitemap: https://www.example.com/sitemap.xml\n");

    site.document.GenerateSitemap = false;
    site.document.RobotsRule = 0;
    site.document.FileTypeFolders.Clear();
    site.blog->m_page.m_robots = 0;
    archive->m_page.m_robots = 0;
    ASSERT_TRUE(site.document.WriteRobotsTxt(out.Path()));
    EXPECT_EQ(ReadBytes(out.File("robots.txt")), "User-agent: *\nAllow: /\n");
}

TEST(TessaraDocSitemap, SwitchedOffWritesNothing)
{
    SitemapSite site;
    site.document.GenerateSitemap = false;
    site.document.GenerateRobotsTxt = false;
    ScratchFolder out;
    EXPECT_TRUE(site.document.WriteSitemap(out.Path()));
    EXPECT_TRUE(site.document.WriteRobotsTxt(out.Path()));
    EXPECT_FALSE(wxFileExists(out.File("sitemap.xml")));
    EXPECT_FALSE(wxFileExists(out.File("robots.txt")));
}

TEST(TessaraDocSitemap, unwritable_site_files_report_failure_and_keep_the_old_file)
{
    SitemapSite site;
    ScratchFolder out;
    LogCapture log;
    // A folder that does not exist cannot take the files.
    EXPECT_FALSE(site.document.WriteSitemap(out.File("missing")));
    EXPECT_FALSE(site.document.WriteRobotsTxt(out.File("missing")));

    out.Write("robots.txt", "old");
    out.Write("sitemap.xml", "old");
    CSafeFileWriter::SetWriteFailureAfterForTesting(10);
    EXPECT_FALSE(site.document.WriteRobotsTxt(out.Path()));
    EXPECT_FALSE(site.document.WriteSitemap(out.Path()));
    CSafeFileWriter::SetWriteFailureAfterForTesting(-1);
    EXPECT_EQ(ReadBytes(out.File("robots.txt")), "old");
    EXPECT_EQ(ReadBytes(out.File("sitemap.xml")), "old");
    EXPECT_FALSE(log.Messages().empty());
}
