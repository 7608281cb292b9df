// A link text (web address, "mailto:" text, "smartlink://" link, ...) whose
// page links are shown as the page's address and whose button opens the link
// dialog. It keeps the string property's class information.
#pragma once

#include <wx/propgrid/editors.h>
#include <wx/propgrid/props.h>

class CTessaraDoc;
class CTessaraPage;

class wxLinkProperty : public wxStringProperty
{
public:
    wxLinkProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                   const wxString& link = wxString());
    ~wxLinkProperty() override;

    // The link; a "smartlink://page" link resolved to the page's address
    // relative to the property's page. Other links unchanged.
    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    // A new adapter with the current link and the restricted flag (the grid
    // deletes it).
    wxPGEditorDialogAdapter* GetEditorDialog() const override;

    // Not owned; set by the code that creates the property to those of the
    // object whose property it is.
    CTessaraDoc* m_document = nullptr;
    CTessaraPage* m_page = nullptr;
    // The link dialog offers only web addresses and pages of the site.
    bool m_restricted = false;

protected:
    const wxPGEditor* DoGetEditorClass() const override;
};

// Opens the link dialog for a link property's button.
class wxLinkDialogAdapter : public wxPGEditorDialogAdapter
{
public:
    wxLinkDialogAdapter(const wxString& link, bool restricted) : m_link(link), m_restricted(restricted) {}
    ~wxLinkDialogAdapter() override;

    // Needs the main frame and its open view (false without either). Shows
    // the link dialog with the view's document and page; on OK the composed
    // link becomes the adapter's value (true); Cancel: false.
    bool DoShowDialog(wxPropertyGrid* grid, wxPGProperty* property) override;

    wxString m_link;
    bool m_restricted = false;
};
