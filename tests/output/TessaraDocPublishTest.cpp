// The Publish command: generation into the private publish folder, the
// site-wide files, the backup, and the publish flags afterwards.
#include "document/TessaraDoc.h"

#include "core/WorkFolders.h"
#include "document/DocumentServices.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/output/WorkFolderEnvironment.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include <functional>

#include <unistd.h>

namespace
{
// Every file below the folder, relative with "/" separators.
wxArrayString FilesBelow(const wxString& folder)
{
    wxArrayString files;
    if (wxDirExists(folder))
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
    for (wxString& file : files)
        file = file.Mid(folder.length() + 1);
    return files;
}

struct PublishSite : ObjectTestSite
{
    PublishSite()
    {
        document.SetTitle("mysite.cvl");
        document.GenerateSitemap = true;
        document.GenerateRobotsTxt = true;
        document.GenerateSearchIndex = true;
        document.SearchIndexSource = 0;
        home = AddItem("index");
        Place(home, new CTestBox(wxRect(10, 10, 100, 20)), "Welcome");
        blog = AddItem("blog", nullptr, true);
        post = AddItem("post", blog);
        box = Place(post, new CTestBox(wxRect(10, 10, 100, 20)), "Story");
        excluded = AddItem("draft");
        excluded->m_page.m_excludeFromPublish = true;
        for (CTessaraPageItem* item : document.GetAllPageItems())
        {
            item->m_page.SetModified(true);
            item->m_page.SetPublishPending(true);
        }
        view.pageItem = post;
        document.AddView(&view);
        document.Modify(false);
    }

    // Registers a dialog that answers with the choices and a progress
    // dialog that reports `succeed`; the run it was given lands in `run`.
    void Answer(int scope, int files, int backup = 0, CTessaraPageItem* page = nullptr, bool ok = true)
    {
        CPublishServices& services = CPublishServices::Get();
        services.publishDialog = [=](PublishChoices& choices)
        {
            given = choices;
            choices.scope = scope;
            choices.files = files;
            choices.backup = backup;
            choices.locationName = location;
            if (page)
                choices.pageItem = page;
            return ok;
        };
        services.publishProgress = [this](const PublishRun& published)
        {
            run = published;
            ++progressShown;
            // What the progress dialog would send.
            sent = wxFileExists(published.folder + "/index.html");
            PublishOutcome outcome;
            outcome.success = succeed;
            outcome.attempted = FilesBelow(published.folder);
            if (arrived)
                outcome.sent = arrived(outcome.attempted);
            else if (succeed)
                outcome.sent = outcome.attempted;
            return outcome;
        };
    }

    CTessaraPageItem* home;
    CTessaraPageItem* blog;
    CTessaraPageItem* post;
    CTestBox* box;
    CTessaraPageItem* excluded;
    CountingView view;
    wxString location = "My Computer";
    bool succeed = true;
    // Which of the files to send arrived; all of them on success, none on
    // failure, unless set.
    std::function<wxArrayString(const wxArrayString& attempted)> arrived;
    PublishChoices given;
    PublishRun run;
    int progressShown = 0;
    bool sent = false;
};
} // namespace

TEST(TessaraDocPublish, WholeSiteIsGeneratedWithTheSiteFilesAndFlagsCleared)
{
    WorkFolderEnvironment env;
    PublishSite site;
    site.Answer(0, 0);
    site.document.Publish();

    const wxString folder = env.WorkRoot() + "/~publish";
    EXPECT_EQ(site.given.pageItem, site.post);
    EXPECT_EQ(site.run.folder, folder);
    EXPECT_EQ(site.run.pagePath, "/blog/post.html");
    EXPECT_TRUE(site.sent);
    for (const char* file : {"index.html", "blog/post.html", "sitemap.xml", "robots.txt", "searchindex.js"})
        EXPECT_TRUE(wxFileExists(folder + "/" + file)) << file;
    EXPECT_FALSE(wxFileExists(folder + "/draft.html"));
    EXPECT_FALSE(site.home->m_page.IsModified());
    EXPECT_FALSE(site.post->m_page.m_publishPending1);
    EXPECT_FALSE(site.box->m_publishPending1);
    // Pages left out of publishing keep their flags.
    EXPECT_TRUE(site.excluded->m_page.IsModified());
    // A new location marks the document modified; the choice is remembered.
    EXPECT_TRUE(site.document.IsModified());
    EXPECT_EQ(site.document.LastPublishLocation, "My Computer");
    EXPECT_EQ(env.ReadLong("/Publish", "FilesToPublish"), 0);
}

