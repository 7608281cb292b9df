// The main frame's routing table: which command and update-UI ids the frame
// passes to the design canvas and which it serves itself. The table is
// searched in order and the first entry whose id range holds the event's id
// serves it, so single ids stand before the ranges that hold them. An entry
// without a canvas operation hands the event unchanged to the canvas's own
// event handler. Without a canvas a routed event does nothing, and a canvas
// operation does nothing without the canvas's view. Ids that no entry names
// go on to the frame's event table.
#include "app/MainFrame.h"

#include "editor/TessaraCanvas.h"

#include <wx/propgrid/propgrid.h>

namespace
{

using CanvasCommand = void (CTessaraCanvas::*)(wxCommandEvent&);
using CanvasUpdate = void (CTessaraCanvas::*)(wxUpdateUIEvent&);
using FrameCommand = void (CMainFrame::*)(wxCommandEvent&);
using FrameUpdate = void (CMainFrame::*)(wxUpdateUIEvent&);

template <typename Canvas, typename Frame> struct Route
{
    int first;
    int last;
    Canvas canvas;
    Frame frame;
};
using CommandRoute = Route<CanvasCommand, FrameCommand>;
using UpdateRoute = Route<CanvasUpdate, FrameUpdate>;

template <typename Canvas, typename Frame>
const Route<Canvas, Frame>* FindRoute(const std::vector<Route<Canvas, Frame>>& table, int id)
{
    for (const Route<Canvas, Frame>& route : table)
        if (id >= route.first && id <= route.last)
            return &route;
    return nullptr;
}

template <typename Event, typename Canvas, typename Frame>
void Dispatch(CMainFrame* frame, CTessaraCanvas* canvas, const Route<Canvas, Frame>& route, Event& event)
{
    if (route.frame)
    {
        (frame->*route.frame)(event);
        return;
    }
    if (!canvas)
        return;
    if (route.canvas)
    {
        // Without a view there is nothing to act on or to judge: the
        // command does nothing and the item keeps its state.
        if (canvas->GetView())
            (canvas->*route.canvas)(event);
        return;
    }
    // The canvas's handler chain would hand an event it does not serve on
    // to its parents, and so back to this frame: it goes no further.
    const int propagation = event.StopPropagation();
    canvas->GetEventHandler()->ProcessEventLocally(event);
    event.ResumePropagation(propagation);
    // Served or not, the routed event ends here.
    event.Skip(false);
}

} // namespace

CMainFrame::Shell2Routing::Shell2Routing(CMainFrame* frame)
{
    frame->Bind(wxEVT_MENU, &CMainFrame::OnRoutedCommand, frame);
    frame->Bind(wxEVT_UPDATE_UI, &CMainFrame::OnRoutedUpdate, frame);
    frame->Bind(wxEVT_PG_CHANGED, &CMainFrame::OnPropertyChanged, frame, ID_PROPERTY_GRID);
    frame->Bind(wxEVT_PG_DOUBLE_CLICK, &CMainFrame::OnPropertyDoubleClick, frame, ID_PROPERTY_GRID);
    frame->Bind(wxEVT_SYS_COLOUR_CHANGED, &CMainFrame::OnSysColourChanged, frame);
}

