#include "core/JsonReader.h"
#include "core/XmlDocument.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <string>

namespace
{
wxString DataFile(const wxString& name)
{
    return wxString(CORVELA_TEST_DATA_DIR) + "/json/" + name;
}

// name{text}(children), as in the XML tests.
std::string Dump(const CXmlElement& element)
{
    wxString out = element.m_name;
    if (!element.m_text.empty())
        out << '{' << element.m_text << '}';
    if (!element.m_children.empty())
    {
        out << '(';
        for (size_t i = 0; i < element.m_children.size(); ++i)
            out << (i ? " " : "") << wxString::FromUTF8(Dump(*element.m_children[i]));
        out << ')';
    }
    return out.utf8_string();
}

struct Result
{
    int code;
    std::string tree;
};

Result Read(const wxString& text)
{
    CXmlDocument doc;
    doc.Parse("<old a=\"1\">x<c/></old>");
    const int code = doc.ParseJson(text);
    return {code, Dump(doc.m_root)};
}
} // namespace

TEST(JsonReader, Shapes)
{
    struct Case
    {
        const char* text;
        const char* tree;
    };
    const Case cases[] = {
        {"", "JSON"},
        {"{\"name\":\"x\",\"list\":[1,2],\"obj\":{\"a\":true}}", "JSON(name{x} list(list{1} list{2}) obj(a{true}))"},
        {"[1,\"a\"]", "JSON(unknown{1} unknown{a})"},
        {"{\"m\":[[1,2]]}", "JSON(m(m(unknown{1} unknown{2})))"},
        {"42", "JSON{42}"},
        {"\"top\"", "JSON{top}"},
        {"{}", "JSON"},
        {"[]", "JSON"},
        {"{\"a\":{}}", "JSON(a)"},
        {"{\"a\":[]}", "JSON(a)"},
        {"{\"a\":null,\"b\":-1.5e3,\"c\":false}", "JSON(a{null} b{-1.5e3} c{false})"},
        // Strings keep their escapes and blanks exactly.
        {"{\"s\":\"a\\nb \\\"q\\\" \\u00e9 \\/\"}", "JSON(s{a\\nb \\\"q\\\" \\u00e9 \\/})"},
        {"{\" k \":\" v \"}", "JSON( k { v })"},
        // Array items are named after the key, trimmed.
        {"{\" k \":[1]}", "JSON( k (k{1}))"},
        // Whitespace of all kinds between tokens.
        {"{\r\n\t\"a\" :\t1 ,\n \"b\" : [ 2 ]\r\n}", "JSON(a{1} b(b{2}))"},
        // Comments run from "/" to the end of the line.
        {"{\"a\":1 / note\n}", "JSON(a{1})"},
        {"// header\r\n{\"a\":\"x/y\",\"b\":1/2}", "JSON(a{x/y} b{1/2})"},
        // Unquoted text is taken as it stands.
        {"{\"a\":hello:world}", "JSON(a{hello:world})"},
        // Several values at the top: only the first is taken.
        {"1 2", "JSON{1}"},
    };
    for (const Case& c : cases)
    {
        const Result result = Read(wxString::FromUTF8(c.text));
        EXPECT_EQ(result.code, 0) << c.text;
        EXPECT_EQ(result.tree, c.tree) << c.text;
    }
}

TEST(JsonReader, InvalidAndIncompleteTextLeaveTheDocumentEmpty)
{
    struct Case
    {
        const char* text;
        int code;
    };
    const Case cases[] = {
        {"{\"a\":1", -3},
        {"[[[", -3},
        {"{\"a\":[1,2}", -2},
        {"{\"a\":1]", -2},
        {"[1,2]]", -2},
        {"]", -2},
        {"}", -2},
        {"{\"a\":caf\xC3\xA9}", -2},
        {"{\"a\":x\x01y}", -2},
        {"{\"a\":\"\\x\"}", -2},
        {"{\"a\":\"\\u12G4\"}", -2},
        // Strings without their closing quote are incomplete.
        {"{\"a\":\"open", -3},
        {"\"", -3},
        {"[\"ends in a backslash\\", -3},
    };
    for (const Case& c : cases)
    {
        const Result result = Read(wxString::FromUTF8(c.text));
        EXPECT_EQ(result.code, c.code) << c.text;
        EXPECT_EQ(result.tree, "") << c.text;
    }
}

