// The site document's bookkeeping of pages and objects, its styles and
// recent colours, and the page settings that objects read.
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"

#include <gtest/gtest.h>
#include <wx/colourdata.h>

namespace
{
class NamedObject : public CTessaraObject
{
public:
    explicit NamedObject(const wxString& type = wxS("Text"), int id = -1) : m_type(type) { m_id = id; }
    wxString GetTypeName() override { return m_type; }

private:
    wxString m_type;
};

CTessaraPageItem* AddItem(CTessaraDoc& document, const wxString& name, int id, bool folder = false,
                          CTessaraPageItem* parent = nullptr)
{
    auto* item = new CTessaraPageItem();
    item->m_name = name;
    item->m_pageId = id;
    item->m_folder = folder;
    item->m_page.m_document = &document;
    (parent ? parent->m_children : document.m_pageItems).push_back(item);
    return item;
}
} // namespace

TEST(TessaraDoc, NewDocumentDefaults)
{
    CTessaraDoc document;
    ASSERT_EQ(document.m_styles.GetCount(), 7u);
    const char* names[] = {"Heading 1", "Heading 2", "Heading 3", "Heading 4", "Heading 5", "Heading 6", "CustomStyle"};
    for (size_t i = 0; i < 7; ++i)
    {
        EXPECT_EQ(document.m_styles[i].Name, wxString::FromUTF8(names[i]));
        EXPECT_EQ(document.m_styles[i].StyleNumber, int(i) + 1);
    }
    EXPECT_EQ(document.m_styles[0].Element, "h1");
    EXPECT_EQ(document.m_styles[0].FontSize, "24");
    EXPECT_EQ(document.m_styles[0].CustomCss, "display: inline;");
    EXPECT_EQ(document.m_styles[3].Italic, "True");
    EXPECT_EQ(document.m_styles[6].FontFamily, "Courier New");
    EXPECT_EQ(document.m_styles[6].TextColor, wxColour(0, 0, 128));
    EXPECT_EQ(document.m_styles[6].MarginTop, "");
    EXPECT_EQ(document.m_hyperlinkStyles.GetCount(), 0u);
    EXPECT_TRUE(document.m_pageItems.empty());
    EXPECT_EQ(document.m_fileVersion, 1310);
    EXPECT_TRUE(document.IncludeVisibilityDefault);
    EXPECT_EQ(document.MobileViewWidth, 600);
    for (int i = 0; i < CTessaraDoc::RecentColorCount; ++i)
        EXPECT_EQ(document.RecentColors[i], wxColour(i * 16, i * 16, i * 16));
}

TEST(TessaraDoc, FindsStylesWithoutRegardToCase)
{
    CTessaraDoc document;
    CStyle* style = document.FindStyle(wxS("heading 1"), nullptr, 0, false);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->Name, "Heading 1");
    EXPECT_EQ(document.FindStyle(wxS("Nothing"), nullptr, 0, false), nullptr);
}

TEST(TessaraDoc, AddObjectToPageGivesTheSmallestFreeIdAndAUniqueName)
{
    CTessaraDoc document;
    CTessaraPageItem* item = AddItem(document, wxS("index"), 0);
    for (int id : {0, 2, 3})
        item->m_page.m_objects.Append(new NamedObject(wxS("Text"), id));
    static_cast<CTessaraObject*>(item->m_page.m_objects.GetFirst()->GetData())->m_name = wxS("Text1");

    auto* first = new NamedObject();
    EXPECT_EQ(document.AddObjectToPage(item, first, false), 1);
    EXPECT_EQ(first->m_name, "Text2");
    EXPECT_EQ(first->m_document, &document);
    EXPECT_EQ(first->m_pageItem, item);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(item->m_page.IsModified());

    auto* second = new NamedObject();
    EXPECT_EQ(document.AddObjectToPage(item, second, false), 4);
    EXPECT_EQ(second->m_name, "Text3");

    // An object that still carries an id counts that id as used.
    CTessaraDoc other;
    CTessaraPageItem* page = AddItem(other, wxS("index"), 0);
    page->m_page.m_objects.Append(new NamedObject(wxS("Text"), 0));
    auto* carried = new NamedObject(wxS("Text"), 1);
    EXPECT_EQ(other.AddObjectToPage(page, carried, false), 2);
}

TEST(TessaraDoc, ObjectNamesCountCaseAndThePageNameOption)
{
    CTessaraDoc document;
    CTessaraPageItem* item = AddItem(document, wxS("index"), 0);
    auto* lower = new NamedObject();
    item->m_page.m_objects.Append(lower);
    lower->m_name = wxS("text1");
    EXPECT_EQ(document.MakeUniqueObjectName(item, wxS("Text")), "Text1");

    document.IncludePageNameInID = true;
    EXPECT_EQ(document.MakeUniqueObjectName(item, wxS("Text")), "indexText1");
}

