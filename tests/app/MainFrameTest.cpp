// The main frame with a real document manager, document and view: the Site
// Manager shows the site, the page and folder commands keep document, tree
// and current page in step, and the pane layout survives a restart.
#include "app/MainFrame.h"
#include "app/PersistenceManagerEx.h"
#include "app/TessaraApp.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraView.h"
#include "objects/shapes/WebShape.h"
#include "site/manager/SiteManagerDlg.h"
// --- added by SHELL3
#include "app/ApplicationCommands.h"
#include "app/Symbols.h"
#include "core/AppContext.h"
#include "editor/TessaraCanvas.h"
#include "objects/text/WebText.h"

#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/richtext/richtextsymboldlg.h>
// --- end SHELL3

#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/textfile.h>

#include "core/SettingsStore.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

struct MainFrameFixture : testing::Test
{
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    void Start()
    {
        manager = new wxDocManager();
        CTessaraApp::RegisterDocumentTemplate(manager);
        frame = new CMainFrame(manager);
        frame->confirm = [this](const wxString& message)
        {
            questions.push_back(message);
            return answer;
        };
        manager->CreateDocument(wxString(), wxDOC_NEW);
        document = frame->GetViewDocument();
        ASSERT_NE(document, nullptr);
    }
    void Stop()
    {
        if (!manager)
            return;
        // Closing asks about unsaved changes unless there are none.
        for (wxDocument* each : manager->GetDocumentsVector())
            each->Modify(false);
        manager->CloseDocuments(true);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        delete manager;
        manager = nullptr;
    }

    wxTreeCtrl* Tree() const { return frame->m_siteManager->GetTree(); }
    CTessaraPageItem* Current() const { return frame->GetView()->GetPageItem(); }
    wxTreeItemId Item(const wxString& name) const
    {
        CTessaraPageItem* entry = document->FindPageByName(name);
        return entry ? frame->FindSiteTreeItem(entry->m_pageId) : wxTreeItemId();
    }
    void Select(const wxString& name) { Tree()->SelectItem(name.empty() ? Tree()->GetRootItem() : Item(name)); }
    // The tree below an item as "name(child,child)" text.
    std::string Outline(const wxTreeItemId& item) const
    {
        std::string text;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = Tree()->GetFirstChild(item, cookie); child.IsOk();
             child = Tree()->GetNextChild(item, cookie))
        {
            if (!text.empty())
                text += ",";
            text += Tree()->GetItemText(child).utf8_string();
            if (Tree()->GetChildrenCount(child, false) > 0)
                text += "(" + Outline(child) + ")";
        }
        return text;
    }
    std::string SiteOutline() const { return Outline(Tree()->GetRootItem()); }
    // The document's tree in the same form.
    static std::string EntryOutline(const std::vector<CTessaraPageItem*>& items)
    {
        std::string text;
        for (const CTessaraPageItem* item : items)
        {
            if (!text.empty())
                text += ",";
            text += item->m_name.utf8_string();
            if (!item->m_children.empty())
                text += "(" + EntryOutline(item->m_children) + ")";
        }
        return text;
    }
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    ScopedHome home;
    wxDocManager* manager = nullptr;
    CMainFrame* frame = nullptr;
    CTessaraDoc* document = nullptr;
    std::vector<wxString> questions;
    bool answer = true;
};

TEST_F(MainFrameFixture, NewSiteShowsItsFirstPageInTheSiteManagerAndOnTheCanvas)
{
    EXPECT_EQ(SiteOutline(), "index");
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->m_name, "index");
    EXPECT_TRUE(frame->IsCurrentPage(document->FindPageByName("index")));
    // The Property Inspector shows the page's properties.
    EXPECT_GT(frame->m_propertyGrid->GetPage(0)->GetRoot()->GetChildCount(), 0u);
    EXPECT_EQ(frame->m_inspectedObject, nullptr);
}

