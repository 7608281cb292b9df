// The main menu bar, built in a real frame: its full listing against the
// golden one, the keypad accelerators, the browser submenu, the site
// variables and the switch of interface language.
#include "app/menus/MenuBar.h"
#include "app/MainFrame.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/Retranslation.h"
#include "app/menus/ToolbarCommands.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "core/records/Theme.h"

#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/menu.h>
#include <wx/textfile.h>
#include <wx/translation.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace
{

const wxString DataFolder = wxS(CORVELA_TEST_DATA_DIR "/menus");

struct FrameFixture : testing::Test
{
    void SetUp() override
    {
        wxTranslations::Set(nullptr);
        manager = new wxDocManager();
        frame = new CMainFrame(manager);
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        delete manager;
        wxTranslations::Set(nullptr);
    }

    ScopedHome home;
    wxDocManager* manager = nullptr;
    CMainFrame* frame = nullptr;
};

std::string KindName(const wxMenuItem* item)
{
    switch (item->GetKind())
    {
    case wxITEM_CHECK:
        return "check";
    case wxITEM_RADIO:
        return "radio";
    default:
        return "normal";
    }
}

void ListMenu(const wxMenu* menu, int depth, std::ostringstream& out)
{
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        out << std::string(size_t(depth) * 2, ' ');
        if (item->IsSeparator())
            out << "---\n";
        else if (item->IsSubMenu())
        {
            out << item->GetItemLabel().utf8_string() << " >\n";
            ListMenu(item->GetSubMenu(), depth + 1, out);
        }
        else
        {
            wxString label = item->GetItemLabel();
            wxString help = item->GetHelp();
            label.Replace("\t", "\\t");
            help.Replace("\t", "\\t");
            out << label.utf8_string() << " | " << help.utf8_string() << " | " << item->GetId() << " | "
                << KindName(item) << "\n";
        }
    }
}

std::string ListMenuBar(const wxMenuBar* bar)
{
    std::ostringstream out;
    for (size_t n = 0; n < bar->GetMenuCount(); ++n)
    {
        out << "[" << bar->GetMenuLabel(n).utf8_string() << "]\n";
        ListMenu(bar->GetMenu(n), 1, out);
    }
    return out.str();
}

std::string ReadFile(const wxString& path)
{
    std::ifstream in(path.fn_str());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool MenuBarHolds(const wxMenuBar* bar, const wxMenu* menu)
{
    for (const wxMenu* parent = menu; parent; parent = parent->GetParent())
        if (parent->GetMenuBar() == bar)
            return true;
    return false;
}

wxMenuItem* FindItem(wxMenuBar* bar, int id)
{
    return bar->FindItem(id);
}

} // namespace

TEST_F(FrameFixture, menu_bar_matches_the_golden_listing)
{
    const std::string listing = ListMenuBar(frame->GetMenuBar());
    const std::string golden = ReadFile(DataFolder + "/menubar.txt");
    ASSERT_FALSE(golden.empty());
    // Compared line by line so that a difference names its place.
    std::istringstream got(listing), want(golden);
    std::string gotLine, wantLine;
    int line = 0;
    while (std::getline(want, wantLine))
    {
        ++line;
        ASSERT_TRUE(std::getline(got, gotLine)) << "listing ends before golden line " << line << ": " << wantLine;
        ASSERT_EQ(gotLine, wantLine) << "at line " << line;
    }
    EXPECT_FALSE(std::getline(got, gotLine)) << "listing goes on after the golden one: " << gotLine;
}

TEST_F(FrameFixture, no_menu_item_carries_a_bitmap)
{
    std::function<void(const wxMenu*)> check = [&](const wxMenu* menu)
    {
        for (const wxMenuItem* item : menu->GetMenuItems())
        {
            EXPECT_FALSE(item->GetBitmap().IsOk()) << item->GetItemLabel();
            if (item->IsSubMenu())
                check(item->GetSubMenu());
        }
    };
    const wxMenuBar* bar = frame->GetMenuBar();
    for (size_t n = 0; n < bar->GetMenuCount(); ++n)
        check(bar->GetMenu(n));
}

