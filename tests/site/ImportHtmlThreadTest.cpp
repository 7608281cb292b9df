// The HTML page import: head, background, flow and absolute body import, the
// worker thread, pages served over http, and links that try to leave their
// folder.
#include "site/import/ImportHtmlThread.h"

#include "core/AppContext.h"
#include "core/EncodingHelpers.h"
#include "core/TessaraImage.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/forms/WebButton.h"
#include "objects/forms/WebCombobox.h"
#include "objects/forms/WebEditbox.h"
#include "objects/forms/WebFileUpload.h"
#include "objects/forms/WebForm.h"
#include "objects/forms/WebTextArea.h"
#include "objects/images/WebImage.h"
#include "objects/media/WebInlineFrame.h"
#include "objects/text/WebText.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <ostream>
#include <string>
#include <vector>

// Texts in failure messages.
static void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}

namespace
{
const wxString kDataDir = wxS(CORVELA_TEST_DATA_DIR "/import");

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

wxString PlainText(CTessaraObject* object)
{
    auto* text = wxDynamicCast(object, CWebText);
    return text ? text->m_Buffer.GetText() : wxString("<not a text>");
}

wxArrayString FilesIn(const wxString& folder)
{
    wxArrayString files;
    if (wxDirExists(folder))
        wxDir::GetAllFiles(folder, &files);
    return files;
}

class ImportHtmlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_oldUser = CAppContext::Get().GetUserDataFolder();
        CAppContext::Get().SetUserDataFolder(m_scratch.MakeFolder("user"));
        m_item = new CTessaraPageItem();
        m_item->m_name = "page1";
        m_item->m_pageId = 1;
        m_item->m_page.m_document = &m_document;
        m_item->m_page.m_pageItem = m_item;
        m_document.m_pageItems.push_back(m_item);
    }
    void TearDown() override { CAppContext::Get().SetUserDataFolder(m_oldUser); }

    CTessaraPage& Page() { return m_item->m_page; }
    wxString SiteFile(const wxString& relative) const { return m_scratch.File("site/" + relative); }

    // Imports the HTML as the page at `pagePath` (a local file; by default
    // site/index.html of the scratch folder), without the thread.
    void ImportText(const wxString& html, const wxString& pagePath = wxString())
    {
        CImportHtmlThread import(pagePath.empty() ? SiteFile("index.html") : pagePath, true, &m_document, m_item);
        import.ImportPage(html);
        Finish(import);
    }

    // The whole import on its thread, finished on this (the main) thread.
    int RunImport(const wxString& source, bool localFile)
    {
        CImportHtmlThread import(source, localFile, &m_document, m_item);
        EXPECT_EQ(import.Run(), wxTHREAD_NO_ERROR);
        import.Wait();
        Finish(import);
        m_finalSource = import.GetSource();
        return import.GetErrorCode();
    }

    static void Finish(CImportHtmlThread& import)
    {
        wxBitmap bitmap(16, 16);
        wxMemoryDC dc(bitmap);
        import.FinishImport(dc);
    }

    std::vector<CTessaraObject*> Objects()
    {
        std::vector<CTessaraObject*> objects;
        for (wxList::compatibility_iterator node = Page().m_objects.GetFirst(); node; node = node->GetNext())
            objects.push_back(static_cast<CTessaraObject*>(node->GetData()));
        return objects;
    }

    template <class T> T* As(CTessaraObject* object)
    {
        T* typed = dynamic_cast<T*>(object);
        EXPECT_NE(typed, nullptr);
        return typed;
    }

    ScratchFolder m_scratch;
    wxString m_oldUser;
    CTessaraDoc m_document;
    CTessaraPageItem* m_item = nullptr;
    wxString m_finalSource;
};

// ---------------------------------------------------------------------------
// Head

TEST_F(ImportHtmlTest, HeadFillsTitleAndMetaData)
{
    Page().m_author = "unchanged";
    ImportText("<html><head><title>My Page</title>"
               "<meta name=\"AUTHOR\" content=\"Ann\"><meta NAME=\"Description\" content=\"About us\">"
               "<meta name=\"keywords\" CONTENT=\"a, b\"><meta name=\"generator\" content=\"Tool\">"
               "</head><body></body></html>");
    EXPECT_EQ(Page().m_title, "My Page");
    EXPECT_EQ(Page().m_author, "Ann");
    EXPECT_EQ(Page().m_description, "About us");
    EXPECT_EQ(Page().m_keywords, "a, b");
    EXPECT_TRUE(Objects().empty());
}

