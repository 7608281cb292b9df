// Find and replace over a page: the scope, what each operation hands to the
// objects, and what it changes in the page's own settings and in the stored
// breakpoint states.
#include "../objects/ObjectTestSite.h"
#include "document/TessaraPage.h"

#include <gtest/gtest.h>

namespace
{

// An object of a chosen kind code that records what find and replace asks.
class KindObject : public CTessaraObject
{
public:
    explicit KindObject(int kind) : CTessaraObject(wxRect(0, 0, 10, 10)), m_kind(kind) {}
    int GetType() override { return m_kind; }
    int ReplaceText(const wxString& find, const wxString& replace, bool matchCase, bool wholeWord) override
    {
        calls.push_back(wxString::Format(wxS("text %s>%s %d %d"), find, replace, matchCase, wholeWord));
        return 0;
    }
    void RenameReferences(const wxString& oldName, const wxString& newName) override
    {
        calls.push_back(wxS("rename ") + oldName + wxS(">") + newName);
    }

    int m_kind;
    std::vector<wxString> calls;
};

const wxString AllObjects = wxS("1|1|1|1|1|1|1|1|0|");
const wxString PageOnly = wxS("0|0|0|0|0|0|0|0|1|");
const wxString Everything = wxS("1|1|1|1|1|1|1|1|1|1");

CEventEx EventTargeting(const wxString& target)
{
    CEventEx event;
    event.m_Target = target;
    return event;
}

} // namespace

TEST(TessaraPageReplace, ObjectsAreJudgedByTheCategoryOfTheirKind)
{
    struct Case
    {
        int kind;
        int category;
    } cases[] = {{4, 0},  {42, 0},  {104, 0}, {7, 1},   {100, 1}, {3, 2},   {64, 2}, {58, 3}, {95, 3},
                 {65, 4}, {106, 4}, {97, 5},  {105, 5}, {1, 6},   {81, 6},  {84, 7}, {88, 7}, {35, 7},
                 {28, 7}, {0, 7},   {107, 7}, {128, 7}, {57, 5},  {102, 3}, {15, 7}};
    for (const Case& c : cases)
    {
        KindObject object(c.kind);
        for (int category = 0; category < 9; ++category)
        {
            wxString scope;
            for (int token = 0; token < 9; ++token)
                scope << (token == category ? wxS("1|") : wxS("0|"));
            EXPECT_EQ(CTessaraPage::IsObjectInScope(&object, scope), category == c.category)
                << "kind " << c.kind << " category " << category;
        }
    }
    KindObject text(1);
    EXPECT_FALSE(CTessaraPage::IsObjectInScope(&text, wxS("1|1|1|1|1|1")));
    EXPECT_FALSE(CTessaraPage::IsObjectInScope(&text, wxS("1|1|1|1|1|1|yes|1|1")));
    EXPECT_TRUE(CTessaraPage::ScopeIncludesPageSettings(PageOnly));
    EXPECT_FALSE(CTessaraPage::ScopeIncludesPageSettings(AllObjects));
    EXPECT_FALSE(CTessaraPage::ScopeIncludesPageSettings(wxString()));
}

TEST(TessaraPageReplace, FindAndReplaceAsksObjectsAndReplacesPageTextsExactly)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    CTessaraPage& page = item->m_page;
    KindObject* text = site.Place(item, new KindObject(1), wxS("Text1"));
    KindObject* form = site.Place(item, new KindObject(7), wxS("Form1"));
    page.m_title = wxS("Home home HOME");
    page.m_ogDescription = wxS("home");

    page.FindAndReplace(wxS("home"), wxS("start"), wxS("0|0|0|0|0|0|1|0|1|"), false, true);
    ASSERT_EQ(text->calls.size(), 1u);
    EXPECT_EQ(text->calls[0], wxS("text home>start 0 1"));
    EXPECT_TRUE(form->calls.empty());
    EXPECT_EQ(page.m_title, wxS("Home start HOME"));
    EXPECT_EQ(page.m_ogDescription, wxS("start"));

    page.FindAndReplace(wxS("start"), wxS("x"), AllObjects, true, false);
    EXPECT_EQ(page.m_title, wxS("Home start HOME"));
    page.FindAndReplace(wxString(), wxS("x"), Everything, true, false);
    EXPECT_EQ(page.m_title, wxS("Home start HOME"));
}

TEST(TessaraPageReplace, PrefixRenamesEveryObjectInScopeAndItsExactReferences)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    CTessaraPage& page = item->m_page;
    site.Place(item, new KindObject(1), wxS("Text1"));
    KindObject* image = site.Place(item, new KindObject(3), wxS("Image1"));
    page.m_events.Add(EventTargeting(wxS("Text1")));
    page.m_events.Add(EventTargeting(wxS("text1")));

    page.RenameObjects(wxS("*"), wxS("home_"), wxS("0|0|0|0|0|0|1|0|0|"), false, false);
    EXPECT_EQ(page.GetObject(0)->m_name, wxS("home_Text1"));
    EXPECT_EQ(image->m_name, wxS("Image1"));
    EXPECT_EQ(page.m_events[0].m_Target, wxS("home_Text1"));
    EXPECT_EQ(page.m_events[1].m_Target, wxS("text1"));
    // Objects out of scope learn of the new ID as well.
    ASSERT_EQ(image->calls.size(), 1u);
    EXPECT_EQ(image->calls[0], wxS("rename Text1>home_Text1"));
}

