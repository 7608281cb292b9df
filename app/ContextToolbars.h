// The dockable toolbars of the main frame: the main toolbar, the Format
// toolbar with its heading, font and size choices and its colour tools, and
// the image, layout-grid and arrange toolbars. Three of them (Format, image,
// layout grid) share one place and follow the selection.
#pragma once

class CMainFrame;
class CTessaraObject;
class wxChoice;
class wxWindow;

// The context toolbar that belongs to an object: 2 for a responsive layout
// grid, 1 for an image, 0 (Format toolbar) for anything else and for none.
int GetContextToolbarCode(CTessaraObject* object);

// Creates the five toolbars as children of the frame, stores them and the
// Format toolbar's choices in the frame, and adds them as toolbar panes
// ("ToolbarMain", "ToolbarFormat", "ToolbarImage", "ToolbarLayoutGrid",
// "ToolbarArrange"); the image and layout-grid toolbars start hidden.
void CreateToolBars(CMainFrame* frame);

// The 35 font sizes of the size choice, smallest first.
extern const int FontSizeSteps[35];
