// Escaping of texts for script strings and HTML attribute values.
#include "core/ScriptEncoding.h"

#include <gtest/gtest.h>

TEST(ScriptEncoding, JsStringEscape)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"Layer1", L"Layer1"},
        {L"my-box_2.x", L"my-box_2.x"},
        {L"", L""},
        {L"it's", L"it\\'s"},
        {L"say \"hi\"", L"say \\\"hi\\\""},
        {L"C:\\temp", L"C:\\\\temp"},
        {L"a\r\nb\tc", L"a\\r\\nb\\tc"},
        {L"bell\x07 del\x7F", L"bell\\x07 del\\x7F"},
        {L"</script>", L"\\x3C/script>"},
        {L"<!-- x", L"\\x3C!-- x"},
        {L"a < b <b>", L"a < b <b>"},
        {L"line\x2028para\x2029", L"line\\u2028para\\u2029"},
        {L"Gr\x00FC\x00DF \x20AC", L"Gr\x00FC\x00DF \x20AC"},
        {L"<", L"<"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsStringEscape(c.text), wxString(c.expected)) << wxString(c.text).utf8_string();
}

TEST(ScriptEncoding, HtmlAttributeEncode)
{
    EXPECT_EQ(HtmlAttributeEncode(wxS("ShowObject('Layer1', 1);")), "ShowObject('Layer1', 1);");
    EXPECT_EQ(HtmlAttributeEncode(wxS("a \"b\" & <c>")), "a &quot;b&quot; &amp; &lt;c&gt;");
    // No exception for server script: a quote inside it still cannot end
    // the attribute.
    EXPECT_EQ(HtmlAttributeEncode(wxS("<?php echo \"x\"; ?>")), "&lt;?php echo &quot;x&quot;; ?&gt;");
    EXPECT_EQ(HtmlAttributeEncode(wxString::FromUTF8("caf\xC3\xA9")), wxString::FromUTF8("caf\xC3\xA9"));
}
