// The shop buttons' click handlers: which platforms get one, the Paddle and
// PayPal variants, and the handlers run in node against stand-ins for
// jQuery and the shop libraries.
#include "output/HtmlGenerator.h"

#include "tests/output/GenerationTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

TEST(HtmlGeneratorEcommerce, PageWithoutPlatformsGetsNoHandlers)
{
    CHtmlGenerator generator;
    EXPECT_EQ(generator.GetEcommerceClickHandlers(wxS("a|b|c|d|e")), wxString());
}

TEST(HtmlGeneratorEcommerce, PaddleVendorNumberOrClientTokenByLength)
{
    CHtmlGenerator generator;
    generator.m_usesPaddle = true;
    const wxString classic = generator.GetEcommerceClickHandlers(wxS("|1234567890|"));
    EXPECT_TRUE(classic.StartsWith(wxS("   Paddle.Setup({vendor: 1234567890});\r\n")));
    EXPECT_NE(classic.Find(wxS("Paddle.Checkout.open({ product: product,")), wxNOT_FOUND);
    const wxString billing = generator.GetEcommerceClickHandlers(wxS("|live_1234567|"));
    EXPECT_TRUE(billing.StartsWith(wxS("   Paddle.Initialize({token: 'live_1234567', eventCallback:")));
    EXPECT_NE(billing.Find(wxS("items: [{priceId: product, quantity: quantity}]")), wxNOT_FOUND);
}

TEST(HtmlGeneratorEcommerce, PayPalMiniCartOrCartAddress)
{
    CHtmlGenerator generator;
    generator.m_usesPayPal = true;
    const wxString query = generator.GetEcommerceClickHandlers(wxString());
    EXPECT_NE(query.Find(wxS("/cgi-bin/webscr?add=1&cmd=")), wxNOT_FOUND);
    EXPECT_EQ(query.Find(wxS("data-on0")), wxNOT_FOUND);
    generator.m_hasCartButtons = true;
    EXPECT_NE(generator.GetEcommerceClickHandlers(wxString()).Find(wxS("url += \"&os5=\";")), wxNOT_FOUND);
    generator.m_hasPayPalCart = true;
    const wxString cart = generator.GetEcommerceClickHandlers(wxString());
    EXPECT_NE(cart.Find(wxS("paypal.minicart.cart.add(")), wxNOT_FOUND);
    EXPECT_NE(cart.Find(wxS("         os5: $(this).attr('data-os5'),\r\n")), wxNOT_FOUND);
    EXPECT_EQ(cart.Find(wxS("webscr")), wxNOT_FOUND);
}