TEST_F(FrameFixture, rebuilt_menu_bar_replaces_the_old_one_and_the_refilled_submenus_point_into_it)
{
    wxMenuBar* first = frame->GetMenuBar();
    CreateMenuBar(frame);
    wxMenuBar* second = frame->GetMenuBar();
    ASSERT_NE(first, second);
    for (const wxMenu* menu :
         {frame->m_previewMenu, frame->m_aiTextMenu, frame->m_breakpointMenu, frame->m_themeMenu, frame->m_styleMenu})
    {
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(MenuBarHolds(second, menu));
    }
    EXPECT_EQ(frame->m_styleMenu->GetMenuItemCount(), 1u);
    EXPECT_EQ(frame->m_styleMenu->FindItemByPosition(0)->GetId(), 12500);
    EXPECT_NE(frame->m_breakpointMenu->FindItem(12402), nullptr);
}

TEST_F(FrameFixture, browser_submenu_follows_the_configuration)
{
    struct Case
    {
        std::vector<std::string> names;
        std::vector<int> expectedIds;
    };
    const Case cases[] = {
        {{}, {}},
        {{"Firefox", "", "Chromium"}, {12156}},
        {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"},
         {12156, 12157, 12158, 12159, 12160, 12161, 12162, 12163, 12164}},
    };
    for (const Case& c : cases)
    {
        {
            const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
            config->DeleteAll();
            config->Write("/Preview/Count", long(c.names.size()));
            for (size_t n = 0; n < c.names.size(); ++n)
                config->Write(wxString::Format("/Preview/Browser%zu/Name", n), wxString::FromUTF8(c.names[n]));
        }
        // Twice: a rebuild replaces the entries rather than adding to them.
        frame->BuildPreviewBrowserMenu();
        frame->BuildPreviewBrowserMenu();

        std::vector<int> ids;
        for (const wxMenuItem* item : frame->m_previewMenu->GetMenuItems())
            if (item->GetId() >= 12156 && item->GetId() <= 12170)
                ids.push_back(item->GetId());
        EXPECT_EQ(ids, c.expectedIds) << c.names.size() << " browsers";
        EXPECT_EQ(frame->m_previewMenu->FindItemByPosition(0)->GetId(), 12155);
        if (!c.expectedIds.empty())
            EXPECT_EQ(frame->m_previewMenu->FindItemByPosition(1)->GetItemLabel().utf8_string(), c.names[0]);
    }
}

TEST_F(FrameFixture, site_variables_stay_in_their_range_and_do_not_pile_up)
{
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* edit = bar->GetMenu(1);
    wxArrayString variables;
    variables.Add("$PROJECT_CSS$|x"); // reserved: never listed, but uses up 18250
    variables.Add("COMPANY|Tenvik");
    for (int n = 0; n < 40; ++n)
        variables.Add(wxString::Format("V%d|%d", n, n));

    RebuildSiteVariableItems(edit, variables);
    RebuildSiteVariableItems(edit, variables);

    wxMenu* holder = nullptr;
    wxMenuItem* anchor = edit->FindItem(18289, &holder);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(edit->FindItem(18250), nullptr);
    ASSERT_NE(edit->FindItem(18251), nullptr);
    EXPECT_EQ(edit->FindItem(18251)->GetItemLabel(), "COMPANY");
    // 30 identifiers, the first used by the reserved name: 29 items, then a
    // separator; nothing beyond 18279 and the fixed items keep theirs.
    int variableItems = 0;
    for (const wxMenuItem* item : holder->GetMenuItems())
        if (item->GetId() >= 18250 && item->GetId() <= 18280)
            ++variableItems;
    EXPECT_EQ(variableItems, 29);
    EXPECT_EQ(edit->FindItem(18281)->GetItemLabel(), "Page - Name");
    const size_t anchorAt = size_t(holder->GetMenuItems().IndexOf(anchor));
    EXPECT_TRUE(holder->FindItemByPosition(anchorAt + 1)->IsSeparator());
    EXPECT_TRUE(holder->FindItemByPosition(anchorAt + 2 + 29)->IsSeparator());
    EXPECT_EQ(holder->FindItemByPosition(anchorAt + 2 + 30)->GetId(), 12347);

    // Without variables the placeholder does not return and no separator stays.
    RebuildSiteVariableItems(edit, wxArrayString());
    EXPECT_EQ(holder->FindItemByPosition(anchorAt + 2)->GetId(), 12347);
}