TEST(TessaraDocPublish, ChoiceThreeLeavesOutSitemapAndRobotsAndHtmlOnlyKeepsPendingFlags)
{
    WorkFolderEnvironment env;
    PublishSite site;
    const wxString folder = env.WorkRoot() + "/~publish";
    ASSERT_FALSE(GetPrivateWorkRoot().empty());
    env.Scratch().Write("run/corvela/~publish/stale.html", "old");
    site.Answer(0, 3);
    site.document.Publish();
    // The folder is emptied before every publish.
    EXPECT_FALSE(wxFileExists(folder + "/stale.html"));
    EXPECT_TRUE(wxFileExists(folder + "/index.html"));
    EXPECT_FALSE(wxFileExists(folder + "/sitemap.xml"));
    EXPECT_FALSE(wxFileExists(folder + "/robots.txt"));
    EXPECT_FALSE(site.post->m_page.m_publishPending1);
    EXPECT_EQ(env.ReadLong("/Publish", "FilesToPublish"), 3);

    PublishSite second;
    second.Answer(0, 1);
    second.document.Publish();
    EXPECT_FALSE(second.post->m_page.IsModified());
    EXPECT_TRUE(second.post->m_page.m_publishPending1);
    EXPECT_TRUE(second.box->m_publishPending1);
}

TEST(TessaraDocPublish, CancelledOrFailedPublishClearsNothing)
{
    WorkFolderEnvironment env;
    PublishSite site;
    site.Answer(0, 0, 0, nullptr, false);
    site.document.Publish();
    EXPECT_EQ(site.progressShown, 0);
    EXPECT_FALSE(wxDirExists(env.WorkRoot() + "/~publish"));
    EXPECT_FALSE(site.document.IsModified());
    EXPECT_EQ(env.ReadLong("/Publish", "FilesToPublish"), -1);

    site.Answer(0, 0);
    site.succeed = false;
    site.document.Publish();
    EXPECT_EQ(site.progressShown, 1);
    EXPECT_TRUE(site.home->m_page.IsModified());
    EXPECT_TRUE(site.post->m_page.m_publishPending1);
}

TEST(TessaraDocPublish, page_that_failed_to_generate_keeps_its_publish_flags)
{
    WorkFolderEnvironment env;
    PublishSite site;
    site.box->failFiles = true;
    site.Answer(0, 0);
    LogCapture log;
    site.document.Publish();
    EXPECT_EQ(site.progressShown, 1);
    EXPECT_TRUE(site.post->m_page.IsModified());
    EXPECT_TRUE(site.post->m_page.m_publishPending1);
    EXPECT_FALSE(site.home->m_page.IsModified());

    // The same for a single page.
    site.Answer(1, 0, 0, site.post);
    site.document.Publish();
    EXPECT_TRUE(site.post->m_page.IsModified());
}

TEST(TessaraDocPublish, pages_whose_files_did_not_arrive_keep_their_flags)
{
    WorkFolderEnvironment env;
    PublishSite site;
    site.document.GenerateSitemap = false;
    site.document.GenerateRobotsTxt = false;
    site.document.GenerateSearchIndex = false;
    // The run stopped after the home page: the post never arrived.
    site.succeed = false;
    site.arrived = [](const wxArrayString&)
    {
        wxArrayString sent;
        sent.Add("index.html");
        return sent;
    };
    site.Answer(0, 0);
    site.document.Publish();
    EXPECT_FALSE(site.home->m_page.IsModified());
    EXPECT_TRUE(site.post->m_page.IsModified());
    EXPECT_TRUE(site.post->m_page.m_publishPending1);
    EXPECT_TRUE(site.box->m_publishPending1);
}