TEST(JsonReader, UnicodeEscapeEndsAtTextEndOrNul)
{
    EXPECT_EQ(Read(wxString("[\"\\u12\0\"]", 9)).code, 0);
    EXPECT_EQ(Read("[\"\\u").code, -3);
    // Non-ASCII characters are fine inside strings.
    EXPECT_EQ(Read(wxString::FromUTF8("{\"a\":\"caf\xC3\xA9 \xF0\x9F\x87\xA9\"}")).tree,
              "JSON(a{caf\xC3\xA9 \xF0\x9F\x87\xA9})");
}

TEST(JsonReader, OddStructuresAreSkippedSafely)
{
    // Keys without values, containers in the place of keys, stray colons and
    // a bracket that closes nothing but matches: none of them may read past
    // the tokens or crash.
    const char* texts[] = {"{\"a\"}", "{\"a\",\"b\"}", "{[1]:2}",         "{{}:{}}", ":",          "::1",
                           "[]:1]",   "[1:2]",         "{\"a\":1,\"b\"}", "[,,]",    "{\"a\"::1}", "1:[2]"};
    for (const char* text : texts)
    {
        CXmlDocument doc;
        const int code = doc.ParseJson(text);
        EXPECT_TRUE(code == 0 || code == -2 || code == -3) << text;
        if (code == 0)
        {
            EXPECT_EQ(doc.m_root.m_name, "JSON") << text;
        }
    }
    EXPECT_EQ(Read("{\"a\"}").tree, "JSON({a})");
    EXPECT_EQ(Read("[]:1]").code, 0);
}

TEST(JsonReader, DeepNestingDoesNotOverflowTheStack)
{
    const int depth = 100000;
    const wxString open(wxUniChar('['), depth);
    const wxString close(wxUniChar(']'), depth);
    CXmlDocument doc;
    EXPECT_EQ(doc.ParseJson(open + "1" + close), 0);
    const CXmlElement* element = &doc.m_root;
    int levels = 0;
    while (!element->m_children.empty())
    {
        element = element->m_children.front();
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(element->m_text, "1");

    wxString objects;
    for (int i = 0; i < depth; ++i)
        objects << "{\"k\":";
    EXPECT_EQ(doc.ParseJson(objects), -3);
    EXPECT_EQ(doc.ParseJson(objects + "1" + wxString(wxUniChar('}'), depth)), 0);
}

TEST(JsonReader, StrayClosingBracketsStayLinear)
{
    // A deep closed chain followed by many brackets that close nothing.
    const int depth = 100000;
    wxString text = wxString(wxUniChar('['), depth) + wxString(wxUniChar(']'), depth) + ":1";
    text += wxString(wxUniChar(']'), depth);
    CXmlDocument doc;
    EXPECT_EQ(doc.ParseJson(text), 0);
}

TEST(JsonReader, Tokens)
{
    std::vector<CJsonToken> tokens;
    const wxString text = "{\"a\": [1, \"b\"]}";
    ASSERT_EQ(TokenizeJson(text, tokens), 0);
    ASSERT_EQ(tokens.size(), 5u);
    const struct
    {
        int kind;
        long start, end;
        int size, parent;
    } expected[] = {
        {CJsonToken::Object, 0, 15, 1, -1},  {CJsonToken::String, 2, 3, 1, 0},   {CJsonToken::Array, 6, 14, 2, 1},
        {CJsonToken::Primitive, 7, 8, 0, 2}, {CJsonToken::String, 11, 12, 0, 2},
    };
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        EXPECT_EQ(tokens[i].m_kind, expected[i].kind) << i;
        EXPECT_EQ(tokens[i].m_start, expected[i].start) << i;
        EXPECT_EQ(tokens[i].m_end, expected[i].end) << i;
        EXPECT_EQ(tokens[i].m_size, expected[i].size) << i;
        EXPECT_EQ(tokens[i].m_parent, expected[i].parent) << i;
    }
}

