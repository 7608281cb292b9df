// Editable content: defaults, record and copies, the hidden class on the
// wrapper, the loader that only the first object of a page writes (also for
// objects of the master page), and the marker drawn on the canvas.
#include "objects/cms/WebCmsContent.h"
#include "objects/layout/WebLayoutGrid.h"
#include "platform/FontFiles.h"
#include "tests/objects/ObjectRecordBytes.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/settings.h>

#include <cstdlib>
#include <memory>

using namespace recordbytes;

namespace
{

const wxChar* const kHiddenRule = wxS(".editable-content-hidden\r\n{\r\n   display: none !important;\r\n}\r\n");

wxString LoaderFor(const wxString& file)
{
    return wxS("   $.getJSON('") + file +
           wxS(".json?v=' + new Date().getTime(), function(data)\r\n"
               "   {\r\n"
               "      $.each(data, function(key, value)\r\n"
               "      {\r\n"
               "         $('#ts_'+value.object).html(value.content);\r\n"
               "      });\r\n"
               "   })\r\n"
               "   .always(function()\r\n"
               "   {\r\n"
               "      $('.editable-content-hidden').removeClass('editable-content-hidden');\r\n"
               "   });\r\n");
}

struct CmsPage
{
    CmsPage()
    {
        page = site.AddItem(wxS("about"));
        first = site.Place(page, new CWebCmsContent(wxRect(10, 10, 300, 60)), wxS("Intro"));
        second = site.Place(page, new CWebCmsContent(wxRect(10, 100, 300, 60)), wxS("Details"));
        first->SetPlainText(wxS("Welcome"), wxS("Arial"), 10, *wxBLACK);
        second->SetPlainText(wxS("More"), wxS("Arial"), 10, *wxBLACK);
    }
    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    CWebCmsContent* first = nullptr;
    CWebCmsContent* second = nullptr;
};

} // namespace

TEST(WebCmsContent, a_new_object_is_a_text_with_auto_overflow_and_so_is_its_copy)
{
    std::unique_ptr<wxObject> made(wxCreateDynamicObject(wxS("CWebCmsContent")));
    auto* created = dynamic_cast<CWebCmsContent*>(made.get());
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(CWebText)));
    EXPECT_EQ(created->m_Overflow, 3);

    CWebCmsContent content(wxRect(4, 5, 200, 50));
    EXPECT_EQ(content.GetTypeName(), "EditableContent");
    EXPECT_EQ(content.GetType(), 113);
    EXPECT_EQ(content.m_Overflow, 3);
    EXPECT_TRUE(content.HasWrapperId());
    EXPECT_EQ(content.m_borderWidth, 0);
    EXPECT_EQ(content.m_Compatibility, 2);

    content.m_name = wxS("News");
    content.m_label = wxS("Latest news");
    content.m_id = 7;
    content.m_locked = true;
    std::unique_ptr<CTessaraObject> copy(content.Clone(nullptr, nullptr));
    auto* cms = dynamic_cast<CWebCmsContent*>(copy.get());
    ASSERT_NE(cms, nullptr);
    EXPECT_EQ(cms->m_Overflow, 3);
    EXPECT_EQ(cms->m_label, "Latest news");
    EXPECT_EQ(cms->m_name, "News");
    EXPECT_EQ(cms->m_id, 7);
    EXPECT_TRUE(cms->m_locked);
    EXPECT_EQ(cms->m_rect, wxRect(4, 5, 200, 50));
}

TEST(WebCmsContent, the_record_is_the_texts_followed_by_the_label)
{
    CWebCmsContent content(wxRect(5, 6, 300, 60));
    content.m_name = wxS("Intro");
    content.m_label = wxS("Home page \"intro\"");
    content.m_Overflow = 1;
    content.SetPlainText(wxS("Hello"), wxS("Arial"), 10, *wxBLACK);
    const Bytes bytes = Write(content);

    CWebText asText(wxRect(5, 6, 300, 60));
    {
        Reader reader(bytes);
        ASSERT_TRUE(asText.Serialize(reader.archive));
    }
    const Bytes textBytes = Write(asText);
    ASSERT_LT(textBytes.size(), bytes.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + textBytes.size()), textBytes);
    EXPECT_EQ(Bytes(bytes.begin() + textBytes.size(), bytes.end()), Str(wxS("Home page \"intro\"")));

    CWebCmsContent read;
    Reader reader(bytes);
    ASSERT_TRUE(read.Serialize(reader.archive));
    EXPECT_EQ(read.m_label, "Home page \"intro\"");
    EXPECT_EQ(read.m_Overflow, 1);
    EXPECT_EQ(read.m_Buffer.GetText(), "Hello");
    EXPECT_EQ(Write(read), bytes);

    // A record cut before its label reports failure.
    CWebCmsContent truncated;
    Reader cut(Bytes(bytes.begin(), bytes.begin() + textBytes.size()));
    wxLogNull quiet;
    EXPECT_FALSE(truncated.Serialize(cut.archive));
}

