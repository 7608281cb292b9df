#include "app/GuideSettingsDlg.h"

#include "app/AppSettings.h"
#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "core/DialogHelpers.h"
#include "core/SettingsStore.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "editor/controls/wxColourPicker.h"
#include "editor/controls/wxColourPickerEventEx.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CGuideSettingsDlg, wxDialog);

#define EVT_COLOURPICKER_EX(id, handler)                                                                               \
    wx__DECLARE_EVT1(wxEVT_COLOURPICKER_EX_CHANGED, id, wxEVENT_HANDLER_CAST(wxColourPickerEventExFunction, handler))
typedef void (wxEvtHandler::*wxColourPickerEventExFunction)(wxColourPickerEventEx&);

wxBEGIN_EVENT_TABLE(CGuideSettingsDlg, wxDialog)
    EVT_COLOURPICKER_EX(CGuideSettingsDlg::ID_GRID_COLOUR, CGuideSettingsDlg::OnGridColourChanged)
    EVT_COLOURPICKER_EX(CGuideSettingsDlg::ID_GUIDE_COLOUR, CGuideSettingsDlg::OnGuideColourChanged)
    EVT_COLOURPICKER_EX(CGuideSettingsDlg::ID_PROTECTED_COLOUR, CGuideSettingsDlg::OnProtectedColourChanged)
wxEND_EVENT_TABLE()

CGuideSettingsDlg::CGuideSettingsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                     const wxSize& size, long style)
{
    Create(parent, id, title, position, size, style);
}

bool CGuideSettingsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                               const wxSize& size, long style)
{
    CreateCodeBuiltDialog(this, parent, id, title, position, size, style, [this] { CreateControls(); });
    return true;
}