TEST(TessaraDoc, NamesOnTheMasterFramePageAreTaken)
{
    CTessaraDoc document;
    CTessaraPageItem* master = AddItem(document, wxS("master"), 3);
    CTessaraPageItem* page = AddItem(document, wxS("index"), 4);
    auto* onMaster = new NamedObject();
    master->m_page.m_objects.Append(onMaster);
    onMaster->m_name = wxS("Text1");
    page->m_page.m_enableMasterPage = true;
    page->m_page.m_masterPage = wxS("smartlink://page00003");
    EXPECT_EQ(document.MakeUniqueObjectName(page, wxS("Text")), "Text2");
    page->m_page.m_masterPageType = 1;
    EXPECT_EQ(document.MakeUniqueObjectName(page, wxS("Text")), "Text1");
}

TEST(TessaraDoc, NamesOnEmbeddedPagesAreTaken)
{
    CTessaraDoc document;
    CTessaraPageItem* shown = AddItem(document, wxS("shown"), 7);
    CTessaraPageItem* page = AddItem(document, wxS("index"), 8);
    auto* onShown = new NamedObject();
    shown->m_page.m_objects.Append(onShown);
    onShown->m_name = wxS("Text1");
    auto* embedded = new CWebEmbeddedPage(wxRect(0, 0, 10, 10));
    embedded->m_page = wxS("smartlink://page00007");
    document.AddObjectToPage(page, embedded, false);
    EXPECT_EQ(document.MakeUniqueObjectName(page, wxS("Text")), "Text2");
}

TEST(TessaraDoc, NewObjectsTakeTheIncludeVisibilityOption)
{
    CTessaraDoc document;
    document.IncludeVisibilityDefault = false;
    CTessaraPageItem* item = AddItem(document, wxS("index"), 0);
    auto* object = new NamedObject();
    document.AddObjectToPage(item, object, false);
    EXPECT_FALSE(object->m_includeVisibility);
}

TEST(TessaraDoc, FindsAndRemovesObjects)
{
    CTessaraDoc document;
    CTessaraPageItem* item = AddItem(document, wxS("index"), 0);
    auto* a = new NamedObject();
    auto* b = new NamedObject();
    document.AddObjectToPage(item, a, false);
    document.AddObjectToPage(item, b, false);
    EXPECT_EQ(document.FindObjectById(item, 1), b);
    EXPECT_EQ(document.FindObjectById(item, 7), nullptr);
    EXPECT_EQ(document.FindObjectById(nullptr, 0), nullptr);

    document.RemoveObjectFromPage(item, b);
    EXPECT_EQ(document.FindObjectById(item, 1), nullptr);
    delete b;

    a->m_groupId = 0;
    EXPECT_EQ(document.GetFreeGroupId(item), 1);
}

TEST(TessaraDoc, FindsPagesAndParentsInTreeOrder)
{
    CTessaraDoc document;
    CTessaraPageItem* index = AddItem(document, wxS("index"), 0);
    CTessaraPageItem* folder = AddItem(document, wxS("docs"), 1, true);
    CTessaraPageItem* child = AddItem(document, wxS("intro"), 2, false, folder);
    CTessaraPageItem* grandchild = AddItem(document, wxS("more"), 3, false, child);

    EXPECT_EQ(document.FindPageById(3), grandchild);
    EXPECT_EQ(document.FindPageById(9), nullptr);
    EXPECT_EQ(document.FindPageById(2, folder), child);
    EXPECT_EQ(document.FindPageById(0, folder), nullptr);

    EXPECT_EQ(document.FindParentItem(index), index);
    EXPECT_EQ(document.FindParentItem(child), folder);
    EXPECT_EQ(document.FindParentItem(grandchild), child);
    EXPECT_EQ(document.FindParentItem(grandchild, folder), child);
    CTessaraPageItem stray;
    EXPECT_EQ(document.FindParentItem(&stray), nullptr);
}

TEST(TessaraDoc, RelativeFoldersBetweenPages)
{
    CTessaraDoc document;
    CTessaraPageItem* index = AddItem(document, wxS("index"), 0);
    CTessaraPageItem* about = AddItem(document, wxS("about"), 1);
    CTessaraPageItem* a = AddItem(document, wxS("a"), 2, true);
    CTessaraPageItem* b = AddItem(document, wxS("b"), 3, true, a);
    CTessaraPageItem* deep = AddItem(document, wxS("deep"), 4, false, b);
    CTessaraPageItem* below = AddItem(document, wxS("below"), 5, false, deep);

    EXPECT_EQ(document.GetRelativeFolder(about, index), "./");
    EXPECT_EQ(document.GetRelativeFolder(about, about), "");
    EXPECT_EQ(document.GetRelativeFolder(about), "");
    EXPECT_EQ(document.GetRelativeFolder(deep, index), "a/b/");
    EXPECT_EQ(document.GetRelativeFolder(index, deep), "../../");
    EXPECT_EQ(document.GetRelativeFolder(deep), "a/b/");
    // A page below a page lives in that page's folder.
    EXPECT_EQ(document.GetRelativeFolder(below, deep), "");
    EXPECT_EQ(document.GetRelativeFolder(below, index), "a/b/");
}

