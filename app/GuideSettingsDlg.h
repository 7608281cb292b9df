// The Guide Settings dialog: the canvas's ruler guides, smart guides, grid,
// table-cell outlines, lasso options and their colours, and the command that
// edits them.
#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>

#include <functional>

class CAppSettings;
class wxColourPicker;
class wxColourPickerEventEx;

class CGuideSettingsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CGuideSettingsDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_GUIDE_COLOUR = 11013,
        ID_PROTECTED_COLOUR = 11014,
        ID_GRID_COLOUR = 11094
    };

    CGuideSettingsDlg() = default;
    CGuideSettingsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    void CreateControls();
    // Shows the three colour members in their pickers.
    void UpdatePickers();

    void OnGridColourChanged(wxColourPickerEventEx& event);
    void OnGuideColourChanged(wxColourPickerEventEx& event);
    void OnProtectedColourChanged(wxColourPickerEventEx& event);

    wxColourPicker* m_GuideColourPicker = nullptr;
    wxColourPicker* m_GridColourPicker = nullptr;
    wxColourPicker* m_ProtectedColourPicker = nullptr;
    bool m_ShowGrid = false;
    int m_HorzSpace = 0;
    int m_VertSpace = 0;
    bool m_ShowTableCellOutlines = false;
    bool m_ShowRulerGuides = false;
    bool m_SmartGuides = false;
    bool m_SnapToGrid = false;
    bool m_SnapToGuideLines = false;
    bool m_RulerGuidesOnTop = false;
    bool m_GridOnTop = false;
    wxColour m_GuideColour;
    wxColour m_GridColour;
    wxColour m_ProtectedColour;
    bool m_UseClassicLassoSelection = true;
    bool m_LassoIncludeLockedObjects = false;
};

// Shows the dialog with the settings' values; on OK stores them back (the
// spacings at least 4) and writes their keys to the settings store. True on
// OK. `whileShown` runs inside the modal loop (tests).
bool EditGuideSettings(wxWindow* parent, CAppSettings& settings,
                       const std::function<void(CGuideSettingsDlg& dialog)>& whileShown = {});
