#include "site/preferences/OptionsPage1.h"

#include "site/preferences/OptionsPageHelpers.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(COptionsPage1, wxPanel);

COptionsPage1::COptionsPage1(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

bool COptionsPage1::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxPanel::Create(parent, id, position, size, style, wxS("panel"));
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void COptionsPage1::CreateControls()
{
    UseSmallFontIfSet(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 1, wxEXPAND | wxALL, 5);

    auto check = [this](wxSizer* group, const wxString& label, bool* value)
    {
        auto* box = new wxCheckBox(this, wxID_ANY, label);
        box->SetValidator(wxGenericValidator(value));
        group->Add(box, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    };
    auto choice = [this](wxSizer* group, const wxString& label, const wxArrayString& entries, int* value)
    {
        wxBoxSizer* row = AddLabelRow(this, group, label, 60);
        auto* control =
            new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(DialogUnitsWide(this, 80), -1), entries);
        control->SetValidator(wxGenericValidator(value));
        AddToRow(row, control);
    };
    auto list = [](std::initializer_list<const char*> texts, bool translate)
    {
        wxArrayString entries;
        for (const char* text : texts)
            entries.Add(translate ? wxGetTranslation(text) : wxString(text));
        return entries;
    };

    wxStaticBoxSizer* html = AddGroup(this, column, _("HTML"), wxVERTICAL, wxLEFT | wxRIGHT | wxTOP);
    check(html, _("Include page name in automatically generated ID attributes"), &m_IncludePageNameInID);
    check(html, _("Use HTML5 semantic tags"), &m_HTML5SemanticTags);
    check(html, _("Enable Cache Busting for external CSS and JS files"), &m_CacheBusting);
    check(html, _("Include width and height attributes in images to prevent Cumulative Layout Shifts"),
          &m_ImageDimensions);
    check(html, _("Include structured data in navigation objects for improved SEO ranking"), &m_StructuredData);
    check(html, _("Include custom HTML comments in output"), &m_HtmlComments);
    choice(html, _("Formatting:"), list({"default", "beautify", "minify"}, true), &m_HtmlFormatting);

    wxStaticBoxSizer* css = AddGroup(this, column, _("CSS"), wxVERTICAL, wxLEFT | wxRIGHT | wxTOP);
    check(css, _("Generate external CSS style sheets for page specific styles"), &m_ExternalStyleSheet);
    check(css, _("Generate single CSS style sheet for global styles"), &m_ExternalGlobalStyleSheet);
    check(css, _("Optimize inline styles (move inline styles to style sheet)"), &m_OptimizeInlineStyles);
    check(css, _("Move external CSS style sheets to the end of the page (use with caution!)"), &m_UseUnobtrusiveCSS);
    check(css, _("Use CSS3 gradients instead of images where possible"), &m_UseCSS3Gradients);
    choice(css, _("Formatting:"), list({"default", "beautify", "compact", "minify"}, true), &m_CssFormatting);
    choice(css, _("Visibility property:"), list({"visibility:hidden", "display:none"}, true), &m_VisibilityProperty);
    choice(css, _("Dark color scheme:"), list({"manual", "prefers-color-scheme"}, true), &m_DarkColorScheme);

    wxStaticBoxSizer* js = AddGroup(this, column, _("JavaScript"), wxVERTICAL, wxLEFT | wxRIGHT | wxTOP);
    check(js, _("Generate external JS file for page specific scripts (use with caution!)"), &m_ExternalJavaScript);
    check(js, _("Move JavaScripts to the end of the page (use with caution!)"), &m_UseUnobtrusiveJavaScript);
    check(js, _("Load built-in JavaScripts file asynchronously"), &m_LoadJavaScriptAsynchronously);
    choice(js, _("Formatting:"), list({"default", "minify"}, true), &m_JavaScriptFormatting);
}