TEST(TessaraDocPublish, a_missing_file_that_belongs_to_no_known_page_keeps_every_flag)
{
    WorkFolderEnvironment env;
    PublishSite site;
    // Everything arrived but the search index, which any page may need.
    site.arrived = [](const wxArrayString& attempted)
    {
        wxArrayString sent;
        for (const wxString& file : attempted)
            if (file != "searchindex.js")
                sent.Add(file);
        return sent;
    };
    site.succeed = false;
    site.Answer(0, 0);
    site.document.Publish();
    EXPECT_TRUE(site.home->m_page.IsModified());
    EXPECT_TRUE(site.post->m_page.IsModified());
}

TEST(TessaraDocPublish, SelectedPageScopes)
{
    WorkFolderEnvironment env;
    PublishSite site;
    site.Answer(1, 0, 0, site.excluded);
    site.document.Publish();
    EXPECT_TRUE(site.excluded->m_page.IsModified());
    EXPECT_TRUE(site.home->m_page.IsModified());
    EXPECT_EQ(site.run.pagePath, "/draft.html");
    EXPECT_EQ(site.document.PublishScope, 1);

    site.Answer(2, 0, 0, site.blog);
    site.document.Publish();
    EXPECT_FALSE(site.post->m_page.IsModified());
    EXPECT_TRUE(site.home->m_page.IsModified());
    EXPECT_TRUE(wxFileExists(env.WorkRoot() + "/~publish/blog/post.html"));
    EXPECT_FALSE(wxFileExists(env.WorkRoot() + "/~publish/index.html"));
}

TEST(TessaraDocPublish, project_backup_goes_to_the_backup_folder_never_into_the_web_folder)
{
    struct Case
    {
        int backup;
        const char* name;
    };
    for (const Case& c : {Case{2, "mysite.zip"}, Case{1, "mysite.cvl"}})
    {
        SCOPED_TRACE(c.name);
        WorkFolderEnvironment env;
        PublishSite site;
        const wxString saved = CDocumentServices::Get().BackupFolder;
        CDocumentServices::Get().BackupFolder = env.Scratch().File("backups");
        const wxString project = env.Scratch().MakeFolder("project") + "/mysite.cvl";
        ASSERT_TRUE(site.document.WriteProjectCopy(project));
        site.document.SetFilename(project);
        site.Answer(0, 0, c.backup);
        site.document.Publish();
        CDocumentServices::Get().BackupFolder = saved;
        EXPECT_TRUE(wxFileExists(env.Scratch().File("backups/") + c.name));
        EXPECT_FALSE(wxFileExists(env.WorkRoot() + "/~publish/" + c.name));
        EXPECT_TRUE(wxFileExists(env.WorkRoot() + "/~publish/index.html"));
    }
}

TEST(TessaraDocPublish, publish_folder_that_is_a_link_is_refused)
{
    WorkFolderEnvironment env;
    PublishSite site;
    const wxString outside = env.Scratch().MakeFolder("outside");
    env.Scratch().Write("outside/keep.txt", "keep");
    ASSERT_FALSE(GetPrivateWorkRoot().empty());
    ASSERT_EQ(::symlink(outside.fn_str(), (env.WorkRoot() + "/~publish").fn_str()), 0);
    site.Answer(0, 0);
    LogCapture log;
    site.document.Publish();
    EXPECT_EQ(site.progressShown, 0);
    EXPECT_TRUE(wxFileExists(outside + "/keep.txt"));
    EXPECT_FALSE(wxFileExists(outside + "/index.html"));
    EXPECT_TRUE(site.home->m_page.IsModified());
    EXPECT_FALSE(log.Messages().empty());
}
