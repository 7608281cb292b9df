// Publish file types: the output sub-folder of a file from the rules, the
// object's asset folder, and the rules in the settings store.
#include "app/FileTypes.h"
#include "app/TessaraApp.h"
#include "core/SettingsStore.h"
#include "objects/TessaraObject.h"
#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

namespace
{
wxArrayString Rules(std::initializer_list<const char*> items)
{
    wxArrayString list;
    for (const char* item : items)
        list.Add(item);
    return list;
}
} // namespace

TEST(FileTypes, sub_folder_of_a_file)
{
    const wxArrayString builtIn = GetBuiltInFileTypes();
    const struct
    {
        wxArrayString rules;
        const char* name;
        const char* folder;
    } cases[] = {
        {builtIn, "photo.JPG", "images"},
        {builtIn, "/home/me/pictures/photo.png", "images"},
        {builtIn, "script.js", "js"},
        {builtIn, "movie.mp4", ""},
        {builtIn, "README", ""},
        {builtIn, ".png", ""}, // the only dot starts the name: no extension
        // A name without an extension stays in the root even when a pattern
        // would match it.
        {Rules({"read*|docs"}), "README", ""},
        {Rules({"js|js", "*.min.js|minified"}), "app.min.js", "js"},
        {Rules({"*.min.js|minified", "js|js"}), "app.min.js", "minified"},
        // The rule is lower-cased, the name is not.
        {Rules({"*.MIN.JS|minified"}), "app.min.js", "minified"},
        {Rules({"*.MIN.JS|minified"}), "APP.MIN.JS", ""},
        {Rules({"png"}), "a.png", ""}, // no folder field: skipped
        {Rules({"png|media/pictures|x"}), "a.png", "media/pictures"},
        {Rules({"a\\|b|odd", "png|ok"}), "x.png", "ok"}, // escaped bar stays in the first field
        {Rules({"", "png|ok"}), "x.png", "ok"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFileTypeFolder(c.name, c.rules), c.folder) << c.name;
}

TEST(FileTypes, rule_folders_outside_the_output_are_never_used)
{
    const wxArrayString rules = Rules({"png|../../outside", "png|/etc", "png|~/x", "png|a/../../b", "png|images"});
    EXPECT_EQ(FindFileTypeFolder("x.png", rules), "images");
    EXPECT_EQ(FindFileTypeFolder("x.png", Rules({"png|.."})), "");
}

TEST(FileTypes, rules_in_the_settings_store)
{
    ScopedHome home;
    EXPECT_EQ(ReadFileTypes(*OpenSettingsStore()), GetBuiltInFileTypes());

    WriteFileTypes(*OpenSettingsStore(), Rules({"a|1", "b|2", "c|3", "d|4", "e|5"}));
    WriteFileTypes(*OpenSettingsStore(), Rules({"x|1", "y|2", "z|3"}));
    {
        auto store = OpenSettingsStore();
        // The keys of the longer list stay but are not read.
        EXPECT_EQ(store->Read("/FileTypes/Type4"), "e|5");
        EXPECT_EQ(ReadFileTypes(*store), Rules({"x|1", "y|2", "z|3"}));
        // An absent key reads as an empty rule.
        store->Write("/FileTypes/Count", 4);
        store->DeleteEntry("/FileTypes/Type3");
        EXPECT_EQ(ReadFileTypes(*store), Rules({"x|1", "y|2", "z|3", ""}));
        store->Write("/FileTypes/Count", -2);
        EXPECT_EQ(ReadFileTypes(*store), GetBuiltInFileTypes());
    }
}

TEST(FileTypes, asset_folder_of_an_object_wins_only_inside_the_output_folder)
{
    wxAppConsole* running = wxApp::GetInstance();
    {
        CTessaraApp app;
        wxApp::SetInstance(running);
        app.m_fileTypes = GetBuiltInFileTypes();
        CTessaraObject object;
        const struct
        {
            const char* assetFolder;
            const char* name;
            const char* folder;
        } cases[] = {
            {"", "photo.png", "images"},
            {"media/shop", "photo.png", "media/shop"},
            {"media/shop", "README", "media/shop"}, // also without an extension
            {"../outside", "photo.png", "images"},
            {"/etc", "photo.png", "images"},
            {"a/../../b", "README", ""},
        };
        for (const auto& c : cases)
        {
            object.m_assetFolder = c.assetFolder;
            EXPECT_EQ(app.GetPublishFolder(c.name, &object), c.folder) << c.assetFolder << " " << c.name;
        }
        EXPECT_EQ(app.GetPublishFolder("photo.png", nullptr), "images");
    }
    wxApp::SetInstance(running);
}