void CMainFrame::OnRoutedCommand(wxCommandEvent& event)
{
    using C = CTessaraCanvas;
    using F = CMainFrame;
    constexpr CanvasCommand E = nullptr; // the canvas's own event handler
    static const std::vector<CommandRoute> table = {
        {5031, 5031, E, nullptr},  // Cut
        {5032, 5032, E, nullptr},  // Copy
        {5033, 5033, E, nullptr},  // Paste
        {5037, 5037, &C::OnSelectAll, nullptr},
        {5038, 5038, E, nullptr},  // Delete
        {11407, 11422, E, nullptr}, // mix-blend modes
        {12000, 12012, nullptr, &F::OnArrangeCommand},
        {12013, 12013, &C::OnUndo, nullptr},
        {12014, 12014, &C::OnRedo, nullptr},
        {12021, 12021, E, nullptr},  // Edit Browser List
        {12022, 12108, E, nullptr},  // image operations
        {12115, 12115, &C::OnAddHorizontalGuide, nullptr},
        {12116, 12116, &C::OnAddVerticalGuide, nullptr},
        {12117, 12117, E, nullptr}, // Format Ruler Guides
        {12118, 12118, &C::OnClearRulerGuides, nullptr},
        {12119, 12119, E, nullptr}, // Site Map
        {12121, 12121, E, nullptr}, // Page Weight
        {12132, 12132, E, nullptr}, // robots.txt
        {12134, 12134, E, nullptr}, // Image Converter
        {12148, 12148, E, nullptr}, // Font
        {12153, 12153, E, nullptr}, // edit the selected object
        {12166, 12166, E, nullptr}, // object HTML
        {12167, 12167, &C::OnBold, nullptr},
        {12168, 12168, &C::OnItalic, nullptr},
        {12169, 12169, &C::OnUnderline, nullptr},
        {12170, 12170, E, nullptr}, // Text Color
        {12171, 12171, &C::OnAlignLeft, nullptr},
        {12172, 12172, &C::OnAlignCenter, nullptr},
        {12173, 12173, &C::OnAlignRight, nullptr},
        {12178, 12179, E, nullptr}, // table column width, row height
        {12183, 12185, E, nullptr}, // insert rows or columns, delete row, column
        {12187, 12187, E, nullptr}, // Table HTML
        {12189, 12189, E, nullptr}, // Cell HTML
        {12193, 12194, E, nullptr}, // Save As Template, Background Color
        {12198, 12201, nullptr, &F::OnArrangeCommand},
        {12204, 12204, E, nullptr}, // Remove Formatting
        {12205, 12205, &C::OnLock, nullptr},
        {12206, 12206, &C::OnLockAll, nullptr},
        {12207, 12207, &C::OnUnlockAll, nullptr},
        {12208, 12208, E, nullptr}, // Style Manager
        {12210, 12212, E, nullptr}, // strikethrough, subscript, superscript
        {12213, 12213, &C::OnAlignJustify, nullptr},
        {12215, 12215, E, nullptr}, // Restore Original Size
        {12221, 12221, nullptr, &F::OnToggleMainToolbar},
        {12229, 12229, E, nullptr}, // Remove Link
        {12236, 12237, E, nullptr}, // merge, split cells
        {12238, 12239, nullptr, &F::OnArrangeCommand},
        {12242, 12244, E, nullptr}, // merge, split objects, tab order
        {12263, 12264, E, nullptr}, // edit points, arrange objects
        {12265, 12271, nullptr, &F::OnSpecialCharacter},
        {12273, 12278, E, nullptr}, // lists and indent
        {12280, 12281, E, nullptr}, // error reports, SEO assistant
        {12282, 12293, E, nullptr}, // line spacing
        {12295, 12295, E, nullptr}, // Site Search Settings
        {12297, 12297, E, nullptr}, // Theme Manager
        {12298, 12317, &C::OnZoom, nullptr},
        {12318, 12318, &C::OnSelectAllAbove, nullptr},
        {12319, 12319, &C::OnSelectAllBelow, nullptr},
        {12320, 12320, &C::OnSelectAllLeft, nullptr},
        {12321, 12321, &C::OnSelectAllRight, nullptr},
        {12322, 12322, E, nullptr}, // Edit Text
        {12324, 12329, E, nullptr}, // animations, events, site tools
        {12347, 12347, E, nullptr}, // site variables
        {12349, 12349, E, nullptr}, // Google Fonts
        {12400, 12401, E, nullptr}, // add, manage breakpoints
        {12402, 12452, &C::OnSelectBreakpoint, nullptr},
        {12453, 12453, E, nullptr}, // Clone and Hide
        {12454, 12454, &C::OnIncludeVisibility, nullptr},
        {12455, 12455, &C::OnHide, nullptr},
        {12457, 12459, E, nullptr}, // Save As Block, Flexbox, Color Overlay
        {12462, 12463, E, nullptr}, // restore position, scale (RWD)
        {12468, 12469, nullptr, &F::OnArrangeCommand},
        {12472, 12474, E, nullptr}, // Save As Zip, copy and paste style
        {12477, 12477, E, nullptr}, // Motion Effects
        {12480, 12480, E, nullptr}, // Ecommerce
        {12483, 12483, &C::OnShowAll, nullptr},
        {12484, 12484, &C::OnHideAll, nullptr},
        {12500, 12599, nullptr, &F::OnApplyStyle},
        {12600, 12699, nullptr, &F::OnApplyTheme},
        {12700, 12706, nullptr, &F::OnChangeCase},
        {12707, 12708, E, nullptr}, // Grow Font, Shrink Font
        {16137, 16137, E, nullptr}, // Stock Photo
        {16250, 16250, &C::OnInvert, nullptr},
        {16251, 16251, &C::OnInvertAll, nullptr},
        {16253, 16253, &C::OnInvertChildElements, nullptr},
        {16254, 16254, &C::OnInvertBackground, nullptr},
        {16255, 16255, &C::OnUninvertAll, nullptr},
        {16256, 16256, &C::OnDarkColorSchemeSimulation, nullptr},
        {16257, 16263, E, nullptr}, // protected content, AI
        {16265, 16266, E, nullptr}, // AI background removal, vision
        {16290, 16344, E, nullptr}, // AI prompts, translation languages
        {16397, 16398, E, nullptr}, // translate selection, page
        {16399, 16429, &C::OnSetPageLanguage, nullptr},
        {16431, 16439, E, nullptr}, // colour adjustments
        {16443, 16448, E, nullptr}, // layout grid columns
        {16450, 16479, E, nullptr}, // AI tones, replacing texts and images
        {16500, 16599, E, nullptr}, // design categories
        {18100, 18101, E, nullptr}, // Link, Remove all effects
        {18103, 18103, E, nullptr}, // Create Image with AI
        {18104, 18104, &C::OnUseTheme, nullptr},
        {18105, 18110, E, nullptr}, // AI image edits
        {18112, 18126, E, nullptr}, // card alignment, items
        {18200, 18232, E, nullptr}, // layout presets, effects, Mobile View
        {18234, 18239, E, nullptr}, // AI layout, visual edit, grid cells
        {18250, 18290, E, nullptr}, // site variables
        {18300, 18316, E, nullptr}, // card commands
    };
    if (const CommandRoute* route = FindRoute(table, event.GetId()))
        Dispatch(this, m_canvas, *route, event);
    else
        event.Skip();
}

