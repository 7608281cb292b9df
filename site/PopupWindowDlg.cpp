#include "site/PopupWindowDlg.h"

#include "core/DialogHelpers.h"
#include "core/records/PopupWindowInfo.h"
#include "objects/properties/PropertyServices.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CPopupWindowDlg, wxDialog);

CPopupWindowDlg::CPopupWindowDlg() = default;

CPopupWindowDlg::CPopupWindowDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                 const wxSize& size, long style)
{
    Create(parent, id, caption, position, size, style);
}

CPopupWindowDlg::~CPopupWindowDlg() = default;

bool CPopupWindowDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                             const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, position, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CPopupWindowDlg::CreateControls()
{
    if (CPropertyServices::Get().IsSmallFont())
        SetFont(*wxSMALL_FONT);

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* sizeBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Size and position"));
    inner->Add(sizeBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    wxFlexGridSizer* sizeGrid = new wxFlexGridSizer(4, 0, 0);
    sizeBox->Add(sizeGrid, 0, wxEXPAND | wxALL, 5);
    wxWindow* sizeParent = sizeBox->GetStaticBox();
    const wxSize textSize = ConvertDialogToPixels(wxSize(50, -1));
    struct TextRow
    {
        const wxString label;
        int id;
        wxString* value;
    };
    const TextRow textRows[] = {{_("&Left:"), 11074, &m_Left},
                                {_("&Width:"), 11025, &m_Width},
                                {_("&Top:"), 11075, &m_Top},
                                {_("&Height:"), 11026, &m_Height}};
    for (const TextRow& row : textRows)
    {
        sizeGrid->Add(new wxStaticText(sizeParent, wxID_STATIC, row.label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        wxTextCtrl* text = new wxTextCtrl(sizeParent, row.id, wxString(), wxDefaultPosition, textSize);
        text->SetValidator(wxGenericValidator(row.value));
        sizeGrid->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    wxStaticBoxSizer* optionsBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Options"));
    inner->Add(optionsBox, 0, wxEXPAND | wxALL, 5);
    wxGridSizer* optionsGrid = new wxGridSizer(2, 0, 0);
    optionsBox->Add(optionsGrid, 0, wxEXPAND | wxALL, 5);
    wxWindow* optionsParent = optionsBox->GetStaticBox();
    struct CheckRow
    {
        const wxString label;
        int id;
        bool* value;
    };
    const CheckRow checkRows[] = {{_("&Menu Bar"), 11124, &m_MenuBar},         {_("&Status Bar"), 11127, &m_StatusBar},
                                  {_("Scroll&bars"), 11126, &m_ScrollBars},    {_("T&ool Bar"), 11125, &m_ToolBar},
                                  {_("Lo&cation Bar"), 11128, &m_LocationBar}, {_("&Resizable"), 11129, &m_Resizable}};
    for (const CheckRow& row : checkRows)
    {
        wxCheckBox* check = new wxCheckBox(optionsParent, row.id, row.label);
        check->SetValidator(wxGenericValidator(row.value));
        optionsGrid->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    CreateOkCancelSizer(this, inner, wxTOP);
}

void CPopupWindowDlg::LoadOptions(const CPopupWindowInfo& options)
{
    m_Left = options.m_Left;
    m_Top = options.m_Top;
    m_Width = options.m_Width;
    m_Height = options.m_Height;
    m_Resizable = options.m_Resizable;
    m_MenuBar = options.m_MenuBar;
    m_LocationBar = options.m_LocationBar;
    m_ScrollBars = options.m_ScrollBars;
    m_StatusBar = options.m_StatusBar;
    m_ToolBar = options.m_ToolBar;
}

void CPopupWindowDlg::StoreOptions(CPopupWindowInfo& options) const
{
    options.m_Left = m_Left;
    options.m_Top = m_Top;
    options.m_Width = m_Width;
    options.m_Height = m_Height;
    options.m_Resizable = m_Resizable;
    options.m_MenuBar = m_MenuBar;
    options.m_LocationBar = m_LocationBar;
    options.m_ScrollBars = m_ScrollBars;
    options.m_StatusBar = m_StatusBar;
    options.m_ToolBar = m_ToolBar;
}

bool EditPopupWindowInfo(wxWindow* parent, CPopupWindowInfo& options)
{
    CPopupWindowDlg dialog(parent, CPopupWindowDlg::DialogId, _("Popup Window Settings"), wxDefaultPosition,
                           wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    dialog.LoadOptions(options);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.StoreOptions(options);
    return true;
}
