// The in-place editor's context menu: its fixed items and the parts that
// come from the document (site variables and named styles).
#include "document/TessaraDoc.h"
#include "editor/InPlaceEditMenu.h"
#include "tests/editor/ControlTestFrame.h"

#include <wx/menu.h>

#include <memory>
#include <vector>

namespace
{
using InPlaceEditMenuTest = ControlTestFrame;

wxMenu* SubMenu(wxMenu* menu, const wxString& label)
{
    for (wxMenuItem* item : menu->GetMenuItems())
        if (item->GetSubMenu() && item->GetItemLabelText() == label)
            return item->GetSubMenu();
    return nullptr;
}

// The item identifiers of the menu, separators as 0.
std::vector<int> Ids(wxMenu* menu)
{
    std::vector<int> ids;
    for (wxMenuItem* item : menu->GetMenuItems())
        ids.push_back(item->IsSeparator() ? 0 : item->GetId());
    return ids;
}
} // namespace

TEST_F(InPlaceEditMenuTest, the_menu_offers_the_editing_and_formatting_commands_in_order)
{
    std::unique_ptr<wxMenu> menu(CInPlaceEditMenu::Create(nullptr));
    const std::vector<int> top = Ids(menu.get());
    const std::vector<int> expected = {5007,  5008,  0,     5031,  5032,  12113, 5034,  0,     5037,  0,     12167,
                                       12168, 12169, 12210, 0,     12212, 12211, 0,     12171, 12172, 12173, 12213,
                                       0,     12273, 12274, 12277, 12276, 0};
    ASSERT_GE(top.size(), expected.size());
    EXPECT_EQ(std::vector<int>(top.begin(), top.begin() + long(expected.size())), expected);
    EXPECT_TRUE(menu->FindItem(12167)->IsCheckable());
    EXPECT_TRUE(menu->FindItem(12213)->IsCheckable());
    EXPECT_FALSE(menu->FindItem(12273)->IsCheckable());
    EXPECT_EQ(menu->FindItem(12170)->GetHelp(), wxS("Text Color"));
    EXPECT_EQ(menu->FindItem(12273)->GetHelp(), wxS("Bullet List"));
    EXPECT_EQ(menu->FindItem(12702)->GetHelp(), wxS("Uppercase"));
    EXPECT_EQ(menu->FindItem(12167)->GetItemLabel(), wxS("&Bold\tCtrl+B"));
    EXPECT_EQ(menu->GetMenuItems().back()->GetId(), 12204);

    wxMenu* spacing = SubMenu(menu.get(), wxS("Line Spacing"));
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(Ids(spacing), (std::vector<int>{12282, 12283, 12284, 12285, 12286, 12287, 12288, 12289, 12290, 12291,
                                               12292, 0, 12293}));
    wxMenu* lorem = SubMenu(menu.get(), wxS("Lorem Ipsum"));
    ASSERT_NE(lorem, nullptr);
    EXPECT_EQ(Ids(SubMenu(lorem, wxS("Words"))),
              (std::vector<int>{12340, 12341, 12342, 12343, 12344, 12345, 12346}));
    EXPECT_EQ(Ids(SubMenu(menu.get(), wxS("Symbol"))),
              (std::vector<int>{12265, 12266, 12269, 12270, 12267, 12268, 12271, 0, 12197}));
}

