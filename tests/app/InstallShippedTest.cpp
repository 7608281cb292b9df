// Installing the shipped templates, themes and blocks never replaces what
// the user has.
#include "app/InstallShipped.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

TEST(InstallShipped, templates_fill_gaps_one_level_deep)
{
    ScratchFolder folder;
    folder.Write("res/templates/a.cvl", "shipped a");
    folder.Write("res/templates/b.cvl", "shipped b");
    folder.Write("res/templates/Business/one.cvl", "shipped one");
    folder.Write("res/templates/Business/two.cvl", "shipped two");
    folder.Write("res/templates/Business/deep/three.cvl", "shipped three");
    folder.Write("user/templates/a.cvl", "edited a");
    folder.Write("user/templates/Business/one.cvl", "edited one");
    folder.Write("user/templates/Business/mine.cvl", "mine");

    CopyMissingTemplates(folder.File("res/templates"), folder.File("user/templates"));

    EXPECT_EQ(filebytes::ReadAll(folder.File("user/templates/a.cvl")), "edited a");
    EXPECT_EQ(filebytes::ReadAll(folder.File("user/templates/b.cvl")), "shipped b");
    EXPECT_EQ(filebytes::ReadAll(folder.File("user/templates/Business/one.cvl")), "edited one");
    EXPECT_EQ(filebytes::ReadAll(folder.File("user/templates/Business/two.cvl")), "shipped two");
    EXPECT_EQ(filebytes::ReadAll(folder.File("user/templates/Business/mine.cvl")), "mine");
    EXPECT_FALSE(wxDirExists(folder.File("user/templates/Business/deep")));

    // A missing source does nothing.
    CopyMissingTemplates(folder.File("res/none"), folder.File("user/other"));
    EXPECT_FALSE(wxDirExists(folder.File("user/other")));
}

TEST(InstallShipped, whole_folders_only_when_missing)
{
    ScratchFolder folder;
    folder.Write("res/themes/ocean/style.css", "shipped");
    folder.Write("res/themes/ocean/preview.png", "png");
    folder.Write("res/themes/forest/images/a.png", "a");
    folder.Write("res/themes/loose.txt", "loose");
    folder.Write("user/themes/ocean/style.css", "edited");

    CopyMissingSubfolders(folder.File("res/themes"), folder.File("user/themes"));

    EXPECT_EQ(filebytes::ReadAll(folder.File("user/themes/ocean/style.css")), "edited");
    // A folder the user has is not completed.
    EXPECT_FALSE(wxFileExists(folder.File("user/themes/ocean/preview.png")));
    EXPECT_EQ(filebytes::ReadAll(folder.File("user/themes/forest/images/a.png")), "a");
    EXPECT_FALSE(wxFileExists(folder.File("user/themes/loose.txt")));
}
