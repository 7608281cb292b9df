// Event attributes with the Ecommerce data attributes, handler functions,
// the actions an object uses, its event files and renaming of targets.
#include "EventScriptSite.h"

#include "../support/LogCapture.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <gtest/gtest.h>

namespace
{

void AddEvent(CTessaraObject* object, const CEventEx& event)
{
    object->m_events.Add(event);
}

CEventEx Ecommerce(const wxString& eventName, int platform, const wxString& fields, int left = 0)
{
    CEventEx event = MakeEvent(CEventEx::ActionEcommerce, wxS("(self)"), eventName);
    event.m_Top = platform;
    event.m_Left = left;
    event.m_Script = fields;
    return event;
}

// A product record of 17 fields with the given ones set.
wxString Fields(std::initializer_list<std::pair<int, const char*>> values)
{
    wxString fields[17];
    for (const auto& value : values)
        fields[value.first] = wxString::FromUTF8(value.second);
    wxString text = fields[0];
    for (int i = 1; i < 17; ++i)
        text << wxS("|") << fields[i];
    return text;
}

// A fresh folder below the system's temporary folder, removed afterwards.
struct TempFolder
{
    TempFolder()
    {
        path = wxFileName::CreateTempFileName(wxS("corvela-events"));
        wxRemoveFile(path);
        wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    ~TempFolder() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }
    wxString path;
};

} // namespace

TEST(TessaraObjectEvents, StatementsOfOneEventShareAnAttribute)
{
    EventScriptSite site;
    AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("Plain")));
    AddEvent(site.owner, MakeEvent(CEventEx::ActionHide, wxS("Wrapped"), wxS("OnClick")));
    AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("Plain"), wxS("onmouseenter")));
    AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("Plain"), wxS("onscrollreveal")));
    EXPECT_EQ(site.owner->GetEventAttributes(),
              "onclick=\"ShowObject('Plain', 1);ShowObject('ts_Wrapped', 0);return false;\" "
              "onmouseenter=\"ShowObject('Plain', 1);return false;\"");
}

TEST(TessaraObjectEvents, ActionWithoutStatementStillWritesTheAttribute)
{
    EventScriptSite site;
    AddEvent(site.owner, MakeEvent(CEventEx::ActionMediaPlay, wxS("FullPage")));
    EXPECT_EQ(site.owner->GetEventAttributes(), "onclick=\";return false;\"");
}

TEST(TessaraObjectEvents, QuoteInScriptCannotEndTheAttribute)
{
    EventScriptSite site;
    CEventEx event = MakeEvent(CEventEx::ActionJavascript, wxS("Plain"));
    event.m_Script = wxS("alert(\"a & b\")");
    AddEvent(site.owner, event);
    EXPECT_EQ(site.owner->GetEventAttributes(), "onclick=\"alert(&quot;a &amp; b&quot;);return false;\"");
}

TEST(TessaraObjectEvents, EcommerceAttributesKeepTheirPlaceInTheOrder)
{
    {
        EventScriptSite site;
        AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("Plain")));
        AddEvent(site.owner, Ecommerce(wxS("onclick"), CEventEx::CheckoutEcwid, wxString()));
        EXPECT_EQ(site.owner->GetEventAttributes(),
                  "data-ecommerce-platform=\"ecwid-cart\" onclick=\"ShowObject('Plain', 1);return false;\"");
    }
    {
        EventScriptSite site;
        AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("Plain"), wxS("ondblclick")));
        AddEvent(site.owner, Ecommerce(wxS("onclick"), CEventEx::CheckoutEcwid, wxString()));
        EXPECT_EQ(site.owner->GetEventAttributes(),
                  "data-ecommerce-platform=\"ecwid-cart\" ondblclick=\"ShowObject('Plain', 1);return false;\"");
    }
    {
        EventScriptSite site;
        AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("Plain")));
        AddEvent(site.owner, Ecommerce(wxS("ondblclick"), CEventEx::CheckoutEcwid, wxS("123")));
        EXPECT_EQ(site.owner->GetEventAttributes(),
                  "onclick=\"ShowObject('Plain', 1);return false;\" data-ecommerce-platform=\"ecwid\" "
                  "data-ecwid-product-id=\"123\"");
    }
}