TEST_F(FrameFixture, accelerators_reach_their_command_exactly_once)
{
    std::map<int, int> hits;
    const int ids[] = {12198, 12199, 12200, 12201, 12205, 12013, 12167};
    for (int id : ids)
        frame->Bind(
            wxEVT_MENU, [&hits, id](wxCommandEvent&) { ++hits[id]; }, id);
    frame->Show();
    frame->Raise();
    frame->SetFocus();
    for (int n = 0; n < 50 && !frame->IsActive(); ++n)
    {
        wxYield();
        wxMilliSleep(20);
    }

    struct Press
    {
        int key;
        int modifiers;
        int id;
    };
    const Press presses[] = {
        {WXK_NUMPAD_ADD, wxMOD_NONE, 12200},  {WXK_NUMPAD_SUBTRACT, wxMOD_NONE, 12201},
        {WXK_NUMPAD_ADD, wxMOD_SHIFT, 12198}, {WXK_NUMPAD_SUBTRACT, wxMOD_SHIFT, 12199},
        {'L', wxMOD_CONTROL, 12205},          {'Z', wxMOD_CONTROL, 12013},
        {'B', wxMOD_CONTROL, 12167},
    };
    wxUIActionSimulator simulator;
    for (const Press& press : presses)
    {
        hits.clear();
        simulator.Char(press.key, press.modifiers);
        for (int n = 0; n < 20; ++n)
        {
            wxYield();
            wxMilliSleep(10);
        }
        EXPECT_EQ(hits[press.id], 1) << "key " << press.key << " modifiers " << press.modifiers;
        int total = 0;
        for (const auto& hit : hits)
            total += hit.second;
        EXPECT_EQ(total, 1) << "key " << press.key;
    }
}

TEST_F(FrameFixture, language_switch_relabels_and_keeps_the_recent_files_safe)
{
    CAppContext::Get().SetResourcesFolder(DataFolder);
    // The frame's own main toolbar (changed by SHELL1: the frame makes it).
    wxAuiToolBar* toolBar = frame->m_mainToolBar;
    ASSERT_NE(toolBar, nullptr);
    ASSERT_NE(toolBar->FindTool(12155), nullptr);
    // The frame has its Site Manager pane from the start.
    ASSERT_TRUE(frame->m_auiManager.GetPane("SiteManager").IsOk());
    frame->m_auiManager.Update();
    manager->AddFileToHistory("/tmp/first.cvl");
    const wxString tooltip = GetToolbarCommandTooltip(12155);

    RetranslateUserInterface(frame, "German");

    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabel(0), wxString::FromUTF8("&Datei"));
    EXPECT_EQ(bar->FindItem(5002)->GetItemLabel(), wxString::FromUTF8("&Neue Website\tCtrl+M"));
    EXPECT_EQ(bar->FindItem(5002)->GetHelp(), wxString::FromUTF8("Eine neue Website erstellen"));
    // Untranslated literals stay English, with their accelerators.
    EXPECT_EQ(bar->FindItem(5000)->GetItemLabel(), wxString::FromUTF8("&Open Website...\tCtrl+O"));
    EXPECT_EQ(toolBar->FindTool(12155)->GetLabel(), wxString::FromUTF8("Vorschau"));
    EXPECT_EQ(GetToolbarCommandTooltip(12155), tooltip);
    EXPECT_EQ(frame->m_auiManager.GetPane("SiteManager").caption, wxString::FromUTF8("Website-Verwaltung"));
    // "Theme" and "Style" are never translated; the image menu's parts are.
    wxMenu* page = bar->GetMenu(3);
    bool themeFound = false;
    for (const wxMenuItem* item : page->GetMenuItems())
        themeFound |= item->IsSubMenu() && item->GetItemLabel() == "Theme";
    EXPECT_TRUE(themeFound);
    wxMenu* format = bar->GetMenu(5);
    bool aiFound = false;
    for (const wxMenuItem* item : format->GetMenuItems())
        aiFound |= item->GetItemLabel() == wxString::FromUTF8("Künstliche Intelligenz (Bilder)");
    EXPECT_TRUE(aiFound);

    // The recent-files list now holds only the new File menu: a save or open
    // after the switch touches no freed menu.
    const wxList& menus = manager->GetFileHistory()->GetMenus();
    ASSERT_EQ(menus.GetCount(), 1u);
    EXPECT_EQ(menus.GetFirst()->GetData(), bar->GetMenu(0));
    manager->AddFileToHistory("/tmp/second.cvl");
    manager->AddFileToHistory("/tmp/first.cvl");
    EXPECT_EQ(manager->GetFileHistory()->GetCount(), 2u);

    // Back to English: no catalogue, every text its literal.
    RetranslateUserInterface(frame, "English");
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), "&File");
    EXPECT_EQ(toolBar->FindTool(12155)->GetLabel(), "Preview");
    CAppContext::Get().SetResourcesFolder(wxS(CORVELA_RESOURCES_DIR));
}

