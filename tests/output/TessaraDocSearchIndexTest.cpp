// The site search index script.
#include "document/TessaraDoc.h"

#include "core/AppContext.h"
#include "document/TessaraPageItem.h"
#include "objects/text/WebText.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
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

int RunTool(const wxString& command, wxString* output)
{
    wxArrayString out, errors;
    const int code = wxExecute(command, out, errors, wxEXEC_SYNC);
    for (const wxString& line : out)
        *output << line << "\n";
    for (const wxString& line : errors)
        *output << line << "\n";
    return code;
}

// The records as node reads them: one line "url|title|keywords|description"
// per record, each value as JSON.
std::string LoadRecords(const wxString& script)
{
    ScratchFolder folder;
    const wxString reader =
        folder.Write("read.js", "const fs = require('fs');\n"
                                "eval(fs.readFileSync(process.argv[2], 'utf8'));\n"
                                "const db = new SearchDatabase();\n"
                                "for (let i = 0; i < database_length; i++)\n"
                                "  console.log([db[i].url, db[i].title, db[i].keywords, db[i].description]"
                                ".map(v => JSON.stringify(v)).join('|'));\n");
    wxString output;
    EXPECT_EQ(RunTool("node " + reader + " " + script, &output), 0) << output;
    return output.utf8_string();
}

struct IndexSite : ObjectTestSite
{
    IndexSite()
    {
        document.GenerateSearchIndex = true;
        document.SearchIndexSource = 0;
        about = AddItem("about");
        about->m_page.m_title = "About us";
        about->m_page.m_keywords = "Web, Design, web 2024 3D";
        about->m_page.m_description = "Who \"we\" are";
        blog = AddItem("blog", nullptr, true);
        year = AddItem("2024", blog, true);
        post = AddItem("post", year);
        post->m_page.m_title = "Say \"hi\" \\ </script><script>alert(1)</script>";
        post->m_page.m_keywords = "It's 'quoted' o'clock";
        excluded = AddItem("excluded");
        excluded->m_page.m_excludeFromSearchIndex = true;
        below = AddItem("below", excluded);
    }
    CTessaraPageItem* about;
    CTessaraPageItem* blog;
    CTessaraPageItem* year;
    CTessaraPageItem* post;
    CTessaraPageItem* excluded;
    CTessaraPageItem* below;
};
} // namespace

TEST(TessaraDocSearchIndex, MetaTagsIndexIsAValidScriptWithEscapedValues)
{
    IndexSite site;
    ScratchFolder out;
    ASSERT_TRUE(site.document.WriteSearchIndex(out.Path()));
    const wxString path = out.File("searchindex.js");
    const std::string script = ReadBytes(path);

    EXPECT_EQ(script.rfind("// search index for Corvela\r\nvar database_length = 0;\r\n\r\n"
                           "function SearchPage(url, title, keywords, description)\r\n{\r\n",
                           0),
              0u);
    EXPECT_NE(script.find("   this[database_length++] = new SearchPage(\"about.html\", \"About us\", \"web design \", "
                          "\"Who  we  are\");\r\n"),
              std::string::npos)
        << script;
    EXPECT_EQ(script.find("</script>"), std::string::npos);
    EXPECT_EQ(script.substr(script.size() - 20), "   return this;\r\n}\r\n");
    EXPECT_EQ(script.find("\xEF\xBB\xBF"), std::string::npos);

    wxString output;
    EXPECT_EQ(RunTool("node --check " + path, &output), 0) << output;
    EXPECT_EQ(LoadRecords(path), "\"about.html\"|\"About us\"|\"web design \"|\"Who  we  are\"\n"
                                 "\"blog/2024/post.html\"|\"Say \\\"hi\\\" \\\\ </script><script>alert(1)</script>\"|"
                                 "\"it quoted clock \"|\"\"\n"
                                 "\"below.html\"|\"Untitled Page\"|\"\"|\"\"\n");
}

