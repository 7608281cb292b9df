#include "site/import/FetchedPageText.h"

#include <gtest/gtest.h>

#include <string>

TEST(FetchedPageTextTest, HtmlIsRecognisedByItsMimeType)
{
    EXPECT_TRUE(IsHtmlMimeType("text/html"));
    EXPECT_TRUE(IsHtmlMimeType("Text/HTML; charset=utf-8"));
    EXPECT_FALSE(IsHtmlMimeType("application/xhtml+xml"));
    EXPECT_FALSE(IsHtmlMimeType("image/png"));
    EXPECT_FALSE(IsHtmlMimeType(""));

    EXPECT_EQ(MimeTypeOfAddress("http://host/a/page.HTML"), "text/html");
    EXPECT_EQ(MimeTypeOfAddress("http://host/index.htm?x=1#top"), "text/html");
    EXPECT_EQ(MimeTypeOfAddress("http://host/"), "");
    EXPECT_EQ(MimeTypeOfAddress("http://host/page.php"), "");
}

TEST(FetchedPageTextTest, TheServersCharacterSetComesFirst)
{
    struct Case
    {
        const char* mimeType;
        std::string bytes;
        const char* utf8;
    };
    const Case cases[] = {
        {"text/html; charset=ISO-8859-1", "<p>Caf\xE9</p>", "<p>Caf\xC3\xA9</p>"},
        {"text/html; charset=\"utf-8\"", "<p>Caf\xC3\xA9</p>", "<p>Caf\xC3\xA9</p>"},
        // The server's word wins over the page's.
        {"text/html;charset=windows-1252", "<meta charset=\"utf-8\"><p>\x80</p>",
         "<meta charset=\"utf-8\"><p>\xE2\x82\xAC</p>"},
        {"text/html", "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=iso-8859-1\">\xE9",
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=iso-8859-1\">\xC3\xA9"},
        {"text/html", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mimeType);
        EXPECT_EQ(DecodeFetchedPage(c.bytes.data(), c.bytes.size(), c.mimeType), wxString::FromUTF8(c.utf8));
    }
}
