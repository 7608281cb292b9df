// Output sub-folders, generated text files and page bytes in the declared
// character set.
#include "output/HtmlGenerator.h"
#include "output/SiteTextFile.h"

#include "core/AppContext.h"
#include "core/CharacterSet.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <wx/filefn.h>

#include <cctype>

#include <gtest/gtest.h>

#include <string>

namespace
{

std::string Bytes(const wxCharBuffer& buffer)
{
    return std::string(buffer.data(), buffer.length());
}

const char* const kHead = "<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%s\">\r\n"
                          "<meta charset=\"%s\">\r\n</head>\r\n<body>";

wxString Page(const wxString& charset, const wxString& body)
{
    return wxString::Format(kHead, charset, charset) + body + wxS("</body>");
}

struct EncodingCase
{
    const char* name;
    const char* charset;
    const wchar_t* body;
    const char* usedCharset;
    const char* bodyBytes;
};

const EncodingCase kEncodings[] = {
    {"latin1_held", "ISO-8859-1", L"Caf\u00e9", "ISO-8859-1", "Caf\xE9"},
    {"latin1_euro_falls_back", "ISO-8859-1", L"5 \u20ac", "UTF-8", "5 \xE2\x82\xAC"},
    {"lower_case_declaration_falls_back", "iso-8859-1", L"\u4e2d", "UTF-8", "\xE4\xB8\xAD"},
    {"windows1252_euro", "Windows-1252", L"5 \u20ac", "Windows-1252", "5 \x80"},
    {"koi8r_cyrillic", "KOI8-R", L"\u0414\u0430", "KOI8-R", "\xE4\xC1"},
    {"ascii_declared_page_never_gets_latin1_bytes", "US-ASCII", L"\u00e9", "UTF-8", "\xC3\xA9"},
    {"korean_ksc5601", "KSC5601", L"\uac00", "KSC5601", "\xB0\xA1"},
    {"unknown_charset_falls_back", "x-no-such-charset", L"\u00e9", "UTF-8", "\xC3\xA9"},
    {"utf8", "UTF-8", L"\u00e9", "UTF-8", "\xC3\xA9"},
};

class PageEncoding : public ::testing::TestWithParam<EncodingCase>
{
};

TEST_P(PageEncoding, bytes_never_contradict_the_declaration)
{
    const EncodingCase& c = GetParam();
    wxString used;
    const std::string bytes = Bytes(CHtmlGenerator::EncodePageText(Page(c.charset, c.body), c.charset, used));
    EXPECT_EQ(used, c.usedCharset);
    const std::string declared = std::string(wxString::Format(kHead, c.usedCharset, c.usedCharset).utf8_str());
    EXPECT_EQ(bytes, declared + c.bodyBytes + "</body>");
}

INSTANTIATE_TEST_SUITE_P(HtmlGeneratorFolders, PageEncoding, ::testing::ValuesIn(kEncodings),
                         [](const ::testing::TestParamInfo<EncodingCase>& info)
                         { return std::string(info.param.name); });

TEST(HtmlGeneratorFolders, every_listed_charset_is_known_to_the_encoder)
{
    const CCharacterSet charsets;
    for (int i = 0; i < charsets.GetCount(); ++i)
    {
        wxString used;
        const wxString charset = charsets.GetCharset(i);
        const std::string bytes = Bytes(CHtmlGenerator::EncodePageText(Page(charset, wxS("abc")), charset, used));
        EXPECT_EQ(used, charset);
        EXPECT_NE(bytes.find("charset=" + std::string(charset.utf8_str())), std::string::npos) << charset;
    }
}

TEST(HtmlGeneratorFolders, fallback_changes_only_the_head_declarations)
{
    const wxString text = Page(wxS("ISO-8859-1"), wxS("<p>charset=ISO-8859-1 \u20ac</p>"));
    wxString used;
    const std::string bytes = Bytes(CHtmlGenerator::EncodePageText(text, wxS("ISO-8859-1"), used));
    EXPECT_EQ(used, "UTF-8");
    EXPECT_EQ(bytes.find("charset=ISO-8859-1"), bytes.find("<p>") + 3);
    EXPECT_EQ(bytes.find("ISO-8859-1\">"), std::string::npos);
}

struct PageSite
{
    PageSite()
    {
        item = site.AddItem(wxS("index"));
        site.Place(item, new CTestBox(wxRect(10, 20, 100, 30)), wxS("box"));
        generator.m_documentType = 3;
        generator.m_document = &site.document;
    }
    ObjectTestSite site;
    CTessaraPageItem* item = nullptr;
    CHtmlGenerator generator;
};

TEST(HtmlGeneratorFolders, latin1_page_is_written_in_latin1)
{
    ScratchFolder folder;
    PageSite s;
    s.generator.m_charset = wxS("ISO-8859-1");
    s.generator.m_title = wxS("Caf\u00e9");
    const wxString path = folder.File(wxS("index.html"));
    ASSERT_TRUE(s.generator.WritePage(s.item, s.item->m_page.m_objects, path, 0, false));
    const std::string bytes = ReadFileText(path);
    // The declaration's letter case is the head writer's.
    std::string lower = bytes;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(lower.find("<meta charset=\"iso-8859-1\">"), std::string::npos);
    EXPECT_NE(bytes.find("<title>Caf\xE9</title>"), std::string::npos);
}

TEST(HtmlGeneratorFolders, latin1_page_with_other_characters_is_declared_utf8)
{
    ScratchFolder folder;
    PageSite s;
    s.generator.m_charset = wxS("ISO-8859-1");
    s.generator.m_title = wxS("Caf\u00e9 \u20ac");
    const wxString path = folder.File(wxS("index.html"));
    ASSERT_TRUE(s.generator.WritePage(s.item, s.item->m_page.m_objects, path, 0, false));
    const std::string bytes = ReadFileText(path);
    EXPECT_NE(bytes.find("<meta charset=\"UTF-8\">"), std::string::npos);
    EXPECT_EQ(bytes.find("ISO-8859-1"), std::string::npos);
    EXPECT_NE(bytes.find("<title>Caf\xC3\xA9 \xE2\x82\xAC</title>"), std::string::npos);
    wxString tool;
    EXPECT_EQ(ValidateHtmlFile(path, tool), "") << tool;
}

class OutputSubfolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppContext::Get().SetPublishFolderProvider(
            [](const wxString& path, const CTessaraObject*) -> wxString
            {
                if (path.EndsWith(wxS(".css")))
                    return wxS("styles");
                if (path.EndsWith(wxS(".js")))
                    return wxS("assets/scripts");
                if (path.EndsWith(wxS(".ttf")))
                    return wxS("../fonts");
                if (path.EndsWith(wxS(".png")))
                    return wxS("/tmp/images");
                return wxString();
            });
    }
    void TearDown() override { CAppContext::Get().SetPublishFolderProvider(nullptr); }
};

