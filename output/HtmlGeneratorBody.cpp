// The page body: from the end of the head to the end of the document, with
// the page's wrappers around the objects' HTML, the text placed outside and
// after the page container, the event handlers, the preloader, style sheets
// and scripts moved to the end when the site asks for it, and the scripts of
// the shop services the page uses.
#include "output/HtmlGenerator.h"

#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <wx/intl.h>

#include <vector>

namespace
{

const wxString Eol = wxS("\r\n");

// The hosts of the shop services' client libraries.
const wxString EcwidScript = wxS("https://app.ecwid.com/script.js?");
const wxString GumroadScript = wxS("https://gumroad.com/js/gumroad.js");
const wxString PaddleClassicScript = wxS("https://cdn.paddle.com/paddle/paddle.js");
const wxString PaddleScript = wxS("https://cdn.paddle.com/paddle/v2/paddle.js");
const wxString SnipcartTheme = wxS("https://cdn.snipcart.com/themes/v3.0.27/default/snipcart.js");
const wxString SnipcartScript = wxS("https://cdn.snipcart.com/scripts/snipcart.js");
const wxString StripeScript = wxS("https://js.stripe.com/v3");
const wxString PayPalSdkScript = wxS("https://www.paypal.com/sdk/js?client-id=");

// Moves every link element except canonical and alternate links to the end
// of the text, in the order found.
void MoveLinksToEnd(wxString& page)
{
    static const wxString Open = wxS("<link");
    wxString kept;
    kept.reserve(page.length());
    wxString moved;
    size_t copied = 0;
    size_t at = page.find(Open);
    while (at != wxString::npos)
    {
        size_t end = page.find(wxS(">\r\n"), at);
        if (end != wxString::npos)
            end += 3;
        else
        {
            end = page.find('>', at);
            if (end == wxString::npos)
                break;
            end += 1;
        }
        const wxString tag = page.substr(at, end - at);
        if (tag.Contains(wxS("rel=\"canonical\"")) || tag.Contains(wxS("rel=\"alternate\"")))
        {
            at = page.find(Open, at + 1);
            continue;
        }
        kept.append(page, copied, at - copied);
        moved << tag;
        copied = end;
        at = page.find(Open, end);
    }
    kept.append(page, copied, wxString::npos);
    page = kept + moved;
}

} // namespace