TEST_F(MainFrameFixture, NewPageGoesBelowTheSelectedPageOrAtTheTopLevel)
{
    struct Case
    {
        const char* selected;
        const char* outline;
    };
    // Each row runs New Page after the rows before it.
    const Case cases[] = {
        {"", "index,page1"},
        {"index", "index(page2),page1"},
        {"page2", "index(page2(page3)),page1"},
    };
    for (const Case& row : cases)
    {
        Select(wxString::FromUTF8(row.selected));
        Command(12015);
        EXPECT_EQ(SiteOutline(), row.outline) << row.selected;
        EXPECT_EQ(EntryOutline(document->m_pageItems), row.outline);
        // The new page is current and selected.
        EXPECT_EQ(Tree()->GetItemText(Tree()->GetSelection()), Current()->m_name);
    }
    EXPECT_EQ(Current()->m_name, "page3");
    EXPECT_TRUE(document->IsModified());

    // With an external file selected the page goes to the top level.
    ScratchFolder files;
    const wxString html = files.File("about.html");
    wxFile(html, wxFile::write).Write("<p>about</p>");
    Select("");
    frame->AddFileEntries(wxArrayString(1, &html));
    Tree()->SelectItem(Item("about.html"));
    Command(12015);
    EXPECT_EQ(SiteOutline(), "index(page2(page3)),page1,about.html,page4");
}

TEST_F(MainFrameFixture, NewFolderOnlyAtTheTopOrInsideAFolder)
{
    Select("index");
    frame->AddFolderEntry();
    EXPECT_EQ(SiteOutline(), "index");

    Select("");
    frame->AddFolderEntry();
    EXPECT_EQ(SiteOutline(), "index,folder1");
    Select("folder1");
    frame->AddFolderEntry();
    EXPECT_EQ(SiteOutline(), "index,folder1(folder2)");
    EXPECT_EQ(Current()->m_name, "index");
}

TEST_F(MainFrameFixture, ClonedPageTakesTheNextFreeNumber)
{
    struct Case
    {
        const char* source;
        const char* clone;
    };
    const Case cases[] = {
        {"contact7", "contact8"}, // free
        {"taken7", "taken9"},     // taken8 exists
        {"page99", "page1"},      // no number left: the default name
        {"2024", "page1"},        // only digits: the default name
        {"about", "about1"},
    };
    for (const Case& row : cases)
    {
        Stop();
        Start();
        CTessaraPageItem* index = document->FindPageByName("index");
        index->m_name = wxString::FromUTF8(row.source);
        Tree()->SetItemText(frame->FindSiteTreeItem(index->m_pageId), index->m_name);
        if (wxString(row.source) == "taken7")
        {
            Select("");
            Command(12015);
            document->FindPageByName("page1")->m_name = "taken8";
            Tree()->SetItemText(Item("taken8"), "taken8");
        }
        Tree()->SelectItem(frame->FindSiteTreeItem(index->m_pageId));
        Command(12020);
        EXPECT_EQ(Tree()->GetItemText(Tree()->GetSelection()), row.clone) << row.source;
        EXPECT_EQ(Current()->m_name, row.clone) << row.source;
        EXPECT_NE(Current(), index);
    }
}

TEST_F(MainFrameFixture, ClonedFolderCopiesItsPagesButNotItsFilesAndKeepsTheCurrentPage)
{
    Select("");
    frame->AddFolderEntry();
    Select("folder1");
    Command(12015);
    Select("folder1");
    frame->AddFolderEntry();
    Select("folder2");
    Command(12015);
    ScratchFolder files;
    const wxString html = files.File("extra.html");
    wxFile(html, wxFile::write).Write("<p>x</p>");
    Select("folder1");
    frame->AddFileEntries(wxArrayString(1, &html));
    // A shape on page1, to see that the copy has its own objects.
    CTessaraPageItem* page1 = document->FindPageByName("page1");
    document->AddObjectToPage(page1, new CWebShape(), false);

    Tree()->SelectItem(Item("index"));
    Tree()->SelectItem(Item("folder1"));
    CTessaraPageItem* before = Current();
    Command(12020);
    EXPECT_EQ(SiteOutline(), "index,folder1(page1,folder2(page2),extra.html),folder3(page1,folder2(page2))");
    EXPECT_EQ(Current(), before);
    CTessaraPageItem* copy = document->m_pageItems.back()->m_children.front();
    ASSERT_EQ(copy->m_page.GetObjectCount(), 1u);
    EXPECT_NE(copy->m_page.GetObject(0), page1->m_page.GetObject(0));
    EXPECT_NE(copy->m_pageId, page1->m_pageId);

    std::vector<CTessaraPageItem*> pages;
    frame->GetAllPages(pages);
    std::vector<wxString> names;
    for (const CTessaraPageItem* page : pages)
        names.push_back(page->m_name);
    EXPECT_EQ(names, (std::vector<wxString>{"index", "page1", "page2", "page1", "page2"}));
}