TEST_F(OutputSubfolders, sub_folder_is_created_inside_the_output_folder)
{
    ScratchFolder folder;
    const wxString output = folder.File(wxS("site"));
    EXPECT_EQ(PrepareOutputSubfolder(output, wxS("x.css")), "styles");
    EXPECT_TRUE(wxDirExists(output + wxS("/styles")));
    EXPECT_EQ(PrepareOutputSubfolder(output, wxS("x.js")), "assets/scripts");
    EXPECT_TRUE(wxDirExists(output + wxS("/assets/scripts")));
    EXPECT_EQ(PrepareOutputSubfolder(output, wxS("page.html")), "");
}

TEST_F(OutputSubfolders, missing_output_folder_is_created_for_files_without_sub_folder)
{
    ScratchFolder folder;
    const wxString output = folder.File(wxS("new/site"));
    EXPECT_EQ(PrepareOutputSubfolder(output, wxS("page.html")), "");
    EXPECT_TRUE(wxDirExists(output));
}

TEST_F(OutputSubfolders, sub_folder_setting_leading_outside_is_refused)
{
    ScratchFolder folder;
    const wxString output = folder.MakeFolder(wxS("site"));
    EXPECT_EQ(PrepareOutputSubfolder(output, wxS("x.ttf")), "");
    EXPECT_FALSE(wxDirExists(folder.File(wxS("fonts"))));
    EXPECT_EQ(PrepareOutputSubfolder(output, wxS("a.png")), "");
    EXPECT_EQ(PrepareOutputSubfolder(wxString(), wxS("x.ttf")), "");
}

TEST_F(OutputSubfolders, empty_output_folder_creates_nothing_and_names_the_same_sub_folder)
{
    ScratchFolder folder;
    const wxString before = wxGetCwd();
    wxSetWorkingDirectory(folder.Path());
    EXPECT_EQ(PrepareOutputSubfolder(wxString(), wxS("x.css")), "styles");
    EXPECT_EQ(PrepareOutputSubfolder(wxString(), wxS("x.js")), "assets/scripts");
    EXPECT_FALSE(wxDirExists(folder.File(wxS("styles"))));
    EXPECT_FALSE(wxDirExists(folder.File(wxS("assets"))));
    wxSetWorkingDirectory(before);
}

TEST(HtmlGeneratorFolders, text_file_is_utf8_with_line_ends_kept)
{
    ScratchFolder folder;
    const wxString path = folder.File(wxS("a.css"));
    ASSERT_TRUE(WriteTextFile(path, wxS("a\r\nb\n\u00e9"), false));
    EXPECT_EQ(ReadFileText(path), "a\r\nb\n\xC3\xA9");
    ASSERT_TRUE(WriteTextFile(path, wxS("x"), true));
    EXPECT_EQ(ReadFileText(path), "\xEF\xBB\xBFx");
    ASSERT_TRUE(WriteTextFile(path, wxString(), false));
    EXPECT_EQ(ReadFileText(path), "");
}

TEST(HtmlGeneratorFolders, text_file_in_missing_folder_is_reported)
{
    ScratchFolder folder;
    LogCapture log;
    EXPECT_FALSE(WriteTextFile(folder.File(wxS("missing/a.js")), wxS("x"), false));
    EXPECT_FALSE(wxFileExists(folder.File(wxS("missing/a.js"))));
}

} // namespace
