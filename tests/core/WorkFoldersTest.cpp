// The private work folders of preview, publishing and the page weight.
#include "core/WorkFolders.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
mode_t ModeOf(const wxString& path)
{
    struct stat st;
    EXPECT_EQ(::lstat(path.fn_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

bool IsLink(const wxString& path)
{
    struct stat st;
    return ::lstat(path.fn_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Points $XDG_RUNTIME_DIR at a folder for the test and restores it after.
class RuntimeDir
{
public:
    explicit RuntimeDir(const wxString& path)
    {
        m_had = wxGetEnv(wxS("XDG_RUNTIME_DIR"), &m_previous);
        if (path.empty())
            wxUnsetEnv(wxS("XDG_RUNTIME_DIR"));
        else
            wxSetEnv(wxS("XDG_RUNTIME_DIR"), path);
    }
    ~RuntimeDir()
    {
        if (m_had)
            wxSetEnv(wxS("XDG_RUNTIME_DIR"), m_previous);
        else
            wxUnsetEnv(wxS("XDG_RUNTIME_DIR"));
    }

private:
    bool m_had = false;
    wxString m_previous;
};
} // namespace

TEST(WorkFolders, LiveInAPrivateFolderOfTheRuntimeDirectory)
{
    ScratchFolder scratch;
    const wxString runtime = scratch.MakeFolder("run");
    ::chmod(runtime.fn_str(), 0700);
    RuntimeDir env(runtime);

    const wxString preview = PrepareWorkFolder(WorkFolderPreview, false);
    EXPECT_EQ(preview, runtime + "/corvela/~preview");
    EXPECT_TRUE(wxDirExists(preview));
    EXPECT_EQ(ModeOf(runtime + "/corvela"), 0700u);
    EXPECT_EQ(GetWorkFolder(WorkFolderPublish), runtime + "/corvela/~publish");
    EXPECT_EQ(GetWorkFolder(WorkFolderPageWeight), runtime + "/corvela/~pageweight");
}

TEST(WorkFolders, SharedRuntimeDirectoryFallsBackToAFreshPrivateFolder)
{
    for (const wxString& runtimeSetting : {wxString("shared"), wxString("")})
    {
        ScratchFolder scratch;
        const wxString shared = scratch.MakeFolder("shared");
        ::chmod(shared.fn_str(), 0777);
        RuntimeDir env(runtimeSetting.empty() ? wxString() : shared);

        const wxString root = GetPrivateWorkRoot();
        ASSERT_FALSE(root.empty());
        EXPECT_FALSE(root.StartsWith(shared));
        EXPECT_NE(root, wxFileName::GetTempDir());
        EXPECT_EQ(ModeOf(root), 0700u) << root;
        const wxString publish = PrepareWorkFolder(WorkFolderPublish, true);
        EXPECT_EQ(publish, root + "/~publish");
        EXPECT_TRUE(wxDirExists(publish));
    }
}

TEST(WorkFolders, ClearingRemovesContentButNeverFollowsLinks)
{
    ScratchFolder scratch;
    const wxString runtime = scratch.MakeFolder("run");
    ::chmod(runtime.fn_str(), 0700);
    RuntimeDir env(runtime);
    const wxString outside = scratch.MakeFolder("outside");
    scratch.Write("outside/keep.txt", "keep");

    const wxString preview = PrepareWorkFolder(WorkFolderPreview, false);
    ASSERT_FALSE(preview.empty());
    scratch.Write("run/corvela/~preview/old/page.html", "old");
    ASSERT_EQ(::symlink(outside.fn_str(), (preview + "/linked").fn_str()), 0);

    EXPECT_EQ(PrepareWorkFolder(WorkFolderPreview, true), preview);
    EXPECT_FALSE(wxFileExists(preview + "/old/page.html"));
    EXPECT_FALSE(IsLink(preview + "/linked"));
    EXPECT_TRUE(wxFileExists(outside + "/keep.txt"));

    // Kept between previews when not asked to clear.
    scratch.Write("run/corvela/~preview/page.html", "new");
    EXPECT_EQ(PrepareWorkFolder(WorkFolderPreview, false), preview);
    EXPECT_TRUE(wxFileExists(preview + "/page.html"));
}

TEST(WorkFolders, work_folder_that_is_a_link_is_refused_and_its_target_kept)
{
    ScratchFolder scratch;
    const wxString runtime = scratch.MakeFolder("run");
    ::chmod(runtime.fn_str(), 0700);
    RuntimeDir env(runtime);
    const wxString outside = scratch.MakeFolder("outside");
    scratch.Write("outside/keep.txt", "keep");
    ASSERT_FALSE(GetPrivateWorkRoot().empty());
    const wxString publish = GetWorkFolder(WorkFolderPublish);
    ASSERT_EQ(::symlink(outside.fn_str(), publish.fn_str()), 0);

    for (bool clear : {true, false})
        EXPECT_EQ(PrepareWorkFolder(WorkFolderPublish, clear), wxString());
    EXPECT_FALSE(ClearWorkFolder(publish));
    EXPECT_TRUE(IsLink(publish));
    EXPECT_TRUE(wxFileExists(outside + "/keep.txt"));

    // A file in place of the folder is refused as well.
    scratch.Write("run/corvela/~pageweight", "x");
    EXPECT_EQ(PrepareWorkFolder(WorkFolderPageWeight, true), wxString());
}

TEST(WorkFolders, LinkedPrivateRootIsNotUsed)
{
    ScratchFolder scratch;
    const wxString runtime = scratch.MakeFolder("run");
    ::chmod(runtime.fn_str(), 0700);
    const wxString elsewhere = scratch.MakeFolder("elsewhere");
    ::chmod(elsewhere.fn_str(), 0700);
    ASSERT_EQ(::symlink(elsewhere.fn_str(), (runtime + "/corvela").fn_str()), 0);
    RuntimeDir env(runtime);

    const wxString root = GetPrivateWorkRoot();
    EXPECT_FALSE(root.StartsWith(runtime));
    EXPECT_FALSE(root.StartsWith(elsewhere));
    EXPECT_EQ(ModeOf(root), 0700u);
}
