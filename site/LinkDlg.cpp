#include "site/LinkDlg.h"

#include "core/DialogHelpers.h"
#include "document/TessaraDoc.h"
#include "objects/TessaraObject.h"
#include "objects/properties/PropertyServices.h"
#include "site/LinkText.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CLinkDlg, wxDialog);

namespace
{
enum
{
    LinkKindChoiceId = 11031,
    UrlLabelId = 11039,
    UrlTextId = 11012,
    SmartLinkChoiceId = 11099,
    TargetChoiceId = 11098,
    TargetNameId = 11005
};

const wxString PageLinkToken = wxS("smartlink://page");
constexpr size_t PageIdDigits = 5;

wxArrayString LinkKindNames(bool webAndPageOnly)
{
    static const char* const names[LINK_KIND_COUNT] = {
        wxTRANSLATE("Web Site"),      wxTRANSLATE("Page in this project"),
        wxTRANSLATE("Email Address"), wxTRANSLATE("File"),
        wxTRANSLATE("Smart Link"),    wxTRANSLATE("FaceTime"),
        wxTRANSLATE("Phone Number"),  wxTRANSLATE("SMS"),
        wxTRANSLATE("Skype"),         wxTRANSLATE("WhatsApp")};
    wxArrayString list;
    const int count = webAndPageOnly ? LINK_PAGE + 1 : LINK_KIND_COUNT;
    for (int i = 0; i < count; ++i)
        list.Add(wxGetTranslation(names[i]));
    return list;
}

wxArrayString TranslatedList(std::initializer_list<const char*> names)
{
    wxArrayString list;
    for (const char* name : names)
        list.Add(wxGetTranslation(name));
    return list;
}
} // namespace

CLinkDlg::CLinkDlg() = default;

CLinkDlg::CLinkDlg(wxWindow* parent, bool showAppearance, bool webAndPageOnly, wxWindowID id, const wxString& caption,
                   const wxPoint& position, const wxSize& size, long style)
    : m_showAppearance(showAppearance), m_showParameters(!webAndPageOnly), m_webAndPageOnly(webAndPageOnly)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, position, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

CLinkDlg::~CLinkDlg() = default;

void CLinkDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);

    const wxSize labelSize = ConvertDialogToPixels(wxSize(50, -1));
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxStaticBoxSizer* linkBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Link"));
    inner->Add(linkBox, 0, wxEXPAND | wxALL, 5);
    wxWindow* linkParent = linkBox->GetStaticBox();

    wxBoxSizer* kindRow = new wxBoxSizer(wxHORIZONTAL);
    linkBox->Add(kindRow, 0);
    kindRow->Add(new wxStaticText(linkParent, wxID_STATIC, _("&Link to:"), wxDefaultPosition, labelSize), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_linkKindChoice = new wxChoice(linkParent, LinkKindChoiceId, wxDefaultPosition,
                                    ConvertDialogToPixels(wxSize(100, -1)), LinkKindNames(m_webAndPageOnly));
    m_linkKindChoice->SetValidator(wxGenericValidator(&m_linkKind));
    kindRow->Add(m_linkKindChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxBoxSizer* urlRow = new wxBoxSizer(wxHORIZONTAL);
    linkBox->Add(urlRow, 0, wxEXPAND);
    m_urlLabel = new wxStaticText(linkParent, UrlLabelId, _("&URL:"), wxDefaultPosition, labelSize);
    urlRow->Add(m_urlLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_urlText =
        new wxTextCtrl(linkParent, UrlTextId, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(200, -1)));
    m_urlText->SetValidator(wxGenericValidator(&m_url));
    urlRow->Add(m_urlText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_smartLinkChoice =
        new wxChoice(linkParent, SmartLinkChoiceId, wxDefaultPosition, ConvertDialogToPixels(wxSize(100, -1)),
                     TranslatedList({wxTRANSLATE("Parent page"), wxTRANSLATE("Child page"), wxTRANSLATE("Next page"),
                                     wxTRANSLATE("Previous page"), wxTRANSLATE("Back"),
                                     wxTRANSLATE("Close the current browser window"),
                                     wxTRANSLATE("Print the current page"), wxTRANSLATE("Reload Page")}));
    m_smartLinkChoice->SetValidator(wxGenericValidator(&m_smartLinkIndex));
    urlRow->Add(m_smartLinkChoice, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_smartLinkChoice->Hide();

    wxBoxSizer* titleRow = new wxBoxSizer(wxHORIZONTAL);
    linkBox->Add(titleRow, 0, wxEXPAND);
    titleRow->Add(new wxStaticText(linkParent, wxID_STATIC, _("Title:"), wxDefaultPosition, labelSize), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxTextCtrl* title =
        new wxTextCtrl(linkParent, wxID_ANY, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(200, -1)));
    title->SetValidator(wxGenericValidator(&m_title));
    titleRow->Add(title, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    if (!m_webAndPageOnly)
    {
        wxStaticBoxSizer* targetBox = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Target Window or Frame"));
        inner->Add(targetBox, 0, wxEXPAND | wxALL, 5);
        wxWindow* targetParent = targetBox->GetStaticBox();
        targetBox->Add(new wxStaticText(targetParent, wxID_STATIC, _("&Target:"), wxDefaultPosition, labelSize), 0,
                       wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_targetChoice = new wxChoice(
            targetParent, TargetChoiceId, wxDefaultPosition, ConvertDialogToPixels(wxSize(140, -1)),
            TranslatedList({wxTRANSLATE("Open in the same browser window"), wxTRANSLATE("Open in a new browser window"),
                            wxTRANSLATE("Open in a popup window"), wxTRANSLATE("Open in another window or frame"),
                            wxTRANSLATE("Open in a lightbox")}));
        m_targetChoice->SetValidator(wxGenericValidator(&m_targetIndex));
        targetBox->Add(m_targetChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        targetBox->AddStretchSpacer();
        targetBox->Add(new wxStaticText(targetParent, wxID_STATIC, _("&Value:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                       5);
        const wxString names[] = {wxS("_blank"), wxS("_self"), wxS("_parent"), wxS("_top")};
        wxComboBox* targetName = new wxComboBox(targetParent, TargetNameId, wxString(), wxDefaultPosition,
                                                ConvertDialogToPixels(wxSize(50, -1)), 4, names, wxCB_DROPDOWN);
        targetName->SetValidator(wxGenericValidator(&m_target));
        targetBox->Add(targetName, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    if (m_showParameters)
    {
        wxStaticBoxSizer* parametersBox =
            new wxStaticBoxSizer(wxHORIZONTAL, this, _("URL Parameters for Internal Links"));
        inner->Add(parametersBox, 0, wxEXPAND | wxALL, 5);
        wxWindow* parametersParent = parametersBox->GetStaticBox();
        parametersBox->Add(
            new wxStaticText(parametersParent, wxID_STATIC, _("Parameters:"), wxDefaultPosition, labelSize), 0,
            wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_parametersText = new wxTextCtrl(parametersParent, UrlTextId, wxString(), wxDefaultPosition,
                                          ConvertDialogToPixels(wxSize(200, -1)));
        parametersBox->Add(m_parametersText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    CreateOkCancelSizer(this, top, wxLEFT | wxRIGHT | wxBOTTOM);
}

void CLinkDlg::ParseLink()
{
    // Target.
    if (m_link.Contains(wxS("javascript:popupwnd(")))
        m_targetIndex = TARGET_POPUP;
    else if (m_target.empty() || m_target.IsSameAs(wxS("_self"), false))
        m_targetIndex = TARGET_SAME_WINDOW;
    else if (m_target.IsSameAs(wxS("_blank"), false))
        m_targetIndex = TARGET_NEW_WINDOW;
    else
        m_targetIndex = TARGET_FRAME;

    // Wrappers.
    if (m_targetIndex == TARGET_POPUP)
    {
        wxString url;
        if (UnwrapPopupWindowLink(m_link, url, m_popupWindowInfo))
            m_link = url;
    }
    const wxString lightbox = wxS("javascript:displaylightbox(");
    const int lightboxStart = m_link.Find(lightbox);
    if (lightboxStart != wxNOT_FOUND)
    {
        m_targetIndex = TARGET_LIGHTBOX;
        wxString call = m_link.Mid(lightboxStart + lightbox.length());
        const int brace = call.Find('{');
        if (brace != wxNOT_FOUND)
            m_lightboxSettings = call.Mid(brace + 1).BeforeFirst('}');
        const int close = call.Find(')');
        if (close != wxNOT_FOUND)
            call.Truncate(close);
        m_link = call.BeforeFirst(',');
        m_link.Replace(wxS("'"), wxString());
    }
    m_url = m_link;

    // Kind.
    if (m_link.empty())
    {
        m_linkKind = LINK_PAGE;
    }
    else if (m_link.Contains(wxS(":")))
    {
        const wxString scheme = m_link.BeforeFirst(':').Lower();
        const int kind = GetLinkTypeFromScheme(scheme);
        if (kind == LINK_SMART)
        {
            const int smartLink = FindSmartLink(m_link);
            m_linkKind = LINK_SMART;
            if (smartLink >= 0)
            {
                m_smartLinkIndex = smartLink;
            }
            else if (m_link.Contains(PageLinkToken))
            {
                const int position = m_link.Find(PageLinkToken);
                const long pageId = wxAtol(m_link.Mid(position + PageLinkToken.length(), PageIdDigits));
                if (m_document && m_document->FindPageById(static_cast<int>(pageId)))
                    m_linkKind = LINK_PAGE;
                // The URL parameters are kept apart from the page link.
                if (m_link.Contains(wxS("?")))
                {
                    const wxString before = m_link.BeforeFirst('?');
                    const wxString rest = m_link.AfterFirst('?');
                    m_urlParameters = rest.BeforeFirst('#');
                    m_link = rest.Contains(wxS("#")) ? before + wxS("#") + rest.AfterFirst('#') : before;
                }
                m_url = m_linkKind == LINK_PAGE ? ResolveLinkText(m_link, m_document, m_pageItem) : m_link;
            }
        }
        else
        {
            m_linkKind = kind;
        }
    }

    // The restricted dialog shows any other kind as a web address.
    if (m_webAndPageOnly && m_linkKind > LINK_PAGE)
    {
        m_linkKind = LINK_WEB_SITE;
        m_url = m_link;
    }

    if (m_parametersText)
        m_parametersText->ChangeValue(m_urlParameters);
    const bool smart = m_linkKind == LINK_SMART;
    m_smartLinkChoice->Show(smart);
    m_urlText->Show(!smart);
    m_urlText->Enable(m_linkKind != LINK_PAGE);
    if (GetSizer())
        GetSizer()->Layout();
}

void CLinkDlg::BuildLink()
{
    if (m_parametersText)
        m_urlParameters = m_parametersText->GetValue();
    switch (m_linkKind)
    {
    case LINK_PAGE:
    {
        const int hash = m_link.Find('#');
        wxString bookmark = hash == wxNOT_FOUND ? wxString() : m_link.Mid(hash + 1);
        bookmark.Trim(true);
        wxString link = m_link.BeforeFirst('#');
        if (!m_urlParameters.empty())
        {
            link = link.BeforeFirst('?');
            wxString parameters = m_urlParameters;
            parameters.Replace(wxS("?"), wxString());
            link << wxS("?") << parameters;
        }
        if (!bookmark.empty())
            link << wxS("#") << bookmark;
        m_link = link;
        break;
    }
    case LINK_SMART:
        if (m_smartLinkIndex >= 0 && m_smartLinkIndex < SMARTLINK_COUNT)
            m_link = GetSmartLinkText(m_smartLinkIndex);
        break;
    default:
        m_link = m_url;
        break;
    }

    if (m_targetIndex == TARGET_POPUP)
    {
        m_link = WrapPopupWindowLink(m_link, m_popupWindowInfo);
        m_target = wxS("_self");
    }
    else if (m_targetIndex == TARGET_LIGHTBOX)
    {
        for (const wxChar* blank : {wxS("\t"), wxS("\r"), wxS("\n"), wxS(" ")})
            m_lightboxSettings.Replace(blank, wxString());
        m_link = WrapLightboxLink(m_link, m_lightboxSettings);
        m_target.clear();
    }
}

bool EditLink(wxWindow* parent, bool restricted, CTessaraDoc* document, CTessaraPageItem* pageItem, wxString& link)
{
    CLinkDlg dialog(parent, false, restricted, CLinkDlg::DialogId, _("Link"), wxDefaultPosition, wxDefaultSize,
                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog.m_document = document;
    dialog.m_pageItem = pageItem;
    dialog.m_link = link;
    dialog.ParseLink();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.BuildLink();
    link = dialog.m_link;
    return true;
}
