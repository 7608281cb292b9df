// The page-wide questions of site generation: yes-or-no questions stop at the
// first object that answers, collectors add each name once, embedded pages
// are looked into once each, and the page size follows the content.
#include "document/TessaraPage.h"

#include "core/AppContext.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/content/WebHtml.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebLayoutGrid.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Answers every question with its flag and counts how often it was asked.
class CAnsweringObject : public CTessaraObject
{
public:
    explicit CAnsweringObject(bool answer) : m_answer(answer) {}
    bool UsesFeature(const wxString&) override { return Ask(); }
    bool HasLinkContaining(const wxString&) override { return Ask(); }
    bool UsesFontAwesome() override { return Ask(); }
    bool UsesMouseEffect(int) override { return Ask(); }
    bool UsesStyle(const wxString&) override { return Ask(); }
    bool HasCartButtons() override { return Ask(); }
    bool HasEvent(int) override { return Ask(); }
    bool UsesjQueryUITheme() override { return Ask(); }
    bool UsesScrollAnimation() override { return scroll; }
    void GetScriptFiles(wxArrayString& files) override { files.push_back(wxS("own.js")); }
    int asked = 0;
    bool scroll = false;

private:
    bool Ask()
    {
        ++asked;
        return m_answer;
    }
    bool m_answer;
};

struct QueryCase
{
    const char* name;
    bool (*ask)(CTessaraPage&);
};

class PageQuestions : public ::testing::TestWithParam<QueryCase>
{
};

TEST_P(PageQuestions, StopAtTheFirstObjectThatSaysYes)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    CAnsweringObject* no = site.Place(item, new CAnsweringObject(false), wxS("no"));
    CAnsweringObject* yes = site.Place(item, new CAnsweringObject(true), wxS("yes"));
    CAnsweringObject* after = site.Place(item, new CAnsweringObject(true), wxS("after"));
    EXPECT_TRUE(GetParam().ask(item->m_page));
    EXPECT_EQ(no->asked, 1);
    EXPECT_EQ(yes->asked, 1);
    EXPECT_EQ(after->asked, 0);

    ObjectTestSite empty;
    EXPECT_FALSE(GetParam().ask(empty.AddItem(wxS("empty"))->m_page));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageQuestions,
    ::testing::Values(QueryCase{"UsesFeature", [](CTessaraPage& p) { return p.UsesFeature(wxS("onscrollreveal")); }},
                      QueryCase{"HasLinkContaining",
                                [](CTessaraPage& p) { return p.HasLinkContaining(wxS("javascript:popupwnd(")); }},
                      QueryCase{"UsesFontAwesome", [](CTessaraPage& p) { return p.UsesFontAwesome(); }},
                      QueryCase{"UsesMouseEffect", [](CTessaraPage& p) { return p.UsesMouseEffect(1); }},
                      QueryCase{"UsesStyle", [](CTessaraPage& p) { return p.UsesStyle(wxS("Heading 1")); }},
                      QueryCase{"HasCartButtons", [](CTessaraPage& p) { return p.HasCartButtons(); }},
                      QueryCase{"HasEvent", [](CTessaraPage& p) { return p.HasEvent(3); }}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST(PageQueries, HasEventFallsBackToThePagesOwnEvents)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    site.Place(item, new CAnsweringObject(false), wxS("no"));
    EXPECT_FALSE(item->m_page.HasEvent(CEventEx::ActionMove));
    CEventEx event;
    event.m_Action = CEventEx::ActionMove;
    item->m_page.m_events.Add(event);
    EXPECT_TRUE(item->m_page.HasEvent(CEventEx::ActionMove));
    EXPECT_TRUE(item->m_page.UsesEventAction(CEventEx::ActionMove));
}

TEST(PageQueries, ScriptFilesAreListedOnceEach)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    CAnsweringObject* first = site.Place(item, new CAnsweringObject(false), wxS("a"));
    CAnsweringObject* second = site.Place(item, new CAnsweringObject(false), wxS("b"));
    site.Place(item, new CAnsweringObject(false), wxS("c"))->scroll = true;
    CAnsweringObject* other = site.Place(item, new CAnsweringObject(false), wxS("d"));
    first->m_style.BackgroundSize[0] = wxS("parallax");
    second->m_style.BackgroundSize[0] = wxS("parallax");
    other->m_style.BackgroundSize[0] = wxS("Parallax");
    wxArrayString files;
    files.push_back(wxS("own.js"));
    item->m_page.GetScriptFiles(files);
    const std::vector<wxString> expected = {wxS("own.js"), wxS("jquery-1.12.4.min.js"), wxS("ts.parallax.min.js"),
                                            wxS("skrollr.min.js")};
    EXPECT_EQ(std::vector<wxString>(files.begin(), files.end()), expected);
}

TEST(PageQueries, StyleNamesHoldThePageClassOnce)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    item->m_page.m_class = wxS("shared");
    site.Place(item, new CTessaraObject(), wxS("a"))->m_class = wxS("shared");
    site.Place(item, new CTessaraObject(), wxS("b"))->m_class = wxS("own");
    wxArrayString names;
    item->m_page.GetStyleNames(names);
    const std::vector<wxString> expected = {wxS("shared"), wxS("own")};
    EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()), expected);
}

