// The FTP file manager's upload and download threads against a real FTP
// server: byte-identical transfers with rising progress, an empty file, a
// refused file, a dropped connection, a short download, a missing folder and
// a refused login, each ending with exactly one finished event.
#include "output/publish/FtpTransferThread.h"

#include "tests/site/FtpTestServer.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <vector>

using filebytes::Payload;
using filebytes::ReadAll;
using testservers::ServerProcess;

namespace
{

const int kLine = 7;

// Collects what a transfer thread reports, in order.
class Recorder : public wxEvtHandler
{
public:
    struct Message
    {
        wxString text;
        int index;
    };

    Recorder()
    {
        Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& event)
            {
                messages.push_back({event.GetString(), event.GetInt()});
                if (finished > 0)
                    ++messagesAfterFinish;
            },
            FtpTransferMessageId);
        Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& event)
            {
                ++finished;
                finishedText = event.GetString();
                finishedValue = event.GetExtraLong();
            },
            FtpTransferFinishedId);
    }

    void Reset()
    {
        messages.clear();
        finished = 0;
        finishedText.clear();
        finishedValue = 0;
        messagesAfterFinish = 0;
    }

    // The percentages of the progress line, in order.
    std::vector<int> Percentages(const wxString& verb) const
    {
        std::vector<int> values;
        for (const Message& message : messages)
        {
            long percent = 0;
            const int open = message.text.Find('(');
            if (message.index == kLine && message.text.StartsWith(verb) && open != wxNOT_FOUND &&
                message.text.Mid(static_cast<size_t>(open) + 1).BeforeFirst('%').ToLong(&percent))
                values.push_back(static_cast<int>(percent));
        }
        return values;
    }

    wxString NewLines() const
    {
        wxString text;
        for (const Message& message : messages)
            if (message.index == -1)
                text << message.text << "\n";
        return text;
    }

    wxString AllText() const
    {
        wxString text;
        for (const Message& message : messages)
            text << message.text << "\n";
        return text + finishedText;
    }

    std::vector<Message> messages;
    int finished = 0;
    wxString finishedText;
    long finishedValue = 0;
    int messagesAfterFinish = 0;
};

class FtpTransferThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!ftptest::HavePyftpdlib())
            GTEST_SKIP() << "python3-pyftpdlib and python3-openssl are needed for the FTP tests";
        m_root.MakeFolder("site");
    }

    bool Start(const std::vector<std::string>& extra = {}) { return ftptest::StartFtpServer(m_server, m_root, extra); }

    void Run(wxUploadThread* thread)
    {
        ASSERT_EQ(thread->Create(), wxTHREAD_NO_ERROR);
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
        ASSERT_TRUE(ftptest::PumpUntil([this] { return m_events.finished > 0; }));
        // Nothing follows the finished event.
        wxMilliSleep(100);
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(m_events.finished, 1);
        EXPECT_EQ(m_events.messagesAfterFinish, 0);
    }

    wxUploadThread* Upload(const wxString& localPath, const wxString& folder = "/site",
                           const wxString& password = ftptest::kPassword)
    {
        return new wxUploadThread("127.0.0.1", static_cast<unsigned short>(m_server.Port()), true, ftptest::kUser,
                                  password, folder, localPath, &m_events, kLine);
    }

    wxDownloadThread* Download(const wxString& localPath, int64_t expected, const wxString& folder = "/site")
    {
        auto* thread = new wxDownloadThread("127.0.0.1", static_cast<unsigned short>(m_server.Port()), true,
                                            ftptest::kUser, ftptest::kPassword, folder, localPath, &m_events, kLine);
        thread->SetExpectedSize(expected);
        return thread;
    }

    ScratchFolder m_root;
    ScratchFolder m_local;
    ServerProcess m_server;
    Recorder m_events;
};

void ExpectRising(const std::vector<int>& percentages)
{
    // The progress reaches 100 with the end of the data; the final line
    // says 100 once more when the server has confirmed the file.
    ASSERT_GE(percentages.size(), 2u);
    for (size_t i = 1; i + 1 < percentages.size(); ++i)
        EXPECT_LT(percentages[i - 1], percentages[i]);
    EXPECT_EQ(percentages[percentages.size() - 2], 100);
    EXPECT_EQ(percentages.back(), 100);
}

} // namespace

