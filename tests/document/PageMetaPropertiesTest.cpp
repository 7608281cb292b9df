// The master page, Twitter card and hreflang properties of the page sheet:
// what their cells show and how their buttons edit copies of the page's
// values through the registered dialogs.
#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/properties/PropertyGridFixture.h"

#include "document/PageMetaProperties.h"
#include "document/TessaraPage.h"
#include "document/WebEmbeddedPage.h"

#include <memory>

namespace
{

class PageMetaPropertiesTest : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        CPropertyServices::Get().SetMainFrameProvider([this] { return frame; });
        home = site.AddItem("index");
        contact = site.AddItem("contact");
        contact->m_pageId = 12;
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

    wxMasterFrameProperty* AppendMaster(const wxString& value)
    {
        // Each cell gets a name of its own within the grid.
        wxMasterFrameProperty* property =
            new wxMasterFrameProperty("Page", wxString::Format("Page%d", ++masterCount), value);
        property->m_document = &site.document;
        property->m_pageItem = home;
        grid->Append(property);
        return property;
    }

    ObjectTestSite site;
    CTessaraPageItem* home = nullptr;
    CTessaraPageItem* contact = nullptr;
    CTessaraPage* page = nullptr;
    int masterCount = 0;
};

} // namespace

TEST_F(PageMetaPropertiesTest, cells_show_the_page_name_or_the_collection_text)
{
    // The referenced page's address relative to the edited page.
    const wxString shown = AppendMaster("smartlink://page00012")->GetValueAsString();
    EXPECT_TRUE(shown == "contact.html" || shown == "./contact.html") << shown;
    EXPECT_EQ(AppendMaster("master_page")->GetValueAsString(), "master_page");
    // A reference to a page that is gone shows what the link resolver gives.
    EXPECT_EQ(AppendMaster("smartlink://page00099")->GetValueAsString(),
              site.document.ResolveSmartLink("smartlink://page00099", home));

    wxTwitterCardProperty* card = new wxTwitterCardProperty("Twitter Card", wxPG_LABEL, wxString());
    wxHrefLangProperty* hreflang = new wxHrefLangProperty("hreflang", wxPG_LABEL, wxString());
    page->m_hreflang.Add("de|https://example.de/");
    page->m_twitterCardType = 2;
    card->m_page = page;
    hreflang->m_page = page;
    grid->Append(card);
    grid->Append(hreflang);
    EXPECT_EQ(card->GetValueAsString(), "(Collection)");
    EXPECT_EQ(hreflang->GetValueAsString(), "(Collection)");

    for (wxPGProperty* property :
         {static_cast<wxPGProperty*>(card), static_cast<wxPGProperty*>(hreflang), grid->GetPropertyByName("Page1")})
        EXPECT_TRUE(property->HasFlag(wxPG_PROP_NOEDITOR)) << property->GetName();
}

TEST_F(PageMetaPropertiesTest, classes_can_be_created_by_name)
{
    for (const char* name : {"wxMasterFrameProperty", "wxTwitterCardProperty", "wxHrefLangProperty"})
    {
        std::unique_ptr<wxObject> object(wxCreateDynamicObject(name));
        wxPGProperty* property = wxDynamicCast(object.get(), wxPGProperty);
        ASSERT_TRUE(property) << name;
        EXPECT_TRUE(property->HasFlag(wxPG_PROP_NOEDITOR)) << name;
    }
}

TEST_F(PageMetaPropertiesTest, picking_a_page_sets_a_five_digit_reference)
{
    int preselected = -2;
    int pick = 7;
    bool confirm = true;
    CWebEmbeddedPage::SetPagePicker(
        [&](CTessaraDoc* document, CTessaraPageItem* hostItem, int preselectId, int& chosenId)
        {
            EXPECT_EQ(document, &site.document);
            EXPECT_EQ(hostItem, home);
            preselected = preselectId;
            chosenId = pick;
            return confirm;
        });
    wxMasterFrameProperty* property = AppendMaster("smartlink://page00012");
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(preselected, 12);
    EXPECT_EQ(property->GetValue().GetString(), "smartlink://page00007");
    EXPECT_EQ(changes, 1);

    // Cancel, or OK without a picked page, leaves the value.
    confirm = false;
    ASSERT_TRUE(PressButton(property));
    confirm = true;
    pick = -1;
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(property->GetValue().GetString(), "smartlink://page00007");
    EXPECT_EQ(changes, 1);

    // A reference to no page of the site preselects nothing.
    pick = 2;
    wxMasterFrameProperty* stale = AppendMaster("smartlink://page00099");
    ASSERT_TRUE(PressButton(stale));
    EXPECT_EQ(preselected, -1);
}

TEST_F(PageMetaPropertiesTest, twitter_card_is_written_back_only_on_ok)
{
    page->m_twitterCardType = 1;
    page->m_twitterTitle = "Old title";
    page->m_twitterPlayerHeight = "360";
    bool confirm = false;
    CTwitterCardSettings given;
    CPageMetaDialogs::SetTwitterCardEditor(
        [&](wxWindow* parent, CTwitterCardSettings& settings)
        {
            EXPECT_EQ(parent, frame);
            given = settings;
            settings.type = 3;
            settings.title = "New title";
            settings.player = "https://example.com/player";
            return confirm;
        });
    wxTwitterCardProperty* property = new wxTwitterCardProperty("Twitter Card", wxPG_LABEL, wxString());
    grid->Append(property);
    // Without a page the button is ignored.
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(given.title, "");

    property->m_page = page;
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(given.type, 1);
    EXPECT_EQ(given.title, "Old title");
    EXPECT_EQ(given.playerHeight, "360");
    EXPECT_EQ(page->m_twitterCardType, 1);
    EXPECT_EQ(page->m_twitterTitle, "Old title");
    EXPECT_EQ(changes, 0);

    confirm = true;
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(page->m_twitterCardType, 3);
    EXPECT_EQ(page->m_twitterTitle, "New title");
    EXPECT_EQ(page->m_twitterPlayer, "https://example.com/player");
    EXPECT_EQ(page->m_twitterPlayerHeight, "360");
    EXPECT_EQ(changes, 1);
}

TEST_F(PageMetaPropertiesTest, hreflang_list_is_replaced_only_on_ok)
{
    page->m_hreflang.Add("de|https://example.de/");
    bool confirm = false;
    CPageMetaDialogs::SetHrefLangEditor(
        [&](wxWindow*, wxArrayString& entries)
        {
            entries.Add("fr|https://example.fr/");
            return confirm;
        });
    wxHrefLangProperty* property = new wxHrefLangProperty("hreflang", wxPG_LABEL, wxString());
    property->m_page = page;
    grid->Append(property);
    ASSERT_TRUE(PressButton(property));
    EXPECT_EQ(page->m_hreflang.GetCount(), 1u);
    EXPECT_EQ(changes, 0);
    confirm = true;
    ASSERT_TRUE(PressButton(property));
    ASSERT_EQ(page->m_hreflang.GetCount(), 2u);
    EXPECT_EQ(page->m_hreflang[1], "fr|https://example.fr/");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(property->GetValueAsString(), "(Collection)");
}
