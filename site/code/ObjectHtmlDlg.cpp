#include "site/code/ObjectHtmlDlg.h"

#include "objects/ObjectHtmlWindow.h"
#include "objects/properties/PropertyServices.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

namespace
{
enum
{
    ID_BEFORE = 10133,
    ID_INSIDE = 10140,
    ID_AFTER = 10141,
    ID_CELL = 10142,
    ID_CODE_VIEW = 11049,
    ID_NOTEBOOK = 11050,
    ID_STYLE = 11072,
    ID_OBJECT_HTML = 10145
};

const int kCodeFontSize = 10;

// The tag part with the custom style put at the end of its style attribute.
wxString StyledTag(const wxString& tag, const wxString& customStyle)
{
    if (customStyle.empty())
        return tag;
    const int style = tag.Find(wxS("style=\""));
    if (style == wxNOT_FOUND)
        return tag;
    const size_t quote = tag.find('"', size_t(style) + 7);
    if (quote == wxString::npos)
        return tag + customStyle;
    return tag.Left(quote) + customStyle + tag.Mid(quote);
}

// Splits the text at the '>' at position p: the tag part before it and the
// rest from it (or after it when `dropBracket`). Both are empty without p.
void SplitAt(const wxString& text, size_t p, bool dropBracket, wxString& tag, wxString& rest)
{
    if (p == wxString::npos)
    {
        tag.clear();
        rest.clear();
        return;
    }
    tag = text.Left(p);
    rest = text.Mid(dropBracket ? p + 1 : p);
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CObjectHtmlDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CObjectHtmlDlg, wxDialog) EVT_TEXT(ID_BEFORE, CObjectHtmlDlg::OnTextChanged)
    EVT_TEXT(ID_INSIDE, CObjectHtmlDlg::OnTextChanged) EVT_TEXT(ID_AFTER, CObjectHtmlDlg::OnTextChanged)
        EVT_TEXT(ID_CELL, CObjectHtmlDlg::OnTextChanged) EVT_TEXT(ID_STYLE, CObjectHtmlDlg::OnTextChanged)
            wxEND_EVENT_TABLE()

