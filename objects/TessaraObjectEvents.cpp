// An object's events in the published page: the event attributes of its
// element (with the data attributes of the Ecommerce action), the handler
// functions of its animation, transition and touch events, and the services
// around events: which actions an object uses, the script files they need,
// the image files they refer to, and following a changed object ID.
//
// Attribute values are HTML-encoded as a whole (HtmlAttributeEncode), so a
// double quote in a statement or a product field cannot end the attribute;
// the statements themselves come from GetActionScript with their script
// strings already escaped.
#include "objects/TessaraObject.h"

#include "core/FileHelpers.h"
#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/layout/WebBootstrapCard.h"
#include "objects/text/WebText.h"

#include <wx/filefn.h>

namespace
{

// The events written as attributes of the element, in the order written.
const wxChar* const AttributeEvents[] = {
    wxS("onclick"),          wxS("ondblclick"),     wxS("onload"),           wxS("onmouseenter"),
    wxS("onmouseleave"),     wxS("onmousemove"),    wxS("onmouseover"),      wxS("onmouseout"),
    wxS("onmousedown"),      wxS("onmouseup"),      wxS("onsubmit"),         wxS("onreset"),
    wxS("onselect"),         wxS("onfocus"),        wxS("onfocusin"),        wxS("onfocusout"),
    wxS("onblur"),           wxS("onchange"),       wxS("onhelp"),           wxS("onkeydown"),
    wxS("onkeypress"),       wxS("onkeyup"),        wxS("onscroll"),         wxS("onabort"),
    wxS("onunload"),         wxS("oncanplay"),      wxS("oncanplaythrough"), wxS("ondurationchange"),
    wxS("onemptied"),        wxS("onended"),        wxS("onerror"),          wxS("onloadeddata"),
    wxS("onloadedmetadata"), wxS("onloadstart"),    wxS("onpause"),          wxS("onplay"),
    wxS("onplaying"),        wxS("onprogress"),     wxS("onratechange"),     wxS("onreadystatechange"),
    wxS("onseeked"),         wxS("onseeking"),      wxS("onstalled"),        wxS("onsuspend"),
    wxS("ontimeupdate"),     wxS("onvolumechange"), wxS("onwaiting"),        wxS("oncontextmenu"),
    wxS("oninput"),          wxS("oninvalid"),      wxS("onafterprint"),     wxS("onbeforeprint"),
    wxS("onbeforeonload"),   wxS("onhaschange"),    wxS("onmessage"),        wxS("onoffline"),
    wxS("ononline"),         wxS("onpagehide"),     wxS("onpageshow"),       wxS("onpopstate"),
    wxS("onredo"),           wxS("onresize"),       wxS("onstorage"),        wxS("onundo"),
    wxS("ondrag"),           wxS("ondragend"),      wxS("ondragenter"),      wxS("ondragleave"),
    wxS("ondragover"),       wxS("ondragstart"),    wxS("ondrop"),           wxS("onwheel")};

// The events written as handler functions registered with
// addEventListener, in the order written.
const wxChar* const HandlerEvents[] = {wxS("onAnimationStart"), wxS("onAnimationEnd"), wxS("onAnimationIteration"),
                                       wxS("onTransitionEnd"),  wxS("ontouchcancel"),  wxS("ontouchend"),
                                       wxS("ontouchmove"),      wxS("ontouchstart")};

// The fields of an Ecommerce product record.
enum
{
    FieldProduct = 0,
    FieldQuantity = 1,
    FieldSuccessUrl = 2,
    FieldCancelUrl = 3,
    FieldCoupon = 4,
    FieldPrice = 5,
    FieldDescription = 6,
    FieldImage = 7,
    FieldName = 8,
    FieldSingleProduct = 9,
    FieldCurrency = 10,
    FieldBuyNow = 11,
    FieldShipping = 12,
    FieldShipping2 = 13,
    FieldHandling = 14,
    FieldNoShipping = 15,
    FieldWeight = 16
};

const wxString SmartLinkPagePrefix = wxS("smartlink://page");

// The site's base address, ending in exactly one "/".
wxString GetSiteAddress(const CTessaraDoc* document)
{
    wxString address = document ? document->WebsiteAddress : wxString();
    while (address.EndsWith(wxS("/")))
        address.RemoveLast();
    return address + wxS("/");
}

// The folder, name and extension of a page, relative to the site root.
wxString GetPageUrl(const CTessaraDoc* document, CTessaraPageItem* item)
{
    return document->GetRelativeFolder(item) + item->m_name + wxS(".") + item->m_page.m_fileExtension;
}

// The address the checkout returns to: the site address, followed by the
// page that a page link in the field names.
wxString GetReturnUrl(const CTessaraDoc* document, const wxString& field, const wxString& siteAddress)
{
    wxString url = siteAddress;
    const int position = field.Find(SmartLinkPagePrefix);
    if (!document || position == wxNOT_FOUND)
        return url;
    const wxString digits = field.Mid(position + SmartLinkPagePrefix.length(), 5);
    CTessaraPageItem* page = document->FindPageById(wxAtoi(digits));
    if (!page)
        return url;
    url << document->GetRelativeFolder(page);
    url.Replace(wxS("\\"), wxS("/"));
    url << page->m_name << wxS(".") << page->m_page.m_fileExtension;
    return url;
}

bool ReadsAsOne(const wxString& field)
{
    return wxAtoi(field) == 1;
}

// One data attribute with its value encoded.
wxString DataAttribute(const wxChar* name, const wxString& value)
{
    return wxString(name) + wxS("=\"") + HtmlAttributeEncode(value) + wxS("\"");
}

// An event or condition target, with "(self)" standing for the object.
wxString ResolveTarget(const CTessaraObject* object, const wxString& target)
{
    return target == wxS("(self)") ? object->m_name : target;
}

} // namespace