TEST(WebCmsContent, only_the_first_object_of_a_page_writes_the_hidden_rule_and_the_loader)
{
    CmsPage p;
    const wxString firstCss = p.first->GetCSS();
    const wxString secondCss = p.second->GetCSS();
    EXPECT_TRUE(firstCss.EndsWith(kHiddenRule)) << firstCss;
    EXPECT_EQ(firstCss.find(kHiddenRule), firstCss.rfind(kHiddenRule));
    EXPECT_EQ(secondCss.Find(wxS("editable-content-hidden")), wxNOT_FOUND) << secondCss;
    EXPECT_TRUE(secondCss.StartsWith(wxS("#ts_Details\r\n{\r\n"))) << secondCss;

    EXPECT_EQ(p.first->GetScript(), LoaderFor(wxS("about")));
    EXPECT_EQ(p.second->GetScript(), wxString());

    // Other objects before it do not count; an editable content before it does.
    std::unique_ptr<CTessaraObject> removed;
    p.page->m_page.m_objects.DeleteObject(p.first);
    removed.reset(p.first);
    EXPECT_EQ(p.second->GetScript(), LoaderFor(wxS("about")));
    EXPECT_TRUE(p.second->GetCSS().EndsWith(kHiddenRule));

    // An object on no page is first.
    CWebCmsContent alone(wxRect(0, 0, 100, 40));
    alone.m_name = wxS("Alone");
    EXPECT_TRUE(alone.IsFirstOnPage());
    EXPECT_TRUE(alone.GetCSS().EndsWith(kHiddenRule));
}

TEST(WebCmsContent, wrappers_carry_the_hidden_class_beside_the_objects_class)
{
    CmsPage p;
    CWebLayoutGrid* grid = p.site.Place(p.page, new CWebLayoutGrid(wxRect(0, 0, 600, 300)), wxS("LayoutGrid1"));
    p.second->m_class = wxS("Lead");
    struct Case
    {
        CWebCmsContent* object;
        bool useTheme;
        const char* wrapperStyle;
        const char* containerWrapper;
    } cases[] = {
        {p.first, false, "\" class=\"editable-content-hidden", "<div id=\"ts_Intro\" class=\"editable-content-hidden\">"},
        {p.second, false, "\" class=\"Lead editable-content-hidden",
         "<div id=\"ts_Details\" class=\"Lead editable-content-hidden\">"},
        {p.second, true, "\" class=\"ts-theme-content", "<div id=\"ts_Details\" class=\"ts-theme-content\">"},
    };
    for (const Case& c : cases)
    {
        const wxString savedClass = c.object->m_class;
        c.object->m_useTheme = c.useTheme;
        EXPECT_EQ(c.object->GetWrapperStyle(false), wxString::FromUTF8(c.wrapperStyle));
        EXPECT_EQ(c.object->m_class, savedClass);

        // Inside a layout container the text writes its wrapper itself.
        c.object->m_containerId = grid->m_id;
        const wxString html = c.object->GetHTML(false, false);
        EXPECT_TRUE(html.StartsWith(wxString::FromUTF8(c.containerWrapper))) << html;
        EXPECT_EQ(c.object->m_class, savedClass);
        c.object->m_containerId = -1;
        c.object->m_useTheme = false;
    }

    wxArrayString files;
    files.Add(wxS("jquery-1.12.4.min.js"));
    p.first->GetScriptFiles(files);
    p.second->GetScriptFiles(files);
    EXPECT_EQ(files.GetCount(), 1u);
    wxArrayString none;
    p.first->GetScriptFiles(none);
    ASSERT_EQ(none.GetCount(), 1u);
    EXPECT_EQ(none[0], "jquery-1.12.4.min.js");
}

