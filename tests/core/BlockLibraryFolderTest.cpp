#include "core/BlockLibraryFolder.h"
#include "core/AppContext.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

TEST(BlockLibraryFolder, a_chosen_library_that_exists_else_the_blocks_folder)
{
    ScratchFolder folder;
    CAppContext& context = CAppContext::Get();
    const wxString previousFolder = context.GetUserDataFolder();
    context.SetUserDataFolder(folder.Path());
    folder.MakeFolder("blockslibraries/Landing");

    context.SetBlockLibraryName(wxEmptyString);
    EXPECT_EQ(GetBlockLibraryFolder(), folder.File("blocks"));
    context.SetBlockLibraryName("Landing");
    EXPECT_EQ(GetBlockLibraryFolder(), folder.File("blockslibraries/Landing"));
    context.SetBlockLibraryName("Missing");
    EXPECT_EQ(GetBlockLibraryFolder(), folder.File("blocks"));

    context.SetBlockLibraryName(wxEmptyString);
    context.SetUserDataFolder(previousFolder);
}
