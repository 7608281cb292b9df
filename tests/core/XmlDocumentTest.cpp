#include "core/XmlDocument.h"
#include "core/XmlFile.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <wx/base64.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace
{
const wxString Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

wxString DataFile(const wxString& name)
{
    return wxString(CORVELA_TEST_DATA_DIR) + "/xml/" + name;
}

// A compact picture of a tree: name, [attributes], {text}, (children).
std::string Dump(const CXmlElement& element)
{
    wxString out = element.m_name;
    if (!element.m_attributeNames.empty())
    {
        out << '[';
        for (size_t i = 0; i < element.m_attributeNames.size(); ++i)
            out << (i ? "," : "") << element.m_attributeNames[i] << '=' << element.m_attributeValues[i];
        out << ']';
    }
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

std::string Parsed(const wxString& text, bool preserveWhitespace = false)
{
    CXmlDocument doc;
    doc.SetPreserveWhitespace(preserveWhitespace);
    EXPECT_TRUE(doc.Parse(text));
    return Dump(doc.m_root);
}

// A file in a fresh temporary folder, removed with the fixture.
class TempFolder
{
public:
    TempFolder()
    {
        m_path = wxFileName::CreateTempFileName("xmldoc");
        wxRemoveFile(m_path);
        wxFileName::Mkdir(m_path, 0700);
    }
    ~TempFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    wxString File(const wxString& name) const { return m_path + "/" + name; }
    wxString Write(const wxString& name, const std::string& bytes) const
    {
        wxFile file(File(name), wxFile::write);
        file.Write(bytes.data(), bytes.size());
        return File(name);
    }

private:
    wxString m_path;
};

std::string ReadBytes(const wxString& path)
{
    wxFile file(path);
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    file.Read(bytes.data(), bytes.size());
    return bytes;
}
} // namespace

TEST(XmlDocument, ParsingRules)
{
    struct Case
    {
        const char* text;
        const char* tree;
    };
    const Case cases[] = {
        {"<a><b>x</b><c/></a>", "a(b{x} c)"},
        {"<root><?pi x?><!-- c --><x/></root>", "root(x)"},
        {"<p>Hello <br> world</p>", "p{Hello<br> world}"},
        {"<r><![CDATA[1 < 2]]></r>", "r{1 < 2}"},
        {"<r>a &amp; b</r>", "r{a &amp; b}"},
        {"<x a=\"1\" a=\"2\"/>", "x[a=2]"},
        {"<BR>", "BR"},
        {"<r><br/></r>", "r(br)"},
        {"<r><BR>x</r>", "r(BR{x})"},
        {"<r><meta charset=\"utf-8\"><b/></r>", "r(meta[charset=utf-8] b)"},
        // Closing tags are not matched: any one returns to the parent.
        {"<a><b></c>t</a>", "a{t}(b)"},
        // Text after a child is added to the element's text.
        {"<a>one<b/>two</a>", "a{onetwo}(b)"},
        // Text before the first tag goes to the root; after the last tag it
        // is dropped.
        {"lead<a>x</a>trail", "a{leadx}"},
        // Tabs and line breaks vanish, also inside tags; blanks are trimmed.
        {"<a\tb=\"1\">\r\n  x\ty  \n</a>", "ab=\"1\"{xy}"},
        {"<?xml version=\"1.0\"?>\r\n<!DOCTYPE html>\r\n<html lang=\"en\"></html>", "html[lang=en]"},
        // A comment or CDATA section without its end ends the reading.
        {"<a>x<!-- open <b/>", "a{x}"},
        {"<a>x<![CDATA[ y <b/>", "a{x y <b/>}"},
        {"", ""},
        {"plain text", ""},
        {"<a><b><c>deep", "a(b(c))"},
        // Attributes: the name is what precedes "=", trimmed; a value without
        // its closing quote takes the rest; no quote at all gives empty.
        {"<a x = \"1\"  y=\"two words\">", "a[x=1,y=two words]"},
        {"<a x=\"1 y=\"2\">", "a[x=1 y=]"},
        {"<a x=\"unclosed>", "a[x=unclosed]"},
        {"<a x=>", "a[x=]"},
        {"<a href=\"?a=1&amp;b=2\">", "a[href=?a=1&amp;b=2]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parsed(wxString::FromUTF8(c.text)), c.tree) << c.text;
}

TEST(XmlDocument, SingleQuotedAttributesAreReadCorrectly)
{
    EXPECT_EQ(Parsed("<a x='1' y=\"2\" z='it \"is\"'/>"), "a[x=1,y=2,z=it \"is\"]");
    EXPECT_EQ(Parsed("<a onclick=\"alert('hi')\" b='2'>"), "a[onclick=alert('hi'),b=2]");
    EXPECT_EQ(Parsed("<a x = 'spaced' y='unclosed>"), "a[x=spaced,y=unclosed]");
}

TEST(XmlDocument, GreaterThanInTextIsReadCorrectly)
{
    EXPECT_EQ(Parsed("<a>1 > 0</a>"), "a{1 > 0}");
    EXPECT_EQ(Parsed("<a><b>x>y</b>></a>"), "a{>}(b{x>y})");
    CXmlDocument doc;
    doc.Parse("<r><c>a > b &gt; c</c></r>");
    EXPECT_EQ(doc.GetChildText(&doc.m_root, "c"), "a > b > c");
}

TEST(XmlDocument, PreservedWhitespaceStaysInText)
{
    EXPECT_EQ(Parsed("<p> a </p>", true), "p{ a }");
    EXPECT_EQ(Parsed("<t>\r\n\tline<b/>\n</t>", true), "t{\r\n\tline\n}(b)");
    // Inside tags tabs and line breaks still vanish.
    EXPECT_EQ(Parsed("<t\tx=\"1\"\n/>", true), "tx=\"1\"");
}

TEST(XmlDocument, ToStringLayout)
{
    CXmlDocument doc;
    doc.Parse("<a><b>x</b><c/></a>");
    EXPECT_EQ(doc.ToString(), Declaration + "<a>\r\n\t<b>x</b>\r\n\t<c>\t</c>\r\n</a>\r\n");

    // Attributes are rebuilt from the lists, each followed by a blank.
    CXmlDocument built;
    built.m_root.m_name = "x";
    built.m_root.m_attributeNames.Add("a");
    built.m_root.m_attributeValues.Add("1");
    built.m_root.m_shortEmptyForm = true;
    EXPECT_EQ(built.ToString(), Declaration + "<x a=\"1\" />\r\n");
    EXPECT_EQ(built.m_root.m_attributes, "a=\"1\" ");

    // Text and children together; an empty root without the short form.
    CXmlDocument mixed;
    mixed.SetEncoding("ISO-8859-1");
    mixed.Parse("<a>t<b/></a>");
    EXPECT_EQ(mixed.ToString(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a>t\t<b>\t</b>\r\n</a>\r\n");
    CXmlDocument empty;
    EXPECT_EQ(empty.ToString(), Declaration + "<></>\r\n");
}

TEST(XmlDocument, EscapeText)
{
    const wxString text = wxString::FromUTF8("\xC3\xA9<\"");
    EXPECT_EQ(CXmlDocument::EscapeText(text, false), "&#233;&lt;\"");
    EXPECT_EQ(CXmlDocument::EscapeText(text, true), "&#233;&lt;&quot;");
    EXPECT_EQ(CXmlDocument::EscapeText("a&b>'c'", true), "a&amp;b&gt;&apos;c&apos;");
    EXPECT_EQ(CXmlDocument::EscapeText("a&b>'c'", false), "a&amp;b&gt;'c'");
    // Characters beyond the basic plane become one reference each.
    EXPECT_EQ(CXmlDocument::EscapeText(wxString::FromUTF8("\xF0\x9F\x98\x80!"), false), "&#128512;!");
    // The text ends at the first NUL character.
    EXPECT_EQ(CXmlDocument::EscapeText(wxString("ab\0cd", 5), false), "ab");
    EXPECT_EQ(CXmlDocument::EscapeText("", true), "");
}

TEST(XmlDocument, TextIsDecodedOnRead)
{
    CXmlDocument doc;
    doc.Parse("<r><a>a &amp; b</a><c><![CDATA[1 < 2]]></c><e>&eacute;&#233;&#xE9; &unknown; &</e></r>");
    EXPECT_EQ(doc.GetChildText(&doc.m_root, "a"), "a & b");
    EXPECT_EQ(doc.GetChildText(&doc.m_root, "c"), "1 < 2");
    EXPECT_EQ(doc.GetChildText(&doc.m_root, "e"), wxString::FromUTF8("\xC3\xA9\xC3\xA9\xC3\xA9 &unknown; &"));
    EXPECT_EQ(doc.GetChildText(&doc.m_root, "missing"), "");
    EXPECT_EQ(CXmlDocument::GetText(nullptr), "");
    EXPECT_EQ(CXmlDocument::DecodeEntities("&lt;b&gt; &quot;q&quot;"), "<b> \"q\"");
}

TEST(XmlDocument, FinalAmpersandDoesNotRepeatText)
{
    EXPECT_EQ(CXmlDocument::DecodeEntities("x&amp;y&"), "x&y&");
    EXPECT_EQ(CXmlDocument::DecodeEntities("&lt; &"), "< &");
    EXPECT_EQ(CXmlDocument::DecodeEntities("&"), "&");
}

TEST(XmlDocument, ReferencesOutsideUnicodeDecodeToReplacementCharacter)
{
    const wxString replacement(wxUniChar(0xFFFD));
    EXPECT_EQ(CXmlDocument::DecodeEntities("a&#xD800;b"), "a" + replacement + "b");
    EXPECT_EQ(CXmlDocument::DecodeEntities("&#x110000;&#99999999999;"), replacement + replacement);
    EXPECT_EQ(CXmlDocument::DecodeEntities("&#x10FFFF;").length(), 1u);
    // The result can always be written out.
    EXPECT_FALSE(CXmlDocument::DecodeEntities("caf&#233; &#xDFFF;").utf8_string().empty());
}

TEST(XmlDocument, ChildIteration)
{
    CXmlDocument doc;
    doc.Parse("<r><a/><b/><a/><c/></r>");
    CXmlElement* root = &doc.m_root;
    std::string names;
    for (CXmlElement* child = doc.GetFirstChild(root); child; child = doc.GetNextChild(root))
        names += child->m_name.utf8_string();
    EXPECT_EQ(names, "abac");
    EXPECT_EQ(doc.GetNextChild(root), nullptr); // stays at the end

    // FindChild leaves the cursor on the match; GetNextChild continues there.
    CXmlElement* b = doc.FindChild(root, "b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(doc.GetNextChild(root)->m_name, "a");
    EXPECT_EQ(doc.FindChild(root, "B"), nullptr); // case counts
    EXPECT_EQ(doc.GetNextChild(root), nullptr);

    // Missing elements and childless ones give nothing.
    EXPECT_EQ(doc.GetFirstChild(nullptr), nullptr);
    EXPECT_EQ(doc.GetNextChild(nullptr), nullptr);
    EXPECT_EQ(doc.GetFirstChild(b), nullptr);
    EXPECT_EQ(doc.FindChild(nullptr, "a"), nullptr);
}

TEST(XmlDocument, BuildingAndEditing)
{
    CXmlDocument doc;
    doc.m_root.m_name = "prompts";
    CXmlElement* p =
        doc.AddElement(&doc.m_root, "  prompt ", wxString::FromUTF8("Caf\xC3\xA9 & <b>"), "category=\"food\"");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_name, "prompt");
    EXPECT_EQ(p->m_text, "Caf&#233; &amp; &lt;b&gt;");
    EXPECT_EQ(p->m_attributes, "category=\"food\"");
    EXPECT_EQ(doc.GetText(p), wxString::FromUTF8("Caf\xC3\xA9 & <b>"));
    EXPECT_EQ(doc.AddElement(nullptr, "x"), nullptr);

    doc.AddElement(&doc.m_root, "prompt", "", "category=\"misc\"");
    EXPECT_EQ(doc.ToString(), Declaration + "<prompts>\r\n"
                                            "\t<prompt category=\"food\" >Caf&#233; &amp; &lt;b&gt;</prompt>\r\n"
                                            "\t<prompt category=\"misc\" >\t</prompt>\r\n"
                                            "</prompts>\r\n");

    // SetChildText replaces the text of the first match and merges
    // attributes, or appends a new child.
    doc.SetChildText(&doc.m_root, "prompt", "new \"text\"", "category=\"drink\" level=\"2\"");
    EXPECT_EQ(Dump(doc.m_root), "prompts(prompt[category=drink,level=2]{new \"text\"} prompt[category=misc])");
    doc.SetChildText(&doc.m_root, "note", "n");
    EXPECT_EQ(doc.m_root.m_iterationIndex, -1);
    EXPECT_EQ(doc.GetChildText(&doc.m_root, "note"), "n");

    CXmlElement element;
    element.SetText("1 < 2");
    EXPECT_EQ(element.m_text, "1 &lt; 2");
}

TEST(XmlDocument, DetachAppendAndDelete)
{
    CXmlDocument doc;
    doc.Parse("<r><a><a1/><a2><x/></a2></a><b/></r>");
    CXmlElement* root = &doc.m_root;
    CXmlElement* a = doc.FindChild(root, "a");
    CXmlElement* b = doc.FindChild(root, "b");
    CXmlElement* x = doc.FindChild(doc.FindChild(a, "a2"), "x");

    CXmlDocument::DetachChild(root, a);
    EXPECT_EQ(Dump(*root), "r(b)");
    CXmlDocument::DetachChild(root, a); // not there any more: nothing
    CXmlDocument::AppendChild(b, a);
    EXPECT_EQ(Dump(*root), "r(b(a(a1 a2(x))))");
    EXPECT_EQ(a->m_parent, b);

    EXPECT_TRUE(doc.DeleteElement(x));
    EXPECT_EQ(Dump(*root), "r(b(a(a1 a2)))");
    EXPECT_FALSE(doc.DeleteElement(a, doc.FindChild(a, "a1"))); // not below that start
    EXPECT_FALSE(doc.DeleteElement(root));
    EXPECT_TRUE(doc.DeleteElement(a, b));
    EXPECT_EQ(Dump(*root), "r(b)");

    // A detached element belongs to the caller.
    CXmlElement* own = doc.AddElement(root, "own", "t");
    CXmlDocument::DetachChild(root, own);
    EXPECT_EQ(own->m_parent, nullptr);
    delete own;
    EXPECT_EQ(Dump(*root), "r(b)");
}

TEST(XmlDocument, SecondParseLeavesNothingOfTheFirst)
{
    CXmlDocument doc;
    doc.Parse("<first a=\"1\">text<c/></first>");
    doc.Parse("<second/>");
    EXPECT_EQ(Dump(doc.m_root), "second");
    EXPECT_EQ(doc.m_root.m_attributes, "");
    EXPECT_EQ(doc.GetSource(), "<second/>");
    doc.Parse("");
    EXPECT_EQ(Dump(doc.m_root), "");
}

TEST(XmlDocument, DeeplyNestedDocumentDoesNotOverflowTheStack)
{
    const int depth = 200000;
    wxString text;
    for (int i = 0; i < depth; ++i)
        text << "<e>";
    text << "core";
    CXmlDocument doc;
    doc.Parse(text);
    const CXmlElement* element = &doc.m_root;
    int levels = 1;
    while (!element->m_children.empty())
    {
        element = element->m_children.front();
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    // Deleting the deepest element searches the whole chain, then the whole
    // tree goes with the document.
    EXPECT_TRUE(doc.DeleteElement(const_cast<CXmlElement*>(element)));

    // Writing is not recursive either (the indentation makes the output of a
    // really deep tree huge, so a moderate depth is written).
    CXmlDocument written;
    wxString moderate;
    for (int i = 0; i < 3000; ++i)
        moderate << "<e>";
    written.Parse(moderate);
    EXPECT_TRUE(written.ToString().EndsWith("</e>\r\n"));
}

TEST(XmlDocument, ManyAttributesStayLinear)
{
    // Duplicate detection must not compare every attribute with every other.
    wxString text = "<a ";
    for (int i = 0; i < 50000; ++i)
        text << "n" << i << "=\"" << i << "\" ";
    text << "n7=\"last\"/>";
    CXmlDocument doc;
    doc.Parse(text);
    ASSERT_EQ(doc.m_root.m_attributeNames.size(), 50000u);
    EXPECT_EQ(doc.m_root.m_attributeValues[7], "last");
    EXPECT_EQ(doc.m_root.m_attributeValues[49999], "49999");
}

TEST(XmlDocument, LoadRemovesLineBreaksAndTabs)
{
    TempFolder folder;
    CXmlDocument doc;
    EXPECT_TRUE(doc.Load(folder.Write("a.xml", "<a>x\r\ny</a>")));
    EXPECT_EQ(Dump(doc.m_root), "a{xy}");
    EXPECT_EQ(doc.GetSource(), "<a>xy</a>");

    // Encodings: UTF-8 with and without signature, UTF-16 with signature,
    // and Latin-1 text that is not valid UTF-8 (the toolkit's fallback).
    const struct
    {
        std::string bytes;
        const char* text;
    } encodings[] = {
        {"<a>caf\xC3\xA9</a>", "caf\xC3\xA9"},
        {"\xEF\xBB\xBF<a>caf\xC3\xA9</a>", "caf\xC3\xA9"},
        {std::string("\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0", 18), "\xC3\xA9"},
        {"<a>caf\xE9</a>", "caf\xC3\xA9"},
    };
    for (const auto& e : encodings)
    {
        ASSERT_TRUE(doc.Load(folder.Write("enc.xml", e.bytes)));
        EXPECT_EQ(doc.GetText(&doc.m_root), wxString::FromUTF8(e.text)) << e.text;
    }

    // An empty file loads as an empty document.
    EXPECT_TRUE(doc.Load(folder.Write("empty.xml", "")));
    EXPECT_EQ(Dump(doc.m_root), "");
}

TEST(XmlDocument, LoadOfMissingFileKeepsTheDocument)
{
    TempFolder folder;
    CXmlDocument doc;
    doc.Parse("<kept/>");
    EXPECT_FALSE(doc.Load(folder.File("missing.xml")));
    EXPECT_FALSE(doc.Load(folder.File(""))); // a folder is not a file
    EXPECT_EQ(Dump(doc.m_root), "kept");
}

TEST(XmlDocument, LoadOfUnreadableFileReturnsFalse)
{
    CXmlDocument doc;
    doc.Parse("<kept/>");
    LogCapture log;
    // The file exists but every read of it fails.
    ASSERT_TRUE(wxFileExists("/proc/self/mem"));
    EXPECT_FALSE(doc.Load("/proc/self/mem"));
    EXPECT_EQ(Dump(doc.m_root), "kept");
    EXPECT_EQ(doc.LoadJson("/proc/self/mem"), -3);
}

TEST(XmlDocument, FileThatDoesNotConvertIsReportedAndNotLoaded)
{
    TempFolder folder;
    // A UTF-16 signature followed by an odd number of bytes.
    const wxString path = folder.Write("bad.xml", std::string("\xFF\xFE<\0a\0>", 7));
    wxXmlFile file(path);
    LogCapture log;
    EXPECT_FALSE(file.Open());
    EXPECT_NE(log.Last().find("Failed to convert file \"" + path.utf8_string() + "\" to Unicode."), std::string::npos)
        << log.Last();
    CXmlDocument doc;
    doc.Parse("<kept/>");
    EXPECT_FALSE(doc.Load(path));
    EXPECT_EQ(Dump(doc.m_root), "kept");
}

TEST(XmlFile, ReadsTheWholeTextInOnePiece)
{
    TempFolder folder;
    std::string big;
    for (int i = 0; i < 3000; ++i)
        big += "line " + std::to_string(i) + "\r\n";
    wxXmlFile file(folder.Write("big.txt", big));
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(file.GetText().utf8_string(), big);
    EXPECT_EQ(file.GetLineCount(), 0u);

    wxXmlFile tiny(folder.Write("tiny.txt", "ab"));
    ASSERT_TRUE(tiny.Open());
    EXPECT_EQ(tiny.GetText(), "ab");

    wxXmlFile missing(folder.File("none.txt"));
    wxLogNull quiet;
    EXPECT_FALSE(missing.Exists());
    EXPECT_FALSE(missing.Open());
}

TEST(XmlDocument, SaveWritesTheDeclaredEncoding)
{
    TempFolder folder;
    CXmlDocument doc;
    doc.Parse(wxString::FromUTF8("<r n=\"caf\xC3\xA9\"><t>x</t></r>"));
    ASSERT_TRUE(doc.Save(folder.File("utf8.xml")));
    EXPECT_EQ(ReadBytes(folder.File("utf8.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r n=\"caf\xC3\xA9\" >\r\n\t<t>x</t>\r\n</r>\r\n");

    doc.SetEncoding("ISO-8859-1");
    ASSERT_TRUE(doc.Save(folder.File("latin1.xml")));
    const std::string latin1 = ReadBytes(folder.File("latin1.xml"));
    EXPECT_NE(latin1.find("caf\xE9\""), std::string::npos);

    // Loading it back gives the same tree.
    CXmlDocument again;
    ASSERT_TRUE(again.Load(folder.File("utf8.xml")));
    EXPECT_EQ(Dump(again.m_root), Dump(doc.m_root));
}

TEST(XmlDocument, SaveReportsFailure)
{
    TempFolder folder;
    CXmlDocument doc;
    doc.Parse(wxString::FromUTF8("<r>\xE2\x82\xAC</r>"));
    wxLogNull quiet;
    EXPECT_FALSE(doc.Save(folder.File("no/such/folder/x.xml")));
    // The euro sign has no place in Latin-1: nothing is written.
    doc.SetEncoding("ISO-8859-1");
    EXPECT_FALSE(doc.Save(folder.File("euro.xml")));
    EXPECT_FALSE(wxFileExists(folder.File("euro.xml")));
    doc.SetEncoding("no-such-encoding");
    EXPECT_FALSE(doc.Save(folder.File("unknown.xml")));
}

TEST(XmlDocument, RealRssFeed)
{
    CXmlDocument doc;
    ASSERT_TRUE(doc.Load(DataFile("feed.rss")));
    CXmlElement* rss = &doc.m_root;
    EXPECT_EQ(rss->m_name, "rss");
    ASSERT_EQ(rss->m_attributeNames.size(), 7u);
    EXPECT_EQ(rss->m_attributeNames[0], "version");
    EXPECT_EQ(rss->m_attributeValues[0], "2.0");
    EXPECT_EQ(rss->m_attributeNames[4], "xmlns:atom");
    EXPECT_EQ(rss->m_attributeValues[4], "http://www.w3.org/2005/Atom");

    CXmlElement* channel = doc.FindChild(rss, "channel");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(doc.GetChildText(channel, "title"), "Harbour Street Bakery");
    EXPECT_EQ(doc.GetChildText(channel, "description"), "Bread, pastries & news from the shop");
    EXPECT_EQ(doc.GetChildText(channel, "sy:updatePeriod"), "hourly");
    CXmlElement* self = doc.FindChild(channel, "atom:link");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->m_attributeValues[0], "https://harbourstreet.example/feed/");
    EXPECT_EQ(doc.GetChildText(doc.FindChild(channel, "image"), "width"), "32");

    std::vector<CXmlElement*> items;
    for (CXmlElement* child = doc.GetFirstChild(channel); child; child = doc.GetNextChild(channel))
        if (child->m_name == "item")
            items.push_back(child);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(doc.GetChildText(items[0], "title"),
              wxString::FromUTF8("Spring opening hours \xE2\x80\x93 we\xE2\x80\x99re open on Sundays"));
    EXPECT_EQ(doc.GetChildText(items[0], "dc:creator"), "Marta");
    EXPECT_EQ(doc.GetChildText(items[0], "content:encoded"),
              "<p>From 9 March the shop opens on Sundays.</p><p>Prices & orders: <em>unchanged</em> > see the "
              "menu.</p>");
    EXPECT_EQ(doc.GetChildText(items[1], "title"), wxString::FromUTF8("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                                                      "e tart & other new things"));
    CXmlElement* enclosure = doc.FindChild(items[1], "enclosure");
    ASSERT_NE(enclosure, nullptr);
    EXPECT_EQ(Dump(*enclosure), "enclosure[url=https://harbourstreet.example/wp-content/uploads/2025/02/"
                                "tart.jpg,length=48213,type=image/jpeg]");
}

TEST(XmlDocument, RealTemplateCatalogue)
{
    CXmlDocument doc;
    ASSERT_TRUE(doc.Load(DataFile("forms.dat")));
    EXPECT_EQ(doc.m_root.m_name, "FORM_TEMPLATES");
    std::vector<wxString> titles;
    for (CXmlElement* t = doc.GetFirstChild(&doc.m_root); t; t = doc.GetNextChild(&doc.m_root))
        titles.push_back(t->m_attributeValues[0]);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "Contact us");
    EXPECT_EQ(titles[1], "Newsletter");

    CXmlElement* contact = doc.m_root.m_children[0];
    EXPECT_EQ(contact->m_attributeValues[2], "feedback.php?lang=en&amp;ref=wizard");
    EXPECT_EQ(doc.DecodeEntities(contact->m_attributeValues[2]), "feedback.php?lang=en&ref=wizard");

    // The Base64 preview, split over indented lines in the file, decodes to
    // the picture.
    wxMemoryBuffer png = wxBase64Decode(doc.GetChildText(contact, "FORM_PREVIEW"), wxBase64DecodeMode_Strict);
    ASSERT_GT(png.GetDataLen(), 0u);
    wxMemoryInputStream in(png.GetData(), png.GetDataLen());
    wxImage image(in);
    EXPECT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 4);
    wxMemoryBuffer code = wxBase64Decode(doc.GetChildText(contact, "FORM_PROCESSING_CODE"), wxBase64DecodeMode_Strict);
    EXPECT_EQ(std::string(static_cast<const char*>(code.GetData()), 5), "<?php");

    // Controls in order, with their nested options.
    std::string controls;
    for (CXmlElement* c = doc.GetFirstChild(contact); c; c = doc.GetNextChild(contact))
        if (c->m_name == "FORM_CONTROL")
            controls += c->m_attributeValues[0].utf8_string() + "(" + std::to_string(c->m_children.size()) + ") ";
    EXPECT_EQ(controls, "EDITBOX(0) EDITBOX(0) COMBOBOX(2) COMBOBOX(1) TEXTAREA(0) CHECKBOX(0) SUBMITBUTTON(0) ");
    CXmlElement* label = doc.m_root.m_children[1]->m_children[0];
    EXPECT_EQ(doc.DecodeEntities(label->m_attributeValues[1]),
              wxString::FromUTF8("Stay in touch \xE2\x80\x93 monthly, no spam"));
}
