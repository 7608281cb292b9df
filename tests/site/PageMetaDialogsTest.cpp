// The Twitter card, hreflang and page picker dialogs, driven through the
// page's properties as the user does: each works on a copy and writes back
// only on OK.
#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/properties/PropertyGridFixture.h"

#include "document/PageMetaProperties.h"
#include "document/TessaraPage.h"
#include "document/WebEmbeddedPage.h"
#include "site/EditHrefLangDlg.h"
#include "site/PageMetaDialogs.h"
#include "site/SelectPageDlg.h"
#include "site/TwitterCardDlg.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace
{

class PageMetaDialogsTest : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        RegisterPageMetaDialogs();
        CPropertyServices::Get().SetMainFrameProvider([this] { return frame; });
        home = site.AddItem("index");
        folder = site.AddItem("blog", nullptr, true);
        post = site.AddItem("post", folder);
        page = &home->m_page;
    }
    void TearDown() override
    {
        // The properties point into the site, which goes before the frame.
        grid->Clear();
        CPageMetaDialogs::SetTwitterCardEditor(nullptr);
        CPageMetaDialogs::SetHrefLangEditor(nullptr);
        CWebEmbeddedPage::SetPagePicker(nullptr);
        PropertyGridFixture::TearDown();
    }

    template <typename T> static T* Find(wxWindow* dialog, int id)
    {
        return wxDynamicCast(wxWindow::FindWindowById(id, dialog), T);
    }
    static void Click(wxWindow* dialog, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(click);
    }

    ObjectTestSite site;
    CTessaraPageItem* home = nullptr;
    CTessaraPageItem* folder = nullptr;
    CTessaraPageItem* post = nullptr;
    CTessaraPage* page = nullptr;
};

} // namespace

TEST_F(PageMetaDialogsTest, twitter_card_dialog_edits_the_page_on_ok)
{
    page->m_twitterCardType = 2;
    page->m_twitterTitle = "Title";
    page->m_twitterCreator = "@maker";
    wxTwitterCardProperty* property = new wxTwitterCardProperty("Twitter Card", wxPG_LABEL, wxString());
    property->m_page = page;
    grid->Append(property);
    modal.onShow = [](wxDialog* dialog)
    {
        EXPECT_EQ(dialog->GetTitle(), "Twiitter Card Meta Tags");
        EXPECT_TRUE(dialog->HasFlag(wxRESIZE_BORDER));
        dialog->TransferDataToWindow();
        EXPECT_EQ(Find<wxChoice>(dialog, CTwitterCardDlg::TypeId)->GetSelection(), 2);
        EXPECT_EQ(Find<wxChoice>(dialog, CTwitterCardDlg::TypeId)->GetString(2), "Summary with large image ");
        EXPECT_EQ(Find<wxTextCtrl>(dialog, CTwitterCardDlg::TitleId)->GetValue(), "Title");
        // The summary card with large image shows its creator, no player.
        EXPECT_TRUE(Find<wxWindow>(dialog, CTwitterCardDlg::CreatorId)->IsShown());
        EXPECT_FALSE(Find<wxWindow>(dialog, CTwitterCardDlg::PlayerId)->IsShown());
        EXPECT_FALSE(Find<wxWindow>(dialog, CTwitterCardDlg::WidthId)->IsShown());

        Find<wxChoice>(dialog, CTwitterCardDlg::TypeId)->SetSelection(3);
        wxCommandEvent choice(wxEVT_CHOICE, CTwitterCardDlg::TypeId);
        choice.SetInt(3);
        Find<wxChoice>(dialog, CTwitterCardDlg::TypeId)->GetEventHandler()->ProcessEvent(choice);
        EXPECT_FALSE(Find<wxWindow>(dialog, CTwitterCardDlg::CreatorId)->IsShown());
        EXPECT_TRUE(Find<wxWindow>(dialog, CTwitterCardDlg::PlayerId)->IsShown());
        Find<wxTextCtrl>(dialog, CTwitterCardDlg::PlayerId)->SetValue("https://example.com/p");
        Find<wxTextCtrl>(dialog, CTwitterCardDlg::WidthId)->SetValue("640");
        dialog->TransferDataFromWindow();
        return wxID_OK;
    };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(page->m_twitterCardType, 3);
    EXPECT_EQ(page->m_twitterTitle, "Title");
    EXPECT_EQ(page->m_twitterCreator, "@maker");
    EXPECT_EQ(page->m_twitterPlayer, "https://example.com/p");
    EXPECT_EQ(page->m_twitterPlayerWidth, "640");
    EXPECT_EQ(changes, 1);
}