TEST_F(ImportHtmlTest, BodyRuleWithoutBackgroundResetsTheBackground)
{
    CTessaraStyle& style = Page().m_style;
    style.BackgroundColor[0] = *wxRED;
    style.BackgroundImage[0] = "old.png";
    style.BackgroundMode[0] = 1;
    style.BackgroundRepeat[0] = 2;
    style.BackgroundHAlign[0] = 1;
    style.BackgroundVAlign[0] = 2;
    ImportText("<html><head><style>body { font-family: Arial; }</style></head><body></body></html>");
    EXPECT_EQ(style.BackgroundColor[0].GetRGB(), wxColour(0, 0, 0).GetRGB());
    EXPECT_EQ(style.BackgroundImage[0], "");
    EXPECT_EQ(style.BackgroundMode[0], 1); // the switch is left as it was
    EXPECT_EQ(style.BackgroundRepeat[0], 0);
    EXPECT_EQ(style.BackgroundHAlign[0], 0);
    EXPECT_EQ(style.BackgroundVAlign[0], 0);
}

TEST_F(ImportHtmlTest, StyleBackgroundImageResolvesAgainstThePageFolder)
{
    ImportText("<html><head><style>body { background: #336699 url(img/bg.png) no-repeat; }</style></head>"
               "<body></body></html>");
    const CTessaraStyle& style = Page().m_style;
    EXPECT_EQ(style.BackgroundColor[0], wxColour(0x33, 0x66, 0x99));
    EXPECT_EQ(style.BackgroundImage[0], SiteFile("img/bg.png"));
    EXPECT_EQ(style.BackgroundMode[0], 1);
    EXPECT_EQ(style.BackgroundRepeat[0], 3);
    EXPECT_EQ(style.BackgroundHAlign[0], 0);
    EXPECT_EQ(style.BackgroundVAlign[0], 0);
    // Nothing of a local page goes to the download cache.
    EXPECT_TRUE(FilesIn(GetDownloadCacheFolder()).empty());
}

TEST_F(ImportHtmlTest, LaterStyleSheetWinsForEveryBackgroundValue)
{
    ImportText("<html><head>"
               "<style>body { background: #ff0000 url(a.png) repeat-x right bottom; }</style>"
               "<style>body { background-color: #00ff00; background-position: center top; }</style>"
               "</head><body></body></html>");
    const CTessaraStyle& style = Page().m_style;
    EXPECT_EQ(style.BackgroundColor[0], wxColour(0, 255, 0));
    EXPECT_EQ(style.BackgroundImage[0], "");
    EXPECT_EQ(style.BackgroundMode[0], 1); // set by the first sheet's image
    EXPECT_EQ(style.BackgroundRepeat[0], 0);
    EXPECT_EQ(style.BackgroundHAlign[0], 1);
    EXPECT_EQ(style.BackgroundVAlign[0], 0);
}

TEST_F(ImportHtmlTest, LinkedFileIsReadAsCssWhateverItIsAndMissingOnesAreSkipped)
{
    m_scratch.Write("site/notes.txt", "body { background-color: #0000ff; background-repeat: round; }");
    ImportText("<html><head><link rel=\"stylesheet\" href=\"missing.css\">"
               "<link rel=\"alternate\" href=\"notes.txt\"></head><body></body></html>");
    EXPECT_EQ(Page().m_style.BackgroundColor[0], wxColour(0, 0, 255));
    EXPECT_EQ(Page().m_style.BackgroundRepeat[0], 5);
}

TEST_F(ImportHtmlTest, white_background_is_white)
{
    struct Case
    {
        const char* rule;
        wxColour colour;
        int horizontal;
        int vertical;
    };
    const Case cases[] = {
        {"background-color: white", wxColour(255, 255, 255), 0, 0},
        {"background-color: White !important", wxColour(255, 255, 255), 0, 0},
        {"background: white url(img/bg.png) no-repeat", wxColour(255, 255, 255), 0, 0},
        {"background: navy center", wxColour(0, 0, 128), 1, 1},
        {"background: lightgoldenrodyellow right bottom", wxColour(250, 250, 210), 2, 2},
        {"background-color: #fff", wxColour(255, 255, 255), 0, 0},
        {"background-color: rgb(255, 255, 255)", wxColour(255, 255, 255), 0, 0},
        {"background-color: nosuchcolour", wxColour(0, 0, 0), 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rule);
        Page().m_style.BackgroundColor[0] = *wxRED;
        ImportText(wxString::Format("<html><head><style>body { %s; }</style></head><body></body></html>", c.rule));
        EXPECT_EQ(Page().m_style.BackgroundColor[0], c.colour);
        EXPECT_EQ(Page().m_style.BackgroundHAlign[0], c.horizontal);
        EXPECT_EQ(Page().m_style.BackgroundVAlign[0], c.vertical);
    }
}

