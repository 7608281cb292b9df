// The page settings that are too structured for a cell of the property
// inspector: the master page choice, the Twitter card meta tags and the
// hreflang alternates. Each is a property whose cell cannot be typed into;
// its button opens a dialog that works on a copy of the page's values and
// writes them back only on OK. The dialogs live in the site layer, which
// registers them here at start-up; until then the buttons do nothing.
#pragma once

#include <wx/arrstr.h>
#include <wx/propgrid/property.h>

#include <functional>

class CTessaraDoc;
class CTessaraPage;
class CTessaraPageItem;

// The Twitter card settings of a page, as the Twitter card dialog edits them.
struct CTwitterCardSettings
{
    // 0 none, 1 summary card, 2 summary with large image, 3 player card.
    int type = 0;
    wxString title;
    wxString description;
    wxString image;
    wxString imageAlt;
    wxString site;
    wxString creator;
    wxString player;
    wxString playerWidth;
    wxString playerHeight;

    void ReadFrom(const CTessaraPage& page);
    void WriteTo(CTessaraPage& page) const;
};

// The dialogs of the site layer that the properties open.
class CPageMetaDialogs
{
public:
    // Shows the Twitter card dialog on the settings; true on OK, with the
    // settings holding the dialog's values; Cancel leaves them as they were.
    using TwitterCardEditor = std::function<bool(wxWindow* parent, CTwitterCardSettings& settings)>;
    // Shows the hreflang dialog on the list ("language|URL" per entry); true
    // on OK with the list rebuilt from the dialog; Cancel leaves it.
    using HrefLangEditor = std::function<bool(wxWindow* parent, wxArrayString& entries)>;

    static void SetTwitterCardEditor(TwitterCardEditor editor);
    static void SetHrefLangEditor(HrefLangEditor editor);
    // False (nothing shown) while no dialog is registered.
    static bool EditTwitterCard(wxWindow* parent, CTwitterCardSettings& settings);
    static bool EditHrefLang(wxWindow* parent, wxArrayString& entries);
};

// "Page" of the "Master Page " category: the master page reference
// ("smartlink://page%05d"), shown as the referenced page's file name relative
// to the edited page. The button opens the page picker; the picked page
// becomes the property's new value, which the page's change handling stores.
class wxMasterFrameProperty : public wxPGProperty
{
public:
    wxMasterFrameProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                          const wxString& value = wxString());
    ~wxMasterFrameProperty() override;

    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // Not owned; set by the creator before the property is shown.
    CTessaraDoc* m_document = nullptr;
    CTessaraPageItem* m_pageItem = nullptr;

protected:
    const wxPGEditor* DoGetEditorClass() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxMasterFrameProperty);
};

// "Twitter Card": shows "(Collection)"; the button edits the page's Twitter
// card settings and writes them straight into the page on OK.
class wxTwitterCardProperty : public wxPGProperty
{
public:
    wxTwitterCardProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                          const wxString& value = wxString());
    ~wxTwitterCardProperty() override;

    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // Not owned; without a page the button is ignored.
    CTessaraPage* m_page = nullptr;

protected:
    const wxPGEditor* DoGetEditorClass() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxTwitterCardProperty);
};

// "hreflang": shows "(Collection)"; the button edits the page's hreflang
// list and writes it straight into the page on OK.
class wxHrefLangProperty : public wxPGProperty
{
public:
    wxHrefLangProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                       const wxString& value = wxString());
    ~wxHrefLangProperty() override;

    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // Not owned; without a page the button is ignored.
    CTessaraPage* m_page = nullptr;

protected:
    const wxPGEditor* DoGetEditorClass() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxHrefLangProperty);
};
