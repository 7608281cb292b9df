// A publish run into a local folder: the copy of a generated site, the
// filter, the check of file names, the publish log and the clean-up of the
// work folder.
#include "output/PublishRun.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/output/WorkFolderEnvironment.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using FileMap = std::map<std::string, std::string>;

// Every file below the folder by its relative path, with its bytes.
FileMap ReadTree(const wxString& folder)
{
    FileMap files;
    wxArrayString paths;
    if (wxDirExists(folder))
        wxDir::GetAllFiles(folder, &paths, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& path : paths)
        files[path.Mid(folder.length() + 1).utf8_string()] = ReadFileText(path);
    return files;
}

CPublishLocation LocalFolder(const wxString& folder)
{
    CPublishLocation location;
    location.Folder = folder;
    return location;
}

struct RunRecord
{
    std::vector<wxString> lines;
    std::vector<int> progress;
    int asked = 0;
};

CPublishRun::Callbacks Record(RunRecord& record, bool answer = true)
{
    CPublishRun::Callbacks callbacks;
    callbacks.log = [&record](const wxString& line) { record.lines.push_back(line); };
    callbacks.progress = [&record](int percent) { record.progress.push_back(percent); };
    callbacks.confirmInvalidNames = [&record, answer]
    {
        ++record.asked;
        return answer;
    };
    return callbacks;
}

// What the progress dialog hands back after a local run.
PublishOutcome RunLocalOutcome(CPublishRun& publish)
{
    PublishOutcome outcome;
    outcome.success = publish.RunLocal();
    outcome.attempted = publish.GetAttemptedFiles();
    outcome.sent = publish.GetCopiedFiles();
    return outcome;
}

bool HasLine(const RunRecord& record, const wxString& text)
{
    for (const wxString& line : record.lines)
        if (line.Contains(text))
            return true;
    return false;
}

struct SmallSite : ObjectTestSite
{
    SmallSite()
    {
        document.SetTitle("mysite.cvl");
        document.GenerateSitemap = true;
        home = AddItem("index");
        Place(home, new CTestBox(wxRect(10, 10, 100, 20)), "Welcome");
        blog = AddItem("blog", nullptr, true);
        post = AddItem("post", blog);
        Place(post, new CTestBox(wxRect(10, 10, 100, 20)), "Story");
        for (CTessaraPageItem* item : document.GetAllPageItems())
            item->m_page.SetModified(true);
        view.pageItem = home;
        document.AddView(&view);
        CPublishServices::Get().publishDialog = [](PublishChoices& choices)
        {
            choices.scope = 0;
            choices.files = 0;
            return true;
        };
    }
    CTessaraPageItem* home;
    CTessaraPageItem* blog;
    CTessaraPageItem* post;
    CountingView view;
};
} // namespace

TEST(PublishRun, local_run_of_a_generated_site_is_byte_identical_and_clears_the_work_folder)
{
    WorkFolderEnvironment env;
    SmallSite site;
    const wxString target = env.Scratch().File("www/site");
    FileMap generated;
    RunRecord record;
    CPublishServices::Get().publishProgress = [&](const PublishRun& run)
    {
        generated = ReadTree(run.folder);
        CPublishRun publish(LocalFolder(target), run.folder, run.filter);
        publish.SetLogFolder(env.Scratch().File("data"));
        publish.SetCallbacks(Record(record));
        return RunLocalOutcome(publish);
    };
    site.document.Publish();
    ASSERT_GE(generated.size(), 3u);
    EXPECT_TRUE(generated.count("blog/post.html"));
    EXPECT_EQ(ReadTree(target), generated);
    EXPECT_FALSE(wxDirExists(env.WorkRoot() + "/~publish"));
    EXPECT_FALSE(site.home->m_page.IsModified());
    EXPECT_FALSE(site.post->m_page.IsModified());
    ASSERT_FALSE(record.progress.empty());
    EXPECT_EQ(record.progress.back(), 100);
    EXPECT_EQ(record.lines.back(), wxS("*** END OF PUBLISH ***"));
    EXPECT_TRUE(HasLine(record, wxS("Successfully published!")));
}