TEST(TessaraPageReplace, renamed_objects_keep_unique_valid_ids)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    CTessaraPage& page = item->m_page;
    KindObject* first = site.Place(item, new KindObject(1), wxS("Text1"));
    KindObject* second = site.Place(item, new KindObject(1), wxS("Text2"));
    KindObject* third = site.Place(item, new KindObject(1), wxS("Label3"));

    // "Text2" would become "Text1", which the first object carries.
    page.RenameObjects(wxS("2"), wxS("1"), AllObjects, true, false);
    EXPECT_EQ(second->m_name, wxS("Text2"));
    // A blank or a quote would break selectors and attributes.
    page.RenameObjects(wxS("Label"), wxS("my label"), AllObjects, true, false);
    EXPECT_EQ(third->m_name, wxS("Label3"));
    page.RenameObjects(wxS("Label"), wxS("x\""), AllObjects, true, false);
    EXPECT_EQ(third->m_name, wxS("Label3"));
    page.RenameObjects(wxS("Label"), wxS("Caption"), AllObjects, true, false);
    EXPECT_EQ(third->m_name, wxS("Caption3"));
    // An ID cannot start with a digit.
    page.RenameObjects(wxS("Text"), wxS(""), AllObjects, true, false);
    EXPECT_EQ(first->m_name, wxS("Text1"));
    page.RenameObjects(wxS("Text"), wxS("Item"), AllObjects, true, false);
    EXPECT_EQ(first->m_name, wxS("Item1"));
    EXPECT_EQ(second->m_name, wxS("Item2"));
    EXPECT_EQ(site.document.FindObjectById(item, first->m_id)->m_name, wxS("Item1"));
}

TEST(TessaraPageReplace, ColoursOfOneKindLeaveTheOtherKindsAlone)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    CTessaraPage& page = item->m_page;
    const wxColour red(255, 0, 0), green(0, 255, 0);
    page.m_linkColor = red;
    page.m_style.BackgroundColor[0] = red;
    KindObject* object = site.Place(item, new KindObject(1), wxS("Text1"));
    object->m_style.BorderColor[0] = red;
    CBreakPoint breakpoint;
    breakpoint.m_deviceWidth = 480;
    CTessaraStyle stateStyle;
    stateStyle.BorderColor[2] = red;
    stateStyle.TextColor[0] = red;
    breakpoint.AddState(object->m_id, true, wxRect(0, 0, 5, 5), stateStyle);
    breakpoint.m_style.BackgroundColor[0] = red;
    page.m_breakpoints.Add(breakpoint);

    page.ReplaceColors(red, green, 2, Everything, true);
    EXPECT_EQ(page.m_linkColor, red);
    EXPECT_EQ(page.m_style.BackgroundColor[0], red);
    EXPECT_EQ(object->m_style.BorderColor[0], green);
    EXPECT_EQ(page.m_breakpoints[0].m_states[0].m_style.BorderColor[2], green);
    EXPECT_EQ(page.m_breakpoints[0].m_states[0].m_style.TextColor[0], red);
    EXPECT_EQ(page.m_breakpoints[0].m_style.BackgroundColor[0], red);

    page.ReplaceColors(red, green, 0, Everything, true);
    EXPECT_EQ(page.m_linkColor, green);
    EXPECT_EQ(page.m_style.BackgroundColor[0], green);
    EXPECT_EQ(page.m_breakpoints[0].m_states[0].m_style.TextColor[0], green);
    EXPECT_EQ(page.m_breakpoints[0].m_style.BackgroundColor[0], green);
}

TEST(TessaraPageReplace, FontsSizesFilesAndClassesReachObjectsStatesAndPage)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("page"));
    CTessaraPage& page = item->m_page;
    KindObject* object = site.Place(item, new KindObject(1), wxS("Text1"));
    object->m_style.FontName = wxS("Arial");
    object->m_style.FontSize = 12;
    CTessaraStyle stateStyle;
    stateStyle.FontName2 = wxS("Arial");
    stateStyle.FontSize2 = 12;
    page.m_defaultLayout.AddState(object->m_id, true, wxRect(0, 0, 5, 5), stateStyle);
    page.m_fontFamily = wxS("Arial");
    page.m_fontSize = 12;
    page.m_class = wxS("old");
    page.m_ogImage = wxS("a.png");

    page.RenameFont(wxS("Arial"), wxS("Verdana"), AllObjects, false);
    EXPECT_EQ(object->m_style.FontName, wxS("Verdana"));
    EXPECT_EQ(page.m_defaultLayout.m_states[0].m_style.FontName2, wxS("Arial"));
    EXPECT_EQ(page.m_fontFamily, wxS("Arial"));
    page.RenameFont(wxS("Arial"), wxS("Verdana"), Everything, true);
    EXPECT_EQ(page.m_defaultLayout.m_states[0].m_style.FontName2, wxS("Verdana"));
    EXPECT_EQ(page.m_fontFamily, wxS("Verdana"));

    page.ReplaceFontSize(12, 14, Everything, true);
    EXPECT_EQ(object->m_style.FontSize, 14);
    EXPECT_EQ(page.m_defaultLayout.m_states[0].m_style.FontSize2, 14);
    EXPECT_EQ(page.m_fontSize, 14);

    page.ReplaceFile(wxS("a.png"), wxS("b.png"), AllObjects);
    EXPECT_EQ(page.m_ogImage, wxS("a.png"));
    page.ReplaceFile(wxS("a.png"), wxS("b.png"), PageOnly);
    EXPECT_EQ(page.m_ogImage, wxS("b.png"));

    page.RenameStyle(wxS("OLD"), wxS("new"), PageOnly);
    EXPECT_EQ(page.m_class, wxS("old"));
    page.RenameStyle(wxS("old"), wxS("new"), PageOnly);
    EXPECT_EQ(page.m_class, wxS("new"));
}
