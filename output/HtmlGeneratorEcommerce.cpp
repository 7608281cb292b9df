// The click handlers of shop buttons: one delegated jQuery handler per shop
// platform the page uses, appended to the page's document-ready block. The
// buttons carry no script of their own, only data attributes that name the
// platform and the item.
#include "output/HtmlGenerator.h"

#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"

namespace
{

// The opening lines of a delegated click handler for one platform value.
wxString ClickHandlerStart(const wxString& platform)
{
    wxString text;
    text << wxS("   $('body').on('click','[data-ecommerce-platform=\"") << platform << wxS("\"]', function(e)\r\n")
         << wxS("   {\r\n") << wxS("      e.preventDefault();\r\n");
    return text;
}

wxString PayPalMiniCartBody(bool withOptions)
{
    wxString text;
    text << wxS("      e.stopPropagation();\r\n") << wxS("      paypal.minicart.cart.add(\r\n") << wxS("      {\r\n")
         << wxS("         amount: $(this).attr('data-amount'),\r\n")
         << wxS("         currency_code: $(this).attr('data-currency-code'),\r\n")
         << wxS("         business: $(this).attr('data-business'),\r\n")
         << wxS("         item_name: $(this).attr('data-item-name'),\r\n")
         << wxS("         item_number: $(this).attr('data-item-number'),\r\n")
         << wxS("         shipping: $(this).attr('data-shipping'),\r\n")
         << wxS("         shipping2: $(this).attr('data-shipping2'),\r\n")
         << wxS("         handling_cart: $(this).attr('data-handling'),\r\n")
         << wxS("         no_shipping: $(this).attr('data-no_shipping'),\r\n")
         << wxS("         quantity: $(this).attr('data-quantity') ? $(this).attr('data-quantity') : 1,\r\n")
         << wxS("         shipping_weight: $(this).attr('data-weight'),\r\n");
    if (withOptions)
        for (int n = 0; n <= 5; ++n)
            text << wxString::Format(wxS("         on%d: $(this).attr('data-on%d'),\r\n"), n, n)
                 << wxString::Format(wxS("         os%d: $(this).attr('data-os%d'),\r\n"), n, n);
    text << wxS("         return: $(this).attr('data-success-url'),\r\n")
         << wxS("         cancel_return: $(this).attr('data-cancel-url')\r\n") << wxS("      });\r\n   });\r\n");
    return text;
}

// One "&key=" + encoded attribute pair of the PayPal cart address.
wxString PayPalQueryField(const wxString& key, const wxString& attribute)
{
    wxString text;
    text << wxS("      url += \"&") << key << wxS("=\";\r\n") << wxS("      url += encodeURIComponent($(this).attr('")
         << attribute << wxS("'));\r\n");
    return text;
}

wxString PayPalQueryBody(bool withOptions)
{
    wxString text;
    text << wxS("      var url = \"https://") << CHtmlGenerator::GetPayPalHost()
         << wxS("/cgi-bin/webscr?add=1&cmd=\";\r\n") << wxS("      url += $(this).attr('data-cmd');\r\n")
         << PayPalQueryField(wxS("business"), wxS("data-business"))
         << PayPalQueryField(wxS("item_name"), wxS("data-item-name"))
         << PayPalQueryField(wxS("item_number"), wxS("data-item-number"))
         << PayPalQueryField(wxS("amount"), wxS("data-amount"))
         << PayPalQueryField(wxS("currency_code"), wxS("data-currency-code"))
         << wxS("      if ($(this).attr('data-quantity'))\r\n") << wxS("      {\r\n")
         << wxS("         url += \"&quantity=\";\r\n")
         << wxS("         url += encodeURIComponent($(this).attr('data-quantity'));\r\n") << wxS("      }\r\n")
         << PayPalQueryField(wxS("shipping"), wxS("data-shipping"))
         << PayPalQueryField(wxS("shipping2"), wxS("data-shipping2"))
         << PayPalQueryField(wxS("handling"), wxS("data-handling"))
         << PayPalQueryField(wxS("no_shipping"), wxS("data-no_shipping"));
    if (withOptions)
        for (int n = 0; n <= 5; ++n)
            text << PayPalQueryField(wxString::Format(wxS("on%d"), n), wxString::Format(wxS("data-on%d"), n))
                 << PayPalQueryField(wxString::Format(wxS("os%d"), n), wxString::Format(wxS("data-os%d"), n));
    text << PayPalQueryField(wxS("return"), wxS("data-success-url"))
         << PayPalQueryField(wxS("cancel_return"), wxS("data-cancel-url"))
         << wxS("      window.open(url, '_click');\r\n   });\r\n");
    return text;
}

wxString WebMoneyField(const wxString& name, const wxString& value)
{
    wxString text;
    text << wxS("      webMoneyForm.append($('<input>', { 'name': '") << name << wxS("', 'value': ") << value
         << wxS(", 'type': 'hidden' }));\r\n");
    return text;
}

} // namespace