TEST(TessaraObjectEvents, EcommerceAttributesPerPlatform)
{
    EventScriptSite site;
    site.document.WebsiteAddress = wxS("https://shop.example.com//");
    site.document.EcommerceSettings = wxS("store|vendor|pay@example.com|key");
    CTessaraPageItem* folder = site.AddItem(wxS("shop"), nullptr, true);
    CTessaraPageItem* thanks = site.AddItem(wxS("thanks"), folder);
    const wxString thanksLink = wxString::Format(wxS("smartlink://page%05d"), thanks->m_pageId);

    struct Case
    {
        const char* label;
        CEventEx event;
        const char* expected;
    };
    const Case cases[] = {
        {"gumroad single product",
         Ecommerce(wxS("onclick"), CEventEx::CheckoutGumroad, Fields({{0, "prod"}, {9, "1"}})),
         "data-ecommerce-platform=\"gumroad\" data-gumroad-single-product=\"true\" data-href=\"prod\""},
        {"paddle single product",
         Ecommerce(wxS("onclick"), CEventEx::CheckoutPaddle,
                   Fields({{0, "p1"}, {1, "2"}, {2, "https://elsewhere.com/ok"}, {4, "C"}, {9, "1"}})),
         "data-ecommerce-platform=\"paddle\" data-theme=\"none\" data-product=\"p1\" data-allow-quantity=\"false\" "
         "data-quantity=\"2\" data-coupon=\"C\" data-success=\"https://shop.example.com/\""},
        {"paypal with only no_shipping",
         Ecommerce(wxS("onclick"), CEventEx::CheckoutPaypal,
                   Fields({{0, "n1"}, {2, ""}, {5, "9.99"}, {8, "Mug"}, {10, "EUR"}, {11, "1"}, {15, "0"}})),
         "data-ecommerce-platform=\"paypal\" data-business=\"pay@example.com\" data-item-name=\"Mug\" "
         "data-item-number=\"n1\" data-amount=\"9.99\" data-currency-code=\"EUR\" "
         "data-success-url=\"https://shop.example.com/\" data-cancel-url=\"https://shop.example.com/\" "
         "data-cmd=\"_xclick\" data-no_shipping=\"0\""},
        {"stripe subscription returns to a page",
         Ecommerce(wxS("onclick"), CEventEx::CheckoutStripe, Fields({{0, "price_1"}, {1, "1"}}), 1),
         "data-ecommerce-platform=\"stripe\" data-stripe-payment-mode=\"subscription\" data-stripe-theme=\"none\" "
         "data-stripe-price-id=\"price_1\" data-stripe-quantity=\"1\" "
         "data-stripe-success-url=\"https://shop.example.com/\" data-stripe-cancel-url=\"https://shop.example.com/\""},
        {"snipcart checkout", Ecommerce(wxS("onclick"), CEventEx::CheckoutSnipcart, wxString()),
         "data-ecommerce-platform=\"snipcart\" class=\"snipcart-checkout\""},
        {"snipcart item",
         Ecommerce(wxS("onclick"), CEventEx::CheckoutSnipcart,
                   Fields({{0, "mug"}, {5, "5"}, {6, "A \"big\" mug"}, {7, "/home/u/mug.png"}, {8, "Joe's mug"}})),
         "data-ecommerce-platform=\"snipcart\" class=\"snipcart-add-item\" data-item-id=\"mug\" "
         "data-item-name=\"Joe's mug\" data-item-price=\"5\" data-item-url=\"https://shop.example.com/index.html\" "
         "data-item-description=\"A &quot;big&quot; mug\" data-item-image=\"mug.png\""},
        {"vibracart", Ecommerce(wxS("onclick"), CEventEx::CheckoutVibraCartPro, Fields({{0, "v"}, {10, "USD"}})),
         "data-ecommerce-platform=\"vibracartpro\" data-product-id=\"v\" data-currency=\"USD\""},
        {"unknown platform", Ecommerce(wxS("onclick"), 99, wxS("x")), ""},
    };
    for (const Case& c : cases)
    {
        site.owner->m_events.Clear();
        AddEvent(site.owner, c.event);
        EXPECT_EQ(site.owner->GetEventAttributes(), wxString::FromUTF8(c.expected)) << c.label;
    }

    // A page link names the page's folder, name and extension.
    site.owner->m_events.Clear();
    AddEvent(site.owner, Ecommerce(wxS("onclick"), CEventEx::CheckoutWebMoney,
                                   Fields({{0, "Z1"}, {2, thanksLink.utf8_str()}, {5, "1"}, {8, "Gift"}})));
    EXPECT_EQ(site.owner->GetEventAttributes(),
              "data-ecommerce-platform=\"webmoney\" data-payee-purse=\"Z1\" data-payment-desc=\"Gift\" "
              "data-payment-amount=\"1\" data-success-url=\"https://shop.example.com/shop/thanks.html\" "
              "data-fail-url=\"https://shop.example.com/\"");
}

TEST(TessaraObjectEvents, HandlerFunctionsForAnimationAndTouchEvents)
{
    EventScriptSite site;
    site.owner->m_name = wxS("my-box 1");
    AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("Plain"), wxS("ontouchstart")));
    AddEvent(site.owner, MakeEvent(CEventEx::ActionHide, wxS("Plain"), wxS("onanimationend")));
    AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("Plain"), wxS("onclick")));
    EXPECT_EQ(site.owner->GetEventHandlers(), "var el = document.getElementById('my-box 1');\r\n"
                                              "if (el.addEventListener)\r\n"
                                              "{\r\n"
                                              "   el.addEventListener('animationend', onAnimationEndmybox_1);\r\n"
                                              "   el.addEventListener('touchstart', ontouchstartmybox_1);\r\n"
                                              "}\r\n"
                                              "function onAnimationEndmybox_1(e)\r\n"
                                              "{\r\n"
                                              "   ShowObject('Plain', 0);\r\n"
                                              "}\r\n"
                                              "function ontouchstartmybox_1(e)\r\n"
                                              "{\r\n"
                                              "   ShowObject('Plain', 1);\r\n"
                                              "}\r\n");

    CWebText* text = site.Place(site.page, new CWebText(wxRect(0, 0, 10, 10)), wxS("Words"));
    AddEvent(text, MakeEvent(CEventEx::ActionShow, wxS("Plain"), wxS("onTransitionEnd")));
    EXPECT_TRUE(text->GetEventHandlers().StartsWith(wxS("var el = document.getElementById('ts_Words');\r\n")));

    site.owner->m_events.Clear();
    AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("Plain"), wxS("onclick")));
    EXPECT_EQ(site.owner->GetEventHandlers(), "");
}

