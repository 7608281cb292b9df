// The manual that Help opens, by interface language and selected extension.
#include "app/WebLinks.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

TEST(WebLinks, manual_in_the_interface_language)
{
    ScratchFolder folder;
    const wxString resources = folder.MakeFolder("res");
    folder.Write("res/corvela.pdf", "en");
    folder.Write("res/fr/corvela.mo", "mo");
    folder.Write("res/fr/corvela.pdf", "fr");
    folder.Write("res/de/corvela.mo", "mo"); // German catalogue without a German manual
    folder.Write("res/notalanguage/corvela.pdf", "x");
    const struct
    {
        const char* language;
        const char* manual;
    } cases[] = {
        {"English", "res/corvela.pdf"},
        {"French", "res/fr/corvela.pdf"},
        {"German", "res/corvela.pdf"},
        {"Klingon", "res/corvela.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindManualFile(resources, c.language, "corvela"), folder.File(c.manual)) << c.language;

    // A folder of the language without its catalogue is not the language folder.
    folder.Write("res/it/corvela.pdf", "it");
    EXPECT_EQ(FindManualFile(resources, "Italian", "corvela"), folder.File("res/corvela.pdf"));
}

TEST(WebLinks, extension_manual_when_it_exists)
{
    ScratchFolder folder;
    const wxString user = folder.MakeFolder("user");
    folder.Write("user/extensions/slider.pdf", "slider");
    EXPECT_EQ(FindExtensionManual(user, "/any/where/slider.xmz", "main.pdf"),
              folder.File("user/extensions/slider.pdf"));
    EXPECT_EQ(FindExtensionManual(user, "/any/where/gallery.xmz", "main.pdf"), "main.pdf");
    EXPECT_EQ(FindExtensionManual(user, "", "main.pdf"), "main.pdf");
    EXPECT_TRUE(GetForumUrl().StartsWith("https://"));
}
