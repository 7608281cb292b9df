// The real program: it starts with an empty HOME, shows its window with an
// empty site, writes its configuration when the window is closed and ends;
// project files on the command line replace the empty site.
#include "app/TessaraApp.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraView.h"

#include "tests/support/ScopedHome.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/textfile.h>

#include <memory>

// Xlib's macros stay out of the headers above.
#include "tests/support/ProgramWindow.h"

namespace
{

const std::string Program = CORVELA_BINARY_DIR "/bin/corvela";

// The configuration file of a run whose HOME was `home`: in the XDG
// configuration folder, or where the settings store of this toolkit
// version puts it.
wxString ConfigurationFile(const ScratchFolder& home)
{
    const wxString xdg = home.File("config/Corvela 13/Corvela 13.conf");
    return wxFileName::FileExists(xdg) ? xdg : home.File(".Corvela 13/Corvela 13.conf");
}

wxString ReadText(const wxString& path)
{
    wxTextFile file;
    if (!file.Open(path))
        return {};
    wxString text;
    for (wxString line = file.GetFirstLine(); !file.Eof(); line = file.GetNextLine())
        text += line + "\n";
    return text;
}

// A saved project with one more page, "contact".
void WriteProject(const wxString& path)
{
    CTessaraDoc document;
    document.m_detached = true;
    document.AddPage("index");
    document.AddPage("contact");
    ASSERT_TRUE(document.WriteProjectCopy(path));
}

TEST(ProgramStartTest, StartsWithEmptyHomeAndClosesCleanlyWritingItsLayout)
{
    ScratchFolder home;
    ProgramWindow program(Program, {}, home.Path().utf8_string());
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.WaitForWindow(" - Corvela", 30)) << "no main window";
    EXPECT_NE(program.Title().find("unnamed"), std::string::npos) << program.Title();
    program.Close();
    EXPECT_EQ(program.WaitForExit(30), 0);

    const wxString text = ReadText(ConfigurationFile(home));
    EXPECT_NE(text.Find("[State]"), wxNOT_FOUND) << text;
    for (const char* pane : {"SiteManager=name=SiteManager;", "ToolBox=name=ToolBox;", "Properties=name=Properties;"})
        EXPECT_NE(text.Find(pane), wxNOT_FOUND) << pane;
    EXPECT_TRUE(wxFileName::DirExists(home.File("data/Corvela 13/templates")));
    EXPECT_TRUE(wxFileName::DirExists(home.File("data/Corvela 13/extensions")));
}

TEST(ProgramStartTest, ProjectOnTheCommandLineReplacesTheEmptySite)
{
    ScratchFolder home;
    ScratchFolder sites;
    const wxString project = sites.File("Shop.CVL");
    WriteProject(project);
    ProgramWindow program(Program, {sites.File("notes.txt").utf8_string(), project.utf8_string()},
                          home.Path().utf8_string());
    ASSERT_TRUE(program.WaitForWindow("Shop", 30)) << "the project was not opened";
    EXPECT_EQ(program.Title().find("unnamed"), std::string::npos) << program.Title();
    program.Close();
    EXPECT_EQ(program.WaitForExit(30), 0);
}

struct ProjectFilesFixture : testing::Test
{
    void SetUp() override
    {
        manager = std::make_unique<wxDocManager>();
        CTessaraApp::RegisterDocumentTemplate(manager.get());
        manager->CreateDocument(wxString(), wxDOC_NEW);
    }
    void TearDown() override
    {
        for (wxDocument* each : manager->GetDocumentsVector())
            each->Modify(false);
        manager->CloseDocuments(true);
    }
    wxString OpenName() const
    {
        wxDocument* document = manager->GetCurrentDocument();
        return document ? wxFileName(document->GetFilename()).GetFullName() : wxString();
    }

    ScopedHome home;
    ScratchFolder sites;
    std::unique_ptr<wxDocManager> manager;
};

TEST_F(ProjectFilesFixture, OnlyExistingProjectFilesAreOpenedAndTheLastStays)
{
    WriteProject(sites.File("first.cvl"));
    WriteProject(sites.File("second.CVL"));
    wxFile(sites.File("other.cvlt"), wxFile::write).Write("x");
    wxFile(sites.File("plain"), wxFile::write).Write("x");

    struct Case
    {
        std::vector<const char*> names;
        int opened;
        const char* open;
    };
    const Case cases[] = {
        {{"missing.cvl"}, 0, "unnamed1"},
        {{"other.cvlt", "plain"}, 0, "unnamed1"},
        {{"first.cvl"}, 1, "first.cvl"},
        {{"first.cvl", "second.CVL"}, 2, "second.CVL"},
    };
    for (const Case& row : cases)
    {
        TearDown();
        SetUp();
        wxArrayString paths;
        for (const char* name : row.names)
            paths.Add(sites.File(name));
        EXPECT_EQ(OpenProjectFiles(manager.get(), paths), row.opened) << row.names[0];
        EXPECT_EQ(OpenName(), row.open) << row.names[0];
        EXPECT_EQ(manager->GetDocumentsVector().size(), 1u);
    }
}

