// ZIP archives of a project with its asset folder, checked with unzip, and
// plain copies of the project file.
#include "document/TessaraDoc.h"
#include "tests/document/ProjectFileSupport.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <algorithm>

using namespace project_test;

namespace
{
// Runs a program (wxExecute splits the arguments itself; no shell is
// involved) and collects its output lines; the exit code.
int RunCommand(const std::vector<wxString>& args, wxArrayString& output)
{
    wxString command;
    for (const wxString& arg : args)
        command += (command.empty() ? wxString() : wxString(" ")) + "\"" + arg + "\"";
    output.Clear();
    wxArrayString errors;
    // unzip shows and creates names in the locale's encoding.
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    env.env["LC_ALL"] = "C.UTF-8";
    return int(wxExecute(command, output, errors, wxEXEC_SYNC, &env));
}
} // namespace

TEST(ProjectZip, ArchiveHoldsTheProjectAndTheAssetFolder)
{
    ServicesScope services;
    ScratchFolder folder;
    folder.Write("mysite/images/photo.png", "photo bytes");
    folder.Write(wxString::FromUTF8("mysite/Café.png"), "café");
    folder.MakeFolder("mysite/empty");
    folder.MakeFolder("out");
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_TRUE(document.OnSaveDocument(folder.File("mysite.cvl")));
    document.SetTitle("mysite.cvl");
    document.Modify(true);
    const std::string saved = ReadAll(folder.File("mysite.cvl"));

    const wxString zip = folder.File("out/backup.zip");
    ASSERT_TRUE(document.ExportZip(zip));
    EXPECT_FALSE(wxFileExists(folder.File("out/backup.cvl"))) << "the project copy is removed";
    EXPECT_EQ(document.GetFilename(), folder.File("mysite.cvl"));
    EXPECT_EQ(document.GetTitle(), "mysite.cvl");
    EXPECT_TRUE(document.IsModified());

    wxArrayString output;
    ASSERT_EQ(RunCommand({"unzip", "-t", zip}, output), 0);
    ASSERT_EQ(RunCommand({"unzip", "-Z1", zip}, output), 0);
    std::vector<wxString> names(output.begin(), output.end());
    std::sort(names.begin(), names.end());
    const std::vector<wxString> expected = {"backup.cvl", wxString::FromUTF8("mysite/Café.png"),
                                            "mysite/images/photo.png"};
    EXPECT_EQ(names, expected);

    // The name is stored in UTF-8 with the UTF-8 flag (bit 11) in its local
    // header, which starts 30 bytes before the name.
    const std::string bytes = ReadAll(zip);
    const size_t name = bytes.find("mysite/Caf\xC3\xA9.png");
    ASSERT_NE(name, std::string::npos);
    ASSERT_GE(name, 30u);
    EXPECT_EQ(bytes.substr(name - 30, 4), std::string("PK\x03\x04", 4));
    EXPECT_TRUE(static_cast<unsigned char>(bytes[name - 30 + 7]) & 0x08) << "UTF-8 flag";

    // The entries come back byte for byte, under their UTF-8 names.
    ASSERT_EQ(RunCommand({"unzip", "-q", zip, "-d", folder.File("unpacked")}, output), 0);
    EXPECT_EQ(ReadAll(folder.File("unpacked/backup.cvl")), saved);
    EXPECT_EQ(ReadAll(folder.File(wxString::FromUTF8("unpacked/mysite/Café.png"))), "café");
    EXPECT_EQ(ReadAll(folder.File("unpacked/mysite/images/photo.png")), "photo bytes");
}

TEST(ProjectZip, UnwritableCopyGivesFalseAndAnArchiveWithoutAssets)
{
    ServicesScope services;
    ScratchFolder folder;
    folder.Write("mysite/images/photo.png", "photo");
    folder.MakeFolder("out.zip.d");
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_TRUE(document.OnSaveDocument(folder.File("mysite.cvl")));
    // ".zip" in the folder name turns into ".cvl" in the copy's path, a
    // folder that does not exist.
    const wxString zip = folder.File("out.zip.d/backup.zip");
    EXPECT_FALSE(document.ExportZip(zip));
    wxArrayString output;
    ASSERT_EQ(RunCommand({"unzip", "-t", zip}, output), 0);
    ASSERT_EQ(RunCommand({"unzip", "-Z1", zip}, output), 0);
    ASSERT_EQ(output.GetCount(), 1u);
    EXPECT_EQ(output[0], "backup.cvl");
}

TEST(ProjectZip, BackupCopyIsNamedAfterTheTitle)
{
    ServicesScope services;
    ScratchFolder folder;
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    for (const auto& [title, file] : {std::make_pair("mysite.cvl", "mysite.cvl"), std::make_pair("draft", "draft.cvl")})
    {
        document.SetTitle(title);
        document.BackupProjectFile(folder.Path());
        EXPECT_TRUE(wxFileExists(folder.File(file))) << file;
    }
    EXPECT_TRUE(document.GetFilename().empty());
    EXPECT_EQ(ReadAll(folder.File("draft.cvl")), ReadAll(folder.File("mysite.cvl")));
}