                CObjectHtmlDlg::CObjectHtmlDlg() = default;

CObjectHtmlDlg::CObjectHtmlDlg(wxWindow* parent, int kind, const wxString& html, const wxString& before,
                               const wxString& inside, const wxString& after, const wxString& cellCode,
                               const wxString& customStyle, bool compound, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
    : m_before(before), m_inside(inside), m_after(after), m_cellCode(cellCode), m_customStyle(customStyle),
      m_html(html), m_compound(compound), m_kind(kind)
{
    Create(parent, id, caption, pos, size, style);
}

bool CObjectHtmlDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog")))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CObjectHtmlDlg::CreateControls()
{
    SetExtraStyle(0);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(new wxStaticText(this, wxID_STATIC, _("Generated HTML for this object:")), 0, wxALL, 5);

    m_codeView =
        new wxStyledTextCtrl(this, ID_CODE_VIEW, wxDefaultPosition, wxSize(800, 250), wxBORDER_THEME, wxS("stcwindow"));
    top->Add(m_codeView, 1, wxEXPAND | wxALL, 5);
    const wxFont codeFont(kCodeFontSize, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    m_codeView->StyleSetFont(wxSTC_STYLE_DEFAULT, codeFont);
    m_codeView->SetWrapMode(wxSTC_WRAP_WORD);
    m_codeView->StyleSetBackground(wxSTC_STYLE_DEFAULT, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_codeView->StyleSetForeground(wxSTC_STYLE_DEFAULT, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    m_codeView->StyleClearAll();
    for (int margin = 0; margin < 3; ++margin)
        m_codeView->SetMarginWidth(margin, 0);
    m_codeView->SetLexer(wxSTC_LEX_HTML);
    const bool dark = wxSystemSettings::GetAppearance().IsDark();
    const struct
    {
        int style;
        wxColour light;
        wxColour darkColour;
    } colours[] = {{wxSTC_H_TAG, wxColour(128, 0, 128), wxColour(59, 104, 140)},
                   {wxSTC_H_TAGUNKNOWN, wxColour(128, 0, 128), wxColour(59, 104, 140)},
                   {wxSTC_H_ATTRIBUTE, wxColour(0, 0, 0), wxColour(255, 255, 255)},
                   {wxSTC_H_ATTRIBUTEUNKNOWN, wxColour(0, 0, 0), wxColour(255, 255, 255)},
                   {wxSTC_H_DOUBLESTRING, wxColour(0, 0, 255), wxColour(44, 150, 202)},
                   {wxSTC_H_SINGLESTRING, wxColour(0, 0, 255), wxColour(44, 150, 202)},
                   {wxSTC_H_COMMENT, wxColour(70, 130, 180), wxColour(65, 100, 59)},
                   {wxSTC_H_ENTITY, wxColour(255, 0, 0), wxColour(255, 0, 0)}};
    for (const auto& entry : colours)
        m_codeView->StyleSetForeground(entry.style, dark ? entry.darkColour : entry.light);
    m_codeView->SetReadOnly(true);

    wxNotebook* notebook = new wxNotebook(this, ID_NOTEBOOK);
    if (CPropertyServices::Get().IsSmallFont())
        notebook->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    top->Add(notebook, 1, wxEXPAND | wxALL, 5);

    const long themed = m_kind == KindObject ? wxBORDER_THEME : 0;
    auto page = [&](wxWindowID id, const wxString& label, long border)
    {
        wxTextCtrl* text = new wxTextCtrl(notebook, id, wxString(), wxDefaultPosition, wxDefaultSize,
                                          wxTE_MULTILINE | border, wxDefaultValidator, wxS("text"));
        notebook->AddPage(text, label, false);
        return text;
    };
    m_beforeCtrl = page(ID_BEFORE, _("Before Tag"), themed);
    if (m_kind != KindObject || !m_compound)
        m_insideCtrl = page(ID_INSIDE, _("Inside Tag"), themed);
    m_afterCtrl = page(ID_AFTER, _("After Tag"), themed);
    if (m_kind == KindCell)
        m_cellCtrl = page(ID_CELL, _("Inside Cell"), themed);
    else if (m_kind != KindObject || !m_compound)
        m_styleCtrl = page(ID_STYLE, _("Custom Style"), wxBORDER_THEME);
    if (m_kind == KindLinkable && m_html.Contains(wxS("<a ")))
        m_cellCtrl = page(ID_CELL, _("Inside Anchor"), themed);

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    buttons->Add(5, 5, 1, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM,
                 5);
    wxButton* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    const wxFont editFont(kCodeFontSize, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                          wxS("Courier"));
    const std::pair<wxTextCtrl*, wxString*> bindings[] = {{m_beforeCtrl, &m_before},
                                                          {m_insideCtrl, &m_inside},
                                                          {m_afterCtrl, &m_after},
                                                          {m_cellCtrl, &m_cellCode},
                                                          {m_styleCtrl, &m_customStyle}};
    for (const auto& [control, text] : bindings)
    {
        if (!control)
            continue;
        control->SetFont(editFont);
        control->SetValidator(wxGenericValidator(text));
    }
}

bool CObjectHtmlDlg::Show(bool show)
{
    m_updating = true;
    const bool result = wxDialog::Show(show);
    m_updating = false;
    return result;
}

void CObjectHtmlDlg::OnTextChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_updating)
        return;
    m_updating = true;
    TransferDataFromWindow();
    UpdateHtmlPreview();
    m_updating = false;
}

wxString CObjectHtmlDlg::ComposeHtml()
{
    for (const wxChar* placeholder : {wxS("left:$LEFT$px;"), wxS("top:$TOP$px;"), wxS("width:$WIDTH$px;"),
                                      wxS("height:$HEIGHT$px;"), wxS("z-index:$Z_INDEX$;"), wxS("z-index:$Z_INDEX$")})
        m_html.Replace(placeholder, wxString());

    wxString result;
    result.reserve(m_html.length() * 2);
    const wxString insidePart = m_inside.empty() ? wxString() : wxS(" ") + m_inside;
    wxString tag, rest;
    if (m_kind == KindObject)
    {
        size_t p = m_html.find('>');
        if (p != wxString::npos && p >= 2 && m_html[p - 1] == '?')
            p = m_html.find('>', p + 1);
        SplitAt(m_html, p, false, tag, rest);
        result << m_before << StyledTag(tag, m_customStyle) << insidePart << rest << m_after;
    }
    else if (m_kind == KindCell)
    {
        SplitAt(m_html, m_html.find('>'), true, tag, rest);
        result << m_before << tag << insidePart << wxS(">") << m_cellCode << rest << m_after;
    }
    else if (!m_html.Contains(wxS("<a ")))
    {
        SplitAt(m_html, m_html.find('>'), true, tag, rest);
        result << m_before << StyledTag(tag, m_customStyle) << insidePart << wxS(">") << rest << m_after;
    }
    else
    {
        const size_t anchorEnd = m_html.find('>');
        SplitAt(m_html, anchorEnd, true, tag, rest);
        result << m_before << tag;
        if (!m_cellCode.empty())
            result << wxS(" ") << m_cellCode;
        result << wxS(">");
        if (anchorEnd != wxString::npos && rest.find('>') != wxString::npos)
        {
            const wxString anchorRest = rest;
            SplitAt(anchorRest, anchorRest.find('>'), true, tag, rest);
        }
        result << StyledTag(tag, m_customStyle) << insidePart << wxS(">") << rest << m_after;
    }
    return result;
}

void CObjectHtmlDlg::UpdateHtmlPreview()
{
    const wxString text = ComposeHtml();
    if (!m_codeView)
        return;
    m_codeView->Freeze();
    m_codeView->SetReadOnly(false);
    m_codeView->SetText(text);
    m_codeView->SetReadOnly(true);
    m_codeView->Thaw();
}

wxString CObjectHtmlDlg::GetPreviewText() const
{
    return m_codeView ? m_codeView->GetText() : wxString();
}

void RegisterObjectHtmlDlg()
{
    SetObjectHtmlWindowOpener(
        [](wxWindow* parent, ObjectHtmlCode& code)
        {
            CObjectHtmlDlg* dialog = new CObjectHtmlDlg(
                parent, CObjectHtmlDlg::KindObject, code.html, code.before, code.inside, code.after, wxString(),
                code.customStyle, code.compound, ID_OBJECT_HTML, _("Object HTML"), wxDefaultPosition, wxDefaultSize,
                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
            dialog->UpdateHtmlPreview();
            const bool ok = dialog->ShowModal() == wxID_OK;
            if (ok)
            {
                code.before = dialog->m_before;
                code.inside = dialog->m_inside;
                code.after = dialog->m_after;
                code.customStyle = dialog->m_customStyle;
            }
            dialog->Destroy();
            return ok;
        });
}