TEST_F(ProjectFilesFixture, SiteFromTemplateIsSavedUnderTheTargetName)
{
    const wxString templatePath = sites.File("shop.cvlt");
    {
        CTessaraDoc source;
        source.m_detached = true;
        source.SetTitle("shop");
        source.AddPage("index");
        source.AddPage("offers");
        ASSERT_TRUE(source.WriteTemplate(templatePath));
    }
    const wxString target = sites.File("mine.cvl");
    EXPECT_TRUE(CreateWebsiteFromTemplate(manager.get(), templatePath, wxString()));
    EXPECT_FALSE(wxFileName::FileExists(target));
    EXPECT_FALSE(CreateWebsiteFromTemplate(manager.get(), sites.File("missing.cvlt"), target));
    EXPECT_FALSE(wxFileName::FileExists(target));

    ASSERT_TRUE(CreateWebsiteFromTemplate(manager.get(), templatePath, target));
    ASSERT_TRUE(wxFileName::FileExists(target));
    auto* document = wxDynamicCast(manager->GetCurrentDocument(), CTessaraDoc);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetTitle(), "mine.cvl");
    EXPECT_NE(document->FindPageByName("offers"), nullptr);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ProjectFilesFixture, site_from_unreadable_template_reports_failure_and_writes_no_project)
{
    const wxString damaged = sites.File("damaged.cvlt");
    wxFile(damaged, wxFile::write).Write("not a template at all");
    const wxString target = sites.File("mine.cvl");
    EXPECT_FALSE(CreateWebsiteFromTemplate(manager.get(), damaged, target));
    EXPECT_FALSE(wxFileName::FileExists(target));
    // Nothing binds the empty site to the target: a later save asks for a
    // name instead of writing it there.
    auto* document = wxDynamicCast(manager->GetCurrentDocument(), CTessaraDoc);
    ASSERT_NE(document, nullptr);
    EXPECT_NE(document->GetFilename(), target);
}

TEST_F(ProjectFilesFixture, site_from_a_description_reports_failure_and_stays_unsaved)
{
    struct Case
    {
        const char* name;
        bool registered;
        bool succeeds;
        bool created;
        const char* message; // null: any non-empty message
    };
    const Case cases[] = {
        {"no AI service", false, false, false, nullptr},
        {"request failed", true, false, false, "The AI service did not answer."},
        {"pages built", true, true, true, ""},
    };
    for (const Case& row : cases)
    {
        TearDown();
        SetUp();
        wxString askedFor, image;
        if (row.registered)
            SetWebsiteGenerator(
                [&](CTessaraDoc& site, const wxString& description, const wxString& imagePath, wxString& message)
                {
                    askedFor = description;
                    image = imagePath;
                    if (!row.succeeds)
                    {
                        message = "The AI service did not answer.";
                        return false;
                    }
                    site.AddPage("about");
                    return true;
                });
        else
            SetWebsiteGenerator(nullptr);
        wxString message;
        EXPECT_EQ(CreateWebsiteWithAI(manager.get(), "A bakery in Lyon", sites.File("logo.png"), message), row.created)
            << row.name;
        if (row.message)
            EXPECT_EQ(message, row.message) << row.name;
        else
            EXPECT_FALSE(message.empty()) << row.name;
        if (row.registered)
        {
            EXPECT_EQ(askedFor, "A bakery in Lyon") << row.name;
            EXPECT_EQ(image, sites.File("logo.png")) << row.name;
        }
        // One new site under the framework's default name, never saved.
        ASSERT_EQ(manager->GetDocumentsVector().size(), 1u) << row.name;
        auto* document = wxDynamicCast(manager->GetCurrentDocument(), CTessaraDoc);
        ASSERT_NE(document, nullptr) << row.name;
        EXPECT_FALSE(document->GetDocumentSaved()) << row.name;
        EXPECT_FALSE(wxFileName(document->GetFilename()).IsAbsolute()) << document->GetFilename();
        EXPECT_EQ(document->FindPageByName("about") != nullptr, row.created) << row.name;
    }
    SetWebsiteGenerator(nullptr);
    wxDir folder(sites.Path());
    wxString any;
    EXPECT_FALSE(folder.GetFirst(&any, "*.cvl")) << any;
}

} // namespace
