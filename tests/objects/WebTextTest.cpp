#include "objects/text/WebText.h"

#include "core/records/Style.h"
#include "core/wxSerialize.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/RichTextTestBuffers.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextxml.h>

#include <wx/dir.h>

#include <regex>

namespace
{
std::string Store(CWebText& text)
{
    wxMemoryOutputStream out;
    {
        wxSerialize archive(out);
        text.Serialize(archive);
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

bool Load(CWebText& text, const std::string& bytes, int version = wxSerialize::CurrentFileVersion)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize archive(in);
    archive.SetFileVersion(version);
    return text.Serialize(archive) && archive.IsOk();
}

wxString XmlOf(wxRichTextBuffer& buffer)
{
    wxMemoryOutputStream out;
    CWebText::SaveXml(buffer, out);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return wxString::FromUTF8(bytes.data(), bytes.size());
}

// The base record as projects of an older version stored it (only the
// parts below version 480 are written).
void WriteOldBase(wxSerialize& a, int version, const wxString& markerString, int alignment)
{
    wxColour background(255, 255, 255);
    a << 7 << -1 << -1;
    a << 10 << 20 << 200 << 100;
    SerializeColor(a, background);
    a << true << alignment << 0;
    a << wxString() << wxString() << wxString();
    a << false << wxString(wxS("Old")) << true << 0;
    a << 0; // no events
    a << false << false;
    a << wxString() << 3 << -1 << markerString;
    a << 2 << 0 << 0 << 0;
    a << false;
    if (version >= 120)
    {
        wxColour black(0, 0, 0);
        a << wxString() << 100 << 0 << 0 << 0 << 0;
        SerializeColor(a, black);
        SerializeColor(a, black);
        a << wxString() << 0 << false;
    }
    if (version >= 188)
        a << 1 << 2 << 3 << 4;
    if (version >= 290)
    {
        a << 0 << 0 << 0 << 0 << true << 0 << 0 << wxString();
    }
    if (version >= 400)
        a << 1;
    if (version >= 401)
        a << 800;
}

// The text's own part of a record of that version.
void WriteOldText(wxSerialize& a, int version, bool xmlAsString, const wxString& xml)
{
    if (xmlAsString)
        a << xml;
    else
    {
        const wxScopedCharBuffer utf8 = xml.utf8_str();
        wxMemoryBuffer bytes;
        bytes.AppendData(utf8.data(), utf8.length());
        a.WriteRecord(bytes);
    }
    wxColour reserved(1, 2, 3);
    wxColour border(10, 20, 30);
    a << wxString() << false << wxString(wxS("img0003.png"));
    SerializeColor(a, reserved);
    a << true << 2 << 4;
    SerializeColor(a, border);
    if (version >= 110)
        a << 1 << true << 7;
    if (version >= 168)
        a << true;
    if (version >= 400)
    {
        a << true << 1 << wxString(wxS("480")) << wxString(wxS("Verdana|12"));
        a << wxString(wxS("Georgia")) << 14;
        if (version >= 980)
            a << true;
    }
}

std::string OldRecord(int version, bool xmlAsString, const wxString& xml, int alignment = 3)
{
    wxMemoryOutputStream out;
    {
        wxSerialize a(out);
        WriteOldBase(a, version, xmlAsString ? wxS("280969") : wxS(""), alignment);
        WriteOldText(a, version, xmlAsString, xml);
        a << 4242; // whatever the next record is
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

wxString SampleXml(const wxString& words)
{
    wxRichTextBuffer buffer;
    StartTestBuffer(buffer);
    AddTestParagraph(buffer, {{words}});
    return XmlOf(buffer);
}

struct WebTextTest : public ::testing::Test
{
    CWebText* AddText(const wxString& words = wxS("Hello"), const wxRect& rect = wxRect(10, 10, 200, 100))
    {
        auto* text = site.Place(page, new CWebText(rect), wxS("Text1"));
        StartTestBuffer(text->m_Buffer);
        AddTestParagraph(text->m_Buffer, {{words}});
        return text;
    }

    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
};
} // namespace

TEST_F(WebTextTest, a_new_text_has_the_text_defaults)
{
    CWebText text(wxRect(1, 2, 30, 40));
    EXPECT_EQ(text.GetTypeName(), wxS("Text"));
    EXPECT_EQ(text.GetType(), 1);
    EXPECT_EQ(text.m_textAlign, 1);
    EXPECT_EQ(text.GetTextAlign(), 0);
    EXPECT_EQ(text.m_borderStyle, 3);
    EXPECT_EQ(text.m_style.BorderColor[0], wxColour(192, 192, 192));
    EXPECT_EQ(text.m_style.BackgroundMode[0], 2);
    EXPECT_EQ(text.m_Compatibility, 2);
    EXPECT_TRUE(text.IsFullWidth());
    EXPECT_TRUE(text.HasBreakpointStyle());
    EXPECT_TRUE(text.CanBeFlexItem());
    EXPECT_TRUE(text.m_hideGeneralUseTheme);
    text.m_ResponsiveText = true;
    EXPECT_EQ(text.GetType(), 128);
    EXPECT_TRUE(wxCreateDynamicObject(wxS("CWebText")) != nullptr);
}

TEST_F(WebTextTest, a_saved_text_reads_back_with_its_fields_and_rich_text)
{
    CWebText* text = AddText(wxS("Stored words"));
    text->m_PublishAsImage = true;
    text->m_ImageType = 2;
    text->m_IncludeTextInAlt = true;
    text->m_Compatibility = 3;
    text->m_Defragment = true;
    text->m_Overflow = 3;
    text->m_ResponsiveFonts = true;
    text->m_BreakpointFonts[wxS("768")] = wxS("Arial|12");
    text->m_BreakpointFonts[wxS("480,2")] = wxS("Georgia|9");
    text->m_ResponsiveFontName = wxS("Verdana");
    text->m_ResponsiveFontSize = 11;
    text->m_ResponsiveText = true;
    text->m_outputImageName = wxS("img0002.gif");
    text->m_borderWidth = 3;
    const std::string bytes = Store(*text);

    CWebText read;
    ASSERT_TRUE(Load(read, bytes));
    EXPECT_EQ(read.m_Buffer.GetText(), wxS("Stored words"));
    EXPECT_TRUE(read.m_PublishAsImage);
    EXPECT_EQ(read.m_ImageType, 2);
    EXPECT_TRUE(read.m_IncludeTextInAlt);
    EXPECT_EQ(read.m_Compatibility, 3);
    EXPECT_TRUE(read.m_Defragment);
    EXPECT_EQ(read.m_Overflow, 3);
    EXPECT_TRUE(read.m_ResponsiveFonts);
    EXPECT_EQ(read.m_BreakpointFonts.size(), 2u);
    EXPECT_EQ(read.m_BreakpointFonts[wxS("768")], wxS("Arial|12"));
    EXPECT_EQ(read.m_BreakpointFonts[wxS("480,2")], wxS("Georgia|9"));
    EXPECT_EQ(read.m_ResponsiveFontName, wxS("Verdana"));
    EXPECT_EQ(read.m_ResponsiveFontSize, 11);
    EXPECT_TRUE(read.m_ResponsiveText);
    EXPECT_FALSE(read.m_hideGeneralUseTheme);
    EXPECT_EQ(read.m_outputImageName, wxS("img0002.gif"));
    EXPECT_EQ(read.m_borderWidth, 3);
}

TEST_F(WebTextTest, old_records_read_through_their_version_gates)
{
    struct Case
    {
        int version;
        int imageType;
        int compatibility;
        bool defragment;
        int alignment;
        bool responsiveFonts;
    } cases[] = {
        {109, 0, 2, false, 1, false}, {110, 1, 0, false, 1, false}, {167, 1, 0, false, 1, false},
        {168, 1, 0, true, 1, false},  {289, 1, 0, true, 1, false},  {300, 1, 0, true, 3, false},
        {450, 1, 0, true, 3, true},
    };
    for (const Case& c : cases)
    {
        CWebText read;
        wxMemoryInputStream in(nullptr, 0);
        const std::string bytes = OldRecord(c.version, false, SampleXml(wxS("Old words")));
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        wxSerialize archive(stream);
        archive.SetFileVersion(c.version);
        ASSERT_TRUE(read.Serialize(archive)) << c.version;
        ASSERT_TRUE(archive.IsOk()) << c.version;
        int next = 0;
        archive >> next;
        EXPECT_EQ(next, 4242) << c.version << ": the record was read to its end";
        EXPECT_EQ(read.m_Buffer.GetText(), wxS("Old words")) << c.version;
        EXPECT_EQ(read.m_ImageType, c.imageType) << c.version;
        // A stored compatibility of 7 reads as 0.
        EXPECT_EQ(read.m_Compatibility, c.compatibility) << c.version;
        EXPECT_EQ(read.m_Defragment, c.defragment) << c.version;
        EXPECT_EQ(read.m_textAlign, c.alignment) << c.version;
        EXPECT_EQ(read.m_ResponsiveFonts, c.responsiveFonts) << c.version;
        EXPECT_EQ(read.m_BreakpointFonts.size(), c.responsiveFonts ? 1u : 0u) << c.version;
        EXPECT_FALSE(read.m_ResponsiveText) << c.version;
        EXPECT_EQ(read.m_Overflow, 2) << c.version;
        EXPECT_EQ(read.m_borderWidth, 4) << c.version;
        EXPECT_EQ(read.m_style.BorderColor[0], wxColour(10, 20, 30)) << c.version;
    }
}

TEST_F(WebTextTest, a_record_cut_short_reads_as_a_failure)
{
    const std::string bytes = OldRecord(450, false, SampleXml(wxS("Old words")));
    for (size_t keep : {bytes.size() / 2, bytes.size() - 12})
    {
        CWebText read;
        wxMemoryInputStream stream(bytes.data(), keep);
        wxSerialize archive(stream);
        archive.SetFileVersion(450);
        EXPECT_FALSE(read.Serialize(archive)) << keep << " of " << bytes.size() << " bytes";
    }
}

TEST_F(WebTextTest, the_legacy_plain_string_form_loads_and_is_saved_in_the_normal_form)
{
    const wxString xml = SampleXml(wxS("Say &quot;hi&quot; &amp; bye"));
    const std::string bytes = OldRecord(300, true, xml);
    CWebText read;
    ASSERT_TRUE(Load(read, bytes, 300));
    EXPECT_EQ(read.m_Buffer.GetText(), wxS("Say \"hi\" & bye"));
    EXPECT_TRUE(read.m_tabIndex.empty());
    EXPECT_EQ(read.m_Overflow, 2);

    CWebText again;
    ASSERT_TRUE(Load(again, Store(read)));
    EXPECT_EQ(again.m_Buffer.GetText(), wxS("Say \"hi\" & bye"));
}

TEST_F(WebTextTest, text_that_is_no_rich_text_xml_leaves_an_empty_text)
{
    const std::string bytes = OldRecord(1000, false, wxS("<richtext><paragraph"));
    CWebText read;
    // The fields after the text still read.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxSerialize archive(stream);
    archive.SetFileVersion(450);
    read.Serialize(archive);
    EXPECT_TRUE(read.m_Buffer.GetText().empty());
    EXPECT_EQ(read.m_Overflow, 2);
}

TEST_F(WebTextTest, clone_copies_the_text_and_restores_a_non_transparent_background)
{
    CWebText* text = AddText(wxS("Copied"));
    text->m_BreakpointFonts[wxS("480")] = wxS("Arial|9");
    text->m_style.PaddingLeft = 6;
    text->m_Compatibility = 1;
    for (int mode : {2, 0})
    {
        text->m_style.BackgroundMode[0] = mode;
        text->m_style.BackgroundColor[0] = wxColour(1, 2, 3);
        site.document.m_pageItems[0]->m_page.m_style.BackgroundColor[0] = wxColour(200, 200, 200);
        auto* copy = wxDynamicCast(text->Clone(&site.document, page), CWebText);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->m_Buffer.GetText(), wxS("Copied"));
        EXPECT_EQ(copy->m_BreakpointFonts[wxS("480")], wxS("Arial|9"));
        EXPECT_EQ(copy->m_style.PaddingLeft, 6);
        EXPECT_EQ(copy->m_Compatibility, 1);
        EXPECT_EQ(copy->m_name, text->m_name);
        if (mode != 2)
        {
            EXPECT_EQ(copy->m_style.BackgroundColor[0], wxColour(1, 2, 3));
        }
    }
}

TEST_F(WebTextTest, get_text_answers_a_classic_text_only_when_forced)
{
    CWebText* text = AddText(wxS("Words"));
    EXPECT_TRUE(text->GetText(0, 0).empty());
    EXPECT_EQ(text->GetText(0, 1), wxS("Words"));
    text->m_ResponsiveText = true;
    EXPECT_EQ(text->GetText(0, 0), wxS("Words"));
}

TEST_F(WebTextTest, set_text_keeps_the_formatting_and_is_one_undo_step)
{
    CWebText* text = AddText(wxS("Old"));
    wxRichTextAttr bold = Bold();
    text->m_Buffer.SetStyle(text->m_Buffer.GetOwnRange(), bold);
    text->SetText(0, wxS("first\r\nsecond"));
    EXPECT_EQ(text->m_Buffer.GetParagraphCount(), 2);
    EXPECT_EQ(text->m_Buffer.GetText(), wxS("first\nsecond"));
    wxRichTextAttr style;
    text->m_Buffer.GetStyle(8, style);
    EXPECT_EQ(style.GetFontWeight(), wxFONTWEIGHT_BOLD);
    wxCommandProcessor* commands = text->m_Buffer.GetCommandProcessor();
    EXPECT_EQ(commands->GetCommands().GetCount(), 1u);
    EXPECT_EQ(commands->GetUndoMenuLabel().BeforeFirst('\t'), wxS("&Undo Update Text"));
}

TEST_F(WebTextTest, file_links_and_the_background_image_are_the_files)
{
    CWebText* text = AddText();
    StartTestBuffer(text->m_Buffer);
    AddTestParagraph(text->m_Buffer, {{wxS("a"), Link(wxS("file:///tmp/a.pdf"))},
                                      {wxS("b"), Link(wxS("https://example.com/"))},
                                      {wxS("c"), Link(wxS("file:///tmp/c.zip"))}});
    EXPECT_EQ(text->GetFileCount(), 2);
    EXPECT_EQ(text->GetFile(0), wxS("/tmp/a.pdf"));
    text->m_style.BackgroundImage[0] = wxS("/tmp/back.png");
    EXPECT_EQ(text->GetFileCount(), 3);
    EXPECT_EQ(text->GetFile(0), wxS("/tmp/back.png"));
    EXPECT_EQ(text->GetFile(2), wxS("/tmp/c.zip"));
    text->SetFile(2, wxS("/srv/c.zip"));
    EXPECT_EQ(text->GetFile(2), wxS("/srv/c.zip"));
    EXPECT_TRUE(text->m_publishPending1);
}

TEST_F(WebTextTest, the_writer_follows_the_compatibility_setting)
{
    CWebText* text = AddText(wxS("Words"));
    text->m_Compatibility = 3;
    const wxString clean = text->GetHTML(true, false);
    text->m_Compatibility = 0;
    const wxString classic = text->GetHTML(true, false);
    // The clean-up writer gives an unaligned paragraph no element of its own.
    EXPECT_NE(clean.Find(wxS("Words<br>\n")), wxNOT_FOUND) << clean;
    EXPECT_NE(classic.Find(wxS("<div>Words</div>")), wxNOT_FOUND) << classic;
}

TEST_F(WebTextTest, a_text_published_as_image_writes_an_img_of_its_inner_size)
{
    CWebText* text = AddText(wxS("line one\nline two"), wxRect(0, 0, 200, 100));
    text->m_PublishAsImage = true;
    text->m_IncludeTextInAlt = true;
    text->m_borderWidth = 2;
    const wxString html = text->GetHTML(false, false);
    EXPECT_NE(html.Find(wxS("width:196px;height:96px;")), wxNOT_FOUND) << html;
    EXPECT_NE(html.Find(wxS("alt=\"line one line two\"")), wxNOT_FOUND) << html;
    EXPECT_NE(html.Find(wxS("position:absolute;left:$LEFT$px;top:$TOP$px;")), wxNOT_FOUND) << html;
    EXPECT_NE(text->GetCSS().Find(wxS("   border: 2px solid #C0C0C0;\r\n")), wxNOT_FOUND);
    const wxString bare = text->GetHTML(true, false);
    EXPECT_EQ(bare.Find(wxS("style=")), wxNOT_FOUND) << bare;

    text->m_rotation = 30;
    EXPECT_NE(text->GetHTML(false, false).Find(wxS("width:200px;height:100px;")), wxNOT_FOUND);
    EXPECT_NE(text->GetCSS().Find(wxS("   border-width: 0;\r\n")), wxNOT_FOUND);
    EXPECT_FALSE(text->HasWrapper());
}

TEST_F(WebTextTest, the_image_name_follows_the_image_type)
{
    CWebText* text = AddText();
    text->m_outputImageName = wxS("img0007.png");
    text->UpdateImageFileName();
    EXPECT_EQ(text->m_outputImageName, wxS("img0007.png"));
    text->m_ImageType = 1;
    text->UpdateImageFileName();
    EXPECT_TRUE(text->m_outputImageName.EndsWith(wxS(".jpg"))) << text->m_outputImageName;
    text->OnCopied();
    EXPECT_TRUE(text->m_outputImageName.empty());
}

TEST_F(WebTextTest, published_pictures_have_the_inner_size_and_their_transparency)
{
    ScratchFolder folder;
    CWebText* text = AddText(wxS("Picture"), wxRect(0, 0, 60, 30));
    text->m_PublishAsImage = true;
    text->m_borderWidth = 3;
    struct Case
    {
        int type;
        bool transparent;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& c : cases)
    {
        text->m_ImageType = c.type;
        text->m_outputImageName.clear();
        ASSERT_TRUE(text->WriteFiles(folder.Path(), false)) << c.type;
        const wxString path = folder.Path() + wxS("/") + text->m_outputImageName;
        wxImage image;
        ASSERT_TRUE(image.LoadFile(path)) << path;
        EXPECT_EQ(image.GetWidth(), 54);
        EXPECT_EQ(image.GetHeight(), 24);
        if (c.transparent)
        {
            ASSERT_TRUE(image.HasAlpha());
            EXPECT_EQ(image.GetAlpha(0, 0), 0);
        }
        else
        {
            EXPECT_FALSE(image.HasAlpha());
            // A JPEG is lossy: white comes back nearly white.
            EXPECT_GE(image.GetRed(0, 0), 245);
            EXPECT_GE(image.GetGreen(1, 1), 245);
        }
    }
    // Nothing is written for a text unchanged since the last publish.
    ScratchFolder other;
    text->m_publishPending1 = false;
    EXPECT_TRUE(text->WriteFiles(other.Path(), true));
    wxArrayString files;
    wxDir::GetAllFiles(other.Path(), &files);
    EXPECT_TRUE(files.IsEmpty());
}

TEST_F(WebTextTest, the_css_has_the_main_rule_and_the_division_rule)
{
    CWebText* text = AddText();
    text->m_style.PaddingTop = 4;
    text->m_textAlign = 2;
    const wxString css = text->GetCSS();
    EXPECT_TRUE(css.StartsWith(wxS("#ts_Text1\r\n{\r\n"))) << css;
    EXPECT_NE(css.Find(wxS("   border: 0px solid #C0C0C0;\r\n")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("   padding: 4px 0px 0px 0px;\r\n")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("   margin: 0;\r\n")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("   text-align: center;\r\n")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("#ts_Text1 div\r\n{\r\n   text-align: center;\r\n}\r\n")), wxNOT_FOUND) << css;

    // A classic text with a Class leaves alignment and shadow to the style.
    text->m_class = wxS("Heading 1");
    const wxString styled = text->GetCSS();
    const wxString main = styled.BeforeFirst('}');
    EXPECT_EQ(main.Find(wxS("text-align")), wxNOT_FOUND) << styled;
    EXPECT_EQ(main.Find(wxS("border:")), wxNOT_FOUND) << styled;
}

TEST_F(WebTextTest, a_responsive_text_drops_inline_line_heights_and_takes_its_class_tag)
{
    CWebText* text = AddText(wxS("Words"));
    text->m_ResponsiveText = true;
    text->m_Compatibility = 3;
    text->m_class = wxS("Heading 2");
    const wxString html = text->GetHTML(true, false);
    EXPECT_EQ(html.Find(wxS("line-height")), wxNOT_FOUND) << html;
    EXPECT_EQ(html.Find(wxS("<div")), wxNOT_FOUND) << html;
    EXPECT_NE(html.Find(wxS("<h2")), wxNOT_FOUND) << html;
    EXPECT_EQ(UnbalancedTags(html.ToStdString()), "") << html;
}

TEST_F(WebTextTest, remove_style_attribute_removes_each_occurrence)
{
    struct Case
    {
        const char* html;
        const char* expected;
    } cases[] = {
        {"<p style=\"color:#FF0000;\">a</p>", "<p>a</p>"},
        {"<p style=\"color:red\">a</p><p style=\"color:blue\">b</p>", "<p>a</p><p>b</p>"},
        {"<p style=\"font-size:9px\">a</p>", "<p style=\"font-size:9px\">a</p>"},
        {"<p style=\"color:unterminated", "<p style=\"color:unterminated"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoveStyleAttribute(wxString::FromUTF8(c.html), wxS(" style=\"color:")),
                  wxString::FromUTF8(c.expected));
}

TEST_F(WebTextTest, text_height_adds_the_padding)
{
    CWebText* text = AddText(wxString());
    text->m_style.PaddingTop = 5;
    text->m_style.PaddingBottom = 7;
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    const wxSize size = text->GetTextHeight(dc, 150);
    EXPECT_EQ(size.x, 2);
    EXPECT_EQ(size.y, text->m_Buffer.GetCachedSize().y + 12);
    EXPECT_EQ(text->m_ContentHeight, size.y);
    EXPECT_EQ(text->GetMinHeight(), size.y);
}

TEST_F(WebTextTest, set_plain_text_makes_a_paragraph_per_line_in_one_font)
{
    CWebText* text = AddText();
    text->SetPlainText(wxS("one\r\ntwo\rthree"), wxS("Georgia"), 14, *wxRED);
    EXPECT_EQ(text->m_Buffer.GetParagraphCount(), 3);
    wxRichTextAttr style;
    text->m_Buffer.GetStyle(5, style);
    EXPECT_EQ(style.GetFontFaceName(), wxS("Georgia"));
    EXPECT_EQ(style.GetFontSize(), 14);
    EXPECT_EQ(style.GetTextColour(), *wxRED);
    EXPECT_EQ(style.GetAlignment(), wxTEXT_ALIGNMENT_LEFT);
}

TEST_F(WebTextTest, replacing_the_rich_text_after_editing_sets_defragment)
{
    CWebText* text = AddText(wxS("Before"));
    wxRichTextBuffer edited;
    StartTestBuffer(edited);
    AddTestParagraph(edited, {{wxS("Af")}, {wxS("ter")}});
    text->SetFromRichText(edited);
    EXPECT_TRUE(text->m_Defragment);
    EXPECT_EQ(text->m_Buffer.GetText(), wxS("After"));
    EXPECT_TRUE(text->m_publishPending1);
}

TEST_F(WebTextTest, imported_and_reloaded_text_is_black_whatever_the_desktop_theme)
{
    auto* text = site.Place(page, new CWebText(wxRect(0, 0, 100, 40)), wxS("Imported"));
    page->m_page.m_style.TextColor[0] = wxColour();
    CWebText::ImportHtml(text, wxS("words"), &site.document, page);
    EXPECT_EQ(text->m_Buffer.GetBasicStyle().GetTextColour(), *wxBLACK);

    CWebText read;
    ASSERT_TRUE(Load(read, Store(*text)));
    EXPECT_EQ(read.m_Buffer.GetBasicStyle().GetTextColour(), *wxBLACK);
}

TEST_F(WebTextTest, the_output_mode_follows_compatibility_spacing_fonts_and_containers)
{
    CWebLayoutGridPro* grid = site.Place(page, new CWebLayoutGridPro(wxRect(0, 300, 400, 200)), wxS("Grid"));
    struct Case
    {
        int compatibility;
        int spacing;
        bool responsiveFonts;
        bool inGrid;
        const char* mark;
        bool marked;
    } cases[] = {
        {0, 0, false, false, "line-height", false},       {0, 15, false, false, "line-height", true},
        {1, 0, false, false, "class=\"optimize\"", true}, {2, 0, false, false, "line-height", true},
        {2, 0, true, false, "line-height", false},        {2, 0, false, true, "line-height", false},
        {3, 0, false, false, "line-height", true},        {3, 0, false, true, "<div style=\"line-height", true},
        {3, 0, true, true, "font-family", false},
    };
    for (const Case& c : cases)
    {
        CWebText* text = AddText(wxS("Words"));
        text->m_Compatibility = c.compatibility;
        text->m_ResponsiveFonts = c.responsiveFonts;
        if (c.spacing)
        {
            wxRichTextAttr spaced;
            spaced.SetLineSpacing(c.spacing);
            AddTestParagraph(text->m_Buffer, {{wxS("spaced")}}, spaced);
        }
        if (c.inGrid)
            text->m_containerId = grid->m_id;
        LayOutTestBuffer(text->m_Buffer);
        const wxString html = text->GetHTML(true, false);
        EXPECT_EQ(html.Find(wxString::FromUTF8(c.mark)) != wxNOT_FOUND, c.marked)
            << c.compatibility << " " << c.spacing << " " << c.responsiveFonts << " " << c.inGrid << "\n"
            << html;
        EXPECT_EQ(html.StartsWith(wxS("<div id=\"ts_Text1\">")), c.inGrid) << html;
        EXPECT_EQ(UnbalancedTags(html.ToStdString()), "") << html;
        if (c.inGrid)
        {
            EXPECT_NE(
                text->GetCSS().Find(wxS("#ts_Text1\r\n{\r\n   display: block;\r\n   box-sizing: border-box;\r\n")),
                wxNOT_FOUND);
        }
        site.document.RemoveObjectFromPage(page, text);
        delete text;
    }
}
