// The menus that drop down from toolbar tools: the AI image tools of the
// image toolbar, the AI text tools and the case changes of the format
// toolbar. They are built afresh each time they open; the caller owns the
// menu.
#pragma once

#include <wx/arrstr.h>

class wxMenu;

enum
{
    ID_AI_IMAGE_TOOL = 16260,
    ID_AI_TEXT_TOOL = 16267,
    ID_CHANGE_CASE_TOOL = 12700
};

// "Create a new image with AI..." (the tool's own identifier) and the other
// image commands, with the "Stability AI" submenu.
wxMenu* CreateAIImageMenu();
// The first 25 stored text prompts (16290 upward), "Prompt Manager...", the
// "Change tone" and "Translate to" submenus and "Write with AI...".
wxMenu* CreateAITextMenu(const wxArrayString& prompts);
// Sentence case, lower case, upper case, each word capitalised, toggled.
wxMenu* CreateChangeCaseMenu();
