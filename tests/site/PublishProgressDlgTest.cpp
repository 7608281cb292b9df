// The "Publishing..." dialog: a local run shown through its controls, a
// transfer worker's events (log, progress, end, stop), closing during a
// transfer, the published site's address and the copied log.
#include "site/publish/PublishProgressDlg.h"

#include "tests/output/WorkFolderEnvironment.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/ffile.h>
#include <wx/gauge.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/time.h>
#include <wx/utils.h>

namespace
{
std::string ReadFileText(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string text;
    if (file.IsOpened())
    {
        text.resize(size_t(file.Length()));
        file.Read(text.data(), text.size());
    }
    return text;
}

wxString LogText(const CPublishWebsiteDlg& dialog)
{
    return dialog.GetLogText();
}

// A worker that reports as the real ones do and lets the test act in the
// middle of its run.
class FakeTransfer : public CPublishTransfer
{
public:
    FakeTransfer(wxEvtHandler* target, std::function<void(FakeTransfer&)> during)
        : m_target(target), m_during(std::move(during))
    {
    }
    void Run() override
    {
        Send(PublishEventLog, -1, wxS("Connecting as web with pw0rd"));
        Send(PublishEventProgress, 50, wxEmptyString);
        if (m_during)
            m_during(*this);
        Send(PublishEventProgress, -1, stopped ? wxS("Canceled by user.") : wxString());
    }
    void Stop() override { stopped = true; }
    void Send(int id, int value, const wxString& text)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetExtraLong(value);
        event.SetString(text);
        m_target->ProcessEvent(event);
    }
    bool stopped = false;

private:
    wxEvtHandler* m_target;
    std::function<void(FakeTransfer&)> m_during;
};

struct FactoryScope
{
    FactoryScope() : saved(CPublishWebsiteDlg::TransferFactory()) {}
    ~FactoryScope() { CPublishWebsiteDlg::TransferFactory() = saved; }
    PublishTransferFactory saved;
};
} // namespace

TEST(PublishProgressDlg, local_run_ends_with_success_shown_and_both_links)
{
    WorkFolderEnvironment env;
    env.Scratch().Write("~publish/index.html", "<p>home</p>");
    env.Scratch().Write("~publish/sub/page.html", "<p>page</p>");
    CPublishWebsiteDlg dialog(nullptr, wxID_ANY, wxS("Publishing..."));
    dialog.m_PublishFolder = env.Scratch().File("~publish");
    dialog.m_Location.Folder = env.Scratch().File("www");
    dialog.m_LogFolder = env.Scratch().File("data");
    dialog.RunPublish();
    EXPECT_TRUE(dialog.m_Success) << dialog.GetLogText();
    EXPECT_EQ(dialog.m_status->GetLabel(), wxS("Successfully published!"));
    EXPECT_EQ(dialog.GetTitle(), wxS("Publishing... Done"));
    EXPECT_EQ(dialog.m_button->GetLabel(), wxS("Done"));
    EXPECT_EQ(dialog.m_gauge->GetValue(), 100);
    EXPECT_TRUE(dialog.m_visitLink->IsShown());
    EXPECT_TRUE(dialog.m_copyLink->IsShown());
    EXPECT_TRUE(wxFileExists(env.Scratch().File("www/sub/page.html")));
    EXPECT_TRUE(wxFileExists(env.Scratch().File("data/publish.txt")));
    EXPECT_TRUE(LogText(dialog).Contains(wxS("Found 2 file(s).\r\n")));
}