void CMainFrame::OnRoutedUpdate(wxUpdateUIEvent& event)
{
    using C = CTessaraCanvas;
    using F = CMainFrame;
    constexpr CanvasUpdate E = nullptr; // the canvas's own event handler
    static const std::vector<UpdateRoute> table = {
        {5031, 5031, &C::OnUpdateCut, nullptr},
        {5032, 5032, &C::OnUpdateSelectionCommand, nullptr},
        {5033, 5033, E, nullptr}, // Paste
        {5038, 5038, &C::OnUpdateDelete, nullptr},
        {12000, 12008, &C::OnUpdateAlign, nullptr},
        {12009, 12010, &C::OnUpdateSelectionCommand, nullptr},
        {12011, 12012, &C::OnUpdateAlign, nullptr},
        {12013, 12013, &C::OnUpdateUndo, nullptr},
        {12014, 12014, &C::OnUpdateRedo, nullptr},
        {12022, 12108, E, nullptr}, // image operations, Crop
        {12147, 12150, &C::OnUpdateTextFormat, nullptr},
        {12153, 12153, &C::OnUpdateSelectionCommand, nullptr},
        {12166, 12166, &C::OnUpdateSelectionCommand, nullptr},
        {12167, 12167, &C::OnUpdateBold, nullptr},
        {12168, 12168, &C::OnUpdateItalic, nullptr},
        {12169, 12169, &C::OnUpdateUnderline, nullptr},
        {12170, 12170, &C::OnUpdateTextColor, nullptr},
        {12171, 12171, &C::OnUpdateAlignLeft, nullptr},
        {12172, 12172, &C::OnUpdateAlignCenter, nullptr},
        {12173, 12173, &C::OnUpdateAlignRight, nullptr},
        {12178, 12179, E, nullptr}, // table commands
        {12183, 12185, E, nullptr},
        {12187, 12187, E, nullptr},
        {12189, 12189, E, nullptr},
        {12194, 12194, &C::OnUpdateBackgroundColor, nullptr},
        {12197, 12197, nullptr, &F::OnUpdateEditingRule},
        {12198, 12201, &C::OnUpdateSelectionCommand, nullptr},
        {12204, 12204, &C::OnUpdateEditorOnly, nullptr},
        {12205, 12205, &C::OnUpdateLock, nullptr},
        {12206, 12206, &C::OnUpdateLockAll, nullptr},
        {12207, 12207, &C::OnUpdateUnlockAll, nullptr},
        {12210, 12212, &C::OnUpdateEditorOnly, nullptr},
        {12213, 12213, &C::OnUpdateAlignJustify, nullptr},
        {12215, 12215, E, nullptr}, // Restore Original Size
        {12221, 12221, nullptr, &F::OnUpdateMainToolbar},
        {12229, 12229, E, nullptr}, // Remove Link
        {12236, 12237, E, nullptr}, // merge, split cells
        {12238, 12239, &C::OnUpdateHasSelection, nullptr},
        {12242, 12242, &C::OnUpdateHasSelection, nullptr},
        {12243, 12244, E, nullptr}, // split objects, tab order
        {12263, 12264, E, nullptr}, // edit points, arrange objects
        {12265, 12271, nullptr, &F::OnUpdateEditingRule},
        {12273, 12277, &C::OnUpdateTextFormat, nullptr},
        {12278, 12278, &C::OnUpdateEditorOnly, nullptr},
        {12282, 12293, &C::OnUpdateTextFormat, nullptr},
        {12298, 12317, &C::OnUpdateZoom, nullptr},
        {12322, 12322, E, nullptr}, // Edit Text
        {12324, 12324, &C::OnUpdateAnimations, nullptr},
        {12325, 12325, &C::OnUpdateEvents, nullptr},
        {12330, 12346, nullptr, &F::OnUpdateTextObjectRule},
        {12402, 12452, &C::OnUpdateSelectBreakpoint, nullptr},
        {12454, 12454, &C::OnUpdateIncludeVisibility, nullptr},
        {12455, 12455, &C::OnUpdateSelectionCommand, nullptr},
        {12457, 12457, &C::OnUpdateHasSelection, nullptr},
        {12458, 12458, &C::OnUpdateSelectionCommand, nullptr},
        {12459, 12459, E, nullptr}, // Color Overlay
        {12462, 12463, &C::OnUpdateRWDGeometry, nullptr},
        {12469, 12469, &C::OnUpdateSelectionCommand, nullptr},
        {12477, 12477, &C::OnUpdateAnimations, nullptr}, // Motion Effects
        {12480, 12480, E, nullptr},                      // Ecommerce
        {12500, 12599, nullptr, &F::OnUpdateApplyStyle},
        {12600, 12699, nullptr, &F::OnUpdateApplyTheme},
        {12700, 12708, &C::OnUpdateTextFormat, nullptr},
        {16137, 16137, nullptr, &F::OnUpdateToolCommand},
        {16250, 16250, &C::OnUpdateInvert, nullptr},
        {16253, 16253, &C::OnUpdateInvertChildElements, nullptr},
        {16254, 16254, &C::OnUpdateInvertBackground, nullptr},
        {16256, 16256, &C::OnUpdateDarkColorSchemeSimulation, nullptr},
        {16257, 16257, E, nullptr}, // protected content
        {16258, 16258, nullptr, &F::OnUpdateTextObjectRule},
        {16260, 16266, E, nullptr}, // AI image commands
        {16290, 16344, nullptr, &F::OnUpdateTextObjectRule},
        {16400, 16429, &C::OnUpdatePageLanguage, nullptr},
        {16443, 16448, E, nullptr}, // layout grid columns
        {16450, 16473, nullptr, &F::OnUpdateTextObjectRule},
        {16477, 16478, E, nullptr}, // content scope
        {16500, 16599, E, nullptr}, // design categories
        {18100, 18101, E, nullptr}, // Link, Remove all effects
        {18103, 18103, nullptr, &F::OnUpdateToolCommand},
        {18104, 18104, &C::OnUpdateUseTheme, nullptr},
        {18112, 18122, E, nullptr}, // card alignment, item background and padding
        {18226, 18232, E, nullptr}, // breakpoint, effects, Mobile View
        {18235, 18239, E, nullptr}, // visual edit, grid cells
        {18250, 18290, nullptr, &F::OnUpdateTextObjectRule},
        {18300, 18316, E, nullptr}, // card commands
    };
    if (const UpdateRoute* route = FindRoute(table, event.GetId()))
        Dispatch(this, m_canvas, *route, event);
    else
        event.Skip();
}
