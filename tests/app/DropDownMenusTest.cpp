// The menus of the AI image, AI text and change-case tools: their items,
// identifiers and limits.
#include "app/DropDownMenus.h"

#include <gtest/gtest.h>

#include <wx/menu.h>

#include <memory>
#include <string>

namespace
{
// The items of a menu as "id:label" (separators "-", submenus "label>")
// joined by "|".
std::string Listing(const wxMenu& menu)
{
    std::string text;
    for (const wxMenuItem* item : menu.GetMenuItems())
    {
        if (!text.empty())
            text += "|";
        if (item->IsSeparator())
            text += "-";
        else if (item->IsSubMenu())
            text += item->GetItemLabelText().utf8_string() + ">";
        else
            text += std::to_string(item->GetId()) + ":" + item->GetItemLabelText().utf8_string();
    }
    return text;
}
} // namespace

TEST(DropDownMenus, ai_text_menu_caps_prompts_and_languages)
{
    wxArrayString prompts;
    prompts.Add(wxString('a', 50));
    prompts.Add(wxString('b', 51));
    for (int n = 2; n < 30; ++n)
        prompts.Add(wxString::Format("Prompt %d with [text]", n));
    const std::unique_ptr<wxMenu> menu(CreateAITextMenu(prompts));

    EXPECT_EQ(menu->FindItem(16290)->GetItemLabelText(), wxString('a', 50));
    EXPECT_EQ(menu->FindItem(16291)->GetItemLabelText(), wxString('b', 50) + "...");
    EXPECT_EQ(menu->FindItem(16314)->GetItemLabelText(), "Prompt 24 with [text]");
    // The 26th prompt would take the first language's identifier.
    EXPECT_EQ(menu->FindItem(16315)->GetItemLabelText(), "English");

    const std::string listing = Listing(*menu);
    EXPECT_EQ(listing.substr(listing.find("16314:")),
              "16314:Prompt 24 with [text]|-|16259:Prompt Manager...|-|Change tone>|Translate to>|-|"
              "16258:Write with AI...");

    wxMenu* tones = menu->FindItemByPosition(28)->GetSubMenu();
    ASSERT_NE(tones, nullptr);
    EXPECT_EQ(tones->GetMenuItemCount(), 24u);
    EXPECT_EQ(tones->FindItemByPosition(0)->GetId(), 16450);
    EXPECT_EQ(tones->FindItem(16473)->GetItemLabelText(), "Trustworthy");
    EXPECT_EQ(tones->FindItem(16470)->GetItemLabelText(), "Straight forward");

    wxMenu* languages = menu->FindItemByPosition(29)->GetSubMenu();
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->GetMenuItemCount(), 27u);
    EXPECT_EQ(languages->FindItem(16341)->GetItemLabelText(), "Hungarian");
    EXPECT_EQ(languages->FindItem(16342), nullptr);

    // Without prompts the menu starts with its separator.
    const std::unique_ptr<wxMenu> empty(CreateAITextMenu(wxArrayString()));
    EXPECT_EQ(Listing(*empty).substr(0, 22), "-|16259:Prompt Manager");
}

TEST(DropDownMenus, image_and_case_menus)
{
    const std::unique_ptr<wxMenu> image(CreateAIImageMenu());
    EXPECT_EQ(Listing(*image), "16260:Create a new image with AI...|16261:Create a variation of an existing image...|"
                               "16262:Image Enhancement (in-painting)...|16263:Image Expand (out-painting)...|"
                               "16265:Remove Background with AI...|-|16266:AI Vision...|-|Stability AI>");
    EXPECT_EQ(Listing(*image->FindItemByPosition(8)->GetSubMenu()),
              "18105:Create a new image with the same style...|18106:Erase...|18107:Search and Recolor...|"
              "18108:Search and Replace...|18109:Sketch to Image...|18110:Upscale...");

    const std::unique_ptr<wxMenu> cases(CreateChangeCaseMenu());
    EXPECT_EQ(Listing(*cases),
              "12700:Sentence case|12701:lowercase|12702:UPPERCASE|12704:Capitalize Each Word|12706:tOGGLE cASE");
    EXPECT_EQ(cases->GetHelpString(12704), "Title case");
}