TEST(WebCmsContent, an_object_of_the_master_page_loads_the_master_pages_file)
{
    ObjectTestSite site;
    CTessaraPageItem* master = site.AddItem(wxS("master"));
    CTessaraPageItem* page = site.AddItem(wxS("news"));
    CWebCmsContent* onPage = site.Place(page, new CWebCmsContent(wxRect(0, 0, 200, 40)), wxS("Story"));
    CWebCmsContent* onMaster = site.Place(master, new CWebCmsContent(wxRect(0, 0, 200, 40)), wxS("Footer"));
    EXPECT_EQ(onPage->GetScript(), LoaderFor(wxS("news")));

    // While the master frame is written into the page, the master's
    // objects carry raised ids, the page as their page, and the document
    // names the master page.
    onMaster->m_id += CTessaraDoc::MasterFrameIdOffset;
    onMaster->m_pageItem = page;
    site.document.m_currentPageItem = master;
    EXPECT_EQ(onMaster->GetContentPageItem(), master);
    EXPECT_EQ(onMaster->GetScript(), LoaderFor(wxS("master")));
    EXPECT_TRUE(onMaster->GetCSS().EndsWith(kHiddenRule));
    site.document.m_currentPageItem = nullptr;
    onMaster->m_pageItem = master;
    onMaster->m_id -= CTessaraDoc::MasterFrameIdOffset;
    EXPECT_EQ(onMaster->GetScript(), LoaderFor(wxS("master")));
}

TEST(WebCmsContent, the_loader_quotes_a_page_name_that_would_end_its_string)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("it's"));
    CWebCmsContent* content = site.Place(page, new CWebCmsContent(wxRect(0, 0, 200, 40)), wxS("Story"));
    EXPECT_TRUE(content->GetScript().StartsWith(wxS("   $.getJSON('it\\'s.json?v=' + "))) << content->GetScript();
}

namespace
{
// Pixels near the highlight colour (a dotted line is blended) along the top
// edge of the rectangle, and pixels inside the icon box, drawing on white.
struct Marks
{
    int edge = 0;
    int icon = 0;
};

Marks DrawAndCount(CWebCmsContent& content)
{
    // The pen comes from the Font Awesome 4.7 face that the program ships.
    static const bool registered =
        RegisterFontFile(wxString(CORVELA_RESOURCES_DIR) + wxS("/fontawesome/fontawesome-webfont.ttf"));
    EXPECT_TRUE(registered);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    wxBitmap bitmap(240, 120, 24);
    wxImage image;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        content.Draw(dc);
    }
    image = bitmap.ConvertToImage();
    Marks marks;
    const wxRect& r = content.m_rect;
    for (int x = r.x + 2; x < r.x + r.width - 30; ++x)
        if (std::abs(image.GetRed(x, r.y) - highlight.Red()) + std::abs(image.GetGreen(x, r.y) - highlight.Green()) +
                std::abs(image.GetBlue(x, r.y) - highlight.Blue()) <
            100)
            ++marks.edge;
    const int left = r.x + r.width - content.m_borderWidth - 21;
    const int top = r.y + r.height - content.m_borderWidth - 21;
    for (int y = top; y < top + 16; ++y)
        for (int x = left; x < left + 16; ++x)
            if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255)
                ++marks.icon;
    return marks;
}
} // namespace

TEST(WebCmsContent, the_dotted_frame_shows_only_without_border_and_outside_editing)
{
    struct Case
    {
        int borderWidth;
        bool editing;
        bool frame;
    } cases[] = {{0, false, true}, {2, false, false}, {0, true, false}};
    for (const Case& c : cases)
    {
        CWebCmsContent content(wxRect(10, 10, 200, 80));
        content.m_borderWidth = c.borderWidth;
        content.m_editMode = c.editing;
        const Marks marks = DrawAndCount(content);
        if (c.frame)
        {
            EXPECT_GT(marks.edge, 20) << "border " << c.borderWidth;
        }
        else
        {
            EXPECT_EQ(marks.edge, 0) << "border " << c.borderWidth << " editing " << c.editing;
        }
        EXPECT_GT(marks.icon, 10) << "the pen icon is drawn in its corner";
    }
}
