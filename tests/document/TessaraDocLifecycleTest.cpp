// Saving with numbered backups and the asset folder, a save that fails
// half-way, Save As names, and the new site.
#include "core/SafeFileWriter.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "tests/document/ProjectFileSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <map>
#include <set>

using namespace project_test;

namespace
{
// The backups present: number -> content.
std::map<int, std::string> Backups(const ScratchFolder& folder)
{
    std::map<int, std::string> found;
    for (int n = 1; n <= 9; ++n)
    {
        const wxString path = folder.File(wxString::Format("backups/shop_%02d.cvl", n));
        if (wxFileExists(path))
            found[n] = ReadAll(path);
    }
    return found;
}
} // namespace

TEST(DocumentLifecycle, NumberedBackupsRotate)
{
    const struct
    {
        int maxBackups;
        std::set<int> present;
        std::map<int, std::string> expected;
    } cases[] = {
        // Full: the oldest goes, the others move down, the old project is 05.
        {5, {1, 2, 3, 4, 5}, {{1, "b2"}, {2, "b3"}, {3, "b4"}, {4, "b5"}, {5, "old"}}},
        // A gap is filled first.
        {5, {1, 2, 4}, {{1, "b1"}, {2, "b2"}, {3, "old"}, {4, "b4"}}},
        // Lowering the limit deletes nothing: five stay.
        {3, {1, 2, 3, 4, 5}, {{1, "b2"}, {2, "b3"}, {3, "b4"}, {4, "b5"}, {5, "old"}}},
        {2, {}, {{1, "old"}}},
    };
    for (const auto& c : cases)
    {
        ServicesScope services;
        ScratchFolder folder;
        CDocumentServices::Get().MaxBackups = c.maxBackups;
        CDocumentServices::Get().BackupFolder = folder.File("backups");
        for (int n : c.present)
            folder.Write(wxString::Format("backups/shop_%02d.cvl", n), "b" + std::to_string(n));
        const wxString project = folder.Write("site/shop.cvl", "old");
        CTessaraDoc document;
        ASSERT_TRUE(document.OnNewDocument());
        EXPECT_TRUE(document.MakeNumberedBackup(project));
        EXPECT_EQ(Backups(folder), c.expected) << c.maxBackups;
    }
}

TEST(DocumentLifecycle, SavingBacksUpTheEarlierVersionOnly)
{
    ServicesScope services;
    ScratchFolder folder;
    CDocumentServices::Get().MaxBackups = 5;
    CDocumentServices::Get().BackupFolder = folder.File("backups");
    folder.MakeFolder("site");
    const wxString project = folder.File("site/shop.cvl");
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_TRUE(document.OnSaveDocument(project));
    EXPECT_TRUE(Backups(folder).empty()) << "the first save makes no backup";
    EXPECT_EQ(document.GetFilename(), project);
    EXPECT_EQ(document.m_projectPath, project);
    EXPECT_FALSE(document.IsModified());
    const std::string first = ReadAll(project);
    document.SiteUrl = "https://changed.example/";
    ASSERT_TRUE(document.OnSaveDocument(project));
    const auto backups = Backups(folder);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups.at(1), first);
    EXPECT_NE(ReadAll(project), first);
}

// A save that fails part-way through writing keeps the previous project
// file as it was and says so.
TEST(DocumentLifecycle, failed_save_keeps_the_previous_file)
{
    ServicesScope services;
    ScratchFolder folder;
    folder.MakeFolder("site");
    const wxString project = folder.File("site/shop.cvl");
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_TRUE(document.OnSaveDocument(project));
    const std::string previous = ReadAll(project);

    document.SiteUrl = "https://lost.example/";
    document.Modify(true);
    LogCapture log;
    CSafeFileWriter::SetWriteFailureAfterForTesting(100);
    const bool saved = document.OnSaveDocument(project);
    CSafeFileWriter::SetWriteFailureAfterForTesting(-1);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ReadAll(project), previous);
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_NE(log.Last().find("previous file was kept"), std::string::npos) << log.Last();
    EXPECT_NE(log.Last().find("No space left"), std::string::npos) << log.Last();

    // A folder that is gone fails the same way.
    EXPECT_FALSE(document.OnSaveDocument(folder.File("gone/shop.cvl")));
    EXPECT_EQ(document.m_projectPath, project);
}

