#include "site/preferences/OptionsPage5.h"

#include "core/AppContext.h"
#include "site/preferences/OptionsPageHelpers.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(COptionsPage5, wxPanel);

COptionsPage5::COptionsPage5(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

bool COptionsPage5::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxPanel::Create(parent, id, position, size, style, wxS("panel"));
    CreateControls();
    Centre(wxBOTH);
    return true;
}

wxArrayString COptionsPage5::ListLanguages(const wxString& resourcesFolder, const wxString& catalog)
{
    wxArrayString languages;
    languages.Add(wxS("English"));
    if (resourcesFolder.empty() || !wxDir::Exists(resourcesFolder))
        return languages;
    wxDir folder(resourcesFolder);
    if (!folder.IsOpened())
        return languages;
    wxString name;
    for (bool found = folder.GetFirst(&name, wxString(), wxDIR_DIRS); found; found = folder.GetNext(&name))
    {
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
        if (!info)
            continue;
        const wxString path = resourcesFolder + wxFILE_SEP_PATH + name + wxFILE_SEP_PATH + catalog + wxS(".mo");
        if (wxFileName::FileExists(path))
            languages.Add(info->Description);
    }
    return languages;
}

wxArrayString COptionsPage5::FontSizes()
{
    static const int sizes[] = {6,  7,  8,  9,  10, 11, 12, 13,  14,  15,  16,  18,  20,  22,  24,  26,  28, 32,
                                36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};
    wxArrayString texts;
    for (int size : sizes)
        texts.Add(wxString::Format(wxS("%d"), size));
    return texts;
}

void COptionsPage5::CreateControls()
{
    UseSmallFontIfSet(this);
    const wxArrayString languages = ListLanguages(CAppContext::Get().GetResourcesFolder(), wxS("corvela"));
    const wxArrayString sizes = FontSizes();

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 1, wxEXPAND | wxALL, 5);

    auto check = [this](wxSizer* group, const wxString& label, bool* value, int borders)
    {
        auto* box = new wxCheckBox(this, wxID_ANY, label);
        box->SetValidator(wxGenericValidator(value));
        group->Add(box, 0, borders, 5);
    };
    auto choice = [this](wxSizer* group, const wxString& label, const wxArrayString& entries, int width,
                         wxString* value)
    {
        wxBoxSizer* row = AddLabelRow(this, group, label, 60);
        auto* control =
            new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(DialogUnitsWide(this, width), -1), entries);
        control->SetValidator(wxGenericValidator(value));
        AddToRow(row, control);
        m_textChoices.emplace_back(control, value);
    };

    wxStaticBoxSizer* ui = AddGroup(this, column, _("User Interface"), wxHORIZONTAL, wxLEFT | wxRIGHT | wxTOP);
    auto* uiColumn = new wxBoxSizer(wxVERTICAL);
    ui->Add(uiColumn, 1, wxBOTTOM, 5);
    choice(uiColumn, _("&Language:"), languages, 100, &m_Language);
    check(uiColumn, _("Display &websafe fonts only (recommended)."), &m_WebSafeFonts, wxALL);
    check(uiColumn, _("Display all objects in Links -> Bookmarks."), &m_DisplayAllAnchors, wxALL);
    check(uiColumn, _("Enable docking/floating panes."), &m_EnableDocking, wxALL);
    check(uiColumn, _("Use grayscale icons in toolbars (requires restart)."), &m_SimplifiedIcons, wxALL);
    check(uiColumn, _("Invert luminance of icons in dark mode (requires restart)."), &m_InvertLuminance, wxALL);
    check(uiColumn, _("Open the most recent used page of the project."), &m_MRUPage, wxALL);
    check(uiColumn, _("Remember position and size of the main window between sessions."), &m_PersistenceManager,
          wxALL);
    check(uiColumn, _("Remember zoom level between sessions."), &m_UseGlobalZoom, wxALL);
    check(uiColumn, _("Use optimized storage (load/save projects faster, but uses more memory)."), &m_OptimizedStorage,
          wxALL);
    check(uiColumn, _("Display quick menu (dots) for images"), &m_DisplayQuickMenu, wxALL);
    check(uiColumn, _("Synchronize MySQL settings between login objects"), &m_SyncMySqlSettings, wxALL);
    choice(uiColumn, _("Editor font-size:"), sizes, 80, &m_FontSizeEditor);
    check(uiColumn, _("Enable standard context menu in text controls (requires restart)."), &m_EnableContextMenu,
          wxALL);
    check(uiColumn, _("Use large font for the User Interface (requires restart)."), &m_LargeFont, wxALL);

    wxStaticBoxSizer* assets = AddGroup(this, column, _("Asset Management"), wxHORIZONTAL, wxALL);
    auto* assetsColumn = new wxBoxSizer(wxVERTICAL);
    assets->Add(assetsColumn, 0, wxALIGN_CENTER_VERTICAL, 0);
    auto* assetsRow = new wxBoxSizer(wxHORIZONTAL);
    assetsColumn->Add(assetsRow, 0, wxTOP, 5);
    auto* manage = new wxCheckBox(this, wxID_ANY, _("&Automatically manage images and other files used by a project."));
    manage->SetValidator(wxGenericValidator(&m_EnableAssetManagement));
    assetsRow->Add(manage, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxStaticBoxSizer* rwd = AddGroup(this, column, _("Responsive Web Design"), wxVERTICAL, wxLEFT | wxRIGHT | wxTOP);
    const int sides = wxLEFT | wxRIGHT | wxTOP;
    check(rwd, _("Keep inline styles with Responsive Web Design (use with caution!)"), &m_KeepInlineStyles, sides);
    check(rwd, _("Use 'Include visibility' as default for new objects in Responsive Web Design"), &m_IncludeVisibility,
          sides);
    check(rwd, _("Hide new objects on other breakpoints"), &m_HideNewObjects, sides);
    check(rwd, _("Automatically scale new objects in other breakpoints"), &m_ScaleNewObjects, wxALL);
    choice(rwd, _("Minimum font-size:"), sizes, 80, &m_MinimumFontSize);
}

bool COptionsPage5::TransferDataToWindow()
{
    for (const auto& [control, value] : m_textChoices)
        if (!value->empty() && control->FindString(*value, true) == wxNOT_FOUND)
            control->Append(*value);
    return wxPanel::TransferDataToWindow();
}