TEST_F(ImportHtmlTest, TextWithoutHtmlElementImportsNothing)
{
    m_scratch.Write("site/plain.html", "<body><p>Hello</p></body>");
    EXPECT_EQ(RunImport(SiteFile("plain.html"), true), CImportHtmlThread::ErrorNone);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(ImportHtmlTest, MissingLocalFileCannotBeOpened)
{
    EXPECT_EQ(RunImport(SiteFile("nothing-here.html"), true), CImportHtmlThread::ErrorCannotOpen);
    EXPECT_EQ(RunImport(m_scratch.MakeFolder("site/folder.html"), true), CImportHtmlThread::ErrorCannotOpen);
    EXPECT_TRUE(Objects().empty());
}

// ---------------------------------------------------------------------------
// Flow import

TEST_F(ImportHtmlTest, ParagraphsStackFromTheTopAt800Pixels)
{
    ImportText("<html><body><p>Hello</p><p>World</p></body></html>");
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(PlainText(objects[0]), "Hello");
    EXPECT_EQ(PlainText(objects[1]), "World");
    const wxRect first = objects[0]->m_rect;
    const wxRect second = objects[1]->m_rect;
    EXPECT_EQ(first, wxRect(0, 0, 800, first.height));
    EXPECT_GT(first.height, 5);
    EXPECT_LT(first.height, 60);
    EXPECT_EQ(second, wxRect(0, first.height, 800, second.height));
    EXPECT_EQ(As<CWebText>(objects[0])->m_ContentHeight, first.height);
}

TEST_F(ImportHtmlTest, adjacent_text_runs_keep_their_spaces)
{
    struct Case
    {
        const char* body;
        const char* text;
    };
    const Case cases[] = {
        {"<p>Hello <b>big</b> world</p>", "Hello big world"},
        {"<p><b>Hello</b><i>world</i></p>", "Helloworld"},
        {"<p>Hello\n<span>big</span>\nworld</p>", "Hello big world"},
        {"<ul><li>One</li>\n  <li>Two</li></ul>", "One Two"},
        {"<p>  padded\r\n</p>", "padded"},
        {"<p>Tom &amp; Jerry&#39;s</p>", "Tom & Jerry's"},
        {"<p>a<b> </b>b</p>", "a b"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        Page().DeleteContents();
        ImportText(wxString("<html><body>") + c.body + "</body></html>");
        const auto objects = Objects();
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(PlainText(objects[0]), c.text);
    }
}

TEST_F(ImportHtmlTest, ImageInFlowComesBeforeTheTextAroundIt)
{
    ImportText("<html><body><p>Before <img src=\"pic.png\" alt=\"A picture\"> after</p></body></html>");
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 2u);
    auto* image = As<CWebImage>(objects[0]);
    EXPECT_EQ(image->m_fileName, SiteFile("pic.png"));
    EXPECT_EQ(image->m_altText, "A picture");
    // No such file: the image keeps its size and takes a step of 100.
    EXPECT_EQ(image->m_rect, wxRect(0, 0, 100, 100));
    EXPECT_EQ(PlainText(objects[1]), "Before after");
    EXPECT_EQ(objects[1]->m_rect.y, 100);
}

TEST_F(ImportHtmlTest, FormsFramesScriptsAndStylesAreSkippedInFlow)
{
    ImportText("<html><body><form><input type=\"text\" value=\"x\"><p>in form</p></form>"
               "<iframe src=\"a.html\">frame</iframe><script>var a = 1;</script><style>p{}</style>"
               "<button>Go</button><select><option>A</option></select><textarea>T</textarea>"
               "<applet>old</applet><!-- note --></body></html>");
    EXPECT_TRUE(Objects().empty());
}

// ---------------------------------------------------------------------------
// Absolute import

TEST_F(ImportHtmlTest, PositionedTextAndPositionedImage)
{
    const wxString style = "position:absolute;left:10px;top:20px;width:300px;height:50px";
    ImportText("<html><body><div style=\"" + style + "\">\n  Hello &lt;there&gt;\n</div>" + "<div style=\"" + style +
               "\">Caption <span><img src=\"p.png\"></span> text</div></body></html>");
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(PlainText(objects[0]), "Hello <there>");
    EXPECT_EQ(objects[0]->m_rect, wxRect(10, 20, 300, 50));
    auto* image = As<CWebImage>(objects[1]);
    EXPECT_EQ(image->m_rect, wxRect(10, 20, 300, 50));
    EXPECT_EQ(image->m_fileName, SiteFile("p.png"));
}

TEST_F(ImportHtmlTest, PositionWithABlankIsNotPositioned)
{
    ImportText("<html><body><div style=\"position: absolute; left: 50px\">"
               "<div style=\"position:absolute;left:1px;top:2px;width:3px;height:4px\">Inner</div>"
               "Outer</div></body></html>");
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(PlainText(objects[0]), "Inner");
    EXPECT_EQ(objects[0]->m_rect, wxRect(1, 2, 3, 4));
}

TEST_F(ImportHtmlTest, PositionAbsoluteAnywhereInThePageChoosesTheAbsoluteImport)
{
    ImportText("<html><body><!-- position:absolute --><p>Hello</p></body></html>");
    EXPECT_TRUE(Objects().empty());
}

TEST_F(ImportHtmlTest, FormChildrenAreOffsetByTheFormAndRegisteredWithIt)
{
    ImportText("<html><body><div style=\"position:absolute;left:100px;top:100px;width:300px;height:200px\">"
               "<form action=\"go.php\" method=\"GET\">"
               "<div style=\"position:absolute;left:10px;top:10px;width:80px;height:20px\">"
               "<input type=\"text\" name=\"q\" value=\"v\"></div>"
               "<iframe style=\"position:absolute;left:0px;top:50px;width:50px;height:50px\" src=\"f.html\">"
               "</iframe></form></div></body></html>");
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 3u);
    auto* form = As<CWebForm>(objects[0]);
    auto* input = As<CWebEditbox>(objects[1]);
    auto* frame = As<CWebInlineFrame>(objects[2]);
    EXPECT_EQ(form->m_rect, wxRect(100, 100, 300, 200));
    EXPECT_EQ(form->m_Method, 1);
    EXPECT_EQ(form->m_Action, "go.php");
    EXPECT_EQ(input->m_rect, wxRect(110, 110, 80, 20));
    EXPECT_EQ(input->m_value, "v");
    EXPECT_EQ(input->m_fieldName, "q");
    EXPECT_EQ(input->m_containerId, form->m_id);
    EXPECT_EQ(frame->m_rect, wxRect(100, 150, 50, 50));
    EXPECT_EQ(frame->m_url, "f.html");
    EXPECT_EQ(frame->m_containerId, -1);
    ASSERT_EQ(form->m_ChildIds.GetCount(), 1u);
    EXPECT_EQ(form->m_ChildIds[0], input->m_id);
}