void CGuideSettingsDlg::CreateControls()
{
    if (GetAppSettings().SmallFont)
        SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto check = [this](wxSizer* group, int id, const wxString& caption, bool* value)
    {
        auto* box = new wxCheckBox(this, id, caption);
        box->SetValidator(wxGenericValidator(value));
        group->Add(box, 0, wxALL, 5);
    };
    auto label = [this](wxSizer* row, const wxString& caption, bool fixedWidth)
    {
        row->Add(new wxStaticText(this, wxID_STATIC, caption, wxDefaultPosition,
                                  fixedWidth ? FromDIP(wxSize(70, -1)) : wxDefaultSize),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    auto picker = [&](wxSizer* group, const wxString& caption, int id)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        group->Add(row, 0, 0, 0);
        label(row, caption, true);
        auto* control = new wxColourPicker(this, id);
        control->SetSize(75, -1);
        control->SetMinSize(wxSize(75, -1));
        row->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return control;
    };

    auto* guides = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Layout Guides")), wxVERTICAL);
    top->Add(guides, 0, wxEXPAND | wxALL, 5);
    check(guides, 11057, _("Show &Table Cell Outlines (if border = 0)"), &m_ShowTableCellOutlines);
    check(guides, wxID_ANY, _("&Include partially selected objects in lasso selection"), &m_UseClassicLassoSelection);
    check(guides, wxID_ANY, _("Include locked objects in lasso selection"), &m_LassoIncludeLockedObjects);
    check(guides, wxID_ANY, _("Show Ruler Guides"), &m_ShowRulerGuides);
    check(guides, wxID_ANY, _("Show Smart Guides"), &m_SmartGuides);
    check(guides, 11096, _("Display Ruler Guides on top"), &m_RulerGuidesOnTop);
    check(guides, 11097, _("Snap to &Ruler Guides"), &m_SnapToGuideLines);
    m_GuideColourPicker = picker(guides, _("G&uide Color:"), ID_GUIDE_COLOUR);
    m_ProtectedColourPicker = picker(guides, _("Protected:"), ID_PROTECTED_COLOUR);

    auto* grid = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Grid")), wxVERTICAL);
    top->Add(grid, 0, wxEXPAND | wxALL, 5);
    check(grid, 11165, _("Show &Grid"), &m_ShowGrid);
    check(grid, wxID_ANY, _("Display Grid on top"), &m_GridOnTop);
    check(grid, 11180, _("S&nap to Grid"), &m_SnapToGrid);
    m_GridColourPicker = picker(grid, _("Grid &Color:"), ID_GRID_COLOUR);
    auto* spacing = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(spacing, 0, 0, 0);
    auto spin = [&](const wxString& caption, int id, bool fixedWidth, int* value)
    {
        label(spacing, caption, fixedWidth);
        auto* control = new wxSpinCtrl(this, id, wxS("0"), wxDefaultPosition, FromDIP(wxSize(50, -1)),
                                       wxSP_ARROW_KEYS, 0, 100, 0);
        control->SetValidator(wxGenericValidator(value));
        spacing->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    spin(_("Hori&zontal Spacing:"), 11182, true, &m_HorzSpace);
    spin(_("&Vertical Spacing:"), 11183, false, &m_VertSpace);

    CreateOkCancelSizer(this, top, wxALL);
}

void CGuideSettingsDlg::UpdatePickers()
{
    m_GuideColourPicker->SetColour(m_GuideColour);
    m_GridColourPicker->SetColour(m_GridColour);
    m_ProtectedColourPicker->SetColour(m_ProtectedColour);
}

void CGuideSettingsDlg::OnGridColourChanged(wxColourPickerEventEx&)
{
    m_GridColour = m_GridColourPicker->GetColour();
}

void CGuideSettingsDlg::OnGuideColourChanged(wxColourPickerEventEx&)
{
    m_GuideColour = m_GuideColourPicker->GetColour();
}

void CGuideSettingsDlg::OnProtectedColourChanged(wxColourPickerEventEx&)
{
    m_ProtectedColour = m_ProtectedColourPicker->GetColour();
}

bool EditGuideSettings(wxWindow* parent, CAppSettings& settings,
                       const std::function<void(CGuideSettingsDlg& dialog)>& whileShown)
{
    CGuideSettingsDlg dialog(parent, wxID_ANY, _("Guide Settings"));
    dialog.Centre(wxBOTH);
    dialog.m_ShowGrid = settings.ShowGrid;
    dialog.m_HorzSpace = settings.HorzSpace;
    dialog.m_VertSpace = settings.VertSpace;
    dialog.m_ShowTableCellOutlines = settings.ShowTableCellOutlines;
    dialog.m_ShowRulerGuides = settings.ShowRulerGuides;
    dialog.m_SmartGuides = settings.SmartGuides;
    dialog.m_SnapToGrid = settings.SnapToGrid;
    dialog.m_SnapToGuideLines = settings.SnapToGuideLines;
    dialog.m_RulerGuidesOnTop = settings.RulerGuidesOnTop;
    dialog.m_GridOnTop = settings.GridOnTop;
    dialog.m_GuideColour = settings.GuideColor;
    dialog.m_GridColour = settings.GridColor;
    dialog.m_ProtectedColour = settings.ProtectedContent;
    dialog.m_UseClassicLassoSelection = settings.UseClassicLassoSelection;
    dialog.m_LassoIncludeLockedObjects = settings.LassoIncludeLockedObjects;
    dialog.UpdatePickers();
    if (whileShown)
        dialog.CallAfter([&dialog, &whileShown] { whileShown(dialog); });
    if (dialog.ShowModal() != wxID_OK)
        return false;

    settings.ShowGrid = dialog.m_ShowGrid;
    settings.HorzSpace = std::max(dialog.m_HorzSpace, 4);
    settings.VertSpace = std::max(dialog.m_VertSpace, 4);
    settings.ShowTableCellOutlines = dialog.m_ShowTableCellOutlines;
    settings.ShowRulerGuides = dialog.m_ShowRulerGuides;
    settings.SmartGuides = dialog.m_SmartGuides;
    settings.SnapToGrid = dialog.m_SnapToGrid;
    settings.SnapToGuideLines = dialog.m_SnapToGuideLines;
    settings.RulerGuidesOnTop = dialog.m_RulerGuidesOnTop;
    settings.GridOnTop = dialog.m_GridOnTop;
    settings.GuideColor = dialog.m_GuideColour;
    settings.GridColor = dialog.m_GridColour;
    settings.ProtectedContent = dialog.m_ProtectedColour;
    settings.UseClassicLassoSelection = dialog.m_UseClassicLassoSelection;
    settings.LassoIncludeLockedObjects = dialog.m_LassoIncludeLockedObjects;

    const std::unique_ptr<wxFileConfig> store = OpenSettingsStore();
    store->Write(wxS("/HorzSpace"), settings.HorzSpace);
    store->Write(wxS("/VertSpace"), settings.VertSpace);
    store->Write(wxS("/ShowGrid"), settings.ShowGrid);
    store->Write(wxS("/SnapToGrid"), settings.SnapToGrid);
    store->Write(wxS("/ShowTableCellOutlines"), settings.ShowTableCellOutlines);
    store->Write(wxS("/ShowRulerGuides"), settings.ShowRulerGuides);
    store->Write(wxS("/SmartGuides"), settings.SmartGuides);
    store->Write(wxS("/SnapToGuideLines"), settings.SnapToGuideLines);
    store->Write(wxS("/RulerGuidesOnTop"), settings.RulerGuidesOnTop);
    store->Write(wxS("/GridOnTop"), settings.GridOnTop);
    store->Write(wxS("/UseClassicLassoSelection"), settings.UseClassicLassoSelection);
    store->Write(wxS("/LassoIncludeLockedObjects"), settings.LassoIncludeLockedObjects);
    store->Write(wxS("/GridColor"), CAppSettings::SettingsValue(settings.GridColor));
    store->Write(wxS("/GuideColor"), CAppSettings::SettingsValue(settings.GuideColor));
    store->Write(wxS("/ProtectedContent"), CAppSettings::SettingsValue(settings.ProtectedContent));
    return true;
}

void CTessaraApp::OnGuideSettings(wxCommandEvent&)
{
    CMainFrame* frame = GetMainFrame();
    if (frame && frame->m_canvas)
        frame->m_canvas->EndTextEdit();
    if (!EditGuideSettings(frame, *this))
        return;
    if (CTessaraView* view = frame ? frame->GetView() : nullptr)
        view->OnUpdate(nullptr, nullptr);
}
