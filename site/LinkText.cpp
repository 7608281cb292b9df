#include "site/LinkText.h"

#include "core/records/PopupWindowInfo.h"

#include <wx/tokenzr.h>

namespace
{
const wxString PopupCall = wxS("javascript:popupwnd(");
const wxString LightboxCall = wxS("javascript:displaylightbox(");

const wxString& YesNo(bool flag)
{
    static const wxString yes = wxS("yes");
    static const wxString no = wxS("no");
    return flag ? yes : no;
}
} // namespace

int GetLinkTypeFromScheme(const wxString& scheme)
{
    static const struct
    {
        const wxChar* scheme;
        int kind;
    } schemes[] = {{wxS("mailto"), LINK_EMAIL},      {wxS("file"), LINK_FILE},        {wxS("smartlink"), LINK_SMART},
                   {wxS("facetime"), LINK_FACETIME}, {wxS("tel"), LINK_PHONE},        {wxS("sms"), LINK_SMS},
                   {wxS("skype"), LINK_SKYPE},       {wxS("whatsapp"), LINK_WHATSAPP}};
    for (const auto& entry : schemes)
    {
        if (scheme == entry.scheme)
            return entry.kind;
    }
    return LINK_WEB_SITE;
}

wxString GetSmartLinkText(int index)
{
    static const wxChar* const texts[SMARTLINK_COUNT] = {
        wxS("smartlink://parent"), wxS("smartlink://child"), wxS("smartlink://next"),  wxS("smartlink://previous"),
        wxS("smartlink://back"),   wxS("smartlink://close"), wxS("smartlink://print"), wxS("smartlink://reload")};
    return index >= 0 && index < SMARTLINK_COUNT ? wxString(texts[index]) : wxString();
}

int FindSmartLink(const wxString& link)
{
    for (int index = 0; index < SMARTLINK_COUNT; ++index)
    {
        if (link == GetSmartLinkText(index))
            return index;
    }
    return -1;
}

wxString WrapPopupWindowLink(const wxString& url, const CPopupWindowInfo& options)
{
    const wxString separator = wxS("','");
    wxString link = PopupCall + wxS("'") + url;
    for (bool flag : {options.m_ToolBar, options.m_MenuBar, options.m_LocationBar, options.m_Resizable,
                      options.m_ScrollBars, options.m_StatusBar})
        link << separator << YesNo(flag);
    for (const wxString* text : {&options.m_Left, &options.m_Top, &options.m_Width, &options.m_Height})
        link << separator << *text;
    link << wxS("')");
    return link;
}

bool UnwrapPopupWindowLink(const wxString& link, wxString& url, CPopupWindowInfo& options)
{
    const int start = link.Find(PopupCall);
    if (start == wxNOT_FOUND)
        return false;
    wxString arguments = link.Mid(start + PopupCall.length());
    const int close = arguments.Find(')');
    if (close != wxNOT_FOUND)
        arguments.Truncate(close);

    wxArrayString items = wxStringTokenize(arguments, wxS(","), wxTOKEN_RET_EMPTY_ALL);
    if (items.GetCount() != 11)
        return false;
    for (wxString& item : items)
    {
        item.Trim(true).Trim(false);
        item.Replace(wxS("'"), wxString());
    }
    url = items[0];
    bool* flags[] = {&options.m_ToolBar,   &options.m_MenuBar,    &options.m_LocationBar,
                     &options.m_Resizable, &options.m_ScrollBars, &options.m_StatusBar};
    for (size_t i = 0; i < 6; ++i)
        *flags[i] = items[1 + i] == wxS("yes");
    options.m_Left = items[7];
    options.m_Top = items[8];
    options.m_Width = items[9];
    options.m_Height = items[10];
    return true;
}

wxString WrapLightboxLink(const wxString& url, const wxString& settings)
{
    wxString cleaned = settings;
    for (const wxChar* blank : {wxS("\t"), wxS("\r"), wxS("\n"), wxS(" ")})
        cleaned.Replace(blank, wxString());
    return LightboxCall + wxS("'") + url + wxS("',{") + cleaned + wxS("})");
}