TEST_F(MainFrameFixture, LastTopLevelEntryIsNotDeletedAndNothingIsAsked)
{
    Select("index");
    Command(12017);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(SiteOutline(), "index");
    EXPECT_FALSE(frame->CanRemoveSelectedEntry());

    // A sub-page of it may go, after the question.
    Command(12015);
    answer = false;
    Command(12017);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Are you sure you want to remove the page 'page1'?\nWarning: this cannot be undone!");
    EXPECT_EQ(SiteOutline(), "index(page1)");
    answer = true;
    Select("page1");
    Command(12017);
    EXPECT_EQ(SiteOutline(), "index");
    EXPECT_EQ(EntryOutline(document->m_pageItems), "index");
}

TEST_F(MainFrameFixture, DeletingAnotherPageMakesTheFirstPageCurrent)
{
    Select("");
    Command(12015); // page1
    Select("");
    Command(12015); // page2, current
    Select("page1");
    Tree()->SelectItem(Item("page2"));
    ASSERT_EQ(Current()->m_name, "page2");
    Select("page1");
    Command(12017);
    EXPECT_EQ(SiteOutline(), "index,page2");
    EXPECT_EQ(Current()->m_name, "index");
}

TEST_F(MainFrameFixture, deleting_page_clears_property_inspector_before_its_objects_go)
{
    Select("");
    Command(12015);
    CTessaraPageItem* page1 = document->FindPageByName("page1");
    auto* shape = new CWebShape();
    document->AddObjectToPage(page1, shape, false);
    frame->GetView()->GetSelection().Append(shape);
    frame->UpdatePropertyInspector();
    ASSERT_EQ(frame->m_inspectedObject, shape);

    Select("page1");
    Command(12017);
    EXPECT_EQ(frame->m_inspectedObject, nullptr);
    EXPECT_TRUE(frame->GetView()->GetSelection().IsEmpty());
    EXPECT_EQ(Current()->m_name, "index");
    // The inspector shows the new current page, not the deleted object.
    EXPECT_GT(frame->m_propertyGrid->GetPage(0)->GetRoot()->GetChildCount(), 0u);
}

TEST_F(MainFrameFixture, FolderClickKeepsTheCurrentPageAndPageClickChangesIt)
{
    Select("");
    frame->AddFolderEntry();
    Select("");
    Command(12015);
    Select("folder1");
    EXPECT_EQ(Current()->m_name, "page1");
    Select("index");
    EXPECT_EQ(Current()->m_name, "index");
    EXPECT_EQ(document->LastPageName, "index");
}

TEST_F(MainFrameFixture, RenameChangesEntryPageAndTree)
{
    frame->m_siteManager->askName = [](const wxString& title, wxString& name)
    {
        EXPECT_EQ(title, "Rename page");
        name = "  contact ";
        return true;
    };
    Command(12018);
    CTessaraPageItem* page = Current();
    EXPECT_EQ(page->m_name, "contact");
    EXPECT_EQ(page->m_page.m_menuName, "contact");
    EXPECT_EQ(SiteOutline(), "contact");
    // An empty name is refused.
    frame->m_siteManager->askName = [](const wxString&, wxString& name)
    {
        name = " ";
        return true;
    };
    Command(12018);
    EXPECT_EQ(page->m_name, "contact");
}

