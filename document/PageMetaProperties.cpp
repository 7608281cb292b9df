#include "document/PageMetaProperties.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/WebEmbeddedPage.h"
#include "objects/properties/CollectionProperty.h"
#include "objects/properties/PropertyServices.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

namespace
{

const wxString kPageLinkPrefix = wxS("smartlink://page");

CPageMetaDialogs::TwitterCardEditor& TwitterEditorSlot()
{
    static CPageMetaDialogs::TwitterCardEditor editor;
    return editor;
}

CPageMetaDialogs::HrefLangEditor& HrefLangEditorSlot()
{
    static CPageMetaDialogs::HrefLangEditor editor;
    return editor;
}

// The flag and value that every property of this file starts with: the cell
// cannot be typed into, the value is the given text.
void InitButtonOnlyProperty(wxPGProperty* property, const wxString& value)
{
    property->ChangeFlag(wxPG_PROP_NOEDITOR, true);
    property->SetValue(wxVariant(value));
}

} // namespace

// ---------------------------------------------------------------------------
// Twitter card settings and the dialog registry

void CTwitterCardSettings::ReadFrom(const CTessaraPage& page)
{
    type = page.m_twitterCardType;
    title = page.m_twitterTitle;
    description = page.m_twitterDescription;
    image = page.m_twitterImage;
    imageAlt = page.m_twitterImageAlt;
    site = page.m_twitterSite;
    creator = page.m_twitterCreator;
    player = page.m_twitterPlayer;
    playerWidth = page.m_twitterPlayerWidth;
    playerHeight = page.m_twitterPlayerHeight;
}

void CTwitterCardSettings::WriteTo(CTessaraPage& page) const
{
    page.m_twitterCardType = type;
    page.m_twitterTitle = title;
    page.m_twitterDescription = description;
    page.m_twitterImage = image;
    page.m_twitterImageAlt = imageAlt;
    page.m_twitterSite = site;
    page.m_twitterCreator = creator;
    page.m_twitterPlayer = player;
    page.m_twitterPlayerWidth = playerWidth;
    page.m_twitterPlayerHeight = playerHeight;
}

void CPageMetaDialogs::SetTwitterCardEditor(TwitterCardEditor editor)
{
    TwitterEditorSlot() = std::move(editor);
}

void CPageMetaDialogs::SetHrefLangEditor(HrefLangEditor editor)
{
    HrefLangEditorSlot() = std::move(editor);
}

bool CPageMetaDialogs::EditTwitterCard(wxWindow* parent, CTwitterCardSettings& settings)
{
    return TwitterEditorSlot() && TwitterEditorSlot()(parent, settings);
}

bool CPageMetaDialogs::EditHrefLang(wxWindow* parent, wxArrayString& entries)
{
    return HrefLangEditorSlot() && HrefLangEditorSlot()(parent, entries);
}

// ---------------------------------------------------------------------------
// Master page

wxIMPLEMENT_DYNAMIC_CLASS(wxMasterFrameProperty, wxPGProperty);

wxMasterFrameProperty::wxMasterFrameProperty(const wxString& label, const wxString& name, const wxString& value)
    : wxPGProperty(label, name)
{
    InitButtonOnlyProperty(this, value);
}

wxMasterFrameProperty::~wxMasterFrameProperty() = default;

const wxPGEditor* wxMasterFrameProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxMasterFrameProperty::ValueToString(wxVariant& value, int flags) const
{
    const wxString text = value.IsNull() ? wxString() : value.GetString();
    if (text.Contains(kPageLinkPrefix) && m_document)
        return m_document->ResolveSmartLink(text, m_pageItem);
    return text;
}

bool wxMasterFrameProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (!IsCollectionButtonEvent(grid, event) || !m_document)
        return false;
    // The picker preselects the referenced page when it still exists.
    int chosen = -1;
    if (!CWebEmbeddedPage::PickPage(m_document, m_pageItem, GetValue().GetString(), chosen) || chosen < 0)
        return false;
    SetValueInEvent(wxVariant(CTessaraDoc::MakePageLink(chosen)));
    return true;
}

// ---------------------------------------------------------------------------
// Twitter card

wxIMPLEMENT_DYNAMIC_CLASS(wxTwitterCardProperty, wxPGProperty);

wxTwitterCardProperty::wxTwitterCardProperty(const wxString& label, const wxString& name, const wxString& value)
    : wxPGProperty(label, name)
{
    InitButtonOnlyProperty(this, value);
}

wxTwitterCardProperty::~wxTwitterCardProperty() = default;

const wxPGEditor* wxTwitterCardProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxTwitterCardProperty::ValueToString(wxVariant& value, int flags) const
{
    return GetCollectionText();
}

bool wxTwitterCardProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (!IsCollectionButtonEvent(grid, event) || !m_page)
        return false;
    CTwitterCardSettings settings;
    settings.ReadFrom(*m_page);
    if (!CPageMetaDialogs::EditTwitterCard(CPropertyServices::Get().GetMainFrame(), settings))
        return false;
    settings.WriteTo(*m_page);
    // The grid reports the change, so the edit gets its undo step.
    ReportCollectionChanged(this);
    return true;
}

// ---------------------------------------------------------------------------
// hreflang

wxIMPLEMENT_DYNAMIC_CLASS(wxHrefLangProperty, wxPGProperty);

wxHrefLangProperty::wxHrefLangProperty(const wxString& label, const wxString& name, const wxString& value)
    : wxPGProperty(label, name)
{
    InitButtonOnlyProperty(this, value);
}

wxHrefLangProperty::~wxHrefLangProperty() = default;

const wxPGEditor* wxHrefLangProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxHrefLangProperty::ValueToString(wxVariant& value, int flags) const
{
    return GetCollectionText();
}

bool wxHrefLangProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (!IsCollectionButtonEvent(grid, event) || !m_page)
        return false;
    wxArrayString entries = m_page->m_hreflang;
    if (!CPageMetaDialogs::EditHrefLang(CPropertyServices::Get().GetMainFrame(), entries))
        return false;
    m_page->m_hreflang = entries;
    ReportCollectionChanged(this);
    return true;
}