wxString CHtmlGenerator::GetPayPalHost()
{
    return wxS("www.paypal.com");
}

wxString CHtmlGenerator::GetWebMoneyHost()
{
    return wxS("merchant.webmoney.ru");
}

wxString CHtmlGenerator::GetEcommerceClickHandlers() const
{
    return GetEcommerceClickHandlers(m_document ? m_document->EcommerceSettings : wxString());
}

wxString CHtmlGenerator::GetEcommerceClickHandlers(const wxString& ecommerceSettings) const
{
    wxString text;
    if (m_usesEcwid)
    {
        text << ClickHandlerStart(wxS("ecwid"))
             << wxS("      var productID = $(this).attr('data-ecwid-product-id');\r\n")
             << wxS("      Ecwid.openPage('product', {id: productID});\r\n") << wxS("   }), xProduct();\r\n");
        text << ClickHandlerStart(wxS("ecwid-cart")) << wxS("      Ecwid.openPage('cart');\r\n") << wxS("   });\r\n");
    }
    if (m_usesGumroad)
        text << wxS("   $('[data-ecommerce-platform=\"gumroad\"]').each(function()\r\n") << wxS("   {\r\n")
             << wxS("      $(this).attr('href', $(this).attr('data-href'));\r\n") << wxS("   });\r\n");
    if (m_usesPaddle)
    {
        const wxString vendor = GetToken(ecommerceSettings, 1, wxT('|'));
        // A vendor number is short; a client token of Paddle Billing is not.
        const bool classic = vendor.length() < 11;
        if (classic)
            text << wxS("   Paddle.Setup({vendor: ") << vendor << wxS("});\r\n");
        else
            text << wxS("   Paddle.Initialize({token: '") << JsStringEscape(vendor)
                 << wxS("', eventCallback: function(data) { console.log(data); }});\r\n");
        text << ClickHandlerStart(wxS("paddle")) << wxS("      var product = $(this).attr('data-product');\r\n")
             << wxS("      var allowQuantity = $(this).attr('data-allow-quantity');\r\n")
             << wxS("      var quantity = $(this).attr('data-quantity');\r\n")
             << wxS("      var coupon = $(this).attr('data-coupon');\r\n")
             << wxS("      var successUrl = $(this).attr('data-success');\r\n");
        if (classic)
            text << wxS(
                "      Paddle.Checkout.open({ product: product, allowQuantity: allowQuantity, quantity: quantity, "
                "coupon: coupon, success: successUrl });\r\n");
        else
            text << wxS("      Paddle.Checkout.open({ items: [{priceId: product, quantity: quantity}], discountCode: "
                        "coupon, settings: {successUrl: successUrl} });\r\n");
        text << wxS("   });\r\n");
    }
    if (m_usesPayPal)
        text << ClickHandlerStart(wxS("paypal"))
             << (m_hasPayPalCart ? PayPalMiniCartBody(m_hasCartButtons) : PayPalQueryBody(m_hasCartButtons));
    if (m_usesStripe)
        text << wxS("   var stripe = Stripe('") << JsStringEscape(GetToken(ecommerceSettings, 4, wxT('|')))
             << wxS("');\r\n") << ClickHandlerStart(wxS("stripe"))
             << wxS("      var mode = $(this).attr('data-stripe-payment-mode');\r\n")
             << wxS("      var price = $(this).attr('data-stripe-price-id');\r\n")
             << wxS("      var quantity = parseInt($(this).attr('data-stripe-quantity'));\r\n")
             << wxS("      var successUrl = $(this).attr('data-stripe-success-url');\r\n")
             << wxS("      var cancelUrl = $(this).attr('data-stripe-cancel-url');\r\n")
             << wxS("      fetch('stripe-checkout.php', {\r\n") << wxS("         method: 'POST',\r\n")
             << wxS("         headers: { 'Content-Type': 'application/json' },\r\n")
             << wxS("         body: JSON.stringify({ lineItems: [{price: price, quantity: quantity}], mode: mode, "
                    "successUrl: successUrl, cancelUrl: cancelUrl })\r\n")
             << wxS("      })\r\n") << wxS("      .then(function(response) { return response.json(); })\r\n")
             << wxS("      .then(function(session) {\r\n") << wxS("         if (session.url) {\r\n")
             << wxS("            window.location.href = session.url;\r\n") << wxS("         } else {\r\n")
             << wxS("            alert(session.error || 'Failed to create checkout session');\r\n")
             << wxS("         }\r\n") << wxS("      })\r\n") << wxS("      .catch(function(err) {\r\n")
             << wxS("         alert('Error: ' + err);\r\n") << wxS("      });\r\n") << wxS("   });\r\n");
    if (m_usesVibracartPro)
        text << ClickHandlerStart(wxS("vibracartpro"))
             << wxS("      var product = $(this).attr('data-product-id');\r\n")
             << wxS("      var currency = $(this).attr('data-currency');\r\n") << wxS("      if (product === '')\r\n")
             << wxS("      {\r\n") << wxS("         showCart();\r\n") << wxS("      }\r\n") << wxS("      else\r\n")
             << wxS("      {\r\n") << wxS("         cart_addItem({item_number:product,currency_code:currency});\r\n")
             << wxS("      }\r\n") << wxS("   });\r\n");
    if (m_usesWebMoney)
        text << ClickHandlerStart(wxS("webmoney"))
             << wxS("      var payeePurse = $(this).attr('data-payee-purse');\r\n")
             << wxS("      var paymentDesc = $(this).attr('data-payment-desc')\r\n")
             << wxS("      var paymentAmount = $(this).attr('data-payment-amount')\r\n")
             << wxS("      var successUrl = $(this).attr('data-success-url');\r\n")
             << wxS("      var failUrl = $(this).attr('data-fail-url');\r\n")
             << wxS("      var webMoneyForm = $('<form>', { 'action': 'https://") << GetWebMoneyHost()
             << wxS("/lmi/payment.asp', 'method' : 'POST' });\r\n")
             << WebMoneyField(wxS("LMI_PAYEE_PURSE"), wxS("payeePurse"))
             << WebMoneyField(wxS("LMI_PAYMENT_DESC"), wxS("paymentDesc"))
             << WebMoneyField(wxS("LMI_PAYMENT_AMOUNT"), wxS("paymentAmount"))
             << WebMoneyField(wxS("LMI_SUCCESS_URL"), wxS("successUrl"))
             << WebMoneyField(wxS("LMI_FAIL_URL"), wxS("failUrl")) << WebMoneyField(wxS("LMI_SIM_MODE"), wxS("'0'"))
             << wxS("      webMoneyForm.hide().appendTo('body');\r\n")
             << wxS("      webMoneyForm.submit();\r\n   });\r\n");
    return text;
}