TEST(PublishRun, folder_without_write_permission_fails_the_run_and_clears_no_flag)
{
    WorkFolderEnvironment env;
    SmallSite site;
    const wxString target = env.Scratch().MakeFolder("readonly");
    ::chmod(target.fn_str(), 0555);
    const wxString logs = env.Scratch().MakeFolder("logs");
    ::chmod(logs.fn_str(), 0777);
    bool published = true;
    CPublishServices::Get().publishProgress = [&](const PublishRun& run)
    {
        CPublishRun publish(LocalFolder(target), run.folder, run.filter);
        publish.SetLogFolder(logs);
        if (::geteuid() != 0)
        {
            const PublishOutcome outcome = RunLocalOutcome(publish);
            published = outcome.success;
            return outcome;
        }
        // Root writes everywhere: the run goes to an ordinary user in a
        // child process, which can read the work folder but not write the
        // target.
        for (wxString folder = run.folder; folder.length() > env.Scratch().Path().length();
             folder = wxFileName(folder).GetPath())
            ::chmod(folder.fn_str(), 0755);
        const pid_t child = ::fork();
        if (child == 0)
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            ::_exit(publish.RunLocal() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not change to an ordinary user";
        PublishOutcome outcome;
        outcome.success = published = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return outcome;
    };
    site.document.Publish();
    ::chmod(target.fn_str(), 0755);
    EXPECT_FALSE(published);
    EXPECT_TRUE(site.home->m_page.IsModified());
    EXPECT_TRUE(site.post->m_page.IsModified());
    const std::string log = ReadFileText(logs + "/publish.txt");
    EXPECT_NE(log.find("ERROR: "), std::string::npos) << log;
    EXPECT_NE(log.find(target.utf8_string()), std::string::npos) << log;
    EXPECT_NE(log.find("Publish failed!"), std::string::npos);
    EXPECT_EQ(log.find("Successfully published!"), std::string::npos);
    EXPECT_TRUE(ReadTree(target).empty());
}

TEST(PublishRun, pages_held_back_by_the_filter_keep_their_flags)
{
    WorkFolderEnvironment env;
    SmallSite site;
    CPublishServices::Get().publishDialog = [](PublishChoices& choices)
    {
        choices.scope = 0;
        choices.files = 4;
        choices.filter = wxS("css, png");
        return true;
    };
    const wxString target = env.Scratch().File("www");
    CPublishServices::Get().publishProgress = [&](const PublishRun& run)
    {
        CPublishRun publish(LocalFolder(target), run.folder, run.filter);
        publish.m_enableLogging = false;
        return RunLocalOutcome(publish);
    };
    site.document.Publish();
    EXPECT_FALSE(wxFileExists(target + "/index.html"));
    EXPECT_TRUE(site.home->m_page.IsModified());
    EXPECT_TRUE(site.post->m_page.IsModified());
}

TEST(PublishRun, filter_matches_whole_extensions_and_every_file_moves_the_gauge)
{
    ScratchFolder scratch;
    const wxString work = scratch.File("~publish");
    scratch.Write("~publish/index.html", std::string(100, 'a'));
    scratch.Write("~publish/old.htm", std::string(100, 'b'));
    scratch.Write("~publish/images/logo.png", std::string(200, 'c'));
    scratch.Write("~publish/README", "x");
    const wxString target = scratch.File("out");
    CPublishRun run(LocalFolder(target), work, wxS("html, css"));
    run.m_enableLogging = false;
    RunRecord record;
    run.SetCallbacks(Record(record));
    EXPECT_TRUE(run.RunLocal());
    EXPECT_TRUE(wxFileExists(target + "/index.html"));
    // "htm" is no whole extension of the filter, and a name without an
    // extension does not pass a filter that is set.
    EXPECT_FALSE(wxFileExists(target + "/old.htm"));
    EXPECT_FALSE(wxFileExists(target + "/README"));
    EXPECT_FALSE(wxFileExists(target + "/images/logo.png"));
    EXPECT_TRUE(wxDirExists(target + "/images"));
    ASSERT_EQ(record.progress.size(), 4u);
    EXPECT_EQ(record.progress.back(), 100);
    EXPECT_FALSE(wxDirExists(work));
}

TEST(PublishRun, empty_files_keep_the_gauge_at_zero_and_an_existing_file_is_replaced)
{
    ScratchFolder scratch;
    scratch.Write("~publish/a.html", "");
    scratch.Write("~publish/b/c.html", "");
    scratch.Write("out/a.html", "old content");
    CPublishRun run(LocalFolder(scratch.File("out")), scratch.File("~publish"), wxEmptyString);
    run.m_enableLogging = false;
    RunRecord record;
    run.SetCallbacks(Record(record));
    EXPECT_TRUE(run.RunLocal());
    EXPECT_EQ(record.progress, (std::vector<int>{0, 0}));
    EXPECT_EQ(ReadFileText(scratch.File("out/a.html")), "");
    EXPECT_TRUE(wxFileExists(scratch.File("out/b/c.html")));
}

TEST(PublishRun, names_that_are_not_web_safe_are_warned_about_and_no_refuses_the_run)
{
    struct Case
    {
        bool check;
        bool answer;
        int asked;
        bool success;
    };
    for (const Case& c : {Case{true, false, 1, false}, Case{true, true, 1, true}, Case{false, false, 0, true}})
    {
        SCOPED_TRACE(testing::Message() << c.check << c.answer);
        ScratchFolder scratch;
        const wxString work = scratch.File("~publish");
        scratch.Write("~publish/index.html", "<p>");
        scratch.Write("~publish/images/my photo.jpg", "jpg");
        scratch.Write("~publish/my site.cvl", "backup");
        const wxString target = scratch.File("out");
        CPublishRun run(LocalFolder(target), work, wxEmptyString);
        run.m_enableLogging = false;
        run.m_checkFilenames = c.check;
        RunRecord record;
        run.SetCallbacks(Record(record, c.answer));
        EXPECT_EQ(run.RunLocal(), c.success);
        EXPECT_EQ(record.asked, c.asked);
        int warnings = 0;
        for (const wxString& line : record.lines)
            warnings += line.StartsWith(wxS("WARNING:"));
        EXPECT_EQ(warnings, c.check ? 1 : 0);
        EXPECT_EQ(HasLine(record, wxS("WARNING: 'my photo.jpg' is not a web-safe filename!")), c.check);
        EXPECT_EQ(wxFileExists(target + "/index.html"), c.success);
        EXPECT_EQ(record.lines.end()[-2], c.success ? wxS("Successfully published!") : wxS("Publish failed!"));
        EXPECT_FALSE(wxDirExists(work));
    }
}

TEST(PublishRun, web_safe_names)
{
    for (const char* name : {"", "index.html", "a-b_c.d,e~f;g^h`i*j", "caf\xC3\xA9.html"})
        EXPECT_TRUE(IsWebSafeFileName(wxString::FromUTF8(name))) << name;
    for (const char* name : {"a b", "a\"b", "a@b", "a!b", "a#b", "a$b", "a%b", "a&b", "a'b", "a(b", "a)b",
                             "a+b", "a:b",  "a<b", "a=b", "a>b", "a?b", "a[b", "a]b", "a{b", "a|b", "a}b"})
        EXPECT_FALSE(IsWebSafeFileName(name)) << name;
}

TEST(PublishRun, log_is_appended_with_crlf_keeps_other_scripts_and_never_holds_the_password)
{
    ScratchFolder scratch;
    const wxString logs = scratch.File("deep/data");
    CPublishLocation location = LocalFolder(scratch.File("out"));
    location.Password = wxS("Top$ecret");
    for (int i = 0; i < 2; ++i)
    {
        scratch.Write("~publish/index.html", "<p>");
        CPublishRun run(location, scratch.File("~publish"), wxEmptyString);
        run.SetLogFolder(logs);
        RunRecord record;
        run.SetCallbacks(Record(record));
        run.Start();
        run.AddLog(wxString::FromUTF8("Zugang f\xC3\xBCr web mit Top$ecret"));
        run.CopyLocal();
        run.RemoveTemporaryFiles();
        run.Finish(true);
        EXPECT_FALSE(HasLine(record, wxS("Top$ecret")));
    }
    const std::string log = ReadFileText(logs + "/publish.txt");
    EXPECT_EQ(log.find("Top$ecret"), std::string::npos);
    EXPECT_NE(log.find("Zugang f\xC3\xBCr web mit ********\r\n"), std::string::npos);
    size_t starts = 0;
    for (size_t at = log.find("*** START OF PUBLISH ***"); at != std::string::npos;
         at = log.find("*** START OF PUBLISH ***", at + 1))
        ++starts;
    EXPECT_EQ(starts, 2u);
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
}

TEST(PublishRun, logging_and_time_out_written_by_the_preferences_are_the_ones_the_run_reads)
{
    WorkFolderEnvironment env;
    PublishPreferences preferences;
    preferences.enableLogging = false;
    preferences.connectionTimeout = 75;
    WritePublishPreferences(preferences);
    EXPECT_EQ(env.ReadLong(wxS("/Publish"), wxS("ConnectionTimeout")), 75);
    env.SetSetting(wxS("/"), wxS("CheckFilenames"), wxVariant(true));
    CPublishRun run(CPublishLocation(), env.Scratch().File("~publish"), wxEmptyString);
    run.ReadSettings();
    EXPECT_FALSE(run.m_enableLogging);
    EXPECT_EQ(run.m_connectionTimeout, 75);
    EXPECT_EQ(run.MakeWorkerInput().connectionTimeout, 75);
    EXPECT_TRUE(run.m_checkFilenames);
    run.SetLogFolder(env.Scratch().File("data"));
    run.Start();
    run.Finish(true);
    EXPECT_FALSE(wxFileExists(env.Scratch().File("data/publish.txt")));

    CPublishRun defaults(CPublishLocation(), env.Scratch().File("~publish"), wxEmptyString);
    WorkFolderEnvironment fresh;
    defaults.ReadSettings();
    EXPECT_TRUE(defaults.m_enableLogging);
    EXPECT_EQ(defaults.m_connectionTimeout, 30);
    EXPECT_FALSE(defaults.m_checkFilenames);
}