TEST(DocumentLifecycle, SaveAsAddsTheProjectExtensionToNamesWithoutOne)
{
    const struct
    {
        const char* chosen;
        const char* stored;
    } cases[] = {
        {"/home/ann/my.sites/shop", "/home/ann/my.sites/shop.cvl"},
        {"/home/ann/sites/shop", "/home/ann/sites/shop.cvl"},
        {"/home/ann/sites/shop.cvl", "/home/ann/sites/shop.cvl"},
        {"/home/ann/sites/shop.v2", "/home/ann/sites/shop.v2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTessaraDoc::AddProjectExtension(c.chosen), c.stored);
}

TEST(DocumentLifecycle, NewSiteHasOneIndexPage)
{
    ServicesScope services;
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_EQ(document.m_pageItems.size(), 1u);
    CTessaraPageItem* index = document.m_pageItems[0];
    EXPECT_EQ(index->m_name, "index");
    EXPECT_EQ(index->m_pageId, 0);
    EXPECT_EQ(index->m_page.m_menuName, "index");
    EXPECT_EQ(index->m_page.m_document, &document);
    EXPECT_TRUE(index->m_page.IsModified());
    EXPECT_FALSE(document.IsModified());

    CTessaraDoc detached;
    detached.m_detached = true;
    ASSERT_TRUE(detached.OnNewDocument());
    EXPECT_TRUE(detached.m_pageItems.empty());
}

TEST(DocumentLifecycle, SavingCollectsTheSiteFilesIntoTheAssetFolder)
{
    ServicesScope services;
    CDocumentServices::Get().EnableAssetManagement = true;
    ScratchFolder folder;
    const wxString logo = folder.Write("Pictures/Logo.PNG", "logo");
    const wxString inside = folder.Write("Sites/shop/banner.jpg", "banner");
    folder.MakeFolder("Sites");
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    CTessaraPageItem* index = document.m_pageItems[0];
    const auto place = [&](const wxString& file)
    {
        auto* object = new CTestFileObject;
        object->m_file = file;
        document.AddObjectToPage(index, object, false);
        return object;
    };
    CTestFileObject* moved = place(logo);
    CTestFileObject* kept = place(inside);
    CTestFileObject* web = place("https://cdn.example/x.png");
    CTestFileObject* missing = place(folder.File("Pictures/gone.png"));

    ASSERT_TRUE(document.OnSaveDocument(folder.File("Sites/shop.cvl")));
    EXPECT_EQ(moved->m_file, folder.File("Sites/shop/Logo.png"));
    EXPECT_EQ(ReadAll(folder.File("Sites/shop/Logo.png")), "logo");
    EXPECT_TRUE(wxFileExists(logo));
    EXPECT_EQ(kept->m_file, inside);
    EXPECT_EQ(web->m_file, "https://cdn.example/x.png");
    EXPECT_EQ(missing->m_file, folder.File("Pictures/gone.png"));
}

// Two files of one name from different folders both survive the collection:
// the second gets its own name and its objects follow it.
TEST(DocumentLifecycle, same_named_assets_from_different_folders_do_not_overwrite_each_other)
{
    ServicesScope services;
    CDocumentServices::Get().EnableAssetManagement = true;
    ScratchFolder folder;
    const wxString first = folder.Write("A/logo.png", "first logo");
    const wxString second = folder.Write("B/logo.png", "second logo");
    folder.MakeFolder("Sites");
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    CTessaraPageItem* index = document.m_pageItems[0];
    CTessaraPageItem* other = AddItem(document, "other", 1);
    std::vector<CTestFileObject*> objects;
    for (const auto& [item, file] : {std::make_pair(index, first), std::make_pair(index, second),
                                     std::make_pair(other, second), std::make_pair(other, first)})
    {
        auto* object = new CTestFileObject;
        object->m_file = file;
        document.AddObjectToPage(item, object, false);
        objects.push_back(object);
    }
    ASSERT_TRUE(document.OnSaveDocument(folder.File("Sites/shop.cvl")));
    const wxString firstCopy = folder.File("Sites/shop/logo.png");
    const wxString secondCopy = folder.File("Sites/shop/logo_2.png");
    EXPECT_EQ(objects[0]->m_file, firstCopy);
    EXPECT_EQ(objects[1]->m_file, secondCopy);
    EXPECT_EQ(objects[2]->m_file, secondCopy);
    EXPECT_EQ(objects[3]->m_file, firstCopy);
    EXPECT_EQ(ReadAll(firstCopy), "first logo");
    EXPECT_EQ(ReadAll(secondCopy), "second logo");

    // A later save with a third file of that name keeps both copies.
    const wxString third = folder.Write("C/logo.png", "third logo");
    auto* late = new CTestFileObject;
    late->m_file = third;
    document.AddObjectToPage(other, late, false);
    ASSERT_TRUE(document.OnSaveDocument(folder.File("Sites/shop.cvl")));
    EXPECT_EQ(late->m_file, folder.File("Sites/shop/logo_3.png"));
    EXPECT_EQ(ReadAll(firstCopy), "first logo");
    EXPECT_EQ(ReadAll(secondCopy), "second logo");
    EXPECT_EQ(objects[1]->m_file, secondCopy);
}

TEST(DocumentLifecycle, CollectionCoversPageFilesAndFontFaces)
{
    ServicesScope services;
    ScratchFolder folder;
    const wxString icon = folder.Write("icons/fav.ico", "ico");
    const wxString font = folder.Write("fonts/Brand.woff2", "font");
    folder.MakeFolder("Sites");
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    document.m_projectPath = folder.File("Sites/shop.cvl");
    CTessaraPage& page = document.m_pageItems[0]->m_page;
    page.m_favoritesIcon = icon;
    document.FontFaceFonts.Add("Brand|" + font + "||||");
    ASSERT_TRUE(document.CollectSiteFiles(nullptr));
    EXPECT_EQ(page.m_favoritesIcon, folder.File("Sites/shop/fav.ico"));
    EXPECT_EQ(document.FontFaceFonts[0], "Brand|" + folder.File("Sites/shop/Brand.woff2") + "||||");
}
