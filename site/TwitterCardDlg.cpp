#include "site/TwitterCardDlg.h"

#include "core/DialogHelpers.h"
#include "document/PageMetaProperties.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

namespace
{

const int kTextIds[] = {CTwitterCardDlg::TitleId,   CTwitterCardDlg::DescriptionId, CTwitterCardDlg::ImageId,
                        CTwitterCardDlg::BrowseId,  CTwitterCardDlg::AltId,         CTwitterCardDlg::SiteId,
                        CTwitterCardDlg::CreatorId, CTwitterCardDlg::PlayerId,      CTwitterCardDlg::WidthId,
                        CTwitterCardDlg::HeightId};

} // namespace

CTwitterCardDlg::CTwitterCardDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                 const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, title, position, size, style, [this] { CreateControls(); });
}

CTwitterCardDlg::~CTwitterCardDlg() = default;

void CTwitterCardDlg::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxFlexGridSizer* rows = new wxFlexGridSizer(2, 0, 0);
    rows->AddGrowableCol(1);
    top->Add(rows, 1, wxEXPAND | wxALL, 5);

    auto addLabel = [this](wxSizer* sizer, const wxString& label)
    { sizer->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5); };
    auto addText = [this](wxSizer* sizer, int id, wxString* value)
    {
        wxTextCtrl* text = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(280, -1));
        text->SetValidator(wxGenericValidator(value));
        sizer->Add(text, 1, wxEXPAND | wxALL, 5);
    };

    addLabel(rows, _("Card type:"));
    const wxString types[] = {_("(none)"), _("Summary card"), _("Summary with large image "), _("Player card")};
    wxChoice* type = new wxChoice(this, TypeId, wxDefaultPosition, wxDefaultSize, 4, types);
    type->SetValidator(wxGenericValidator(&m_cardType));
    rows->Add(type, 0, wxALL, 5);
    type->Bind(wxEVT_CHOICE, &CTwitterCardDlg::OnTypeChanged, this);

    addLabel(rows, _("Title:"));
    addText(rows, TitleId, &m_title);
    addLabel(rows, _("Description:"));
    addText(rows, DescriptionId, &m_description);
    addLabel(rows, _("Image:"));
    wxBoxSizer* imageRow = new wxBoxSizer(wxHORIZONTAL);
    addText(imageRow, ImageId, &m_image);
    wxButton* browse = new wxButton(this, BrowseId, _("&Browse..."));
    imageRow->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    browse->Bind(wxEVT_BUTTON, &CTwitterCardDlg::OnBrowse, this);
    rows->Add(imageRow, 1, wxEXPAND);
    addLabel(rows, _("Alt:"));
    addText(rows, AltId, &m_imageAlt);
    addLabel(rows, _("Site:"));
    addText(rows, SiteId, &m_site);

    // The rows that only some card types use.
    m_creatorRow = new wxBoxSizer(wxHORIZONTAL);
    addLabel(m_creatorRow, _("Creator:"));
    addText(m_creatorRow, CreatorId, &m_creator);
    top->Add(m_creatorRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    m_playerRow = new wxBoxSizer(wxHORIZONTAL);
    addLabel(m_playerRow, _("Player URL:"));
    addText(m_playerRow, PlayerId, &m_player);
    top->Add(m_playerRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    m_sizeRow = new wxBoxSizer(wxHORIZONTAL);
    addLabel(m_sizeRow, _("Width:"));
    addText(m_sizeRow, WidthId, &m_playerWidth);
    addLabel(m_sizeRow, _("Height:"));
    addText(m_sizeRow, HeightId, &m_playerHeight);
    top->Add(m_sizeRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

    CreateOkCancelSizer(this, top, wxALL);
}

void CTwitterCardDlg::UpdateControls()
{
    GetSizer()->Show(m_creatorRow, m_cardType == 2, true);
    GetSizer()->Show(m_playerRow, m_cardType == 3, true);
    GetSizer()->Show(m_sizeRow, m_cardType == 3, true);
    for (int id : kTextIds)
        if (wxWindow* window = FindWindow(id))
            window->Enable(m_cardType != 0);
    Layout();
}

void CTwitterCardDlg::OnTypeChanged(wxCommandEvent& event)
{
    m_cardType = event.GetSelection();
    UpdateControls();
}

void CTwitterCardDlg::OnBrowse(wxCommandEvent&)
{
    wxFileDialog dialog(this, _("Select image"), wxString(), wxString(),
                        _("Images (*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg)|*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg|All "
                          "Files (*.*)|*.*"),
                        wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK)
        return;
    if (wxTextCtrl* image = wxDynamicCast(FindWindow(ImageId), wxTextCtrl))
        image->SetValue(dialog.GetPath());
}

void CTwitterCardDlg::LoadSettings(const CTwitterCardSettings& settings)
{
    m_cardType = settings.type;
    m_title = settings.title;
    m_description = settings.description;
    m_image = settings.image;
    m_imageAlt = settings.imageAlt;
    m_site = settings.site;
    m_creator = settings.creator;
    m_player = settings.player;
    m_playerWidth = settings.playerWidth;
    m_playerHeight = settings.playerHeight;
}

void CTwitterCardDlg::StoreSettings(CTwitterCardSettings& settings) const
{
    settings.type = m_cardType;
    settings.title = m_title;
    settings.description = m_description;
    settings.image = m_image;
    settings.imageAlt = m_imageAlt;
    settings.site = m_site;
    settings.creator = m_creator;
    settings.player = m_player;
    settings.playerWidth = m_playerWidth;
    settings.playerHeight = m_playerHeight;
}

bool EditTwitterCard(wxWindow* parent, CTwitterCardSettings& settings)
{
    CTwitterCardDlg dialog(parent, wxID_ANY, _("Twiitter Card Meta Tags"));
    dialog.LoadSettings(settings);
    dialog.Centre(wxBOTH);
    dialog.UpdateControls();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.StoreSettings(settings);
    return true;
}