TEST_F(MainFrameFixture, FilesCopiedIntoTheAssetFolderOfASavedProject)
{
    ScratchFolder folder;
    const wxString html = folder.File("incoming/offer.HTML");
    wxFileName::Mkdir(folder.File("incoming"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFile(html, wxFile::write).Write("<p>offer</p>");

    // Never saved: the file is added where it is.
    Select("");
    frame->AddFileEntries(wxArrayString(1, &html));
    EXPECT_EQ(document->m_pageItems.back()->m_externalPath, html);

    const wxString project = folder.File("shop.cvl");
    ASSERT_TRUE(document->OnSaveDocument(project));
    Select("");
    frame->AddFileEntries(wxArrayString(1, &html));
    const wxString copied = document->m_pageItems.back()->m_externalPath;
    EXPECT_TRUE(copied.StartsWith(folder.File("shop") + "/")) << copied;
    EXPECT_TRUE(wxFileName::FileExists(copied));
    EXPECT_TRUE(wxFileName::FileExists(html));
}

TEST_F(MainFrameFixture, TemplatePageIsAddedUnderAFreeName)
{
    ScratchFolder folder;
    const wxString path = folder.File("shop.cvlt");
    {
        CTessaraDoc source;
        source.m_detached = true;
        source.SetTitle("shop");
        source.AddPage("index");
        source.AddPage("offers");
        ASSERT_TRUE(source.WriteTemplate(path));
    }
    CTessaraDoc reader;
    reader.m_detached = true;
    reader.SetTitle("shop.cvlt");
    ASSERT_TRUE(reader.LoadFromTemplate(path));
    const int indexId = reader.FindPageByName("index")->m_pageId;
    const int offersId = reader.FindPageByName("offers")->m_pageId;

    EXPECT_TRUE(frame->AddPageFromTemplate(path, offersId));
    EXPECT_TRUE(frame->AddPageFromTemplate(path, indexId));
    EXPECT_EQ(SiteOutline(), "index,offers,page1");
    EXPECT_EQ(Current()->m_name, "page1");
    EXPECT_FALSE(frame->AddPageFromTemplate(path, 999));
    EXPECT_FALSE(frame->AddPageFromTemplate(folder.File("missing.cvlt"), indexId));
    EXPECT_EQ(SiteOutline(), "index,offers,page1");
}

TEST_F(MainFrameFixture, ToolCommandsShareOneCurrentTool)
{
    Command(16005);
    wxUpdateUIEvent same(16005);
    frame->ProcessWindowEvent(same);
    EXPECT_TRUE(same.GetChecked());
    wxUpdateUIEvent other(16000);
    frame->ProcessWindowEvent(other);
    EXPECT_FALSE(other.GetChecked());
    Command(16000);
}

// --- added by SHELL3: text insertion, tool drop-down menus, Page HTML and
// the Object Manager refresh of page changes.
struct TextInsertionFixture : MainFrameFixture
{
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        previousResources = CAppContext::Get().GetResourcesFolder();
        CAppContext::Get().SetResourcesFolder(CORVELA_RESOURCES_DIR);
        index = document->FindPageByName("index");
        text = new CWebText();
        text->m_ResponsiveText = true; // a text whose words the user edits
        text->SetText(0, "Old words");
        document->AddObjectToPage(index, text, false);
        shape = new CWebShape();
        document->AddObjectToPage(index, shape, false);
        index->m_page.SaveUndoState();
        document->Modify(false);
    }
    void TearDown() override
    {
        CAppContext::Get().SetResourcesFolder(previousResources);
        MainFrameFixture::TearDown();
    }
    // The canvas's in-place editor, as the canvas shows it.
    wxRichTextCtrl* OpenEditor(const wxString& value)
    {
        auto* editor = new wxRichTextCtrl(frame->m_canvas, wxID_ANY, value, wxDefaultPosition, wxSize(300, 200));
        editor->SetInsertionPointEnd();
        return editor;
    }
    wxString previousResources;
    CTessaraPageItem* index = nullptr;
    CWebText* text = nullptr;
    CWebShape* shape = nullptr;
};

TEST_F(TextInsertionFixture, placeholder_goes_into_the_selected_texts_as_one_undo_step)
{
    frame->GetView()->GetSelection().Append(shape);
    frame->GetView()->GetSelection().Append(text);
    const size_t steps = index->m_page.GetUndoCount();
    Command(12331); // two paragraphs
    const wxString two = GetLoremIpsumParagraphs(12331);
    ASSERT_FALSE(two.empty());
    wxString expected = two;
    expected.Replace("\r\n", "\n");
    EXPECT_EQ(text->GetText(0, 1), expected);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(index->m_page.GetUndoCount(), steps + 1);

    // Without placeholder text nothing changes and no step is recorded.
    CAppContext::Get().SetResourcesFolder(home.Folder().Path());
    document->Modify(false);
    Command(12330);
    EXPECT_EQ(text->GetText(0, 1), expected);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(index->m_page.GetUndoCount(), steps + 1);
}

TEST_F(TextInsertionFixture, characters_and_symbols_go_only_into_the_shown_editor)
{
    frame->GetView()->GetSelection().Append(text);
    // No editor: nothing happens.
    frame->InsertCharacter(wxUniChar(0x20AC));
    Command(12197);
    EXPECT_EQ(text->GetText(0, 1), "Old words");

    wxRichTextCtrl* editor = OpenEditor("Price ");
    frame->InsertCharacter(wxUniChar(0x20AC));
    EXPECT_EQ(editor->GetValue(), wxString("Price ") + wxUniChar(0x20AC));

    // Placeholder text goes into the editor, not into the selected object.
    Command(12340);
    EXPECT_TRUE(editor->GetValue().StartsWith(wxString("Price ") + wxUniChar(0x20AC) + "Lorem ipsum"));
    EXPECT_EQ(text->GetText(0, 1), "Old words");

    editor->SetValue("x");
    editor->SetInsertionPointEnd();
    struct Case
    {
        int answer;
        const char* expected;
    };
    for (const Case c : {Case{wxID_CANCEL, "x"}, Case{wxID_OK, "x\xCE\xA9"}})
    {
        frame->showSymbolPicker = [&c](wxSymbolPickerDialog& picker)
        {
            EXPECT_EQ(picker.GetTitle(), "Symbols");
            picker.SetSymbol(wxString::FromUTF8("\xCE\xA9"));
            picker.SetFontName("DejaVu Sans");
            return c.answer;
        };
        Command(12197);
        EXPECT_EQ(editor->GetValue(), wxString::FromUTF8(c.expected)) << c.answer;
    }
    wxRichTextAttr style;
    ASSERT_TRUE(editor->GetStyle(1, style));
    EXPECT_EQ(style.GetFontFaceName(), "DejaVu Sans");

    // A hidden editor is a closed one.
    editor->Hide();
    frame->InsertCharacter(wxUniChar(0x00A9));
    EXPECT_EQ(editor->GetValue(), wxString::FromUTF8("x\xCE\xA9"));
}

TEST_F(MainFrameFixture, tool_menu_drops_down_below_its_tool_drawn_pressed)
{
    auto* bar = new wxAuiToolBar(frame, wxID_ANY, wxPoint(40, 30), wxDefaultSize, wxAUI_TB_DEFAULT_STYLE);
    bar->AddTool(16267, "AI", wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR, wxSize(16, 16)));
    bar->SetToolDropDown(16267, true);
    bar->Realize();
    frame->Show();

    int shown = 0;
    frame->popupToolMenu = [&](wxMenu& menu, const wxPoint& anchor)
    {
        ++shown;
        EXPECT_TRUE(bar->GetToolSticky(16267));
        EXPECT_NE(menu.FindItem(16259), nullptr); // Prompt Manager...
        const wxRect tool = bar->GetToolRect(16267);
        EXPECT_EQ(frame->ClientToScreen(anchor), bar->ClientToScreen(wxPoint(tool.x, tool.GetBottom())));
    };
    for (bool arrow : {false, true})
    {
        wxAuiToolBarEvent event(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, 16267);
        event.SetEventObject(bar);
        event.SetToolId(16267);
        event.SetDropDownClicked(arrow);
        bar->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(shown, 1); // the tool itself was clicked first: no menu
    EXPECT_FALSE(bar->GetToolSticky(16267));
}

TEST_F(MainFrameFixture, page_html_shows_the_selected_page_or_the_current_one_but_no_folder)
{
    Select("");
    Command(CSiteManagerDlg::ID_NEW_FOLDER);
    Select("");
    Command(12015); // page1, now current
    std::vector<wxString> shown;
    CApplicationDialogs::Get().pageHtml = [&shown](wxWindow*, CTessaraPage& page)
    {
        EXPECT_NE(page.m_document, nullptr);
        shown.push_back(page.m_pageItem->m_name);
    };
    Select("index");
    Command(12175);
    Select("folder1"); // a folder shows nothing and keeps index current
    Command(12175);
    Select("");
    Command(12175); // the root: the current page
    CApplicationDialogs::Get().pageHtml = nullptr;
    EXPECT_EQ(shown, (std::vector<wxString>{"index", "index"}));
}

TEST_F(MainFrameFixture, page_changes_refresh_the_object_manager)
{
    int refreshes = 0;
    CAppContext::Get().SetObjectManagerRefresher([&refreshes](bool forced) { refreshes += forced ? 1 : 100; });
    Select("");
    Command(12015);
    EXPECT_GE(refreshes, 1);
    refreshes = 0;
    frame->SelectCurrentPageInSiteManager();
    EXPECT_EQ(refreshes, 1);
    refreshes = 0;
    Select("page1");
    Command(12017);
    EXPECT_GE(refreshes, 1);
    CAppContext::Get().SetObjectManagerRefresher(nullptr);
}

TEST_F(MainFrameFixture, clone_of_a_name_with_an_overlong_number_keeps_the_default_name)
{
    Select("index");
    ASSERT_TRUE(frame->m_siteManager->ApplyName(Item("index"), "p123456789012345678901234"));
    Select("p123456789012345678901234");
    Command(12020);
    EXPECT_EQ(SiteOutline(), "p123456789012345678901234,page1");
}
// --- end SHELL3

// The pane layout is written under "/State" when the frame goes and read
// back by the next frame.
TEST_F(MainFrameFixture, PaneLayoutSurvivesARestart)
{
    frame->m_auiManager.GetPane("SiteManager").Hide();
    frame->m_auiManager.Update();
    Stop();
    {
        const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
        config->SetPath("/State");
        for (const char* name : {"SiteManager", "ToolBox", "Properties"})
            EXPECT_TRUE(config->Read(name, wxString()).StartsWith(wxString("name=") + name + ";")) << name;
    }
    Start();
    EXPECT_FALSE(frame->m_auiManager.GetPane("SiteManager").IsShown());
    EXPECT_TRUE(frame->m_auiManager.GetPane("Properties").IsShown());
    // EnableDocking is off: a stored layout cannot make the panes floatable.
    EXPECT_FALSE(frame->m_auiManager.GetPane("Properties").IsFloatable());
}

TEST(WindowGeometryTest, PositionAndSizeGoToTheSettingsFile)
{
    ScopedHome home;
    auto* first = new wxFrame(nullptr, wxID_ANY, "geometry", wxPoint(40, 50), wxSize(420, 330));
    EXPECT_FALSE(RegisterMainFrameGeometry(first));
    first->Destroy();
    wxTheApp->ProcessIdle();
    {
        const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
        EXPECT_EQ(config->ReadLong("/Persistent_Options/Window/MainFrame/w", 0), 420);
        EXPECT_TRUE(config->HasEntry("/Persistent_Options/Window/MainFrame/Maximized"));
    }
    auto* second = new wxFrame(nullptr, wxID_ANY, "geometry");
    EXPECT_TRUE(RegisterMainFrameGeometry(second));
    EXPECT_EQ(second->GetSize().GetWidth(), 420);
    second->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(ScaleFontSizeTest, SizesFollowTheScreenResolution)
{
    struct Case
    {
        int ppi;
        int size;
        int scaled;
    };
    const Case cases[] = {{72, 10, 13}, {72, 9, 12}, {72, 12, 16}, {96, 10, 10}, {96, 7, 7}, {144, 9, 6}};
    for (const Case& row : cases)
        EXPECT_EQ(CTessaraApp::ScaleFontSize(row.size, row.ppi), row.scaled) << row.ppi << " " << row.size;
}

} // namespace
