// The main window's menu bar.
#pragma once

class CMainFrame;
class wxMenuBar;

// Builds the whole menu bar in the interface language now selected, installs
// it in place of the frame's previous one (which is destroyed), sets the
// keypad accelerators and fills the submenus that come from settings
// (browsers, themes, AI prompts). The frame's submenu members then refer into
// the new bar.
void CreateMenuBar(CMainFrame* frame);

// Withdraws the File menu of `bar` from the recent-files list of the frame's
// document manager; done before the bar is destroyed.
void ReleaseFileHistoryMenus(CMainFrame* frame, wxMenuBar* bar);
