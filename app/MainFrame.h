// The main window of the designer: the document frame with its menu bar,
// its docking manager and the submenus that change while the program runs.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/docview.h>

class CTessaraObject;
class wxAuiToolBar;
class wxMenu;
class wxMenuEvent;
class wxToolBox;

class CMainFrame : public wxDocParentFrame
{
public:
    explicit CMainFrame(wxDocManager* manager);
    ~CMainFrame() override;

    // Replaces the numbered browser items of the Preview in Browser submenu
    // by the browsers of the configuration (at most nine).
    void BuildPreviewBrowserMenu();
    // Replaces the Theme submenu by the application's themes, sorted, the
    // dark variants left out (at most 99 looked at).
    void BuildThemesMenu();
    // Puts the stored AI text prompts (at most 25) at the top of the AI text
    // submenu.
    void BuildPromptsMenu();

    // The submenus of the installed menu bar that are refilled at run time;
    // not owned.
    wxMenu* m_previewMenu = nullptr;
    wxMenu* m_aiTextMenu = nullptr;
    wxMenu* m_breakpointMenu = nullptr;
    wxMenu* m_themeMenu = nullptr;
    wxMenu* m_styleMenu = nullptr;

    wxAuiManager m_auiManager;
    wxAuiToolBar* m_mainToolBar = nullptr;
    wxToolBox* m_toolBox = nullptr;
    // The object whose properties the Property Inspector shows.
    CTessaraObject* m_inspectedObject = nullptr;

private:
    void OnMenuOpen(wxMenuEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// Replaces the prompt items (16290 upward) at the top of the AI text submenu
// by the first 25 prompts, each cut to 50 characters and "..." when longer.
void RebuildPromptItems(wxMenu* menu, const wxArrayString& prompts);

// Removes the site's own variables (identifiers 18250-18279) from `menu` and
// its submenus and inserts the user variables of `variables` ("name|value",
// reserved names left out) after the separator below "Date - Time", followed
// by a separator when any was inserted. Entries beyond the identifier range
// are left out.
void RebuildSiteVariableItems(wxMenu* menu, const wxArrayString& variables);