TEST(JsonReader, LoadJsonOfMissingFileKeepsTheDocument)
{
    CXmlDocument doc;
    doc.Parse("<kept/>");
    EXPECT_EQ(doc.LoadJson(DataFile("no-such-file.json")), -3);
    EXPECT_EQ(doc.m_root.m_name, "kept");
}

TEST(JsonReader, LoadJsonKeepsTabsAndLineBreaksInStrings)
{
    const wxString path = wxFileName::CreateTempFileName("json");
    {
        const std::string bytes = "\xEF\xBB\xBF{\"a\":\r\n\"x\ty\r\nz\"}";
        wxFile file(path, wxFile::write);
        file.Write(bytes.data(), bytes.size());
    }
    CXmlDocument doc;
    EXPECT_EQ(doc.LoadJson(path), 0);
    EXPECT_EQ(Dump(doc.m_root), "JSON(a{x\ty\r\nz})");
    wxRemoveFile(path);
}

TEST(JsonReader, RealCountryList)
{
    CXmlDocument doc;
    ASSERT_EQ(doc.LoadJson(DataFile("iso_3166-1-excerpt.json")), 0);
    CXmlElement* list = doc.FindChild(&doc.m_root, "3166-1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_children.size(), 4u);
    CXmlElement* aland = list->m_children[1];
    EXPECT_EQ(aland->m_name, "3166-1");
    EXPECT_EQ(doc.GetChildText(aland, "name"), wxString::FromUTF8("\xC3\x85land Islands"));
    EXPECT_EQ(doc.GetChildText(aland, "flag"), wxString::FromUTF8("\xF0\x9F\x87\xA6\xF0\x9F\x87\xBD"));
    EXPECT_EQ(doc.GetChildText(list->m_children[2], "official_name"),
              wxString::FromUTF8("Republic of C\xC3\xB4te d'Ivoire"));
    EXPECT_EQ(doc.GetChildText(list->m_children[3], "numeric"), "276");
}

TEST(JsonReader, RealIconMetadata)
{
    CXmlDocument doc;
    ASSERT_EQ(doc.LoadJson(DataFile("fontawesome-icon-families-excerpt.json")), 0);
    CXmlElement* icon = doc.FindChild(&doc.m_root, "0");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(doc.GetChildText(icon, "unicode"), "30");
    EXPECT_EQ(doc.GetChildText(icon, "voted"), "false");
    CXmlElement* changes = doc.FindChild(icon, "changes");
    ASSERT_NE(changes, nullptr);
    EXPECT_EQ(changes->m_children.size(), 7u);
    EXPECT_EQ(changes->m_children[0]->m_name, "changes");
    EXPECT_EQ(changes->m_children[0]->m_text, "6.0.0-beta1");
    EXPECT_TRUE(doc.FindChild(icon, "ligatures")->m_children.empty());

    CXmlElement* solid = doc.FindChild(doc.FindChild(doc.FindChild(icon, "svgs"), "classic"), "solid");
    ASSERT_NE(solid, nullptr);
    // The SVG text keeps its escaped quotes as written.
    EXPECT_TRUE(doc.GetChildText(solid, "raw").StartsWith("<svg xmlns=\\\"http://www.w3.org/2000/svg\\\""));
    EXPECT_EQ(doc.GetChildText(solid, "width"), "320");
    CXmlElement* viewBox = doc.FindChild(solid, "viewBox");
    ASSERT_EQ(viewBox->m_children.size(), 4u);
    EXPECT_EQ(viewBox->m_children[2]->m_text, "320");
    CXmlElement* free = doc.FindChild(doc.FindChild(icon, "familyStylesByLicense"), "free");
    ASSERT_EQ(free->m_children.size(), 1u);
    EXPECT_EQ(doc.GetChildText(free->m_children[0], "style"), "solid");
}