struct SizeCase
{
    bool autoSize;
    wxRect object;
    wxSize expected;
};

class PageSize : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(PageSize, FollowsTheContentWhenAutomatic)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    item->m_page.m_autoPageSize = GetParam().autoSize;
    item->m_page.m_width = 994;
    item->m_page.m_height = 768;
    site.Place(item, new CTessaraObject(GetParam().object), wxS("box"));
    EXPECT_EQ(item->m_page.GetPageSize(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PageSize,
                         ::testing::Values(SizeCase{true, wxRect(20, 30, 100, 50), wxSize(139, 79)},
                                           SizeCase{true, wxRect(0, 0, 5, 5), wxSize(10, 10)},
                                           SizeCase{false, wxRect(20, 30, 100, 50), wxSize(994, 768)}));

TEST(PageQueries, jQueryUiThemeIsBootstrapOnlyWhenAnObjectNeedsIt)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    item->m_page.m_theme.clear();
    site.Place(item, new CAnsweringObject(false), wxS("no"));
    EXPECT_EQ(item->m_page.GetjQueryUITheme(), wxString());
    EXPECT_EQ(item->m_page.m_theme, wxString());
    site.Place(item, new CAnsweringObject(true), wxS("yes"));
    EXPECT_EQ(item->m_page.GetjQueryUITheme(), wxS("bootstrap"));
    EXPECT_EQ(item->m_page.m_theme, wxS("bootstrap"));
}

TEST(PageQueries, InsertedHtmlOfOnePlace)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    CWebHtml* afterBody = site.Place(item, new CWebHtml(), wxS("a"));
    afterBody->m_type = 5;
    afterBody->m_html = wxS("<b>1</b>");
    CWebHtml* head = site.Place(item, new CWebHtml(), wxS("b"));
    head->m_type = 3;
    head->m_html = wxS("<meta name=\"x\" content=\"y\">");
    CWebHtml* again = site.Place(item, new CWebHtml(), wxS("c"));
    again->m_type = 5;
    again->m_html = wxS("<b>2</b>");
    EXPECT_EQ(item->m_page.GetInsertedHTML(5), wxS("<b>1</b><b>2</b>"));
    EXPECT_EQ(item->m_page.GetObjectCode(3), wxS("<meta name=\"x\" content=\"y\">"));
    EXPECT_EQ(item->m_page.GetInsertedHTML(7), wxString());
}

TEST(PageQueries, ClassTestLooksIntoEmbeddedPages)
{
    ObjectTestSite site;
    CTessaraPageItem* shown = site.AddItem(wxS("shown"));
    site.Place(shown, new CWebFlexBoxContainer(), wxS("flex"));
    CTessaraPageItem* host = site.AddItem(wxS("host"));
    CWebEmbeddedPage* embedded = site.Place(host, new CWebEmbeddedPage(), wxS("embedded"));
    embedded->m_page = CTessaraDoc::MakePageLink(shown->m_pageId);
    EXPECT_TRUE(host->m_page.HasObjectOfClass(wxCLASSINFO(CWebFlexBoxContainer)));
    EXPECT_FALSE(host->m_page.HasObjectOfClass(wxCLASSINFO(CWebLayoutGrid)));
}

TEST(PageQueries, pages_embedding_each_other_end_the_class_test)
{
    ObjectTestSite site;
    CTessaraPageItem* a = site.AddItem(wxS("a"));
    CTessaraPageItem* b = site.AddItem(wxS("b"));
    site.Place(a, new CWebEmbeddedPage(), wxS("toB"))->m_page = CTessaraDoc::MakePageLink(b->m_pageId);
    site.Place(b, new CWebEmbeddedPage(), wxS("toA"))->m_page = CTessaraDoc::MakePageLink(a->m_pageId);
    site.Place(a, new CWebEmbeddedPage(), wxS("self"))->m_page = CTessaraDoc::MakePageLink(a->m_pageId);
    EXPECT_FALSE(a->m_page.HasObjectOfClass(wxCLASSINFO(CWebLayoutGrid)));
    wxArrayString names;
    a->m_page.GetLinkStyleNames(names);
    EXPECT_TRUE(names.empty());
}

TEST(PageQueries, ThemeOnlyWhenUsedAndNamedExactly)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    CTheme theme;
    theme.m_name = wxS("query-test-theme");
    CAppContext::Get().GetThemes().Add(theme);
    item->m_page.m_theme = wxS("query-test-theme");
    EXPECT_EQ(item->m_page.GetTheme(), nullptr);
    item->m_page.m_useTheme = true;
    ASSERT_NE(item->m_page.GetTheme(), nullptr);
    EXPECT_EQ(item->m_page.GetUsedTheme()->m_name, wxS("query-test-theme"));
    item->m_page.m_theme = wxS("Query-Test-Theme");
    EXPECT_EQ(item->m_page.GetTheme(), nullptr);
    CAppContext::Get().GetThemes().RemoveAt(CAppContext::Get().GetThemes().GetCount() - 1);
}

} // namespace
