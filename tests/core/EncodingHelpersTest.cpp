#include "core/EncodingHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace
{

std::string S(const wxString& text)
{
    return text.utf8_string();
}

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// Sets the TZ variable for one test and restores it afterwards.
class TimeZone
{
public:
    explicit TimeZone(const char* zone)
    {
        const char* previous = std::getenv("TZ");
        m_hadPrevious = previous != nullptr;
        if (m_hadPrevious)
            m_previous = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (m_hadPrevious)
            setenv("TZ", m_previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_previous;
    bool m_hadPrevious = false;
};

} // namespace

// One row per input: HtmlEncode, XmlEncode text mode, attribute mode, TextToHtml.
TEST(EncodingHelpers, the_escapers_follow_their_own_rules)
{
    const struct
    {
        const char* input;
        const char* html;
        const char* xmlText;
        const char* xmlAttribute;
        const char* textToHtml;
    } rows[] = {
        {"\"", "&quot;", "\"", "&quot;", "&quot;"},
        {"&", "&amp;", "&amp;", "&amp;", "&amp;"},
        {"'", "'", "'", "&apos;", "&apos;"},
        {"<b>", "&lt;b&gt;", "&lt;b&gt;", "&lt;b&gt;", "&lt;b&gt;"},
        {"a\nb", "a\nb", "a\nb", "a\nb", "a<br>b"},
        {"a\r\nb", "a\r\nb", "a\r\nb", "a\r\nb", "a<br>b"},
        {"\xC3\xA9", "&#233;", "&#233;", "&#233;", "&eacute;"},
        {"\xE2\x82\xAC", "&#8364;", "&#8364;", "&#8364;", "&euro;"},
        {"\xC4\x80", "&#256;", "&#256;", "&#256;", "&#256;"},
        {"\xC2\xA0", "&#160;", "&#160;", "&#160;", "&nbsp;"},
        {"\xF0\x9F\x98\x80", "&#128512;", "&#128512;", "&#128512;", "&#128512;"},
        {"a  b", "a  b", "a  b", "a  b", "a&nbsp; b"},
        {"<?php echo $a & $b; ?>", "<?php echo $a & $b; ?>", "<?php echo $a & $b; ?>", "<?php echo $a & $b; ?>",
         "&lt;?php echo $a &amp; $b; ?&gt;"},
        {"x \"y\" <?= 1 ?>", "x \"y\" <?= 1 ?>", "x \"y\" <?= 1 ?>", "x \"y\" <?= 1 ?>",
         "x &quot;y&quot; &lt;?= 1 ?&gt;"},
        {"", "", "", "", ""},
    };
    for (const auto& row : rows)
    {
        const wxString input = U(row.input);
        EXPECT_EQ(S(HtmlEncode(input)), row.html) << row.input;
        EXPECT_EQ(S(XmlEncode(input, false)), row.xmlText) << row.input;
        EXPECT_EQ(S(XmlEncode(input, true)), row.xmlAttribute) << row.input;
        EXPECT_EQ(S(TextToHtml(input)), row.textToHtml) << row.input;
    }
}

TEST(EncodingHelpers, text_to_html_keeps_the_width_of_space_runs)
{
    const struct
    {
        int spaces;
        const char* expected;
    } runs[] = {
        {1, "a b"},
        {2, "a&nbsp; b"},
        {3, "a&nbsp;&nbsp; b"},
        {4, "a&nbsp;&nbsp;&nbsp; b"},
        {6, "a&nbsp;&nbsp; &nbsp;&nbsp; b"},
    };
    for (const auto& run : runs)
        EXPECT_EQ(S(TextToHtml("a" + wxString(' ', run.spaces) + "b")), run.expected) << run.spaces << " spaces";
    EXPECT_EQ(S(TextToHtml("line one\r\nline two\n")), "line one<br>line two<br>");
}

TEST(EncodingHelpers, text_to_html_is_linear_on_long_space_runs)
{
    const wxString input = wxString(' ', 200000) + "x";
    const wxString html = TextToHtml(input);
    EXPECT_FALSE(html.Contains("  ")) << "no two spaces remain in a row";
    EXPECT_TRUE(html.EndsWith(" x"));
}

TEST(EncodingHelpers, html_decode)
{
    EXPECT_EQ(S(HtmlDecode("a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;")), "a & b <c> \"d\" 'e'");
    EXPECT_EQ(S(HtmlDecode("&eacute;&#233;&#xE9;&euro;")), "\xC3\xA9\xC3\xA9\xC3\xA9\xE2\x82\xAC");
    // The toolkit's decoder also reads a known entity without its semicolon.
    EXPECT_EQ(S(HtmlDecode("&unknown; & &amp")), "&unknown; & &");
    // Round trip of the escapers for text without server script.
    const wxString text = U("Caf\xC3\xA9 \"Zum & L\xC3\xB6wen\" <3 \xE2\x82\xAC");
    EXPECT_EQ(HtmlDecode(HtmlEncode(text)), text);
    EXPECT_EQ(HtmlDecode(XmlEncode(text, true)), text);
}

TEST(EncodingHelpers, url_encoding_of_ascii)
{
    const std::string kept = "AZaz09!'*-._~";
    for (char c : kept)
        EXPECT_FALSE(NeedsUrlEncoding(wxUniChar(c))) << c;
    EXPECT_EQ(S(UrlEncode(kept)), kept);

    const std::string encoded = " \"#$%&()+,/:;<=>?@[\\]^`{|}\x7F";
    for (char c : encoded)
        EXPECT_TRUE(NeedsUrlEncoding(wxUniChar(c))) << int(c);
    for (int code = 0; code < 32; ++code)
        EXPECT_TRUE(NeedsUrlEncoding(wxUniChar(code))) << code;

    EXPECT_EQ(S(UrlEncode("a b")), "a%20b");
    EXPECT_EQ(S(UrlEncode("https://x.org/a?b=c&d")), "https%3A%2F%2Fx.org%2Fa%3Fb%3Dc%26d");
    EXPECT_EQ(S(UrlEncode("\t\x7F")), "%09%7F");
}

TEST(EncodingHelpers, url_encode_writes_non_ascii_as_utf8_bytes)
{
    EXPECT_EQ(S(UrlEncode(U("\xC3\xA9"))), "%C3%A9");
    EXPECT_EQ(S(UrlEncode(U("\xE2\x82\xAC"))), "%E2%82%AC");
    EXPECT_EQ(S(UrlEncode(U("\xC2\x80"))), "%C2%80");
    EXPECT_EQ(S(UrlEncode(U("\xF0\x9F\x98\x80"))), "%F0%9F%98%80");
    EXPECT_EQ(S(UrlEncode(U("Stra\xC3\x9F"
                            "e 1.jpg"))),
              "Stra%C3%9Fe%201.jpg");
}

TEST(EncodingHelpers, normalize_base64)
{
    EXPECT_EQ(S(NormalizeBase64("QUJD")), "QUJD");
    EXPECT_EQ(S(NormalizeBase64("QU\r\nJD\n")), "QUJD");
    EXPECT_EQ(S(NormalizeBase64("QUJDRA")), "QUJDRA==");
    EXPECT_EQ(S(NormalizeBase64("QUJD\nREU")), "QUJDREU=");
    EXPECT_EQ(S(NormalizeBase64("")), "");
}

TEST(EncodingHelpers, md5_of_the_rfc_1321_test_suite)
{
    const struct
    {
        const char* text;
        const char* digest;
    } suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& row : suite)
    {
        EXPECT_EQ(S(MD5String(row.text)), row.digest) << row.text;
        EXPECT_EQ(S(MD5OfText(row.text)), row.digest) << row.text;
    }
    // Non-ASCII text is digested as its UTF-8 bytes ("é" is C3 A9).
    EXPECT_EQ(S(MD5String(U("\xC3\xA9"))), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(EncodingHelpers, md5_from_several_threads)
{
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back(
            [&results, i]
            {
                for (int n = 0; n < 200; ++n)
                    results[i] = S(MD5String("abc"));
            });
    for (auto& thread : threads)
        thread.join();
    for (const auto& result : results)
        EXPECT_EQ(result, "900150983cd24fb0d6963f7d28e17f72");
}

TEST(EncodingHelpers, http_date)
{
    wxString text = "previous";
    FormatHttpDate(wxDateTime(5, wxDateTime::Mar, 2024, 9, 7, 0).MakeFromTimezone(wxDateTime::UTC), text);
    EXPECT_EQ(S(text), "Tue, 05 Mar 2024 09:07:00 GMT");

    FormatHttpDate(wxDateTime(31, wxDateTime::Dec, 1999, 23, 59, 59).MakeFromTimezone(wxDateTime::UTC), text);
    EXPECT_EQ(S(text), "Fri, 31 Dec 1999 23:59:59 GMT");

    FormatHttpDate(wxDefaultDateTime, text);
    EXPECT_EQ(S(text), "");
}

TEST(EncodingHelpers, http_date_of_local_midnight_east_of_utc_is_the_previous_day)
{
    TimeZone berlin("Europe/Berlin");
    const wxDateTime localMidnight(1, wxDateTime::Jun, 2024, 0, 0, 0);
    wxString text;
    FormatHttpDate(localMidnight, text);
    EXPECT_EQ(S(text), "Fri, 31 May 2024 22:00:00 GMT");
}

TEST(EncodingHelpers, mime_types)
{
    wxString type = "default/type";
    GetMimeType("/tmp/file.zzqqunknownext", type);
    EXPECT_EQ(S(type), "default/type");

    type = "default/type";
    GetMimeType("/tmp/no-extension", type);
    EXPECT_EQ(S(type), "default/type");

    type = "default/type";
    GetMimeType("/tmp/picture.png", type);
    EXPECT_EQ(S(type), "image/png");
}
