// The Preferences page "Miscellaneous": the interface language and options,
// asset management and the defaults for new objects in responsive design.
#pragma once

#include <wx/arrstr.h>
#include <wx/panel.h>

#include <utility>
#include <vector>

class wxChoice;

class COptionsPage5 : public wxPanel
{
    wxDECLARE_DYNAMIC_CLASS(COptionsPage5);

public:
    COptionsPage5() = default;
    COptionsPage5(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls();
    // A stored language or size that the choice does not offer is added to
    // it first, so that OK keeps it instead of storing nothing.
    bool TransferDataToWindow() override;

    // "English", then the English name of each sub-folder of the resources
    // folder that is a known language and holds "<catalog>.mo", in listing
    // order.
    static wxArrayString ListLanguages(const wxString& resourcesFolder, const wxString& catalog);
    // The 35 sizes both font-size choices offer, as decimal text.
    static wxArrayString FontSizes();

    // Passed through unchanged; no control.
    wxString m_SandboxFolder;
    bool m_WebSafeFonts = false;
    bool m_DisplayAllAnchors = false;
    // The English name of the interface language.
    wxString m_Language;
    bool m_EnableAssetManagement = false;
    bool m_EnableDocking = false;
    bool m_EnableContextMenu = false;
    bool m_MRUPage = false;
    bool m_InvertLuminance = false;
    bool m_SimplifiedIcons = false;
    bool m_PersistenceManager = false;
    bool m_OptimizedStorage = false;
    bool m_UseGlobalZoom = false;
    bool m_DisplayQuickMenu = false;
    // The inverse of SmallFont.
    bool m_LargeFont = false;
    // Site only.
    bool m_KeepInlineStyles = false;
    bool m_IncludeVisibility = false;
    bool m_HideNewObjects = false;
    bool m_ScaleNewObjects = false;
    // Site only.
    bool m_SyncMySqlSettings = false;
    // Decimal text of the chosen size; empty when none is chosen.
    wxString m_MinimumFontSize = wxS("8");
    wxString m_FontSizeEditor = wxS("10");

private:
    std::vector<std::pair<wxChoice*, const wxString*>> m_textChoices;
};