TEST(TessaraDoc, RecentColoursMoveToTheFront)
{
    CTessaraDoc document;
    const wxColour third = document.RecentColors[3];
    document.AddRecentColor(third);
    EXPECT_EQ(document.RecentColors[0], third);
    EXPECT_EQ(document.RecentColors[1], wxColour(0, 0, 0));
    EXPECT_EQ(document.RecentColors[3], wxColour(32, 32, 32));
    EXPECT_EQ(document.RecentColors[4], wxColour(64, 64, 64));

    document.AddRecentColor(wxColour(1, 2, 3));
    EXPECT_EQ(document.RecentColors[0], wxColour(1, 2, 3));
    EXPECT_EQ(document.RecentColors[15], wxColour(224, 224, 224));

    document.AddRecentColor(wxColour());
    EXPECT_EQ(document.RecentColors[0], wxColour(1, 2, 3));

    wxColourData data;
    document.GetRecentColors(data);
    EXPECT_EQ(data.GetCustomColour(0), wxColour(1, 2, 3));
}

TEST(TessaraPage, DefaultsAndLayoutWidth)
{
    CTessaraDoc document;
    CTessaraPageItem* item = AddItem(document, wxS("index"), 0);
    CTessaraPage& page = item->m_page;
    EXPECT_EQ(page.m_width, 994);
    EXPECT_EQ(page.m_height, 768);
    EXPECT_EQ(page.m_fileExtension, "html");
    EXPECT_EQ(page.m_theme, "bootstrap");
    EXPECT_EQ(page.m_minimumWidth, "768");
    EXPECT_EQ(page.m_pageItem, item);
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(255, 255, 255));
    EXPECT_EQ(page.GetLayoutWidth(), 994);
    page.m_mobileView = true;
    EXPECT_EQ(page.GetLayoutWidth(), 600);
}

TEST(TessaraPage, BackgroundColourComesFromTheMasterPageThenTheClass)
{
    CTessaraDoc document;
    CTessaraPageItem* master = AddItem(document, wxS("master"), 1);
    CTessaraPageItem* item = AddItem(document, wxS("index"), 2);
    master->m_page.m_style.BackgroundColor[0] = wxColour(10, 10, 10);
    item->m_page.m_style.BackgroundColor[0] = wxColour(20, 20, 20);
    item->m_page.m_masterPage = wxS("smartlink://page00001");
    item->m_page.m_masterPageType = 1;

    // A master page with a solid background (mode 0) leaves the page's own.
    EXPECT_EQ(item->m_page.GetBackgroundColour(), wxColour(20, 20, 20));
    master->m_page.m_style.BackgroundMode[0] = 2;
    EXPECT_EQ(item->m_page.GetBackgroundColour(), wxColour(10, 10, 10));

    // Master pages that name each other end without running away.
    master->m_page.m_masterPage = wxS("smartlink://page00002");
    master->m_page.m_masterPageType = 1;
    item->m_page.m_style.BackgroundMode[0] = 2;
    const wxColour colour = item->m_page.GetBackgroundColour();
    EXPECT_TRUE(colour == wxColour(10, 10, 10) || colour == wxColour(20, 20, 20));

    CTessaraPageItem* classed = AddItem(document, wxS("classed"), 3);
    document.m_styles[0].BackgroundColor = wxColour(5, 5, 5);
    classed->m_page.m_class = wxS("Heading 1");
    EXPECT_EQ(classed->m_page.GetBackgroundColour(), wxColour(5, 5, 5));
}

TEST(TessaraPage, rename_references_match_ids_exactly)
{
    CTessaraDoc document;
    CTessaraPageItem* item = AddItem(document, wxS("index"), 0);
    CEventEx event;
    event.m_Target = wxS("OLDNAME");
    item->m_page.m_events.Add(event);
    // IDs differing in letter case are other elements.
    item->m_page.RenameReferences(wxS("OldName"), wxS("NewName"));
    EXPECT_EQ(item->m_page.m_events[0].m_Target, "OLDNAME");
    item->m_page.RenameReferences(wxS("OLDNAME"), wxS("NewName"));
    EXPECT_EQ(item->m_page.m_events[0].m_Target, "NewName");
}
