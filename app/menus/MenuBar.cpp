#include "app/menus/MenuBar.h"

#include "app/MainFrame.h"
#include "app/menus/MenuBuilder.h"

#include <wx/accel.h>
#include <wx/intl.h>
#include <wx/menu.h>

namespace
{

// The z-order commands on the numeric keypad.
constexpr int MoveToFrontId = 12198;
constexpr int MoveToBackId = 12199;
constexpr int MoveForwardId = 12200;
constexpr int MoveBackId = 12201;

wxMenu* MakeMenu(const CMenuTable& table, CMenuSlots& slots)
{
    wxMenu* menu = new wxMenu();
    AppendMenuRows(menu, table, &slots);
    return menu;
}

void SetKeypadAccelerators(CMainFrame* frame)
{
    wxAcceleratorEntry entries[4];
    entries[0].Set(wxACCEL_SHIFT, WXK_NUMPAD_ADD, MoveToFrontId);
    entries[1].Set(wxACCEL_SHIFT, WXK_NUMPAD_SUBTRACT, MoveToBackId);
    entries[2].Set(wxACCEL_NORMAL, WXK_NUMPAD_ADD, MoveForwardId);
    entries[3].Set(wxACCEL_NORMAL, WXK_NUMPAD_SUBTRACT, MoveBackId);
    frame->SetAcceleratorTable(wxAcceleratorTable(4, entries));
}

} // namespace

void ReleaseFileHistoryMenus(CMainFrame* frame, wxMenuBar* bar)
{
    wxDocManager* manager = frame ? frame->GetDocumentManager() : nullptr;
    if (!manager || !bar || bar->GetMenuCount() == 0)
        return;
    manager->FileHistoryRemoveMenu(bar->GetMenu(0));
}

void CreateMenuBar(CMainFrame* frame)
{
    CMenuSlots slots{};
    wxMenu* file = MakeMenu(MenuFile, slots);
    wxMenu* edit = MakeMenu(MenuEdit, slots);
    AppendMenuRows(file, MenuFileEnd, &slots);
    wxMenu* help = MakeMenu(MenuHelp, slots);

    wxMenuBar* bar = new wxMenuBar();
    bar->Append(file, _("&File"));
    bar->Append(edit, _("&Edit"));
    bar->Append(MakeMenu(MenuView, slots), _("&View"));
    bar->Append(MakeMenu(MenuPage, slots), _("&Page"));
    // The object tools fill the Insert menu.
    bar->Append(new wxMenu(), _("&Insert"));
    bar->Append(MakeMenu(MenuFormat, slots), _("F&ormat"));
    bar->Append(MakeMenu(MenuTableMenu, slots), _("Ta&ble"));
    bar->Append(MakeMenu(MenuArrange, slots), _("&Arrange"));
    bar->Append(MakeMenu(MenuTools, slots), _("&Tools"));
    bar->Append(help, _("&Help"));

    frame->m_previewMenu = slots[MenuSlotPreview];
    frame->m_aiTextMenu = slots[MenuSlotAiText];
    frame->m_breakpointMenu = slots[MenuSlotBreakpoint];
    frame->m_themeMenu = slots[MenuSlotTheme];
    frame->m_styleMenu = slots[MenuSlotStyle];

    // The recent-files list lets go of the old File menu before that menu is
    // destroyed with its bar, and shows its entries in the new one.
    wxMenuBar* old = frame->GetMenuBar();
    ReleaseFileHistoryMenus(frame, old);
    if (wxDocManager* manager = frame->GetDocumentManager())
    {
        manager->FileHistoryUseMenu(file);
        manager->FileHistoryAddFilesToMenu(file);
    }
    frame->SetMenuBar(bar);
    delete old;

    SetKeypadAccelerators(frame);
    frame->BuildPreviewBrowserMenu();
    frame->BuildThemesMenu();
    frame->BuildPromptsMenu();
}
