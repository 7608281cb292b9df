// The parts of the link-text format that the link dialog and the item
// dialogs share: link kinds by scheme, and the popup-window and lightbox
// wrappers.
#pragma once

#include <wx/string.h>

class CPopupWindowInfo;

// Link kinds: the positions in the "&Link to:" choice of every link dialog.
enum
{
    LINK_WEB_SITE = 0,
    LINK_PAGE,
    LINK_EMAIL,
    LINK_FILE,
    LINK_SMART,
    LINK_FACETIME,
    LINK_PHONE,
    LINK_SMS,
    LINK_SKYPE,
    LINK_WHATSAPP,
    LINK_KIND_COUNT
};

// Targets: the positions in the "&Target:" choice.
enum
{
    TARGET_SAME_WINDOW = 0,
    TARGET_NEW_WINDOW,
    TARGET_POPUP,
    TARGET_FRAME,
    TARGET_LIGHTBOX,
    TARGET_COUNT
};

enum
{
    SMARTLINK_COUNT = 8
};

// The link kind of a lower-case scheme (the text before a link's first
// ":"): "mailto" 2, "file" 3, "smartlink" 4, "facetime" 5, "tel" 6, "sms" 7,
// "skype" 8, "whatsapp" 9, anything else 0. Exact comparison.
int GetLinkTypeFromScheme(const wxString& scheme);

// The link text of smart link 0 ("smartlink://parent") to 7
// ("smartlink://reload"); empty outside.
wxString GetSmartLinkText(int index);
// The index of a whole smart-link text; -1 for any other text.
int FindSmartLink(const wxString& link);

// "javascript:popupwnd('URL','toolbar','menubar','location','resizable',
// 'scrollbars','status','left','top','width','height')".
wxString WrapPopupWindowLink(const wxString& url, const CPopupWindowInfo& options);
// Takes a popup-window link apart; false (nothing changed) unless the call
// holds exactly eleven arguments.
bool UnwrapPopupWindowLink(const wxString& link, wxString& url, CPopupWindowInfo& options);
// "javascript:displaylightbox('URL',{settings})" with the settings cleaned
// of tabs, line breaks and blanks.
wxString WrapLightboxLink(const wxString& url, const wxString& settings);
