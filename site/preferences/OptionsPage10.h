// The Preferences page "Ecommerce": the open site's shop accounts and keys
// and its web address.
#pragma once

#include <wx/panel.h>

class COptionsPage10 : public wxPanel
{
    wxDECLARE_DYNAMIC_CLASS(COptionsPage10);
    wxDECLARE_EVENT_TABLE();

public:
    COptionsPage10() = default;
    COptionsPage10(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls();

    // The seven values from the site's text of fields joined by "|" (a
    // missing field is empty), and back as exactly seven fields; a "|" typed
    // into a value is dropped, so that no value moves into another field.
    void SetEcommerceIds(const wxString& ids);
    wxString GetEcommerceIds() const;

    wxString m_EcwidStoreId;     // field 0
    wxString m_PaddleVendorId;   // field 1
    wxString m_PayPalEmail;      // field 2
    wxString m_SnipcartKey;      // field 3
    wxString m_StripeKey;        // field 4
    wxString m_VibracartPath;    // field 5
    wxString m_PayPalClientId;   // field 6
    wxString m_WebsiteUrl;
};