TEST(TessaraDocSearchIndex, AllTextKeepsWordsAsWrittenAndAbsoluteLinksUseTheBaseUrl)
{
    IndexSite site;
    site.document.SearchIndexAllText = true;
    site.document.SearchIndexAbsoluteLinks = true;
    site.document.WebsiteAddress = "https://www.example.com";
    site.about->m_page.m_description = "Who \"we\" are\\";
    ScratchFolder out;
    ASSERT_TRUE(site.document.WriteSearchIndex(out.Path()));
    EXPECT_EQ(site.document.WebsiteAddress, "https://www.example.com/");
    const std::string records = LoadRecords(out.File("searchindex.js"));
    EXPECT_NE(records.find("\"https://www.example.com/about.html\"|\"About us\"|\"Web, Design, web 2024 3D \"|"
                           "\"Who \\\"we\\\" are \"\n"),
              std::string::npos)
        << records;
    EXPECT_NE(records.find("\"https://www.example.com/blog/2024/post.html\"|"), std::string::npos);

    // A base URL ending in "//" keeps both slashes; normalising twice adds
    // nothing.
    site.document.WebsiteAddress = "https://www.example.com//";
    ASSERT_TRUE(site.document.WriteSearchIndex(out.Path()));
    ASSERT_TRUE(site.document.WriteSearchIndex(out.Path()));
    EXPECT_EQ(site.document.WebsiteAddress, "https://www.example.com//");
}

TEST(TessaraDocSearchIndex, TextOnlyAndPageContentCollectTheWordsOfThePage)
{
    IndexSite site;
    auto* text = site.Place(site.about, new CWebText(wxRect(10, 10, 200, 40)), "Text1");
    text->m_Buffer.AddParagraph("Fresh Bread baked daily");
    site.Place(site.about, new CTestBox(wxRect(10, 60, 100, 20)), "Pastry");

    ScratchFolder out;
    site.document.SearchIndexSource = 2;
    ASSERT_TRUE(site.document.WriteSearchIndex(out.Path()));
    std::string records = LoadRecords(out.File("searchindex.js"));
    EXPECT_NE(records.find("\"about.html\"|\"About us\"|\"fresh bread baked daily \"|"), std::string::npos) << records;

    site.document.SearchIndexSource = 1;
    ASSERT_TRUE(site.document.WriteSearchIndex(out.Path()));
    records = LoadRecords(out.File("searchindex.js"));
    EXPECT_NE(records.find("pastry"), std::string::npos) << records;
    EXPECT_EQ(site.about->m_page.m_activeBreakpoint, -1);
}

TEST(TessaraDocSearchIndex, GoesToTheScriptFolderAndIsSkippedWhenOff)
{
    IndexSite site;
    ScratchFolder out;
    CAppContext::Get().SetPublishFolderProvider([](const wxString&, const CTessaraObject*) { return wxS("js"); });
    const bool written = site.document.WriteSearchIndex(out.Path());
    CAppContext::Get().SetPublishFolderProvider(nullptr);
    ASSERT_TRUE(written);
    EXPECT_TRUE(wxFileExists(out.File("js/searchindex.js")));

    out.Write("searchindex.js", "old");
    site.document.GenerateSearchIndex = false;
    EXPECT_TRUE(site.document.WriteSearchIndex(out.Path()));
    EXPECT_EQ(ReadBytes(out.File("searchindex.js")), "old");
}

TEST(TessaraDocSearchIndex, index_file_name_from_the_project_cannot_leave_the_site_folder)
{
    IndexSite site;
    ScratchFolder scratch;
    const wxString out = scratch.MakeFolder("site");
    LogCapture log;
    for (const char* name : {"../escaped.js", "/tmp/corvela-escaped.js", "", ".."})
    {
        site.document.SearchIndexFile = name;
        EXPECT_FALSE(site.document.WriteSearchIndex(out)) << name;
    }
    EXPECT_FALSE(wxFileExists(scratch.File("escaped.js")));
    EXPECT_FALSE(wxFileExists("/tmp/corvela-escaped.js"));

    site.document.SearchIndexFile = "search/index.js";
    EXPECT_TRUE(site.document.WriteSearchIndex(out));
    EXPECT_TRUE(wxFileExists(scratch.File("site/search/index.js")));
}