TEST_F(InPlaceEditMenuTest, user_variables_sit_between_their_own_separators_at_their_list_index)
{
    struct Case
    {
        std::vector<const char*> variables;
        // The identifiers after "Date - Time" (separators 0).
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{}, {0, 12347}},
        {{"$PROJECT_CSS$|x", "$COMPANY$|Acme", "$PHONE$|123"}, {0, 18251, 18252, 0, 12347}},
        {{"$PARALLAX_SPEED$|2", "$CAPTCHA_ERROR$|no"}, {0, 12347}},
        {{"$A$", "$B$|b|c"}, {0, 18250, 18251, 0, 12347}},
    };
    for (const Case& c : cases)
    {
        CTessaraDoc document;
        for (const char* entry : c.variables)
            document.SiteVariables.Add(wxString::FromUTF8(entry));
        std::unique_ptr<wxMenu> menu(CInPlaceEditMenu::Create(&document));
        wxMenu* variables = SubMenu(menu.get(), wxS("Site Variables"));
        ASSERT_NE(variables, nullptr);
        const std::vector<int> ids = Ids(variables);
        ASSERT_GE(ids.size(), 10u);
        EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 10),
                  (std::vector<int>{18284, 18285, 18283, 18281, 18282, 0, 18286, 18287, 18288, 18289}));
        EXPECT_EQ(std::vector<int>(ids.begin() + 10, ids.end()), c.expected) << c.variables.size() << " variables";
    }
    CTessaraDoc document;
    document.SiteVariables.Add(wxS("$B$|b|c"));
    std::unique_ptr<wxMenu> menu(CInPlaceEditMenu::Create(&document));
    EXPECT_EQ(menu->FindItem(18250)->GetItemLabel(), wxS("$B$"));
}

TEST_F(InPlaceEditMenuTest, variables_beyond_the_addressable_ones_stay_clear_of_the_page_placeholders)
{
    CTessaraDoc document;
    for (int i = 0; i < 45; ++i)
        document.SiteVariables.Add(wxString::Format(wxS("$V%d$|%d"), i, i));
    std::unique_ptr<wxMenu> menu(CInPlaceEditMenu::Create(&document));
    wxMenu* variables = SubMenu(menu.get(), wxS("Site Variables"));
    ASSERT_NE(variables, nullptr);
    int users = 0;
    for (wxMenuItem* item : variables->GetMenuItems())
    {
        const int id = item->GetId();
        if (!item->IsSeparator() && id >= 18250 && id < 18250 + CInPlaceEditMenu::MaxUserVariables)
            ++users;
    }
    EXPECT_EQ(users, CInPlaceEditMenu::MaxUserVariables);
    // Each placeholder identifier is there once, with its own label.
    EXPECT_EQ(variables->FindItem(18281)->GetItemLabel(), wxS("Page - Name"));
    EXPECT_EQ(variables->FindItem(18289)->GetItemLabel(), wxS("Date - Time"));
}

TEST_F(InPlaceEditMenuTest, the_style_submenu_lists_at_most_99_styles_without_state_styles)
{
    CTessaraDoc document;
    document.m_styles.Clear();
    for (int i = 0; i < 120; ++i)
    {
        CStyle style;
        style.Name = wxString::Format(wxS("Style%d"), i);
        if (i == 1)
            style.Name = wxS("a:hover");
        if (i == 2)
            style.Element = wxS("h1");
        document.m_styles.Add(style);
    }
    std::unique_ptr<wxMenu> menu(CInPlaceEditMenu::Create(&document));
    wxMenu* styles = SubMenu(menu.get(), wxS("Style"));
    ASSERT_NE(styles, nullptr);
    const wxMenuItemList& items = styles->GetMenuItems();
    // "(None)" and the first 99 styles less the state style.
    ASSERT_EQ(items.size(), 99u);
    EXPECT_EQ(items[0]->GetId(), 12500);
    EXPECT_EQ(items[0]->GetItemLabelText(), wxS("(None)"));
    EXPECT_EQ(items[1]->GetId(), 12501);
    EXPECT_EQ(items[1]->GetItemLabel(), wxS("Style0"));
    EXPECT_EQ(items[2]->GetId(), 12502);
    EXPECT_EQ(items[2]->GetItemLabel(), wxS("Style2 <h1>"));
    EXPECT_EQ(items.back()->GetId(), 12598);
    for (wxMenuItem* item : items)
        EXPECT_FALSE(item->GetItemLabel().Contains(wxS(":")));
}
