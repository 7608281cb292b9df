// The drop-down menus of toolbar tools and how the main frame shows them.
#include "app/DropDownMenus.h"

#include "app/MainFrame.h"
#include "app/Symbols.h"
#include "app/TessaraApp.h"
#include "core/LanguageID.h"
#include "editor/InPlaceEditMenu.h"

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include <memory>

namespace
{
constexpr int FirstToneId = 16450;
constexpr int FirstLanguageId = 16315;
// The "Translate to" submenu offers the first languages of the list only.
constexpr unsigned TranslateMenuLanguages = 27;

const char* const Tones[] = {
    wxTRANSLATE("Approachable"), wxTRANSLATE("Authentic"),     wxTRANSLATE("Authoritative"),
    wxTRANSLATE("Casual"),       wxTRANSLATE("Confident"),     wxTRANSLATE("Conversational"),
    wxTRANSLATE("Dynamic"),      wxTRANSLATE("Empathetic"),    wxTRANSLATE("Engaging"),
    wxTRANSLATE("Formal"),       wxTRANSLATE("Friendly"),      wxTRANSLATE("Humorous"),
    wxTRANSLATE("Informal"),     wxTRANSLATE("Innovative"),    wxTRANSLATE("Inspiring"),
    wxTRANSLATE("Nurturing"),    wxTRANSLATE("Polite"),        wxTRANSLATE("Positive"),
    wxTRANSLATE("Professional"), wxTRANSLATE("Progressive"),   wxTRANSLATE("Straight forward"),
    wxTRANSLATE("Thoughtful"),   wxTRANSLATE("Transparent"),   wxTRANSLATE("Trustworthy")};
} // namespace

wxMenu* CreateAIImageMenu()
{
    auto* menu = new wxMenu();
    menu->Append(ID_AI_IMAGE_TOOL, _("Create a new image with AI..."));
    menu->Append(16261, _("Create a variation of an existing image..."));
    menu->Append(16262, _("Image Enhancement (in-painting)..."));
    menu->Append(16263, _("Image Expand (out-painting)..."));
    menu->Append(16265, _("Remove Background with AI..."));
    menu->AppendSeparator();
    menu->Append(16266, _("AI Vision..."));
    menu->AppendSeparator();
    auto* stability = new wxMenu();
    stability->Append(18105, _("Create a new image with the same style..."));
    stability->Append(18106, _("Erase..."));
    stability->Append(18107, _("Search and Recolor..."));
    stability->Append(18108, _("Search and Replace..."));
    stability->Append(18109, _("Sketch to Image..."));
    stability->Append(18110, _("Upscale..."));
    menu->AppendSubMenu(stability, _("Stability AI"));
    return menu;
}

wxMenu* CreateAITextMenu(const wxArrayString& prompts)
{
    auto* menu = new wxMenu();
    RebuildPromptItems(menu, prompts);
    menu->AppendSeparator();
    menu->Append(16259, _("Prompt Manager..."));
    menu->AppendSeparator();
    auto* tones = new wxMenu();
    int id = FirstToneId;
    for (const char* tone : Tones)
        tones->Append(id++, wxGetTranslation(tone));
    menu->AppendSubMenu(tones, _("Change tone"));
    auto* languages = new wxMenu();
    for (unsigned n = 0; n < TranslateMenuLanguages && n < GetTranslationLanguageCount(); ++n)
        languages->Append(FirstLanguageId + int(n), GetTranslationLanguageName(n));
    menu->AppendSubMenu(languages, _("Translate to"));
    menu->AppendSeparator();
    menu->Append(16258, _("Write with AI..."));
    return menu;
}

wxMenu* CreateChangeCaseMenu()
{
    return CInPlaceEditMenu::CreateChangeCaseMenu();
}

// ---------------------------------------------------------------------------
// Showing them below their tool

void CMainFrame::PopupToolMenu(wxAuiToolBarEvent& event, wxMenu* built)
{
    std::unique_ptr<wxMenu> menu(built);
    auto* bar = wxDynamicCast(event.GetEventObject(), wxAuiToolBar);
    if (!bar)
        return;
    const int id = event.GetToolId();
    bar->SetToolSticky(id, true);
    const wxRect tool = bar->GetToolRect(id);
    const wxPoint anchor = ScreenToClient(bar->ClientToScreen(wxPoint(tool.x, tool.y + tool.height - 1)));
    if (popupToolMenu)
        popupToolMenu(*menu, anchor);
    else
        PopupMenu(menu.get(), anchor);
    bar->SetToolSticky(id, false);
}

void CMainFrame::OnAIImageDropDown(wxAuiToolBarEvent& event)
{
    if (!event.IsDropDownClicked())
    {
        event.Skip();
        return;
    }
    PopupToolMenu(event, CreateAIImageMenu());
}

void CMainFrame::OnAITextDropDown(wxAuiToolBarEvent& event)
{
    if (!event.IsDropDownClicked())
    {
        event.Skip();
        return;
    }
    const auto* app = dynamic_cast<const CTessaraApp*>(wxTheApp);
    PopupToolMenu(event, CreateAITextMenu(app ? app->m_aiTextPrompts : wxArrayString()));
}

void CMainFrame::OnChangeCaseDropDown(wxAuiToolBarEvent& event)
{
    if (!event.IsDropDownClicked())
    {
        event.Skip();
        return;
    }
    PopupToolMenu(event, CreateChangeCaseMenu());
}

// ---------------------------------------------------------------------------
// The commands of the drop-down menus' tools, the text insertion and the
// application commands that the frame answers itself.

CMainFrame::Shell3Binding::Shell3Binding(CMainFrame* frame)
{
    frame->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &CMainFrame::OnAIImageDropDown, frame, ID_AI_IMAGE_TOOL);
    frame->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &CMainFrame::OnAITextDropDown, frame, ID_AI_TEXT_TOOL);
    frame->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &CMainFrame::OnChangeCaseDropDown, frame, ID_CHANGE_CASE_TOOL);
    frame->Bind(wxEVT_MENU, &CMainFrame::OnLoremIpsumParagraphs, frame, ID_LOREM_PARAGRAPHS_FIRST,
                ID_LOREM_PARAGRAPHS_LAST);
    frame->Bind(wxEVT_MENU, &CMainFrame::OnLoremIpsumWords, frame, ID_LOREM_WORDS_FIRST, ID_LOREM_WORDS_LAST);
    frame->Bind(wxEVT_MENU, &CMainFrame::OnSymbols, frame, ID_MORE_SYMBOLS);
    frame->Bind(wxEVT_MENU, &CMainFrame::OnNewWorkspace, frame, 12475);
    frame->Bind(wxEVT_MENU, &CMainFrame::OnNewWebsiteWizard, frame, 16430);
    frame->Bind(wxEVT_MENU, &CMainFrame::OnNewAIWebsite, frame, 18233);
    frame->Bind(wxEVT_MENU, &CMainFrame::ShowPageHtml, frame, 12175);
}