TEST_F(PageMetaDialogsTest, twitter_card_dialog_cancel_after_edits_keeps_the_page)
{
    page->m_twitterCardType = 0;
    page->m_twitterSite = "@site";
    wxTwitterCardProperty* property = new wxTwitterCardProperty("Twitter Card", wxPG_LABEL, wxString());
    property->m_page = page;
    grid->Append(property);
    modal.onShow = [](wxDialog* dialog)
    {
        dialog->TransferDataToWindow();
        // Without a card type the texts cannot be edited.
        EXPECT_FALSE(Find<wxWindow>(dialog, CTwitterCardDlg::SiteId)->IsEnabled());
        EXPECT_FALSE(Find<wxWindow>(dialog, CTwitterCardDlg::BrowseId)->IsEnabled());
        Find<wxTextCtrl>(dialog, CTwitterCardDlg::SiteId)->SetValue("@other");
        Find<wxChoice>(dialog, CTwitterCardDlg::TypeId)->SetSelection(1);
        dialog->TransferDataFromWindow();
        return wxID_CANCEL;
    };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(page->m_twitterCardType, 0);
    EXPECT_EQ(page->m_twitterSite, "@site");
    EXPECT_EQ(changes, 0);
}

TEST_F(PageMetaDialogsTest, hreflang_dialog_shows_two_columns_and_rebuilds_the_list_on_ok)
{
    page->m_hreflang.Add("de|https://example.de/");
    page->m_hreflang.Add("plain");
    wxHrefLangProperty* property = new wxHrefLangProperty("hreflang", wxPG_LABEL, wxString());
    property->m_page = page;
    grid->Append(property);
    modal.onShow = [](wxDialog* dialog)
    {
        if (dialog->GetTitle() == "hreflang")
        {
            // The entry dialog of "&Add...".
            Find<wxTextCtrl>(dialog, CEditHrefLangDlg::LanguageId)->SetValue("es");
            Find<wxTextCtrl>(dialog, CEditHrefLangDlg::UrlId)->SetValue("https://example.es/");
            dialog->TransferDataFromWindow();
            return wxID_OK;
        }
        EXPECT_EQ(dialog->GetTitle(), "Annotations");
        wxListCtrl* list = Find<wxListCtrl>(dialog, CEditHrefLangDlg::ListId);
        EXPECT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(list->GetItemText(0, 0), "de");
        EXPECT_EQ(list->GetItemText(0, 1), "https://example.de/");
        EXPECT_EQ(list->GetItemText(1, 0), "plain");
        EXPECT_EQ(list->GetItemText(1, 1), "");
        Click(dialog, CEditHrefLangDlg::AddId);
        EXPECT_EQ(list->GetItemCount(), 3);
        return wxID_OK;
    };
    ASSERT_TRUE(PressButton(property));
    ASSERT_EQ(page->m_hreflang.GetCount(), 3u);
    EXPECT_EQ(page->m_hreflang[0], "de|https://example.de/");
    EXPECT_EQ(page->m_hreflang[1], "plain|");
    EXPECT_EQ(page->m_hreflang[2], "es|https://example.es/");
    EXPECT_EQ(changes, 1);
}

TEST_F(PageMetaDialogsTest, hreflang_dialog_cancel_after_edits_keeps_the_list)
{
    page->m_hreflang.Add("de|https://example.de/");
    wxHrefLangProperty* property = new wxHrefLangProperty("hreflang", wxPG_LABEL, wxString());
    property->m_page = page;
    grid->Append(property);
    modal.onShow = [](wxDialog* dialog)
    {
        wxListCtrl* list = Find<wxListCtrl>(dialog, CEditHrefLangDlg::ListId);
        list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        Click(dialog, CEditHrefLangDlg::RemoveId);
        EXPECT_EQ(list->GetItemCount(), 0);
        return wxID_CANCEL;
    };
    ASSERT_TRUE(PressButton(property));
    ASSERT_EQ(page->m_hreflang.GetCount(), 1u);
    EXPECT_EQ(page->m_hreflang[0], "de|https://example.de/");
    EXPECT_EQ(changes, 0);
}

TEST_F(PageMetaDialogsTest, page_picker_preselects_the_master_page_and_refuses_folders)
{
    wxMasterFrameProperty* property =
        new wxMasterFrameProperty("Page", wxPG_LABEL, CTessaraDoc::MakePageLink(post->m_pageId));
    property->m_document = &site.document;
    property->m_pageItem = home;
    grid->Append(property);
    int messages = 0;
    modal.onShow = [&](wxDialog* dialog)
    {
        // The refusal message is a message dialog (not created as a window
        // while the hook answers it).
        CSelectPageDlg* picker = dynamic_cast<CSelectPageDlg*>(dialog);
        if (!picker)
        {
            ++messages;
            return wxID_OK;
        }
        EXPECT_EQ(dialog->GetTitle(), "Select Page");
        wxTreeCtrl* tree = picker->GetTree();
        EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "Web Site");
        EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "post");
        // A folder cannot be picked: the preset page stays picked.
        tree->SelectItem(picker->FindTreeItem(folder));
        Click(dialog, wxID_OK);
        EXPECT_EQ(picker->m_pickedItem, post);
        tree->SelectItem(picker->FindTreeItem(home));
        Click(dialog, wxID_OK);
        return wxID_OK;
    };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(property->GetValue().GetString(), CTessaraDoc::MakePageLink(home->m_pageId));
    EXPECT_EQ(changes, 1);

    modal.onShow = [](wxDialog*) { return wxID_CANCEL; };
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(property->GetValue().GetString(), CTessaraDoc::MakePageLink(home->m_pageId));
    EXPECT_EQ(changes, 1);
}
