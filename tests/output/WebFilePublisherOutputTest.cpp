// The File Publisher inside page generation: its entries land beside the
// written page, it leaves nothing of its own in the page, and a file it
// cannot copy makes the page write fail.
#include "output/HtmlGenerator.h"

#include "objects/publish/WebFilePublisher.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

struct PublisherSite
{
    PublisherSite()
    {
        item = site.AddItem(wxS("index"));
        publisher = site.Place(item, new CWebFilePublisher(wxRect(10, 20, 200, 60)), wxS("publisher"));
        generator.m_title = wxS("Files");
        generator.m_charset = wxS("UTF-8");
        generator.m_documentType = 3;
        generator.m_document = &site.document;
    }
    void AddFile(const wxString& folder, const wxString& path)
    {
        CFileItem* entry = new CFileItem();
        entry->LocalPath = path;
        entry->Name = GetFileName(path);
        if (folder.empty())
        {
            publisher->Items.push_back(entry);
            return;
        }
        CFileItem* holder = new CFileItem();
        holder->IsFolder = true;
        holder->Name = folder;
        holder->Children.push_back(entry);
        publisher->Items.push_back(holder);
    }
    ObjectTestSite site;
    CTessaraPageItem* item = nullptr;
    CWebFilePublisher* publisher = nullptr;
    CHtmlGenerator generator;
};

} // namespace

TEST(WebFilePublisherOutput, EntriesAreWrittenBesideThePage)
{
    ScratchFolder source;
    ScratchFolder output;
    const std::string bytes = filebytes::Payload(5000, 3);
    PublisherSite s;
    s.AddFile(wxS("downloads"), source.Write("manual.pdf", bytes));
    ASSERT_TRUE(s.generator.WritePage(s.item, s.item->m_page.m_objects, output.File("index.html"), 0, false));
    EXPECT_EQ(filebytes::ReadAll(output.File("downloads/manual.pdf")), bytes);
    const std::string page = filebytes::ReadAll(output.File("index.html"));
    EXPECT_EQ(page.find("ts_publisher"), std::string::npos);
    EXPECT_EQ(page.find("File Publisher"), std::string::npos);
}

TEST(WebFilePublisherOutput, file_that_cannot_be_copied_fails_the_page_write)
{
    ScratchFolder source;
    ScratchFolder output;
    PublisherSite s;
    s.AddFile(wxString(), source.File("gone.zip"));
    LogCapture log;
    EXPECT_FALSE(s.generator.WritePage(s.item, s.item->m_page.m_objects, output.File("index.html"), 0, false));
    ASSERT_FALSE(s.generator.m_errors.empty());
    EXPECT_NE(s.generator.m_errors[0].Find(wxS("publisher")), wxNOT_FOUND);
    // The generator's errors name the file that failed, and so does the log,
    // once.
    bool inErrors = false;
    for (const wxString& error : s.generator.m_errors)
        inErrors |= error.Contains(wxS("gone.zip"));
    EXPECT_TRUE(inErrors) << s.generator.m_errors.size();
    size_t named = 0;
    for (const std::string& message : log.Messages())
        named += message.find("gone.zip") != std::string::npos;
    EXPECT_EQ(named, 1u);
}