TEST(PublishProgressDlg, failed_local_copy_is_reported_as_failure)
{
    WorkFolderEnvironment env;
    env.Scratch().Write("~publish/index.html", "<p>home</p>");
    // The destination's place is taken by a file.
    env.Scratch().Write("taken", "file");
    CPublishWebsiteDlg dialog(nullptr, wxID_ANY, wxS("Publishing..."));
    dialog.m_PublishFolder = env.Scratch().File("~publish");
    dialog.m_Location.Folder = env.Scratch().File("taken/www");
    dialog.m_LogFolder = env.Scratch().File("data");
    dialog.RunPublish();
    EXPECT_FALSE(dialog.m_Success);
    EXPECT_EQ(dialog.m_status->GetLabel(), wxS("Publish failed!"));
    EXPECT_FALSE(dialog.m_visitLink->IsShown());
    EXPECT_TRUE(dialog.m_copyLink->IsShown());
    EXPECT_TRUE(LogText(dialog).Contains(wxS("ERROR: ")));
    EXPECT_FALSE(LogText(dialog).Contains(wxS("Successfully published!")));
}

TEST(PublishProgressDlg, stop_during_a_transfer_ends_it_as_failed_and_close_is_vetoed)
{
    WorkFolderEnvironment env;
    env.Scratch().Write("~publish/index.html", "<p>home</p>");
    FactoryScope scope;
    PublishWorkerInput given;
    bool validDuringRun = true;
    bool closeVetoed = false;
    CPublishWebsiteDlg::TransferFactory() = [&](const PublishWorkerInput& input, wxEvtHandler* target)
    {
        given = input;
        return std::make_unique<FakeTransfer>(target,
                                              [&, target](FakeTransfer&)
                                              {
                                                  auto* dialog = static_cast<CPublishWebsiteDlg*>(target);
                                                  validDuringRun = dialog->Validate();
                                                  wxCloseEvent close(wxEVT_CLOSE_WINDOW, dialog->GetId());
                                                  close.SetEventObject(dialog);
                                                  close.SetCanVeto(true);
                                                  dialog->ProcessWindowEvent(close);
                                                  closeVetoed = close.GetVeto();
                                                  wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
                                                  click.SetEventObject(dialog->m_button);
                                                  dialog->m_button->ProcessWindowEvent(click);
                                              });
    };
    env.SetSetting(wxS("/Publish"), wxS("ConnectionTimeout"), wxVariant(12L));
    CPublishWebsiteDlg dialog(nullptr, wxID_ANY, wxS("Publishing..."));
    dialog.m_PublishFolder = env.Scratch().File("~publish");
    dialog.m_Location.Type = 4;
    dialog.m_Location.Password = wxS("pw0rd");
    dialog.m_LogFolder = env.Scratch().File("data");
    dialog.RunPublish();
    EXPECT_EQ(given.files.size(), 1u);
    EXPECT_EQ(given.connectionTimeout, 12);
    EXPECT_FALSE(validDuringRun);
    EXPECT_TRUE(closeVetoed);
    EXPECT_FALSE(dialog.m_Success);
    EXPECT_EQ(dialog.m_status->GetLabel(), wxS("Publish failed"));
    EXPECT_TRUE(dialog.m_visitLink->IsShown());
    EXPECT_TRUE(dialog.m_copyLink->IsShown());
    EXPECT_TRUE(dialog.Validate());
    const wxString log = LogText(dialog);
    EXPECT_TRUE(log.Contains(wxS("Publish failed!\r\n*** END OF PUBLISH ***\r\n")));
    EXPECT_FALSE(log.Contains(wxS("pw0rd")));
    EXPECT_FALSE(ReadFileText(env.Scratch().File("data/publish.txt")).empty());
    EXPECT_EQ(ReadFileText(env.Scratch().File("data/publish.txt")).find("pw0rd"), std::string::npos);
}

TEST(PublishProgressDlg, transfer_that_succeeds_sets_success)
{
    WorkFolderEnvironment env;
    FactoryScope scope;
    CPublishWebsiteDlg::TransferFactory() = [](const PublishWorkerInput&, wxEvtHandler* target)
    { return std::make_unique<FakeTransfer>(target, nullptr); };
    CPublishWebsiteDlg dialog(nullptr, wxID_ANY, wxS("Publishing..."));
    dialog.m_PublishFolder = env.Scratch().File("~publish");
    dialog.m_Location.Type = 1;
    dialog.m_LogFolder = env.Scratch().File("data");
    dialog.RunPublish();
    EXPECT_TRUE(dialog.m_Success) << dialog.GetLogText();
    EXPECT_EQ(dialog.m_status->GetLabel(), wxS("Successfully published!"));
}