TEST(ToolbarCommands, labels_and_tooltips_by_command)
{
    wxTranslations::Set(nullptr);
    struct Case
    {
        int id;
        const char* label;
        const char* tooltip;
    };
    const Case cases[] = {
        {5002, "New", "Create a new website project"},
        {12120, "Inspector", "Show or hide the Property Inspector"},
        {12013, "Undo", "Undo the last action"},
        {5007, "", ""},
        {5001, "", ""},
        {0, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GetToolbarCommandLabel(c.id), c.label) << c.id;
        EXPECT_EQ(GetToolbarCommandTooltip(c.id), c.tooltip) << c.id;
    }
}

TEST_F(FrameFixture, prompts_and_themes_fill_their_submenus_within_limits)
{
    wxArrayString prompts;
    prompts.Add(wxString('a', 50));
    prompts.Add(wxString('b', 51));
    for (int n = 0; n < 28; ++n)
        prompts.Add(wxString::Format("Prompt %d", n));
    RebuildPromptItems(frame->m_aiTextMenu, prompts);
    RebuildPromptItems(frame->m_aiTextMenu, prompts);
    EXPECT_EQ(frame->m_aiTextMenu->FindItemByPosition(0)->GetItemLabel(), wxString('a', 50));
    EXPECT_EQ(frame->m_aiTextMenu->FindItemByPosition(1)->GetItemLabel(), wxString('b', 50) + "...");
    EXPECT_NE(frame->m_aiTextMenu->FindItem(16314), nullptr);
    EXPECT_TRUE(frame->m_aiTextMenu->FindItemByPosition(25)->IsSeparator());
    EXPECT_EQ(frame->m_aiTextMenu->FindItemByPosition(26)->GetId(), 16259);

    CThemeArray& themes = CAppContext::Get().GetThemes();
    const CThemeArray saved = themes;
    themes.Clear();
    for (const char* name : {"zeta", "bootstrap-dark", "Bootstrap", "bootstrap"})
    {
        CTheme theme;
        theme.m_name = name;
        themes.Add(theme);
    }
    frame->BuildThemesMenu();
    std::vector<std::string> names;
    for (const wxMenuItem* item : frame->m_themeMenu->GetMenuItems())
        names.push_back(item->GetItemLabel().utf8_string() + "=" + std::to_string(item->GetId()));
    themes = saved;
    EXPECT_EQ(names, (std::vector<std::string>{"Bootstrap=12600", "bootstrap=12601", "zeta=12602"}));
}