TEST_F(FtpTransferThreadTest, upload_arrives_byte_identical_with_rising_progress)
{
    ASSERT_TRUE(Start());
    const std::string data = Payload(3 * 1024 * 1024 + 17, 1);
    const wxString local = m_local.Write("page.html", data);
    Run(Upload(local));
    EXPECT_TRUE(ReadAll(m_root.File("site/page.html")) == data);
    EXPECT_EQ(m_events.finishedText, "page.html");
    EXPECT_EQ(m_events.finishedValue, static_cast<long>(data.size()));
    const std::vector<int> percentages = m_events.Percentages("Uploading 'page.html'");
    ExpectRising(percentages);
    EXPECT_GT(percentages.size(), 50u);
    EXPECT_EQ(m_events.NewLines(), "Succesfully uploaded: page.html\n");
}

TEST_F(FtpTransferThreadTest, download_arrives_byte_identical_with_rising_progress)
{
    ASSERT_TRUE(Start());
    const std::string data = Payload(2 * 1024 * 1024 + 5, 2);
    m_root.Write("site/photo.jpg", data);
    const wxString local = m_local.File("photo.jpg");
    Run(Download(local, static_cast<int64_t>(data.size())));
    EXPECT_TRUE(ReadAll(local) == data);
    ExpectRising(m_events.Percentages("Downloading 'photo.jpg'"));
    EXPECT_EQ(m_events.NewLines(), "Succesfully downloaded: photo.jpg\n");
    EXPECT_EQ(m_events.finishedText, "");
    EXPECT_EQ(m_events.finishedValue, -1);
}

TEST_F(FtpTransferThreadTest, empty_file_goes_straight_to_the_finished_line)
{
    ASSERT_TRUE(Start());
    const wxString local = m_local.Write("empty.txt", std::string());
    Run(Upload(local));
    EXPECT_TRUE(wxFileName::FileExists(m_root.File("site/empty.txt")));
    EXPECT_EQ(m_events.Percentages("Uploading"), std::vector<int>{100});
    EXPECT_EQ(m_events.finishedValue, 0);

    // A download whose row shows no size posts no percentages either.
    m_events.Reset();
    m_root.Write("site/data.bin", Payload(70000, 3));
    const wxString target = m_local.File("data.bin");
    Run(Download(target, 0));
    EXPECT_EQ(m_events.Percentages("Downloading"), std::vector<int>{100});
    EXPECT_TRUE(ReadAll(target) == Payload(70000, 3));
}

TEST_F(FtpTransferThreadTest, refused_upload_is_reported_as_a_failure)
{
    ASSERT_TRUE(Start({"--refuse", "bad.html"}));
    const wxString local = m_local.Write("bad.html", Payload(200000, 4));
    Run(Upload(local));
    EXPECT_EQ(m_events.finishedText, "bad.html");
    EXPECT_EQ(m_events.finishedValue, -1);
    EXPECT_TRUE(m_events.NewLines().StartsWith("Failed to upload: bad.html")) << m_events.NewLines();
    EXPECT_EQ(m_events.AllText().Find("Succesfully"), wxNOT_FOUND);
}

TEST_F(FtpTransferThreadTest, dropped_connection_fails_the_upload)
{
    ASSERT_TRUE(Start({"--drop", "big.bin"}));
    const wxString local = m_local.Write("big.bin", Payload(8 * 1024 * 1024, 5));
    Run(Upload(local));
    EXPECT_EQ(m_events.finishedValue, -1);
    EXPECT_TRUE(m_events.NewLines().StartsWith("Failed to upload: big.bin")) << m_events.NewLines();
    EXPECT_EQ(m_events.AllText().Find("Succesfully"), wxNOT_FOUND);
}