TEST(TessaraObjectEvents, HasEventLooksAtTargetsAndConditions)
{
    EventScriptSite site;
    AddEvent(site.owner, MakeEvent(CEventEx::ActionMediaPlay, wxS("Flexible")));
    EXPECT_FALSE(site.owner->HasEvent(CEventEx::ActionMediaPlay));
    AddEvent(site.owner, MakeEvent(CEventEx::ActionMediaPlay, wxS("FullPage")));
    EXPECT_TRUE(site.owner->HasEvent(CEventEx::ActionMediaPlay));

    // Show of a flow target needs the effect functions.
    EXPECT_FALSE(site.owner->HasEvent(CEventEx::ActionShowWithEffect));
    site.owner->m_conditions.Add(MakeCondition(wxS("checked"), CCondition::ActionShow, wxS("Floating")));
    EXPECT_TRUE(site.owner->HasEvent(CEventEx::ActionShowWithEffect));
    EXPECT_TRUE(site.owner->HasEvent(CEventEx::ActionShow));
    EXPECT_FALSE(site.owner->HasEvent(CEventEx::ActionHideWithEffect));
    EXPECT_FALSE(site.owner->HasEvent(CEventEx::ActionSetClass));
    site.owner->m_conditions.Add(MakeCondition(wxS("checked"), CCondition::ActionSetClass, wxS("Plain")));
    EXPECT_TRUE(site.owner->HasEvent(CEventEx::ActionSetClass));

    wxArrayString files;
    files.Add(wxS("jquery-1.12.4.min.js"));
    site.owner->GetEventScriptFiles(files);
    ASSERT_EQ(files.GetCount(), 2u);
    EXPECT_EQ(files[1], "jquery-ui.min.js");
}

TEST(TessaraObjectEvents, PublishEventFilesCopiesLocalImagesAndGoesOn)
{
    EventScriptSite site;
    TempFolder source;
    TempFolder output;
    const wxString image = source.path + wxS("/photo.png");
    {
        wxFFile file(image, wxS("wb"));
        ASSERT_TRUE(file.IsOpened());
        file.Write(wxS("picture"));
    }
    CAppContext::Get().SetPublishFolderProvider([](const wxString&, const CTessaraObject*) { return wxS("images"); });

    CEventEx missing = MakeEvent(CEventEx::ActionSetImage, wxS("Plain"));
    missing.m_FileName = source.path + wxS("/missing.png");
    AddEvent(site.owner, missing);
    CEventEx setImage = MakeEvent(CEventEx::ActionSetImage, wxS("Plain"));
    setImage.m_FileName = image;
    AddEvent(site.owner, setImage);
    CEventEx web = MakeEvent(CEventEx::ActionSetImage, wxS("Plain"));
    web.m_FileName = wxS("https://example.com/remote.png");
    AddEvent(site.owner, web);

    LogCapture log;
    EXPECT_TRUE(site.owner->PublishEventFiles(output.path));
    EXPECT_TRUE(wxFileExists(output.path + wxS("/images/photo.png")));
    EXPECT_FALSE(wxFileExists(output.path + wxS("/images/missing.png")));
    EXPECT_FALSE(wxFileExists(output.path + wxS("/images/remote.png")));
}

TEST(TessaraObjectEvents, rename_matches_ids_exactly)
{
    EventScriptSite site;
    AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("Box")));
    AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("box")));
    AddEvent(site.owner, MakeEvent(CEventEx::ActionShow, wxS("(self)")));
    site.owner->m_conditions.Add(MakeCondition(wxS("checked"), CCondition::ActionShow, wxS("Box")));
    site.owner->m_conditions.Add(MakeCondition(wxS("checked"), CCondition::ActionShow, wxS("BOX")));

    site.owner->RenameReferences(wxS("Box"), wxS("Panel2"));
    EXPECT_EQ(site.owner->m_events[0].m_Target, "Panel2");
    EXPECT_EQ(site.owner->m_events[1].m_Target, "box");
    EXPECT_EQ(site.owner->m_events[2].m_Target, "(self)");
    EXPECT_EQ(site.owner->m_conditions[0].m_Target, "Panel2");
    EXPECT_EQ(site.owner->m_conditions[1].m_Target, "BOX");
}