TEST_F(ImportHtmlTest, form_holding_a_picture_or_frame_stays_a_form)
{
    ImportText("<html><body><div style=\"position:absolute;left:10px;top:10px;width:300px;height:200px\">"
               "<form name=\"order\"><img src=\"logo.png\"><iframe src=\"terms.html\"></iframe>"
               "<input type=\"image\" src=\"go.png\">"
               "<input type=\"checkbox\" style=\"position:absolute;left:5px;top:5px;width:9px;height:9px\">"
               "</form></div>"
               "<div style=\"position:absolute;left:0px;top:300px;width:50px;height:50px\">"
               "<img src=\"a.png\"><form name=\"after\"></form></div></body></html>");
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 3u);
    auto* form = As<CWebForm>(objects[0]);
    EXPECT_EQ(form->m_FormName, "order");
    auto* checkbox = As<CWebButton>(objects[1]);
    EXPECT_EQ(checkbox->m_rect, wxRect(15, 15, 9, 9));
    EXPECT_EQ(checkbox->m_containerId, form->m_id);
    // A picture before the form, outside it, still decides.
    EXPECT_EQ(As<CWebImage>(objects[2])->m_fileName, SiteFile("a.png"));
}

TEST_F(ImportHtmlTest, InputsOfOtherTypesMakeNoObject)
{
    const wxString style = "style=\"position:absolute;left:1px;top:1px;width:9px;height:9px\"";
    ImportText("<html><body><input type=\"password\" " + style + "><input type=\"hidden\" " + style + "><input " +
               style + "><input type=\"Submit\" value=\"Go\" " + style + "></body></html>");
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    auto* button = As<CWebButton>(objects[0]);
    EXPECT_EQ(button->m_kind, CWebButton::KindPushButton);
    EXPECT_EQ(button->m_buttonType, CWebButton::TypeSubmit);
    EXPECT_EQ(button->m_value, "Go");
}

TEST_F(ImportHtmlTest, NumbersOfAnyUnitOrSizeAreReadSafely)
{
    ImportText("<html><body><div style=\"position:absolute;left:-5em;top:abc;width:-20px;"
               "height:99999999999999px\">Text</div></body></html>");
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->m_rect, wxRect(-5, 0, 0, INT_MAX));
}

// ---------------------------------------------------------------------------
// Real pages

