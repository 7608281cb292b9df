// Switching the interface language while the program runs.
#pragma once

#include <wx/string.h>

class CMainFrame;

// Loads the message catalogue "corvela.mo" of the language (an English
// language name) from the sub-folder of the resources folder named for that
// language; with "English", or without such a folder, no catalogue is used
// and every text stays English. Needs no system locale.
void SelectLanguageCatalog(const wxString& language);

// Selects the language's catalogue and relabels the frame's menu bar, main
// toolbar, toolbox, pane captions and Style submenu.
void RetranslateUserInterface(CMainFrame* frame, const wxString& language);
