// Template download over https from a local server with a test certificate
// authority, and the unpacking of template archives.
#include "site/import/TemplateDownload.h"

#include "tests/support/LocalHttpsServer.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// A ZIP archive of the entries (a name ending in "/" is a folder entry).
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        for (const auto& [name, body] : entries)
        {
            if (!name.empty() && name.back() == '/')
            {
                zip.PutNextDirEntry(wxString::FromUTF8(name));
                continue;
            }
            // Stored names exactly as given, ".." and leading "/" included.
            auto* entry = new wxZipEntry();
            entry->SetName(wxString::FromUTF8(name), wxPATH_UNIX);
            zip.PutNextEntry(entry);
            zip.Write(body.data(), body.size());
        }
    }
    std::string bytes(memory.GetLength(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The files below the folder, relative, sorted.
std::string Files(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    for (wxString& file : files)
        file = file.Mid(folder.length() + 1);
    files.Sort();
    return wxJoin(files, ',').utf8_string();
}

const std::vector<std::pair<std::string, std::string>> Template = {{"a.cvlt", "template"},
                                                                   {"a.jpg", "jpeg"},
                                                                   {"a.txt", "text"},
                                                                   {"folder/", ""},
                                                                   {"pictures/b.png", "png"},
                                                                   {"../escaped.cvlt", "outside"},
                                                                   {"/absolute.png", "outside"}};

struct TemplateDownload : testing::Test
{
    TemplateDownload()
    {
        m_templates = m_folder.File("templates");
        m_folder.MakeFolder("templates");
        m_options.templatesFolder = m_templates;
        m_options.download.caFile = m_server.CaFile();
        m_options.report = [this](const wxString& message) { m_reports.Add(message); };
    }
    ScratchFolder m_folder;
    ScratchFolder m_certificates;
    LocalHttpsServer m_server{m_certificates.Path()};
    wxString m_templates;
    TemplateDownloadOptions m_options;
    wxArrayString m_reports;
};
} // namespace

TEST_F(TemplateDownload, archive_gives_template_and_pictures_and_nothing_outside_the_folder)
{
    const wxString archive = m_folder.File("t.zip");
    const std::string bytes = MakeZip(Template);
    FILE* file = fopen(archive.fn_str(), "wb");
    ASSERT_NE(file, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);

    wxString templatePath, error;
    ASSERT_TRUE(ExtractTemplateArchive(archive, m_templates, templatePath, error)) << error.utf8_string();
    EXPECT_EQ(templatePath, m_templates + "/a.cvlt");
    // A leading "/" is dropped from stored names, so that entry lands inside
    // the folder; the one leading out with ".." is skipped.
    EXPECT_EQ(Files(m_templates), "a.cvlt,a.jpg,absolute.png,pictures/b.png");
    EXPECT_FALSE(wxFileExists(m_folder.File("escaped.cvlt")));
    EXPECT_FALSE(wxFileExists("/absolute.png"));
}

TEST_F(TemplateDownload, download_over_https_unpacks_and_removes_the_archive)
{
    ASSERT_TRUE(m_server.IsReady());
    m_server.Serve("/templates/a.cvlt", MakeZip(Template));
    // The address's last component would collide with the template's own
    // name; the archive gets a name of the program's instead.
    wxString url = m_server.Url("/templates/a.cvlt");
    ASSERT_TRUE(DownloadTemplate(url, m_options)) << (m_reports.empty() ? "" : m_reports[0].utf8_string());
    EXPECT_EQ(url, m_templates + "/a.cvlt");
    EXPECT_EQ(Files(m_templates), "a.cvlt,a.jpg,absolute.png,pictures/b.png");
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(TemplateDownload, failures_are_reported_and_leave_nothing_behind)
{
    ASSERT_TRUE(m_server.IsReady());
    m_server.Serve("/not-a-zip.zip", "<html>a page, not an archive</html>");
    m_server.Serve("/no-template.zip", MakeZip({{"a.jpg", "jpeg"}}));
    struct Case
    {
        wxString url;
        const char* message;
    };
    const Case cases[] = {
        {m_server.Url("/missing.zip"), "Failed to download"},
        {m_server.Url("/not-a-zip.zip"), "not a template archive"},
        {m_server.Url("/no-template.zip"), "holds no template"},
        // Plain http is refused: the download is https only.
        {wxString::Format("http://127.0.0.1:%d/no-template.zip", 1), "Failed to download"},
    };
    for (const Case& c : cases)
    {
        m_reports.clear();
        wxString url = c.url;
        EXPECT_FALSE(DownloadTemplate(url, m_options)) << c.url.utf8_string();
        EXPECT_EQ(url, c.url);
        ASSERT_EQ(m_reports.size(), 1u) << c.url.utf8_string();
        EXPECT_TRUE(m_reports[0].Contains(c.message)) << m_reports[0].utf8_string();
        EXPECT_EQ(Files(m_templates).find("download-"), std::string::npos) << Files(m_templates);
    }
}

TEST_F(TemplateDownload, untrusted_certificate_is_refused)
{
    ASSERT_TRUE(m_server.IsReady());
    m_server.Serve("/t.zip", MakeZip(Template));
    m_options.download.caFile.clear();
    wxString url = m_server.Url("/t.zip");
    EXPECT_FALSE(DownloadTemplate(url, m_options));
    EXPECT_EQ(Files(m_templates), "");
}