TEST_F(ImportHtmlTest, ImportsARealPageInFlow)
{
    const wxString folder = kDataDir + "/flow";
    ASSERT_EQ(RunImport(folder + "/index.html", true), CImportHtmlThread::ErrorNone);

    EXPECT_EQ(Page().m_title, "Harbour Bakery");
    EXPECT_EQ(Page().m_author, "Mia Keller");
    EXPECT_EQ(Page().m_description, "Fresh bread every morning.");
    EXPECT_EQ(Page().m_keywords, "bread, bakery, harbour");
    const CTessaraStyle& style = Page().m_style;
    EXPECT_EQ(style.BackgroundColor[0], wxColour(255, 255, 255));
    EXPECT_EQ(style.BackgroundImage[0], folder + "/img/bg.png");
    EXPECT_EQ(style.BackgroundMode[0], 1);
    EXPECT_EQ(style.BackgroundRepeat[0], 3);

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 6u);
    EXPECT_EQ(PlainText(objects[0]), "Harbour Bakery");
    EXPECT_EQ(PlainText(objects[1]), "Fresh bread, every morning since 1952.");
    auto* image = As<CWebImage>(objects[2]);
    EXPECT_EQ(image->m_fileName, folder + "/img/photo.png");
    EXPECT_EQ(image->m_altText, "Rye loaf");
    EXPECT_EQ(PlainText(objects[3]), "Tom & Jerry's favourite rye.");
    EXPECT_EQ(PlainText(objects[4]), "Rye Spelt");
    EXPECT_EQ(PlainText(objects[5]), wxString::FromUTF8("Open daily \xC2\xB7 Caf\xC3\xA9"));

    // Stacked from the top: texts 800 wide, the picture at its own size.
    int top = 0;
    for (CTessaraObject* object : objects)
    {
        EXPECT_EQ(object->m_rect.x, 0);
        EXPECT_EQ(object->m_rect.y, top);
        EXPECT_EQ(object->m_rect.width, object == image ? 64 : 800);
        top += object->m_rect.height;
    }
    EXPECT_EQ(image->m_rect.height, 48);
    // Ids and names come from the document.
    EXPECT_EQ(objects[5]->m_id, 5);
    EXPECT_FALSE(objects[2]->m_name.empty());
}