void CHtmlGenerator::AppendBody(wxString& page)
{
    CTessaraPage* pageRecord = m_pageItem ? &m_pageItem->m_page : nullptr;
    CTessaraDoc* document = pageRecord && pageRecord->m_document ? pageRecord->m_document : m_document;

    page << wxS("</head>") << Eol;

    page << wxS("<body");
    if (!m_bodyClass.empty())
        page << wxS(" class=\"") << QuoteAttribute(m_bodyClass) << wxS("\"");
    if (m_usesScrollSpy)
        page << wxS(" data-bs-spy=\"scroll\"");
    if (m_pageEvents.GetCount() > 0)
    {
        // A stand-in object of the page carries the page's events.
        CTessaraObject events;
        events.m_pageItem = m_pageItem;
        events.m_document = document;
        for (size_t i = 0; i < m_pageEvents.GetCount(); ++i)
            events.m_events.Add(m_pageEvents[i]);
        if (!m_outputFolder.empty() && !events.PublishEventFiles(m_outputFolder))
            m_errors.push_back(_("The files of the page's events could not be written."));
        const wxString attributes = events.GetEventAttributes();
        if (!attributes.empty())
            page << wxS(" ") << attributes;
    }
    if (!m_customCode[CodeInsideBody].empty())
        page << wxS(" ") << m_customCode[CodeInsideBody];
    page << wxS(">") << Eol;

    const bool noOverflow = m_overflowX == 5;
    if (noOverflow)
        page << wxS("<div id=\"no-overflow\">") << Eol;

    if (!m_customCode[CodeAfterBody].empty())
        page << m_customCode[CodeAfterBody] << Eol;
    page << m_outsideHtml;

    const bool center = m_centerInBrowser, fullHeight = m_fullHeight, fullSize = m_fullPageSize;
    const bool container = !(!center && !fullHeight && !fullSize) && !(center && fullHeight && fullSize);
    if (fullHeight && !(center && fullSize))
        page << wxS("<div id=\"space\"><br></div>") << Eol;
    if (container)
        page << wxS("<div id=\"container\">") << Eol;
    page << m_objectsHtml;
    if (container)
        page << wxS("</div>") << Eol;

    page << m_extraHtml;
    page << m_customCode[CodeBeforeBodyEnd];
    if (!m_eventHandlers.empty())
        page << wxS("<script type=\"text/javascript\">") << Eol << m_eventHandlers << wxS("</script>") << Eol;

    if (m_styleSheetsAtEnd)
        MoveLinksToEnd(page);

    if (!m_preloaderImage.empty())
        page << wxS("<div id=\"preloader\"></div>") << Eol;

    if (m_scriptsAtEnd)
    {
        wxString scripts;
        page = ExtractScriptBlocks(page, scripts, true);
        page << scripts;
    }

    m_externalScriptTag.clear();
    if (m_externalJavaScript)
    {
        wxString inlineScripts;
        ExtractScriptBlocks(page, inlineScripts, false);
        inlineScripts.Trim(false);
        if (!inlineScripts.empty())
        {
            wxString& tag = m_externalScriptTag;
            tag << wxS("<script src=\"") << (m_jsFolder.empty() ? wxString() : m_jsFolder + wxS("/")) << m_pageBaseName
                << (m_cacheBustValue == -1 ? wxString(wxS(".js\""))
                                           : wxString::Format(wxS(".js?v=%d\""), m_cacheBustValue))
                << (m_loadScriptsAsync ? wxS(" async") : wxS("")) << wxS("></script>") << Eol;
            if (m_scriptsAtEnd)
                page << tag;
            else
                page.Replace(wxS("</head>"), tag + wxS("</head>"));
        }
    }

    page.Replace(wxS("</HEAD>"), wxS("</head>"));

    if (noOverflow)
        page << wxS("</div>") << Eol;

    const wxString settings = document ? document->EcommerceSettings : wxString();
    if (m_usesEcwid)
    {
        page << wxS("<script data-cfasync=\"false\" type=\"text/javascript\" src=\"") << EcwidScript
             << HtmlAttributeEncode(GetToken(settings, 0, wxT('|'))) << wxS("\" charset=\"utf-8\"></script>") << Eol;
        if (!m_pageScriptList.empty())
            page << wxS("<script>") << Eol << wxS("   window._xnext_initialization_scripts=[") << m_pageScriptList
                 << wxS("];") << Eol << wxS("</script>") << Eol;
    }
    if (m_usesGumroad)
        page << wxS("<script src=\"") << GumroadScript << wxS("\"></script>") << Eol;
    if (m_usesPaddle)
        page << wxS("<script src=\"")
             << (GetToken(settings, 1, wxT('|')).length() < 11 ? PaddleClassicScript : PaddleScript)
             << wxS("\"></script>") << Eol;
    if (m_usesSnipcart)
        page << wxS("<script src=\"") << SnipcartTheme << wxS("\"></script>") << Eol
             << wxS("<script type=\"text/javascript\" id=\"snipcart\" data-api-key=\"")
             << HtmlAttributeEncode(GetToken(settings, 3, wxT('|'))) << wxS("\" src=\"") << SnipcartScript
             << wxS("\"></script>") << Eol;
    if (m_usesStripe || m_usesVibracartPro)
        page << wxS("<script src=\"") << StripeScript << wxS("\"></script>") << Eol;
    if (m_usesPayPalSdk)
        page << wxS("<script src=\"") << PayPalSdkScript << HtmlAttributeEncode(GetToken(settings, 6, wxT('|')))
             << wxS("\" data-namespace=\"paypal_sdk\"></script>") << Eol;
    if (m_usesVibracartPro)
    {
        wxString path = HtmlAttributeEncode(GetToken(settings, 5, wxT('|')));
        TrimRightChars(path, wxS("/"));
        page << wxS("<script type=\"text/javascript\" src=\"") << path
             << (m_usesVibracartProMini ? wxS("/vcsettingsminicart.js") : wxS("/vcsettingspopup.js"))
             << wxS("\"></script>") << Eol << wxS("<script type=\"text/javascript\" src=\"") << path
             << wxS("/vibracart.js\"></script>") << Eol << wxS("<script type=\"text/javascript\">") << Eol
             << wxS("startcart();") << Eol << wxS("</script>") << Eol;
    }
    if (m_scriptFiles.Index(wxS("minicart.min.js")) != wxNOT_FOUND)
        page << wxS("<script type=\"text/javascript\" src=\"")
             << (m_jsFolder.empty() ? wxString() : m_jsFolder + wxS("/")) << wxS("minicart.min.js\"></script>") << Eol;

    page << wxS("</body>") << Eol << wxS("</html>");
    page << m_customCode[CodeEndOfPage];
}