// Every handler in the page's ready block, clicked in node: the buttons'
// data attributes reach the platform calls.
TEST(HtmlGeneratorEcommerce, HandlersRunAgainstTheShopLibraries)
{
    CHtmlGenerator generator;
    generator.m_usesEcwid = generator.m_usesGumroad = generator.m_usesPaddle = generator.m_usesPayPal =
        generator.m_usesStripe = generator.m_usesVibracartPro = generator.m_usesWebMoney = true;
    const wxString handlers = generator.GetEcommerceClickHandlers(wxS("|12345|||pk_test_'quoted'"));

    wxString harness;
    harness << wxS("const assert = require('assert');\n"
                   "const calls = [];\n"
                   "const clicks = {};\n"
                   "let current = {};\n"
                   "function $(what, props) {\n"
                   "  if (what === 'body') return { on: function(ev, sel, fn) { clicks[sel] = fn; } };\n"
                   "  if (typeof what === 'string' && what.charAt(0) === '<') {\n"
                   "    const node = { tag: what, props: props || {}, children: [], append: function(c) { "
                   "this.children.push(c); return this; }, hide: function() { return this; }, appendTo: function() { "
                   "return this; }, submit: function() { calls.push(['submit', this]); } };\n"
                   "    return node;\n"
                   "  }\n"
                   "  if (typeof what === 'string') return { each: function() {} };\n"
                   "  return { attr: function(name) { return current[name]; } };\n"
                   "}\n"
                   "function xProduct() {}\n"
                   "const Ecwid = { openPage: function(p, o) { calls.push(['ecwid', p, o]); } };\n"
                   "const Paddle = { Setup: function(o) { calls.push(['setup', o]); }, Checkout: { open: function(o) { "
                   "calls.push(['paddle', o]); } } };\n"
                   "function Stripe(key) { calls.push(['stripe', key]); return {}; }\n"
                   "function fetch(url, init) { calls.push(['fetch', url, JSON.parse(init.body)]); return { then: "
                   "function() { return this; }, catch: function() { return this; } }; }\n"
                   "const window = { open: function(url) { calls.push(['open', url]); }, location: {} };\n"
                   "function showCart() { calls.push(['showCart']); }\n"
                   "function cart_addItem(item) { calls.push(['cart', item]); }\n"
                   "function alert() {}\n"
                   "function click(platform, attributes) {\n"
                   "  current = attributes;\n"
                   "  clicks['[data-ecommerce-platform=\"' + platform + '\"]'].call(attributes, { preventDefault: "
                   "function() {}, stopPropagation: function() {} });\n"
                   "  return calls[calls.length - 1];\n"
                   "}\n")
            << handlers
            << wxS("assert.deepStrictEqual(calls[0], ['setup', { vendor: 12345 }]);\n"
                   "assert.deepStrictEqual(calls[1], ['stripe', \"pk_test_'quoted'\"]);\n"
                   "assert.deepStrictEqual(click('ecwid', { 'data-ecwid-product-id': '77' }), ['ecwid', 'product', "
                   "{ id: '77' }]);\n"
                   "assert.strictEqual(click('paddle', { 'data-product': '9', 'data-quantity': '2' })[1].product, "
                   "'9');\n"
                   "const paypal = click('paypal', { 'data-cmd': '_cart', 'data-business': 'shop@example.com', "
                   "'data-item-name': 'Tea & cake', 'data-amount': '3.50' });\n"
                   "assert.ok(paypal[1].includes('?add=1&cmd=_cart&business=shop%40example.com&item_name=Tea%20%26%"
                   "20cake'), paypal[1]);\n"
                   "assert.ok(!paypal[1].includes('&quantity='));\n"
                   "assert.ok(click('paypal', { 'data-quantity': '4' })[1].includes('&quantity=4&'));\n"
                   "assert.deepStrictEqual(click('stripe', { 'data-stripe-price-id': 'price_1', "
                   "'data-stripe-quantity': '2', 'data-stripe-payment-mode': 'payment', 'data-stripe-success-url': "
                   "'ok.html', 'data-stripe-cancel-url': 'no.html' }), ['fetch', 'stripe-checkout.php', { lineItems: "
                   "[{ price: 'price_1', quantity: 2 }], mode: 'payment', successUrl: 'ok.html', cancelUrl: 'no.html' "
                   "}]);\n"
                   "assert.deepStrictEqual(click('vibracartpro', { 'data-product-id': '' }), ['showCart']);\n"
                   "assert.deepStrictEqual(click('vibracartpro', { 'data-product-id': 'p1', 'data-currency': 'EUR' "
                   "}), ['cart', { item_number: 'p1', currency_code: 'EUR' }]);\n"
                   "const form = click('webmoney', { 'data-payee-purse': 'Z1', 'data-payment-amount': '5' })[1];\n"
                   "assert.ok(form.props.action.endsWith('/lmi/payment.asp'));\n"
                   "assert.deepStrictEqual(form.children.map(function(c) { return c.props.name; }), "
                   "['LMI_PAYEE_PURSE', 'LMI_PAYMENT_DESC', 'LMI_PAYMENT_AMOUNT', 'LMI_SUCCESS_URL', 'LMI_FAIL_URL', "
                   "'LMI_SIM_MODE']);\n"
                   "console.log('handled');\n");
    ScratchFolder scratch;
    const wxString path = scratch.Write(wxS("handlers.js"), harness.utf8_string());
    std::string printed;
    EXPECT_EQ(RunTool({wxS("node"), path}, printed), 0) << printed;
    EXPECT_NE(printed.find("handled"), std::string::npos) << printed;
}

} // namespace