TEST(PublishProgressDlg, remote_location_without_a_worker_fails)
{
    WorkFolderEnvironment env;
    FactoryScope scope;
    CPublishWebsiteDlg::TransferFactory() = nullptr;
    for (int type : {1, 7})
    {
        env.Scratch().Write("~publish/index.html", "<p>home</p>");
        CPublishWebsiteDlg dialog(nullptr, wxID_ANY, wxS("Publishing..."));
        dialog.m_PublishFolder = env.Scratch().File("~publish");
        dialog.m_Location.Type = type;
        dialog.m_LogFolder = env.Scratch().File("data");
        dialog.RunPublish();
        EXPECT_FALSE(dialog.m_Success);
        EXPECT_FALSE(wxDirExists(env.Scratch().File("~publish")));
    }
}

TEST(PublishProgressDlg, visit_address)
{
    struct Case
    {
        int type;
        const char* place;
        const char* page;
        const char* expected;
    };
    for (const Case& c : {Case{1, "https://example.org/", "/index.html", "https://example.org/index.html"},
                          Case{1, "https://example.org/", "", "https://example.org"},
                          Case{4, "https://example.org\\", "/a.html", "https://example.org/a.html"},
                          Case{0, "/home/me/site/", "/blog/post.html", "file:///home/me/site/blog/post.html"},
                          Case{0, "C:\\web\\", "/index.html", "file://C:/web/index.html"}})
    {
        CPublishWebsiteDlg dialog;
        dialog.m_Location.Type = c.type;
        (c.type == 0 ? dialog.m_Location.Folder : dialog.m_Location.URL) = c.place;
        dialog.m_PagePath = c.page;
        EXPECT_EQ(dialog.GetVisitAddress(), wxString(c.expected));
    }
}

TEST(PublishProgressDlg, log_text_ends_every_line_with_crlf)
{
    CPublishWebsiteDlg dialog(nullptr, wxID_ANY, wxS("Publishing..."));
    dialog.AddLog(wxS("one"));
    dialog.AddLog(wxS("two"));
    dialog.AddLog(wxS("three"));
    EXPECT_EQ(dialog.GetLogText(), wxS("one\r\ntwo\r\nthree\r\n"));
    EXPECT_EQ(dialog.m_log->GetSelection(), 2);
}

TEST(PublishProgressDlg, start_timer_firing_during_a_transfer_starts_no_second_run)
{
    WorkFolderEnvironment env;
    env.Scratch().Write("~publish/index.html", "<p>home</p>");
    FactoryScope scope;
    int transfers = 0;
    CPublishWebsiteDlg::TransferFactory() = [&transfers](const PublishWorkerInput&, wxEvtHandler* target)
    {
        ++transfers;
        return std::make_unique<FakeTransfer>(target,
                                              [](FakeTransfer&)
                                              {
                                                  // Longer than the start timer, letting events run as
                                                  // workers do.
                                                  const wxLongLong until = wxGetLocalTimeMillis() + 800;
                                                  while (wxGetLocalTimeMillis() < until)
                                                  {
                                                      wxTheApp->Yield(true);
                                                      wxMilliSleep(20);
                                                  }
                                              });
    };
    CPublishWebsiteDlg dialog(nullptr, wxID_ANY, wxS("Publishing..."));
    dialog.m_PublishFolder = env.Scratch().File("~publish");
    dialog.m_Location.Type = 1;
    dialog.m_LogFolder = env.Scratch().File("data");
    dialog.Show();
    dialog.RunPublish();
    EXPECT_EQ(transfers, 1);
    EXPECT_TRUE(dialog.m_Success);
    EXPECT_EQ(dialog.GetLogText().Freq('*'), 12) << dialog.GetLogText();
}
