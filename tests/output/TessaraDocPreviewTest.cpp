// Preview into the private preview folder and the browser that opens it.
#include "document/TessaraDoc.h"

#include "core/WorkFolders.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/output/WorkFolderEnvironment.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <unistd.h>

namespace
{
struct PreviewSite : ObjectTestSite
{
    PreviewSite()
    {
        home = AddItem("index");
        Place(home, new CTestBox(wxRect(10, 10, 100, 20)), "Welcome");
        blog = AddItem("blog", nullptr, true);
        post = AddItem("post", blog);
        Place(post, new CTestBox(wxRect(10, 10, 100, 20)), "Story");
        post->m_page.m_fileExtension = "php";
        view.pageItem = post;
        // Listed as the document's view without being bound to it: a
        // document whose last bound view goes asks to be saved and deletes
        // itself.
        document.AddView(&view);
    }

    CTessaraPageItem* home;
    CTessaraPageItem* blog;
    CTessaraPageItem* post;
    CountingView view;
};
} // namespace

TEST(TessaraDocPreview, CurrentPageIsWrittenIntoThePrivateFolderAndOpened)
{
    WorkFolderEnvironment env;
    PreviewSite site;
    site.document.Preview(12155);

    const wxString page = env.WorkRoot() + "/~preview/blog/post.html";
    ASSERT_EQ(env.opened.size(), 1u);
    EXPECT_EQ(env.opened[0], page);
    EXPECT_NE(ReadFileText(page).find("<p>Story</p>"), std::string::npos);
    // Only the current page.
    EXPECT_FALSE(wxFileExists(env.WorkRoot() + "/~preview/index.html"));

    // Without removing PHP the page keeps its extension; old files stay when
    // the folder is not cleared.
    env.SetSetting("/", "PreviewRemovePHP", false);
    env.SetSetting("/", "RemovePreviewFiles", false);
    site.document.Preview(12155);
    EXPECT_EQ(env.opened.back(), env.WorkRoot() + "/~preview/blog/post.php");
    EXPECT_TRUE(wxFileExists(env.WorkRoot() + "/~preview/blog/post.php"));
    EXPECT_TRUE(wxFileExists(page));

    env.SetSetting("/", "RemovePreviewFiles", true);
    site.document.Preview(12155);
    EXPECT_FALSE(wxFileExists(page));
}

TEST(TessaraDocPreview, ExcludedPageIsStillPreviewedAndEmptyExtensionBecomesHtml)
{
    WorkFolderEnvironment env;
    PreviewSite site;
    site.view.pageItem = site.home;
    site.home->m_page.m_excludeFromPublish = true;
    site.home->m_page.m_fileExtension = "";
    site.document.Preview(12155);
    EXPECT_TRUE(wxFileExists(env.WorkRoot() + "/~preview/index.html"));
    EXPECT_TRUE(site.home->m_page.m_excludeFromPublish);
    EXPECT_EQ(site.home->m_page.m_fileExtension, "html");
}

TEST(TessaraDocPreview, WholeSiteWithSearchIndex)
{
    WorkFolderEnvironment env;
    PreviewSite site;
    site.document.GenerateSearchIndex = true;
    site.document.SearchIndexSource = 0;
    site.document.Preview(12155);
    EXPECT_FALSE(wxFileExists(env.WorkRoot() + "/~preview/searchindex.js"));

    env.SetSetting("/", "PreviewScope", 1L);
    site.document.Preview(12155);
    EXPECT_TRUE(wxFileExists(env.WorkRoot() + "/~preview/index.html"));
    EXPECT_TRUE(wxFileExists(env.WorkRoot() + "/~preview/blog/post.html"));
    EXPECT_TRUE(wxFileExists(env.WorkRoot() + "/~preview/searchindex.js"));
}

TEST(TessaraDocPreview, ConfiguredBrowserGetsItsCommandAndThePage)
{
    WorkFolderEnvironment env;
    PreviewSite site;
    env.SetSetting("/Preview/Browser1", "Command", "open -a Google Chrome.app");
    site.document.Preview(12157);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0], "open -a Google Chrome.app|" + env.WorkRoot() + "/~preview/blog/post.html");
    EXPECT_TRUE(env.opened.empty());
}

TEST(TessaraDocPreview, preview_folder_that_is_a_link_is_not_followed)
{
    WorkFolderEnvironment env;
    PreviewSite site;
    const wxString outside = env.Scratch().MakeFolder("outside");
    env.Scratch().Write("outside/keep.txt", "keep");
    ASSERT_FALSE(GetPrivateWorkRoot().empty());
    ASSERT_EQ(::symlink(outside.fn_str(), (env.WorkRoot() + "/~preview").fn_str()), 0);

    LogCapture log;
    site.document.Preview(12155);
    EXPECT_TRUE(env.opened.empty());
    EXPECT_TRUE(wxFileExists(outside + "/keep.txt"));
    EXPECT_FALSE(wxDirExists(outside + "/blog"));
    EXPECT_FALSE(log.Messages().empty());
}
