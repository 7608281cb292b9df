#include "site/preferences/OptionsPage10.h"

#include "core/TextHelpers.h"
#include "site/preferences/OptionsPageHelpers.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <utility>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(COptionsPage10, wxPanel);

wxBEGIN_EVENT_TABLE(COptionsPage10, wxPanel)
wxEND_EVENT_TABLE()

COptionsPage10::COptionsPage10(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long style)
{
    Create(parent, id, position, size, style);
}

bool COptionsPage10::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxPanel::Create(parent, id, position, size, style, wxS("panel"));
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void COptionsPage10::CreateControls()
{
    UseSmallFontIfSet(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxEXPAND | wxALL, 5);

    struct Row
    {
        const char* label;
        wxString* value;
    };
    std::vector<std::pair<wxTextCtrl*, wxString*>> fields;
    auto group = [&](const wxString& title, std::initializer_list<Row> rows)
    {
        wxStaticBoxSizer* box = AddGroup(this, column, title, wxHORIZONTAL, wxLEFT | wxRIGHT | wxTOP);
        auto* lines = new wxBoxSizer(wxVERTICAL);
        box->Add(lines, 1, wxALIGN_CENTER_VERTICAL, 0);
        for (const Row& row : rows)
        {
            wxBoxSizer* line = AddLabelRow(this, lines, wxGetTranslation(row.label), 60);
            auto* text =
                new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(DialogUnitsWide(this, 150), -1));
            AddToRow(line, text, 1);
            fields.emplace_back(text, row.value);
        }
    };
    group(_("Ecommerce"), {{"Ecwid Store ID:", &m_EcwidStoreId},
                           {"Paddle Vendor ID:", &m_PaddleVendorId},
                           {"PayPal Email:", &m_PayPalEmail},
                           {"PayPal Client ID:", &m_PayPalClientId},
                           {"Snipcart API Key:", &m_SnipcartKey},
                           {"Stripe Publish Key:", &m_StripeKey},
                           {"Vibracart Pro path:", &m_VibracartPath}});
    group(_("Website Address"), {{"URL:", &m_WebsiteUrl}});
    for (const auto& [text, value] : fields)
        text->SetValidator(wxTextValidator(wxFILTER_NONE, value));
}

void COptionsPage10::SetEcommerceIds(const wxString& ids)
{
    wxString* values[] = {&m_EcwidStoreId, &m_PaddleVendorId, &m_PayPalEmail,   &m_SnipcartKey,
                          &m_StripeKey,    &m_VibracartPath,  &m_PayPalClientId};
    for (int field = 0; field < 7; ++field)
        *values[field] = GetToken(ids, field, '|');
}

wxString COptionsPage10::GetEcommerceIds() const
{
    // The stored text has no escape: a "|" typed into a value would move
    // every later value into the wrong field, so it is left out.
    const wxString* values[] = {&m_EcwidStoreId, &m_PaddleVendorId, &m_PayPalEmail,   &m_SnipcartKey,
                                &m_StripeKey,    &m_VibracartPath,  &m_PayPalClientId};
    wxString ids;
    for (int field = 0; field < 7; ++field)
    {
        wxString value = *values[field];
        value.Replace(wxS("|"), wxString());
        if (field > 0)
            ids << wxS("|");
        ids << value;
    }
    return ids;
}