// ---------------------------------------------------------------------------
// Ecommerce data attributes

namespace
{

wxString GetEcommerceAttributes(CTessaraObject* object, const CEventEx& event)
{
    wxString t[17];
    for (int i = 0; i < 17; ++i)
        t[i] = GetToken(event.m_Script, i, '|');

    CTessaraDoc* document = object->m_document;
    const wxString siteAddress = GetSiteAddress(document);
    const auto successUrl = [&] { return GetReturnUrl(document, t[FieldSuccessUrl], siteAddress); };
    const auto cancelUrl = [&] { return GetReturnUrl(document, t[FieldCancelUrl], siteAddress); };

    wxString html;
    switch (event.m_Top)
    {
    case CEventEx::CheckoutEcwid:
        if (t[FieldProduct].empty())
            return wxS("data-ecommerce-platform=\"ecwid-cart\"");
        return wxS("data-ecommerce-platform=\"ecwid\" ") + DataAttribute(wxS("data-ecwid-product-id"), t[FieldProduct]);

    case CEventEx::CheckoutGumroad:
        return wxString(wxS("data-ecommerce-platform=\"gumroad\" data-gumroad-single-product=\"")) +
               (ReadsAsOne(t[FieldSingleProduct]) ? wxS("true") : wxS("false")) + wxS("\" ") +
               DataAttribute(wxS("data-href"), t[FieldProduct]);

    case CEventEx::CheckoutPaddle:
        html << wxS("data-ecommerce-platform=\"paddle\" data-theme=\"none\" ")
             << DataAttribute(wxS("data-product"), t[FieldProduct]) << wxS(" data-allow-quantity=\"")
             << (ReadsAsOne(t[FieldSingleProduct]) ? wxS("false") : wxS("true")) << wxS("\" ")
             << DataAttribute(wxS("data-quantity"), t[FieldQuantity]) << wxS(" ")
             << DataAttribute(wxS("data-coupon"), t[FieldCoupon]) << wxS(" ")
             << DataAttribute(wxS("data-success"), successUrl());
        return html;

    case CEventEx::CheckoutPaypal:
    {
        const wxString business = document ? GetToken(document->EcommerceSettings, 2, '|') : wxString();
        html << wxS("data-ecommerce-platform=\"paypal\" ") << DataAttribute(wxS("data-business"), business) << wxS(" ")
             << DataAttribute(wxS("data-item-name"), t[FieldName]) << wxS(" ")
             << DataAttribute(wxS("data-item-number"), t[FieldProduct]) << wxS(" ")
             << DataAttribute(wxS("data-amount"), t[FieldPrice]) << wxS(" ")
             << DataAttribute(wxS("data-currency-code"), t[FieldCurrency]) << wxS(" ")
             << DataAttribute(wxS("data-success-url"), successUrl()) << wxS(" ")
             << DataAttribute(wxS("data-cancel-url"), cancelUrl()) << wxS(" data-cmd=\"")
             << (ReadsAsOne(t[FieldBuyNow]) ? wxS("_xclick") : wxS("_cart")) << wxS("\"");
        static const struct
        {
            int field;
            const wxChar* name;
        } optional[] = {{FieldShipping, wxS("data-shipping")},
                        {FieldShipping2, wxS("data-shipping2")},
                        {FieldHandling, wxS("data-handling")},
                        {FieldNoShipping, wxS("data-no_shipping")},
                        {FieldWeight, wxS("data-weight")}};
        for (const auto& entry : optional)
        {
            if (!t[entry.field].empty())
                html << wxS(" ") << DataAttribute(entry.name, t[entry.field]);
        }
        return html;
    }

    case CEventEx::CheckoutSnipcart:
    {
        if (t[FieldProduct].empty())
            return wxS("data-ecommerce-platform=\"snipcart\" class=\"snipcart-checkout\"");
        wxString itemUrl = siteAddress;
        if (document && object->m_pageItem)
            itemUrl << GetPageUrl(document, object->m_pageItem);
        wxString image;
        if (IsHttpUrl(t[FieldImage]))
        {
            image = t[FieldImage];
        }
        else
        {
            image = object->GetPublishSubFolder(t[FieldImage]);
            if (!image.empty() && !image.EndsWith(wxS("/")))
                image << wxS("/");
            image << GetFileName(t[FieldImage]);
        }
        html << wxS("data-ecommerce-platform=\"snipcart\" class=\"snipcart-add-item\" ")
             << DataAttribute(wxS("data-item-id"), t[FieldProduct]) << wxS(" ")
             << DataAttribute(wxS("data-item-name"), t[FieldName]) << wxS(" ")
             << DataAttribute(wxS("data-item-price"), t[FieldPrice]) << wxS(" ")
             << DataAttribute(wxS("data-item-url"), itemUrl) << wxS(" ")
             << DataAttribute(wxS("data-item-description"), t[FieldDescription]) << wxS(" ")
             << DataAttribute(wxS("data-item-image"), image);
        return html;
    }

    case CEventEx::CheckoutStripe:
        html << wxS("data-ecommerce-platform=\"stripe\" data-stripe-payment-mode=\"")
             << (event.m_Left == 0 ? wxS("payment") : wxS("subscription")) << wxS("\" data-stripe-theme=\"none\" ")
             << DataAttribute(wxS("data-stripe-price-id"), t[FieldProduct]) << wxS(" ")
             << DataAttribute(wxS("data-stripe-quantity"), t[FieldQuantity]) << wxS(" ")
             << DataAttribute(wxS("data-stripe-success-url"), successUrl()) << wxS(" ")
             << DataAttribute(wxS("data-stripe-cancel-url"), cancelUrl());
        return html;

    case CEventEx::CheckoutVibraCartPro:
        return wxS("data-ecommerce-platform=\"vibracartpro\" ") +
               DataAttribute(wxS("data-product-id"), t[FieldProduct]) + wxS(" ") +
               DataAttribute(wxS("data-currency"), t[FieldCurrency]);

    case CEventEx::CheckoutWebMoney:
        html << wxS("data-ecommerce-platform=\"webmoney\" ") << DataAttribute(wxS("data-payee-purse"), t[FieldProduct])
             << wxS(" ") << DataAttribute(wxS("data-payment-desc"), t[FieldName]) << wxS(" ")
             << DataAttribute(wxS("data-payment-amount"), t[FieldPrice]) << wxS(" ")
             << DataAttribute(wxS("data-success-url"), successUrl()) << wxS(" ")
             << DataAttribute(wxS("data-fail-url"), cancelUrl());
        return html;

    default:
        return wxString();
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Event attributes and handler functions

wxString CTessaraObject::GetEventAttributes()
{
    const size_t count = m_events.GetCount();
    if (count == 0)
        return wxString();

    // Event names are matched without regard to case.
    wxArrayString names;
    names.reserve(count);
    for (size_t i = 0; i < count; ++i)
        names.Add(m_events[i].m_EventName.Lower());

    wxString result;
    for (const wxChar* name : AttributeEvents)
    {
        wxString statements;
        for (size_t i = 0; i < count; ++i)
        {
            if (names[i] != name)
                continue;
            const CEventEx& event = m_events[i];
            if (event.m_Action == CEventEx::ActionEcommerce)
            {
                const wxString attributes = GetEcommerceAttributes(this, event);
                if (attributes.empty())
                    continue;
                if (!result.empty())
                    result << wxS(" ");
                result << attributes;
                continue;
            }
            statements << GetActionScript(event);
            if (!statements.EndsWith(wxS(";")))
                statements << wxS(";");
        }
        if (statements.empty())
            continue;
        if (!result.empty())
            result << wxS(" ");
        result << name << wxS("=\"") << HtmlAttributeEncode(statements) << wxS("return false;\"");
    }
    return result;
}

wxString CTessaraObject::GetEventHandlers()
{
    const size_t count = m_events.GetCount();
    if (count == 0)
        return wxString();

    wxString suffix = m_name;
    MakeSafeName(suffix);
    suffix.Replace(wxS("-"), wxString());

    wxString functions;
    wxString listeners;
    for (const wxChar* handler : HandlerEvents)
    {
        const wxString name(handler);
        wxString lines;
        for (size_t i = 0; i < count; ++i)
        {
            const CEventEx& event = m_events[i];
            if (!event.m_EventName.IsSameAs(name, false))
                continue;
            const wxString statement = GetActionScript(event);
            lines << wxS("   ") << statement << (statement.EndsWith(wxS(";")) ? wxS("") : wxS(";")) << wxS("\r\n");
        }
        if (lines.empty())
            continue;
        functions << wxS("function ") << name << suffix << wxS("(e)\r\n{\r\n") << lines << wxS("}\r\n");
        listeners << wxS("   el.addEventListener('") << name.Mid(2).Lower() << wxS("', ") << name << suffix
                  << wxS(");\r\n");
    }
    if (functions.empty())
        return wxString();

    const bool wrapped = IsKindOf(wxCLASSINFO(CWebText)) || IsKindOf(wxCLASSINFO(CWebBootstrapCard));
    return wxS("var el = document.getElementById('") + (wrapped ? wxS("ts_") : wxString()) + JsStringEscape(m_name) +
           wxS("');\r\nif (el.addEventListener)\r\n{\r\n") + listeners + wxS("}\r\n") + functions;
}

// ---------------------------------------------------------------------------
// Actions in use, script files and event files

bool CTessaraObject::HasEvent(int action)
{
    CEventExArray events;
    GetEvents(events);
    for (size_t i = 0; i < events.GetCount(); ++i)
    {
        const CEventEx& event = events[i];
        if (event.m_Action != action)
            continue;
        if (action == CEventEx::ActionMediaPlay || action == CEventEx::ActionMediaPause ||
            action == CEventEx::ActionMediaStop)
        {
            // A Bootstrap carousel is driven by Bootstrap's own script.
            const CWebCarousel* carousel =
                wxDynamicCast(FindObjectByName(ResolveTarget(this, event.m_Target)), CWebCarousel);
            if (carousel && carousel->m_type == CWebCarousel::TypeFlexible)
                continue;
        }
        return true;
    }

    if (action == CEventEx::ActionShow || action == CEventEx::ActionHide)
    {
        for (size_t i = 0; i < m_conditions.GetCount(); ++i)
        {
            if (m_conditions[i].m_Action == action)
                return true;
        }
    }

    if (action == CEventEx::ActionShowWithEffect || action == CEventEx::ActionHideWithEffect)
    {
        // Show and Hide of a target in the page flow use ShowObjectWithEffect.
        const int plain = action == CEventEx::ActionShowWithEffect ? CEventEx::ActionShow : CEventEx::ActionHide;
        for (size_t i = 0; i < events.GetCount(); ++i)
        {
            if (events[i].m_Action == plain && IsFlowTarget(ResolveTarget(this, events[i].m_Target)))
                return true;
        }
        for (size_t i = 0; i < m_conditions.GetCount(); ++i)
        {
            if (m_conditions[i].m_Action == plain && IsFlowTarget(ResolveTarget(this, m_conditions[i].m_Target)))
                return true;
        }
    }

    if (action == CEventEx::ActionSetClass)
    {
        for (size_t i = 0; i < m_conditions.GetCount(); ++i)
        {
            if (m_conditions[i].m_Action == CCondition::ActionSetClass)
                return true;
        }
    }
    return false;
}

void CTessaraObject::GetEventScriptFiles(wxArrayString& files)
{
    if (HasEvent(CEventEx::ActionShowWithEffect) || HasEvent(CEventEx::ActionHideWithEffect) ||
        HasEvent(CEventEx::ActionToggle))
    {
        AddUnique(files, wxS("jquery-1.12.4.min.js"));
        AddUnique(files, wxS("jquery-ui.min.js"));
    }
    if (HasEvent(CEventEx::ActionEcommerce))
        AddUnique(files, wxS("jquery-1.12.4.min.js"));
}

bool CTessaraObject::PublishEventFiles(const wxString& outputFolder)
{
    CEventExArray events;
    GetEvents(events);
    for (size_t i = 0; i < events.GetCount(); ++i)
    {
        const CEventEx& event = events[i];
        wxString file;
        if (event.m_Action == CEventEx::ActionEcommerce)
            file = GetToken(event.m_Script, FieldImage, '|');
        else if (event.m_Action == CEventEx::ActionSetImage)
            file = event.m_FileName;
        if (file.empty() || IsHttpUrl(file))
            continue;

        const wxString subFolder = PrepareOutputFolder(outputFolder, file);
        wxString folder = outputFolder;
        if (!subFolder.empty() && !ResolvePathInFolder(outputFolder, subFolder, folder))
            continue;
        // The copy keeps the file's own name, which must name a file inside
        // the folder.
        wxString target;
        if (!GetFileNameInFolder(folder, file, target))
            continue;
        wxCopyFile(file, target, true);
    }
    return true;
}

void CTessaraObject::RenameReferences(const wxString& oldName, const wxString& newName)
{
    // IDs are case-sensitive: only the exact old ID is followed.
    for (size_t i = 0; i < m_events.GetCount(); ++i)
    {
        if (m_events[i].m_Target == oldName)
            m_events[i].m_Target = newName;
    }
    for (size_t i = 0; i < m_conditions.GetCount(); ++i)
    {
        if (m_conditions[i].m_Target == oldName)
            m_conditions[i].m_Target = newName;
    }
}
