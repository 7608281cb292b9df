#include "app/MainFrame.h"

#include "app/TessaraApp.h"
#include "app/menus/MenuBar.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "core/SiteVariables.h"
#include "core/TextHelpers.h"
#include "core/records/Theme.h"
#include "document/TessaraDoc.h"

#include <wx/menu.h>

#include <algorithm>

namespace
{

constexpr int FirstBrowserId = 12156;
constexpr int MaxBrowsers = 9;
constexpr int FirstThemeId = 12600;
constexpr size_t MaxThemes = 99;
constexpr int FirstPromptId = 16290;
constexpr size_t MaxPrompts = 25;
constexpr size_t PromptCaptionLength = 50;
constexpr int FirstSiteVariableId = 18250;
constexpr int SiteVariableCount = 30;
constexpr int DateTimeVariableId = 18289;

// Deletes the items first, first + 1, ... up to last, stopping at the first
// one that the menu does not hold.
void DeleteItemRun(wxMenu* menu, int first, int last)
{
    for (int id = first; id <= last; ++id)
    {
        wxMenuItem* item = menu->FindChildItem(id);
        if (!item)
            break;
        menu->Destroy(item);
    }
}

} // namespace

wxBEGIN_EVENT_TABLE(CMainFrame, wxDocParentFrame) EVT_MENU_OPEN(CMainFrame::OnMenuOpen) wxEND_EVENT_TABLE()

    CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, wxS("Corvela"), wxDefaultPosition, wxSize(1280, 800))
{
    m_auiManager.SetManagedWindow(this);
    CreateMenuBar(this);
    CreateStatusBar();
}

CMainFrame::~CMainFrame()
{
    // The recent-files list forgets the File menu before the menu bar goes.
    if (wxMenuBar* bar = GetMenuBar())
        ReleaseFileHistoryMenus(this, bar);
    m_auiManager.UnInit();
}

void CMainFrame::BuildPreviewBrowserMenu()
{
    if (!m_previewMenu)
        return;
    DeleteItemRun(m_previewMenu, FirstBrowserId, FirstBrowserId + MaxBrowsers - 1);
    const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
    const long count = config->ReadLong(wxS("/Preview/Count"), 0);
    for (long n = 1; n <= std::min<long>(count, MaxBrowsers); ++n)
    {
        const wxString name = config->Read(wxString::Format(wxS("/Preview/Browser%ld/Name"), n - 1), wxString());
        if (name.empty())
            break;
        m_previewMenu->Insert(size_t(n), new wxMenuItem(m_previewMenu, FirstBrowserId + int(n) - 1, name, wxString()));
    }
}

void CMainFrame::BuildThemesMenu()
{
    if (!m_themeMenu)
        return;
    while (m_themeMenu->GetMenuItemCount() > 0)
        m_themeMenu->Destroy(m_themeMenu->FindItemByPosition(0));
    wxArrayString names;
    const CThemeArray& themes = CAppContext::Get().GetThemes();
    for (size_t n = 0; n < themes.size() && n < MaxThemes; ++n)
        if (!themes[n].m_name.Contains(wxS("-dark")))
            names.Add(themes[n].m_name);
    names.Sort();
    for (size_t n = 0; n < names.size(); ++n)
        m_themeMenu->Append(new wxMenuItem(m_themeMenu, FirstThemeId + int(n), names[n], wxString(), wxITEM_CHECK));
}

void CMainFrame::BuildPromptsMenu()
{
    const auto* app = dynamic_cast<const CTessaraApp*>(wxTheApp);
    if (m_aiTextMenu)
        RebuildPromptItems(m_aiTextMenu, app ? app->m_aiTextPrompts : wxArrayString());
}

void CMainFrame::OnMenuOpen(wxMenuEvent& event)
{
    event.Skip();
    wxMenu* menu = event.GetMenu();
    if (!menu)
        return;
    wxArrayString variables;
    if (wxDocManager* manager = GetDocumentManager())
        if (auto* document = wxDynamicCast(manager->GetCurrentDocument(), CTessaraDoc))
            variables = document->SiteVariables;
    RebuildSiteVariableItems(menu, variables);
}

void RebuildPromptItems(wxMenu* menu, const wxArrayString& prompts)
{
    DeleteItemRun(menu, FirstPromptId, FirstPromptId + int(MaxPrompts) - 1);
    for (size_t n = 0; n < prompts.size() && n < MaxPrompts; ++n)
    {
        wxString caption = prompts[n];
        if (caption.length() > PromptCaptionLength)
            caption = caption.Left(PromptCaptionLength) + wxS("...");
        menu->Insert(n, new wxMenuItem(menu, FirstPromptId + int(n), caption, wxString()));
    }
}

void RebuildSiteVariableItems(wxMenu* menu, const wxArrayString& variables)
{
    for (int id = FirstSiteVariableId; id < FirstSiteVariableId + SiteVariableCount; ++id)
    {
        wxMenu* holder = nullptr;
        if (wxMenuItem* item = menu->FindItem(id, &holder))
            holder->Destroy(item);
    }

    wxMenu* holder = nullptr;
    wxMenuItem* anchor = menu->FindItem(DateTimeVariableId, &holder);
    if (!anchor || !holder || holder->GetMenuItemCount() == 0)
        return;
    const wxMenuItemList& items = holder->GetMenuItems();
    const size_t anchorPosition = size_t(items.IndexOf(anchor));
    size_t position = anchorPosition + 2;
    // The separator that an earlier rebuild put after the variables.
    if (position < holder->GetMenuItemCount() && holder->FindItemByPosition(position)->IsSeparator())
        holder->Destroy(holder->FindItemByPosition(position));

    bool inserted = false;
    for (size_t n = 0; n < variables.size() && n < size_t(SiteVariableCount); ++n)
    {
        const wxString name = GetToken(variables[n], 0, wxS('|'));
        if (!IsUserSiteVariable(name))
            continue;
        holder->Insert(position++, new wxMenuItem(holder, FirstSiteVariableId + int(n), name, wxString()));
        inserted = true;
    }
    if (inserted)
        holder->InsertSeparator(position);
}
