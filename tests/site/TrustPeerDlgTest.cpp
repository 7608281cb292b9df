// The question about a server that could not be verified: what it shows for
// an unknown host key and for an unverified certificate, and that only the
// Trust button trusts (Enter and Cancel do not).
#include "site/publish/TrustPeerDlg.h"

#include "site/publish/FtpFileManagerDlg.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/toplevel.h>

namespace
{
PeerTrustRequest Certificate()
{
    PeerTrustRequest request;
    request.kind = PeerTrustRequest::Kind::Certificate;
    request.host = "ftp.example.org";
    request.port = 21;
    request.fingerprint = "AB:CD:EF:01:23";
    request.subject = "CN=ftp.example.org";
    request.issuer = "CN=Example Self-Signed";
    return request;
}

PeerTrustRequest HostKey()
{
    PeerTrustRequest request;
    request.host = "ssh.example.org";
    request.port = 2222;
    request.fingerprint = "SHA256:abcdefghijklmnop";
    return request;
}

CTrustPeerDlg* FindShown()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<CTrustPeerDlg*>(window); dialog && dialog->IsModal())
            return dialog;
    return nullptr;
}

// Shows the question modally and presses `button` once it is up.
bool Answer(const PeerTrustRequest& request, wxWindowID button, wxString* shownFingerprint = nullptr)
{
    wxTheApp->CallAfter(
        [button, shownFingerprint]
        {
            CTrustPeerDlg* dialog = FindShown();
            ASSERT_NE(dialog, nullptr);
            if (shownFingerprint)
                *shownFingerprint = dialog->GetFingerprintText();
            wxWindow* control = dialog->FindWindow(button);
            ASSERT_NE(control, nullptr);
            wxCommandEvent click(wxEVT_BUTTON, button);
            click.SetEventObject(control);
            control->GetEventHandler()->ProcessEvent(click);
        });
    return AskTrustPeer(nullptr, request);
}
} // namespace

TEST(TrustPeerDlg, certificate_shows_subject_issuer_and_fingerprint)
{
    CTrustPeerDlg dialog(nullptr, Certificate());
    EXPECT_EQ(dialog.GetTitle(), wxS("Untrusted Certificate"));
    EXPECT_TRUE(dialog.GetMessageText().Contains("ftp.example.org"));
    EXPECT_TRUE(dialog.GetDetailsText().Contains("Subject: CN=ftp.example.org"));
    EXPECT_TRUE(dialog.GetDetailsText().Contains("Issuer: CN=Example Self-Signed"));
    EXPECT_EQ(dialog.GetFingerprintText(), wxS("AB:CD:EF:01:23"));
    // Enter does not trust.
    auto* fallback = dynamic_cast<wxButton*>(dialog.GetDefaultItem());
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetId(), wxID_CANCEL);

    PeerTrustRequest unnamed = Certificate();
    unnamed.subject.clear();
    unnamed.issuer.clear();
    CTrustPeerDlg other(nullptr, unnamed);
    EXPECT_TRUE(other.GetDetailsText().Contains("Subject: (unknown)"));
}

TEST(TrustPeerDlg, host_key_shows_server_port_and_fingerprint)
{
    CTrustPeerDlg dialog(nullptr, HostKey());
    EXPECT_EQ(dialog.GetTitle(), wxS("Unknown Host Key"));
    EXPECT_TRUE(dialog.GetMessageText().Contains("ssh.example.org (port 2222)"));
    EXPECT_EQ(dialog.GetFingerprintText(), wxS("SHA256:abcdefghijklmnop"));
    EXPECT_TRUE(dialog.GetDetailsText().empty());
}

TEST(TrustPeerDlg, only_the_trust_button_trusts)
{
    wxString shown;
    EXPECT_TRUE(Answer(HostKey(), wxID_OK, &shown));
    EXPECT_EQ(shown, wxS("SHA256:abcdefghijklmnop"));
    EXPECT_FALSE(Answer(Certificate(), wxID_CANCEL));
    // Nothing to compare: nothing is asked and nothing trusted.
    PeerTrustRequest empty = HostKey();
    empty.fingerprint.clear();
    EXPECT_FALSE(AskTrustPeer(nullptr, empty));
}

TEST(TrustPeerDlg, registered_as_the_publish_question)
{
    CPublishServices::Get().confirmPeerTrust = nullptr;
    RegisterTrustPeerDialog();
    ASSERT_TRUE(CPublishServices::Get().confirmPeerTrust);
    wxTheApp->CallAfter(
        []
        {
            CTrustPeerDlg* dialog = FindShown();
            ASSERT_NE(dialog, nullptr);
            dialog->EndModal(wxID_CANCEL);
        });
    EXPECT_FALSE(CPublishServices::Get().confirmPeerTrust(HostKey()));
    CPublishServices::Get().confirmPeerTrust = nullptr;

    // The file managers ask through the same dialog.
    ASSERT_TRUE(CFtpManagerDlg::TrustPeerHook());
    wxString shown;
    wxTheApp->CallAfter(
        [&shown]
        {
            CTrustPeerDlg* dialog = FindShown();
            ASSERT_NE(dialog, nullptr);
            shown = dialog->GetMessageText();
            dialog->EndModal(wxID_OK);
        });
    EXPECT_TRUE(CFtpManagerDlg::TrustPeerHook()(nullptr, "files.example.org", "SHA256:xyz", true));
    EXPECT_TRUE(shown.Contains("files.example.org is not known yet")) << shown;
    CFtpManagerDlg::TrustPeerHook() = nullptr;
}
