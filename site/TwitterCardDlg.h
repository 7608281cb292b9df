// The Twitter card dialog: the card type and the nine texts of a page's
// Twitter card meta tags. Callers copy the values into the members, show the
// dialog modally and copy them back after OK (EditTwitterCard does all of
// that on a CTwitterCardSettings).
#pragma once

#include <wx/dialog.h>

struct CTwitterCardSettings;

class CTwitterCardDlg : public wxDialog
{
public:
    enum
    {
        TypeId = 11300,
        TitleId,
        DescriptionId,
        ImageId,
        BrowseId,
        AltId,
        SiteId,
        CreatorId,
        PlayerId,
        WidthId,
        HeightId
    };

    CTwitterCardDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~CTwitterCardDlg() override;

    // Shows the "Creator:" row only for the summary card with large image
    // (2) and the player rows only for the player card (3); enables the
    // texts and "&Browse..." while a card type is chosen; lays out again.
    void UpdateControls();

    void LoadSettings(const CTwitterCardSettings& settings);
    void StoreSettings(CTwitterCardSettings& settings) const;

    // Bound to "Card type:" (its position) and the text fields.
    int m_cardType = 0;
    wxString m_title;
    wxString m_description;
    wxString m_image;
    wxString m_imageAlt;
    wxString m_site;
    wxString m_creator;
    wxString m_player;
    wxString m_playerWidth;
    wxString m_playerHeight;

private:
    void CreateControls();
    void OnTypeChanged(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);

    wxSizer* m_creatorRow = nullptr;
    wxSizer* m_playerRow = nullptr;
    wxSizer* m_sizeRow = nullptr;
};

// The dialog titled "Twiitter Card Meta Tags" on the settings, centred and
// modal; on OK the settings take the dialog's values (true), on Cancel they
// stay as they were (false).
bool EditTwitterCard(wxWindow* parent, CTwitterCardSettings& settings);