TEST_F(ImportHtmlTest, ImportsARealPageWithAbsolutePositions)
{
    const wxString folder = kDataDir + "/absolute";
    ASSERT_EQ(RunImport(folder + "/index.html", true), CImportHtmlThread::ErrorNone);

    const CTessaraStyle& style = Page().m_style;
    EXPECT_EQ(style.BackgroundColor[0], wxColour(0xFA, 0xFA, 0xF0));
    EXPECT_EQ(style.BackgroundImage[0], folder + "/img/paper.png");
    EXPECT_EQ(style.BackgroundMode[0], 1);
    EXPECT_EQ(style.BackgroundRepeat[0], 1);
    EXPECT_EQ(style.BackgroundHAlign[0], 1);
    EXPECT_EQ(style.BackgroundVAlign[0], 2);

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 15u);

    auto* logo = As<CWebImage>(objects[0]);
    EXPECT_EQ(logo->m_rect, wxRect(20, 10, 120, 60));
    EXPECT_EQ(logo->m_fileName, folder + "/img/logo.png");
    EXPECT_EQ(logo->m_altText, "Studio Nord");
    EXPECT_EQ(logo->m_linkUrl, "https://studio-nord.example/");
    EXPECT_EQ(logo->m_linkTarget, "_blank");

    EXPECT_EQ(objects[1]->m_rect, wxRect(160, 20, 400, 40));
    EXPECT_EQ(PlainText(objects[1]), "Get in touch & say hello");

    auto* map = As<CWebInlineFrame>(objects[2]);
    EXPECT_EQ(map->m_rect, wxRect(600, 10, 300, 200));
    EXPECT_EQ(map->m_url, "https://maps.example/embed?q=nord");
    EXPECT_EQ(map->m_frameName, "mapframe");

    auto* form = As<CWebForm>(objects[3]);
    EXPECT_EQ(form->m_rect, wxRect(100, 100, 400, 300));
    EXPECT_EQ(form->m_FormName, "contact");
    EXPECT_EQ(form->m_Action, "send.php");
    EXPECT_EQ(form->m_EncodingType, "multipart/form-data");
    EXPECT_EQ(form->m_AcceptCharset, "UTF-8");
    EXPECT_EQ(form->m_Method, 0);

    auto* name = As<CWebEditbox>(objects[4]);
    EXPECT_EQ(name->m_rect, wxRect(110, 110, 200, 24));
    EXPECT_EQ(name->m_value, "Your name");
    EXPECT_EQ(name->m_fieldName, "name");

    struct ButtonCase
    {
        size_t index;
        wxRect rect;
        int kind;
        int type;
        const char* value;
        const char* name;
    };
    const ButtonCase buttons[] = {
        {5, wxRect(110, 170, 20, 20), CWebButton::KindCheckbox, CWebButton::TypeNormal, "yes", "news"},
        {6, wxRect(140, 170, 20, 20), CWebButton::KindRadio, CWebButton::TypeNormal, "large", "size"},
        {10, wxRect(110, 320, 96, 25), CWebButton::KindPushButton, CWebButton::TypeSubmit, "Send", "send"},
        {11, wxRect(220, 320, 96, 25), CWebButton::KindPushButton, CWebButton::TypeReset, "Clear", "clear"},
        {12, wxRect(330, 320, 96, 25), CWebButton::KindPushButton, CWebButton::TypeNormal, "Help", "help"},
    };
    for (const ButtonCase& b : buttons)
    {
        SCOPED_TRACE(b.name);
        auto* button = As<CWebButton>(objects[b.index]);
        EXPECT_EQ(button->m_rect, b.rect);
        EXPECT_EQ(button->m_kind, b.kind);
        EXPECT_EQ(button->m_buttonType, b.type);
        EXPECT_EQ(button->m_value, b.value);
        EXPECT_EQ(button->m_fieldName, b.name);
    }

    auto* upload = As<CWebFileUpload>(objects[7]);
    EXPECT_EQ(upload->m_rect, wxRect(110, 200, 200, 24));
    EXPECT_EQ(upload->m_strName, "cv");

    auto* message = As<CWebTextArea>(objects[8]);
    EXPECT_EQ(message->m_rect, wxRect(110, 230, 300, 80));
    EXPECT_EQ(message->m_value, "Hello!");
    EXPECT_EQ(message->m_fieldName, "message");

    auto* topic = As<CWebCombobox>(objects[9]);
    EXPECT_EQ(topic->m_rect, wxRect(320, 110, 150, 24));
    EXPECT_EQ(topic->m_fieldName, "topic");
    ASSERT_EQ(topic->m_items.GetCount(), 2u);
    EXPECT_EQ(topic->m_items[0], "Question|q|No");
    EXPECT_EQ(topic->m_items[1], "Order|o|No");

    auto* captcha = As<CWebInlineFrame>(objects[13]);
    EXPECT_EQ(captcha->m_rect, wxRect(420, 350, 60, 30));
    EXPECT_EQ(captcha->m_containerId, -1);

    EXPECT_EQ(objects[14]->m_rect, wxRect(20, 500, 300, 20));
    EXPECT_EQ(PlainText(objects[14]), wxString::FromUTF8("\xC2\xA9 2024 Studio Nord"));

    // The fields inside the form, and nothing else, are its children.
    ASSERT_EQ(form->m_ChildIds.GetCount(), 9u);
    for (size_t i = 4; i <= 12; ++i)
    {
        EXPECT_EQ(form->m_ChildIds[i - 4], objects[i]->m_id);
        EXPECT_EQ(objects[i]->m_containerId, form->m_id);
    }
    EXPECT_EQ(objects[0]->m_containerId, -1);
}

TEST_F(ImportHtmlTest, text_is_measured_after_the_join_on_the_main_thread)
{
    m_scratch.Write("site/index.html", "<html><body><p>First</p><p>Second</p></body></html>");
    CImportHtmlThread import(SiteFile("index.html"), true, &m_document, m_item);
    ASSERT_EQ(import.Run(), wxTHREAD_NO_ERROR);
    import.Wait();
    // The thread built the objects but neither filled nor measured their text.
    auto objects = Objects();
    ASSERT_EQ(objects.size(), 2u);
    for (CTessaraObject* object : objects)
    {
        EXPECT_EQ(PlainText(object), "");
        EXPECT_EQ(object->m_rect, wxRect(0, 0, 100, 100));
    }
    Finish(import);
    EXPECT_EQ(PlainText(objects[0]), "First");
    EXPECT_EQ(objects[0]->m_rect.width, 800);
    EXPECT_EQ(objects[1]->m_rect.y, objects[0]->m_rect.height);
    // A second call changes nothing.
    const wxRect before = objects[1]->m_rect;
    Finish(import);
    EXPECT_EQ(objects[1]->m_rect, before);
}

TEST_F(ImportHtmlTest, DeeplyNestedPagesImportWithoutExhaustingTheStack)
{
    const int depth = 50000;
    wxString nested;
    for (int i = 0; i < depth; ++i)
        nested += "<div>";
    nested += "deep";
    for (int i = 0; i < depth; ++i)
        nested += "</div>";
    ImportText("<html><body>" + nested + "</body></html>");
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(PlainText(Objects()[0]), "deep");

    Page().DeleteContents();
    ImportText("<html><body>" + nested + "<div style=\"position:absolute;left:1px\">x</div></body></html>");
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(PlainText(Objects()[0]), "x");
}