TEST_F(FtpTransferThreadTest, dropped_connection_fails_the_download_and_keeps_the_old_file)
{
    ASSERT_TRUE(Start({"--drop", "big.bin"}));
    const std::string data = Payload(8 * 1024 * 1024, 6);
    m_root.Write("site/big.bin", data);
    const wxString local = m_local.Write("big.bin", "previous version");
    Run(Download(local, static_cast<int64_t>(data.size())));
    EXPECT_TRUE(m_events.NewLines().StartsWith("Failed to download: big.bin")) << m_events.NewLines();
    EXPECT_EQ(m_events.AllText().Find("Succesfully"), wxNOT_FOUND);
    EXPECT_EQ(ReadAll(local), "previous version");
}

TEST_F(FtpTransferThreadTest, short_download_is_not_reported_as_success)
{
    ASSERT_TRUE(Start({"--short", "half.bin"}));
    const std::string data = Payload(300000, 7);
    m_root.Write("site/half.bin", data);
    const wxString local = m_local.File("half.bin");
    Run(Download(local, static_cast<int64_t>(data.size())));
    EXPECT_TRUE(m_events.NewLines().StartsWith("Failed to download: half.bin")) << m_events.NewLines();
    EXPECT_FALSE(wxFileName::FileExists(local));
}

TEST_F(FtpTransferThreadTest, failures_before_the_data_are_reported_once)
{
    ASSERT_TRUE(Start());
    struct Case
    {
        const char* folder;
        const char* localName;
        bool upload;
        const char* expected;
    };
    m_local.Write("here.txt", "x");
    const Case cases[] = {
        {"/gone", "here.txt", true, "ERROR: 550"},
        {"/site", "missing.txt", true, "Unable to open file: "},
        {"/site", "other-name.txt", false, "Failed to download: other-name.txt"},
        {"/gone", "x.txt", false, "ERROR: 550"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        m_events.Reset();
        const wxString local = m_local.File(c.localName);
        Run(c.upload ? Upload(local, c.folder) : static_cast<wxUploadThread*>(Download(local, 10, c.folder)));
        EXPECT_TRUE(m_events.NewLines().StartsWith(c.expected)) << m_events.NewLines();
        EXPECT_EQ(m_events.NewLines().Freq('\n'), 1u);
        EXPECT_EQ(m_events.finishedValue, -1);
    }
}

TEST_F(FtpTransferThreadTest, refused_login_never_shows_the_password)
{
    ASSERT_TRUE(Start());
    const wxString wrong = "Wrong-Pw-5521";
    const wxString local = m_local.Write("page.html", "x");
    Run(Upload(local, "/site", wrong));
    EXPECT_TRUE(m_events.NewLines().StartsWith("FTP connection error: ")) << m_events.NewLines();
    EXPECT_EQ(m_events.AllText().Find(wrong), wxNOT_FOUND);
    EXPECT_EQ(m_events.finishedValue, -1);
}

TEST_F(FtpTransferThreadTest, two_uploads_run_at_once_each_on_its_own_line)
{
    ASSERT_TRUE(Start());
    const std::string first = Payload(1500000, 8);
    const std::string second = Payload(1700000, 9);
    auto* a = new wxUploadThread("127.0.0.1", static_cast<unsigned short>(m_server.Port()), true, ftptest::kUser,
                                 ftptest::kPassword, "/site", m_local.Write("a.bin", first), &m_events, 1);
    auto* b = new wxUploadThread("127.0.0.1", static_cast<unsigned short>(m_server.Port()), true, ftptest::kUser,
                                 ftptest::kPassword, "/site", m_local.Write("b.bin", second), &m_events, 2);
    ASSERT_EQ(a->Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(b->Create(), wxTHREAD_NO_ERROR);
    a->Run();
    b->Run();
    ASSERT_TRUE(ftptest::PumpUntil([this] { return m_events.finished == 2; }));
    EXPECT_TRUE(ReadAll(m_root.File("site/a.bin")) == first);
    EXPECT_TRUE(ReadAll(m_root.File("site/b.bin")) == second);
    for (const Recorder::Message& message : m_events.messages)
    {
        if (message.text.StartsWith("Uploading 'a.bin'"))
        {
            EXPECT_EQ(message.index, 1);
        }
        if (message.text.StartsWith("Uploading 'b.bin'"))
        {
            EXPECT_EQ(message.index, 2);
        }
    }
}
