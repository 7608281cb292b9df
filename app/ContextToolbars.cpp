#include "app/ContextToolbars.h"

#include "app/FlatToolBarArt.h"
#include "app/FormatToolbar.h"
#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "app/menus/ToolbarCommands.h"
#include "core/WebFontNames.h"
#include "objects/images/WebImage.h"
#include "objects/layout/WebLayoutGridPro.h"

#include <wx/choice.h>
#include <wx/image.h>

const int FontSizeSteps[35] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  16,  18,  20,  22,  24,  26,  28, 32,
                               36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};

namespace
{

const char* const ContextPanes[3] = {"ToolbarFormat", "ToolbarImage", "ToolbarLayoutGrid"};

// The pictures of the tools are set by the bitmap loader; until then each
// tool has an empty transparent square of the tool size.
wxBitmap BlankToolPicture()
{
    wxImage image(16, 16);
    image.InitAlpha();
    std::fill(image.GetAlpha(), image.GetAlpha() + 16 * 16, 0);
    return wxBitmap(image);
}

// The main toolbar's pane toggles show whether their pane is shown.
bool IsCheckTool(int id)
{
    switch (id)
    {
    case 12130:
    case 12174:
    case 12478:
    case 12112:
    case 12209:
    case 12220:
    case 12217:
    case 12120:
        return true;
    default:
        return false;
    }
}

wxAuiToolBar* NewToolBar(CMainFrame* frame, long style = 0)
{
    auto* bar = new wxAuiToolBar(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT | style);
    bar->SetArtProvider(new wxAuiFlatToolBarArt());
    return bar;
}

wxAuiPaneInfo ToolbarPane(const char* name, const wxString& caption, int row, int position)
{
    return wxAuiPaneInfo()
        .Name(wxString::FromAscii(name))
        .Caption(caption)
        .ToolbarPane()
        .Top()
        .Row(row)
        .Position(position);
}

} // namespace

int GetContextToolbarCode(CTessaraObject* object)
{
    if (dynamic_cast<CWebLayoutGridPro*>(object))
        return 2;
    if (dynamic_cast<CWebImage*>(object))
        return 1;
    return 0;
}

void CreateToolBars(CMainFrame* frame)
{
    const CAppSettings& settings = GetAppSettings();
    const wxBitmap blank = BlankToolPicture();

    wxAuiToolBar* main = NewToolBar(frame, wxAUI_TB_TEXT);
    if (settings.SmallFont)
        main->SetFont(*wxSMALL_FONT);
    for (const int id : ToolbarCommandIds)
        main->AddTool(id, GetToolbarCommandLabel(id), blank, GetToolbarCommandTooltip(id),
                      IsCheckTool(id) ? wxITEM_CHECK : wxITEM_NORMAL);
    main->Realize();
    frame->m_mainToolBar = main;

    auto* format = new wxAuiTessaraToolBar(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT);
    format->SetArtProvider(new wxAuiFlatToolBarArt());
    frame->m_headingChoice = new wxChoice(format, CMainFrame::ID_HEADING_CHOICE, wxDefaultPosition, wxSize(150, -1));
    frame->m_headingChoice->Append(_("None"));
    frame->m_headingChoice->SetSelection(0);
    format->AddControl(frame->m_headingChoice);

    frame->m_fontChoice = new wxChoice(format, CMainFrame::ID_FONT_CHOICE, wxDefaultPosition, wxSize(150, -1));
    frame->m_fontChoice->Append(GetWebFontNames());
    if (settings.WebSafeFonts)
        frame->m_fontChoice->Append(CMainFrame::MoreFontsEntry());
    if (frame->m_fontChoice->GetCount() > 0)
        frame->m_fontChoice->SetSelection(0);
    format->AddControl(frame->m_fontChoice);

    frame->m_fontSizeChoice = new wxChoice(format, CMainFrame::ID_FONT_SIZE_CHOICE, wxDefaultPosition, wxSize(60, -1));
    for (const int size : FontSizeSteps)
        frame->m_fontSizeChoice->Append(wxString::Format(wxS("%d"), size));
    frame->m_fontSizeChoice->SetSelection(4);
    format->AddControl(frame->m_fontSizeChoice);

    format->AddSeparator();
    format->AddTool(wxAuiTessaraToolBar::ID_TEXT_COLOR, wxString(), blank, _("Text Color"), wxITEM_CHECK);
    format->AddTool(wxAuiTessaraToolBar::ID_BACKGROUND_COLOR, wxString(), blank, _("Background Color"), wxITEM_CHECK);
    format->Realize();
    frame->m_formatToolBar = format;

    frame->m_imageToolBar = NewToolBar(frame);
    frame->m_imageToolBar->Realize();
    frame->m_layoutGridToolBar = NewToolBar(frame);
    frame->m_layoutGridToolBar->Realize();
    frame->m_arrangeToolBar = NewToolBar(frame);
    frame->m_arrangeToolBar->Realize();

    wxAuiManager& manager = frame->m_auiManager;
    manager.AddPane(main, ToolbarPane("ToolbarMain", _("Main"), 0, 0));
    manager.AddPane(format, ToolbarPane("ToolbarFormat", _("Format"), 1, 0));
    manager.AddPane(frame->m_imageToolBar, ToolbarPane("ToolbarImage", _("Image"), 1, 0).Hide());
    manager.AddPane(frame->m_layoutGridToolBar, ToolbarPane("ToolbarLayoutGrid", _("Layout Grid"), 1, 0).Hide());
    manager.AddPane(frame->m_arrangeToolBar, ToolbarPane("ToolbarArrange", _("Arrange"), 1, 1));
}

void CMainFrame::ShowContextToolbar(int code)
{
    m_contextToolbar = code;
    wxAuiPaneInfo* panes[3];
    bool anyShown = false;
    for (int n = 0; n < 3; ++n)
    {
        panes[n] = &m_auiManager.GetPane(wxString::FromAscii(ContextPanes[n]));
        if (!panes[n]->IsOk())
            return;
        anyShown = anyShown || panes[n]->IsShown();
    }
    if (!anyShown || code < 0 || code > 2 || panes[code]->IsShown())
        return;
    for (int n = 0; n < 3; ++n)
        panes[n]->Show(n == code);
    m_auiManager.Update();
}