// ---------------------------------------------------------------------------
// Pages read from web addresses

TEST_F(ImportHtmlTest, ImportsAPageServedOverHttp)
{
    LocalHttpServer server;
    server.Serve("/site/index.html", ReadBytes(kDataDir + "/flow/index.html"));
    server.Serve("/site/img/photo.png", ReadBytes(kDataDir + "/flow/img/photo.png"));
    server.Serve("/site/img/bg.png", ReadBytes(kDataDir + "/flow/img/bg.png"));
    const wxString address = server.Base() + "/site/index.html";

    ASSERT_EQ(RunImport(address, false), CImportHtmlThread::ErrorNone);
    EXPECT_EQ(m_finalSource, address);
    EXPECT_EQ(Page().m_title, "Harbour Bakery");

    // Linked files are fetched into the download cache under names that the
    // program makes from their addresses.
    const wxString photoAddress = server.Base() + "/site/img/photo.png";
    const wxString bgAddress = server.Base() + "/site/img/bg.png";
    const wxString cache = GetDownloadCacheFolder();
    EXPECT_EQ(Page().m_style.BackgroundImage[0], cache + "/" + MD5String(bgAddress) + ".png");
    EXPECT_EQ(Page().m_style.BackgroundMode[0], 1);

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 6u);
    auto* image = As<CWebImage>(objects[2]);
    EXPECT_EQ(image->m_fileName, cache + "/" + MD5String(photoAddress) + ".png");
    EXPECT_EQ(ReadBytes(image->m_fileName), ReadBytes(kDataDir + "/flow/img/photo.png"));
    EXPECT_EQ(image->m_rect.GetSize(), wxSize(64, 48));
    EXPECT_EQ(FilesIn(cache).GetCount(), 2u);
    // The page's character set (from its meta element) decides the decoding.
    EXPECT_EQ(PlainText(objects[5]), wxString::FromUTF8("Open daily \xC2\xB7 Caf\xC3\xA9"));
}

TEST_F(ImportHtmlTest, fetched_page_is_decoded_in_its_declared_character_set)
{
    struct Case
    {
        const char* head;
        std::string body;
    };
    const Case cases[] = {
        {"<meta charset=\"utf-8\">", "Caf\xC3\xA9"},
        {"<meta charset=UTF-8>", "Caf\xC3\xA9"},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">", "Caf\xE9"},
        {"<meta charset='windows-1252'>", "Caf\xE9"},
        {"", "Caf\xC3\xA9"}, // no declaration: UTF-8 detected
        {"", "Caf\xE9"},     // no declaration, no UTF-8: Latin-1
        {"<meta charset=\"no-such-set\">", "Caf\xC3\xA9"},
    };
    LocalHttpServer server;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.head);
        Page().DeleteContents();
        server.Serve("/page.html",
                     std::string("<html><head>") + c.head + "</head><body><p>" + c.body + "</p></body></html>");
        ASSERT_EQ(RunImport(server.Base() + "/page.html", false), CImportHtmlThread::ErrorNone);
        ASSERT_EQ(Objects().size(), 1u);
        EXPECT_EQ(PlainText(Objects()[0]), wxString::FromUTF8("Caf\xC3\xA9"));
    }
}

TEST_F(ImportHtmlTest, AddressesThatGiveNoHtmlPageAreRefused)
{
    LocalHttpServer server;
    server.Serve("/photo.png", ReadBytes(kDataDir + "/flow/img/photo.png"));
    server.Serve("/gone.html", "missing", 404);
    EXPECT_EQ(RunImport(server.Base() + "/photo.png", false), CImportHtmlThread::ErrorNotHtml);
    EXPECT_EQ(RunImport(server.Base() + "/gone.html", false), CImportHtmlThread::ErrorCannotOpen);
    EXPECT_TRUE(Objects().empty());
}

// ---------------------------------------------------------------------------
// Links that try to leave the page's folder

TEST_F(ImportHtmlTest, links_resolve_only_inside_the_page_folder)
{
    const wxString folder = m_scratch.Path() + "/site";
    CImportHtmlThread local(folder + "/index.html", true, &m_document, m_item);
    struct Case
    {
        const char* link;
        wxString path;
    };
    const Case cases[] = {
        {"img/a.png", folder + "/img/a.png"},
        {"./img/a.png", folder + "/img/a.png"},
        {"sub/../img/a.png", folder + "/img/a.png"},
        {"", ""},
        {"../outside.css", ""},
        {"sub/../../outside.css", ""},
        {"../../etc/passwd", ""},
        {"/etc/passwd", ""},
        {"~/secret.css", ""},
        {"file:///etc/passwd", ""},
        {"http://example.com/a.png", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(local.ResolveLink(c.link), c.path);
    }
    // A page read from an address has no local folder.
    CImportHtmlThread web("http://127.0.0.1:1/site/index.html", false, &m_document, m_item);
    EXPECT_EQ(web.ResolveLink("img/a.png"), "");
}

TEST_F(ImportHtmlTest, local_page_reads_and_copies_nothing_outside_its_folder)
{
    m_scratch.Write("outside.css", "body { background-color: #123456; background-image: url(outside.png); }");
    m_scratch.Write("outside.png", ReadBytes(kDataDir + "/flow/img/photo.png"));
    const wxString outside = m_scratch.File("outside.css");
    m_scratch.Write("site/index.html", "<html><head><link rel=\"stylesheet\" href=\"../outside.css\">"
                                       "<link rel=\"stylesheet\" href=\"" +
                                           std::string(outside.utf8_str()) +
                                           "\"><link rel=\"stylesheet\" href=\"file://" +
                                           std::string(outside.utf8_str()) +
                                           "\"><style>body { background: url(../outside.png) }</style></head><body>"
                                           "<p>Text</p><img src=\"../outside.png\"><img src=\"/etc/passwd\">"
                                           "<img src=\"../../../../../../etc/passwd\"><img src=\"file:///etc/passwd\">"
                                           "<img src=\"~/.bashrc\"></body></html>");
    ASSERT_EQ(RunImport(SiteFile("index.html"), true), CImportHtmlThread::ErrorNone);

    // No outside style sheet was read, and the outside background is not used.
    EXPECT_EQ(Page().m_style.BackgroundColor[0], wxColour(0, 0, 0)); // the page's own rule has no colour
    EXPECT_EQ(Page().m_style.BackgroundImage[0], "");
    EXPECT_EQ(Page().m_style.BackgroundMode[0], 0);
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 6u);
    for (size_t i = 0; i < 5; ++i)
    {
        auto* image = As<CWebImage>(objects[i]);
        EXPECT_EQ(image->m_fileName, "");
        EXPECT_EQ(image->m_rect, wxRect(0, i * 100, 100, 100));
    }
    EXPECT_TRUE(FilesIn(CAppContext::Get().GetUserDataFolder()).empty());
}

TEST_F(ImportHtmlTest, web_page_fetches_only_http_into_program_named_cache_files)
{
    LocalHttpServer server;
    server.Serve("/site/index.html", "<html><head><link rel=\"stylesheet\" href=\"file:///etc/passwd\">"
                                     "<style>body { background: url(file:///etc/passwd) }</style></head><body>"
                                     "<img src=\"../../etc/passwd\"><img src=\"file:///etc/passwd\">"
                                     "<img src=\"img/..%2F..%2Fpasswd\"><img src=\"img/photo.png\">"
                                     "<img src=\"img/photo.png\"><img src=\"\"></body></html>");
    server.Serve("/site/img/photo.png", ReadBytes(kDataDir + "/flow/img/photo.png"));
    ASSERT_EQ(RunImport(server.Base() + "/site/index.html", false), CImportHtmlThread::ErrorNone);

    // Only http requests reached the server; the photo was fetched once.
    const std::vector<std::string> expected = {"/site/index.html", "/etc/passwd", "/site/img/..%2F..%2Fpasswd",
                                               "/site/img/photo.png"};
    EXPECT_EQ(server.Requests(), expected);

    EXPECT_EQ(Page().m_style.BackgroundImage[0], "");
    EXPECT_EQ(Page().m_style.BackgroundMode[0], 0);
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 6u);
    const wxString cached = GetDownloadCacheFolder() + "/" + MD5String(server.Base() + "/site/img/photo.png") + ".png";
    const wxString paths[] = {"", "", "", cached, cached, ""};
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(As<CWebImage>(objects[i])->m_fileName, paths[i]) << i;
    // Nothing but the fetched photo is in the user data folder.
    const wxArrayString files = FilesIn(CAppContext::Get().GetUserDataFolder());
    ASSERT_EQ(files.GetCount(), 1u);
    EXPECT_EQ(files[0], cached);
}

TEST_F(ImportHtmlTest, only_web_addresses_are_fetched)
{
    EXPECT_EQ(RunImport("file:///etc/passwd", false), CImportHtmlThread::ErrorCannotOpen);
    EXPECT_EQ(RunImport("/etc/hostname", false), CImportHtmlThread::ErrorCannotOpen);
    EXPECT_EQ(RunImport("ftp://127.0.0.1/index.html", false), CImportHtmlThread::ErrorCannotOpen);
    EXPECT_TRUE(Objects().empty());
}
} // namespace
